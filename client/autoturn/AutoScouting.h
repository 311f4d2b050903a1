#pragma once

#include <functional>
#include <vector>

#include "client/model/ClubRecords.h"
#include "client/model/WeeklyRecords.h"

namespace platform {
class RandomSource;
}

// Replaces the club's scout orders with players drawn at random from the other clubs' squads:
// one order for every 3 points of scout level, four at most. A player is taken only when no
// manager runs his club and his performance and total skill add up to more than 120; each draw
// picks a club, then one of its players, and `yield` runs once before every draw so the windows
// stay responsive. When the export holds no such player at all no order is drawn.
void AutoScouting(ClubRec& club, const std::vector<ClubExportRec>& exports,
                  platform::RandomSource& random, const std::function<void()>& yield);
