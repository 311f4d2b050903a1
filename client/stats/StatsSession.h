#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>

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

    // The rows (by rowid; MatchMain by MatchCode) that this refresh stored or replaced and kept.
    // A week refreshed again replaces the rows an earlier refresh of it stored; these are the
    // ones that are not to be replaced again.
    bool storedThisRefresh(const QString& table, qint64 rowid) const;
    void keepStoredRows(const QString& table, const QSet<qint64>& rowids);

    // Lets the windows repaint while a loader works through its file. Called once per input
    // line; it reaches the event loop only every few milliseconds, which keeps the windows as
    // responsive as a call per line would, without its cost on files of many thousand lines.
    void yieldToEventLoop();

private:
    platform::SqlDatabase& db_;
    QDate weekDate_;
    StatsLoadReport report_;
    QHash<QString, QSet<qint64>> storedThisRefresh_;
    QElapsedTimer sinceYield_;
};
