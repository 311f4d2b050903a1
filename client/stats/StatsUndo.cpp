/*
 * Records the inserts, updates and deletes of one unit as small Change entries, keeping a Detail
 * of column names and earlier values only where a change needs them, and storing each table name
 * once in tables_ so that a Change holds just its index. remove reads the rows it is about to
 * delete, so that undo can put them back under their rowids. undo empties the record before it
 * runs anything, so the changes are forgotten whether it succeeds, fails or has nothing to do. It
 * then walks the changes from last to first and reuses one prepared statement for each distinct
 * SQL text.
 */
#include "client/stats/StatsUndo.h"

#include <map>
#include <utility>

#include "platform/SqlDatabase.h"

namespace {

// Builds the SET list of an UPDATE: columns {Points, Goals} give "Points = ?, Goals = ?", so the
// values bind in the order of the columns.
QString assignments(const QStringList& columns) {
    QStringList out;
    for (const QString& column : columns) {
        out.append(column + QStringLiteral(" = ?"));
    }
    return out.join(QStringLiteral(", "));
}

// One placeholder per column of an INSERT: a count of 3 gives "?, ?, ?", and a count of 0 gives an
// empty string.
QString marks(qsizetype count) {
    QStringList out;
    for (qsizetype i = 0; i < count; ++i) {
        out.append(QStringLiteral("?"));
    }
    return out.join(QStringLiteral(", "));
}

}  // namespace

bool inTransaction(platform::SqlDatabase& db) {
    // BEGIN is refused inside a transaction; outside one it begins one, ended again at once.
    if (!db.exec(QStringLiteral("BEGIN"))) {
        return true;
    }
    db.exec(QStringLiteral("ROLLBACK"));
    return false;
}

// Returns the index of `table` in tables_, adding the name when it is new. The search runs from
// the end, so the table added last is found first. clear() leaves tables_ alone, so indices
// already held stay valid.
int StatsUndo::tableNumber(const QString& table) {
    // The tables a refresh writes to are few.
    for (qsizetype i = tables_.size() - 1; i >= 0; --i) {
        if (tables_.at(i) == table) {
            return static_cast<int>(i);
        }
    }
    tables_.append(table);
    return static_cast<int>(tables_.size() - 1);
}

void StatsUndo::inserted(const QString& table, qint64 rowid) {
    // A detail of -1 marks a change that keeps no values, since an insert is undone by its rowid
    // alone.
    changes_.push_back({Kind::Inserted, tableNumber(table), -1, rowid});
}

void StatsUndo::updated(const QString& table, qint64 rowid, const QStringList& columns,
                        const QVariantList& before) {
    // The Detail is pushed before the Change, so that details_.size() - 1 is its index.
    details_.push_back({columns, before});
    changes_.push_back(
        {Kind::Updated, tableNumber(table), static_cast<int>(details_.size() - 1), rowid});
}

bool StatsUndo::remove(platform::SqlDatabase& db, const QString& table, const QString& where,
                       const QVariantList& values, QString* error) {
    // Table names and conditions are this program's own constants, never text from a file.
    // Read through SQLite's own interface: a Qt SQL record per row cost more than the rows.
    platform::SqlRowStatement rows =
        db.prepareRows(QStringLiteral("SELECT rowid, * FROM %1 WHERE %2").arg(table, where));
    // Values bind from position 0, in the order of the placeholders in `where`.
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        rows.bind(i, values.at(i));
    }
    if (!rows.prepared() || !rows.exec()) {
        *error = rows.error();
        return false;
    }
    std::vector<std::pair<qint64, QVariantList>> gone;
    QStringList columns;
    while (rows.next()) {
        // Column names are taken once, from the first row, skipping column 0, which is the rowid
        // selected ahead of `*`. With no rows, columns stays empty and nothing is recorded.
        if (columns.isEmpty()) {
            for (int c = 1; c < rows.columnCount(); ++c) {
                columns.append(rows.columnName(c));
            }
        }
        QVariantList values;
        for (int c = 1; c < rows.columnCount(); ++c) {
            values.append(rows.value(c));
        }
        gone.emplace_back(rows.int64(0), std::move(values));
    }
    // An error while stepping through the rows stops the call before the DELETE runs, so no row is
    // lost unrecorded.
    if (!rows.error().isEmpty()) {
        *error = rows.error();
        return false;
    }
    // The read statement is finished before the DELETE runs on the same table.
    rows.finish();
    // Every row: a DELETE without a condition lets SQLite clear the table and its indexes
    // page by page instead of taking each row out of each index.
    const QString sql = where == u"1" ? QStringLiteral("DELETE FROM %1").arg(table)
                                      : QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where);
    // This `values` is the parameter: the loop's own list ended with the loop's body.
    if (!db.exec(sql, values)) {
        *error = db.lastError();
        return false;
    }
    // Deletions are recorded only once the DELETE has succeeded. Every row shares the one column
    // list, which each Detail copies.
    const int number = tableNumber(table);
    for (auto& [rowid, before] : gone) {
        details_.push_back({columns, std::move(before)});
        changes_.push_back({Kind::Deleted, number, static_cast<int>(details_.size() - 1), rowid});
    }
    return true;
}

bool StatsUndo::undo(platform::SqlDatabase& db, QString* error) {
    std::vector<Change> changes;
    changes.swap(changes_);
    std::vector<Detail> details;
    details.swap(details_);
    // Both an empty record and a transaction that is no longer open return true, with nothing run.
    if (changes.empty() || !inTransaction(db)) {
        return true;
    }
    // Thousands of undone inserts share one DELETE text, so each distinct SQL is prepared once and
    // run again.
    std::map<QString, platform::SqlStatement> statements;
    auto statement = [&](const QString& sql) -> platform::SqlStatement& {
        auto found = statements.find(sql);
        if (found == statements.end()) {
            found = statements.emplace(sql, db.prepare(sql)).first;
        }
        return found->second;
    };
    // Last change first. A row updated twice gets the later change's earlier values first and then
    // the first change's earlier values, which leaves it as it was before the unit.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        QString sql;
        QVariantList values;
        const QString& table = tables_.at(change->table);
        switch (change->kind) {
            case Kind::Inserted:
                sql = QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table);
                values = {change->rowid};
                break;
            case Kind::Updated: {
                const Detail& detail = details.at(static_cast<size_t>(change->detail));
                sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                          .arg(table, assignments(detail.columns));
                values = detail.values;
                values.append(change->rowid);
                break;
            }
            case Kind::Deleted: {
                const Detail& detail = details.at(static_cast<size_t>(change->detail));
                sql = QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (?, %3)")
                          .arg(table, detail.columns.join(QStringLiteral(", ")),
                               marks(detail.columns.size()));
                // The rowid leads, to match "(rowid, ...)" in the column list.
                values = QVariantList{change->rowid} + detail.values;
                break;
            }
        }
        platform::SqlStatement& run = statement(sql);
        // Stops at the first refusal. The changes already undone stay undone, and the rest are
        // forgotten, since the record was emptied at the start.
        if (!run.exec(values)) {
            *error = run.error();
            return false;
        }
    }
    return true;
}
