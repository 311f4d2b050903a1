/*
 * Builds the squad screen's data from a club record: the department swap lines, the table's
 * titles, widths and row cells, the position and age filter, the coaching marks and the summary.
 * CoachingMarks reads the club's coaching history file and reuses PassesSquadFilter, so its rows
 * are numbered exactly as the filtered table shows them. The columns in skillColumn follow the
 * order of SquadTableTitles, so the title list, SquadRowCells and that map must change together.
 */
#include "client/orders/SquadReport.h"

#include <cstdint>
#include <optional>

#include <QHash>
#include "client/files/HistoryFiles.h"
#include "client/model/ClubRecords.h"

QStringList DepartmentSwapLines(const ClubRec& club) {
    struct Dept {
        const char* text;
        int level;
    };
    // The marketing department takes no part in a swap.
    const Dept depts[] = {
        {"Goalkeeper Coach", club.GkCoachLevel},
        {"Defence Coach", club.DefCoachLevel},
        {"Midfield Coach", club.MidCoachLevel},
        {"Attack Coach", club.AttCoachLevel},
        {"Physio", club.PhysioLevel},
        {"Groundsman", club.GroundsmanLevel},
        {"Scout", club.ScoutLevel},
    };
    QStringList lines;
    // Each department below 10 is paired with every other department above 0, so seven departments
    // give at most 42 lines. A department at 0 never appears as the decreased one.
    for (const Dept& up : depts) {
        if (up.level >= 10) {
            continue;
        }
        for (const Dept& down : depts) {
            // Comparing addresses rather than texts keeps a department from being paired with
            // itself.
            if (down.level <= 0 || &down == &up) {
                continue;
            }
            lines << QStringLiteral("Increase %1 to %2, Decrease %3 to %4")
                         .arg(QLatin1String(up.text))
                         .arg(up.level + 1)
                         .arg(QLatin1String(down.text))
                         .arg(down.level - 1);
        }
    }
    return lines;
}

const QStringList& SquadTableTitles() {
    static const QStringList titles = {
        QStringLiteral("Name   (Last No)"),
        QStringLiteral("Position"),
        QStringLiteral("Age"),
        QStringLiteral("Sign"),
        QStringLiteral("Contract"),
        QStringLiteral("Injury"),
        QStringLiteral("Pass"),
        QStringLiteral("Control"),
        QStringLiteral("Tackle"),
        QStringLiteral("Run"),
        QStringLiteral("Shoot"),
        QStringLiteral("Dribble"),
        QStringLiteral("DefHd"),
        QStringLiteral("OffHd"),
        QStringLiteral("Flair"),
        QStringLiteral("Strength"),
        QStringLiteral("Creativity"),
        QStringLiteral("Agg"),
        QStringLiteral("TS"),
    };
    return titles;
}

const QList<int>& SquadTableWidths() {
    static const QList<int> widths = {1500, 670, 400, 400, 690, 490, 450, 620, 550, 400,
                                      520,  580, 520, 500, 440, 670, 750, 400, 450};
    return widths;
}

QStringList SquadRowCells(const PlayerRec& p) {
    // A nonzero last shirt number is appended, so 7 gives "Name  (7)"; 0 leaves the bare name.
    QString name = p.Name;
    if (p.LastShirt != 0) {
        name += QStringLiteral("  (") + QString::number(p.LastShirt) + u')';
    }
    QStringList cells = {name, p.Position};
    // The two text cells plus these seventeen numbers make the nineteen cells, in the order of
    // SquadTableTitles.
    for (int v : {p.Age, p.Sign, p.ContractMonths, p.INJ, p.PA, p.CO, p.TA, p.RU, p.SH, p.DR, p.DF,
                  p.OF, p.FL, p.ST, p.CR, p.Aggression, p.TS}) {
        cells << QString::number(v);
    }
    return cells;
}

bool PassesSquadFilter(const PlayerRec& p, int position, int age) {
    // Seniors need an age of 18 or more and Youth an age of 17 or less; any other age value keeps
    // every player.
    if ((age == 1 && p.Age < 18) || (age == 2 && p.Age > 17)) {
        return false;
    }
    // The outfield groups compare the first three characters of the position, while goalkeepers
    // need the exact code. A position value outside 1..4 shows everyone.
    const QString group = p.Position.left(3);
    switch (position) {
        case 1:
            return p.Position == u"AGKP";
        case 2:
            return group == u"DEF";
        case 3:
            return group == u"MID";
        case 4:
            return group == u"STR";
        default:
            return true;
    }
}

namespace {

int skillColumn(const QString& skill) {
    // These are column indexes into SquadTableTitles: PA is 6 for Pass and ST is 15 for Strength.
    // The Flair column, 14, has no code, and an unknown code gives -1, so no mark is made.
    static const QHash<QString, int> columns = {
        {QStringLiteral("PA"), 6},  {QStringLiteral("CO"), 7},  {QStringLiteral("TA"), 8},
        {QStringLiteral("RU"), 9},  {QStringLiteral("SH"), 10}, {QStringLiteral("DR"), 11},
        {QStringLiteral("DE"), 12}, {QStringLiteral("OF"), 13}, {QStringLiteral("ST"), 15},
    };
    return columns.value(skill, -1);
}

// 0xRRGGBB, or nothing for a result that marks no cell.
std::optional<std::uint32_t> resultColour(const QString& result) {
    if (result == u"Y") {
        return 0x00FF00;
    }
    if (result == u"N") {
        return 0xFFFF00;
    }
    if (result == u"P") {
        return 0xFF0000;
    }
    return std::nullopt;
}

}  // namespace

QList<CoachingMark> CoachingMarks(const ClubRec& club, int position, int age) {
    QList<CoachingMark> marks;
    // No history yet marks nothing; a partial last record is not read.
    for (const HistRec& rec : readCoachingFile(CoachingHistoryPath(club.Code))) {
        const QString sought = rec.Player.trimmed();
        // Rows count only shown players and start at 1 below the title row. With a hidden first
        // player and a shown second, the second is row 1.
        int row = 0;
        for (const PlayerRec& p : club.Players) {
            const bool shown = PassesSquadFilter(p, position, age);
            if (shown) {
                ++row;
            }
            if (p.Name != sought) {
                continue;
            }
            // Only the first player of that name counts; a hidden one marks nothing.
            const int column = skillColumn(rec.Skill);
            const std::optional<std::uint32_t> colour = resultColour(rec.Result);
            if (shown && column >= 0 && colour) {
                marks.append({row, column, *colour});
            }
            break;
        }
    }
    return marks;
}

QString CoachingSummary(const ClubRec& club) {
    return QStringList{
        QStringLiteral("Goalkeeper Coach : ") + QString::number(club.GkCoachLevel),
        QStringLiteral("Defence Coach : ") + QString::number(club.DefCoachLevel),
        QStringLiteral("Midfield Coach : ") + QString::number(club.MidCoachLevel),
        QStringLiteral("Attack Coach : ") + QString::number(club.AttCoachLevel),
        QStringLiteral("Physio : ") + QString::number(club.PhysioLevel),
    }
        .join(QStringLiteral("\r\n"));
}
