#pragma once

#include <QString>

#include "client/stats/StatsFileLoad.h"

class StatsSession;

// The week's clubs from Weekly/CODES.TXT: the table Clubs, emptied and refilled, and the
// in-memory club table that every later lookup of the refresh uses.

// One line of the club codes file: a row (Club, ClubName, Truncated), or a line that is not a
// club line.
StatsLine readClubCodeLine(QStringView line);

// A club line the database refuses is passed over and reported; the other clubs and the row
// of the unknown club are stored. True when the file was kept. When it was not, Clubs keeps the
// previous week's clubs and the in-memory table is filled from them, so that the rest of the
// refresh still finds them.
bool LoadClubCodes(StatsSession& session);
