#pragma once

#include <QList>
#include <QString>

#include <array>
#include <map>
#include <tuple>

#include "viewer/clubs/ClubMatches.h"

// What the matches a club's results show add up to: the summary lines of wins, draws, losses
// and performance, and the totals by tactic and formation.

// One row of the totals: a combination of start and end tactic and formation, "All" in the
// columns not broken down.
struct ClubTotalsRow {
    QString key;  // the wins, seven digits: the order of the rows
    QString startTactic;
    QString endTactic;
    QString startFormation;
    QString endFormation;
    int played = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    int averagePerformance = 0;
    int bestPerformance = 0;
};

// The counters of the summary lines, over the matches shown in date order.
class ClubSummary {
public:
    // A match shown, whose result is "W", "D" or "L".
    void add(const QString& result, int performance);
    // The four summary lines; with no match shown, "No Results Found - Choose Again" alone.
    std::array<QString, 4> lines() const;

private:
    int shown_ = 0, wins_ = 0, draws_ = 0, losses_ = 0;
    int winRun_ = 0, drawRun_ = 0, lossRun_ = 0;
    int longestWin_ = 0, longestDraw_ = 0, longestLoss_ = 0;
    int best_ = 0;
    qint64 perfSum_ = 0;
};

// The totals by tactic and formation: index 0 of each level is "All". A match with a code the
// tables do not name is left out of the totals.
class ClubTotals {
public:
    // A match shown.
    void add(const ClubMatch& match);
    // Most wins first; equal wins keep the cells' index order.
    QList<ClubTotalsRow> rows() const;

private:
    using Key = std::tuple<int, int, int, int>;
    struct Cell {
        int played = 0, wins = 0, draws = 0, losses = 0;
        qint64 perfSum = 0;
        int best = 0;
    };
    std::map<Key, Cell> cells_;
};
