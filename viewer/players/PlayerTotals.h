#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>

#include "viewer/players/PlayerRecords.h"

// The totals of a player's run over the games shown: by his side's tactics and formations, his
// own figures, and his goals by goal type.

// The record of the games counted under one start and end tactic and start and end formation
// (0 standing for all of them).
struct TacticTotal {
    float gameCount = 0;
    float wins = 0;
    float draws = 0;
    float losses = 0;
    float perfSum = 0;
    float bestPerf = 0;
};

class TacticTotals {
public:
    // Adds `game` to the five records from all games to its full combination. A game whose
    // tactic or formation has no name in the tables is left out.
    void add(const PlayerGame& game);
    // One row per record with games, most games first (then in the order of the codes): the
    // sort text of the games,
    // the four names, played, wins, losses, draws, average and best performance.
    QList<QStringList> rows() const;
    static QList<PlayResColumn> columns();

private:
    std::map<std::array<int, 4>, TacticTotal> records_;
};

// The player's totals and his goals by goal type.
class PlayerTotals {
public:
    void add(const PlayerGame& game);
    // The totals row and the counts row; `position` and `skill` are those of the last game read.
    QList<QStringList> rows(bool isKeeper, double position, double skill) const;
    static QList<PlayResColumn> columns(bool isKeeper);
    // One row per goal type scored, most goals first: the sort text, the type's name, the goals and
    // the best value.
    QList<QStringList> goalRows() const;
    static QList<PlayResColumn> goalColumns();

private:
    using Total = std::optional<double>;
    struct Pair {
        Total success, attempts;
    };
    Total starts_, subApps_, perf_, goals_, assists_, bookings_, sendingsOff_;
    std::array<Pair, 7> actions_;  // pass, cross, tackle, dribble, shot, header, control
    float conceded_ = 0;
    std::array<Total, 22> goalsByType_;
    std::array<Total, 22> bestGoalByType_;
};

// A count as the hidden sort column holds it: seven digits with leading zeros ("0000012").
QString TotalsSortText(double count);
