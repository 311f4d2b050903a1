#include "client/stats/StatsSession.h"

#include <QCoreApplication>

namespace {
constexpr qint64 kYieldEveryMs = 15;
}

StatsSession::StatsSession(platform::SqlDatabase& db, const QDate& weekDate)
    : db_(db), weekDate_(weekDate) {
    sinceYield_.start();
}

bool StatsSession::storedThisRefresh(const QString& table, qint64 rowid) const {
    const auto rows = storedThisRefresh_.constFind(table);
    return rows != storedThisRefresh_.constEnd() && rows->contains(rowid);
}

void StatsSession::keepStoredRows(const QString& table, const QSet<qint64>& rowids) {
    storedThisRefresh_[table].unite(rowids);
}

void StatsSession::yieldToEventLoop() {
    if (sinceYield_.elapsed() < kYieldEveryMs || QCoreApplication::instance() == nullptr) {
        return;
    }
    QCoreApplication::processEvents();
    sinceYield_.restart();
}
