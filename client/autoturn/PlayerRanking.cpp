/*
 * Rates a club's players by one of four methods and ranks them best first. RankPlayers collects
 * the names of available players, rates each matching squad member with PlayerRating and inserts
 * the player's number and rating into two parallel vectors kept in descending order. Ranking::at
 * reads a rank back, and SquadPlayer gives player records by number, with 0 meaning no player.
 */
#include "client/autoturn/PlayerRanking.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace {

// A single shared empty record, returned by reference for any out-of-range number, so callers can
// read fields of player 0 without a check.
const PlayerRec kNoPlayer{};

}  // namespace

const PlayerRec& SquadPlayer(const ClubRec& club, int number) {
    // Numbers are 1-based: 0, negatives and anything past playerCount all fall outside.
    if (number < 1 || number > club.playerCount()) {
        return kNoPlayer;
    }
    return club.player(number);
}

bool IsAvailable(const PlayerRec& player) {
    // Both conditions must hold: any suspension value other than 0 excludes the player, and so do
    // 10 or more injury points.
    return player.SU == 0 && player.INJ < 10;
}

std::optional<double> PlayerRating(const PlayerRec& p, int method) {
    switch (method) {
        case ByTotalSkill:
            return p.TS;
        case ByPerformance:
            // Careers longer than 500 games count as 500.
            return static_cast<double>(p.CareerPerf) * std::min<int>(p.CareerApps, 500);
        // Each listed position sums three skills. Any other position code gives no value, and
        // RankPlayers then reuses the previous rating.
        case ByCoreSkills:
            if (p.Position == u"AGKP") {
                return p.PA + p.TA + p.SH;
            }
            if (p.Position == u"DEFC" || p.Position == u"DEFL" || p.Position == u"DEFR") {
                return p.TA + p.DF + p.ST;
            }
            if (p.Position == u"MIDC") {
                return p.PA + p.CO + p.CR;
            }
            if (p.Position == u"MIDL" || p.Position == u"MIDR") {
                return p.CO + p.DR + p.FL;
            }
            if (p.Position == u"STRC" || p.Position == u"STRL" || p.Position == u"STRR") {
                return p.SH + p.OF + p.FL;
            }
            return std::nullopt;
        case ByBestBlend:
            return p.Value;
        default:
            return std::nullopt;
    }
}

int Ranking::at(int rank) const {
    // Ranks are 1-based; 0 and anything past SortCount give 0, the no-player number.
    if (rank < 1 || rank > SortCount()) {
        return 0;
    }
    return SortedIdx[static_cast<size_t>(rank - 1)];
}

Ranking RankPlayers(const ClubRec& club, int method) {
    // Availability is collected by name, so the rank pass admits every squad member whose name
    // matches an available player.
    QSet<QString> available;
    for (const PlayerRec& p : club.Players) {
        if (IsAvailable(p)) {
            available.insert(p.Name);
        }
    }
    Ranking ranking;
    // Kept across iterations: when PlayerRating gives no value, the last rating carries over, and
    // before any rated player it is 0.
    double rating = 0;
    for (int n = 1; n <= club.playerCount(); ++n) {
        const PlayerRec& p = club.player(n);
        if (!available.contains(p.Name)) {
            continue;
        }
        if (const auto own = PlayerRating(p, method)) {
            rating = *own;
        }
        // Before the first entry rated lower, so that equal ratings keep the squad order.
        const auto place = std::upper_bound(ranking.Ratings.begin(), ranking.Ratings.end(), rating,
                                            [](double r, double e) { return r > e; });
        // The offset is taken before the insert, because inserting into Ratings invalidates place;
        // the same offset keeps SortedIdx parallel. For example, with ratings {9, 7, 7} a new 7
        // lands at offset 3 and a new 8 at offset 1.
        const auto offset = place - ranking.Ratings.begin();
        ranking.Ratings.insert(place, rating);
        ranking.SortedIdx.insert(ranking.SortedIdx.begin() + offset, n);
    }
    return ranking;
}
