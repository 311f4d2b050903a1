#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The demo game's match reports: last week's matches of the managed club Ash Vale, one of them
// against the other managed club, Kingsmoor Rovers, written into the squad sheets folder as the
// game master's archive brings them; and the writer of any demo match's report, which the
// second week's matches are told with.
namespace demo {

// A side of a demo report: the club's name and its 13 players (name, position code) in the
// order of their statistics lines, slot 1 the goalkeeper.
struct ReportPlayer {
    QString name;
    QString position;
};
struct ReportTeam {
    QString name;
    std::array<ReportPlayer, 13> players;
};

// How a side lined up: its formation and its three blends as the reports write them
// ("4  4  2", "9  10  8").
struct ReportShape {
    QString formation;
    QString blends;
};

// One side of a played demo match: its team and how it lined up, the figures of its finishing
// statistics, and what only the squad sheet's account of the match gives.
struct DemoSide {
    ReportTeam team;
    ReportShape shape;  // formation and start blends
    QString tactic;
    QString endBlends;  // as the blends are written
    int style = 0;
    int movement = 0;
    int shotsOn = 0;
    int shotsOff = 0;
    int performance = 0;
    int possession = 0;
    int support = 0;
    int manOfTheMatch = 1;  // slot
    QString setPieces;      // the captain's and set-piece takers' figures: "CAP  7 PENS  8 ..."
};

// A goal: the side, the minute, the scorer's and the assisting player's slots (0 for none), and
// how it went in, as the report's goal line says it ("with a low shot"): the words name the
// goal's type.
struct DemoGoal {
    bool home = true;
    int minute = 0;
    int scorer = 0;
    int assist = 0;
    QString how;
};

// A booking: the fouling player's side, the minute, his slot and the fouled player's.
struct DemoBooking {
    bool home = true;
    int minute = 0;
    int player = 0;
    int fouled = 0;
};

// A substitution: the side, the minute, the slots of the player who comes on and of the one
// who goes off.
struct DemoSubstitution {
    bool home = true;
    int minute = 0;
    int on = 0;
    int off = 0;
};

// A match of the demo game as its report tells it. The competition line's start names the
// competition and the round ("English Premier Match 13", "League Cup QF").
struct DemoMatch {
    DemoSide home;
    DemoSide away;
    QString competition;
    QString ground;
    int attendance = 0;
    QList<DemoGoal> goals;  // in minute order
    QList<DemoBooking> bookings;
    QList<DemoSubstitution> substitutions;
    QString injury;  // a commentary line on a player who was hurt; none when empty
    int injuryMinute = 0;
    QString ending;        // the line after the final score
    bool neutral = false;  // a final, on neutral ground
    int homeScore() const;
    int awayScore() const;
};

// The full report of `match`: header, commentary, final whistle and both sides' statistics.
QStringList demoMatchReport(const DemoMatch& match);

// The performance a demo report gives the player in `slot` of `team`.
int demoReportPerf(const ReportTeam& team, int slot);

// A goalless friendly in which nobody is substituted: the blends the side ends with are the
// ones it started with.
QStringList demoGoallessFriendly(const ReportTeam& home, const ReportTeam& away,
                                 const QString& ground, const ReportShape& homeShape,
                                 const ReportShape& awayShape);

// The two report files by name ("...#....TXT") and their lines.
QStringList demoLeagueReport();    // a league match and a friendly in one file, after a preview
QStringList demoCupFinalReport();  // a cup final with extra time and penalties

// The side of `club` in the demo reports (Ash Vale as in the league match); none for a club the
// reports do not have.
const ReportTeam* demoReportTeam(const QString& club);

// The 13 players of `club` in the demo reports, in the order of their statistics lines (slot 1
// the goalkeeper); empty for a club the reports do not have.
QStringList demoMatchTeam(const QString& club);

// Writes both reports into `folder`/Squadsheets.
bool writeDemoMatchReports(const QString& folder);

}  // namespace demo
