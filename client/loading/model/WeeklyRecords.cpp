/*
 * Keeps one WeeklyData, built on first use, which resetWeeklyData overwrites with defaults.
 */
#include "client/loading/model/WeeklyRecords.h"

WeeklyData& weeklyData() {
    static WeeklyData data;
    return data;
}

void resetWeeklyData() {
    weeklyData() = WeeklyData{};
}
