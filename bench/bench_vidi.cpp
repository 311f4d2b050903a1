// bench_vidi [ROUNDS]: the vidiprinter's Start on a full week: nine leagues of 24 clubs with
// their tables, results, League Cups and Elite Cups, the friendlies, the Champions League and
// international groups with their tables, and the week's club codes. Times the reading of every
// file into the records (Vidiprinter::load) against the floor: reading the same files into
// lines, which any reader of them does, both in turn for ROUNDS (15) rounds. Prints the minimum
// and median of each and the ratio of the medians.
//
// The week is written here, the same for every build, so that two builds (before and after a
// change) can be timed on the same files: run both binaries in turn and compare their figures.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <vector>

#include "bench/Figures.h"
#include "client/reports/Vidiprinter.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "tools/demo/DemoGame.h"

namespace {

QTextStream out(stdout);

constexpr int kLeagues = 9;
constexpr int kClubsPerLeague = 24;
const char* const kFileCodes[kLeagues] = {"Eng", "Eng1", "Eng2", "Eng3", "Fra",
                                          "Ger", "Ita",  "Sco",  "Spa"};
const char* const kTowns[] = {"Ashford",     "Bramley",   "Castleton", "Dunmore",   "Elmswood",
                              "Foxley",      "Glenford",  "Hartwell",  "Ivybridge", "Jarrow",
                              "Kingsbridge", "Langdon",   "Marston",   "Northwick", "Oakham",
                              "Pendle",      "Quarry",    "Riverside", "Stanmore",  "Thornbury",
                              "Upton",       "Valemount", "Westbury",  "Yarrow"};
const char* const kSuffixes[] = {"United", "City",      "Rovers", "Athletic Football Club",
                                 "Town",   "Wanderers", "Albion", "Rangers"};

// A club's name: some longer than a table's 20 columns, some with a sharp s.
QString clubName(int league, int club) {
    // Each of the 24 towns (one per club index) gets the league's number and one of eight
    // suffixes, shifted by the league, so no two clubs share a name; for example, league 0, club 3
    // gives "Dunmore 1 Athletic Football Club", longer than a table's 20 columns.
    QString name = QStringLiteral("%1 %2 %3")
                       .arg(QLatin1String(kTowns[club]))
                       .arg(league + 1)
                       .arg(QLatin1String(kSuffixes[(club + league) % 8]));
    if (club % 11 == 5) {
        name.replace(QStringLiteral("ss"), QStringLiteral(u"\u00df"));
    }
    return name;
}

// Pads `line` with spaces up to column + text length, then overwrites that span, so fields can be
// set in any order; for example, place("", 5, "AB") gives five spaces then "AB".
QString place(QString line, int column, const QString& text) {
    if (line.size() < column + text.size()) {
        line = line.leftJustified(column + text.size());
    }
    line.replace(column, text.size(), text);
    return line;
}

const QString kHeading =
    QStringLiteral("Pos  Club                     Mgd  Frm    PYD  W  D  L  GF  GA   GD PTS");

// The position is right-aligned in three columns before its dot ("  1."), the name is cut to 20
// upper-case characters at column 5, the goal difference takes columns 64 to 66 and the points
// columns 68 and 69.
QString tableRow(int position, const QString& name, int goalDifference, int points) {
    QString row = QStringLiteral("%1.").arg(position, 3);
    row = place(row, 5, name.toUpper().left(20));
    row = place(row, 30, QStringLiteral("No   WDLWW   9"));
    row = place(row, 64, QStringLiteral("%1").arg(goalDifference, 3));
    return place(row, 68, QStringLiteral("%1").arg(points, 2));
}

// Each goal is "\scorer" and a two-digit minute 7 apart from `first`, then one space, or two after
// the last; for example, two goals from minute 3 give "Goals: \H. Scorer 03 \H. Scorer 10  MOM H.
// Scorer", and no goals give just "Goals: MOM H. Scorer".
QString goals(const QString& scorer, int count, int first) {
    QString line = QStringLiteral("Goals: ");
    for (int g = 0; g < count; ++g) {
        line += u'\\' + scorer + u' ' + QString::number(first + 7 * g).rightJustified(2, u'0') +
                QString(g + 1 < count ? 1 : 2, u' ');
    }
    return line + QStringLiteral("MOM ") + scorer;
}

// A match line as the results files write it, and its two goals lines.
QStringList match(const QString& home, const QString& away, int h, int a, int crowd) {
    // The half-time score is each side's goals halved by integer division, so 3 - 1 shows "(1-0)";
    // %L1 writes the crowd with the locale's digit grouping.
    return {home.toUpper().leftJustified(21) +
                QStringLiteral("%1 - %2  (%3-%4)  ").arg(h).arg(a).arg(h / 2).arg(a / 2) +
                away.toUpper().leftJustified(22) + QStringLiteral("(%L1)").arg(crowd),
            goals(QStringLiteral("H. Scorer"), h, 3), goals(QStringLiteral("A. Scorer"), a, 5)};
}

bool write(const QString& folder, const QString& name, const QStringList& lines) {
    return platform::writeLines(folder + u'/' + name, lines);
}

// `clubs` needs an entry for each of `groups`; a club in place c gets a goal difference of 3 - c
// and 9 - 2c points, so the four places read 3/9, 2/7, 1/5, 0/3.
QStringList groupTable(const QString& title, const QStringList& groups,
                       const QList<QStringList>& clubs) {
    QStringList lines = {title, QStringLiteral("Club                     Mgd  Frm    PYD  W  D  L"
                                               "  GF  GA   GD PTS")};
    for (qsizetype g = 0; g < groups.size(); ++g) {
        lines << groups[g] << QString(60, u'-');
        for (qsizetype c = 0; c < clubs[g].size(); ++c) {
            QString row = place(QString(), 0, clubs[g][c].left(25));
            row = place(row, 64, QStringLiteral("%1").arg(3 - static_cast<int>(c), 3));
            lines << place(row, 68, QStringLiteral("%1").arg(9 - 2 * static_cast<int>(c), 2));
        }
    }
    return lines;
}

// Each league's four files are written inside the loop, but the club codes collect across all
// leagues and go to CODES.TXT only at the end, with the friendlies and both group tables.
bool writeWeek(const QString& folder) {
    QStringList codes = {QStringLiteral("Club codes")};
    for (int league = 0; league < kLeagues; ++league) {
        QStringList table = {QStringLiteral("League table after week 9"), QString(), kHeading,
                             QString(71, u'-')};
        QStringList results = {QStringLiteral("Results (week 10)")};
        QStringList cup = {QStringLiteral("League Cup (Round 3)")};
        QStringList elite = {QStringLiteral("Elite Cup")};
        for (int club = 0; club < kClubsPerLeague; ++club) {
            const QString name = clubName(league, club);
            // A code is "C", the league index and the club's two-digit index; for example, league
            // 2, club 7 gives "C207".
            codes << name + QStringLiteral(" - C%1%2").arg(league).arg(club, 2, 10, QChar(u'0'));
            // Points fall by 2 per place, from 60 down to 14 for the 24th club, whose goal
            // difference is -16.
            table << tableRow(club + 1, name, 30 - 2 * club, 60 - 2 * club);
        }
        // Club m meets club 23 - m, so the 12 results cover each of the 24 clubs once; the cup
        // reuses the first 8 pairs with home and away swapped, and the Elite Cup sets the first 4
        // home clubs against the same place in the next league, with league 8 wrapping to league
        // 0.
        for (int m = 0; m < kClubsPerLeague / 2; ++m) {
            const QString home = clubName(league, m);
            const QString away = clubName(league, kClubsPerLeague - 1 - m);
            results << match(home, away, m % 4, (m + 1) % 3, 8000 + 250 * m);
            if (m < 8) {
                cup << match(away, home, (m + 2) % 3, m % 2, 4000 + 100 * m);
            }
            if (m < 4) {
                elite << match(home, clubName((league + 1) % kLeagues, m), 1, m % 3, 12000);
            }
        }
        table << QString() << QStringLiteral("Mgd = managed club");
        const QString code = QLatin1String(kFileCodes[league]);
        if (!write(folder, code + QStringLiteral("TABS.TXT"), table) ||
            !write(folder, code + QStringLiteral(".txt"), results) ||
            !write(folder, code + QStringLiteral("LC.txt"), cup) ||
            !write(folder, code + QStringLiteral("EC.txt"), elite)) {
            return false;
        }
    }
    QStringList friendlies = {QStringLiteral("Friendlies")};
    // The 40 friendlies cycle through the leagues (m % 9) and the clubs (m % 24), each against its
    // own numbered visitor.
    for (int m = 0; m < 40; ++m) {
        friendlies << match(clubName(m % kLeagues, m % kClubsPerLeague),
                            QStringLiteral("Corinthian Casuals %1").arg(m), 2, 2, 950 + m);
    }
    QStringList clubGroups;
    QList<QStringList> clubGroupClubs;
    for (int g = 1; g <= 8; ++g) {
        QStringList clubs;
        QStringList results = {QStringLiteral("Champions League")};
        for (int c = 0; c < 4; ++c) {
            // Group g draws club (3g + c) % 24 from league (g + c) % 9, so a group's four clubs
            // come from four different leagues.
            clubs << clubName((g + c) % kLeagues, (g * 3 + c) % kClubsPerLeague);
        }
        results << match(clubs[0], clubs[1], 1, 0, 30000) << match(clubs[2], clubs[3], 2, 2, 28000);
        clubGroups << QStringLiteral("Group %1").arg(g);
        clubGroupClubs << clubs;
        if (!write(folder, QStringLiteral("CL G%1.txt").arg(g), results)) {
            return false;
        }
    }
    // `regions` and `files` are parallel, 19 entries each; the region prefix joins "GROUP n" for
    // the table heading, while `files` names each group's results file.
    const char* const regions[] = {"AFR ",  "AFR ",  "ASCO ", "ASCO ", "ASCO ", "ASCO ", "EURO ",
                                   "EURO ", "EURO ", "EURO ", "EURO ", "EURO ", "EURO ", "EURO ",
                                   "POOR ", "POOR ", "POOR ", "SAM ",  "SAM "};
    const char* const files[] = {"AFR G1",  "AFR G2",  "ASCO G1", "ASCO G2", "ASCO G3",
                                 "ASCO G4", "EURO G1", "EURO G2", "EURO G3", "EURO G4",
                                 "EURO G5", "EURO G6", "EURO G7", "EURO G8", "POOR G1",
                                 "POOR G2", "POOR G3", "SAM G1",  "SAM G2"};
    QStringList nationGroups;
    QList<QStringList> nations;
    for (int g = 0; g < 19; ++g) {
        QStringList teams;
        for (int c = 0; c < 4; ++c) {
            // The nations are numbered 0 to 75 across the 19 groups, so no team repeats.
            teams << QStringLiteral("NATION %1").arg(g * 4 + c);
        }
        nationGroups << QLatin1String(regions[g]) + QStringLiteral("GROUP %1").arg(g + 1);
        nations << teams;
        if (!write(folder, QLatin1String(files[g]) + QStringLiteral(".txt"),
                   QStringList{QStringLiteral("Qualifying")} +
                       match(teams[0], teams[1], 3, 1, 50000) +
                       match(teams[2], teams[3], 0, 0, 40000))) {
            return false;
        }
    }
    // The && chain stops at the first failed write, so the later files are then not written.
    return write(folder, QStringLiteral("CODES.TXT"), codes) &&
           write(folder, QStringLiteral("FR.txt"), friendlies) &&
           write(
               folder, QStringLiteral("CL_TABLE.TXT"),
               groupTable(QStringLiteral("Champions League  Mgd "), clubGroups, clubGroupClubs)) &&
           write(folder, QStringLiteral("INT_TABL.TXT"),
                 groupTable(QStringLiteral("World Cup qualifying  Mgd "), nationGroups, nations) +
                     QStringList{QStringLiteral("WORLD CUP TOP GOALSCORERS")});
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A non-numeric ROUNDS reads as 0 and is raised to 1.
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    QTemporaryDir dir;
    const QString weekly = dir.path() + QStringLiteral("/Weekly");
    if (!dir.isValid() || !QDir().mkpath(weekly) || !writeWeek(weekly)) {
        out << "the week could not be written\n";
        return 1;
    }
    const GameSettingsRec settings = demo::demoSettings();
    // One Vidiprinter is reused, so each round's load runs on the same object as the round before.
    Vidiprinter vidi;
    std::vector<qint64> ours;
    std::vector<qint64> floor;
    int matches = 0;
    const bool ran = bench::interleave(
        rounds, ours, floor,
        [&]() -> std::optional<qint64> {
            QElapsedTimer timer;
            timer.start();
            const QList<VidiChoice> choices = vidi.load(weekly, settings);
            const qint64 ns = timer.nsecsElapsed();
            // `matches` is reset every round, so the figure printed is the last round's count of
            // result lines over all choices.
            matches = 0;
            for (const VidiChoice& choice : choices) {
                matches += static_cast<int>(vidi.resultLines(choice.number).size());
            }
            return ns;
        },
        [&]() -> std::optional<qint64> {
            QElapsedTimer timer;
            timer.start();
            qsizetype lines = 0;
            for (const QString& path : platform::listFiles(weekly)) {
                lines += platform::readLines(path).value_or(QStringList()).size();
            }
            const qint64 ns = timer.nsecsElapsed();
            // A read that found no lines gives no time instead of a figure.
            return lines > 0 ? std::optional<qint64>(ns) : std::nullopt;
        });
    if (!ran) {
        out << "a round failed\n";
        return 1;
    }
    out << QStringLiteral("Vidiprinter Start on a week of %1 matches, %2 rounds:")
               .arg(matches)
               .arg(rounds)
        << Qt::endl;
    bench::printTimes(out, QStringLiteral("load"), ours);
    bench::printTimes(out, QStringLiteral("floor (the files read into lines)"), floor);
    // No target ratio is passed here, unlike the refresh benchmark's 1.5.
    bench::printRatio(out, QStringLiteral("load / floor"), ours, floor, std::nullopt);
    return 0;
}
