#pragma once

#include <QString>
#include <QStringList>

// The demo game's squad sheets: one per managed club in `Squadsheets`, laid out as the game
// master's tool prints them.
namespace demo {

// The turn identifier every demo squad sheet carries.
QString demoTurnId();
// The turn identifier of the second week's squad sheets.
QString demoSecondTurnId();

// The file names of the demo squad sheets, in the order a load finds them.
QStringList demoSquadSheetNames();
// The names of the clubs of those sheets, the demo's managed clubs, in the same order.
QStringList demoManagedClubNames();

// The lines of a demo squad sheet by its file name; empty for an unknown name.
QStringList demoSquadSheetLines(const QString& fileName);

// Writes every demo squad sheet into `folder`/Squadsheets.
bool writeDemoSquadSheets(const QString& folder);

// Writes the squad sheets of the second week into `folder`/Squadsheets: the clubs as the first
// week's orders, the week's matches (DemoSecondWeekMatches), coaching and physio left them, each
// with its report of the week and its next fixtures.
bool writeDemoSecondWeekSquadSheets(const QString& folder);

}  // namespace demo
