#include "client/stats/SquadSheetSkillsLoader.h"

#include "client/files/SquadSheet.h"
#include "client/stats/StatsRowWriter.h"
#include "client/stats/StatsSession.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "shared/StatsCodeTables.h"
#include "shared/TextBetween.h"

namespace {

constexpr int kNameColumns = 20;
constexpr int kRestColumn = 29;  // from 1
// The position code starts at character 15 of the rest, or at 18 where the nationality is
// written three characters wider.
constexpr int kPositionAt = 15;
constexpr int kWidePositionAt = 18;
constexpr int kItems = 13;  // position, age and the eleven skills

constexpr QStringView kPositionInitials = u"ADMS";

}  // namespace

StatsLine readSkillsRow(QStringView line) {
    const QString name = TrimBlanksView(line.left(kNameColumns)).toString();
    const QStringView rest = TrimBlanksView(line.mid(kRestColumn - 1));
    const int start =
        rest.size() >= kPositionAt && kPositionInitials.contains(rest[kPositionAt - 1])
            ? kPositionAt
            : kWidePositionAt;
    // The items as the sheet's readers split them (SplitToCollection), as views.
    const QList<QStringView> items = rest.mid(start - 1).split(u' ', Qt::SkipEmptyParts);
    if (items.size() < kItems) {
        return StatsLine::refused(
            QStringLiteral("a player row without a position, an age and eleven skills"));
    }
    QVariantList values;
    // Room for the name, the items and the week and club the loader puts after the name.
    values.reserve(kItems + 3);
    values << name << PositionIndex(items[0].toString()).toDouble();
    for (int i = 1; i < kItems; ++i) {
        const auto figure = platform::wholeNumber<qint16>(items[i]);
        if (!figure) {
            return StatsLine::refused(
                QStringLiteral("the age or a skill of %1 is not a whole number").arg(name));
        }
        values.append(static_cast<int>(*figure));
    }
    return StatsLine::row(values);
}

SkillsSheetReader::SkillsSheetReader(const QStringList& lines) : table_(FindPlayerTable(lines)) {}

StatsLine SkillsSheetReader::read(QStringView line, int number) const {
    const qsizetype index = number - 1;
    if (!table_ || index < table_->first || index >= table_->end || IsBlankSheetLine(line)) {
        return StatsLine::skip();
    }
    return readSkillsRow(line);
}

bool LoadSquadSheetSkills(StatsSession& session, const QString& fileName,
                          const QStringList& lines) {
    // One row per player, club and week. Position and age belong to the key so that two players
    // of one name in a squad both keep their row. The club is the sheet's own, from its file
    // name: no club codes file changes it.
    StatsRowWriter writer(
        session, QStringLiteral("Skills"),
        {QStringLiteral("PlayerName"), QStringLiteral("Date"), QStringLiteral("Club"),
         QStringLiteral("Position"), QStringLiteral("Age"), QStringLiteral("PA"),
         QStringLiteral("CO"), QStringLiteral("TA"), QStringLiteral("RU"), QStringLiteral("SH"),
         QStringLiteral("DR"), QStringLiteral("DF"), QStringLiteral("OF"), QStringLiteral("FL"),
         QStringLiteral("ST"), QStringLiteral("CR")},
        {QStringLiteral("PlayerName"), QStringLiteral("Date"), QStringLiteral("Club"),
         QStringLiteral("Position"), QStringLiteral("Age")});
    const QDate week = session.weekDate();
    // The club code as the file name spells it: the text before the first "SQU", in any case.
    const QString club = SquadSheetClubCode(fileName);
    const SkillsSheetReader reader(lines);
    return loadStatsLines(session, fileName, lines, writer, [&](QStringView text, int number) {
        StatsLine line = reader.read(text, number);
        if (line.kind == StatsLine::Kind::Row) {
            line.values.insert(1, week);
            line.values.insert(2, club);
        }
        return line;
    });
}
