#pragma once

#include "client/loading/model/ClubRecords.h"

// Refreshes the statistics database from the week's files: flag 1 from the main menu's refresh
// button (ends with a closing message), 0 from the weekly report scan on a new week (silent).
// It takes the week's date from Weekly/CODES.TXT, so callers make sure that file exists.
void RefreshStatsDatabase(Integer flag);
