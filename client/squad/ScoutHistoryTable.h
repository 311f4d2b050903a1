#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "client/model/WeeklyRecords.h"

// The scout history file in memory (ScoutHist) and the scout history screen's grid of it.

// True when a record with a name passes every filter.
bool ScoutRecordPasses(const ScoutRec& rec, const ScoutFilter& filter);

// The grid's column headings and a record's 23 cells, in column order.
QStringList ScoutGridHeadings();
QStringList ScoutGridCells(const ScoutRec& rec);
QString ScoutGridCell(const ScoutRec& rec, int column);

// The scout history grid: the records of ScoutHist that pass a filter, in the file's order, or
// one row "No Results". Cells are made when the view asks for them, so a scout file of tens of
// thousands of players costs a list of row numbers, not a copy of every cell.
class ScoutHistoryGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    static constexpr int ColumnCount = 23;

    // Takes the records of ScoutHist that pass `filter`.
    void showFiltered(const ScoutFilter& filter);
    // The record a row shows; null on the "No Results" row.
    const ScoutRec* record(int row) const;
    // The number in the scout history file (from 1) of the record a row shows; 0 for none.
    int recordNumber(int row) const;
    // Orders the rows by a column: Name, Pos and Club as text without regard to case, the
    // others by their numbers (Value as stored, Date oldest to newest). Rows of equal cells keep
    // their order. The next showFiltered puts them back in file order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Per column, the longest text any shown row has there (names excepted: their width is
    // fixed), found without making every cell.
    std::array<QString, ColumnCount> longestTexts() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<int> rows_;  // indexes into ScoutHist
};

// Reads the whole scout history file named in the preferences into ScoutHist (an absent file is
// created empty); the scout history screen shows it under its filters.
void LoadScoutHistory();

struct ScoutRemoval {
    bool failed = false;  // the file could not be written, so the report stays
    QString error;        // the system's reason
};

// Removes report `number` (from 1) of the scout history: its name becomes blanks in the file
// named in the preferences, then in ScoutHist. A record of the file that no longer names the
// player is left alone; the report is still removed from the screen.
ScoutRemoval RemoveScoutReport(int number);
