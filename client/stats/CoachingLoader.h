#pragma once

#include <QString>

#include "client/stats/StatsFileLoad.h"

class StatsSession;

// The week's coaching results, Weekly/COACHING.TXT, into the table Coaching (type 1).

// The club name of a loader's line before and its code: the file lists each club's players one
// after another, so the next line mostly names the same club and is not looked up again.
struct LastClubCode {
    QString name;
    QString code;  // null until a name was looked up
};

// One line of the coaching results file: a row (TruncatedName, Club, Skill, Value, Type), a
// title, heading or legend line to skip, or a line without the club, skill and value at its end.
// A row's values follow `leading` (the loader's week). `last`, when given, is the line before's
// club and becomes this line's.
StatsLine readCoachingLine(QStringView line, const QVariantList& leading = {},
                           LastClubCode* last = nullptr);

bool LoadCoaching(StatsSession& session);

// The columns and natural key of Coaching, shared with the skill news loader.
class StatsRowWriter;
StatsRowWriter coachingWriter(StatsSession& session);
