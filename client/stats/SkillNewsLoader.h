#pragma once

#include <QString>

#include <optional>

#include "client/stats/StatsFileLoad.h"

class StatsSession;

// The skill changes of the weekly news, Weekly/NEWSINC.TXT, NEWSDEC.TXT and NEWSINT.TXT, into
// the table Coaching (types 2, 3 and 4).

// The Coaching type of a news file's name in any case: 2, 3 or 4; no value for another name.
std::optional<int> SkillNewsType(const QString& fileName);

// One line of a news file of `type`: a row (TruncatedName, Club, Skill, Value, Type), or a
// title or blank line to skip. A row's values follow `leading` (the loader's week).
StatsLine readSkillNewsLine(QStringView line, int type, const QVariantList& leading = {});

// `fileName` as the listing of Weekly gives it.
bool LoadSkillNews(StatsSession& session, const QString& fileName);
