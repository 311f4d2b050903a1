#include "client/stats/StatsRowWriter.h"

#include "client/stats/StatsSession.h"

namespace {

// Texts are bound without their trailing blanks, and without a copy.
void bindTrimmed(platform::SqlRowStatement& statement, int index, const QVariant& value) {
    if (value.typeId() != QMetaType::QString) {
        statement.bind(index, value);
        return;
    }
    const QStringView text(*static_cast<const QString*>(value.constData()));
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') {
        --end;
    }
    statement.bind(index, text.left(end));
}

QStringList conditions(const QStringList& columns, const QList<int>& indexes) {
    QStringList out;
    for (int index : indexes) {
        out.append(columns.at(index) + QStringLiteral(" = ?"));
    }
    return out;
}

}  // namespace

StatsRowWriter::StatsRowWriter(StatsSession& session, const QString& table,
                               const QStringList& columns, const QStringList& keyColumns,
                               const QStringList& clubColumns)
    : session_(session), table_(table), columns_(columns) {
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        allIndexes_.append(i);
    }
    for (const QString& key : keyColumns) {
        const int index = static_cast<int>(columns.indexOf(key));
        (clubColumns.contains(key) ? clubIndexes_ : factIndexes_).append(index);
    }
    QStringList placeholders;
    QStringList assignments;
    for (const QString& column : columns) {
        placeholders.append(QStringLiteral("?"));
        assignments.append(column + QStringLiteral(" = ?"));
    }
    const QStringList sameClubs = conditions(columns, clubIndexes_);
    const QStringList sameFact = conditions(columns, factIndexes_);
    const QString isSameFact =
        sameFact.isEmpty() ? QStringLiteral("1") : sameFact.join(QStringLiteral(" AND "));
    const QString hasSameClubs = sameClubs.isEmpty()
                                     ? QStringLiteral("1")
                                     : u'(' + sameClubs.join(QStringLiteral(" AND ")) + u')';
    const QString names = columns.join(QStringLiteral(", "));
    const QString values = placeholders.join(QStringLiteral(", "));
    // Table and column names are this program's own constants, never text from a file.
    // The same fact stored by this refresh under other clubs does not stop the one statement:
    // every row above the table's last key before the refresh is this refresh's own, and such a
    // row is passed over by the search below as well.
    const QString blocking =
        clubIndexes_.isEmpty()
            ? isSameFact
            : isSameFact + QStringLiteral(" AND (rowid <= ? OR %1)").arg(hasSameClubs);
    // A probe, then a plain INSERT: an INSERT that reads its own table in a subquery makes
    // SQLite copy its row into a temporary table first, which cost more than the row itself.
    blocking_ = session.rowStatement(
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(table, blocking));
    lastRowidBefore_ = session.lastRowidBefore(table);
    find_ = session.rowStatement(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 ORDER BY rowid")
                                     .arg(hasSameClubs, table, isSameFact));
    insert_ = session.rowStatement(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names, values));
    replace_ = session.rowStatement(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                        .arg(table, assignments.join(QStringLiteral(", "))));
    before_ =
        session.rowStatement(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(names, table));
    for (const platform::SqlRowStatement* statement :
         {&blocking_, &find_, &insert_, &replace_, &before_}) {
        if (!statement->prepared() && error_.isEmpty()) {
            error_ = statement->error();
        }
    }
    prepared_ = error_.isEmpty();
}

StatsRowWriter::~StatsRowWriter() {
    session_.giveBack({&blocking_, &find_, &insert_, &replace_, &before_});
}

bool StatsRowWriter::storedThisRefresh(qint64 rowid) const {
    return pending_.contains(rowid) || session_.storedThisRefresh(table_, rowid);
}

void StatsRowWriter::bindAll(platform::SqlRowStatement& statement, const QVariantList& values,
                             const QList<int>& indexes, int first) const {
    for (int index : indexes) {
        bindTrimmed(statement, first++, values.at(index));
    }
}

StatsRowWriter::Result StatsRowWriter::store(const QVariantList& values) {
    if (!prepared_) {
        return Result::Refused;
    }
    const int count = static_cast<int>(columns_.size());
    if (values.size() != count) {
        error_ = QStringLiteral("Parameter count mismatch");
        return Result::Refused;
    }
    // A fact the table does not hold yet, as every fact of a week refreshed for the first time,
    // is stored at once.
    bindAll(blocking_, values, factIndexes_, 0);
    if (!clubIndexes_.isEmpty()) {
        const auto at = static_cast<int>(factIndexes_.size());
        blocking_.bind(at, lastRowidBefore_);
        bindAll(blocking_, values, clubIndexes_, at + 1);
    }
    if (!blocking_.exec()) {
        error_ = blocking_.error();
        return Result::Refused;
    }
    const bool blocked = blocking_.next();
    blocking_.finish();
    if (!blocking_.error().isEmpty()) {
        error_ = blocking_.error();
        return Result::Refused;
    }
    if (!blocked) {
        return insertRow(values);
    }

    bindAll(find_, values, clubIndexes_, 0);
    bindAll(find_, values, factIndexes_, static_cast<int>(clubIndexes_.size()));
    if (!find_.exec()) {
        error_ = find_.error();
        return Result::Refused;
    }
    // Of the earlier refresh's rows of this fact, the one with the same clubs if there is one,
    // so that an unchanged row keeps its place.
    std::optional<qint64> earlier;
    bool earlierSameClubs = false;
    while (find_.next()) {
        const qint64 rowid = find_.int64(0);
        const bool sameClubs = find_.int64(1) == 1;
        if (storedThisRefresh(rowid)) {
            if (sameClubs) {
                find_.finish();
                return Result::AlreadyStored;
            }
            continue;
        }
        if (!earlier || (sameClubs && !earlierSameClubs)) {
            earlier = rowid;
            earlierSameClubs = sameClubs;
        }
    }
    if (!find_.error().isEmpty()) {
        error_ = find_.error();
        return Result::Refused;
    }

    if (earlier) {
        before_.bind(0, *earlier);
        if (!before_.exec() || !before_.next()) {
            error_ = before_.error();
            return Result::Refused;
        }
        QVariantList old;
        for (int c = 0; c < count; ++c) {
            old.append(before_.value(c));
        }
        before_.finish();
        bindAll(replace_, values, allIndexes_, 0);
        replace_.bind(count, *earlier);
        if (!replace_.exec()) {
            error_ = replace_.error();
            return Result::Refused;
        }
        session_.undo().updated(table_, *earlier, columns_, old);
        pending_.insert(*earlier);
        return Result::Replaced;
    }
    return insertRow(values);
}

StatsRowWriter::Result StatsRowWriter::insertRow(const QVariantList& values) {
    bindAll(insert_, values, allIndexes_, 0);
    if (!insert_.exec()) {
        error_ = insert_.error();
        return Result::Refused;
    }
    const qint64 rowid = insert_.lastInsertId();
    session_.undo().inserted(table_, rowid);
    pending_.insert(rowid);
    return Result::Stored;
}

void StatsRowWriter::keepStored() {
    session_.keepStoredRows(table_, pending_);
    pending_.clear();
}
