#pragma once

#include <QByteArray>
#include <QString>

#include <array>

#include "client/model/GameSettingsRec.h"
#include "shared/GameIniRecord.h"

// The whole record of game.ini for `settings`, as the game master's tool stores it: each field
// in windows-1252, cut or padded with blanks to its width, then scrambled. The demo game is
// written with it.
QByteArray GameIniRecord(const GameSettingsRec& settings);

// Reads game.ini from the program folder. A missing file, or one shorter than its record,
// changes nothing.
void LoadGameSettings();
// Reads game.ini unless the model already holds it: every screen's load step asks for the
// settings, and the file does not change while the program runs.
void EnsureGameSettings();

// True when game.ini is in the program folder.
bool GameSettingsFileExists();

// A main screen's caption: the game name, " orderform entry : " and the screen's name.
QString ScreenCaption(const QString& screen);
