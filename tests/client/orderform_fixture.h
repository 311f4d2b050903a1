#pragma once

#include <QStringList>

#include "client/model/ClubRecords.h"

// The demo game's first club, Ash Vale, as its squad sheet gives it (three fixtures, no orders).
ClubRec demoAshVale();

// Gives every order of the club a value: the weekly choices, every fixture's orders and team
// sheet (players available to play, bare names), coaching, physio, one-to-one, scouting, moves
// and messages, so that a lost or misplaced value shows.
void giveEveryOrder(ClubRec& club);

// A team sheet block for the orderform reader: "Password:" and its 80 lines. `rows` holds, for
// slot k at k - 1, the name, area 1 and area 2.
QStringList teamSheetLines(const QList<QStringList>& rows);

// One line per order field of the club, "name=value", for comparing two records' orders.
QStringList describeOrders(const ClubRec& club);
