/*
 * Pools prepared statements by their SQL text, so that each loader gets back the ones the previous
 * loader returned instead of preparing them again. It also caches, per table, the largest rowid
 * before the refresh and which columns have text affinity, and collects the rows kept by this
 * refresh. StatsUnit's destructor undoes whatever an unkept unit logged. Loaders must give their
 * statements back before the next loader asks for the same text, and must call keepStoredRows only
 * after the file those rows came from is kept.
 */
#include "client/stats/StatsSession.h"

#include <QCoreApplication>

#include <limits>

#include "platform/SqlDatabase.h"

namespace {
// At most one processEvents call per this many milliseconds of loading, however many lines are
// read in between.
constexpr qint64 kYieldEveryMs = 15;
}

StatsSession::StatsSession(platform::SqlDatabase& db, const QDate& weekDate)
    : db_(db), weekDate_(weekDate) {
    sinceYield_.start();
}

platform::SqlStatement StatsSession::statement(const QString& sql) {
    // Takes the statement most recently given back for this exact text; an unknown text or an
    // emptied pool prepares a fresh one.
    const auto pooled = statements_.find(sql);
    if (pooled != statements_.end() && !pooled->second.empty()) {
        platform::SqlStatement statement = std::move(pooled->second.back());
        pooled->second.pop_back();
        return statement;
    }
    return db_.prepare(sql);
}

void StatsSession::giveBack(std::initializer_list<platform::SqlStatement*> statements) {
    for (platform::SqlStatement* statement : statements) {
        // Null pointers and unprepared statements are dropped rather than pooled, so the pool only
        // ever hands out statements that can run.
        if (statement && statement->prepared()) {
            // A query left on a row would hold its read open under the next loader's writes.
            statement->query().finish();
            statements_[statement->sql()].push_back(std::move(*statement));
        }
    }
}

platform::SqlRowStatement StatsSession::rowStatement(const QString& sql) {
    const auto pooled = rowStatements_.find(sql);
    if (pooled != rowStatements_.end() && !pooled->second.empty()) {
        platform::SqlRowStatement statement = std::move(pooled->second.back());
        pooled->second.pop_back();
        return statement;
    }
    return db_.prepareRows(sql);
}

void StatsSession::giveBack(std::initializer_list<platform::SqlRowStatement*> statements) {
    for (platform::SqlRowStatement* statement : statements) {
        if (statement && statement->prepared()) {
            statement->finish();
            rowStatements_[statement->sql()].push_back(std::move(*statement));
        }
    }
}

bool StatsSession::storedThisRefresh(const QString& table, qint64 rowid) const {
    const auto rows = storedThisRefresh_.constFind(table);
    return rows != storedThisRefresh_.constEnd() && rows->contains(rowid);
}

qint64 StatsSession::lastRowidBefore(const QString& table) {
    const auto known = lastRowidBefore_.constFind(table);
    if (known != lastRowidBefore_.constEnd()) {
        return *known;
    }
    // An empty table gives 0 through coalesce, so every row it gets counts as this refresh's. A
    // failed read leaves the maximum in place, and that result is cached like any other, so the
    // table is not asked about again in this session.
    qint64 last = std::numeric_limits<qint64>::max();
    // Table names are this program's own constants, never text from a file.
    platform::SqlRowStatement largest =
        db_.prepareRows(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM ") + table);
    if (largest.exec() && largest.next()) {
        last = largest.int64(0);
    }
    lastRowidBefore_.insert(table, last);
    return last;
}

std::vector<bool> StatsSession::textColumns(const QString& table, const QStringList& columns) {
    auto known = textColumns_.find(table);
    if (known == textColumns_.end()) {
        // Asked once per table: every file's writer of it asks again.
        QList<std::pair<QString, bool>> all;
        platform::SqlRowStatement types =
            db_.prepareRows(QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?)"));
        types.bind(0, table);
        // A failed read returns all false without caching anything, so the next writer of the
        // table asks again.
        if (!types.exec()) {
            return std::vector<bool>(static_cast<size_t>(columns.size()), false);
        }
        while (types.next()) {
            const QString type = types.value(1).toString();
            // SQLite's rule for a column's affinity: INT first, then CHAR, CLOB or TEXT.
            const bool isText =
                !type.contains(u"INT") &&
                (type.contains(u"CHAR") || type.contains(u"CLOB") || type.contains(u"TEXT"));
            all.append({types.value(0).toString(), isText});
        }
        known = textColumns_.insert(table, all);
    }
    // Names are matched without regard to case, and a name the table lacks stays false: columns
    // {Club, Goals} with Club TEXT and Goals INTEGER give {true, false}.
    std::vector<bool> text(static_cast<size_t>(columns.size()), false);
    for (const auto& [name, isText] : *known) {
        for (size_t at = 0; at < text.size(); ++at) {
            if (columns.at(static_cast<qsizetype>(at)).compare(name, Qt::CaseInsensitive) == 0) {
                text[at] = isText;
            }
        }
    }
    return text;
}

void StatsSession::keepStoredRows(const QString& table, const QSet<qint64>& rowids) {
    // A file's rows go into the larger of the two sets: the first file of a table, often its
    // only one, is then shared rather than copied row by row.
    QSet<qint64>& kept = storedThisRefresh_[table];
    if (kept.size() >= rowids.size()) {
        kept.unite(rowids);
        return;
    }
    QSet<qint64> merged = rowids;
    merged.unite(kept);
    kept = std::move(merged);
}

void StatsSession::yieldToEventLoop() {
    // Without an application instance nothing is processed. The timer restarts only after an
    // actual yield, so calls made in between cost one elapsed() check each.
    if (sinceYield_.elapsed() < kYieldEveryMs || QCoreApplication::instance() == nullptr) {
        return;
    }
    QCoreApplication::processEvents();
    sinceYield_.restart();
}

StatsUnit::~StatsUnit() {
    // keep() already cleared the log. Otherwise the logged changes are undone, and a failed undo
    // marks the session failed; only the first reason is kept.
    if (kept_) {
        return;
    }
    QString error;
    if (!session_.undo().undo(session_.db(), &error)) {
        session_.fail(QStringLiteral("a part of the week that did not load could not be taken "
                                     "back (%1)")
                          .arg(error));
    }
}
