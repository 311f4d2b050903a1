#include "client/loading/PreferencesReader.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <limits>

#include "client/loading/model/ProgramState.h"
#include "client/orders/PreferencesFile.h"
#include "client/orders/PrefsRec.h"
#include "client/shell/LoadTurn.h"
#include "client/shell/Preferences.h"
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
    const qsizetype count = std::min<qsizetype>(lines.size(), qsizetype(layout.size()));
    for (qsizetype n = 0; n < count; ++n) {
        const PreferencesLine& line = layout[n];
        if (line.text) {
            line.text(prefs) = lines[n];
            continue;
        }
        const std::int64_t value =
            platform::wholeNumber(lines[n], std::numeric_limits<std::int64_t>::min(),
                                  std::numeric_limits<std::int64_t>::max())
                .value_or(0);
        if (value < line.min || value > line.max) {
            PrefsRec fallback = defaults;
            line.number(prefs) = line.number(fallback);
        } else {
            line.number(prefs) = static_cast<Integer>(value);
        }
    }
}

namespace {

void showMode(const std::array<QRadioButton*, 3>& options, Integer mode, const QString& file) {
    if (mode < 0 || mode > 2) {
        mode = 2;  // as the backgrounds take it: any other value is a picture file
    }
    options[mode]->setChecked(true);
    // The caption names the picture only while the row takes it from a file.
    options[2]->setText(mode == 2 ? QStringLiteral("From ") + file : QStringLiteral("From File"));
}

void selectOption(QButtonGroup* group, int index) {
    if (QAbstractButton* option = group->button(index)) {
        option->setChecked(true);
    }
}

void showOnPreferencesScreen(const PrefsRec& p) {
    Preferences& screen = Preferences::instance();
    showMode(screen.MainPic, p.MainPic, p.MainPicFile);
    showMode(screen.SquadPic, p.SquadPic, p.SquadPicFile);
    showMode(screen.FixPic, p.FixPic, p.FixPicFile);
    showMode(screen.PitchPic, p.PitchPic, p.PitchPicFile);
    showMode(screen.ScoutPic, p.ScoutPic, p.ScoutPicFile);
    showMode(screen.LastPic, p.LastPic, p.LastPicFile);
    showMode(screen.NewsPic, p.NewsPic, p.NewsPicFile);
    showMode(screen.PrefPic, p.PrefPic, p.PrefPicFile);
    showMode(screen.AutoPic, p.AutoPic, p.AutoPicFile);
    screen.txtPhysio->setText(platform::plainNumber(p.Physio));
    selectOption(screen.WarningsGroup, p.Warnings);
    selectOption(screen.WarnIncGroup, p.WarnInc);
    selectOption(screen.WarnNotGroup, p.WarnNot);
    selectOption(screen.RetTurnGroup, p.RetTurn);
    selectOption(screen.SaveProfGroup, p.SaveProf);
}

void showOnLoadTurn(const PrefsRec& p) {
    LoadTurn& dialog = LoadTurn::instance();
    dialog.txtSquadFile->setText(p.SquadZip);
    dialog.txtWeekFile->setText(p.WeeklyZip);
    // These two options save as they are chosen, whatever Filling says; the values they store
    // are the ones just read.
    selectOption(dialog.btnSqBackupGroup, p.SqBackup);
    selectOption(dialog.btnWkBackupGroup, p.WkBackup);
}

}  // namespace

void LoadPreferences() {
    ProgramState& s = state();
    s.Filling = true;
    PrefsRec& p = Prefs();
    SetPreferenceDefaults(p);
    Preferences& screen = Preferences::instance();
    for (QCheckBox* box : screen.chkVidiOpt) {
        box->setChecked(true);
    }

    if (const auto lines = platform::readLines(PreferencesFilePath())) {
        ReadPreferenceLines(p, *lines);
    }
    if (p.Physio < 1 || p.Physio > 10) {
        p.Physio = 10;
    }

    showOnPreferencesScreen(p);
    showOnLoadTurn(p);
    for (std::size_t i = 0; i < p.VidiWatch.size(); ++i) {
        screen.chkVidiOpt[i]->setChecked(p.VidiWatch[i] == 1);
    }
    for (std::size_t i = 0; i < p.VidiAlert.size(); ++i) {
        if (p.VidiAlert[i].isEmpty()) {
            p.VidiAlert[i] = kNoClubSelected;
        }
        // A club missing from this week's list leaves the list showing nothing.
        QComboBox* list = screen.VidiAlert[i];
        list->setCurrentIndex(list->findText(p.VidiAlert[i]));
    }
    for (std::size_t i = 0; i < p.VidiAlert.size(); ++i) {
        QComboBox* list = screen.VidiAlert[i];
        if (list->currentText().trimmed().isEmpty()) {
            list->setCurrentIndex(list->findText(kNoClubSelected));
            p.VidiAlert[i] = kNoClubSelected;
        }
    }

    SavePreferences();
    ApplyPreferences();
    s.Filling = false;
}
