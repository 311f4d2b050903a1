#pragma once

#include <QString>
#include <QStringList>

#include <array>

struct ClubRec;

// The orders that must not survive into a new week: last week's scouting requests, player moves
// and administration choices.

// Deletes every file of `Orderform` but the ones in `keep` (full paths); false with the files
// that could not be deleted.
bool DeleteOrderformFiles(const QStringList& keep = {}, QStringList* notDeleted = nullptr);

// The first lines of the main menu's betting, facility, capacity and department lists.
using AdminChoices = std::array<QString, 4>;
AdminChoices DefaultAdminChoices();

// A new week's club keeps none of last week's scouting requests and player moves, and its four
// administration choices go back to the first line of their lists.
void ClearNewWeekOrders(ClubRec& club, const AdminChoices& firstLines);

// After the new week's load: every club loses its scouting and transfer orders and its
// administration choices; the orderforms are written again from the records when they are kept,
// and every other file of `Orderform` is deleted. The orderforms are written before anything is
// deleted, so that a crash on the way leaves each one last week's (cleared again at the next
// start) or the new week's, and none lost. Run again, it does the same.
void FinishNewWeek(bool keepOrderforms);
