/*
 * Builds the demo's second-week matches as DemoMatch values (sides with their figures, goals,
 * bookings, substitutions, injury and ending). Each match is paired with its report file name and
 * a short code. Small builders parse line-ups, set a side's shape and tactic, fill its statistics
 * and make goals, and each match function puts one match together from them. The list is built
 * once and serves two uses: one club's matches for callers, and every match's full report written
 * into the squad sheets folder.
 */
#include "tools/demo/DemoSecondWeekMatches.h"

#include <QDir>

#include "platform/TextFile.h"

namespace demo {
namespace {

// A side's 13 players as "name:position", slot 1 the goalkeeper, 12 and 13 the substitutes.
ReportTeam team(const QString& name, const QStringList& players) {
    // Reads at most 13 "name:position" entries; a missing position comes back empty, and slots
    // past a short list stay empty.
    ReportTeam t{name, {}};
    for (int i = 0; i < 13 && i < players.size(); ++i) {
        const QStringList p = players[i].split(u':');
        t.players[static_cast<size_t>(i)] = {p.value(0), p.value(1)};
    }
    return t;
}

// Ash Vale as the first week's orderform sent them out against Kingsmoor Rovers, the youth
// keeper in goal.
ReportTeam ashValeLeagueSide() {
    // Ade Bakare is listed here as a midfielder, and Iwan Pugh stands on the bench in slot 13 as a
    // striker.
    return team(QStringLiteral("Ash Vale"),
                {"Ben Oduya:AGKP", "Lewis Crane:DEFL", "Marco Vitti:DEFC", "Sam Pryor:DEFC",
                 "Owen Lisle:DEFR", "Zé Ribeiro:MIDL", "Karl Jensen:MIDC", "Jan Sørlie:MIDC",
                 "Peter Quist:MIDR", "Colm Deasy:STRC", "Rui Falcão:STRC", "Ade Bakare:MIDC",
                 "Iwan Pugh:STRC"});
}

// Ash Vale in the two cup matches: the first keeper back, four strikers among the thirteen.
ReportTeam ashValeCupSide(bool colmDeasyStarts) {
    // With true, Colm Deasy and Ade Bakare start in slots 10 and 11 and Iwan Pugh waits in 12;
    // with false, Bakare and Pugh start and Deasy waits in 12. Rui Falcão is slot 13 either way.
    const QString first =
        colmDeasyStarts ? QStringLiteral("Colm Deasy:STRC") : QStringLiteral("Ade Bakare:STRC");
    const QString second =
        colmDeasyStarts ? QStringLiteral("Ade Bakare:STRC") : QStringLiteral("Iwan Pugh:STRC");
    const QString bench =
        colmDeasyStarts ? QStringLiteral("Iwan Pugh:STRC") : QStringLiteral("Colm Deasy:STRC");
    return team(QStringLiteral("Ash Vale"),
                {"Tom Harker:AGKP", "Lewis Crane:DEFL", "Marco Vitti:DEFC", "Sam Pryor:DEFC",
                 "Owen Lisle:DEFR", "Zé Ribeiro:MIDL", "Karl Jensen:MIDC", "Jan Sørlie:MIDC",
                 "Peter Quist:MIDR", first, second, bench, "Rui Falcão:STRC"});
}

// Kingsmoor Rovers without the suspended Lee Carver and the injured Barry Cole; Carver is
// back for the cup.
ReportTeam kingsmoorSide(bool withCarver) {
    // Only slot 4 changes: Lee Carver when withCarver is true, Stu Ellery otherwise.
    return team(QStringLiteral("Kingsmoor Rovers"),
                {"Gary Fenwick:AGKP", "Mick Doyle:DEFL", "Ian Thwaite:DEFC",
                 withCarver ? "Lee Carver:DEFC" : "Stu Ellery:DEFC", "Paul Brannigan:DEFR",
                 "Craig Moss:MIDL", "Dean Hollis:MIDC", "Aaron Pike:MIDC", "Shaun Rudd:MIDR",
                 "Jon Everitt:STRC", "Nathan Royle:STRC", "Kevin Lowe:MIDC", "Tariq Malik:STRL"});
}

ReportTeam harbourTown() {
    // A copy of the reports' Harbour Town side, so a match may change it without touching the
    // shared one.
    return *demoReportTeam(QStringLiteral("Harbour Town"));
}

DemoSide side(const ReportTeam& t, const char* formation, const char* blends, const char* tactic,
              const char* endBlends) {
    // The statistics stay at their defaults, man of the match slot 1, until figures is called for
    // the side.
    DemoSide s;
    s.team = t;
    s.shape = {QString::fromLatin1(formation), QString::fromLatin1(blends)};
    s.tactic = QString::fromLatin1(tactic);
    s.endBlends = QString::fromLatin1(endBlends);
    return s;
}

// The figures of a side's finishing statistics and of the squad sheet's account.
void figures(DemoSide& s, int style, int movement, int shotsOn, int shotsOff, int performance,
             int possession, int support, int manOfTheMatch, const char* setPieces) {
    // Arguments go in the order of the parameter list; manOfTheMatch is a slot of this side, so
    // Ash Vale's 10 in the league match is Colm Deasy.
    s.style = style;
    s.movement = movement;
    s.shotsOn = shotsOn;
    s.shotsOff = shotsOff;
    s.performance = performance;
    s.possession = possession;
    s.support = support;
    s.manOfTheMatch = manOfTheMatch;
    s.setPieces = QString::fromLatin1(setPieces);
}

DemoGoal goal(bool home, int minute, int scorer, int assist, const char* how) {
    // An assist of 0 means nobody set the goal up; scorer and assist are slots of the side the
    // goal counts for.
    return {home, minute, scorer, assist, QString::fromLatin1(how)};
}

// Ash Vale win 2 - 1: Colm Deasy (10) scores from Karl Jensen's (7) pass at 17, and Rui Falcão
// (11) scores at 74 before Iwan Pugh (13) replaces him at 80.
DemoPlayedMatch ashValeKingsmoor() {
    DemoMatch m;
    m.home = side(ashValeLeagueSide(), "4  4  2", "11  12  10", "Pass It", "12  13  10");
    figures(m.home, 62, 57, 6, 4, 70, 55, 16100, 10, "CAP  7 PENS  8 CORN  6 FK  5 ");
    m.away = side(kingsmoorSide(false), "4  4  2", "9  10  8", "Standard", "9  11  8");
    figures(m.away, 53, 50, 3, 5, 61, 45, 5380, 7, "CAP  6 PENS  4 CORN  5 FK  3 ");
    m.competition = QStringLiteral("English Premier Match 13");
    m.ground = QStringLiteral("Mill Lane");
    m.attendance = 21480;
    m.goals = {goal(true, 17, 10, 7, "with a low shot"),
               goal(false, 52, 10, 9, "with a placed header"),
               goal(true, 74, 11, 0, "with a half volley")};
    m.bookings = {{false, 33, 8, 6}};
    m.substitutions = {{true, 80, 13, 11}};
    m.ending = QStringLiteral("A hard fought derby at Mill Lane.");
    // The report file comes first and the match last; the file name is what the squad sheets
    // folder gets.
    return {QStringLiteral("ASHV#PREM13.TXT"), QStringLiteral("Eng"), m};
}

// Ash Vale win 2 - 1 away: Ade Bakare (10) scores at 61, and Colm Deasy, on for Iwan Pugh at 70 as
// slot 12, scores at 84.
DemoPlayedMatch harbourTownAshVale() {
    DemoMatch m;
    m.home = side(harbourTown(), "4  3  3", "10  11  13", "Blanket", "10  11  12");
    figures(m.home, 56, 60, 4, 5, 63, 48, 10900, 10, "CAP  5 PENS  9 CORN  4 FK  6 ");
    m.away = side(ashValeCupSide(false), "4  4  2", "12  14  9", "Pressure", "12  14  10");
    figures(m.away, 60, 59, 5, 3, 68, 52, 3420, 12, "CAP  7 PENS  8 CORN  6 FK  5 ");
    m.competition = QStringLiteral("League Cup QF");
    m.ground = QStringLiteral("Harbour Park");
    m.attendance = 14320;
    m.goals = {goal(true, 28, 10, 0, "with a diving header"),
               goal(false, 61, 10, 9, "with a swerving shot"),
               goal(false, 84, 12, 7, "with a low shot")};
    m.bookings = {{false, 45, 3, 10}};
    m.substitutions = {{false, 70, 12, 11}};
    m.ending = QStringLiteral("A cup tie to remember at Harbour Park.");
    return {QStringLiteral("ASHV#LCUPQF.TXT"), QStringLiteral("EngLC"), m};
}

DemoPlayedMatch charityShield() {
    DemoMatch m;
    // Ends 1 - 1; the shootout lives only in the ending text, so goals hold no penalties. The
    // injury is a commentary line with its minute, and the substitution list stays empty.
    m.home = side(ashValeCupSide(true), "4  4  2", "12  13  10", "Pass It", "12  13  10");
    figures(m.home, 58, 55, 4, 6, 64, 50, 24300, 7, "CAP  7 PENS  8 CORN  6 FK  5 ");
    m.away = side(*demoReportTeam(QStringLiteral("Eastbrook")), "4  4  2", "14  13  12",
                  "Route One", "13  13  12");
    figures(m.away, 61, 54, 4, 4, 65, 50, 24350, 10, "CAP  6 PENS  7 CORN  5 FK  7 ");
    m.competition = QStringLiteral("Charity Shield Final");
    m.ground = QStringLiteral("the National Stadium");
    m.attendance = 48650;
    // Marks the final as played on neutral ground.
    m.neutral = true;
    m.goals = {goal(false, 39, 10, 9, "with a looping header"),
               goal(true, 77, 7, 0, "a direct freekick")};
    m.injury = QStringLiteral("Sam Pryor (H DEFC) goes down holding his knee");
    m.injuryMinute = 64;
    m.ending = QStringLiteral("Ash Vale win the shield 5 - 4 on penalties.");
    return {QStringLiteral("ASHV#SHIELD.TXT"), QStringLiteral("FR"), m};
}

// Harbour Town win 0 - 2 with Lee Carver back for Kingsmoor; no substitution is made, so that list
// stays empty.
DemoPlayedMatch kingsmoorHarbourTown() {
    DemoMatch m;
    m.home = side(kingsmoorSide(true), "4  4  2", "9  10  8", "Standard", "9  10  8");
    figures(m.home, 50, 47, 2, 6, 57, 44, 3100, 7, "CAP  6 PENS  4 CORN  5 FK  3 ");
    m.away = side(harbourTown(), "4  3  3", "10  11  13", "Blanket", "10  11  13");
    figures(m.away, 57, 59, 6, 3, 66, 56, 850, 10, "CAP  5 PENS  9 CORN  4 FK  6 ");
    m.competition = QStringLiteral("League Cup QF");
    m.ground = QStringLiteral("The Moor");
    m.attendance = 3950;
    m.goals = {goal(false, 12, 11, 9, "with a chip over"),
               goal(false, 67, 10, 0, "a clear cut penalty")};
    m.bookings = {{true, 66, 3, 10}};
    m.ending = QStringLiteral("Harbour Town were too strong at The Moor.");
    return {QStringLiteral("KMR#LCUPQF.TXT"), QStringLiteral("EngLC"), m};
}

// Oakham win 3 - 0, Tomos Beynon (10) scoring twice; Llyr Madoc (12) replaces Bryn Howell (8) at
// 75.
DemoPlayedMatch oakhamEastgate() {
    DemoMatch m;
    m.home =
        side(team(QStringLiteral("Oakham Celtic"),
                  {"Huw Bevan:AGKP", "Gareth Lloyd:DEFL", "Dai Prosser:DEFC", "Cai Morgan:DEFC",
                   "Owain Rees:DEFR", "Ieuan Price:MIDL", "Aled Jenkins:MIDC", "Bryn Howell:MIDC",
                   "Geraint Pask:MIDR", "Tomos Beynon:STRC", "Deiniol Watkin:STRC",
                   "Llyr Madoc:MIDC", "Sion Griffith:STRL"}),
             "4  4  2", "11  12  10", "Pressure", "11  12  11");
    figures(m.home, 63, 58, 7, 4, 71, 57, 10200, 10, "CAP  6 PENS  7 CORN  5 FK  6 ");
    m.away = side(team(QStringLiteral("Eastgate Town"),
                       {"Pete Arnold:AGKP", "Gary Bolt:DEFL", "Steve Crisp:DEFC", "Tony Dale:DEFC",
                        "Mark Eccles:DEFR", "Lee Foster:MIDL", "Rob Grant:MIDC", "Jim Heald:MIDC",
                        "Andy Irwin:MIDR", "Carl Jolley:STRC", "Dan Kemp:STRC", "Phil Lomas:MIDC",
                        "Wes Marsh:STRC"}),
                  "4  5  1", "8  9  7", "Blanket", "8  9  7");
    figures(m.away, 49, 46, 2, 3, 55, 43, 1900, 1, "CAP  5 PENS  5 CORN  4 FK  4 ");
    m.competition = QStringLiteral("English Premier Match 13");
    m.ground = QStringLiteral("Oakham Road");
    m.attendance = 12100;
    m.goals = {goal(true, 8, 10, 7, "with a power header"),
               goal(true, 55, 11, 0, "with a dipping shot"),
               goal(true, 89, 10, 9, "with a volley")};
    m.bookings = {{false, 40, 8, 7}};
    m.substitutions = {{true, 75, 12, 8}};
    m.ending = QStringLiteral("Oakham Celtic were never troubled.");
    return {QStringLiteral("OKC#PREM13.TXT"), QStringLiteral("Eng"), m};
}

// Two clubs no manager of the demo runs: the game master sends their report all the same.
DemoPlayedMatch northbridgeHarbourCity() {
    // Ends 2 - 2, each side scoring once per half; there are no bookings and no substitutions.
    DemoMatch m;
    m.home = side(
        team(QStringLiteral("Northbridge United"),
             {"A Keeper:AGKP", "Tom Ashby:DEFL", "B Stone:DEFC", "Ray Booth:DEFC", "Ken Cobb:DEFR",
              "Sid Dyer:MIDL", "Len Ellis:MIDC", "Roy Flint:MIDC", "Vic Gale:MIDR", "C Rivers:STRL",
              "Max Hurst:STRC", "Jim Ince:MIDC", "Hal Jupp:STRC"}),
        "4  4  2", "10  10  10", "Standard", "10  11  10");
    figures(m.home, 55, 52, 5, 5, 62, 51, 7100, 10, "CAP  5 PENS  6 CORN  5 FK  5 ");
    m.away = side(
        team(QStringLiteral("Harbour City"),
             {"Nat Kerr:AGKP", "F Okoro:DEFL", "Abe Lowe:DEFC", "Ned Moss:DEFC", "Ian Nash:DEFR",
              "Kit Orme:MIDL", "Guy Page:MIDC", "Jed Rice:MIDC", "Zak Sale:MIDR",
              "G Lindqvist:STRC", "Joe Tate:STRC", "Lou Vane:MIDC", "Rex Webb:STRC"}),
        "4  4  2", "11  10  11", "Pass It", "11  10  11");
    figures(m.away, 57, 55, 5, 4, 63, 49, 2700, 10, "CAP  6 PENS  6 CORN  6 FK  5 ");
    m.competition = QStringLiteral("English Premier Match 13");
    m.ground = QStringLiteral("Bridge Road");
    m.attendance = 9800;
    m.goals = {goal(true, 22, 10, 7, "with a side footed shot"),
               goal(false, 35, 10, 0, "with a lob over"),
               goal(false, 70, 11, 10, "with a powerful shot"),
               goal(true, 88, 11, 0, "with a low header")};
    m.ending = QStringLiteral("Honours even at Bridge Road.");
    return {QStringLiteral("NBU#PREM13.TXT"), QStringLiteral("Eng"), m};
}

}  // namespace

const QList<DemoPlayedMatch>& demoSecondWeekMatches() {
    // A function-local static, built on the first call only; later calls return the same list, and
    // its order is the order the reports are written in.
    static const QList<DemoPlayedMatch> matches = {ashValeKingsmoor(), harbourTownAshVale(),
                                                   charityShield(),    kingsmoorHarbourTown(),
                                                   oakhamEastgate(),   northbridgeHarbourCity()};
    return matches;
}

QList<DemoMatch> demoSecondWeekMatchesOf(const QString& club) {
    QList<DemoMatch> matches;
    for (const DemoPlayedMatch& played : demoSecondWeekMatches()) {
        const DemoMatch& m = played.match;
        // The trimmed name is compared with either side regardless of case, so "ash vale " gets
        // the three Ash Vale matches in list order; an unknown club gets an empty list.
        if (m.home.team.name.compare(club.trimmed(), Qt::CaseInsensitive) == 0 ||
            m.away.team.name.compare(club.trimmed(), Qt::CaseInsensitive) == 0) {
            matches << m;
        }
    }
    return matches;
}

bool writeDemoSecondWeekReports(const QString& folder) {
    const QString reports = folder + QStringLiteral("/Squadsheets");
    if (!QDir().mkpath(reports)) {
        return false;
    }
    // Each match goes to its own file name; the first failed write returns false and leaves
    // earlier files in place.
    for (const DemoPlayedMatch& played : demoSecondWeekMatches()) {
        if (!platform::writeLines(reports + u'/' + played.reportFile,
                                  demoMatchReport(played.match))) {
            return false;
        }
    }
    return true;
}

}  // namespace demo
