/*
 * Turns the weekly skill news files into Coaching rows. SkillNewsType maps the file name to a
 * type. readSkillNewsLine cuts each news sentence into the week, player, club code, skill index,
 * new value and type. LoadSkillNews runs that reader over the named file in Weekly through the
 * coaching writer, starting every row with the session's week date.
 */
#include "client/stats/SkillNewsLoader.h"

#include "client/stats/CoachingLoader.h"
#include "client/stats/StatsRowWriter.h"
#include "client/stats/StatsSession.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "shared/StatsClubTable.h"
#include "shared/StatsCodeTables.h"
#include "shared/TextBetween.h"

namespace {
constexpr int kNameColumns = 15;
}

std::optional<int> SkillNewsType(const QString& fileName) {
    const QString upper = fileName.toUpper();
    if (upper == u"NEWSINC.TXT") {
        return 2;
    }
    if (upper == u"NEWSDEC.TXT") {
        return 3;
    }
    if (upper == u"NEWSINT.TXT") {
        return 4;
    }
    return std::nullopt;
}

StatsLine readSkillNewsLine(QStringView line, int type, const QVariantList& leading) {
    // Title lines, which hold "News -", and blank lines give no row.
    if (IndexOfMarker(line, u"News -") >= 0 || TrimBlanksView(line).isEmpty()) {
        return StatsLine::skip();
    }
    const QStringView club = GetBetweenView(line, {}, u" - ");
    const QStringView player = GetBetweenView(line, u" - ", u" (");
    const QStringView skillName = GetBetweenView(line, u"by one point in ", u" ");
    const QStringView valueText = GetBetweenView(line, u"new value is ", u" ");
    // "12." at the end of the sentence is 12; a text without a number is 0.
    const auto value = platform::leadingNumber<qint64>(valueText);
    // A new value outside 0 to 255, or none read at all, refuses this line with that message
    // instead of storing it.
    if (!value || *value < 0 || *value > 255) {
        return StatsLine::refused(QStringLiteral("the new value is not a number from 0 to 255"));
    }
    QVariantList values = leading;
    values.reserve(leading.size() + 5);
    // The name is cut to its first 15 characters, and the skill is looked up by its first two
    // letters in upper case, so "passing" is looked up as "PA".
    values << player.left(kNameColumns).toString() << LookupClubCode(club.toString())
           << SkillIndex(skillName.left(2).toString().toUpper()) << static_cast<int>(*value)
           << type;
    return StatsLine::row(std::move(values));
}

bool LoadSkillNews(StatsSession& session, const QString& fileName) {
    const std::optional<int> type = SkillNewsType(fileName);
    // Any other file name loads nothing.
    if (!type) {
        return false;
    }
    StatsRowWriter writer = coachingWriter(session);
    const QVariantList week = {session.weekDate()};
    return loadStatsFile(
        session, platform::programPath(QStringLiteral("Weekly/") + fileName), writer,
        [&week, &type](QStringView text, int) { return readSkillNewsLine(text, *type, week); });
}
