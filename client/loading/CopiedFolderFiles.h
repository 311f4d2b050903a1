#pragma once

#include <QString>

#include <vector>

#include "client/model/PrefsRec.h"

// A preference path that named a file at its place in another game folder: replaced by this
// folder's own file of that name when it has one, else left naming the other folder's.
struct OwnFileTaken {
    QString what;       // the file as the preferences screen names it
    QString stored;     // the path valmora.ini held
    QString own;        // this folder's file, used from now on; empty when it has none
    QString goesThere;  // what of this folder's goes into the other folder's file while it has none
};

// A game folder copied whole (a backup, a second disk) with the valmora.ini of an earlier
// version, which wrote every path absolute, still names the original folder's statistics
// database and scout history, so the copy's weeks would go into the original's files. A path
// that names the file at its default place in another game folder (one that holds game.ini),
// while this folder holds its own file of that name, is taken for such a leftover: the field
// names this folder's file instead. Where this folder has no file of that name the path stays,
// but is listed all the same, for the manager to hear where this folder's weeks go. Every other
// path stays as chosen (a database shared from elsewhere). Meant only for a file read as
// StoredPreferencePaths::AllAbsolute: in any later one an absolute path is the manager's choice,
// even one into another game folder.
std::vector<OwnFileTaken> TakeOwnFilesOfCopiedFolder(PrefsRec& prefs);

// One box naming each file taken and the path it replaced, and each path left naming the other
// folder's file with what goes there until another is chosen in Preferences; nothing when the
// list is empty.
void TellOfOwnFilesTaken(const std::vector<OwnFileTaken>& taken);
