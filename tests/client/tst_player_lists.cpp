/*
 * Tests the building of the pitch grid's lists, where each player is a line of position then name.
 * A player is unavailable when injury or suspension reaches the limits passed in. An available
 * player whose name fills a slot of the shown fixture is left out. The age and position filters
 * narrow only the available list. squad() fixes one player of each kind, and filters_data derives
 * the expected lists from a table written for that squad, so the two must change together.
 */
#include <QtTest>

#include "client/orders/PlayerLists.h"

// The pitch grid's lists of available and unavailable players for the fixture being shown.
class TestPlayerLists : public QObject {
    Q_OBJECT
private slots:
    void filters_data();
    void filters();
    void limits_data();
    void limits();
    void unavailablePlayerLeavesTheTeamSheet();
    void clubWithoutFixtures();
    void sortedByCharacterCodes();
};

namespace {

// Injury and suspension default to zero, which leaves the player available.
PlayerRec player(const char* position, const char* name, int age, int injury = 0,
                 int suspension = 0) {
    PlayerRec p;
    p.Position = QString::fromLatin1(position);
    p.Name = QString::fromUtf8(name);
    p.Age = static_cast<Integer>(age);
    p.INJ = static_cast<Integer>(injury);
    p.SU = static_cast<Integer>(suspension);
    return p;
}

// One player of every line and age group, one of each on the team sheet, and one who cannot
// play.
ClubRec squad() {
    ClubRec club;
    club.Players = {
        player("AGKP", "Keeper Young", 17),   player("AGKP", "Keeper Old", 18),
        player("DEFC", "Back Young", 16),     player("DEFL", "Back Old", 30),
        player("MIDC", "Mid Young", 17),      player("MIDR", "Mid Old", 25),
        player("STRC", "Striker Young", 17),  player("STRL", "Striker Old", 29),
        player("STRR", "Striker Placed", 22), player("DEFR", "Back Suspended", 17, 0, 1),
    };
    // Fixtures are numbered from 1, so fixture(1) is the single entry made by resize(1). Slot 12
    // holds the placed striker's exact name, which keeps him out of every available list.
    club.Fixtures.resize(1);
    club.FixtureCount = 1;
    club.fixture(1).slot(12).Label = QStringLiteral("Striker Placed");
    return club;
}

}  // namespace

void TestPlayerLists::filters_data() {
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("available");
    // Who each option keeps, written out for the squad above.
    const QStringList ages[] = {
        {"AGKP Keeper Young", "AGKP Keeper Old", "DEFC Back Young", "DEFL Back Old",
         "MIDC Mid Young", "MIDR Mid Old", "STRC Striker Young", "STRL Striker Old"},
        {"AGKP Keeper Old", "DEFL Back Old", "MIDR Mid Old", "STRL Striker Old"},
        {"AGKP Keeper Young", "DEFC Back Young", "MIDC Mid Young", "STRC Striker Young"},
    };
    const char* ageNames[] = {"All Ages", "Seniors", "Youth"};
    // An empty prefix keeps every line for the All rows. DEF keeps DEFC and DEFL alike, so Seniors
    // Def gives only "DEFL Back Old".
    const char* positions[] = {"", "AGKP", "DEF", "MID", "STR"};
    const char* positionNames[] = {"All", "Gkp", "Def", "Mid", "Str"};
    // The loop counters are cast straight into AgeFilter and PositionFilter, so these arrays must
    // follow the enums' order.
    for (int a = 0; a < 3; ++a) {
        for (int p = 0; p < 5; ++p) {
            QStringList expected;
            for (const QString& line : ages[a]) {
                if (line.startsWith(QLatin1String(positions[p]))) {
                    expected << line;
                }
            }
            // Sorted because the lists come back sorted.
            expected.sort();
            QTest::addRow("%s %s", ageNames[a], positionNames[p]) << a << p << expected;
        }
    }
}

void TestPlayerLists::filters() {
    QFETCH(int, age);
    QFETCH(int, position);
    QFETCH(QStringList, available);
    ClubRec club = squad();
    const PlayerLists lists =
        BuildPlayerLists(club, &club.fixture(1), AvailabilityLimits{}, static_cast<AgeFilter>(age),
                         static_cast<PositionFilter>(position));
    QCOMPARE(lists.available, available);
    // The filters act on the available list only.
    QCOMPARE(lists.unavailable, QStringList{QStringLiteral("DEFR Back Suspended")});
}

void TestPlayerLists::limits_data() {
    QTest::addColumn<int>("injuryLimit");
    QTest::addColumn<int>("injury");
    QTest::addColumn<int>("suspension");
    QTest::addColumn<bool>("unavailable");
    // Injury counts once it reaches the limit: 10 points against 10 is out, 9 is in.
    QTest::newRow("built-in limits, 9 injury points") << 10 << 9 << 0 << false;
    QTest::newRow("built-in limits, 10 injury points") << 10 << 10 << 0 << true;
    QTest::newRow("limit 3, 3 injury points") << 3 << 3 << 0 << true;
    QTest::newRow("limit 3, 2 injury points") << 3 << 2 << 0 << false;
    QTest::newRow("one suspension point") << 10 << 0 << 1 << true;
}

void TestPlayerLists::limits() {
    QFETCH(int, injuryLimit);
    QFETCH(int, injury);
    QFETCH(int, suspension);
    QFETCH(bool, unavailable);
    ClubRec club;
    club.Players = {player("MIDC", "Ola Berg", 24, injury, suspension)};
    club.Fixtures.resize(1);
    // The second limit is 1, so the last row's single suspension point is enough.
    const AvailabilityLimits limits{static_cast<Integer>(injuryLimit), 1};
    const PlayerLists lists =
        BuildPlayerLists(club, &club.fixture(1), limits, AgeFilter::AllAges, PositionFilter::All);
    QCOMPARE(lists.unavailable.size(), unavailable ? 1 : 0);
    QCOMPARE(lists.available.size(), unavailable ? 0 : 1);
    // With no slot filled, IsPlayerSelected is true in exactly the rows where the player is
    // unavailable.
    QCOMPARE(IsPlayerSelected(club.Players[0], &club.fixture(1), limits), unavailable);
}

// Every slot holding exactly his name is emptied; a longer name that merely holds his stays,
// and the player with the longer name is not listed as available.
void TestPlayerLists::unavailablePlayerLeavesTheTeamSheet() {
    ClubRec club;
    club.Players = {player("DEFC", "Sam Pry", 24, 0, 2), player("DEFC", "Sam Pryor", 27)};
    // A second fixture shows that only the fixture passed in is cleared.
    club.Fixtures.resize(2);
    FixtureRec& fixture = club.fixture(1);
    fixture.slot(3).Label = QStringLiteral("Sam Pry");
    fixture.slot(13).Label = QStringLiteral("Sam Pry");
    fixture.slot(4).Label = QStringLiteral("Sam Pryor");
    fixture.slot(4).X1 = 6000;
    // Places are set so the test can check that clearing removes the label and leaves X1.
    fixture.slot(3).X1 = 2400;
    club.fixture(2).slot(3).Label = QStringLiteral("Sam Pry");  // another fixture: not shown

    // With default limits, the suspension of 2 makes the first player unavailable before the lists
    // are built.
    RemoveUnavailablePlayers(club, fixture, {});
    const PlayerLists lists =
        BuildPlayerLists(club, &fixture, {}, AgeFilter::AllAges, PositionFilter::All);
    QCOMPARE(fixture.slot(3).Label, QString());
    QCOMPARE(fixture.slot(13).Label, QString());
    QCOMPARE(fixture.slot(3).X1, 2400);  // the slot keeps its place
    QCOMPARE(fixture.slot(4).Label, QStringLiteral("Sam Pryor"));
    QCOMPARE(club.fixture(2).slot(3).Label, QStringLiteral("Sam Pry"));
    QCOMPARE(lists.unavailable, QStringList{QStringLiteral("DEFC Sam Pry")});
    // The player with the longer name stays in slot 4, so he is on the sheet and not listed as
    // available.
    QCOMPARE(lists.available, QStringList{});
}

void TestPlayerLists::clubWithoutFixtures() {
    ClubRec club = squad();
    const PlayerLists lists =
        BuildPlayerLists(club, nullptr, {}, AgeFilter::AllAges, PositionFilter::Str);
    // Nobody stands on a team sheet that does not exist.
    QCOMPARE(lists.available,
             (QStringList{"STRC Striker Young", "STRL Striker Old", "STRR Striker Placed"}));
    QCOMPARE(lists.unavailable, QStringList{QStringLiteral("DEFR Back Suspended")});
}

void TestPlayerLists::sortedByCharacterCodes() {
    ClubRec club;
    club.Players = {player("MIDC", "\xc3\x89mile Roux", 20), player("MIDC", "zak Poole", 20),
                    player("MIDC", "Zed Hart", 20), player("DEFC", "Ann Lee", 20),
                    player("MIDC", "Abe Lund", 20)};
    // The position prefix sorts first, so "DEFC Ann Lee" comes before "MIDC Abe Lund".
    const PlayerLists lists =
        BuildPlayerLists(club, nullptr, {}, AgeFilter::AllAges, PositionFilter::All);
    // Capitals before small letters, letters with accents after both, whatever the desktop's
    // language.
    QCOMPARE(lists.available,
             (QStringList{"DEFC Ann Lee", "MIDC Abe Lund", "MIDC Zed Hart", "MIDC zak Poole",
                          QString::fromUtf8("MIDC \xc3\x89mile Roux")}));
}

// Creates the application and runs each private slot in turn.
QTEST_MAIN(TestPlayerLists)
#include "tst_player_lists.moc"
