/*
 * Rebuilds the auto turn's per-row lists with their defaults.
 */
#include "client/model/AutoTurnSettings.h"

#include <algorithm>

void AutoTurnSettings::reset(int clubCount) {
    // Three clubs give rows 0 to 3, and a negative count leaves only row 0.
    const auto rows = static_cast<size_t>(std::max(clubCount, 0) + 1);
    AutoPickMethod.assign(rows, 0);
    AutoFormation.assign(rows, QStringLiteral("Auto Pick"));
}
