#pragma once

#include <QString>
#include <QStringList>

// The demo game's match reports: last week's matches of the managed club Ash Vale, one of them
// against the other managed club, Kingsmoor Rovers, written into the squad sheets folder as the
// game master's archive brings them.
namespace demo {

// The two report files by name ("...#....TXT") and their lines.
QStringList demoLeagueReport();    // a league match and a friendly in one file, after a preview
QStringList demoCupFinalReport();  // a cup final with extra time and penalties

// The 13 players of `club` in the demo reports, in the order of their statistics lines (slot 1
// the goalkeeper); empty for a club the reports do not have.
QStringList demoMatchTeam(const QString& club);

// Writes both reports into `folder`/Squadsheets.
bool writeDemoMatchReports(const QString& folder);

}  // namespace demo
