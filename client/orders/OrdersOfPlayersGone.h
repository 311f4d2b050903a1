#pragma once

#include <QStringList>

// The orders of the managed clubs, as the load left them, that name a player of the club whom its
// squad sheet no longer lists (a game master's corrected sheet may drop one): the team sheets,
// the coaching, the physio, the one-to-one and the player moves. One line each, with the club,
// the order and the player; none when every such order names a player of the club's squad.
QStringList OrdersNamingPlayersGone();
