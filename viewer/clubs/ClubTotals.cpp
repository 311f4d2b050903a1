/*
 * Adds up the shown matches into summary lines and into totals by tactic and formation.
 * ClubSummary updates its counters and current runs per match in the order given, so its streaks
 * rely on that order being by date. ClubTotals files each match under five keys, from "All" to the
 * full combination. rows() then lists the cells by wins.
 */
#include "viewer/clubs/ClubTotals.h"

#include <QLocale>

#include <algorithm>

#include "viewer/window/CodeTexts.h"

void ClubSummary::add(const QString& result, int performance) {
    // best_ starts at 0, so the best reported is never below 0.
    if (performance > best_)
        best_ = performance;
    perfSum_ += performance;
    if (result == u"W") {
        // Each result extends its own run and resets the other two. Any result other than "W" or
        // "D" counts as a loss.
        ++wins_, ++winRun_, drawRun_ = 0, lossRun_ = 0;
    } else if (result == u"D") {
        ++draws_, ++drawRun_, lossRun_ = 0, winRun_ = 0;
    } else {
        ++losses_, ++lossRun_, drawRun_ = 0, winRun_ = 0;
    }
    ++shown_;
    longestWin_ = std::max(longestWin_, winRun_);
    longestDraw_ = std::max(longestDraw_, drawRun_);
    longestLoss_ = std::max(longestLoss_, lossRun_);
}

std::array<QString, 4> ClubSummary::lines() const {
    if (shown_ == 0) {
        return {QString(), QString(), QString(), QStringLiteral("No Results Found - Choose Again")};
    }
    const QLocale locale;
    // Percentages use the default locale's decimal mark with two places; shown_ is above zero
    // here.
    const auto percent = [&](int n) { return locale.toString(100.0 * n / shown_, 'f', 2); };
    return {
        QStringLiteral("Wins  : %1  ( %2 % )  Biggest Streak of %3")
            .arg(wins_)
            .arg(percent(wins_))
            .arg(longestWin_),
        QStringLiteral("Draws : %1  ( %2% )  Biggest Streak of %3")
            .arg(draws_)
            .arg(percent(draws_))
            .arg(longestDraw_),
        QStringLiteral("Losses: %1  ( %2% )  Biggest Streak of %3")
            .arg(losses_)
            .arg(percent(losses_))
            .arg(longestLoss_),
        QStringLiteral("Best performance of %1, average of %2")
            .arg(best_)
            .arg(locale.toString(static_cast<double>(perfSum_) / shown_, 'f', 0)),
    };
}

void ClubTotals::add(const ClubMatch& match) {
    const ClubMatchSide& own = match.own;
    const ClubMatchSide& opp = match.opp;
    const int s = own.startTactic, e = own.endTactic;
    const int f = own.startFormation, g = own.endFormation;
    // A code outside the tables' ranges leaves the match out of the totals, though it still counts
    // in the summary.
    if (s < 0 || s >= TacticCount || e < 0 || e >= TacticCount || f < 0 || f >= FormationCount ||
        g < 0 || g >= FormationCount) {
        return;
    }
    const std::array<Key, 5> keys = {
        {{0, 0, 0, 0}, {s, 0, 0, 0}, {s, e, 0, 0}, {s, e, f, 0}, {s, e, f, g}}};
    // A level of 0 names the coarser cell again: that cell counts the match once.
    for (size_t i = 0; i < keys.size(); ++i) {
        // Example: start tactic 3 and end tactic 0 give the key {3,0,0,0} twice. The second copy
        // is skipped, so that cell counts the match once.
        if (std::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i), keys[i]) !=
            keys.begin() + static_cast<std::ptrdiff_t>(i)) {
            continue;
        }
        Cell& cell = cells_[keys[i]];
        ++cell.played;
        if (own.score > opp.score) {
            ++cell.wins;
        } else if (own.score < opp.score) {
            ++cell.losses;
        } else {
            ++cell.draws;
        }
        cell.perfSum += own.performance;
        cell.best = std::max(cell.best, own.performance);
    }
}

QList<ClubTotalsRow> ClubTotals::rows() const {
    QList<ClubTotalsRow> rows;
    for (const auto& [key, cell] : cells_) {
        const auto [s, e, f, g] = key;
        ClubTotalsRow row;
        // Wins are zero-padded so that comparing the strings orders them as numbers: 12 wins gives
        // "0000012".
        row.key = (QStringLiteral("000000") + QString::number(cell.wins)).right(7);
        row.startTactic = TacticText(s);
        row.endTactic = TacticText(e);
        row.startFormation = FormationText(f);
        row.endFormation = FormationText(g);
        row.played = cell.played;
        row.wins = cell.wins;
        row.losses = cell.losses;
        row.draws = cell.draws;
        // A cell exists only once a match was counted in it, so played is at least 1. The average
        // is truncated.
        row.averagePerformance = static_cast<int>(cell.perfSum / cell.played);
        row.bestPerformance = cell.best;
        rows.append(row);
    }
    // Among equal wins, the stable sort keeps the map's ascending key order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ClubTotalsRow& a, const ClubTotalsRow& b) { return a.key > b.key; });
    return rows;
}
