#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

#include "platform/SqlDatabase.h"

// Adds rows to one statistics table, each unless a row with the same natural key is already
// stored: a week refreshed a second time (the main menu invites a re-run after a bad week)
// adds nothing twice, while rows that are new still go in.
class StatsRowWriter {
public:
    enum class Result { Stored, AlreadyStored, Refused };

    // `columns` in the order of the values passed to store(); `keyColumns` a subset of them.
    StatsRowWriter(platform::SqlDatabase& db, const QString& table, const QStringList& columns,
                   const QStringList& keyColumns);

    // Texts are stored without trailing blanks (club codes come padded from the club table),
    // so that the key comparison and every later query see the same text.
    Result store(const QVariantList& values);

    QString table() const { return table_; }
    // Why the last row, or the statement itself, was refused.
    QString error() const { return error_; }

private:
    QString table_;
    QList<int> keyIndexes_;
    std::optional<platform::SqlStatement> statement_;  // empty until prepared
    bool prepared_ = false;
    QString error_;
};
