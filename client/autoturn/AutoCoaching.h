#pragma once

#include <array>
#include <vector>

#include "client/autoturn/TeamSheetPlacement.h"
#include "client/model/ClubRecords.h"

// Which skills of which squad players have reached their potential: `[n][k]` for player n
// (from 1) and skill number k (1 to 9, as the coaching orders number them).
using PotentialReached = std::vector<std::array<bool, 10>>;

// Read from the club's coaching history file in the program folder: every "P" record marks the
// skill of the first squad player of that name. A missing or short file, a club code holding a
// path separator, an unknown skill or player mark nothing.
PotentialReached ReadPotentialReached(const ClubRec& club);

// The coaching order slot of a coach's department and age group: seniors and youths each in
// the order goalkeeping, defence, midfield, attack.
enum CoachDepartment { GkCoach = 0, DefCoach = 1, MidCoach = 2, AttCoach = 3 };
CoachingSlot CoachingSlotOf(CoachDepartment department, bool youth);

// Replaces the eight coaching orders: for each department and age group the first player found
// closest to his next skill level (need 1 to 11), the team sheet's players before the others and
// the department's preferred skills before any skill, coached in the first skill his coach can
// still raise and whose potential he has not reached. Players of 33 and over are not coached.
void AutoCoaching(ClubRec& club, const SlotTable& sheet, const PotentialReached& reached);
