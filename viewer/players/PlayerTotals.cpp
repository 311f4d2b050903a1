/*
 * Totals over the games a player's run shows, built by calling `add` once per game and then read
 * back as text rows. `TacticTotals` keeps one `TacticTotal` per prefix of his side's start tactic,
 * end tactic, start formation and end formation, with 0 in the unused places. `PlayerTotals` sums
 * appearances, performance, goals, assists, seven success/attempt pairs, cards, goals conceded and
 * goals by type. Tables sort on a zero-padded count in a hidden first cell, so the most games or
 * goals come first.
 */
#include "viewer/players/PlayerTotals.h"

#include <algorithm>
#include <cmath>

#include "viewer/window/CodeTexts.h"
#include "viewer/window/ViewerSubs.h"

namespace {

using Total = std::optional<double>;

// An unset total takes the value itself, even 0; a total never added to stays unset and `text`
// shows it blank.
void add(Total& total, double value) {
    total = total.value_or(0) + value;
}

QString text(const Total& total) {
    return total ? RecordNumberText(*total) : QString();
}

// Both sides made whole (halves to the even one), the fraction of the quotient dropped.
QString average(double sum, double count) {
    // `nearbyint` rounds under the default mode, halves to even. With sum 14.5 and count 2,
    // `whole(14.5)` is 14, giving "7"; with sum 13 the integer division gives "6".
    const auto whole = [](double v) { return static_cast<long long>(std::nearbyint(v)); };
    const long long divisor = whole(count);
    return divisor == 0 ? QString() : QString::number(whole(sum) / divisor);
}

QString rate(const Total& success, const Total& attempts) {
    if (attempts.value_or(0) <= 0) {
        return {};
    }
    // Success 3 of 4 attempts gives "75%"; `llround` rounds halves away from zero.
    return QString::number(std::llround(success.value_or(0) / *attempts * 100)) + u'%';
}

QString counts(const Total& success, const Total& attempts, const QString& separator) {
    if (attempts.value_or(0) <= 0) {
        return {};
    }
    return text(success) + separator + text(attempts);
}

// Most games first; rows of equal counts keep their order.
QList<QStringList> mostFirst(QList<QStringList> rows) {
    // The first cell is a `TotalsSortText`, so comparing the texts orders the rows by count.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const QStringList& a, const QStringList& b) { return a[0] > b[0]; });
    return rows;
}

bool inRange(int code, int count) {
    return code >= 0 && code < count;
}

}  // namespace

QString TotalsSortText(double count) {
    // 12 becomes "00000012", and `right(7)` gives "0000012". A number text longer than seven
    // characters keeps only its last seven.
    return (QStringLiteral("000000") + RecordNumberText(count)).right(7);
}

void TacticTotals::add(const PlayerGame& g) {
    const int s = g.ownStartTactic;
    const int e = g.ownEndTactic;
    const int f = g.ownStartFormation;
    const int h = g.ownEndFormation;
    // A code outside its table leaves the game out of every record, including the all-games one.
    if (!inRange(s, TacticCount) || !inRange(e, TacticCount) || !inRange(f, FormationCount) ||
        !inRange(h, FormationCount)) {
        return;
    }
    // The records hold floats, so each game's performance is narrowed before it is summed.
    const float perf = static_cast<float>(g.perf);
    // The all-games record first, then each record that adds one more code, ending with the game's
    // full combination.
    for (const std::array<int, 4>& key :
         {std::array<int, 4>{0, 0, 0, 0}, {s, 0, 0, 0}, {s, e, 0, 0}, {s, e, f, 0}, {s, e, f, h}}) {
        TacticTotal& t = records_[key];
        t.gameCount += 1;
        // The result is taken from the scores here, not from the game's "W"/"L"/"D" text.
        if (g.ownScore > g.oppScore) {
            t.wins += 1;
        } else if (g.ownScore < g.oppScore) {
            t.losses += 1;
        } else {
            t.draws += 1;
        }
        t.perfSum += perf;
        // The best starts at 0, so a record whose performances are all 0 or below shows 0.
        if (perf > t.bestPerf) {
            t.bestPerf = perf;
        }
    }
}

QList<QStringList> TacticTotals::rows() const {
    QList<QStringList> out;
    // `std::map` yields keys in ascending order, and the stable sort in `mostFirst` keeps that
    // order among equal counts.
    for (const auto& [key, t] : records_) {
        out.append({TotalsSortText(t.gameCount), TacticText(key[0]), TacticText(key[1]),
                    FormationText(key[2]), FormationText(key[3]), RecordNumberText(t.gameCount),
                    RecordNumberText(t.wins), RecordNumberText(t.losses), RecordNumberText(t.draws),
                    average(t.perfSum, t.gameCount), RecordNumberText(t.bestPerf)});
    }
    return mostFirst(out);
}

QList<PlayResColumn> TacticTotals::columns() {
    return {{QStringLiteral("SortByWins"), 0},       {QStringLiteral("Start Tactic"), 1500},
            {QStringLiteral("End Tactic"), 1500},    {QStringLiteral("Start Formation"), 1500},
            {QStringLiteral("End Formation"), 1500}, {QStringLiteral("Played"), 1000},
            {QStringLiteral("Wins"), 1000},          {QStringLiteral("Losses"), 1000},
            {QStringLiteral("Draws"), 1000},         {QStringLiteral("Average Perf"), 1500},
            {QStringLiteral("Best Perf"), 1500}};
}

void PlayerTotals::add(const PlayerGame& g) {
    // An unused substitute adds no appearance and no performance. His goals, assists, figures and
    // cards below are still added.
    switch (g.involvement.code) {
        case Involvement::SubAppearance:
            ::add(subApps_, 1);
            ::add(perf_, g.perf);
            break;
        case Involvement::FullGame:
        case Involvement::StartSubstituted:
            ::add(starts_, 1);
            ::add(perf_, g.perf);
            break;
        case Involvement::UnusedSubstitute:
            break;
    }
    ::add(goals_, g.goals);
    ::add(assists_, g.assists);
    // The pairs follow the order of `actions_`, and cell `i` lands in column 7 + `i` of both
    // layouts.
    const std::array<std::array<double, 2>, 7> figures = {{
        {g.passSuccess, g.passAttempts},
        {g.crossSuccess, g.crossAttempts},
        {g.tackleSuccess, g.tackleAttempts},
        {g.dribbleSuccess, g.dribbleAttempts},
        {g.shotSuccess, g.shotAttempts},
        {g.headerSuccess, g.headerAttempts},
        {g.controlSuccess, g.controlAttempts},
    }};
    for (size_t i = 0; i < figures.size(); ++i) {
        ::add(actions_[i].success, figures[i][0]);
        ::add(actions_[i].attempts, figures[i][1]);
    }
    // Conceded is a plain float, so the keeper's cell always shows a number, 0 when nothing was
    // conceded.
    conceded_ += static_cast<float>(g.conceded);
    ::add(bookings_, g.booked ? 1 : 0);
    ::add(sendingsOff_, g.sentOff ? 1 : 0);
    // A goal type the tables do not hold has no row to go to.
    for (auto it = g.goalsByType.constBegin(); it != g.goalsByType.constEnd(); ++it) {
        // Goal types outside 0..21 are dropped.
        if (inRange(it.key(), static_cast<int>(goalsByType_.size()))) {
            ::add(goalsByType_[static_cast<size_t>(it.key())], it.value());
        }
    }
    for (auto it = g.bestGoalByType.constBegin(); it != g.bestGoalByType.constEnd(); ++it) {
        // An unset best compares as 0, so a best value of 0 or below is never stored.
        if (inRange(it.key(), static_cast<int>(bestGoalByType_.size())) &&
            it.value() > bestGoalByType_[static_cast<size_t>(it.key())].value_or(0)) {
            bestGoalByType_[static_cast<size_t>(it.key())] = it.value();
        }
    }
}

QList<QStringList> PlayerTotals::rows(bool isKeeper, double position, double skill) const {
    // The average runs over starts plus sub appearances. With 3 starts, 1 sub and a perf sum of
    // 26, it is 26 / 4, giving "6".
    const double played = starts_.value_or(0) + subApps_.value_or(0);
    QStringList totals = {text(starts_),
                          text(subApps_),
                          PositionCodeFromNumber(position),
                          RecordNumberText(skill),
                          played > 0 ? average(perf_.value_or(0), played) : QString(),
                          text(goals_),
                          text(assists_)};
    // Seven blanks sit under the first seven totals, so each "success / attempts" text lines up
    // under its rate.
    QStringList figures = {QString(), {}, {}, {}, {}, {}, {}};
    for (size_t i = 0; i < actions_.size(); ++i) {
        totals.append(rate(actions_[i].success, actions_[i].attempts));
        // The passing pair has two blanks before its slash.
        figures.append(counts(actions_[i].success, actions_[i].attempts,
                              i == 0 ? QStringLiteral("  / ") : QStringLiteral(" / ")));
    }
    // Column 12 is the sixth action pair, which the keeper layout heads "Goals Conceded"; its rate
    // gives way to the conceded sum.
    constexpr int heading = 12;
    if (isKeeper) {
        totals[heading] = RecordNumberText(conceded_);
        figures[heading].clear();
    }
    // Both rows end with 16 cells, as many as `columns` gives either layout.
    totals.append({text(bookings_), text(sendingsOff_)});
    figures.append({QString(), QString()});
    return {totals, figures};
}

QList<PlayResColumn> PlayerTotals::columns(bool isKeeper) {
    QList<PlayResColumn> columns = {
        {QStringLiteral("Starts"), 850},   {QStringLiteral("Sub App"), 850},
        {QStringLiteral("Pos"), 750},      {QStringLiteral("Skill"), 750},
        {QStringLiteral("Ave Perf"), 850}, {QStringLiteral("Goals"), 850},
        {QStringLiteral("Assists"), 850},
    };
    // The keeper layout relabels the same seven action cells and hides the fourth and seventh with
    // an empty header and width 0.
    if (isKeeper) {
        columns.append({{QStringLiteral("Kicking"), 1000},
                        {QStringLiteral("Handling"), 1000},
                        {QStringLiteral("One on One"), 1100},
                        {QString(), 0},
                        {QStringLiteral("Saves"), 1000},
                        {QStringLiteral("Goals Conceded"), 1500},
                        {QString(), 0}});
    } else {
        columns.append({{QStringLiteral("Passing"), 1000},
                        {QStringLiteral("Crossing"), 1000},
                        {QStringLiteral("Tackling"), 1000},
                        {QStringLiteral("Dribbling"), 1000},
                        {QStringLiteral("Shooting"), 1000},
                        {QStringLiteral("Heading"), 1000},
                        {QStringLiteral("Control"), 1000}});
    }
    columns.append({{QStringLiteral("Booked"), 850}, {QStringLiteral("Sent Off"), 850}});
    return columns;
}

QList<QStringList> PlayerTotals::goalRows() const {
    QList<QStringList> out;
    for (size_t t = 0; t < goalsByType_.size(); ++t) {
        const double goals = goalsByType_[t].value_or(0);
        // Goal types with no goals get no row.
        if (goals > 0) {
            // Type 0 has no name.
            out.append({TotalsSortText(goals), t == 0 ? QString() : GoalTypeText(int(t)),
                        RecordNumberText(goals), text(bestGoalByType_[t])});
        }
    }
    return mostFirst(out);
}

QList<PlayResColumn> PlayerTotals::goalColumns() {
    return {{QStringLiteral("Sort"), 0},
            {QStringLiteral("Type"), 1250},
            {QStringLiteral("Goals"), 600},
            {QStringLiteral("Best"), 500}};
}
