#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "client/files/HistoryFiles.h"

// The club's coaching results as the results window lists them: grouped by position, player and
// skill, oldest first within each.

// The six columns' headings and widths in twips.
QStringList CoachingHistoryHeadings();
QList<int> CoachingHistoryWidths();

// The text the records are ordered by: position, player, skill and date, joined as stored.
QString CoachingHistoryKey(const HistRec& rec);

// A record's six cells: name and position as stored, the date as DD/MM/YYYY, the skill, the
// result's word and, for a success, the new value.
QStringList CoachingHistoryCells(const HistRec& rec);

// Every whole record of the history file at `path`, ordered by their keys (records with equal
// keys in file order); nothing when the file does not exist. A partial last record, as a crash
// in the middle of an append leaves it, is not read.
std::optional<std::vector<HistRec>> ReadCoachingHistory(const QString& path);

// The results window's caption for the coaching history.
QString CoachingHistoryCaption(const QString& gameName);
