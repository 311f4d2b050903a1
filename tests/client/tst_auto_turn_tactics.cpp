/*
 * Tests the orders the auto turn adds to a fixture besides its team sheet: set-piece takers,
 * planned substitutions, the fixed orders and the losing tactic of the first change. Each case
 * builds a club from a one-line sheet through slotted, which also fills a SlotTable giving each of
 * the thirteen slots its player's number in the club. Club, table and a FixtureRec then go to
 * SetPieceTakers, PlannedSubstitutions or FixtureOrders. Fields are preset to values the code
 * would not pick, so the checks can tell the fields a call overwrites from those it leaves alone.
 */
#include <QtTest>

#include <set>

#include "client/autoturn/SetPiecesAndTactics.h"
#include "platform/Random.h"

namespace {

// Thirteen players in slot order, each "POSITION" or "POSITION:SKILL" ("_" a blank in the
// skill); "-" for no player.
ClubRec slotted(const QString& text, SlotTable& slotIdx) {
    // The table is reset first so no slot keeps a player from an earlier sheet. A "-" entry adds
    // no player and leaves its slot as reset. Each other slot gets club.playerCount() read just
    // after its player is added, so for "AGKP - DEFC" slot 1 gets 1 and slot 3 gets 2. Entries
    // past the thirteenth are ignored.
    ClubRec club;
    slotIdx = {};
    const QStringList entries = text.split(u' ', Qt::SkipEmptyParts);
    for (int n = 1; n <= entries.size() && n <= 13; ++n) {
        if (entries[n - 1] == u"-") {
            continue;
        }
        const QStringList f = entries[n - 1].split(u':');
        PlayerRec p;
        p.Name = QStringLiteral("p%1").arg(n);
        p.Position = f.value(0);
        // Without a colon f.value(1) is empty, so the player has no skill; "_" turns into a blank
        // so that a skill with a blank in it can be written in a sheet split at blanks.
        p.SpecialSkill = f.value(1).replace(u'_', u' ');
        club.Players.push_back(p);
        slotIdx[static_cast<size_t>(n - 1)] = club.playerCount();
    }
    return club;
}

// A full sheet with no special skills: the eleven starters in slots 1 to 11, then substitutes in
// slots 12 and 13.
const QString kPlain =
    QStringLiteral("AGKP DEFL DEFC DEFC DEFR MIDL MIDC MIDC MIDR STRC STRC MIDL STRR");

}  // namespace

// The orders the auto turn gives a fixture besides its team sheet.
class TestAutoTurnTactics : public QObject {
    Q_OBJECT
private slots:
    void takers_data();
    void takers();
    void substitutions_data();
    void substitutions();
    void fixedOrders_data();
    void fixedOrders();
    void losingTacticOnlyFromTheSeven();
};

void TestAutoTurnTactics::takers_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QList<int>>("expected");  // captain, penalties, corners, free kicks
    QTest::newRow("no special skill: shirts 7 and 11") << kPlain << QList<int>{7, 11, 7, 11};
    // Slot 3 carries CAP, slot 10 PENS, slot 6 DBP and slot 9 FK, which gives 3, 10, 6, 9 in the
    // column order captain, penalties, corners, free kicks.
    QTest::newRow("each skill to its own shirt")
        << "AGKP DEFL DEFC:CAP DEFC DEFR MIDL:DBP MIDC MIDC MIDR:FK STRC:PENS STRC MIDL STRR"
        << QList<int>{3, 10, 6, 9};
    // Slots 4 and 9 both carry PENS and slot 9 takes penalties, while the other roles keep the
    // defaults 7 and 11.
    QTest::newRow("the later shirt wins")
        << "AGKP DEFL DEFC DEFC:PENS DEFR MIDL MIDC MIDC MIDR:PENS STRC STRC MIDL STRR"
        << QList<int>{7, 9, 7, 11};
    // CAP on the keeper in slot 1 makes him captain; a keeper is not passed over.
    QTest::newRow("a captain in goal") << "AGKP:CAP DEFL DEFC DEFC DEFR MIDL MIDC MIDC MIDR "
                                          "STRC STRC MIDL STRR"
                                       << QList<int>{1, 11, 7, 11};
    // Skills match only as written in capitals and with no blanks: "cap", "CAP " (from "CAP_"),
    // "Pens" and "fk" all leave the defaults.
    QTest::newRow("other case or a blank matches nothing")
        << "AGKP DEFL:cap DEFC:CAP_ DEFC:Pens DEFR:fk MIDL MIDC MIDC MIDR STRC STRC MIDL STRR"
        << QList<int>{7, 11, 7, 11};
    // FK and CAP on slots 12 and 13 give nothing, so only slots 1 to 11 are searched.
    QTest::newRow("substitutes take no role")
        << "AGKP DEFL DEFC DEFC DEFR MIDL MIDC MIDC MIDR STRC STRC MIDL:FK STRR:CAP"
        << QList<int>{7, 11, 7, 11};
    // Slots 1 and 7 hold no player, yet the expected defaults are still 7 and 11.
    QTest::newRow("an empty slot takes nothing")
        << "- DEFL DEFC DEFC DEFR MIDL - MIDC MIDR STRC STRC MIDL STRR" << QList<int>{7, 11, 7, 11};
}

void TestAutoTurnTactics::takers() {
    QFETCH(QString, sheet);
    QFETCH(QList<int>, expected);
    SlotTable slotIdx;
    const ClubRec club = slotted(sheet, slotIdx);
    FixtureRec fixture;
    // Preset to 4 so that the final check shows SetPieceTakers sets it to 0 rather than leaving it
    // as it was.
    fixture.CornersAiming = 4;
    SetPieceTakers(club, slotIdx, fixture);
    QCOMPARE((QList<int>{fixture.Captain, fixture.Penalties, fixture.Corners, fixture.FreeKicks}),
             expected);
    QCOMPARE(fixture.CornersAiming, Integer{0});
}

void TestAutoTurnTactics::substitutions_data() {
    QTest::addColumn<QString>("sub1");
    QTest::addColumn<QString>("sub2");
    QTest::addColumn<QList<int>>("one");  // minute, losing, drawing, winning
    QTest::addColumn<QList<int>>("two");
    // The same values substitutions() presets before each call, so a row expecting them proves the
    // call left that substitution alone.
    const QList<int> kept = {99, 1, 2, 3};  // what the fixture had
    // sub1 fills slot 12 and sub2 slot 13; each list gives the minute, then the entries for
    // losing, drawing and winning that the fixture must end with.
    QTest::newRow("defender, midfielder")
        << "DEFL"
        << "MIDC" << QList<int>{50, 3111, 3111, 0} << QList<int>{70, 4112, 4112, 0};
    QTest::newRow("midfielder, attacker")
        << "MIDL"
        << "STRR" << QList<int>{50, 3112, 3112, 0} << QList<int>{70, 4113, 4113, 0};
    QTest::newRow("attacker, defender")
        << "STRC"
        << "DEFR" << QList<int>{50, 3113, 3113, 0} << QList<int>{70, 4111, 4111, 0};
    // With slot 13 empty, only the first substitution is planned and the second keeps its preset
    // minute and entries.
    QTest::newRow("no second substitute: his change kept")
        << "MIDR"
        << "-" << QList<int>{50, 3112, 3112, 0} << kept;
    // A keeper in slot 12 plans nothing, and with slot 13 empty both substitutions stay as preset.
    QTest::newRow("a keeper or no substitute changes nothing") << "AGKP"
                                                               << "-" << kept << kept;
}

void TestAutoTurnTactics::substitutions() {
    QFETCH(QString, sub1);
    QFETCH(QString, sub2);
    QFETCH(QList<int>, one);
    QFETCH(QList<int>, two);
    SlotTable slotIdx;
    const ClubRec club = slotted(
        "AGKP DEFL DEFC DEFC DEFR MIDL MIDC MIDC MIDR STRC STRC " + sub1 + u' ' + sub2, slotIdx);
    FixtureRec fixture;
    // The presets that the rows expecting kept compare against.
    fixture.TimeSubOne = fixture.TimeSubTwo = 99;
    fixture.SubOne = fixture.SubTwo = {1, 2, 3};
    PlannedSubstitutions(club, slotIdx, fixture);
    QCOMPARE((QList<int>{fixture.TimeSubOne, fixture.SubOne[IfLosing], fixture.SubOne[IfDrawing],
                         fixture.SubOne[IfWinning]}),
             one);
    QCOMPARE((QList<int>{fixture.TimeSubTwo, fixture.SubTwo[IfLosing], fixture.SubTwo[IfDrawing],
                         fixture.SubTwo[IfWinning]}),
             two);
}

void TestAutoTurnTactics::fixedOrders_data() {
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<int>("formation");
    QTest::newRow("5 - 3 - 2") << QList<int>{5, 3, 2} << 6;
    QTest::newRow("4 - 4 - 2") << QList<int>{4, 4, 2} << 2;
    QTest::newRow("3 - 5 - 2") << QList<int>{3, 5, 2} << 11;
    QTest::newRow("two defenders: no formation") << QList<int>{2, 5, 3} << 0;
}

void TestAutoTurnTactics::fixedOrders() {
    QFETCH(QList<int>, lines);
    QFETCH(int, formation);
    SlotTable slotIdx;
    const ClubRec club = slotted(kPlain, slotIdx);
    LineUp team;
    // Only the sizes of the lines matter here: each line holds as many zeros as the row asks, and
    // Defence, Midfield and Attack must come out equal to those sizes.
    for (int line = 0; line < 3; ++line) {
        team.Lines[static_cast<size_t>(line)].assign(static_cast<size_t>(lines[line]), 0);
    }
    FixtureRec fixture;
    // Revolver and Snappy are preset so that their reset to 0 shows; the second change is preset
    // so that its survival shows.
    fixture.Revolver = 4;
    fixture.Snappy = 5;
    fixture.TimeChangeTwo = 75;
    fixture.ChangeTwoFormation = {3, 4, 5};
    fixture.ChangeTwoTactic = {6, 7, 8};
    // Unseeded: the losing tactic of the first change depends on the draw and is left to
    // losingTacticOnlyFromTheSeven.
    platform::RandomSource random;
    FixtureOrders(club, team, slotIdx, fixture, random);

    QCOMPARE((QList<int>{fixture.Defence, fixture.Midfield, fixture.Attack}), lines);
    QCOMPARE((QList<int>{fixture.Revolver, fixture.Snappy, fixture.DefAgg, fixture.MidAgg,
                         fixture.AttAgg, fixture.Pace, fixture.PassHeight, fixture.PassLength}),
             (QList<int>{0, 0, 3, 3, 3, 3, 1, 1}));
    QCOMPARE(fixture.Tactics, Integer{12});
    QCOMPARE(fixture.TimeChangeOne, Integer{60});
    // All three formation entries of the first change take the row's formation number, and a sheet
    // of two defenders expects 0 in each.
    QCOMPARE(fixture.ChangeOneFormation,
             (std::array<Integer, 3>{Integer(formation), Integer(formation), Integer(formation)}));
    QCOMPARE(fixture.ChangeOneTactic[IfDrawing], Integer{13});
    QCOMPARE(fixture.ChangeOneTactic[IfWinning], Integer{13});
    QCOMPARE(fixture.TimeSubOne, Integer{50});
    QCOMPARE(fixture.Captain, Integer{7});
    // The second change is the manager's.
    QCOMPARE(fixture.TimeChangeTwo, Integer{75});
    QCOMPARE(fixture.ChangeTwoFormation, (std::array<Integer, 3>{3, 4, 5}));
    QCOMPARE(fixture.ChangeTwoTactic, (std::array<Integer, 3>{6, 7, 8}));
}

void TestAutoTurnTactics::losingTacticOnlyFromTheSeven() {
    // "Pass It", "Centre Stage", "Route One", "Rainy Day", "Support", "Pot Shot", "Bite Back".
    const std::set<Integer> seven = {11, 14, 16, 17, 18, 19, 5};
    std::set<Integer> drawn;
    SlotTable slotIdx;
    const ClubRec club = slotted(kPlain, slotIdx);
    LineUp team;
    // Line sizes 4, 4 and 2, holding player numbers of kPlain's club.
    team.Lines = {std::vector<int>{1, 2, 3, 4}, std::vector<int>{5, 6, 7, 8},
                  std::vector<int>{9, 10}};
    // Fifty seeds of twenty calls on a reused fixture give a thousand draws: each must be one of
    // the seven, and together they must cover all seven, so a tactic that is never drawn fails the
    // final compare.
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        platform::RandomSource random;
        random.seed(seed);
        FixtureRec fixture;
        for (int i = 0; i < 20; ++i) {
            FixtureOrders(club, team, slotIdx, fixture, random);
            QVERIFY2(seven.count(fixture.ChangeOneTactic[IfLosing]) == 1,
                     qPrintable(QString::number(fixture.ChangeOneTactic[IfLosing])));
            drawn.insert(fixture.ChangeOneTactic[IfLosing]);
        }
    }
    QCOMPARE(drawn, seven);
}

QTEST_GUILESS_MAIN(TestAutoTurnTactics)
#include "tst_auto_turn_tactics.moc"
