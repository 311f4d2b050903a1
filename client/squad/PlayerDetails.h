#pragma once

#include <QString>

struct PlayerRec;

// The word for a player's potential figure ("None" outside 1 to 99).
QString PotentialWord(long potential);

// The squad screen's details of a player: ten lines joined by CR LF, columns parted by tabs.
QString PlayerDetailsText(const PlayerRec& player, const QString& currencySymbol);
