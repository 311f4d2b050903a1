#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "client/files/SquadSheet.h"
#include "client/stats/StatsFileLoad.h"

class StatsSession;

// The players' skills of a managed club's squad sheet (Squadsheets/*SQU*) into the table Skills:
// one row per player and week, from which the viewer draws each player's skill history.

// One player row of the sheet's player table: a row (PlayerName, Position, Age, PA, CO, TA, RU,
// SH, DR, DF, OF, FL, ST, CR), or a row without a position, an age and eleven skills.
StatsLine readSkillsRow(QStringView line);

// Decides, for a whole squad sheet, which of its lines are player rows, then reads them one by
// one. A player table is a line holding " SU " (never the sheet's first line), one line below
// it that is not read, then its rows up to a blank line; a sheet may hold several. A blank line
// inside a table does not end it while a player row follows it, nor does one in the player table
// as the club's load finds it (FindPlayerTable), whatever its heading says; "OTHER SQUAD DETAILS"
// always ends it. Lines are numbered from 1.
class SkillsSheetReader {
public:
    explicit SkillsSheetReader(const QStringList& lines);
    StatsLine read(QStringView line, int number) const;

private:
    QList<bool> rows_;  // by line index: true for a player row
};

// `fileName` as the listing of Squadsheets gives it, `lines` the sheet's. True when the sheet was
// kept.
bool LoadSquadSheetSkills(StatsSession& session, const QString& fileName, const QStringList& lines);
