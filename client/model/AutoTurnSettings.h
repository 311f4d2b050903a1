#pragma once

#include <QString>

#include <vector>

#include "client/model/ClubRecords.h"

// The auto turn's method and formation per row of its club list (row 0 all teams, club i at
// row i + 1). The start-up sizes them to the clubs it loads, so there is no fixed club limit.
struct AutoTurnSettings {
    std::vector<Integer> AutoPickMethod;
    std::vector<QString> AutoFormation;
    // A run is going: a second one may not start inside it.
    bool Running = false;
    // Rows 0 to `clubCount`, each method 0 and "Auto Pick". A run that is going stays marked.
    void reset(int clubCount);
};

AutoTurnSettings& autoTurnSettings();
