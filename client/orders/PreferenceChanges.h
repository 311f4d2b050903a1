#pragma once

// What the program does with its preferences once they change: valmora.ini rewritten, and the
// screens put in line with them.

// Rewrites valmora.ini whole from Prefs(); the preferences screen shows the two stored paths
// again. A file that cannot be written is reported once until a save succeeds again; false
// then, and the earlier file stays as it was.
bool SavePreferences();

// Puts the injury threshold in line with Prefs(); the ten screens' backgrounds and the fixture
// view follow. "From File" pictures are read from disk on every call.
void ApplyPreferences();
