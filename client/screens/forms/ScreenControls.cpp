/*
 * Gives screens their shared controls and ties them to the client model. The background label is
 * kept over the whole screen by an event filter and redrawn from the preferences on every
 * preferencesChanged. The club list is refilled on clubsLoaded and, for Clubs rows, moved on
 * currentClubChanged, each inside a FillingScope. RunFormLoadStep hands the model a window
 * prompter and reads the game settings, and SendOrderformsFrom shows how a send ended.
 */
#include "client/screens/forms/ScreenControls.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPixmap>

#include "client/files/GameSettings.h"
#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/orders/SendOrderforms.h"
#include "client/screens/forms/BackgroundLabel.h"
#include "client/screens/forms/DefaultBackgrounds.h"
#include "platform/gui/MessageBox.h"

void RunFormLoadStep(QWidget& form) {
    Q_UNUSED(form);
    // Once a screen exists, the screens answer what the logic asks.
    static platform::WindowPrompter screens;
    // The prompter is a function-local static, so every form hands the model the same object,
    // alive for the whole run.
    clientModel().setPrompter(&screens);
    // Qt draws every script from Unicode, so the character set needs no font change: it only
    // decides the code page in which the game's files are read and written.
    EnsureGameSettings();
}

void SendOrderformsFrom(QWidget& screen) {
    const SendOutcome outcome = SendOrderforms();
    // An outcome with an empty title needs no box; a titled one is shown with the sending screen
    // as its parent.
    if (!outcome.title.isEmpty()) {
        platform::messageBox(outcome.text, platform::Buttons::Ok, outcome.icon, outcome.title,
                             &screen);
    }
}

using namespace DefaultBackgrounds;
// Each entry pairs a screen's mode and file fields of PrefsRec with its built-in picture; the main
// menu and scouting have their own pictures, and the other screens share kGeneral.
const BackgroundPreference kMainMenuBackground{&PrefsRec::MainPic, &PrefsRec::MainPicFile,
                                               kMainMenu};
const BackgroundPreference kSquadBackground{&PrefsRec::SquadPic, &PrefsRec::SquadPicFile, kGeneral};
const BackgroundPreference kScoutBackground{&PrefsRec::ScoutPic, &PrefsRec::ScoutPicFile,
                                            kScouting};
const BackgroundPreference kFixturesBackground{&PrefsRec::FixPic, &PrefsRec::FixPicFile, kGeneral};
const BackgroundPreference kPitchBackground{&PrefsRec::PitchPic, &PrefsRec::PitchPicFile, kGeneral};
const BackgroundPreference kLastWeekBackground{&PrefsRec::LastPic, &PrefsRec::LastPicFile,
                                               kGeneral};
const BackgroundPreference kNewsBackground{&PrefsRec::NewsPic, &PrefsRec::NewsPicFile, kGeneral};
const BackgroundPreference kPreferencesBackground{&PrefsRec::PrefPic, &PrefsRec::PrefPicFile,
                                                  kGeneral};
const BackgroundPreference kAutoTurnBackground{&PrefsRec::AutoPic, &PrefsRec::AutoPicFile,
                                               kGeneral};

namespace {

// Keeps a screen's background label over the whole screen as the screen is resized.
class BackgroundFitter : public QObject {
public:
    // Parented to the label, the fitter is destroyed with it; it fits at once because the form may
    // already have its size before any resize event.
    BackgroundFitter(QWidget* form, QLabel* label) : QObject(label), form_(form), label_(label) {
        form->installEventFilter(this);
        fit();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_ && event->type() == QEvent::Resize) {
            fit();
        }
        // Returning false lets the resize reach the form as usual; the filter only watches it.
        return false;
    }

private:
    void fit() {
        label_->setGeometry(form_->rect());
        // Lowering again keeps the picture behind controls added after the label was made.
        label_->lower();
    }
    QWidget* form_;
    QLabel* label_;
};

// "From File" pictures are read from disk every time the preferences take effect.
void showBackground(BackgroundLabel* label, const BackgroundPreference& choice) {
    // A screen not shown yet has had no resize event since it took its size.
    label->setGeometry(label->parentWidget()->rect());
    label->lower();
    const PrefsRec& prefs = Prefs();
    const Integer mode = prefs.*choice.mode;
    const QString& file = prefs.*choice.file;
    // Mode 0 shows the built-in picture; mode 1 (Off), mode 2 with an empty file name, and a file
    // that fails to load all show an empty pixmap.
    if (mode == 0) {
        label->showBuiltIn(choice.defaultPicture);
        return;
    }
    QPixmap picture;
    if (mode != 1 && !file.isEmpty()) {
        // A picture that is gone or unreadable leaves the screen without one.
        picture.load(file);
    }
    label->showPicture(picture);
}

void fillClubList(QComboBox* list, ClubListRows rows) {
    const ProgramState& s = state();
    list->clear();
    // Clearing first keeps repeated refills from stacking rows; with AllTeamsFirst, row 0 is "All
    // Teams" and club i sits at row i + 1, so club 2 is at row 3.
    if (rows == ClubListRows::AllTeamsFirst) {
        list->addItem(QStringLiteral("All Teams"));
    }
    for (const ClubRec& club : s.ManagedClubs) {
        list->addItem(club.Name);
    }
    // AllTeamsFirst always lands on "All Teams"; Clubs lands on CurClub only when the state has a
    // current club.
    if (rows == ClubListRows::AllTeamsFirst) {
        list->setCurrentIndex(0);
    } else if (s.hasCurrentClub()) {
        list->setCurrentIndex(s.CurClub);
    }
}

}  // namespace

void FollowBackground(QWidget& screen, BackgroundLabel* label, const BackgroundPreference& choice) {
    // The label owns the fitter, so it goes with the label. Using the label as the context object
    // drops the connection once the label is destroyed.
    new BackgroundFitter(&screen, label);
    showBackground(label, choice);
    QObject::connect(&clientModel(), &ClientModel::preferencesChanged, label,
                     [label, choice] { showBackground(label, choice); });
}

BackgroundLabel* AddBackground(QWidget& screen) {
    auto* background = new BackgroundLabel(&screen);
    background->setObjectName(QStringLiteral("Background"));
    background->lower();
    return background;
}

void FollowClubs(QComboBox* list, ClubListRows rows) {
    const auto refill = [list, rows] {
        // The scope covers the whole refill, so the change signals from clear, addItem and
        // setCurrentIndex reach the screen's handlers while Filling is set.
        const FillingScope filling;
        fillClubList(list, rows);
    };
    refill();
    ClientModel& model = clientModel();
    QObject::connect(&model, &ClientModel::clubsLoaded, list, refill);
    // Only Clubs rows follow the current club: with AllTeamsFirst every club is one row down, so
    // CurClub would pick the wrong row.
    if (rows == ClubListRows::Clubs) {
        QObject::connect(&model, &ClientModel::currentClubChanged, list, [list] {
            const FillingScope filling;
            if (state().hasCurrentClub()) {
                list->setCurrentIndex(state().CurClub);
            }
        });
    }
}

QComboBox* AddClubList(QWidget& screen, ClubListRows rows) {
    auto* list = new QComboBox(&screen);
    list->setObjectName(QStringLiteral("TeamList"));
    // A fixed place in the top left corner, 260 by 26 pixels, the same on every screen that uses
    // it.
    list->setGeometry(8, 8, 260, 26);
    FollowClubs(list, rows);
    return list;
}
