#pragma once

#include <QString>
#include <QStringList>

// The demo game's squad sheets: one per managed club in `Squadsheets`, laid out as the game
// master's tool prints them.
namespace demo {

// The turn identifier every demo squad sheet carries.
QString demoTurnId();

// The file names of the demo squad sheets, in the order a load finds them.
QStringList demoSquadSheetNames();

// The lines of a demo squad sheet by its file name; empty for an unknown name.
QStringList demoSquadSheetLines(const QString& fileName);

// Writes every demo squad sheet into `folder`/Squadsheets.
bool writeDemoSquadSheets(const QString& folder);

}  // namespace demo
