#pragma once

#include <QString>

#include <vector>

#include "client/model/PrefsRec.h"

// A preference path that named a file at its place in another game folder, replaced by this
// folder's own file of that name.
struct OwnFileTaken {
    QString what;    // the file as the preferences screen names it
    QString stored;  // the path valmora.ini held
    QString own;     // this folder's file, used from now on
};

// A game folder copied whole (a backup, a second disk) with the valmora.ini of an earlier
// version, which wrote every path absolute, still names the original folder's statistics
// database and scout history, so the copy's weeks would go into the original's files. A path
// that names the file at its default place in another game folder (one that holds game.ini),
// while this folder holds its own file of that name, is taken for such a leftover: the field
// names this folder's file instead. Every other path stays as chosen (a database shared from
// elsewhere, a file this folder has none of). Meant only for a file read as
// StoredPreferencePaths::AllAbsolute: in any later one an absolute path is the manager's choice,
// even one into another game folder.
std::vector<OwnFileTaken> TakeOwnFilesOfCopiedFolder(PrefsRec& prefs);

// One box naming each file taken and the path it replaced, and that Preferences can choose the
// other folder's file again; nothing when none was taken.
void TellOfOwnFilesTaken(const std::vector<OwnFileTaken>& taken);
