#pragma once

#include <QDate>
#include <QElapsedTimer>

#include "client/stats/StatsLoadReport.h"

namespace platform {
class SqlDatabase;
}

// One statistics refresh as its loaders see it: the open database (inside the refresh's
// transaction), the week date every row carries, and the account of what did not load.
class StatsSession {
public:
    StatsSession(platform::SqlDatabase& db, const QDate& weekDate);

    platform::SqlDatabase& db() { return db_; }
    const QDate& weekDate() const { return weekDate_; }
    StatsLoadReport& report() { return report_; }
    const StatsLoadReport& report() const { return report_; }

    // Lets the windows repaint while a loader works through its file. Called once per input
    // line; it reaches the event loop only every few milliseconds, which keeps the windows as
    // responsive as a call per line would, without its cost on files of many thousand lines.
    void yieldToEventLoop();

private:
    platform::SqlDatabase& db_;
    QDate weekDate_;
    StatsLoadReport report_;
    QElapsedTimer sinceYield_;
};
