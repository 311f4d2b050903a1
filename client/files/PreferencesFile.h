#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "client/model/PrefsRec.h"

// valmora.ini: 49 lines with no keys, each value known only by its line number, then a mark
// (line 50, which earlier versions neither read nor write) and the week of the turn recorded
// with that turn (lines 51 and 52, which only later versions write). Numbers are in print form,
// texts stand as they are, but for paths: one that lies inside the game folder is written relative
// to it and read back against the folder the program runs in, so that a copy of the folder keeps to
// its own files. A relative path read from the file is taken from the game folder; one that climbs
// out of it with ".." is followed out and from then on kept, absolute, as a path chosen outside it.
namespace PreferencesFile {
inline constexpr const char* kFileName = "valmora.ini";
inline constexpr int kLineCount = 49;
// Line 50: the paths into the game folder are written relative to it. Without it the file is
// an earlier version's, which wrote every path absolute.
inline constexpr const char* kRelativePathsMark = "relative paths";
// Line 51, when the turn of line 25 was recorded with its week: this key and the week as
// client/files/TurnWeek writes it ("week 2026-06-19 turn 24", "week none").
inline constexpr const char* kTurnWeekKey = "week ";
// Line 52, after the week: this key and the turn identifier the week was read with, as line 25
// holds it ("of 19/06/2026 Turn 24 VDL"). The week counts only beside that turn.
inline constexpr const char* kTurnWeekOfKey = "of ";
}  // namespace PreferencesFile

// Whether an absolute path read from valmora.ini is one the manager chose.
enum class StoredPreferencePaths {
    // Written with the mark (or no file at all): an absolute path was chosen outside the folder.
    AsChosen,
    // Written by an earlier version, which stored every path absolute: in a copied game folder
    // one may still name the original's files.
    AllAbsolute,
};

// The path of valmora.ini in the program folder.
QString PreferencesFilePath();

// The file's 49 lines for `prefs`, in file order, and the mark.
QStringList PreferencesFileLines(const PrefsRec& prefs);

// Sets every field that valmora.ini keeps back to its default. The nine picture paths and the
// last turn's identifier keep their values: they have no default of their own.
void SetPreferenceDefaults(PrefsRec& prefs);

// Stores line n of `lines` into the field of line n, for the lines there are (at most 49), and
// the week of the turn recorded from line 51 where it is line 25's turn (not kept when the lines
// hold none, or hold it beside another turn).
// A number line that holds no number gives 0; a value the screens offer no option for, and an
// injury threshold outside 1 to 10, gives the field's default.
void ReadPreferenceLines(PrefsRec& prefs, const QStringList& lines);

// Fills `prefs` from valmora.ini: the defaults first (a missing, short or unreadable file leaves
// the rest at them), then the file's lines; tells how the file wrote its paths.
StoredPreferencePaths ReadPreferencesFile(PrefsRec& prefs);

// The turn valmora.ini records as the one last seen, read from the file without touching the
// preferences loaded: what a start holds a new week's files against before its load reads them.
QString TurnSeenInPreferencesFile();
// The same with the week it was recorded with.
RecordedTurn RecordedTurnInPreferencesFile();

// Rewrites valmora.ini whole from Prefs(); the preferences screen shows the two stored paths
// again. A file that cannot be written is reported once until a save succeeds again; false
// then, and the earlier file stays as it was.
bool SavePreferences();
