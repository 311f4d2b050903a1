#include "client/stats/StatsRowWriter.h"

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

}  // namespace

StatsRowWriter::StatsRowWriter(platform::SqlDatabase& db, const QString& table,
                               const QStringList& columns, const QStringList& keyColumns)
    : table_(table) {
    QStringList placeholders;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        placeholders.append(QStringLiteral("?"));
    }
    QStringList conditions;
    for (const QString& key : keyColumns) {
        keyIndexes_.append(static_cast<int>(columns.indexOf(key)));
        conditions.append(key + QStringLiteral(" = ?"));
    }
    // Table and column names are this program's own constants, never text from a file.
    const QString sql =
        QStringLiteral(
            "INSERT INTO %1 (%2) SELECT %3 WHERE NOT EXISTS "
            "(SELECT 1 FROM %1 WHERE %4)")
            .arg(table, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")),
                 conditions.join(QStringLiteral(" AND ")));
    statement_ = db.prepare(sql);
    prepared_ = statement_->ok();
    if (!prepared_) {
        error_ = statement_->error();
    }
}

StatsRowWriter::Result StatsRowWriter::store(const QVariantList& values) {
    if (!prepared_) {
        return Result::Refused;
    }
    QVariantList bound;
    bound.reserve(values.size() + keyIndexes_.size());
    for (const QVariant& value : values) {
        bound.append(trimmedRight(value));
    }
    for (int index : keyIndexes_) {
        bound.append(bound.at(index));
    }
    if (!statement_->exec(bound)) {
        error_ = statement_->error();
        return Result::Refused;
    }
    return statement_->query().numRowsAffected() > 0 ? Result::Stored : Result::AlreadyStored;
}
