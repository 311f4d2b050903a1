#pragma once

#include <QString>

// The start-up and reload sequence: rebuilds the whole program-wide data model from the program
// folder (game settings check, welcome window, code tables, every squad sheet, the weekly files,
// the preferences, the new-week test, the report scan) and ends by selecting club 0 and showing
// the main menu. With no squad sheet it prepares a first installation instead. Callers hide the
// main menu first.
//
// Returns false when game.ini is missing: the manager has been told, the program-end hook has
// been called and nothing else was touched.
bool LoadAllTurnData();

// The help texts the sequence writes on the auto turn and player-details screens.
QString AutoTurnHelpText();
QString AutoTurnSelectionHelpText();
QString AutoTurnAdminHelpText();
QString EmailPlayerHelpText();

// The first-run message's title and text for the game names.
QString FirstRunTitle(const QString& gameName);
QString FirstRunText(const QString& gameName, const QString& shortGameName);

// True when the game's name starts with "WREN" in any letter case: such games have no weekly
// administration.
bool IsWrenGame(const QString& gameName);
