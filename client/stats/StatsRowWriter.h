#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <vector>

#include "client/stats/StatsSession.h"
#include "platform/SqlDatabase.h"

// Adds rows to one statistics table for the week of a refresh. A row is one fact of the week,
// named by its key columns: the same fact twice in one refresh is stored once, and a week
// refreshed again (the main menu invites a re-run after a bad week) replaces the rows its
// earlier refresh stored, so that the table holds what one refresh of the files gives.
//
// The club codes of a key come from the week's club codes file, which may have been corrected
// since: a fact is matched with an earlier refresh's row without them (a club once missing from
// the file was stored as "9999"), then stored with this refresh's codes and other values.
class StatsRowWriter {
public:
    enum class Result {
        Stored,         // a new row
        Replaced,       // the row of an earlier refresh of the week, now holding these values
        AlreadyStored,  // this refresh stored the same fact before: nothing changed
        Refused,        // the database refused the row; nothing changed
    };

    // `columns` in the order of the values passed to store(); `keyColumns` and `clubColumns`
    // subsets of them, the club columns also key columns.
    StatsRowWriter(StatsSession& session, const QString& table, const QStringList& columns,
                   const QStringList& keyColumns, const QStringList& clubColumns = {});
    // Gives its statements back to the session for the next file's writer.
    ~StatsRowWriter();
    StatsRowWriter(const StatsRowWriter&) = delete;
    StatsRowWriter& operator=(const StatsRowWriter&) = delete;

    // Texts are stored without trailing blanks (club codes come padded from the club table),
    // so that the key comparison and every later query see the same text.
    Result store(const QVariantList& values);

    // The rows stored or replaced since the last call count as this refresh's from now on:
    // called once the file they came from is kept, so that a file taken back leaves the earlier
    // rows free to be replaced by a later file.
    void keepStored();

    QString table() const { return table_; }
    // Why the last row, or a statement itself, was refused.
    QString error() const { return error_; }

private:
    bool storedThisRefresh(qint64 rowid) const;

    StatsSession& session_;
    QString table_;
    QStringList columns_;
    QList<int> factIndexes_;  // the key columns that are not club columns
    QList<int> clubIndexes_;
    QList<int> allIndexes_;
    // Binds `values` from `first` on, texts without their trailing blanks.
    void bindAll(platform::SqlRowStatement& statement, const QVariantList& values,
                 const QList<int>& indexes, int first) const;

    // `keyed`: rowKey_ holds the row's key.
    Result insertRow(const QVariantList& values, bool keyed);
    // The row's key into rowKey_; false when the table's rows are compared by the database
    // alone (see StatsSession::AddedKeys).
    bool makeRowKey(const QVariantList& values);
    QString rowKey_;  // kept, so that its storage serves every row
    // Whether a row that keeps this one from being stored at once may exist.
    std::optional<bool> mayBeBlocked(const QVariantList& values, bool keyed);

    platform::SqlRowStatement blocking_;     // a row that keeps a new one from being stored at once
    platform::SqlRowStatement earlierFact_;  // a row of the same fact from before the refresh
    platform::SqlRowStatement earlierLead_;  // a row from before the refresh that leads alike
    QList<int> leadIndexes_;  // the fact's text columns, when the fact has others as well
    // The values of the lead columns exactly as they are bound, into leadKey_; false for a kind
    // not kept so.
    bool makeLeadKey(const QVariantList& values);
    QString leadKey_;  // kept, so that its storage serves every row
    // Whether a row from before the refresh leads as `values` do; none on an error.
    std::optional<bool> earlierLeadExists(const QVariantList& values);
    platform::SqlRowStatement find_;
    platform::SqlRowStatement insert_;
    platform::SqlRowStatement replace_;
    platform::SqlRowStatement before_;  // a row's values before it is replaced
    qint64 lastRowidBefore_ = 0;
    bool prepared_ = false;
    StatsSession::AddedKeys& added_;
    std::vector<bool> textKeys_;  // by key column, fact columns first
    QSet<qint64> pending_;
    QString error_;
};
