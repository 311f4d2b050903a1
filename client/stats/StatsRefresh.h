#pragma once

#include <QDate>
#include <QString>

#include "client/stats/StatsLoadReport.h"

// The statistics refresh: one week of the game into the statistics database, from the weekly
// files of Weekly and the match reports and squad sheets of Squadsheets.

// Brings this week into the database. `flag` 1: asked for from the main menu, so the end is
// reported in a box; any other value: part of loading a new week, silent unless something did
// not load. Does nothing while a refresh is already running.
void RefreshStatsDatabase(int flag);

// What the last refresh did, for its callers and tests.
struct StatsRefreshResult {
    bool ran = false;  // false: stopped before loading anything (see the box it showed)
    QDate weekDate;
    StatsLoadReport report;
};

// Whether the week is new to the statistics or the week already loaded, as the question below
// names it. Either is stored without asking when it is later than every week the database holds
// (dates past tomorrow count for none), or when a refresh stored it from this same turn's files:
// those rows are replaced. Otherwise (a week dated like an earlier one, or before it) the manager
// is asked, and the database is left as it is unless he says to store it.
enum class StatsWeek { AlreadyLoaded, New };

StatsRefreshResult RunStatsRefresh(int flag, StatsWeek week = StatsWeek::AlreadyLoaded);

// True from the start to the end of a refresh. The refresh lets the windows repaint while it
// works, so a second refresh, a reload of the week or the club history could start in the
// middle of it: each of them checks this first and does not start.
bool StatsRefreshRunning();

// The week date of the last refresh: the day CODES.TXT was last changed.
QDate StatsWeekDate();

// The main menu's "Refresh Stats Database" button: asks whether to go on, then refreshes with
// the hourglass on.
void RefreshStatsOnDemand();

// The new-week step of the weekly-report processing: puts "Populating Stats Database" on the
// start-up status line and refreshes silently. Without Weekly/CODES.TXT the manager is told and
// the database stays as it was. The refresh saves the preferences when it fills in the default
// database path. True when the week was stored.
bool RefreshStatsForNewWeek();
