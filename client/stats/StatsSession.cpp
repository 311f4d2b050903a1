#include "client/stats/StatsSession.h"

#include <QCoreApplication>

namespace {
constexpr qint64 kYieldEveryMs = 15;
}

StatsSession::StatsSession(platform::SqlDatabase& db, const QDate& weekDate)
    : db_(db), weekDate_(weekDate) {
    sinceYield_.start();
}

void StatsSession::yieldToEventLoop() {
    if (sinceYield_.elapsed() < kYieldEveryMs || QCoreApplication::instance() == nullptr) {
        return;
    }
    QCoreApplication::processEvents();
    sinceYield_.restart();
}
