#pragma once

#include <QString>

// Appends a managed club's name as the new last row of the club list `TeamList` of every screen
// that has one, in the order the screens are listed: row i of each list is club i (row i + 1 on
// the auto turn screen, whose row 0 is "All Teams").
void AddClubToTeamLists(const QString& name);
