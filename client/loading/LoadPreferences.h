#pragma once

#include <functional>

// Fills Prefs() from valmora.ini (defaults first; a missing, short or unreadable file leaves the
// rest at them), takes this folder's own statistics and scout files in place of the paths an
// earlier version's file holds into the game folder this one was copied from (told in one box,
// once: the file is saved with its mark), puts a stored alert club that is not one of this week's
// clubs back to "No Club Selected" (only when this week's clubs were read), lets the preferences
// screen and the load-new-week dialog show the values, lets `beforeSave` settle what the start
// decides from them (the week last seen), writes the file back whole, once, and applies it.
// Filling is false on return, whatever it was before.
void LoadPreferences(const std::function<void()>& beforeSave = {});
