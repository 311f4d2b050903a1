#pragma once

#include <QList>
#include <QString>

// What one statistics refresh did not load, so that its end can say so instead of reporting
// plain success. A file is either kept whole or not at all; single lines that do not have the
// shape of their file are passed over and listed here while the rest of the file goes on.
class StatsLoadReport {
public:
    struct FileProblem {
        QString file;
        QString reason;
    };
    struct RefusedRow {
        QString file;
        int line = 0;  // from 1
        QString reason;
    };

    // Nothing of `file` was kept.
    void fileNotLoaded(const QString& file, const QString& reason);
    // Line `line` of `file` was passed over.
    void rowRefused(const QString& file, int line, const QString& reason);
    // The part `what` of what line `line` of `file` begins (a match) was not stored, the rest
    // was.
    void partLeftOut(const QString& file, int line, const QString& what);
    // The match `match` that line `line` of `file` begins was not played (`what`: "postponed",
    // "walked over"): it has no result, and the file is right as it stands. A match is told once
    // however many files report it.
    void matchNotPlayed(const QString& file, int line, const QString& match, const QString& what);
    // What became of the rows of a line whose club could not be told.
    enum class ClubRows {
        StoredUnknown,   // stored under the unknown club 9999
        MatchSide,       // a match's title: the side's rows stored under 9999
        ManagerLeftOut,  // the managers' file: the manager was not stored
    };
    // Line `line` of `file`, and `moreLines` lines after it, name a club `name` that fits each of
    // the clubs `codes`, and nothing in the week's files tells which. The files are right as they
    // stand; each name is told once, at the first line that gave it, with the count of the others.
    void clubNotToldApart(const QString& file, int line, int moreLines, const QString& name,
                          const QStringList& codes, ClubRows rows);
    void addRowsStored(int count) { rowsStored_ += count; }
    // Rows stored in place of those an earlier refresh of the same week stored.
    void addRowsReplaced(int count) { rowsReplaced_ += count; }

    // Nothing was left out; names not told apart and matches not played are no fault of the
    // files.
    bool complete() const { return files_.isEmpty() && rows_.isEmpty() && leftOut_.isEmpty(); }
    const QList<FileProblem>& filesNotLoaded() const { return files_; }
    const QList<RefusedRow>& rowsRefused() const { return rows_; }
    const QList<RefusedRow>& partsLeftOut() const { return leftOut_; }
    // Each as its file, line and "... was postponed".
    const QList<RefusedRow>& matchesNotPlayed() const { return notPlayed_; }
    // Each name once, as told.
    QList<RefusedRow> clubsNotToldApart() const;
    int rowsStored() const { return rowsStored_; }
    int rowsReplaced() const { return rowsReplaced_; }

    // "the club "HAC" or "HAR"": the clubs a name could be, as the report names them.
    static QString eitherClub(const QStringList& codes);

    // The lines that tell the user what did not load, at most `maxLines` of them per kind.
    QString problemText(int maxLines = 12) const;
    // The lines that tell the matches that were not played, or nothing.
    QString notPlayedText(int maxLines = 12) const;
    // The lines that tell the names that fit more than one club, or nothing.
    QString notToldApartText(int maxLines = 12) const;

private:
    QList<FileProblem> files_;
    QList<RefusedRow> rows_;
    QList<RefusedRow> leftOut_;
    QList<RefusedRow> notPlayed_;
    QStringList notPlayedMatches_;  // the matches of notPlayed_, as told
    struct NameNotToldApart {
        QString file;
        int line = 0;
        int moreLines = 0;
        QString name;
        QStringList codes;
        ClubRows rows = ClubRows::StoredUnknown;
    };
    QList<NameNotToldApart> clubs_;
    int rowsStored_ = 0;
    int rowsReplaced_ = 0;
};
