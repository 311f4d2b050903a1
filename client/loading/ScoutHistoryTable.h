#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "client/loading/model/WeeklyRecords.h"

// The scout history file in memory (ScoutHist) and the scout history screen's grid of it.

// The texts of the screen's filter lists: position, minimum signing figure and the minimum of
// each of the eleven skills, in the order PA, CO, TA, RU, SH, DR, DH, OH, FL, ST, CR.
struct ScoutFilter {
    QString Pos = QStringLiteral("Any");
    QString Sign = QStringLiteral("Any");
    std::array<QString, 11> Skills{"Any", "Any", "Any", "Any", "Any", "Any",
                                   "Any", "Any", "Any", "Any", "Any"};
};

// True when a record with a name passes every filter.
bool ScoutRecordPasses(const ScoutRec& rec, const ScoutFilter& filter);

// The grid's column headings and a record's 23 cells, in column order.
QStringList ScoutGridHeadings();
QStringList ScoutGridCells(const ScoutRec& rec);

// Reads the whole scout history file named in the preferences into ScoutHist (an absent file is
// created empty) and shows it.
void LoadScoutHistory();

// Fills the scout history screen's grid with the records that pass its filter lists, or one
// row "No Results".
void ShowScoutHistory();
