#pragma once

#include <QString>

#include <array>

#include "client/model/ClubRecords.h"

struct GameSettingsRec;

// The vidiprinter's competitions: 43 of them, each in three variants (the competition itself,
// its League Cup and its Elite Cup). A variant's number is 43 × kind + the competition's number,
// so 1 to 43 are the competitions, 44 to 86 the League Cups and 87 to 129 the Elite Cups.

inline constexpr int kVidiCompCount = 43;
inline constexpr int kVidiVariantCount = 3 * kVidiCompCount;
inline constexpr int kVidiWatchFlags = 12;

// What a variant is called and which file holds its results.
struct VidiVariant {
    int number = 0;     // 1 to 129
    QString fileCode;   // the results file is Weekly/<fileCode>.txt
    QString shortName;  // the first 10 characters of its goal lines
    QString longName;   // its entry in the competition chooser
};

// Variant `kind` (0 the competition, 1 its League Cup, 2 its Elite Cup) of competition
// `competition` (1 to 43). The leagues 1 to 9 take their names from the game settings.
VidiVariant VidiVariantOf(int competition, int kind, const GameSettingsRec& settings);

// The competitions that keep a table: the leagues (20 rows as a rule; the table holds every club
// its file lists, more or fewer) and the groups (4 rows); 0 for the others.
int VidiTableRows(int number);

// The watch flag (0 to 11) that decides whether goals of variant `number` are printed; -1 for
// the first league's Elite Cup, which any of the first four leagues' flags 0 to 3 watches.
int VidiWatchFlag(int number);
bool VidiWatched(int number, const std::array<Integer, kVidiWatchFlags>& flags);
