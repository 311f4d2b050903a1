#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "client/model/ClubRecords.h"

// How the auto turn ranks a club's players: 0 by total skill, 1 by performance, 2 by core
// skills, 3 by value (the best blend's own order for keeper, short lines and substitutes).
enum AutoPickMethodCode { ByTotalSkill = 0, ByPerformance = 1, ByCoreSkills = 2, ByBestBlend = 3 };

// Player `number` of the club (from 1), or an empty player for 0 and any number past the
// squad: the auto turn uses 0 for "no player" throughout.
const PlayerRec& SquadPlayer(const ClubRec& club, int number);

// Whether a player may be picked: no suspension points and fewer than 10 injury points. The
// limit is fixed; the manager's injury threshold is for the manual screens only.
bool IsAvailable(const PlayerRec& player);

// The rating of a player by a method. Method 2 knows only the ten position codes: any other
// code has no rating of its own (no value).
std::optional<double> PlayerRating(const PlayerRec& player, int method);

// The club's ranked players, best first: player numbers with their ratings beside them.
struct Ranking {
    std::vector<int> SortedIdx;
    std::vector<double> Ratings;
    int SortCount() const { return static_cast<int>(SortedIdx.size()); }
    // The player at rank `rank` (from 1); 0 past the end.
    int at(int rank) const;
};

// Ranks every player whose name is that of an available player, by the method's rating. Among
// equal ratings the squad order stays; a player method 2 cannot rate takes the rating of the
// player rated just before him.
Ranking RankPlayers(const ClubRec& club, int method);
