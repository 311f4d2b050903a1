#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The demo game's match reports: last week's matches of the managed club Ash Vale, one of them
// against the other managed club, Kingsmoor Rovers, written into the squad sheets folder as the
// game master's archive brings them.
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
