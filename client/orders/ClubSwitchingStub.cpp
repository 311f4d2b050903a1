// Stand-ins for the club switch and the club report until they are written; this file goes
// when they land.
#include "client/loading/model/ProgramState.h"
#include "client/orders/ClubReport.h"
#include "client/orders/ClubSwitching.h"

void SelectClub(int index) {
    ProgramState& s = state();
    s.SameClub = index == s.LastClub;
    if (!s.SameClub) {
        s.CurFixture = 1;
        s.LastClub = index;
    }
    s.CurClub = index;
    s.Filling = false;
}

void ShowClubReport(int) {}

// The profile list is filled with the fixture lists.
void FillProfileList();
void FillProfileList() {}
