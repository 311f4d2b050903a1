#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "client/model/PrefsRec.h"

// valmora.ini: 49 lines with no keys, each value known only by its line number. Numbers are in
// print form, texts stand as they are, but for paths: one that lies inside the game folder is
// written relative to it and read back against the folder the program runs in, so that a copy of
// the folder keeps to its own files; a relative path read from the file lies in the game folder.
namespace PreferencesFile {
inline constexpr const char* kFileName = "valmora.ini";
inline constexpr int kLineCount = 49;
}  // namespace PreferencesFile

// The path of valmora.ini in the program folder.
QString PreferencesFilePath();

// The file's 49 lines for `prefs`, in file order.
QStringList PreferencesFileLines(const PrefsRec& prefs);

// Sets every field that valmora.ini keeps back to its default. The nine picture paths and the
// last turn's identifier keep their values: they have no default of their own.
void SetPreferenceDefaults(PrefsRec& prefs);

// Stores line n of `lines` into the field of line n, for the lines there are (at most 49).
// A number line that holds no number gives 0; a value the screens offer no option for, and an
// injury threshold outside 1 to 10, gives the field's default.
void ReadPreferenceLines(PrefsRec& prefs, const QStringList& lines);

// Fills `prefs` from valmora.ini: the defaults first (a missing, short or unreadable file leaves
// the rest at them), then the file's lines.
void ReadPreferencesFile(PrefsRec& prefs);

// Rewrites valmora.ini whole from Prefs(); the preferences screen shows the two stored paths
// again. A file that cannot be written is reported once until a save succeeds again; false
// then, and the earlier file stays as it was.
bool SavePreferences();
