#pragma once

#include <QString>

#include <array>
#include <vector>

#include "client/autoturn/PlayerRanking.h"
#include "client/model/ClubRecords.h"

// The three outfield lines.
enum Line { Defence = 0, Midfield = 1, Attack = 2 };

// The line a position code plays in ("DEF", "MID", "STR"); none for a keeper or an unknown
// code.
std::optional<Line> PositionLine(const QString& position);

// The most players each line may take: 5, 5 and 3 for "Auto Pick" (any text whose leading
// number is 0), else the formation's three figures.
struct LineTargets {
    bool AutoPick = true;
    std::array<int, 3> Target{5, 5, 3};
};
LineTargets TargetsOf(const QString& formationChoice);

// One fixture's picked team: the keeper's name and each line's player numbers in pick order,
// 0 where no player could be found. A line's size is its list's length.
struct LineUp {
    QString Keeper;
    std::array<std::vector<int>, 3> Lines;
    int size(Line line) const { return static_cast<int>(Lines[line].size()); }
    int outfield() const { return size(Defence) + size(Midfield) + size(Attack); }
    bool holds(Line line, int player) const;
    bool holdsAnywhere(int player) const;
};

// The ranked fill: the best available keeper, and the best available outfield players up to
// each line's target, ten at most; with "Auto Pick" a back two gets the next-ranked defender in
// place of the weaker by total skill of the last midfielder and the last attacker.
LineUp RankedFill(const ClubRec& club, const Ranking& ranking, const LineTargets& targets);

// Completes any line-up, the ranked fill's or the best blend's: a keeper from the ranking, empty
// lines sized, a short line-up topped up in squad order, empty places from the ranking.
void CompleteLineUp(LineUp& lineUp, const ClubRec& club, const Ranking& ranking,
                    const LineTargets& targets);

// The whole selection for a fixture by one of the ranking methods 0 to 2.
LineUp PickLineUp(const ClubRec& club, const Ranking& ranking, const QString& formationChoice);
