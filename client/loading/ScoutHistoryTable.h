#pragma once

#include <QString>
#include <QStringList>

#include "client/loading/model/WeeklyRecords.h"

// The scout history file in memory (ScoutHist) and the scout history screen's grid of it.

// True when a record with a name passes every filter.
bool ScoutRecordPasses(const ScoutRec& rec, const ScoutFilter& filter);

// The grid's column headings and a record's 23 cells, in column order.
QStringList ScoutGridHeadings();
QStringList ScoutGridCells(const ScoutRec& rec);

// Reads the whole scout history file named in the preferences into ScoutHist (an absent file is
// created empty); the scout history screen shows it under its filters.
void LoadScoutHistory();
