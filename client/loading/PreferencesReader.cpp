/*
 * Fills the preferences record from the preferences file's lines, using a layout table that maps
 * each line's position to either a text field or a bounded number field. A number outside its
 * bounds falls back to the field's default. LoadPreferences resets the record, reads the file,
 * corrects the injury threshold and the alert clubs, and signals the screens. It then saves and
 * applies the result, with Filling held true throughout.
 */
#include "client/loading/PreferencesReader.h"


#include <algorithm>
#include <limits>

#include "client/loading/model/ClientModel.h"
#include "client/orders/PreferencesFile.h"
#include "client/orders/PrefsRec.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

void SetPreferenceDefaults(PrefsRec& prefs) {
    PrefsRec fresh;
    fresh.MainPicFile = prefs.MainPicFile;
    fresh.SquadPicFile = prefs.SquadPicFile;
    fresh.FixPicFile = prefs.FixPicFile;
    fresh.PitchPicFile = prefs.PitchPicFile;
    fresh.ScoutPicFile = prefs.ScoutPicFile;
    fresh.LastPicFile = prefs.LastPicFile;
    fresh.NewsPicFile = prefs.NewsPicFile;
    fresh.PrefPicFile = prefs.PrefPicFile;
    fresh.AutoPicFile = prefs.AutoPicFile;
    fresh.LastTurnId = prefs.LastTurnId;
    // The current club's pictures are not preferences of the file at all.
    fresh.ShirtPic = prefs.ShirtPic;
    fresh.BadgePic = prefs.BadgePic;
    prefs = fresh;
}

void ReadPreferenceLines(PrefsRec& prefs, const QStringList& lines) {
    const std::vector<PreferencesLine>& layout = PreferencesLayout();
    const PrefsRec defaults;
    // Lines beyond the layout are ignored. Fields past the end of a short file keep whatever the
    // caller put there, which is the defaults in LoadPreferences.
    const qsizetype count = std::min<qsizetype>(lines.size(), qsizetype(layout.size()));
    for (qsizetype n = 0; n < count; ++n) {
        const PreferencesLine& line = layout[n];
        if (line.text) {
            line.text(prefs) = lines[n];
            continue;
        }
        // Text that is not a number reads as 0, which is then range-checked like any other value.
        // If a field's minimum is 1, "abc" gives 0, fails the check and takes the default.
        const std::int64_t value =
            platform::wholeNumber(lines[n], std::numeric_limits<std::int64_t>::min(),
                                  std::numeric_limits<std::int64_t>::max())
                .value_or(0);
        if (value < line.min || value > line.max) {
            // A field's default is read from a non-const copy, because the accessor in the layout
            // is applied to a mutable record.
            PrefsRec fallback = defaults;
            line.number(prefs) = line.number(fallback);
        } else {
            line.number(prefs) = static_cast<Integer>(value);
        }
    }
}

namespace {

// A stored alert club that is not among this week's clubs (or names nobody) shows, and is
// stored, as no club.
bool isAlertChoice(const QString& club) {
    if (club == kNoClubSelected) {
        return true;
    }
    // A blank name is not a valid choice, even though an empty one is replaced the same way in the
    // caller.
    if (club.trimmed().isEmpty()) {
        return false;
    }
    for (const ClubExportRec& rec : weeklyData().ClubExports) {
        if (rec.ClubName == club) {
            return true;
        }
    }
    return false;
}

}  // namespace

void LoadPreferences() {
    ProgramState& s = state();
    s.Filling = true;
    PrefsRec& p = Prefs();
    SetPreferenceDefaults(p);

    if (const auto lines = platform::readLines(PreferencesFilePath())) {
        ReadPreferenceLines(p, *lines);
    }
    if (p.Physio < 1 || p.Physio > 10) {
        p.Physio = 10;
    }
    for (QString& club : p.VidiAlert) {
        if (club.isEmpty() || !isAlertChoice(club)) {
            club = kNoClubSelected;
        }
    }
    emit clientModel().preferencesLoaded();

    // Writing the file back replaces any out-of-range or stale value in it with the corrected one.
    SavePreferences();
    ApplyPreferences();
    s.Filling = false;
}
