#include "client/orders/ClubSwitching.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include "client/admin/Admin.h"
#include "client/fixtures/Fixt.h"
#include "client/fixtures/FixtureList.h"
#include "client/fixtures/PitchGrid.h"
#include "client/loading/model/ProgramState.h"
#include "client/orders/ClubReport.h"
#include "client/orders/OrderViews.h"
#include "client/orders/PrefsRec.h"
#include "client/reports/LastWk.h"
#include "client/shell/MainMenu.h"
#include "client/squad/Scout.h"
#include "client/squad/SearchResults.h"
#include "client/squad/SquadScr.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {

// True only while the club lists move: their handlers may call back in.
bool SwitchingClub = false;

void moveClubLists(int index) {
    // In this order; a screen not created yet is created here. The auto turn's list, whose row 0
    // is "All Teams", is not moved.
    QComboBox* lists[] = {
        MainMenu::instance().TeamList,      Fixt::instance().TeamList,
        LastWk::instance().TeamList,        PitchGrid::instance().TeamList,
        Scout::instance().TeamList,         SquadScr::instance().TeamList,
        SearchResults::instance().TeamList, Admin::instance().TeamList,
    };
    for (QComboBox* list : lists) {
        list->setCurrentIndex(index);
    }
}

// The club's own picture file: line 1 the shirt picture, line 2 the badge, each line whole.
void readClubPictures(const QString& code) {
    PrefsRec& prefs = Prefs();
    prefs.ShirtPic.clear();
    prefs.BadgePic.clear();
    const QString path = platform::programPath(code + QStringLiteral("pref.ini"));
    if (!QFileInfo::exists(path)) {
        return;
    }
    const std::optional<QStringList> lines = platform::readLines(path);
    if (!lines) {
        return;
    }
    if (!lines->isEmpty()) {
        prefs.ShirtPic = lines->at(0);
    }
    if (lines->size() > 1) {
        prefs.BadgePic = lines->at(1);
    }
}

// A picture that is not set, names no file or cannot be read shows the default picture.
void showPicture(QLabel* box, const QString& path) {
    QPixmap picture;
    if (path.isEmpty() || !QFileInfo::exists(path) || !picture.load(path)) {
        picture = MainMenu::instance().Images(1);
    }
    box->setPixmap(picture);
}

void showClubPictures() {
    showPicture(MainMenu::instance().ShirtImage, Prefs().ShirtPic);
    showPicture(MainMenu::instance().BadgeImage, Prefs().BadgePic);
}

}  // namespace

void SelectClub(int index) {
    ProgramState& s = state();
    s.Filling = true;
    if (SwitchingClub) {
        return;  // the outer call clears Filling when it ends
    }
    if (index < 0 || index >= s.ClubCount()) {
        s.Filling = false;  // no such club: nothing changes
        return;
    }
    if (index != s.LastClub) {
        s.CurFixture = 1;
        s.LastClub = index;
        s.SameClub = false;
    } else {
        s.SameClub = true;
    }
    SwitchingClub = true;
    moveClubLists(index);
    SwitchingClub = false;
    s.CurClub = index;

    ShowClubReport(index);
    RefreshOrderViews();
    if (!s.SameClub && Fixt::instance().lstFixtures->count() > 0) {
        SelectFixtureRow(*Fixt::instance().lstFixtures, 0);
        SelectFixtureRow(*PitchGrid::instance().lstFixtures, 0);
    }

    readClubPictures(s.currentClub().Code);
    showClubPictures();
    s.Filling = false;
}
