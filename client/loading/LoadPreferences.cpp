#include "client/loading/LoadPreferences.h"

#include "client/files/PreferencesFile.h"
#include "client/loading/CopiedFolderFiles.h"
#include "client/loading/PreferenceChanges.h"
#include "client/model/ClientModel.h"

namespace {

// A stored alert club that is not among this week's clubs (or names nobody) shows, and is
// stored, as no club. Without this week's clubs (their file could not be read) a stored club
// stays as it is: it may well be one of them once the file is right.
bool isAlertChoice(const QString& club) {
    if (club == kNoClubSelected) {
        return true;
    }
    if (club.trimmed().isEmpty()) {
        return false;
    }
    if (!weeklyData().ClubExportsRead) {
        return true;
    }
    for (const ClubExportRec& rec : weeklyData().ClubExports) {
        if (rec.ClubName == club) {
            return true;
        }
    }
    return false;
}

}  // namespace

void LoadPreferences(const std::function<void()>& beforeSave) {
    ProgramState& s = state();
    s.Filling = true;
    PrefsRec& p = Prefs();
    // Only an earlier version's file can hold a copied folder's leftovers; the save below adds
    // the mark, so they are looked for, and told of, once.
    std::vector<OwnFileTaken> ownFiles;
    if (ReadPreferencesFile(p) == StoredPreferencePaths::AllAbsolute) {
        ownFiles = TakeOwnFilesOfCopiedFolder(p);
    }
    for (QString& club : p.VidiAlert) {
        if (club.isEmpty() || !isAlertChoice(club)) {
            club = kNoClubSelected;
        }
    }
    emit clientModel().preferencesLoaded();
    if (beforeSave) {
        beforeSave();
    }

    SavePreferences();
    ApplyPreferences();
    TellOfOwnFilesTaken(ownFiles);
    s.Filling = false;
}
