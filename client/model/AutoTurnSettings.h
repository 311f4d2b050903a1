#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "client/model/ClubRecords.h"

// The managed clubs as a run of the auto turn found them, and whether their orders were marked
// unsaved then. The run changes the clubs one by one and asks questions on the way: an end from
// outside while it goes holds these aside, since half a run is no choice of the manager's.
struct AutoTurnStart {
    std::vector<ClubRec> Clubs;
    bool OrdersChanged = false;
};

// The auto turn's method and formation per row of its club list (row 0 all teams, club i at
// row i + 1). The start-up sizes them to the clubs it loads, so there is no fixed club limit.
struct AutoTurnSettings {
    std::vector<Integer> AutoPickMethod;
    std::vector<QString> AutoFormation;
    // A run is going: a second one may not start inside it.
    bool Running = false;
    // While a run is going, the clubs as it found them; none otherwise.
    std::optional<AutoTurnStart> RunStart;
    // Rows 0 to `clubCount`, each method 0 and "Auto Pick". A run that is going stays marked.
    void reset(int clubCount);
};

AutoTurnSettings& autoTurnSettings();
