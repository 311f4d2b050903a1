#pragma once

#include <QString>

#include "platform/SqlDatabase.h"

// Seasons of the demo game as the statistics database holds them after years of weekly
// refreshes: the demo game's clubs and squads playing their leagues, a cup, a shield and
// friendlies, with every match's sides, players, goals and compressed summary, the league tables
// week by week, the managers, the managed clubs' skills with their coaching, the skill news and
// the trades. The same shape and seed always give the same rows.
namespace demo {

struct StatsHistoryShape {
    int seasons = 3;
    int leagues = 3;           // league tables 1 to 9
    int clubsPerLeague = 12;   // an even number plays a full double round
    int otherClubs = 4;        // clubs of no league: they play the cup and friendlies
    unsigned seed = 20260612;  // any number; another gives other matches
};

// The benchmark's game: nine leagues of twenty clubs.
StatsHistoryShape largeStatsHistory(int seasons = 10);

struct StatsHistoryCounts {
    qint64 clubs = 0;
    qint64 players = 0;
    qint64 matches = 0;
    qint64 matchPlayers = 0;
    qint64 goals = 0;
    qint64 tableRows = 0;
    qint64 managerRows = 0;
    qint64 skillRows = 0;
    qint64 coachingRows = 0;
    qint64 trades = 0;
};

// Fills `db`, whose tables must still be empty, in one transaction. On failure nothing is
// stored and `error` says why.
bool fillStatsHistory(platform::SqlDatabase& db, const StatsHistoryShape& shape,
                      QString* error = nullptr, StatsHistoryCounts* counts = nullptr);

// Makes a new statistics database at `path` holding the seasons of `shape`. An existing file is
// never replaced; the file appears only when it is complete.
bool makeStatsHistoryDatabase(const QString& path, const StatsHistoryShape& shape,
                              QString* error = nullptr, StatsHistoryCounts* counts = nullptr);

}  // namespace demo
