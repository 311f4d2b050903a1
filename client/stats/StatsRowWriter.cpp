#include "client/stats/StatsRowWriter.h"

#include "client/stats/StatsSession.h"

namespace {

QVariant trimmedRight(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) {
        return value;
    }
    QString text = value.toString();
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') {
        --end;
    }
    text.truncate(end);
    return text;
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
    insertNew_ = session.statement(
        QStringLiteral("INSERT INTO %1 (%2) SELECT %3 WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %4)")
            .arg(table, names, values, isSameFact));
    find_ = session.statement(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 ORDER BY rowid")
                                  .arg(hasSameClubs, table, isSameFact));
    insert_ = session.statement(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names, values));
    replace_ = session.statement(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                     .arg(table, assignments.join(QStringLiteral(", "))));
    before_ =
        session.statement(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(names, table));
    for (const platform::SqlStatement* statement :
         {&*insertNew_, &*find_, &*insert_, &*replace_, &*before_}) {
        if (!statement->prepared() && error_.isEmpty()) {
            error_ = statement->error();
        }
    }
    prepared_ = error_.isEmpty();
}

StatsRowWriter::~StatsRowWriter() {
    session_.giveBack({&*insertNew_, &*find_, &*insert_, &*replace_, &*before_});
}

bool StatsRowWriter::storedThisRefresh(qint64 rowid) const {
    return pending_.contains(rowid) || session_.storedThisRefresh(table_, rowid);
}

StatsRowWriter::Result StatsRowWriter::store(const QVariantList& values) {
    if (!prepared_) {
        return Result::Refused;
    }
    QVariantList bound;
    bound.reserve(values.size());
    for (const QVariant& value : values) {
        bound.append(trimmedRight(value));
    }
    // A fact the table does not hold yet, as every fact of a week refreshed for the first time:
    // one statement.
    QVariantList bindNew = bound;
    for (int index : factIndexes_) {
        bindNew.append(bound.at(index));
    }
    if (!insertNew_->exec(bindNew)) {
        error_ = insertNew_->error();
        return Result::Refused;
    }
    if (insertNew_->query().numRowsAffected() > 0) {
        const qint64 rowid = insertNew_->lastInsertId().toLongLong();
        session_.undo().inserted(table_, rowid);
        pending_.insert(rowid);
        return Result::Stored;
    }

    QVariantList lookup;
    for (int index : clubIndexes_) {
        lookup.append(bound.at(index));
    }
    for (int index : factIndexes_) {
        lookup.append(bound.at(index));
    }
    if (!find_->exec(lookup)) {
        error_ = find_->error();
        return Result::Refused;
    }
    // Of the earlier refresh's rows of this fact, the one with the same clubs if there is one,
    // so that an unchanged row keeps its place.
    std::optional<qint64> earlier;
    bool earlierSameClubs = false;
    while (find_->next()) {
        const qint64 rowid = find_->value(0).toLongLong();
        const bool sameClubs = find_->value(1).toInt() == 1;
        if (storedThisRefresh(rowid)) {
            if (sameClubs) {
                find_->query().finish();
                return Result::AlreadyStored;
            }
            continue;
        }
        if (!earlier || (sameClubs && !earlierSameClubs)) {
            earlier = rowid;
            earlierSameClubs = sameClubs;
        }
    }
    find_->query().finish();

    if (earlier) {
        if (!before_->exec({*earlier}) || !before_->next()) {
            error_ = before_->error();
            return Result::Refused;
        }
        QVariantList old;
        for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
            old.append(before_->value(c));
        }
        before_->query().finish();
        QVariantList replaced = bound;
        replaced.append(*earlier);
        if (!replace_->exec(replaced)) {
            error_ = replace_->error();
            return Result::Refused;
        }
        session_.undo().updated(table_, *earlier, columns_, old);
        pending_.insert(*earlier);
        return Result::Replaced;
    }
    if (!insert_->exec(bound)) {
        error_ = insert_->error();
        return Result::Refused;
    }
    const qint64 rowid = insert_->lastInsertId().toLongLong();
    session_.undo().inserted(table_, rowid);
    pending_.insert(rowid);
    return Result::Stored;
}

void StatsRowWriter::keepStored() {
    session_.keepStoredRows(table_, pending_);
    pending_.clear();
}
