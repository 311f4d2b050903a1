/*
 * Tests what the main menu, squad screen and administration form show once a managed club is
 * selected: department swap choices, report boxes, locked weekly order combos, squad filters, and
 * coaching colours read from the club's history file. Each case builds a ClubRec from levels(),
 * player() or the demo club. report() then resets the model, sets the squad filters and calls
 * SelectClub, so every form fills from that one club. history() encodes records that a test writes
 * into the club's history file before the selection.
 */
#include <QtTest>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "client/admin/forms/Admin.h"
#include "client/files/GameSettings.h"
#include "client/files/HistoryFiles.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/SquadReport.h"
#include "client/shell/forms/MainMenu.h"
#include "client/squad/forms/SquadScr.h"
#include "orderform_fixture.h"
#include "platform/gui/UpDown.h"
#include "support/TestSupport.h"

namespace {

// Only the department levels vary; marketing is always 5.
ClubRec levels(int gk, int def, int mid, int att, int physio, int ground, int scout) {
    ClubRec c;
    c.GkCoachLevel = Integer(gk);
    c.DefCoachLevel = Integer(def);
    c.MidCoachLevel = Integer(mid);
    c.AttCoachLevel = Integer(att);
    c.PhysioLevel = Integer(physio);
    c.GroundsmanLevel = Integer(ground);
    c.ScoutLevel = Integer(scout);
    c.MarketingLevel = 5;
    return c;
}

PlayerRec player(const QString& name, const QString& position, int age) {
    PlayerRec p;
    p.Name = name;
    p.Position = position;
    p.Age = Integer(age);
    return p;
}

// Shows the club as the club switch does, with the squad screen's filters set.
void report(const ClubRec& club, int position = 0, int age = 0) {
    ClientModel::instance().reset();
    gameSettings().CurrencySymbol = QStringLiteral("$");
    state().ManagedClubs = {club};
    // Filling stays true while the radio buttons change and the club is selected, and is cleared
    // only after SelectClub returns.
    state().Filling = true;
    // The index picks one button from each group: btnPos for the position filter and btnTeam for
    // the age filter.
    child<QRadioButton>(SquadScr::instance(), "btnPos", position)->setChecked(true);
    child<QRadioButton>(SquadScr::instance(), "btnTeam", age)->setChecked(true);
    SelectClub(0);
    state().Filling = false;
}

// Returns the first column of each row, the player's name cell.
QStringList names(QTableWidget* grid) {
    QStringList cells;
    for (int r = 0; r < grid->rowCount(); ++r) {
        cells << grid->item(r, 0)->text();
    }
    return cells;
}

// Every record has the same date text and position DEFC; only player, result and skill vary.
QByteArray history(const QString& player, const QString& result, const QString& skill) {
    HistRec rec;
    rec.Date = QStringLiteral("20260612");
    rec.Player = player;
    rec.Position = QStringLiteral("DEFC");
    rec.Result = result;
    rec.Skill = skill;
    return encodeHistRec(rec);
}

}  // namespace

class TestClubReport : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with the dollar symbol, and report() sets it again after its reset.
    void init() { gameSettings().CurrencySymbol = QStringLiteral("$"); }

    void swapLines_data();
    void swapLines();
    void reportBoxes();
    void weeklyChoiceLocks_data();
    void weeklyChoiceLocks();
    void squadFilters_data();
    void squadFilters();
    void coachingMarks();
};

void TestClubReport::swapLines_data() {
    QTest::addColumn<QList<int>>("depts");  // gk, def, mid, att, physio, ground, scout
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // Levels all at 10 leave nothing to increase and all at 0 leave nothing to decrease, so there
    // are no lines.
    QTest::newRow("all at 10") << QList<int>{10, 10, 10, 10, 10, 10, 10} << 0 << ""
                               << "";
    QTest::newRow("all at 0") << QList<int>{0, 0, 0, 0, 0, 0, 0} << 0 << ""
                              << "";
    // The counts fit pairing each department below 10 with every other department above 0. Keeper
    // coach pairs with five (physio at 0 cannot drop) and physio pairs with six, giving 11. With
    // scout at 2 instead, keeper coach and scout each pair with six, giving 12.
    QTest::newRow("keeper coach 3, physio 0")
        << QList<int>{3, 10, 10, 10, 0, 10, 10} << 11
        << "Increase Goalkeeper Coach to 4, Decrease Defence Coach to 9"
        << "Increase Physio to 1, Decrease Scout to 9";
    QTest::newRow("keeper coach 3, scout 2")
        << QList<int>{3, 10, 10, 10, 10, 10, 2} << 12
        << "Increase Goalkeeper Coach to 4, Decrease Defence Coach to 9"
        << "Increase Scout to 3, Decrease Groundsman to 9";
}

void TestClubReport::swapLines() {
    QFETCH(QList<int>, depts);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    ProgramFolderFixture folder;
    const ClubRec club =
        levels(depts[0], depts[1], depts[2], depts[3], depts[4], depts[5], depts[6]);
    report(club);
    QComboBox* swaps = child<QComboBox>(Admin::instance(), "DS_Swap");
    QCOMPARE(swaps->count(), count);
    if (count > 0) {
        QCOMPARE(swaps->itemText(0), first);
        QCOMPARE(swaps->itemText(count - 1), last);
    }
    // The full list includes the pairing that drops scout from 2 to 1.
    if (count == 12) {
        QVERIFY(DepartmentSwapLines(club).contains(
            "Increase Goalkeeper Coach to 4, Decrease Scout to 1"));
    }
}

void TestClubReport::reportBoxes() {
    ProgramFolderFixture folder;
    ClubRec club = demoAshVale();
    club.Balance = -500;
    club.WageBill = 1000000;
    club.Credits = 12;
    club.PhysioLevel = 6;
    report(club);
    MainMenu& m = MainMenu::instance();
    // Each box starts with a space and prints the currency symbol that report() sets.
    QCOMPARE(child<QLineEdit>(m, "txtBank")->text(), QStringLiteral(" Bank Balance: $ -500"));
    QCOMPARE(child<QLineEdit>(m, "txtWages")->text(), QStringLiteral(" Wage bill: $ 1000000"));
    QCOMPARE(child<QLineEdit>(m, "txtCredit")->text(), QStringLiteral(" Number of credits: 12"));
    QCOMPARE(child<QLineEdit>(m, "txtPhysio")->text(), QStringLiteral(" Physio: 6"));
    QCOMPARE(child<QLineEdit>(m, "txtCapInc")->text(), club.CapacityPending);
    SquadScr& s = SquadScr::instance();
    QCOMPARE(child<QPlainTextEdit>(s, "CoachText")->toPlainText(),
             QStringLiteral("Goalkeeper Coach : %1\nDefence Coach : %2\nMidfield Coach : %3\n"
                            "Attack Coach : %4\nPhysio : 6")
                 .arg(club.GkCoachLevel)
                 .arg(club.DefCoachLevel)
                 .arg(club.MidCoachLevel)
                 .arg(club.AttCoachLevel));
    // The summary joins its five lines with CRLF, while the coach box shows plain newlines.
    QCOMPARE(CoachingSummary(club).count(QStringLiteral("\r\n")), 4);
    QCOMPARE(child<QLineEdit>(s, "txtPhysio")->text(), QStringLiteral("6"));
    // The physio spinner's maximum follows the club's physio level.
    QCOMPARE(child<platform::UpDown>(s, "UpDownPhysio")->maximum(), 6);
    QCOMPARE(child<QPlainTextEdit>(s, "txtOtherDet")->toPlainText(), QString());
}

void TestClubReport::weeklyChoiceLocks_data() {
    QTest::addColumn<QString>("capacityPending");
    QTest::addColumn<QString>("deptUpgrade");
    QTest::addColumn<QString>("capacityOrder");  // as stored before
    QTest::addColumn<bool>("capEnabled");
    QTest::addColumn<bool>("deptEnabled");
    QTest::addColumn<QString>("capacityShown");
    QTest::addColumn<QString>("deptShown");

    // A capacity text starting with "action" in any letter case locks the capacity combo and shows
    // no increase. A department text starting with a number above 0 locks the department combo;
    // texts starting with 0 or a minus sign do not.
    QTest::newRow("no orderform yet") << "No capacity increase this week"
                                      << "No current department upgrade"
                                      << "" << true << true << "No capacity increase this week"
                                      << "No department increase this week";
    QTest::newRow("pending capacity, any letter case")
        << "action Capacity increase"
        << "No current department upgrade"
        << "Action capacity increase" << false << true << "No capacity increase this week"
        << "No department increase this week";
    // The unlocked capacity combo keeps the stored order, while the locked department combo falls
    // back to no increase.
    QTest::newRow("department upgrade in 3 weeks")
        << "No capacity increase this week"
        << "3 weeks until the physio upgrade"
        << "Action capacity increase" << true << false << "Action capacity increase"
        << "No department increase this week";
    QTest::newRow("department text beginning with 0")
        << ""
        << "0 pending"
        << "" << true << true << "No capacity increase this week"
        << "Physio Department increase";
    QTest::newRow("department text beginning with a minus sign")
        << ""
        << "-2"
        << "" << true << true << "No capacity increase this week"
        << "Physio Department increase";
}

void TestClubReport::weeklyChoiceLocks() {
    QFETCH(QString, capacityPending);
    QFETCH(QString, deptUpgrade);
    QFETCH(QString, capacityOrder);
    QFETCH(bool, capEnabled);
    QFETCH(bool, deptEnabled);
    QFETCH(QString, capacityShown);
    QFETCH(QString, deptShown);
    ProgramFolderFixture folder;
    ClubRec club = demoAshVale();
    club.CapacityPending = capacityPending;
    club.DeptUpgrade = deptUpgrade;
    club.CapacityOrder = capacityOrder;
    // A stored department order shows unless a pending upgrade resets it.
    club.DeptOrder =
        deptUpgrade.startsWith(u"No") ? QString() : QStringLiteral("Physio Department increase");
    club.BettingOrder.clear();
    club.FacilityOrder.clear();
    // Without fixtures: showing a club's first fixture counts as a change of its orders, which
    // is not what this test looks at.
    club.Fixtures.clear();
    club.FixtureCount = 0;
    report(club);
    MainMenu& m = MainMenu::instance();
    QCOMPARE(child<QComboBox>(m, "ComboCap")->isEnabled(), capEnabled);
    QCOMPARE(child<QComboBox>(m, "ComboDept")->isEnabled(), deptEnabled);
    QCOMPARE(child<QComboBox>(m, "ComboBet")->isEnabled(), true);
    QCOMPARE(child<QComboBox>(m, "ComboCap")->currentText(), capacityShown);
    QCOMPARE(child<QComboBox>(m, "ComboDept")->currentText(), deptShown);
    QCOMPARE(child<QComboBox>(m, "ComboBet")->currentText(),
             QStringLiteral("No betting this week"));
    QCOMPARE(child<QComboBox>(m, "ComboFac")->currentText(),
             QStringLiteral("No facility increase this week"));
    // The shown texts are the club's orders now, and no order was counted as a change.
    const ClubRec& stored = state().ManagedClubs[0];
    QCOMPARE(stored.CapacityOrder, capacityShown);
    QCOMPARE(stored.DeptOrder, deptShown);
    QCOMPARE(stored.BettingOrder, QStringLiteral("No betting this week"));
    QCOMPARE(stored.FacilityOrder, QStringLiteral("No facility increase this week"));
    QVERIFY(!state().OrdersChanged);
}

// As the rows show, btnPos 0 is everyone, 1 keepers, 2 defenders and 4 strikers; btnTeam 0 is
// everyone, 1 ages 18 and over, and 2 ages 17 and under.
void TestClubReport::squadFilters_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("age");
    QTest::addColumn<QStringList>("shown");
    // A player's last shirt number follows the name after two spaces, in brackets.
    QTest::newRow("all") << 0 << 0 << QStringList{"K", "D17", "D18  (7)", "M", "S"};
    QTest::newRow("youth") << 0 << 2 << QStringList{"K", "D17"};
    QTest::newRow("seniors") << 0 << 1 << QStringList{"D18  (7)", "M", "S"};
    QTest::newRow("goalkeepers") << 1 << 0 << QStringList{"K"};
    QTest::newRow("defenders") << 2 << 0 << QStringList{"D17", "D18  (7)"};
    QTest::newRow("senior strikers") << 4 << 1 << QStringList{"S"};
    // There is no midfielder aged 17 or under, so the grid's only row is the heading text.
    QTest::newRow("nobody: the titles stay an ordinary row")
        << 3 << 2 << QStringList{"Name   (Last No)"};
}

void TestClubReport::squadFilters() {
    QFETCH(int, position);
    QFETCH(int, age);
    QFETCH(QStringList, shown);
    ProgramFolderFixture folder;
    ClubRec club;
    club.Players = {player("K", "AGKP", 16), player("D17", "DEFL", 17), player("D18", "DEFC", 18),
                    player("M", "MIDC", 25), player("S", "STRR", 30)};
    club.Players[2].LastShirt = 7;
    club.Players[1].INJ = 11;
    club.Players[3].TLFigure = 2;
    report(club, position, age);
    QTableWidget* grid = child<QTableWidget>(SquadScr::instance(), "grdSquad");
    QCOMPARE(names(grid), shown);
    QCOMPARE(grid->columnCount(), 19);
    QCOMPARE(grid->horizontalHeader()->isVisible() || !grid->isVisible(), shown.size() > 0);
    if (shown.first() != u"Name   (Last No)") {
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Name   (Last No)"));
    }
    // The administration lists do not follow the filters.
    Admin& a = Admin::instance();
    // SSS and FSC list all five players. SP lists only D17, the one player with INJ set, and LPO
    // and FPC list four players each.
    QCOMPARE(child<QComboBox>(a, "SSS_Player")->count(), 5);
    QCOMPARE(child<QComboBox>(a, "FSC_Player")->count(), 5);
    QCOMPARE(child<QComboBox>(a, "SP_Player")->count(), 1);
    QCOMPARE(child<QComboBox>(a, "SP_Player")->itemText(0), QStringLiteral("D17 (DEFL)"));
    QCOMPARE(child<QComboBox>(a, "LPO_Player")->count(), 4);
    QCOMPARE(child<QComboBox>(a, "FPC_Player")->count(), 4);
    QCOMPARE(child<QComboBox>(a, "FPC_Player")->itemText(0), QStringLiteral("D17 (DEFL)"));
}

void TestClubReport::coachingMarks() {
    ProgramFolderFixture folder;
    ClubRec club;
    club.Code = QStringLiteral("ASHV");
    club.Players = {player("A", "AGKP", 16), player("B", "DEFC", 25), player("C", "MIDC", 26),
                    player("C", "STRC", 27)};
    // Alongside the records that matter, the file holds one for a player not in the squad, one
    // with result X, and a final record cut to 20 bytes.
    QByteArray file = history("B", "N", "PA") + history("B", "Y", "PA") +
                      history("A", "Y", "CO") +  // hidden under Seniors
                      history("C", "P", "ST") + history("Nobody", "Y", "RU") +
                      history("B", "X", "SH") + history("B", "Y", "FL") +
                      history("C", "N", "DE").left(20);  // a partial last record
    // The file name is the club code followed by HST.TXT.
    QVERIFY(writeTestFile(folder.file("ASHVHST.TXT"), file));

    // Seniors only: A, aged 16, is filtered out, so B is row 0.
    report(club, 0, 1);
    QTableWidget* grid = child<QTableWidget>(SquadScr::instance(), "grdSquad");
    QCOMPARE(names(grid), QStringList({"B", "C", "C"}));
    auto colour = [grid](int row, int column) {
        return grid->item(row, column)->background().color();
    };
    // Results Y give green and P gives red in these checks.
    QCOMPARE(colour(0, 6), QColor(0, 255, 0));   // N then Y: the newer one
    QCOMPARE(colour(1, 15), QColor(255, 0, 0));  // first player called C only
    // The second player named C gets no mark from C's record.
    QCOMPARE(grid->item(2, 15)->background().style(), Qt::NoBrush);
    QCOMPARE(grid->item(0, 10)->background().style(), Qt::NoBrush);
    QCOMPARE(grid->item(0, 14)->background().style(), Qt::NoBrush);
    QCOMPARE(grid->item(1, 12)->background().style(), Qt::NoBrush);

    // With everyone shown the keeper's row carries his mark and the rows below move down.
    report(club, 0, 0);
    QCOMPARE(colour(0, 7), QColor(0, 255, 0));
    QCOMPARE(colour(1, 6), QColor(0, 255, 0));
    QCOMPARE(colour(2, 15), QColor(255, 0, 0));

    // Another club without a history file: no marks at all.
    club.Code = QStringLiteral("KMR");
    report(club, 0, 0);
    // The same grid is reused, so no brush anywhere also shows that marks from the previous
    // selection are cleared.
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            QCOMPARE(grid->item(r, c)->background().style(), Qt::NoBrush);
        }
    }
}

QTEST_MAIN(TestClubReport)
#include "tst_club_report.moc"
