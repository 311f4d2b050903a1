#pragma once

#include <QString>
#include <QStringList>

// The demo game's match reports: last week's matches of the demo clubs, written into the squad
// sheets folder as the game master's archive brings them.
namespace demo {

// The two report files by name ("...#....TXT") and their lines.
QStringList demoLeagueReport();    // a league match and a friendly in one file, after a preview
QStringList demoCupFinalReport();  // a cup final with extra time and penalties

// Writes both reports into `folder`/Squadsheets.
bool writeDemoMatchReports(const QString& folder);

}  // namespace demo
