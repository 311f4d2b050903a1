/*
 * Produces the text of the demo match report files. A few fixed teams of thirteen players feed
 * several reports: a hand-written league report (a full match followed by a friendly), a cup
 * final, a goalless friendly between any two teams, and a report generated from a DemoMatch
 * description. Shared helpers build the six header lines, the score lines for each minute and each
 * side's finishing statistics. The per-player figures come from a seed of slot and team-name
 * length, so they repeat exactly from run to run. Colour code lines switch the commentary between
 * white on green and black on yellow around goals. writeDemoMatchReports stores the league and cup
 * final reports under Squadsheets.
 */
#include "tools/demo/DemoMatchReports.h"

#include <QDir>

#include <algorithm>
#include <array>

#include "platform/TextFile.h"

namespace demo {
namespace {

// Players are addressed by slot, counting from 1 in this order; playerLine treats slot 1 as the
// goalkeeper, and statsBlock prints slots 1 to 13, so every team needs thirteen entries.
const ReportTeam kAshVale = {QStringLiteral("Ash Vale"),
                             {{{"Tom Harker", "AGKP"},
                               {"Marco Vitti", "DEFC"},
                               {"Sam Pryor", "DEFC"},
                               {"Lewis Crane", "DEFL"},
                               {"Dale Whitcombe", "DEFR"},
                               {"Karl Jensen", "MIDC"},
                               {"Niall Rourke", "MIDC"},
                               {"Owen Lisle", "MIDL"},
                               {"Peter Quist", "MIDR"},
                               {"Colm Deasy", "STRC"},
                               {"Iwan Pugh", "STRC"},
                               {"Ade Bakare", "MIDC"},
                               {"Ben Oduya", "STRC"}}}};

// Ash Vale in the friendly: the side of this week's orderform, so that the blend estimate of the
// first fixture finds all three lines once the statistics are refreshed.
const ReportTeam kAshValeFriendly = {QStringLiteral("Ash Vale"),
                                     {{{"Ben Oduya", "AGKP"},
                                       {"Lewis Crane", "DEFL"},
                                       {"Marco Vitti", "DEFC"},
                                       {"Sam Pryor", "DEFC"},
                                       {"Owen Lisle", "DEFR"},
                                       {"Zé Ribeiro", "MIDL"},
                                       {"Karl Jensen", "MIDC"},
                                       {"Jan Sørlie", "MIDC"},
                                       {"Peter Quist", "MIDR"},
                                       {"Colm Deasy", "STRC"},
                                       {"Rui Falcão", "STRC"},
                                       {"Ade Bakare", "MIDC"},
                                       {"Iwan Pugh", "STRC"}}}};

// Harbour Town, Kingsmoor Rovers and Eastbrook are opponents in the hand-written reports, and
// demoReportTeam also finds them by name.
const ReportTeam kHarbourTown = {QStringLiteral("Harbour Town"),
                                 {{{"Jon Webb", "AGKP"},
                                   {"Sam Hale", "DEFC"},
                                   {"Kev Mills", "DEFC"},
                                   {"Rory Bain", "DEFL"},
                                   {"Luke Shaw", "DEFR"},
                                   {"Ray Dunn", "MIDC"},
                                   {"Matt Cole", "MIDC"},
                                   {"Ben Ford", "MIDL"},
                                   {"Nick Ash", "MIDR"},
                                   {"Lee Park", "STRC"},
                                   {"Gus Venn", "STRL"},
                                   {"Neil Wade", "MIDC"},
                                   {"Alf Ross", "STRC"}}}};

const ReportTeam kKingsmoor = {QStringLiteral("Kingsmoor Rovers"),
                               {{{"Gary Fenwick", "AGKP"},
                                 {"Ian Thwaite", "DEFC"},
                                 {"Lee Carver", "DEFC"},
                                 {"Mick Doyle", "DEFL"},
                                 {"Paul Brannigan", "DEFR"},
                                 {"Dean Hollis", "MIDC"},
                                 {"Aaron Pike", "MIDC"},
                                 {"Craig Moss", "MIDL"},
                                 {"Shaun Rudd", "MIDR"},
                                 {"Jon Everitt", "STRC"},
                                 {"Nathan Royle", "STRC"},
                                 {"Kevin Lowe", "MIDC"},
                                 {"Barry Cole", "STRC"}}}};

const ReportTeam kEastbrook = {QStringLiteral("Eastbrook"),
                               {{{"Ross Ogden", "AGKP"},
                                 {"Alan Pike", "DEFC"},
                                 {"Bill Quinn", "DEFC"},
                                 {"Colin Rae", "DEFL"},
                                 {"Dave Sim", "DEFR"},
                                 {"Eric Toms", "MIDC"},
                                 {"Fred Unwin", "MIDC"},
                                 {"Greg Vale", "MIDL"},
                                 {"Harry Wood", "MIDR"},
                                 {"Ivan Yates", "STRC"},
                                 {"Jim Abbot", "STRC"},
                                 {"Ken Bell", "MIDC"},
                                 {"Len Carr", "STRC"}}}};

// An attempts and successes pair as the player lines write it, attempts first. Nobody succeeds
// more often than he tries: the viewer shows successes over attempts as a rate.
QString pairText(int attempts, int successes) {
    // The successes are capped at the attempts, so pairText(3, 5) gives "3 / 3".
    return QString::number(attempts) + QStringLiteral(" / ") +
           QString::number(std::min(successes, attempts));
}

int perfOf(const ReportTeam& team, int slot) {
    // The seed is slot times 7 plus the length of the team name. For Ash Vale (8 characters), slot
    // 1 gives seed 15 and a performance of 5+15%4=8, while slot 2 gives seed 22 and 4+22%5=6. The
    // goalkeeper's range is 5 to 8; everyone else's is 4 to 8.
    const int seed = slot * 7 + static_cast<int>(team.name.size());
    return slot == 1 ? 5 + seed % 4 : 4 + seed % 5;
}

// One line of a side's player statistics: name and position, the skill after "/ ", then the
// figures. The goalkeeper's line has four pairs and his performance; the others six pairs, the
// performance and the minute of a substitution when there was one.
QString playerLine(const ReportTeam& team, int slot, int subMinute) {
    // slot is 1-based and must lie within the team's players.
    const ReportPlayer& p = team.players[slot - 1];
    const int seed = slot * 7 + static_cast<int>(team.name.size());
    QStringList figures;
    // Worked case, Ash Vale slot 1 (seed 15): passes "25 / 12", crosses "3 / 3", tackles "2 / 1".
    // The goalkeeper then adds "7 / 3" and performance 8.
    figures << pairText(10 + seed % 20, 8 + seed % 11) << pairText(seed % 6, seed % 4)
            << pairText(2 + seed % 5, 1 + seed % 3);
    if (slot == 1) {
        figures << pairText(4 + seed % 4, 3 + seed % 3) << QString::number(perfOf(team, slot));
    } else {
        figures << pairText(seed % 7, seed % 5) << pairText(seed % 5, seed % 3)
                << pairText(seed % 4, seed % 2) << QString::number(perfOf(team, slot));
        if (subMinute > 0) {
            figures << QString::number(subMinute);
        }
    }
    // The name is padded to 20 characters, followed by a space, the position and "/ ". The skill
    // 10+seed%9 (16 for seed 15) is right-aligned in two characters, and the figures are separated
    // by two spaces.
    return p.name.leftJustified(20, u' ') + u' ' + p.position + QStringLiteral("/ ") +
           QString::number(10 + seed % 9).rightJustified(2, u' ') + QStringLiteral("  ") +
           figures.join(QStringLiteral("  "));
}

// The minute at which each slot (1 to 13) came on; 0 for none.
using SubMinutes = std::array<int, 14>;

// The finishing statistics of one side: the club block with its values line, then the player
// block opened by the man of the match.
QStringList statsBlock(const ReportTeam& team, const QString& values, int momSlot,
                       const SubMinutes& subMinutes) {
    QStringList out;
    // The values line is inserted exactly as given, so the caller decides its fields. momSlot is
    // 1-based and picks the name and position for the man of the match heading.
    out << QStringLiteral("Finishing Club statistics for ") + team.name << QString()
        << QStringLiteral(
               "Style   Movement   Passing   Crossing   Tackling   Start Blends   "
               "Tactic   Shots On   Shots Off   Performance")
        << values << QString()
        << QStringLiteral("Player statistics for ") + team.name +
               QStringLiteral(" - MAN OF THE MATCH - ") + team.players[momSlot - 1].name +
               QStringLiteral(" (") + team.players[momSlot - 1].position + u')'
        << QStringLiteral(
               "Name                 Pos/Skill  Passes   Crosses  Tackles  Dribbles  "
               "Shots    Headers  Perf  Sub");
    // All thirteen slots are always printed. subMinutes is indexed by slot, which is why the array
    // has 14 entries and index 0 is never printed.
    for (int slot = 1; slot <= 13; ++slot) {
        out << playerLine(team, slot, subMinutes[static_cast<size_t>(slot)]);
    }
    // The closing strength line is the same fixed text for every side.
    out << QString() << QStringLiteral("Finishing player strength 151");
    return out;
}

QStringList statsBlock(const ReportTeam& team, const QString& values, int momSlot, int subSlot = 0,
                       int subMinute = 0) {
    // This overload supports at most one substitute. Its default subSlot of 0 writes into the
    // unused index 0, so no player line shows a minute; the league away side passes slot 12 and
    // minute 67.
    SubMinutes subMinutes{};
    subMinutes[static_cast<size_t>(subSlot)] = subMinute;
    return statsBlock(team, values, momSlot, subMinutes);
}

QStringList header(const ReportTeam& home, const ReportTeam& away, const QString& competition,
                   int attendance, const QString& homeFormation, const QString& awayFormation,
                   const QString& homeTactic, const QString& awayTactic, const QString& homeBlend,
                   const QString& awayBlend) {
    // Returns six lines: the fixture, the competition, the attendance, the formations, the tactics
    // and the starting blends, each naming the home side first.
    return {home.name + QStringLiteral(" v ") + away.name,
            competition,
            QStringLiteral("The attendance was ") + QString::number(attendance) +
                QStringLiteral(" with both sets of fans in good voice"),
            home.name + QStringLiteral(" started with a formation of ") + homeFormation +
                QStringLiteral(" and ") + away.name + QStringLiteral(" with a formation of ") +
                awayFormation,
            home.name + QStringLiteral(" used the tactic ") + homeTactic + QStringLiteral(" and ") +
                away.name + QStringLiteral(" used the tactic ") + awayTactic,
            home.name + QStringLiteral(" started the game with a blend of ") + homeBlend +
                QStringLiteral(" and ") + away.name +
                QStringLiteral(" started the game with a blend of ") + awayBlend};
}

QString minute(int m, const ReportTeam& home, int hs, const ReportTeam& away, int as) {
    // For example, minute(23, Ash Vale, 0, Harbour Town, 0) gives "23 mins - Ash Vale 0 - 0
    // Harbour Town".
    return QString::number(m) + QStringLiteral(" mins - ") + home.name + u' ' +
           QString::number(hs) + QStringLiteral(" - ") + QString::number(as) + u' ' + away.name;
}

// The dashes line separates the full-time whistle from the final score line.
const QString kDashes = QString(43, u'-');

// The characters of a report line that the replay shows in one row.
constexpr qsizetype kReplayRowWidth = 106;

// Colour pairs of the commentary: the background, then the text, blue, green and red from high
// to low.
const QString kPitchGreen = QStringLiteral("&H00285A1E&");
const QString kWhiteText = QStringLiteral("&H00FFFFFF&");
const QString kGoalYellow = QStringLiteral("&H0000E1FF&");
const QString kBlackText = QStringLiteral("&H00000000&");

}  // namespace

QStringList demoLeagueReport() {
    const ReportTeam& h = kAshVale;
    const ReportTeam& a = kHarbourTown;
    QStringList out;
    // A short preview of the first match opens the file; the full reports follow.
    out << h.name + QStringLiteral(" v ") + a.name
        << QStringLiteral("English Premier Match 12 played at Harbour Park")
        << QStringLiteral("Result: 3 - 2") << QString();
    // The competition line repeats the preview's second line, so the preview and the full report
    // describe the same match.
    out << header(h, a, QStringLiteral("English Premier Match 12 played at Harbour Park"), 23456,
                  QStringLiteral("4  4  2"), QStringLiteral("4  3  3"), QStringLiteral("Pressure"),
                  QStringLiteral("Blanket"), QStringLiteral("12  14  9"),
                  QStringLiteral("10  11  13"));
    // The commentary in white on pitch green; goals in black on yellow.
    out << QString() << kPitchGreen << kWhiteText << QStringLiteral("M") << minute(1, h, 0, a, 0)
        << QStringLiteral("Colm Deasy (H STRC) dummies Sam Hale (A DEFC) and races on")
        << QStringLiteral("Colm Deasy (H STRC) fires the ball wide of the post")
        << QStringLiteral("Ash Vale win a corner on the right")
        << QStringLiteral("Owen Lisle swings it in but the keeper punches clear")
        << minute(9, h, 0, a, 0)
        << QStringLiteral("Ray Dunn (A MIDC) fouls Colm Deasy (H STRC) from behind")
        << QStringLiteral("Ray Dunn has been booked")
        << QStringLiteral("The referee had no hesitation at all.") << minute(23, h, 0, a, 0)
        << QStringLiteral("Karl Jensen (H MIDC) takes the ball out wide") << kGoalYellow
        << kBlackText
        << QStringLiteral(
               "Colm Deasy (H STRC) SCORED with a low shot for Ash Vale with "
               "the keeper beaten after 23 minutes")
        << QStringLiteral("And set up by Karl Jensen which was a superb pass") << kPitchGreen
        << kWhiteText << QStringLiteral("HG") << minute(31, h, 1, a, 0)
        << QStringLiteral("Lee Park (A STRC) HIT THE BAR with a thunderous drive")
        << minute(38, h, 1, a, 0)
        << QStringLiteral(
               "Lee Park (A STRC) SCORED with a diving header for Harbour Town with "
               "nobody near him after 38 minutes")
        << QStringLiteral("And set up by Nick Ash which was a fine cross") << QStringLiteral("AG")
        << QStringLiteral("Possession breakdowns")
        << QStringLiteral("Last ten minutes possession 56 - 44")
        << QStringLiteral("Broken down as follows") << QStringLiteral("Home def - away att 52 - 48")
        << QStringLiteral("Home mid - away mid 55 - 45")
        << QStringLiteral("Home att - away def 47 - 53")
        << QStringLiteral("Ash Vale, 55 per cent of the ball with 45 minutes gone")
        << minute(52, h, 1, a, 1)
        << QStringLiteral("Great stop! Tom Harker (H AGKP) saves from the edge of the box")
        << minute(55, h, 1, a, 1)
        << QStringLiteral(
               "Sam Hale (A DEFC) SCORED an own goal, a powerful shot for Ash Vale "
               "with the keeper stranded after 55 minutes")
        << minute(60, h, 2, a, 1)
        << QStringLiteral(
               "Harbour Town adjusted themselves and are now playing a 4  5  1 formation "
               "and the tactic Bite Back")
        << QStringLiteral("Their manager wants more from the midfield.")
        << QStringLiteral(
               "Ash Vale's current blends are 13  14  10 and Harbour Town's "
               "current blends are 11  12  12")
        << minute(67, h, 2, a, 1)
        << QStringLiteral("Harbour Town SUBSTITUTION. Neil Wade comes on for Ray Dunn")
        << QStringLiteral("Neil Wade replaced Ray Dunn in midfield")
        << QStringLiteral("ANALYSIS FOR SUBSTITUTION DID TAKE PLACE") << minute(71, h, 2, a, 1)
        << QStringLiteral("Lee Park (A STRC) loses control of the ball")
        << QStringLiteral("Marco Vitti (H DEFC) fouls Lee Park (A STRC) as he breaks clear")
        << QStringLiteral("Marco Vitti has been SENT OFF!")
        << QStringLiteral("Ash Vale are down to ten men.") << minute(78, h, 2, a, 1)
        << QStringLiteral(
               "Lee Park (A STRC) SCORED a clear cut penalty for Harbour Town with ease "
               "after 78 minutes")
        << minute(88, h, 2, a, 2)
        << QStringLiteral(
               "Iwan Pugh (H STRC) SCORED with a half volley for Ash Vale with "
               "a late winner after 88 minutes")
        << minute(90, h, 3, a, 2) << QStringLiteral("REFEREE BLOWS FOR FULL TIME") << kDashes
        << QStringLiteral("Ash Vale 3 - 2 Harbour Town")
        << QStringLiteral("A thrilling match at Harbour Park.") << QString();
    // The home man of the match is slot 10 (Colm Deasy), and there are no substitutes.
    out << statsBlock(
        h, QStringLiteral("64   58   71   43   52   13  14  10   Pressure   7   5   72"), 10);
    out << QString() << QString();
    // Away slot 12 (Neil Wade) is shown coming on at minute 67, which matches the substitution in
    // the commentary.
    out << statsBlock(a, QStringLiteral("55   61   66   38   49   11  12  12   4   6   65"), 10, 12,
                      67);
    out << QString() << QStringLiteral("End of the report.") << QString();

    // A friendly in which nobody scores and neither side has a shot on target.
    const ReportTeam& k = kKingsmoor;
    const ReportTeam& f = kAshValeFriendly;
    // In the friendly, Kingsmoor Rovers are at home and Ash Vale field the friendly line-up, so
    // player lines such as Rui Falcão's come from kAshValeFriendly.
    out << header(k, f, QStringLiteral("Friendly Match played at Abbey Lane"), 4120,
                  QStringLiteral("4  4  2"), QStringLiteral("4  4  2"), QStringLiteral("Standard"),
                  QStringLiteral("Pass It"), QStringLiteral("9  10  8"),
                  QStringLiteral("11  12  10"));
    out << QString() << minute(1, k, 0, f, 0)
        << QStringLiteral("Dean Hollis (H MIDC) controls the ball in the centre circle")
        << minute(44, k, 0, f, 0)
        << QStringLiteral("Jon Everitt (H STRC) shot is charged down by the defence")
        << minute(70, k, 0, f, 0)
        << QStringLiteral("Rui Falcão (A STRC) is fouled by Ian Thwaite (H DEFC)")
        << QStringLiteral("Ian Thwaite has been booked") << QStringLiteral("A silly challenge.")
        << minute(90, k, 0, f, 0) << QStringLiteral("REFEREE BLOWS FOR FULL TIME")
        << QStringLiteral("Kingsmoor Rovers 0 - 0 Ash Vale") << QString();
    // Both friendly sides name slot 6 as man of the match and have no substitutes.
    out << statsBlock(k, QStringLiteral("51   47   60   35   44   9  10  8   0   3   58"), 6);
    out << statsBlock(
        f, QStringLiteral("57   52   64   41   48   11  12  10   Pass It   0   2   61"), 6);
    return out;
}

QStringList demoCupFinalReport() {
    const ReportTeam& h = kEastbrook;
    const ReportTeam& a = kAshVale;
    QStringList out;
    out << header(h, a, QStringLiteral("League Cup Final played at the National Stadium"), 61200,
                  QStringLiteral("4  4  2"), QStringLiteral("4  4  2"), QStringLiteral("Route One"),
                  QStringLiteral("Pressure"), QStringLiteral("14  13  12"),
                  QStringLiteral("12  14  9"));
    // This report has no colour code lines and no goal markers; it runs through extra time and
    // ends after minute 120.
    out << QString() << minute(1, h, 0, a, 0)
        << QStringLiteral("Ivan Yates (H STRC) accelerates forward") << minute(34, h, 0, a, 0)
        << QStringLiteral(
               "Ivan Yates (H STRC) SCORED with a looping header for Eastbrook "
               "with the keeper stranded after 34 minutes")
        << QStringLiteral("And set up by Harry Wood which was whipped in") << minute(81, h, 1, a, 0)
        << QStringLiteral(
               "Colm Deasy (A STRC) SCORED with a volley for Ash Vale with "
               "venom after 81 minutes")
        << minute(90, h, 1, a, 1) << QStringLiteral("The match goes to extra time.")
        << minute(104, h, 1, a, 1)
        << QStringLiteral("Eric Toms (H MIDC) fouls Karl Jensen (A MIDC)")
        << QStringLiteral("Eric Toms has been booked")
        << QStringLiteral("Eastbrook will have to be careful now.")
        << QStringLiteral(
               "Karl Jensen (A MIDC) SCORED a disputed penalty for Ash Vale "
               "with the last kick after 105 minutes")
        << minute(118, h, 1, a, 2)
        << QStringLiteral(
               "Len Carr (H STRC) SCORED with a chip over for Eastbrook with "
               "seconds to go after 118 minutes")
        << minute(120, h, 2, a, 2) << QStringLiteral("REFEREE BLOWS FOR FULL TIME")
        << QStringLiteral("The final goes to penalties.")
        << QStringLiteral("Ash Vale win the shoot-out 4 - 3 on penalties.") << QString();
    // Home slot 13 (Len Carr) is both man of the match and the substitute who came on at minute
    // 95, during extra time.
    out << statsBlock(
        h, QStringLiteral("60   55   68   40   50   13  12  12   Route One   6   7   66"), 13, 13,
        95);
    out << statsBlock(
        a, QStringLiteral("58   60   70   42   51   12  14  9   Pressure   5   6   68"), 7);
    return out;
}

// Builds the report of a goalless friendly between any two teams. Attendance is fixed at 3500 and
// both tactics at Standard, and the formations and blends come from the shapes.
QStringList demoGoallessFriendly(const ReportTeam& home, const ReportTeam& away,
                                 const QString& ground, const ReportShape& homeShape,
                                 const ReportShape& awayShape) {
    QStringList out;
    out << header(home, away, QStringLiteral("Friendly Match played at ") + ground, 3500,
                  homeShape.formation, awayShape.formation, QStringLiteral("Standard"),
                  QStringLiteral("Standard"), homeShape.blends, awayShape.blends);
    // players[5] is slot 6, the same player who opens demoMatchReport's commentary.
    out << QString() << minute(1, home, 0, away, 0)
        << home.players[5].name + QStringLiteral(" (H ") + home.players[5].position +
               QStringLiteral(") controls the ball in the centre circle")
        << minute(90, home, 0, away, 0) << QStringLiteral("REFEREE BLOWS FOR FULL TIME")
        << home.name + QStringLiteral(" 0 - 0 ") + away.name << QString();
    const auto values = [](const ReportShape& shape) {
        // Both sides get the same fixed figures apart from their blends: tactic Standard, 0 shots
        // on, 3 off and performance 60.
        return QStringLiteral("55   50   62   40   46   ") + shape.blends +
               QStringLiteral("   Standard   0   3   60");
    };
    out << statsBlock(home, values(homeShape), 6);
    out << statsBlock(away, values(awayShape), 6);
    return out;
}

int DemoMatch::homeScore() const {
    // Each goal counts for exactly one side, so awayScore is every goal not flagged home.
    return static_cast<int>(
        std::count_if(goals.begin(), goals.end(), [](const DemoGoal& g) { return g.home; }));
}

int DemoMatch::awayScore() const {
    return static_cast<int>(goals.size()) - homeScore();
}

int demoReportPerf(const ReportTeam& team, int slot) {
    // Exposes the performance printed in the player lines, so callers can compute the same figure
    // without parsing a report.
    return perfOf(team, slot);
}

// Builds a report from a DemoMatch. It writes the header and opening commentary, then collects
// each goal, booking, substitution and the injury as minute-stamped moments. It sorts the moments
// by minute and prints them with a running score, then the full time lines and both statistics
// blocks.
QStringList demoMatchReport(const DemoMatch& m) {
    const ReportTeam& h = m.home.team;
    const ReportTeam& a = m.away.team;
    const auto sideOf = [&m](bool home) -> const DemoSide& { return home ? m.home : m.away; };
    const auto name = [&](bool home, int slot) {
        // Slots here are 1-based, like playerLine's, and must lie within the side's players.
        return sideOf(home).team.players[static_cast<size_t>(slot - 1)].name;
    };
    // A player as the commentary names him: his name, his side's letter and his position.
    const auto who = [&](bool home, int slot) {
        const ReportPlayer& p = sideOf(home).team.players[static_cast<size_t>(slot - 1)];
        return p.name + (home ? QStringLiteral(" (H ") : QStringLiteral(" (A ")) + p.position +
               u')';
    };

    QStringList out =
        header(h, a, m.competition + QStringLiteral(" played at ") + m.ground, m.attendance,
               m.home.shape.formation, m.away.shape.formation, m.home.tactic, m.away.tactic,
               m.home.shape.blends, m.away.shape.blends);
    // The opening lines always name home slot 6 and away slot 10, whatever the match.
    out << QString() << kPitchGreen << kWhiteText << QStringLiteral("M") << minute(1, h, 0, a, 0)
        << who(true, 6) + QStringLiteral(" controls the ball in the centre circle")
        << who(false, 10) + QStringLiteral(" fires the ball wide of the post");

    // The commentary of each minute with an event, in minute order; each minute line gives the
    // score before the minute's event.
    struct Moment {
        int minute;
        QStringList lines;
        bool goalForHome = false;
        bool goal = false;
    };
    QList<Moment> moments;
    const QStringList flourishes = {QStringLiteral("the keeper beaten"),
                                    QStringLiteral("nobody near him"),
                                    QStringLiteral("plenty of power")};
    const QStringList deliveries = {QStringLiteral("a superb pass"), QStringLiteral("a fine cross"),
                                    QStringLiteral("a clever flick")};
    for (qsizetype i = 0; i < m.goals.size(); ++i) {
        const DemoGoal& g = m.goals[i];
        // The fields are minute, no lines yet, the scoring side, and goal set to true, which is
        // what later moves the running score.
        Moment moment{g.minute, {}, g.home, true};
        if (g.assist > 0) {
            moment.lines << who(g.home, g.assist) + QStringLiteral(" takes the ball out wide");
        }
        // The goal's words in one row of the replay, when a flourish is short enough.
        const auto goalLine = [&](const QString& flourish) {
            return who(g.home, g.scorer) + QStringLiteral(" SCORED ") + g.how +
                   QStringLiteral(" for ") + sideOf(g.home).team.name + QStringLiteral(" with ") +
                   flourish + QStringLiteral(" after ") + QString::number(g.minute) +
                   QStringLiteral(" minutes");
        };
        // "ease" is the fallback. The three flourishes are tried in turn starting at the goal's
        // index modulo 3, and the first one whose whole line fits 106 characters is kept. Goal 1
        // tries "nobody near him", then "plenty of power", then "the keeper beaten"; if none fits,
        // "ease" stays even if that line is longer.
        QString line = goalLine(QStringLiteral("ease"));
        for (qsizetype f = 0; f < flourishes.size(); ++f) {
            const QString longer = goalLine(flourishes[(i + f) % flourishes.size()]);
            if (longer.size() <= kReplayRowWidth) {
                line = longer;
                break;
            }
        }
        // As in the hand-written league report, the colour switches to black on yellow just for
        // the goal lines, then back to white on green, followed by the HG or AG marker.
        moment.lines << kGoalYellow << kBlackText << line;
        if (g.assist > 0) {
            moment.lines << QStringLiteral("And set up by ") + name(g.home, g.assist) +
                                QStringLiteral(" which was ") + deliveries[i % deliveries.size()];
        }
        moment.lines << kPitchGreen << kWhiteText
                     << (g.home ? QStringLiteral("HG") : QStringLiteral("AG"));
        moments << moment;
    }
    for (const DemoBooking& b : m.bookings) {
        // The fouled player is looked up on the opposite side, so b.fouled is a slot in the other
        // team.
        moments << Moment{b.minute,
                          {who(b.home, b.player) + QStringLiteral(" fouls ") +
                               who(!b.home, b.fouled) + QStringLiteral(" from behind"),
                           name(b.home, b.player) + QStringLiteral(" has been booked"),
                           QStringLiteral("The referee had no hesitation at all.")}};
    }
    for (const DemoSubstitution& sub : m.substitutions) {
        const QString club = sideOf(sub.home).team.name;
        moments << Moment{sub.minute,
                          {club + QStringLiteral(" SUBSTITUTION. ") + name(sub.home, sub.on) +
                               QStringLiteral(" comes on for ") + name(sub.home, sub.off),
                           name(sub.home, sub.on) + QStringLiteral(" replaced ") +
                               name(sub.home, sub.off) + QStringLiteral(" for the last minutes")}};
    }
    // An injury is added only when its text is non-empty, as a single line at injuryMinute.
    if (!m.injury.isEmpty()) {
        moments << Moment{m.injuryMinute, {m.injury}};
    }
    // The sort is stable, so moments in the same minute keep the order they were pushed: goals in
    // list order, then bookings, substitutions and the injury.
    std::stable_sort(moments.begin(), moments.end(),
                     [](const Moment& x, const Moment& y) { return x.minute < y.minute; });
    int hs = 0;
    int as = 0;
    for (const Moment& moment : moments) {
        // The score is added after the minute line is printed. A goal at 23 followed by a booking
        // at 31 prints "0 - 0" at 23 and "1 - 0" at 31.
        out << minute(moment.minute, h, hs, a, as) << moment.lines;
        if (moment.goal) {
            (moment.goalForHome ? hs : as) += 1;
        }
    }
    // The full time line always says minute 90, whatever the minutes of the events; the final
    // score is the count of goal moments for each side.
    out << minute(90, h, hs, a, as) << QStringLiteral("REFEREE BLOWS FOR FULL TIME") << kDashes
        << h.name + u' ' + QString::number(hs) + QStringLiteral(" - ") + QString::number(as) +
               u' ' + a.name
        << m.ending << QString();

    // The passing, crossing and tackling figures (fields 3 to 5) are read by nobody.
    const auto values = [](const DemoSide& side) {
        // The three middle figures follow from the performance: a performance of 70 gives 68, 40
        // and 50.
        return QStringList{QString::number(side.style),
                           QString::number(side.movement),
                           QString::number(side.performance - 2),
                           QString::number(side.performance - 30),
                           QString::number(side.performance - 20),
                           side.endBlends,
                           side.tactic,
                           QString::number(side.shotsOn),
                           QString::number(side.shotsOff),
                           QString::number(side.performance)}
            .join(QStringLiteral("   "));
    };
    const auto subMinutes = [&m](bool home) {
        // For each side, the minute goes at the incoming player's slot. A second substitution
        // bringing on the same slot overwrites the first, and sub.on must lie between 0 and 13.
        SubMinutes minutes{};
        for (const DemoSubstitution& sub : m.substitutions) {
            if (sub.home == home) {
                minutes[static_cast<size_t>(sub.on)] = sub.minute;
            }
        }
        return minutes;
    };
    // The man of the match slot comes from each side, and the minutes from that side's
    // substitutions only.
    out << statsBlock(h, values(m.home), m.home.manOfTheMatch, subMinutes(true));
    out << QString() << QString();
    out << statsBlock(a, values(m.away), m.away.manOfTheMatch, subMinutes(false));
    out << QString() << QStringLiteral("End of the report.");
    return out;
}

const ReportTeam* demoReportTeam(const QString& club) {
    // Only these four teams are searched, by exact name. kAshValeFriendly shares the name "Ash
    // Vale" but is not in the list, so "Ash Vale" always gives the league side. The pointer refers
    // to a file-scope constant, and an unknown name gives nullptr.
    for (const ReportTeam* team : {&kAshVale, &kHarbourTown, &kKingsmoor, &kEastbrook}) {
        if (team->name == club) {
            return team;
        }
    }
    return nullptr;
}

QStringList demoMatchTeam(const QString& club) {
    QStringList names;
    // An unknown club yields an empty list; otherwise all players' names are returned in slot
    // order.
    if (const ReportTeam* team = demoReportTeam(club)) {
        for (const ReportPlayer& p : team->players) {
            names << p.name;
        }
    }
    return names;
}

bool writeDemoMatchReports(const QString& folder) {
    const QString reports = folder + QStringLiteral("/Squadsheets");
    if (!QDir().mkpath(reports)) {
        return false;
    }
    // The cup final file is attempted only when the league report was written.
    return platform::writeLines(reports + QStringLiteral("/ASHV#LEAGUE.TXT"), demoLeagueReport()) &&
           platform::writeLines(reports + QStringLiteral("/ASHV#CUPFINAL.TXT"),
                                demoCupFinalReport());
}

}  // namespace demo
