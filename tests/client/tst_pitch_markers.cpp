/*
 * Exercises the team-sheet marker helpers without a window: captions built from a fixture slot and
 * read back, snapping points to the pitch grid, the player panel's text, and the edits that moves,
 * list drops, take-offs and arrows make. Each test builds its own FixtureRec. Picture positions,
 * the managed clubs and the OrdersChanged flag sit outside the fixture, in the shared model that
 * init resets. Data-driven tests pair a _data method that fills columns with a body that fetches
 * them in the same order.
 */
#include <QtTest>

#include "client/files/FieldArea.h"
#include "client/matchorders/PitchMarkers.h"
#include "client/matchorders/PlayerInfo.h"
#include "client/matchorders/TeamSheet.h"
#include "client/model/ClientModel.h"
#include "client/model/MarkerPositions.h"
#include "client/model/ProgramState.h"

// The team-sheet markers' captions, the grid a marker snaps to, the player panel's text and
// what the drops and the arrows do to the team sheet, without a window.
class TestPitchMarkers : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so each starts with no managed club and
    // OrdersChanged false; emptyPlayerInfo and the keeper arrow row rely on that.
    void init();
    void captions_data();
    void captions();
    void nameReadBackFromACaption_data();
    void nameReadBackFromACaption();
    void snap_data();
    void snap();
    void playerInfo();
    void emptyPlayerInfo();
    void moveRefusedOntoATakenArea();
    void playerSentBackToTheList();
    void arrowMarksTheOrdersUnsaved_data();
    void arrowMarksTheOrdersUnsaved();
};

void TestPitchMarkers::init() {
    ClientModel::instance().reset();
}

void TestPitchMarkers::captions_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    // Captain, penalties, corners, free kicks: the slots taking them.
    QTest::addColumn<QList<int>>("takers");
    QTest::addColumn<QString>("caption");
    const QList<int> nobody{0, 0, 0, 0};
    // Empty slots get the generic caption and no role suffix even when every role points at them,
    // as the takers of 1 for the keeper show.
    QTest::newRow("empty keeper") << 1 << "" << QList<int>{1, 1, 1, 1} << "Player 1";
    QTest::newRow("empty outfield") << 5 << "" << QList<int>{5, 5, 5, 5} << "Player 5";
    // Slots 12 and 13 are the substitutes, numbered from 1 in the caption, so slot 12 reads
    // Substitute 1.
    QTest::newRow("empty first substitute") << 12 << "" << nobody << "Player 12 (Substitute 1)";
    QTest::newRow("empty second substitute") << 13 << "" << nobody << "Player 13 (Substitute 2)";
    QTest::newRow("no role") << 7 << "Karl Jensen" << QList<int>{1, 2, 3, 4} << "7. Karl Jensen";
    QTest::newRow("captain") << 4 << "Sam Pryor" << QList<int>{4, 9, 7, 8} << "4. Sam Pryor (Cap)";
    QTest::newRow("penalties") << 9 << "Rui Falcão" << QList<int>{4, 9, 7, 8}
                               << "9. Rui Falcão (Pen)";
    QTest::newRow("corners") << 7 << "Zé Ribeiro" << QList<int>{4, 9, 7, 8}
                             << "7. Zé Ribeiro (Cor)";
    QTest::newRow("free kicks") << 8 << "Jan Sørlie" << QList<int>{4, 9, 7, 8}
                                << "8. Jan Sørlie (FK)";
    // Roles are listed in the fixed order Cap, Pen, Cor, FK, joined by a comma and a space.
    QTest::newRow("captain and free kicks")
        << 7 << "Karl Jensen" << QList<int>{7, 1, 2, 7} << "7. Karl Jensen (Cap, FK)";
    QTest::newRow("penalties and corners")
        << 10 << "Iwan Pugh" << QList<int>{1, 10, 10, 2} << "10. Iwan Pugh (Pen, Cor)";
    QTest::newRow("all four") << 11 << "Colm Deasy" << QList<int>{11, 11, 11, 11}
                              << "11. Colm Deasy (Cap, Pen, Cor, FK)";
    QTest::newRow("keeper as captain")
        << 1 << "Ben Oduya" << QList<int>{1, 3, 3, 3} << "1. Ben Oduya (Cap)";
    // A substitute slot never gets a role suffix, even when it is named for all four roles.
    QTest::newRow("substitute named as taker")
        << 12 << "Tom Harker" << QList<int>{12, 12, 12, 12} << "12. Tom Harker";
    // The name is copied as it stands after the slot number, a full stop and a space, so its
    // leading, doubled and trailing spaces survive.
    QTest::newRow("blank name kept") << 3 << " Owen  Lisle " << nobody << "3.  Owen  Lisle ";
}

void TestPitchMarkers::captions() {
    QFETCH(int, slot);
    QFETCH(QString, name);
    QFETCH(QList<int>, takers);
    QFETCH(QString, caption);
    // Only the fetched slot's label and the four takers are set on a default FixtureRec.
    FixtureRec fixture;
    fixture.slot(slot).Label = name;
    fixture.Captain = static_cast<Integer>(takers[0]);
    fixture.Penalties = static_cast<Integer>(takers[1]);
    fixture.Corners = static_cast<Integer>(takers[2]);
    fixture.FreeKicks = static_cast<Integer>(takers[3]);
    QCOMPARE(MarkerCaption(fixture, slot), caption);
    // What the caption says about the slot reads back the same.
    const std::optional<QString> read = MarkerPlayerName(caption);
    // An empty label must read back as no name, and any other label as some name.
    QCOMPARE(read.has_value(), !name.isEmpty());
    // A name with a leading space is only checked for presence; its exact text is not compared.
    if (read && !name.startsWith(u' ')) {
        QCOMPARE(*read, name);
    }
}

void TestPitchMarkers::nameReadBackFromACaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");  // "<none>" for an empty marker
    QTest::newRow("empty caption") << ""
                                   << "<none>";
    QTest::newRow("empty marker") << "Player 7"
                                  << "<none>";
    QTest::newRow("empty substitute") << "Player 13 (Substitute 2)"
                                      << "<none>";
    QTest::newRow("plain") << "7. Karl Jensen"
                           << "Karl Jensen";
    QTest::newRow("roles") << "11. Colm Deasy (Cap, Pen, Cor, FK)"
                           << "Colm Deasy";
    // Only the exact "Player " prefix marks an empty marker, so the lower-case caption is read
    // like a numbered one and yields "7".
    QTest::newRow("lower case player") << "player 7"
                                       << "7";
}

void TestPitchMarkers::nameReadBackFromACaption() {
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(MarkerPlayerName(caption).value_or(QStringLiteral("<none>")), name);
}

void TestPitchMarkers::snap_data() {
    // The rows show the grid: columns every 1800 from 600 to 7800, and rows every 1080 from 600 to
    // 4920.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("snapped");
    QTest::newRow("on a grid point") << QPoint(2400, 1680) << QPoint(2400, 1680);
    // 1500 is half-way between 600 and 2400, and ties go to the even column counted from 600, so
    // 600 (index 0); 3300 ties between 2400 and 4200 and goes to 4200 (index 2).
    QTest::newRow("half-way x, to the even column") << QPoint(1500, 600) << QPoint(600, 600);
    QTest::newRow("half-way x, even above") << QPoint(3300, 600) << QPoint(4200, 600);
    QTest::newRow("x past half-way") << QPoint(1501, 600) << QPoint(2400, 600);
    // 5100 is the tie between 4200 (index 2) and 6000 (index 3), so it goes to 4200.
    QTest::newRow("x = 5100") << QPoint(5100, 600) << QPoint(4200, 600);
    // Points off the pitch clamp to the nearest edge column or row.
    QTest::newRow("beyond the right edge") << QPoint(9000, 600) << QPoint(7800, 600);
    QTest::newRow("far right") << QPoint(8700, 4920) << QPoint(7800, 4920);
    // Rows tie the same way: 1140 lies half-way between 600 and 1680 and goes to 600, row 0, while
    // 2220 goes to 2760, row 2.
    QTest::newRow("half-way y, to the even row") << QPoint(600, 1140) << QPoint(600, 600);
    QTest::newRow("half-way y, even below") << QPoint(600, 2220) << QPoint(600, 2760);
    QTest::newRow("above the top") << QPoint(600, 30) << QPoint(600, 600);
    QTest::newRow("below the bottom") << QPoint(600, 6000) << QPoint(600, 4920);
    QTest::newRow("left of the pitch") << QPoint(-400, -400) << QPoint(600, 600);
}

void TestPitchMarkers::snap() {
    QFETCH(QPoint, point);
    QFETCH(QPoint, snapped);
    QCOMPARE(SnapToGrid(point), snapped);
}

void TestPitchMarkers::playerInfo() {
    // Each number shown is distinct, so a field printed in the wrong place changes the text.
    PlayerRec p;
    p.Name = QStringLiteral("Karl Jensen");
    p.Position = QStringLiteral("MIDC");
    p.SK = 3;
    p.RS = 148;
    p.TS = 152;
    p.Age = 24;
    p.PA = 17;
    p.CO = 16;
    p.TA = 9;
    p.RU = 12;
    p.SH = 8;
    p.DR = 11;
    p.DF = 7;
    p.OF = 6;
    p.FL = 10;
    p.ST = 13;
    p.CR = 15;
    p.CareerApps = 131;
    p.INJ = 2;
    p.SeasonPerf = 0;
    p.Goals = 4;
    p.SpecialSkill = QStringLiteral("PENS");
    // The panel is five lines joined by CRLF with fixed spacing, including two spaces after
    // Dribble and nothing after the special skill.
    QCOMPARE(PlayerInfoText(p),
             QStringLiteral("Karl Jensen (MIDC)     Skill 3       Real Skill 148      Total Skill "
                            "152      Age 24\r\n"
                            "      Pass 17       Control 16         Tackle 9           Run 12\r\n"
                            "     Shoot 8       Dribble  11          DefHd 7         OffHd 6\r\n"
                            "     Flair 10           Strength 13     Creativity 15       Games "
                            "Played 131\r\n"
                            "Injury pts  2    Season Performance  0    Goals 4   Special Skill: "
                            "PENS"));
}

void TestPitchMarkers::emptyPlayerInfo() {
    // No club at all, or an index no player has: the empty record.
    for (int index : {0, 1, -3}) {
        // With no managed club after the reset, every index gives the default record: empty name
        // and position, every number 0.
        QCOMPARE(
            PlayerInfoText(SquadPlayerOrEmpty(index)),
            QStringLiteral(" ()     Skill 0       Real Skill 0      Total Skill 0      Age 0\r\n"
                           "      Pass 0       Control 0         Tackle 0           Run 0\r\n"
                           "     Shoot 0       Dribble  0          DefHd 0         OffHd 0\r\n"
                           "     Flair 0           Strength 0     Creativity 0       Games "
                           "Played 0\r\n"
                           "Injury pts  0    Season Performance  0    Goals 0   Special "
                           "Skill: "));
    }
}

// The pictures stand where the design puts them: a move onto any of their areas is refused,
// the dragged marker's own included, and the keeper never moves.
void TestPitchMarkers::moveRefusedOntoATakenArea() {
    // Only slot 3 gets coordinates here; the refusals below depend on the picture areas, not on
    // what the fixture holds.
    FixtureRec fixture;
    fixture.slot(3).X1 = 2400;
    fixture.slot(3).Y1 = 4920;
    // Marker numbers count from 0, so marker 2 moves slot 3 and marker 0 is the keeper in slot 1.
    QVERIFY(!MoveMarker(fixture, 2, QPoint(2500, 4900)));  // its own area
    QVERIFY(!MoveMarker(fixture, 2, QPoint(6100, 2800)));  // marker 7's
    QVERIFY(!MoveMarker(fixture, 0, QPoint(4200, 1680)));  // the keeper, onto a free area
    // Refused moves leave the fixture untouched.
    QCOMPARE(fixture.slot(1).X1, 0);
    QCOMPARE(fixture.slot(3).X1, 2400);
    // An accepted move stores the snapped drop point, so (4000, 1500) becomes (4200, 1680).
    QVERIFY(MoveMarker(fixture, 2, QPoint(4000, 1500)));
    QCOMPARE(QPoint(fixture.slot(3).X1, fixture.slot(3).Y1), QPoint(4200, 1680));
    // The picture has not moved yet: once it has, its old area is free and the new one taken.
    SetPlayerPicPosition(2, QPoint(4200, 1680));
    // Marker 2's picture now covers (4200, 1680), so marker 5 is refused there but may take (2400,
    // 4920), the area that picture left.
    QVERIFY(!MoveMarker(fixture, 5, QPoint(4200, 1680)));
    QVERIFY(MoveMarker(fixture, 5, QPoint(2400, 4920)));
    // The keeper's picture stays where it was through all of this.
    QCOMPARE(PlayerPicPosition(0), QPoint(4080, 5880));
}

void TestPitchMarkers::playerSentBackToTheList() {
    // A single managed club with one player gives the entry lookup a squad to search.
    ClientModel::instance().reset();
    ProgramState& s = state();
    s.ManagedClubs.resize(1);
    PlayerRec p;
    p.Name = QStringLiteral("Owen Lisle");
    p.Position = QStringLiteral("DEFC");
    s.ManagedClubs[0].Players = {p};
    // A returned entry is the position, a space, then the name, the same form the list drop below
    // is given.
    QCOMPARE(ReturnedPlayerEntry(QStringLiteral("Owen Lisle")), QStringLiteral("DEFC Owen Lisle"));
    // A name the squad does not know keeps its name and has no position.
    QCOMPARE(ReturnedPlayerEntry(QStringLiteral("owen lisle")), QStringLiteral(" owen lisle"));

    FixtureRec fixture;
    fixture.slot(4).Label = QStringLiteral("Owen Lisle");
    fixture.slot(4).X2 = 600;
    // Dropping a list entry onto an occupied slot returns the name it displaces.
    QCOMPARE(PlaceFromList(fixture, 4, QStringLiteral("STRC Colm Deasy"), QPoint(6000, 600)),
             QStringLiteral("Owen Lisle"));
    // The position prefix is stripped from the label, the marker takes the drop point, and the
    // arrow end X2 is kept.
    QCOMPARE(fixture.slot(4).Label, QStringLiteral("Colm Deasy"));
    QCOMPARE(QPoint(fixture.slot(4).X1, fixture.slot(4).Y1), QPoint(6000, 600));
    QCOMPARE(fixture.slot(4).X2, 600);
    // Taking a player off returns the label once; a second call on the now empty slot returns an
    // empty string.
    QCOMPARE(TakeOff(fixture, 4), QStringLiteral("Colm Deasy"));
    QCOMPARE(TakeOff(fixture, 4), QString());
    // Taking off leaves the marker's coordinates where they were.
    QCOMPARE(fixture.slot(4).X1, 6000);
}

void TestPitchMarkers::arrowMarksTheOrdersUnsaved_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QPoint>("end");    // the point given, twips; none to remove the arrow
    QTest::addColumn<QPoint>("arrow");  // X2, Y2 afterwards
    QTest::addColumn<bool>("marked");
    // (5000, 3500) snaps to the nearest grid point: 4200 is 800 away against 1000 for 6000, and
    // 3840 is 340 away against 740 for 2760.
    QTest::newRow("added, snapped to the grid")
        << 4 << QPoint(5000, 3500) << QPoint(4200, 3840) << true;
    QTest::newRow("moved") << 11 << QPoint(4200, 1680) << QPoint(4200, 1680) << true;
    // A null point asks for removal, which clears the arrow end to (0, 0) and still marks the
    // orders changed.
    QTest::newRow("removed") << 11 << QPoint() << QPoint(0, 0) << true;
    // The keeper cannot get an arrow: the call returns false, X2 and Y2 stay 0 and OrdersChanged
    // stays false.
    QTest::newRow("the keeper has none") << 1 << QPoint(4200, 1680) << QPoint(0, 0) << false;
}

// An arrow is written into the orderform: the team sheet's own step marks the orders unsaved,
// whichever window gave it. Slot 11 points to D5, as in the demo.
void TestPitchMarkers::arrowMarksTheOrdersUnsaved() {
    QFETCH(int, slot);
    QFETCH(QPoint, end);
    QFETCH(QPoint, arrow);
    QFETCH(bool, marked);
    FixtureRec fixture;
    // Slot 11 starts with an arrow to (7800, 1680), which the moved and removed rows change.
    fixture.slot(11).X2 = 7800;
    fixture.slot(11).Y2 = 1680;
    // QPoint() is the null point (0, 0), the column's way of asking for removal;
    // RemoveMovementArrow's result is not checked.
    if (end.isNull()) {
        RemoveMovementArrow(fixture, slot);
    } else {
        QCOMPARE(AddMovementArrow(fixture, slot, end), marked);
    }
    QCOMPARE(QPoint(fixture.slot(slot).X2, fixture.slot(slot).Y2), arrow);
    // The flag is in the shared program state, not the fixture, and the reset before each row
    // makes it start false.
    QCOMPARE(state().OrdersChanged, marked);
}

// Runs the tests with only a QCoreApplication, since no widget is created.
QTEST_GUILESS_MAIN(TestPitchMarkers)
#include "tst_pitch_markers.moc"
