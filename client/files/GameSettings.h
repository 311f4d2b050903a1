#pragma once

#include <QByteArray>
#include <QString>

#include <array>

#include "client/model/GameSettingsRec.h"

// The file's layout: one record of fixed-width fields, each stored scrambled.
namespace GameIni {
inline constexpr const char* kFileName = "game.ini";
inline constexpr int kRecordLength = 436;
inline constexpr int kGameNameWidth = 40;
inline constexpr int kCharsetWidth = 3;
inline constexpr int kCurrencyWidth = 1;
inline constexpr int kShortNameWidth = 10;
inline constexpr int kEmailWidth = 40;
inline constexpr int kLeagueNameWidth = 30;
inline constexpr int kLeagueShortNameWidth = 8;
inline constexpr int kLeagueCount = 9;
// Each stored character is its code raised by this offset plus its 1-based position in the
// field; the game master's tool that writes game.ini uses the same value.
inline constexpr int kScrambleOffset = 23;
}  // namespace GameIni

// Restores one scrambled field; blanks stay blanks.
QByteArray UnscrambleField(const QByteArray& field);
// The inverse, as the game master's tool stores a field.
QByteArray ScrambleField(const QByteArray& field);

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
