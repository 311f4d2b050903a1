#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "client/model/WeeklyRecords.h"

// The other clubs' squads of the week, from Weekly/CLUBSQUA.TXT: one section per club, opened
// by an "EXPORT FOR <club>" line and its headings line, then one line per player.

// A player line: the name, "- ", then at least 17 blank-separated values and the managed mark
// ("Y" or "N") at value 18 or later. No value when the line does not hold all of that.
std::optional<ExportPlayerRec> parseExportPlayerLine(const QString& line);

struct ClubExportsParse {
    std::vector<ClubExportRec> clubs;
    int errorLine = 0;  // the first line that is not as expected (from 1); 0 when all are
    QString error;      // what is wrong with it
    bool ok() const { return errorLine == 0; }
};

// Every section and every well-formed player line up to the end of the file; blank lines are
// passed over, and so is a last line (the last one that is not blank) that is not a player line.
// On the first other line that is not as expected the parse stops with no clubs.
ClubExportsParse parseClubExports(const QStringList& lines);

// The file the loader reads, resolved without regard to case.
QString ClubExportsPath();

// Builds ClubExports from the week's file, whose clubs the scouting, player action,
// administration and preferences screens list. A missing or malformed file leaves the table
// empty, and ClubExportsRead false, and tells the manager so; the load goes on.
void LoadClubExports();
