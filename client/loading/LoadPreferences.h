#pragma once

// Fills Prefs() from valmora.ini (defaults first; a missing, short or unreadable file leaves the
// rest at them), puts a stored alert club that is not one of this week's clubs back to "No Club
// Selected" (only when this week's clubs were read), lets the preferences screen and the
// load-new-week dialog show the values, lets `beforeSave` settle what the start decides from
// them (the week last seen), writes the file back whole, once, and applies it. Filling is false
// on return, whatever it was before.
void LoadPreferences(void (*beforeSave)() = nullptr);
