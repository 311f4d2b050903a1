#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "client/loading/model/ClubRecords.h"

struct PrefsRec;

// valmora.ini: 49 lines with no keys, each value known only by its line number. Numbers are in
// print form, texts stand as they are.
namespace PreferencesFile {
inline constexpr const char* kFileName = "valmora.ini";
inline constexpr int kLineCount = 49;
}  // namespace PreferencesFile

// The path of valmora.ini in the program folder.
QString PreferencesFilePath();

// The file's 49 lines for `prefs`, in file order.
QStringList PreferencesFileLines(const PrefsRec& prefs);

// Rewrites valmora.ini whole from Prefs(); the preferences screen shows the two stored paths
// again. A file that cannot be written is reported once until a save succeeds again; false
// then, and the earlier file stays as it was.
bool SavePreferences();

// Puts the injury threshold in line with Prefs(); the ten screens' backgrounds and the fixture
// view follow. "From File" pictures are read from disk on every call.
void ApplyPreferences();

// What stands on one line of the file: a number field (with the values its screen offers) or a
// text field. The reader and the writer share this one table, so they cannot drift apart.
struct PreferencesLine {
    Integer& (*number)(PrefsRec&) = nullptr;
    QString& (*text)(PrefsRec&) = nullptr;
    Integer min = 0;  // the values a number field may take
    Integer max = 0;
};

// Line n of the file is entry n - 1.
const std::vector<PreferencesLine>& PreferencesLayout();
