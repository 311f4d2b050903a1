#pragma once

#include <array>

#include "client/loading/model/ClubRecords.h"

// The orderform's 39 number keys of a fixture block, in the order the file holds them, each
// with the fixture field it carries. The writer and the reader walk the same table.
struct FixtureNumberKey {
    const char* key;
    Integer& (*field)(FixtureRec&);
};

const std::array<FixtureNumberKey, 39>& FixtureNumberKeys();

// The key of the main tactic, which the file holds plus 1.
inline constexpr char kTacticsKey[] = "Tactics:";
// The last key of a fixture block.
inline constexpr char kLastFixtureKey[] = "What To Do If Winning2:";

// True for the in-match change tactics, which the file holds with 1 written as 0.
bool IsChangeTacticKey(const FixtureNumberKey& key);
