#pragma once

#include <QString>

#include "client/stats/StatsFileLoad.h"

class StatsSession;

// The players' skills of a managed club's squad sheet (Squadsheets/*SQU*) into the table Skills:
// one row per player and week, from which the viewer draws each player's skill history.

// One player row of the sheet's player table: a row (PlayerName, Position, Age, PA, CO, TA, RU,
// SH, DR, DF, OF, FL, ST, CR), or a row without a position, an age and eleven skills.
StatsLine readSkillsRow(QStringView line);

// Reads a squad sheet line by line as the skills loader sees it: a player table starts below a
// heading line holding " SU " (never the sheet's first line), one line under the heading is
// passed over, and the table ends at the first blank line. Lines are numbered from 1.
class SkillsSheetReader {
public:
    StatsLine read(QStringView line, int number);

private:
    enum class State { Searching, BelowHeading, InTable };
    State state_ = State::Searching;
};

// `fileName` as the listing of Squadsheets gives it, `lines` the sheet's. True when the sheet was
// kept.
bool LoadSquadSheetSkills(StatsSession& session, const QString& fileName, const QStringList& lines);
