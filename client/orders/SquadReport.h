#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

struct ClubRec;
struct PlayerRec;

// The parts of the club report that are not about one screen: the department swap lines, the
// squad table's rows under its filters and the colour marks of coached skills.

// "Increase <dept> to <level + 1>, Decrease <other dept> to <level - 1>" for every department
// below 10 paired with every other one above 0, by the increased department first.
QStringList DepartmentSwapLines(const ClubRec& club);

// The squad table's nineteen column titles and their widths in twips.
const QStringList& SquadTableTitles();
const QList<int>& SquadTableWidths();
// A player's nineteen cells.
QStringList SquadRowCells(const PlayerRec& player);

// Whether the squad screen's filters show the player: `position` 0 All, 1 Gkp, 2 Def, 3 Mid,
// 4 Str; `age` 0 All Ages, 1 Seniors, 2 Youth.
bool PassesSquadFilter(const PlayerRec& player, int position, int age);

// A cell of the squad table (row 0 the title row, the players from row 1) and its colour.
struct CoachingMark {
    int row = 0;
    int column = 0;
    std::uint32_t colour = 0;  // 0xRRGGBB
    bool operator==(const CoachingMark&) const = default;
};

// The marks that the club's coaching history file puts on the table shown under the filters, in
// file order: a later mark of the same cell is the newer one.
QList<CoachingMark> CoachingMarks(const ClubRec& club, int position, int age);

// The squad screen's coaching summary: five lines joined by CR LF.
QString CoachingSummary(const ClubRec& club);
