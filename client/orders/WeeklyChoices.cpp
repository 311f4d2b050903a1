#include "client/orders/WeeklyChoices.h"

#include "client/model/ClubRecords.h"
#include "platform/Numbers.h"

WeeklyChoiceLocks WeeklyChoiceLocksOf(const ClubRec& club) {
    WeeklyChoiceLocks locks;
    locks.capacity = club.CapacityPending.toUpper().contains(QLatin1String("ACTION"));
    locks.facility = club.FacilityPending.toUpper().contains(QLatin1String("ACTION"));
    // The pending department upgrade is read as a leading number: "No current department
    // upgrade" reads 0 and leaves the choice open. A number too large for any field is pending
    // all the same.
    const std::optional<std::int64_t> pending =
        platform::leadingNumber(club.DeptUpgrade, std::numeric_limits<std::int64_t>::min() / 2,
                                std::numeric_limits<std::int64_t>::max() / 2);
    locks.department = pending ? *pending > 0 : !club.DeptUpgrade.trimmed().startsWith(u'-');
    return locks;
}

WeeklyChoiceLocks ApplyWeeklyChoiceRules(ClubRec& club) {
    const WeeklyChoiceLocks locks = WeeklyChoiceLocksOf(club);
    if (locks.capacity) {
        club.CapacityOrder = QString::fromLatin1(WeeklyChoice::kNoCapacity);
    }
    if (locks.facility) {
        club.FacilityOrder = QString::fromLatin1(WeeklyChoice::kNoFacility);
    }
    if (locks.department) {
        club.DeptOrder = QString::fromLatin1(WeeklyChoice::kNoDepartment);
    }
    auto byDefault = [](QString& order, const char* first) {
        if (order.isEmpty()) {
            order = QString::fromLatin1(first);
        }
    };
    byDefault(club.BettingOrder, WeeklyChoice::kNoBetting);
    byDefault(club.FacilityOrder, WeeklyChoice::kNoFacility);
    byDefault(club.CapacityOrder, WeeklyChoice::kNoCapacity);
    byDefault(club.DeptOrder, WeeklyChoice::kNoDepartment);
    return locks;
}
