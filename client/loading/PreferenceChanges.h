#pragma once

// What the program does once its preferences change, beyond rewriting valmora.ini
// (SavePreferences): the screens put in line with them.

// Puts the injury threshold in line with Prefs(); the ten screens' backgrounds and the fixture
// view follow. "From File" pictures are read from disk on every call.
void ApplyPreferences();
