#include "client/orders/ClubSwitching.h"

#include "client/files/ClubPictures.h"
#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/orders/FixtureList.h"
#include "client/orders/FixtureShowing.h"
#include "client/orders/OrderViews.h"
#include "client/orders/WeeklyChoices.h"

void SelectClub(int index) {
    ProgramState& s = state();
    s.Filling = true;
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
    s.CurClub = index;
    ClubRec& club = s.currentClub();
    // A pending upgrade locks its choice; every empty order takes its first line.
    ApplyWeeklyChoiceRules(club);
    const ClubPictures pictures = ReadClubPictures(club.Code);
    Prefs().ShirtPic = pictures.Shirt;
    Prefs().BadgePic = pictures.Badge;

    // Every club list moves, the club report and the club's pictures show.
    emit clientModel().currentClubChanged();
    RefreshOrderViews();
    if (!s.SameClub && FixtureListCount(club) > 0) {
        FixtureChosen(0);
    }
    s.Filling = false;
}
