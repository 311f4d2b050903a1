#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>

#include "client/stats/StatsLoadReport.h"
#include "client/stats/StatsUndo.h"
#include "platform/SqlDatabase.h"

#include <initializer_list>
#include <unordered_map>
#include <vector>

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
    // The largest rowid `table` held when this refresh first asked, before it changed the
    // table: every row above it was stored by this refresh (the undo puts a row back under the
    // rowid it had, which is never above). A table the database cannot read gives the largest
    // rowid there is, so that no row counts as this refresh's by it.
    qint64 lastRowidBefore(const QString& table);
    void keepStoredRows(const QString& table, const QSet<qint64>& rowids);

    // The keys of the rows this refresh added to a table, as hashes of their key texts (the
    // values with texts folded as the database compares them), so that a row whose key is none
    // of them needs no search among this refresh's rows. A hash may stand for several keys: a
    // match only sends the row to the database's own comparison. `kinds` are the kinds of value
    // each key column held in the first row; a table whose rows mix kinds (or hold a value the
    // keys cannot stand for) is `mixed` from then on, and every row of it is compared by the
    // database.
    struct AddedKeys {
        std::vector<quint8> kinds;
        bool mixed = false;
        QSet<size_t> hashes;
        // The leading texts of facts (a player's name and the week's date, for every skill of
        // his), exactly as bound, that the database was asked about, each with its answer:
        // whether any row from before the refresh holds them. None does for most of a new
        // week, and then none of that player's lines needs a search of its own.
        QHash<QString, bool> leadsBefore;
    };
    AddedKeys& addedKeys(const QString& table) { return addedKeys_[table]; }
    // Whether each column of `columns` of `table` holds its values as texts (TEXT affinity): a
    // text bound to any other column is compared as the number it may stand for.
    std::vector<bool> textColumns(const QString& table, const QStringList& columns);

    // How to take back what the unit being loaded has changed so far (see StatsUnit).
    StatsUndo& undo() { return undo_; }
    // Set when a unit could not be taken back: the refresh must then keep nothing at all.
    const QString& failure() const { return failure_; }
    void fail(const QString& reason) {
        if (failure_.isEmpty()) {
            failure_ = reason;
        }
    }

    // A prepared statement for `sql`: one a loader gave back, or a new one. Every squad sheet
    // and match report of a week runs the same statements, and preparing them again for each
    // file cost the refresh about a quarter of its time.
    platform::SqlStatement statement(const QString& sql);
    // Hands statements back for the next loader once their holder is done with them.
    void giveBack(std::initializer_list<platform::SqlStatement*> statements);
    // The same for the statements run row by row through SQLite's own interface.
    platform::SqlRowStatement rowStatement(const QString& sql);
    void giveBack(std::initializer_list<platform::SqlRowStatement*> statements);

    // Lets the windows repaint while a loader works through its file. Called once per input
    // line; it reaches the event loop only every few milliseconds, which keeps the windows as
    // responsive as a call per line would, without its cost on files of many thousand lines.
    void yieldToEventLoop();

private:
    platform::SqlDatabase& db_;
    QDate weekDate_;
    StatsLoadReport report_;
    QHash<QString, QSet<qint64>> storedThisRefresh_;
    QHash<QString, qint64> lastRowidBefore_;
    std::unordered_map<QString, AddedKeys> addedKeys_;
    QHash<QString, QList<std::pair<QString, bool>>> textColumns_;
    QElapsedTimer sinceYield_;
    StatsUndo undo_;
    QString failure_;
    std::unordered_map<QString, std::vector<platform::SqlStatement>> statements_;
    std::unordered_map<QString, std::vector<platform::SqlRowStatement>> rowStatements_;
};

// One unit of a refresh (a weekly file, a match, a squad sheet's result) kept whole or not at
// all: unless keep() is called, the changes the unit wrote down in the session's undo log are
// taken back when the scope ends.
class StatsUnit {
public:
    explicit StatsUnit(StatsSession& session) : session_(session) { session_.undo().clear(); }
    ~StatsUnit();
    StatsUnit(const StatsUnit&) = delete;
    StatsUnit& operator=(const StatsUnit&) = delete;
    void keep() {
        kept_ = true;
        session_.undo().clear();
    }

private:
    StatsSession& session_;
    bool kept_ = false;
};
