#pragma once

#include <QString>

#include "client/stats/StatsFileLoad.h"

class StatsSession;

// The week's coaching results, Weekly/COACHING.TXT, into the table Coaching (type 1).

// One line of the coaching results file: a row (TruncatedName, Club, Skill, Value, Type), a
// title, heading or legend line to skip, or a line without the club, skill and value at its end.
// A row's values follow `leading` (the loader's week).
StatsLine readCoachingLine(QStringView line, const QVariantList& leading = {});

bool LoadCoaching(StatsSession& session);

// The columns and natural key of Coaching, shared with the skill news loader.
class StatsRowWriter;
StatsRowWriter coachingWriter(StatsSession& session);
