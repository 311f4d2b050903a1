#pragma once

#include <QString>

// The demo game scaled up for the start-up benchmark: the demo's first squad sheet (with its
// report and fixtures) as every one of many managed clubs, a week's club squads file of many
// clubs of full squads, and a scout history file of thousands of records.
namespace demo {

struct LargeGameShape {
    int managedClubs = 20;
    int exportedClubs = 200;
    int playersPerExportedClub = 25;
    int scoutRecords = 5000;
};

// Writes the whole large game into `folder` (created when missing).
bool makeLargeDemoGame(const QString& folder, const LargeGameShape& shape = {});

}  // namespace demo
