#include "tools/demo/DemoOrderforms.h"

#include <QDir>

#include "client/files/OrderformFile.h"
#include "client/files/SquadSheet.h"
#include "platform/TextFile.h"
#include "tools/demo/DemoSquadSheets.h"

namespace demo {

namespace {

const QString kAshValeSheet = QStringLiteral("ASHVSQUA.TXT");

}  // namespace

ClubRec demoAshValeWithOrders() {
    const auto sheet =
        ParseSquadSheet(demoSquadSheetLines(kAshValeSheet), SquadSheetClubCode(kAshValeSheet));
    if (!sheet || sheet->club.Fixtures.empty()) {
        return {};
    }
    ClubRec club = sheet->club;
    SetDefaultPitchPositions(club);  // the 4-4-2 of the pitch grid's design
    FixtureRec& f = club.fixture(1);
    f.Defence = 4;
    f.Midfield = 4;
    f.Attack = 2;
    f.DefAgg = 3;
    f.MidAgg = 2;
    f.AttAgg = 4;
    f.Tactics = 10;  // "Pass It"
    f.Captain = 4;
    f.Penalties = 9;
    f.Corners = 7;
    f.FreeKicks = 8;
    f.CornersAiming = 10;
    f.Pace = 3;        // "Medium"
    f.PassLength = 1;  // "Medium"
    f.PassHeight = 0;  // "Low"
    f.TimeChangeOne = 60;
    f.ChangeOneFormation = {1, 2, 6};  // 4-3-3 if losing, 4-4-2 if drawing, 5-3-2 if winning
    f.ChangeOneTactic = {19, 1, 8};    // "Pot Shot", none, "The Wall"
    f.ChangeTwoTactic = {1, 1, 1};
    f.TimeSubOne = 70;
    f.SubOne = {2119, 3112,
                4111};  // "13 for 9", "12 for worst midfielder", "13 for worst defender"
    // Thirteen players who can play; the youth goalkeeper stays available, the injured defender
    // and the suspended midfielder stay off.
    const char* names[13] = {"Ben Oduya",   "Lewis Crane", "Marco Vitti", "Sam Pryor",
                             "Owen Lisle",  "Zé Ribeiro",  "Karl Jensen", "Jan Sørlie",
                             "Peter Quist", "Colm Deasy",  "Rui Falcão",  "Ade Bakare",
                             "Iwan Pugh"};
    for (int k = 1; k <= 13; ++k) {
        f.slot(k).Label = QString::fromUtf8(names[k - 1]);
    }
    // The right-sided striker runs into the channel.
    f.slot(11).X2 = 7800;
    f.slot(11).Y2 = 1680;
    return club;
}

bool writeDemoOrderforms(const QString& folder) {
    const ClubRec club = demoAshValeWithOrders();
    if (club.Code.isEmpty() || !QDir().mkpath(folder + QStringLiteral("/Orderform"))) {
        return false;
    }
    return platform::writeLines(
        folder + QStringLiteral("/Orderform/") + club.Code + QStringLiteral(".txt"),
        OrderformLines(club));
}

}  // namespace demo
