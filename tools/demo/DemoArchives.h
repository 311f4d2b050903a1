#pragma once

#include <QString>

// The two archives the game master sends for the demo game's second week, as the week import
// finds them: the squad zip (one squad sheet per managed club, named as the game master's tool
// names them) and weekly.zip (the whole game's weekly files).
namespace demo {

// The turn identifier the second week's squad sheets carry.
QString demoSecondTurnId();

// Where the two archives lie, relative to the game folder.
QString demoSquadZipPath();
QString demoWeeklyZipPath();

// Writes both archives into `folder`/Archives.
bool writeDemoArchives(const QString& folder);

}  // namespace demo
