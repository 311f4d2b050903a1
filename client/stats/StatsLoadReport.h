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
    void addRowsStored(int count) { rowsStored_ += count; }
    // Rows that an earlier refresh of the same week already stored.
    void addRowsAlreadyStored(int count) { rowsAlreadyStored_ += count; }

    bool complete() const { return files_.isEmpty() && rows_.isEmpty(); }
    const QList<FileProblem>& filesNotLoaded() const { return files_; }
    const QList<RefusedRow>& rowsRefused() const { return rows_; }
    int rowsStored() const { return rowsStored_; }
    int rowsAlreadyStored() const { return rowsAlreadyStored_; }

    // The lines that tell the user what did not load, at most `maxLines` of them per kind.
    QString problemText(int maxLines = 12) const;

private:
    QList<FileProblem> files_;
    QList<RefusedRow> rows_;
    int rowsStored_ = 0;
    int rowsAlreadyStored_ = 0;
};
