#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace platform {
class SqlDatabase;
}

// What one unit of a refresh (a weekly file, a match, a squad sheet's result) changed in the
// statistics database, kept so that the unit can be taken back on its own inside the refresh's
// one transaction.
//
// A savepoint would do the same, but SQLite copies into its sub-journal every page the savepoint
// changes that existed when it began, and an earlier file of the week has already changed most
// of the pages a later file touches: a refresh then wrote its data some fifty times over. The
// changes of a unit are few and known, so the unit writes down how to undo them instead.
class StatsUndo {
public:
    // A row the unit added: taken back by its rowid.
    void inserted(const QString& table, qint64 rowid);
    // A row the unit changed: `before` holds what `columns` held before the change.
    void updated(const QString& table, qint64 rowid, const QStringList& columns,
                 const QVariantList& before);
    // Deletes the rows of `table` that `where` (SQL of this program's own, with `values` bound)
    // selects, keeping each whole so that it comes back under its rowid. False, with the reason,
    // when the database refuses; nothing was deleted then.
    bool remove(platform::SqlDatabase& db, const QString& table, const QString& where,
                const QVariantList& values, QString* error);

    // Takes back every change written down, the last one first, and forgets them. A failure
    // that made SQLite take back the whole transaction (a full disk) has already undone them:
    // then nothing is run, as a statement now would be a transaction of its own. False, with
    // the reason, when the database refused to undo a change.
    bool undo(platform::SqlDatabase& db, QString* error);
    // The unit is kept: its changes are forgotten.
    void clear() {
        changes_.clear();
        details_.clear();
    }
    bool isEmpty() const { return changes_.empty(); }

private:
    enum class Kind { Inserted, Updated, Deleted };
    // A week's file adds thousands of rows: each is a table's number and a rowid, and only a
    // change that keeps values has a detail.
    struct Change {
        Kind kind;
        int table;
        int detail;
        qint64 rowid;
    };
    struct Detail {
        QStringList columns;
        QVariantList values;
    };
    int tableNumber(const QString& table);

    std::vector<Change> changes_;
    std::vector<Detail> details_;
    QStringList tables_;
};

// True while `db` is inside a transaction. A statement run when it is not is a transaction of
// its own: whatever a refresh writes then is kept at once, whatever happens later.
bool inTransaction(platform::SqlDatabase& db);
