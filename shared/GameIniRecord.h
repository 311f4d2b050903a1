#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// game.ini, the game settings file the game master's tool writes: one record of fixed-width
// fields, each stored scrambled. The client reads the whole record; the viewer only the game's
// character set, in whose code page packs carry their names.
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

// The stored record of the game.ini at `path`, as it stands; none when there is no such file
// or it is shorter than its record, which is as good as no file.
std::optional<QByteArray> ReadGameIniRecord(const QString& path);

// The character set the record names: the number its second field, unscrambled, begins with,
// as a 16-bit number; 0 when it begins with none.
int GameIniCharset(const QByteArray& record);
