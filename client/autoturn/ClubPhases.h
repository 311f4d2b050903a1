#pragma once

#include "client/autoturn/TeamSheetPlacement.h"
#include "client/model/ClubRecords.h"

namespace platform {
class Prompter;
}

// The club-level orders the auto turn gives after a club's fixtures. Each phase replaces the
// orders of its kind that the club had; the squad screens may change them afterwards.

// Hands the physio points to at most three injured players: those behind the team-sheet slots
// first, in slot order, then the rest of the squad in squad order, each as many points as his
// injury until the points run out. `PhysioLeft` keeps the points still free, so that the squad
// screen can hand out no more than the level allows.
void AutoPhysio(ClubRec& club, const SlotTable& sheet);

// When the club can afford it, asks player by player whether to renew a contract that is about to
// run out and whether to give an unhappy player the "Money talks" talk. The six player moves
// are cleared first, whatever the club had ordered: the questions' offers replace them.
void AutoWarnings(ClubRec& club, platform::Prompter& questions);

struct AutoTurnOptions;
struct AutoTurnServices;

// The four phases in their order, each when its option is chosen, after the club's fixtures.
// `sheet` is the team sheet of the club's last fixture (all 0 when it has none).
void RunClubPhases(ClubRec& club, const SlotTable& sheet, const AutoTurnOptions& options,
                   AutoTurnServices& services);
