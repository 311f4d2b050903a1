#pragma once

#include <QStringList>

struct PrefsRec;

// Sets every field that valmora.ini keeps back to its default. The nine picture paths and the
// last turn's identifier keep their values: they have no default of their own.
void SetPreferenceDefaults(PrefsRec& prefs);

// Stores line n of `lines` into the field of line n, for the lines there are (at most 49).
// A number line that holds no number gives 0; a value the screens offer no option for, and an
// injury threshold outside 1 to 10, gives the field's default.
void ReadPreferenceLines(PrefsRec& prefs, const QStringList& lines);

// Fills Prefs() from valmora.ini (defaults first; a missing, short or unreadable file leaves the
// rest at them), puts a stored alert club that is not one of this week's clubs back to "No Club
// Selected", lets the preferences screen and the load-new-week dialog show the values, writes
// the file back whole and applies it. Filling is false on return, whatever it was before.
void LoadPreferences();
