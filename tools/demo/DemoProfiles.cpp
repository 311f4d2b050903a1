#include "tools/demo/DemoProfiles.h"

#include <QDir>

#include "client/files/FieldArea.h"
#include "client/files/Profiles.h"
#include "platform/TextFile.h"
#include "tools/demo/DemoOrderforms.h"

namespace demo {

namespace {

// The team-sheet lines end at line 61; the arrow lines follow.
constexpr int kLinesBeforeArrows = 61;

// The grid point of a field area; (0, 0), no position, for anything else.
QPoint areaPoint(const char* area) {
    return FieldAreaPosition(QString::fromLatin1(area)).value_or(QPoint());
}

void placeAt(FixtureRec& f, int slot, const char* area) {
    const QPoint at = areaPoint(area);
    f.slot(slot).X1 = at.x();
    f.slot(slot).Y1 = at.y();
}

void arrowTo(FixtureRec& f, int slot, const char* area) {
    const QPoint at = areaPoint(area);
    f.slot(slot).X2 = at.x();
    f.slot(slot).Y2 = at.y();
}

// The first fixture's side pressing high, its full-backs and wide men pushing on.
FixtureRec pressingAtHome(FixtureRec f) {
    f.Tactics = 1;  // "Pressure"
    f.DefAgg = 3;
    f.MidAgg = 4;
    f.AttAgg = 4;
    f.Pace = 4;
    for (int k = 2; k <= 11; ++k) {
        f.slot(k).X2 = 0;
        f.slot(k).Y2 = 0;
    }
    arrowTo(f, 2, "B1");
    arrowTo(f, 5, "B5");
    arrowTo(f, 6, "D1");
    arrowTo(f, 9, "D5");
    return f;
}

// An older plan for cup ties: three at the back and five across midfield.
FixtureRec cupThreeFiveTwo(FixtureRec f) {
    f.Defence = 3;
    f.Midfield = 5;
    f.Attack = 2;
    f.Tactics = 13;  // "Standard"
    f.DefAgg = 2;
    f.MidAgg = 3;
    f.AttAgg = 3;
    const char* names[13] = {"Tom Harker",  "Lewis Crane", "Marco Vitti", "Sam Pryor",
                             "Owen Lisle",  "Zé Ribeiro",  "Karl Jensen", "Jan Sørlie",
                             "Peter Quist", "Colm Deasy",  "Iwan Pugh",   "Ade Bakare",
                             "Rui Falcão"};
    const char* areas[13] = {"",   "A2", "A3", "A4", "C1", "C2", "C3",
                             "C4", "C5", "E2", "E4", "",   ""};
    for (int k = 1; k <= 13; ++k) {
        f.slot(k).Label = QString::fromUtf8(names[k - 1]);
        if (k >= 2 && k <= 11) {
            placeAt(f, k, areas[k - 1]);
        }
    }
    return f;
}

}  // namespace

bool writeDemoProfiles(const QString& folder) {
    const ClubRec club = demoAshValeWithOrders();
    const QString profiles = folder + QStringLiteral("/Profiles/");
    if (club.Fixtures.empty() || !QDir().mkpath(profiles)) {
        return false;
    }
    const FixtureRec& first = club.fixture(1);
    return platform::writeLines(profiles + QStringLiteral("Ash Vale pressing at home.txt"),
                                ProfileLines(pressingAtHome(first))) &&
           platform::writeLines(profiles + QStringLiteral("Ash Vale cup 3-5-2.txt"),
                                ProfileLines(cupThreeFiveTwo(first)).mid(0, kLinesBeforeArrows));
}

}  // namespace demo
