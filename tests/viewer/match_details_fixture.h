#pragma once

#include <QDate>
#include <QString>

#include "stats_db_fixture.h"

// A small statistics database of one league week, every figure worked out by hand:
//
// 9 August 2025, English Premier (competition 2, league 1), round 53 ("Match 3"):
//  5001  O'Hara Rovers (OHR, H) 2 - 1 Brook Town (BRK, A); the away team row stored first.
//        OHR: 13 players "Home 1".."Home 13" stored in reverse number order; 9 went off and 12
//        came on in minute 67, 4 booked in minute 35; man of the match 12 (perf 88), captain 4,
//        corners 7, free kicks 14 (no such player), penalties 9.
//        BRK: "Zed" (1) and "Yan" (2); man of the match 2 (perf 75), captain 9 (none), corners
//        2, free kicks and penalties 1.
//        Goals, stored out of time order: 30' Home 12 (assist Home 4, type 21), 10' Home 9
//        (assist Home 12, type 1, value 3), 20' Yan (no assist, type 8).
//  5002  Dale Dynamo (DDD, H) 0 - 0 Cross United (CRS, A)
//  5003  a League Cup match (competition 13) of Cross United that day: not a league match.
//  5004  Brook Town (H) v Cross United (A) with no team rows at all.
//  5005  Cross United's away row alone: no home side.
// The table of league 1 that week, stored in this order: BRK 7th, OHR 3rd, DDD 1st (CRS has
// none). Match 16777217 (above 2^24), O'Hara Rovers 4 - 0 at home to Cross United on 1 March
// 2025, sits beside match 16777216 (Brook Town 0 - 5 Dale Dynamo on 8 March 2025).
// OHR has 50 more friendlies in 2020 against Brook Town (codes below 5000), so that it is in the
// club list, and a week without any table.
namespace matchfixture {

inline const QString kRovers = QStringLiteral("O'Hara Rovers");
inline constexpr qint32 kBigCode = 16777217;
inline constexpr qint32 kBigNeighbour = 16777216;
inline const QDate kWeek(2025, 8, 9);

void fill(const StatsDbFolder& f);

}  // namespace matchfixture
