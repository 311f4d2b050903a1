#include "client/stats/CoachingLoader.h"

#include <algorithm>
#include <array>

#include "client/stats/StatsRowWriter.h"
#include "client/stats/StatsSession.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "shared/StatsClubTable.h"
#include "shared/StatsCodeTables.h"

namespace {

constexpr int kNameColumns = 15;
constexpr int kCoachingType = 1;

bool isSkippedLine(QStringView line) {
    static const std::array<QLatin1StringView, 5> titles = {
        QLatin1StringView("Coaching results"), QLatin1StringView("Player name"),
        QLatin1StringView("PA = Passing"), QLatin1StringView("DR = Dribbling"),
        QLatin1StringView("Please note")};
    if (line.isEmpty()) {
        return true;
    }
    // Nearly every line is a player's: only a line that starts as a title does is compared.
    const QChar first = line.front();
    for (const QLatin1StringView title : titles) {
        if (first == title.front() && line.startsWith(title)) {
            return true;
        }
    }
    return std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c == u' '; });
}

}  // namespace

StatsRowWriter coachingWriter(StatsSession& session) {
    return StatsRowWriter(
        session, QStringLiteral("Coaching"),
        {QStringLiteral("Date"), QStringLiteral("TruncatedName"), QStringLiteral("Club"),
         QStringLiteral("Skill"), QStringLiteral("Value"), QStringLiteral("Type")},
        // One change of one skill per player, club, kind and week.
        {QStringLiteral("Date"), QStringLiteral("TruncatedName"), QStringLiteral("Club"),
         QStringLiteral("Skill"), QStringLiteral("Type")},
        {QStringLiteral("Club")});
}

StatsLine readCoachingLine(QStringView line, const QVariantList& leading, LastClubCode* last) {
    if (isSkippedLine(line)) {
        return StatsLine::skip();
    }
    // Blanks after the value are taken as padding, not as a missing value.
    const QStringView rest = TrimTrailingBlanksView(line.mid(kNameColumns));
    // From the end: the value after the last blank, the skill code after the blank before it,
    // and the club's name, which may hold blanks, before that.
    const qsizetype valueBlank = rest.lastIndexOf(u' ');
    if (valueBlank <= 0) {
        return StatsLine::refused(QStringLiteral("no club, skill and value after the name"));
    }
    const qsizetype skillBlank = rest.lastIndexOf(u' ', valueBlank - 1);
    if (skillBlank < 0) {
        return StatsLine::refused(QStringLiteral("no club before the skill"));
    }
    const auto value = platform::wholeNumber<quint8>(rest.mid(valueBlank + 1));
    if (!value) {
        return StatsLine::refused(QStringLiteral("the new value is not a number from 0 to 255"));
    }
    const int skill = SkillIndex(rest.mid(skillBlank + 1, 2));
    // The lookup compares the name without its blanks at both ends: cut here, it is not copied
    // twice.
    const QStringView clubName = TrimBlanksView(rest.left(skillBlank));
    QString club;
    // A club the lookup could not find is asked again: a name that fits several clubs is told
    // for every line that gives it.
    if (last != nullptr && !last->code.isNull() && last->name == clubName &&
        last->code != QStringView(kUnknownClubCode)) {
        club = last->code;
    } else {
        QString name = clubName.toString();
        club = LookupClubCode(name);
        if (last != nullptr) {
            last->name = std::move(name);
            last->code = club;
        }
    }
    QVariantList values = leading;
    values.reserve(leading.size() + 5);
    values << TrimBlanksView(line.left(kNameColumns)).toString() << club << skill
           << static_cast<int>(*value) << kCoachingType;
    return StatsLine::row(std::move(values));
}

bool LoadCoaching(StatsSession& session) {
    StatsRowWriter writer = coachingWriter(session);
    const QVariantList week = {session.weekDate()};
    LastClubCode last;
    return loadStatsFile(
        session, platform::programPath(QStringLiteral("Weekly/COACHING.TXT")), writer,
        [&week, &last](QStringView text, int) { return readCoachingLine(text, week, &last); });
}
