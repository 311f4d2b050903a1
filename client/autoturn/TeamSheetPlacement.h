#pragma once

#include <array>

#include "client/autoturn/LineUp.h"
#include "client/model/ClubRecords.h"

// Who stands behind each team-sheet slot: slot n's player number at n - 1 (0 none). Slot 1 the
// keeper, 2 to 11 the outfield players line by line, 12 and 13 the substitutes.
using SlotTable = std::array<int, 13>;

// The two best-ranked outfield players outside the line-up (0 where there is none).
std::array<int, 2> PickSubstitutes(const ClubRec& club, const Ranking& ranking, const LineUp& team);

// The marker columns of a line of `count` players, left to right, in twips; empty for a count
// outside 1 to 5. A four-man line leaves the centre free.
std::vector<Long> LineColumns(int count);

// A line's players left to right: left-sided ones, then central ones, then the rest, each group
// in pick order; empty places (0) last.
std::vector<int> LeftToRight(const ClubRec& club, const std::vector<int>& line);

// The fixture's team sheet. Always builds the slot table; only when `write` is set does it put
// the names on the markers, place each outfield line of a formation's size on its row of the
// pitch (3 to 5 defenders, 2 to 5 midfielders, 1 to 5 attackers; a line of another size keeps
// its markers where they were) and take away every movement arrow (the keeper and the
// substitutes keep where they stand). With `write` off the fixture is not touched.
SlotTable PlaceTeamSheet(const ClubRec& club, const Ranking& ranking, const LineUp& team,
                         FixtureRec& fixture, bool write);
