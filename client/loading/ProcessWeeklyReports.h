#pragma once

// The week's reports at the end of the managed clubs' squad sheets, taken in as a step of the
// load (client/files/WeeklyReports reads them).

// What the scan did of a new week.
struct WeeklyReportsOutcome {
    bool newWeek = false;      // the history records added, adm.vlm deleted, the refresh run
    bool statsStored = false;  // the refresh stored the week
};

// Rebuilds TickerText and the memos from every managed club's report; on a new week appends the
// history records (a week's records already at the end of a file are not added again), deletes
// adm.vlm and refreshes the statistics database. The screens then show the ticker or the first
// memo as the manager prefers.
WeeklyReportsOutcome ProcessWeeklyReports();
