#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "client/files/HistoryFiles.h"
#include "client/squad/SquadOrders.h"

// The skill comparison: one squad player's eleven skills beside other squad players' and scouted
// players', the others as signed differences. The comparison window's lists hold one line per
// player, and the result is built back from those lines, so their layout is fixed here.

// A squad player's eleven skills in the order the result's columns show them.
std::array<Integer, 11> ComparedSkills(const PlayerRec& player);

// A squad player's list line: position, a blank, name.
QString SquadEntry(const PlayerRec& player);
// A scout report's list line: position and name fields as stored, a TAB, "(Scout)".
QString ScoutEntry(const ScoutRec& rec);

// The player list offered against the base player: every squad player not of his name, in
// squad order, then every scout report with a name, in file order (a player scouted in several
// weeks once per report).
QStringList ComparisonCandidates(const std::vector<PlayerRec>& squad, const QString& baseName,
                                 const std::vector<ScoutRec>& scoutHist);

// A difference from the base skill: "+3", "-3", or empty when equal.
QString SkillDifferenceText(int difference);

// The thirteen columns' headings and widths in twips.
QStringList SkillComparisonHeadings();
QList<int> SkillComparisonWidths();

// The result's rows, each its thirteen cells: the base player's skills, then one row per squad
// entry of `compareLines` and one per scout report of a scout entry's player, as differences
// from the base. Players are looked up in `squad`, the squad the lists were filled from; a name
// it does not hold gives no row.
QList<QStringList> BuildSkillComparison(const std::vector<PlayerRec>& squad,
                                        const QString& baseName, const QStringList& compareLines,
                                        const std::vector<ScoutRec>& scoutHist);

// The results window's caption for the comparison.
QString SkillComparisonCaption(const QString& gameName);

// The refusals of the comparison window and the squad screen's button.
Refusal NoPlayerToCompare();
Refusal NoPlayerToAdd();
Refusal NoPlayerToRemove();
