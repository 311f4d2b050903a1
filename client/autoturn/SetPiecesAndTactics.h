#pragma once

#include <array>

#include "client/autoturn/LineUp.h"
#include "client/autoturn/TeamSheetPlacement.h"
#include "client/model/ClubRecords.h"

namespace platform {
class RandomSource;
}

// The set-piece takers: captain and corners to shirt 7, penalties and free kicks to shirt 11,
// unless one of the eleven has the role's special skill ("CAP", "PENS", "DBP", "FK", exact
// case), the later shirt winning; substitutes take no role. No corner aiming.
void SetPieceTakers(const ClubRec& club, const SlotTable& slotIdx, FixtureRec& fixture);

// The substitution code of substitute `which` (1 or 2) for a player of `position`: "12 for" or
// "13 for" the worst of the substitute's own line; 0 for a position of no outfield line.
Integer SubstitutionCode(int which, const QString& position);

// Substitute 1 on at minute 50, substitute 2 at 70, each for the worst player of his own line
// when losing or drawing, no change when winning. A missing substitute changes nothing.
void PlannedSubstitutions(const ClubRec& club, const SlotTable& slotIdx, FixtureRec& fixture);

// The seven tactics the first in-match change may turn to when losing, by their 1-based place
// in the tactic list.
const std::array<Integer, 7>& LosingTactics();

// Every fixture order the auto turn gives besides the team sheet: the picked formation, the
// fixed style (aggression 3, medium pace and passing, "Standard"), the takers, the two
// substitutions, and the change at minute 60 that keeps the formation and turns to one of the
// losing tactics, drawn from `random`, when losing. The second change is left as it was.
void FixtureOrders(const ClubRec& club, const LineUp& team, const SlotTable& slotIdx,
                   FixtureRec& fixture, platform::RandomSource& random);
