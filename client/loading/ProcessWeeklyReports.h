#pragma once

// The week's reports at the end of the managed clubs' squad sheets, taken in as a step of the
// load (client/files/WeeklyReports reads them).

// Rebuilds TickerText and the memos from every managed club's report; on a new week appends the
// history records, deletes adm.vlm and refreshes the statistics database. The screens then show
// the ticker or the first memo as the manager prefers.
void ProcessWeeklyReports();
