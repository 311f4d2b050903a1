#pragma once

#include <QString>

#include <optional>

// The font character set of the game, which game.ini in the game folder names. The game's files
// are written in its code page, and so are the names a pack carries: a pack written in another
// would turn the letters the two pages hold differently into others, or into "?".

// The character set game.ini in `folder` names: the number its second field, unscrambled,
// begins with, 0 when it begins with no digit. No value when there is no game.ini, or it is
// shorter than its record: the game's character set is then as it was.
std::optional<int> ReadGameCharset(const QString& folder);
