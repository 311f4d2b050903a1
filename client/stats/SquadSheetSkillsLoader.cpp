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

namespace {

// A line that can be nothing but a player's row: a known position code, an age and eleven
// skills. Only such a line carries a table on past a blank line, so that the table after it
// (a result, a heading, a row of figures of its own) is never read as players.
bool isPlayerRow(const StatsLine& row) {
    return row.kind == StatsLine::Kind::Row && row.values[1].toDouble() != 0;
}

// A line laid out as a player's row, if perhaps a damaged one: it has a name padded with
// blanks up to the rest of the row, or it reads as a row all the same. Any other line (a title,
// a line of text) is no player's and ends the table it follows.
bool isRowShaped(QStringView line) {
    const bool laidOut = !IsBlankSheetLine(line.left(kNameColumns)) &&
                         IsBlankSheetLine(line.mid(kNameColumns, kRestColumn - 1 - kNameColumns)) &&
                         !IsBlankSheetLine(line.mid(kRestColumn - 1));
    return laidOut || readSkillsRow(line).kind == StatsLine::Kind::Row;
}

bool isSkillsHeading(QStringView line) {
    return IndexOfMarker(line, u" SU ") >= 0;
}

}  // namespace

SkillsSheetReader::SkillsSheetReader(const QStringList& lines) : rows_(lines.size(), false) {
    enum class State { Searching, BelowHeading, InTable };
    State state = State::Searching;
    const qsizetype count = lines.size();
    // The sheet's title line is never a table heading.
    for (qsizetype i = 1; i < count; ++i) {
        const QStringView line = lines[i];
        switch (state) {
            case State::Searching:
                if (isSkillsHeading(line)) {
                    state = State::BelowHeading;
                }
                break;
            case State::BelowHeading:
                state = State::InTable;
                break;
            case State::InTable:
                if (IsBlankSheetLine(line)) {
                    qsizetype next = i + 1;
                    while (next < count && IsBlankSheetLine(lines[next])) {
                        ++next;
                    }
                    if (next < count && isPlayerRow(readSkillsRow(lines[next]))) {
                        i = next - 1;  // the blank lines are passed over, the rows go on
                    } else {
                        state = State::Searching;
                    }
                } else if (!IsPlayerTableEnd(line) && isRowShaped(line)) {
                    rows_[i] = true;
                } else {
                    state = State::Searching;
                    --i;  // the line that ends the table may head the next one
                }
                break;
        }
    }
    // The client shows the players of its own table whatever its heading is spelt: each has
    // his row too. A line both ways is still one row.
    if (const std::optional<SheetTableLines> table = FindPlayerTable(lines)) {
        for (qsizetype i = table->first; i < table->end; ++i) {
            if (!IsBlankSheetLine(lines[i])) {
                rows_[i] = true;
            }
        }
    }
}

StatsLine SkillsSheetReader::read(QStringView line, int number) const {
    const qsizetype index = number - 1;
    if (index < 0 || index >= rows_.size() || !rows_[index]) {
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
