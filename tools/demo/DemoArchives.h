#pragma once

#include <QString>

#include "tools/demo/DemoSquadSheets.h"

// The two archives the game master sends for the demo game's second week, as the week import
// finds them: the squad zip (one squad sheet per managed club, named as the game master's tool
// names them, and the reports of the week's matches) and weekly.zip (the whole game's weekly
// files: club codes, managers, coaching, news, league tables moved on by the week's results,
// the vidiprinter's results and group tables, transfers, the other clubs' squads).
// The turn identifier its squad sheets carry is demoSecondTurnId() (DemoSquadSheets).
namespace demo {

// Where the two archives lie, relative to the game folder.
QString demoSquadZipPath();
QString demoWeeklyZipPath();

// Writes both archives into `folder`/Archives.
bool writeDemoArchives(const QString& folder);

// Writes into `zip` an archive of every file of `folder`, dated as the demo's second week: the
// week of another game folder (a large game's) as the game master would send it.
bool writeArchiveOfFolder(const QString& zip, const QString& folder);

}  // namespace demo
