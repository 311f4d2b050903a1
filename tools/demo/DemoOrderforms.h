#pragma once

#include <QString>

#include "client/model/ClubRecords.h"

// The demo game's orderforms: Ash Vale has given the orders of its first fixture, so that the
// fixture screens open on real orders; its other fixtures and the other clubs have none yet.
namespace demo {

// Ash Vale as its squad sheet gives it, with the orders of its first fixture: formation,
// aggression, tactic, set pieces, style, one in-match change, one substitution and a team sheet
// of thirteen available players.
ClubRec demoAshValeWithOrders();

// Writes Ash Vale's orderform into `folder`/Orderform.
bool writeDemoOrderforms(const QString& folder);

}  // namespace demo
