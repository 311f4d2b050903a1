#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "client/files/SquadSheet.h"
#include "client/stats/StatsFileLoad.h"

class StatsSession;

// The players' skills of a managed club's squad sheet (Squadsheets/*SQU*) into the table Skills:
// one row per player and week, from which the viewer draws each player's skill history.

// One player row of the sheet's player table: a row (PlayerName, Position, Age, PA, CO, TA, RU,
// SH, DR, DF, OF, FL, ST, CR), or a row without a position, an age and eleven skills.
StatsLine readSkillsRow(QStringView line);

// Reads a squad sheet line by line as the skills loader sees it: the rows of its player table as
// the club's load finds it (FindPlayerTable), so that every player the client shows has his row;
// every other line is passed over. Lines are numbered from 1.
class SkillsSheetReader {
public:
    explicit SkillsSheetReader(const QStringList& lines);
    StatsLine read(QStringView line, int number) const;

private:
    std::optional<SheetTableLines> table_;
};

// `fileName` as the listing of Squadsheets gives it, `lines` the sheet's. True when the sheet was
// kept.
bool LoadSquadSheetSkills(StatsSession& session, const QString& fileName, const QStringList& lines);
