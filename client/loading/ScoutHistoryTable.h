#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "client/loading/model/WeeklyRecords.h"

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
