#pragma once

#include <QString>

struct ClubRec;

// The four weekly choices of the main menu: their first lines, and which of them a pending
// upgrade locks.
namespace WeeklyChoice {
inline constexpr const char* kNoBetting = "No betting this week";
inline constexpr const char* kNoFacility = "No facility increase this week";
inline constexpr const char* kNoCapacity = "No capacity increase this week";
inline constexpr const char* kNoDepartment = "No department increase this week";
}  // namespace WeeklyChoice

struct WeeklyChoiceLocks {
    bool capacity = false;
    bool facility = false;
    bool department = false;
};

// Which choices the club's pending upgrades lock.
WeeklyChoiceLocks WeeklyChoiceLocksOf(const ClubRec& club);

// Locks a choice whose upgrade is already pending (resetting its order to the first line) and
// gives every empty order its first line.
WeeklyChoiceLocks ApplyWeeklyChoiceRules(ClubRec& club);
