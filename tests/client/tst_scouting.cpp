/*
 * Drives the scouting screen and the detailed search window through simulated clicks and typing,
 * against a demo game placed in a fresh folder for each test, and checks the resulting messages,
 * order lists, club state and saved orderform. Free helpers in the anonymous namespace press named
 * buttons, type into named boxes, read list and tree models row by row, click rows and header
 * sections, and seed the current club's orders and scout allowance from a short setup string.
 * Every test opens the screen through openScout, which starts the demo, applies the setup,
 * refreshes the order views, then clears the changed flag and the recorded messages, so a case
 * sees only what its own clicks produce. init and cleanup reset the shared client model, unload
 * every form and drop the game folder between functions and data rows.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTreeView>

#include "client/files/OrderformFile.h"
#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/OrderViews.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "client/squad/TransferMarket.h"
#include "client/squad/forms/Scout.h"
#include "client/squad/forms/ScoutHistory.h"
#include "client/squad/forms/SearchResults.h"
#include "orderform_fixture.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/UpDown.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

namespace {

// Sends a real left click to the named push button, so its clicked handler runs just as it would
// for the manager.
void press(const QWidget& window, const QString& name) {
    QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton);
}

// Empties the box before typing, so it holds exactly the given text instead of text appended to
// what the screen put there; each character arrives as a key event, like typed input.
void typeInto(const QWidget& window, const QString& name, const QString& text) {
    auto* box = child<QLineEdit>(window, name);
    box->clear();
    QTest::keyClicks(box, text);
}

// The order lists are list widgets, the club list a view of the week's export: both are read
// through their model.
QStringList listLines(const QWidget& window, const QString& name) {
    // Only column 0 with the display role is read, top row first.
    const QAbstractItemModel* model = child<QListView>(window, name)->model();
    QStringList lines;
    for (int r = 0; r < model->rowCount(); ++r) {
        lines << model->index(r, 0).data().toString();
    }
    return lines;
}

void clickListLine(const QWidget& window, const QString& name, const QString& text) {
    auto* list = child<QListView>(window, name);
    // A count of -1 searches every row, and MatchExactly needs the whole line to match, so a line
    // that is only a prefix of another is not taken.
    const auto found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, text, -1,
                                            Qt::MatchExactly);
    // A line that is absent or found twice fails the test, and QVERIFY2 then returns from this
    // function without clicking.
    QVERIFY2(found.size() == 1, qPrintable(name + u' ' + text));
    // Scrolling first makes visualRect a point inside the viewport, so the click lands on the line
    // even in a long list.
    list->scrollTo(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(found.first()).center());
}

QTreeView* players(const QWidget& window) {
    // The scouting screen and the search window both hold a player tree under this name, so these
    // helpers work on either window.
    return child<QTreeView>(window, "lvwScoutPlayers");
}

QString cell(const QWidget& window, int row, int column) {
    // Reads by model row, so after a header click the rows come in the sorted order the tests
    // compare.
    const QAbstractItemModel* model = players(window)->model();
    return model->index(row, column).data().toString();
}

QStringList columnTexts(const QWidget& window, int column) {
    QStringList texts;
    for (int r = 0; r < players(window)->model()->rowCount(); ++r) {
        texts << cell(window, r, column);
    }
    return texts;
}

void clickRow(const QWidget& window, int nameColumn, const QString& player) {
    QTreeView* list = players(window);
    // lastIndexOf takes the last row carrying the name when several do; an absent name gives -1
    // and fails the test before any click.
    const int row = static_cast<int>(columnTexts(window, nameColumn).lastIndexOf(player));
    QVERIFY2(row >= 0, qPrintable(player));
    // The click goes to the row's first cell whatever column holds the name; nameColumn is used
    // only to find the row.
    const QModelIndex at = list->model()->index(row, 0);
    list->scrollTo(at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(at).center());
}

void pressHeader(const QWidget& window, int column) {
    QHeaderView* header = players(window)->header();
    // Aims at the middle of the section; sectionViewportPosition already allows for the header's
    // scroll, so the point is in viewport coordinates, where the click is sent.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// Builds one order for the club's action slots with a fixed fee of 1000; a loan approach gets 6,
// shown later as "6 week loan", and every other kind gets 12.
ActionRec move(Integer kind, const QString& player, const QString& club = QString()) {
    ActionRec a;
    a.Kind = kind;
    a.Player = player;
    a.Club = club;
    a.Fee = 1000;
    a.Contract = kind == ActionLoanApproach ? 6 : 12;
    return a;
}

// Orders and allowances the current club has before a case's order.
void prepare(ClubRec& club, const QString& setup) {
    // Every setup starts from an allowance of 12, which only a scouts setup overrides; an empty or
    // unknown setup changes nothing else.
    club.ScoutLevel = 12;
    if (setup == u"bidAndLoan") {
        // Two bid-or-loan orders, in slots 1 and 3, fill the weekly limit of two, so a third bid
        // or loan is refused.
        club.action(1) = move(ActionBid, QStringLiteral("X One"), QStringLiteral("Harbour City"));
        club.action(3) = move(ActionLoanApproach, QStringLiteral("X Two"), QStringLiteral("Nb"));
    } else if (setup == u"fiveMovesOneBid") {
        // One bid plus five transfer listings in slots 2 to 6 make six player movements, the
        // weekly cap, so one more bid or loan finds no move slot while the two-order limit is
        // still open.
        club.action(1) = move(ActionBid, QStringLiteral("X One"), QStringLiteral("Harbour City"));
        for (int n = 2; n <= 6; ++n) {
            club.action(n) = move(ActionTransferList, QStringLiteral("Own %1").arg(n));
        }
    } else if (setup.startsWith(u"scouts")) {
        // "scoutsN/L": N requests booked, allowance L.
        const QStringList parts = setup.mid(6).split(u'/');
        for (int i = 0; i < parts.value(0).toInt(); ++i) {
            club.ScoutPlayer[static_cast<std::size_t>(i)] = QStringLiteral("Scouted %1").arg(i);
            club.ScoutClub[static_cast<std::size_t>(i)] = QStringLiteral("Harbour City");
        }
        club.ScoutLevel = static_cast<Integer>(parts.value(1).toInt());
    }
}

}  // namespace

// A QtTest object whose private slots QTEST_MAIN runs in declaration order, with init before and
// cleanup after each function and each data row; every _data slot supplies the rows for the slot
// of the same name.
class TestScouting : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void incentiveLimitAndLoanFee_data();
    void incentiveLimitAndLoanFee();
    void clubsPlayersAndPortrait();
    void navigation();
    void orders_data();
    void orders();
    void groupedTransferList_data();
    void groupedTransferList();
    void removalFreesThatPlayer();
    void earlierReport_data();
    void earlierReport();
    void saveWritesOrders();

private:
    // With no setup the club keeps only the allowance of 12 that prepare always sets.
    Scout& openScout(const QString& setup = QString());
    void choose(const QString& club, const QString& player);
    // Owns the demo game folder for one test; it is reset in cleanup, so each test starts from
    // untouched files, which matters because groupedTransferList and earlierReport edit them.
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestScouting::init() {
    // Each row and function without one is a unit of this program's parts.
    SKIP_UNLESS_IN_THIS_PART();
    // Clears the shared client model left by the previous test before anything reads it.
    ClientModel::instance().reset();
    // Both end-of-program hooks become lambdas that do nothing, so a path that reaches them leaves
    // the test process running.
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    // A fresh folder for each test, filled with the demo game; if placing it fails, the test stops
    // here.
    folder_ = std::make_unique<ProgramFolderFixture>();
    QVERIFY(placeDemoGame(folder_->path()));
}

void TestScouting::cleanup() {
    // Queued deletions run both before and after unloading, so forms closed during the test and
    // forms released by the unload are all gone before the next test builds its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Messages recorded during this test would otherwise be counted by the next one.
    platform::MessageBoxHook().clear();
    folder_.reset();
}

// The demo game started, Ash Vale's scouting screen shown from the menu, `setup` given.
Scout& TestScouting::openScout(const QString& setup) {
    // QVERIFY returns void, so it cannot be used in a function that returns a reference; failures
    // here only warn, and the caller's own checks then fail.
    MainMenu& menu = MainMenu::instance();
    if (!menu.StartUp()) {
        qWarning("the demo did not start");
    }
    // The setup is applied after the start, so it lands on the started game's current club, and
    // before the refresh, so the order lists already show the seeded orders.
    prepare(state().currentClub(), setup);
    RefreshOrderViews();
    QTest::mouseClick(child<QPushButton>(menu, "BtnScouting"), Qt::LeftButton);
    Scout& scout = Scout::instance();
    // Waits at most kOutcomeCeilingMs for the window to be exposed, so widget geometry is valid
    // for the clicks that follow.
    if (!QTest::qWaitForWindowExposed(&scout, kOutcomeCeilingMs)) {
        qWarning("Scout was not shown");
    }
    // Whatever opening the screen set is reset, so each case measures only the flag and messages
    // caused by its own clicks.
    state().OrdersChanged = false;
    platform::MessageBoxHook().clear();
    return scout;
}

// Chooses the club on the scouting screen and clicks the player; an empty name clicks nothing.
void TestScouting::choose(const QString& club, const QString& player) {
    Scout& scout = Scout::instance();
    if (!club.isEmpty()) {
        clickListLine(scout, "lvwScoutTeams", club);
    }
    if (!player.isEmpty()) {
        clickRow(scout, 0, player);
    }
}

// Values come as the padded text the player list shows. The limit is a fifth of the value, rounded
// to nearest (3 gives 1, 2 gives 0) and held at 500000, where 3000000 would give 600000. The fee
// is that limit scaled by weeks: a quarter at 4, 62.5 % at 8, all of it at 12, with any fraction
// dropped, so 10001 over 5 weeks gives 3437. An unknown value of 0 gives 0 for both.
void TestScouting::incentiveLimitAndLoanFee_data() {
    QTest::addColumn<QString>("maxValue");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("weeks");
    QTest::addColumn<qint64>("fee");
    QTest::newRow("a million, 4 weeks")
        << "  1000000" << qint64(200000) << qint64(4) << qint64(50000);
    QTest::newRow("a fifth rounds up") << "      3" << qint64(1) << qint64(12) << qint64(1);
    QTest::newRow("a fifth rounds down") << "      2" << qint64(0) << qint64(12) << qint64(0);
    QTest::newRow("the cap, 12 weeks")
        << "  3000000" << qint64(500000) << qint64(12) << qint64(500000);
    QTest::newRow("8 weeks, 62.5 %") << "   500000" << qint64(100000) << qint64(8) << qint64(62500);
    QTest::newRow("5 weeks rounds down")
        << "    50005" << qint64(10001) << qint64(5) << qint64(3437);
    QTest::newRow("unknown value") << "        0" << qint64(0) << qint64(6) << qint64(0);
}

void TestScouting::incentiveLimitAndLoanFee() {
    QFETCH(QString, maxValue);
    QFETCH(qint64, limit);
    QFETCH(qint64, weeks);
    QFETCH(qint64, fee);
    // Both free functions are checked in one row; the fee is computed from the limit that the same
    // row expects.
    QCOMPARE(IncentiveLimit(maxValue), limit);
    QCOMPARE(LoanFee(weeks, limit), fee);
}

void TestScouting::clubsPlayersAndPortrait() {
    Scout& scout = openScout();
    QCOMPARE(scout.windowTitle(), QStringLiteral("Valmora Demo League orderform entry : Scouting"));
    QVERIFY(listLines(scout, "lvwScoutTeams").contains(QStringLiteral("Castle - Dene Wanderers")));

    choose(QStringLiteral("Castle - Dene Wanderers"), QString());
    QTreeView* list = players(scout);
    // The model has 21 columns; 12 and 20 are among the hidden ones and 11 stays visible.
    QCOMPARE(list->model()->columnCount(), 21);
    QCOMPARE(list->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Tot Sk"));
    QVERIFY(list->isColumnHidden(12) && list->isColumnHidden(20) && !list->isColumnHidden(11));
    // By position, ascending.
    QCOMPARE(columnTexts(scout, 1),
             (QStringList{"AGKP", "DEFL", "DEFR", "MIDL", "MIDR", "STRC", "STRR"}));
    QCOMPARE(columnTexts(scout, 0).first(), QStringLiteral("H Adeyemi"));
    // Numbers padded so that the text sort is numeric; unknown values show as 0.
    const int osei = static_cast<int>(columnTexts(scout, 0).indexOf(QStringLiteral("K Osei")));
    QCOMPARE(cell(scout, osei, 2), QStringLiteral("        0"));
    QCOMPARE(cell(scout, osei, 4), QStringLiteral("17"));
    QCOMPARE(cell(scout, osei, 6), QStringLiteral("  4"));

    pressHeader(scout, 6);  // "Sign" ascending, then descending
    // Ties keep their pairs; a second press on the same section reverses the order.
    QCOMPARE(columnTexts(scout, 6), (QStringList{"  1", "  2", "  3", "  3", "  4", "  4", "  5"}));
    pressHeader(scout, 6);
    QCOMPARE(columnTexts(scout, 6), (QStringList{"  5", "  4", "  4", "  3", "  3", "  2", "  1"}));
    pressHeader(scout, 2);  // another column sorts ascending
    QCOMPARE(columnTexts(scout, 2).first(), QStringLiteral("        0"));
    QCOMPARE(columnTexts(scout, 2).last(), QStringLiteral("  7500000"));
    pressHeader(scout, 2);
    // After a descending sort another club comes by position, descending.
    choose(QStringLiteral("Port Vale Rovers"), QString());
    QCOMPARE(columnTexts(scout, 1), (QStringList{"STRR", "MIDR", "MIDL", "DEFC", "AGKP"}));

    // Clicking Jon (Jnr) Barr fills the bid boxes from his row: the amount at his lowest value
    // 1000000, contract 12, the amount spinner from 1000000 to 1200000, and the incentive spinner
    // up to 240000, a fifth of 1200000.
    choose(QStringLiteral("Castle - Dene Wanderers"), QStringLiteral("Jon (Jnr) Barr"));
    QCOMPARE(child<QLineEdit>(scout, "txtBidAmount")->text(), QStringLiteral("  1000000"));
    QCOMPARE(child<QLineEdit>(scout, "txtBidContract")->text(), QStringLiteral("12"));
    QCOMPARE(child<platform::UpDown>(scout, "UpIncentive")->maximum(), 240000);
    QCOMPARE(child<platform::UpDown>(scout, "UpAmount")->minimum(), 1000000);
    QCOMPARE(child<platform::UpDown>(scout, "UpAmount")->maximum(), 1200000);
    QVERIFY(child<QLabel>(scout, "PortPic")->isVisible());
    QVERIFY(!child<QLabel>(scout, "PortPic")->pixmap().isNull());
    auto* name = child<QLineEdit>(scout, "PortLabel");
    QVERIFY(name->isVisible());
    QCOMPARE(name->text(), QStringLiteral("Jon (Jnr) Barr"));
    // Saves a picture of the screen in the test output folder for a person to look at; only the
    // success of the save is checked.
    QVERIFY(scout.grab().save(testOutputFolder() + QStringLiteral("/scouting.png")));

    // Another club hides the portrait and forgets the player.
    choose(QStringLiteral("Harbour City"), QString());
    QVERIFY(!child<QLabel>(scout, "PortPic")->isVisible());
    // Pressing Bid right after the club change gives a single "No player selected" message, which
    // shows that the earlier selection was dropped.
    press(scout, QStringLiteral("cmdBid"));
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().title, QStringLiteral("No player selected"));
}

void TestScouting::navigation() {
    Scout& scout = openScout();
    // Command1 opens the detailed search window while the scouting screen stays shown.
    press(scout, QStringLiteral("Command1"));
    SearchResults& search = SearchResults::instance();
    QVERIFY(search.isVisible());
    QVERIFY(scout.isVisible());
    QCOMPARE(search.windowTitle(), QStringLiteral(" Detailed player search"));
    // Listed in the same order as combos: each combo's text when the window first opens.
    const QStringList presets{"Any Player", "Any", "Any", "Any", "Any", "3", "Yes"};
    const QStringList combos{"ComboPos",   "ComboPerf", "ComboValue", "ComboAge",
                             "ComboSkill", "ComboSign", "ComboMgd"};
    for (qsizetype i = 0; i < combos.size(); ++i) {
        QCOMPARE(child<QComboBox>(search, combos[i])->currentText(), presets[i]);
    }
    // Index 0 of the Sign combo reads "0", which is checked again after reopening.
    child<QComboBox>(search, "ComboSign")->setCurrentIndex(0);
    press(search, QStringLiteral("BtnReturnToMain"));
    QVERIFY(!search.isVisible());
    QVERIFY(scout.isVisible());
    press(scout, QStringLiteral("Command1"));  // a later search keeps the manager's choice
    QCOMPARE(child<QComboBox>(search, "ComboSign")->currentText(), QStringLiteral("0"));
    search.close();  // the close box only hides it
    QVERIFY(!search.isVisible());
    // formLoaded confirms that the form object was kept after close, which is why a reopened
    // search would still hold the manager's choices.
    QVERIFY(platform::formLoaded<SearchResults>());
    QVERIFY(scout.isVisible());

    // The history window takes the place of the scouting screen; the test shows the screen again
    // by hand to reach its return button.
    press(scout, QStringLiteral("btnScoutHist"));
    QVERIFY(ScoutHistory::instance().isVisible());
    QVERIFY(!scout.isVisible());
    scout.show();
    press(scout, QStringLiteral("BtnReturnToMain"));
    QVERIFY(MainMenu::instance().isVisible());
    QVERIFY(!scout.isVisible());
    // Moving between windows shows no message and leaves the orders unchanged.
    QVERIFY(shown().isEmpty());
    QVERIFY(!state().OrdersChanged);
}

void TestScouting::orders_data() {
    // Each row presses one button on one screen and states the exact outcome: the line added to
    // the chosen list, or none, and every message in order as "title|text". The club column is
    // used only on the scouting screen; the search path finds the row by player name.
    QTest::addColumn<QString>("screen");  // "Scout" or "Search"
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("club");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QStringList>("boxes");  // amount, contract, incentive; empty keeps a box
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("line");          // the new line; empty when refused
    QTest::addColumn<QStringList>("messages");  // warnings, then "title|text" of the refusal

    const QString bids = QStringLiteral("lstBidPlayers");
    const QString scouts = QStringLiteral("lstScoutedPlayers");
    const QString nb = QStringLiteral("Northbridge United");
    const QString keeper = QStringLiteral("A Keeper");
    const QString managed = QStringLiteral("Careful. This player is from a managed team");

    // The first six rows press a button with nothing chosen, or only a club; each gives one
    // refusal that names what is missing.
    QTest::newRow("bid, no club") << "Scout"
                                  << ""
                                  << ""
                                  << "" << QStringList() << "cmdBid" << bids << ""
                                  << QStringList{
                                         "No club selected|Please select a club "
                                         "and player before bidding"};
    QTest::newRow("loan, no club")
        << "Scout"
        << ""
        << ""
        << "" << QStringList() << "cmdLoan" << bids << ""
        << QStringList{
               "No club selected|Please select a club and player before attempting to "
               "loan"};
    QTest::newRow("scout, no club")
        << "Scout"
        << ""
        << ""
        << "" << QStringList() << "cmdScout" << scouts << ""
        << QStringList{"No club selected|Please select a club and player before scouting"};
    QTest::newRow("bid, no player") << "Scout"
                                    << "" << nb << "" << QStringList() << "cmdBid" << bids << ""
                                    << QStringList{
                                           "No player selected|Please select a player to "
                                           "bid for"};
    QTest::newRow("loan, no player")
        << "Scout"
        << "" << nb << "" << QStringList() << "cmdLoan" << bids << ""
        << QStringList{"No player selected|Please select a player to approach for loan"};
    QTest::newRow("scout, no player")
        << "Scout"
        << "" << nb << "" << QStringList() << "cmdScout" << scouts << ""
        << QStringList{
               "No player selected|Please select player to "
               "scout"};

    // A Keeper's values are 250000 and 300000, so these are the amount limits; the message pads
    // both to nine characters.
    const QString outside = QStringLiteral(
        "Amount is under or over the limits for this player|The bid must be between    250000 "
        "and    300000 for this player");
    // With no boxes typed, the bid uses what the click put in them: the minimum 250000, contract
    // 12, incentive 0.
    QTest::newRow("bid at the minimum as clicked")
        << "Scout"
        << "" << nb << keeper << QStringList() << "cmdBid" << bids
        << "Northbridge United - A Keeper Fee 250000, Contract 12, Incentive 0" << QStringList();
    QTest::newRow("bid one under") << "Scout"
                                   << "" << nb << keeper << QStringList{"249999"} << "cmdBid"
                                   << bids << "" << QStringList{outside};
    // 60000 is a fifth of 300000, the keeper's incentive limit, and 6 is an accepted contract
    // length, so all three boxes sit at their edges and pass.
    QTest::newRow("bid at the maximum, 6 months, incentive at its limit")
        << "Scout"
        << "" << nb << keeper << QStringList{"300000", "6", "60000"} << "cmdBid" << bids
        << "Northbridge United - A Keeper Fee 300000, Contract 6, Incentive 60000" << QStringList();
    QTest::newRow("bid one over") << "Scout"
                                  << "" << nb << keeper << QStringList{"300001"} << "cmdBid" << bids
                                  << "" << QStringList{outside};
    QTest::newRow("contract 7")
        << "Scout"
        << "" << nb << keeper << QStringList{"", "7"} << "cmdBid" << bids << ""
        << QStringList{"Incorrect contract value|Contracts must be either 6, 12, 18 or 24 months"};
    // Text that is not a whole number gets its own refusal, separate from the 6/12/18/24 rule;
    // 2147483648 in a later row is one past the 32-bit maximum and is refused the same way as
    // letters.
    QTest::newRow("contract with letters")
        << "Scout"
        << "" << nb << keeper << QStringList{"", "12m"} << "cmdBid" << bids << ""
        << QStringList{
               "Incorrect contract value|The Contract box must hold a whole number of "
               "months from 0 to 2147483647"};
    QTest::newRow("amount with letters")
        << "Scout"
        << "" << nb << keeper << QStringList{"260000x"} << "cmdBid" << bids << ""
        << QStringList{
               "Incorrect amount|The Amount box must hold a whole number from 0 to "
               "2147483647"};
    QTest::newRow("amount past 32 bits")
        << "Scout"
        << "" << nb << keeper << QStringList{"2147483648"} << "cmdBid" << bids << ""
        << QStringList{
               "Incorrect amount|The Amount box must hold a whole number from 0 to "
               "2147483647"};
    QTest::newRow("incentive past its limit")
        << "Scout"
        << "" << nb << keeper << QStringList{"", "", "60001"} << "cmdBid" << bids << ""
        << QStringList{
               "Incorrect incentive|The Incentive box must hold a whole number from 0 to "
               "60000"};
    // These rows reuse prepare: bidAndLoan fills both bid-or-loan places, while fiveMovesOneBid
    // leaves that limit open but uses all six moves.
    QTest::newRow("a third bid") << "Scout"
                                 << "bidAndLoan" << nb << keeper << QStringList() << "cmdBid"
                                 << bids << ""
                                 << QStringList{
                                        "Maximum bids reached|You only have a limit of 2 "
                                        "bids or loans per week"};
    QTest::newRow("a second bid, no move slot")
        << "Scout"
        << "fiveMovesOneBid" << nb << keeper << QStringList() << "cmdBid" << bids << ""
        << QStringList{
               "Invalid bid|You are only allowed 6 player movements per week.\r\n\r\nYou "
               "are attempting to buy and sell more than this number"};
    QTest::newRow("a loan, no move slot")
        << "Scout"
        << "fiveMovesOneBid" << nb << keeper << QStringList() << "cmdLoan" << bids << ""
        << QStringList{
               "Invalid loan approach|You are only allowed 6 player movements per "
               "week.\r\n\r\nYou are attempting to buy and sell more than this number"};
    // Warnings do not block: R Sol's row gives two Warning boxes, then the bid is stored at his
    // minimum, 2000000.
    QTest::newRow("managed and on loan: both warnings, then stored")
        << "Scout"
        << ""
        << "Kingsmoor Rovers"
        << "R Sol" << QStringList() << "cmdBid" << bids
        << "Kingsmoor Rovers - R Sol Fee 2000000, Contract 12, Incentive 0"
        << QStringList{"Warning|" + managed,
                       "Warning|Warning. This player is on loan for  4 more weeks from Harbour "
                       "City"};
    // C Rivers has a Sign figure of 2, below the 3 a loan needs.
    QTest::newRow("loan, sign 2")
        << "Scout"
        << "" << nb << "C Rivers" << QStringList() << "cmdLoan" << bids << ""
        << QStringList{
               "Invalid loan approach|You can only attempt to loan players with a Sign "
               "figure of 3 or more"};
    const QString loanLength =
        QStringLiteral("Incorrect loan contract value|Loan length must be between 4 and 12 weeks");
    // 4 and 12 weeks are the accepted loan bounds; 3 and 13 fall just outside, and 4.5 is refused
    // as not a whole number.
    QTest::newRow("loan of 3 weeks") << "Scout"
                                     << "" << nb << keeper << QStringList{"", "3"} << "cmdLoan"
                                     << bids << "" << QStringList{loanLength};
    QTest::newRow("loan of 13 weeks") << "Scout"
                                      << "" << nb << keeper << QStringList{"", "13"} << "cmdLoan"
                                      << bids << "" << QStringList{loanLength};
    QTest::newRow("loan of a fraction of weeks")
        << "Scout"
        << "" << nb << keeper << QStringList{"", "4.5"} << "cmdLoan" << bids << ""
        << QStringList{
               "Incorrect loan contract value|The Contract box must hold a whole number "
               "of weeks from 0 to 2147483647"};
    // The "1" typed as the amount is not the fee: a 4-week loan costs a quarter of the 60000
    // incentive limit, 15000, and orders() checks that the amount box then shows it.
    QTest::newRow("loan of 4 weeks: a quarter of the limit")
        << "Scout"
        << "" << nb << keeper << QStringList{"1", "4"} << "cmdLoan" << bids
        << "Northbridge United - A Keeper Fee 15000, 4 week loan" << QStringList();
    QTest::newRow("loan of 12 weeks: all of the limit")
        << "Scout"
        << "" << nb << keeper << QStringList{"", "12"} << "cmdLoan" << bids
        << "Northbridge United - A Keeper Fee 60000, 12 week loan" << QStringList();
    // The club name's leading space is part of the name and stays in the line; a managed club
    // gives only the managed warning.
    QTest::newRow("loan of 7 weeks, managed club")
        << "Scout"
        << ""
        << " Riverside Athletic"
        << "D Marsh" << QStringList{"", "7"} << "cmdLoan" << bids
        << " Riverside Athletic - D Marsh Fee 47812, 7 week loan"
        << QStringList{"Warning|" + managed};

    // A scout request reads Non Aggressive when the aggressive box is left unticked.
    QTest::newRow("scout request") << "Scout"
                                   << ""
                                   << "Harbour City"
                                   << "F Okoro" << QStringList() << "cmdScout" << scouts
                                   << "Harbour City - F Okoro (Non Aggressive)" << QStringList();
    // Booked requests and the allowance come from the scoutsN/L setup: three booked with 12 points
    // still admits a fourth; four booked with 12 does not; with 15 points the points suffice but
    // all four request slots are taken, which gives a different message. An allowance of 2 refuses
    // even the first request.
    QTest::newRow("a fourth request within 12 points")
        << "Scout"
        << "scouts3/12"
        << "Harbour City"
        << "F Okoro" << QStringList() << "cmdScout" << scouts
        << "Harbour City - F Okoro (Non Aggressive)" << QStringList();
    QTest::newRow("a fifth request over 12 points")
        << "Scout"
        << "scouts4/12"
        << "Harbour City"
        << "F Okoro" << QStringList() << "cmdScout" << scouts << ""
        << QStringList{
               "Scout action limit reached|You have reached the maximum number of scout "
               "actions that you can perform this week"};
    QTest::newRow("a fifth request within 15 points: no slot")
        << "Scout"
        << "scouts4/15"
        << "Harbour City"
        << "F Okoro" << QStringList() << "cmdScout" << scouts << ""
        << QStringList{"Scout action limit reached|You can only make 4 scout requests per week"};
    QTest::newRow("an allowance of 2")
        << "Scout"
        << "scouts0/2"
        << "Harbour City"
        << "F Okoro" << QStringList() << "cmdScout" << scouts << ""
        << QStringList{
               "Scout action limit reached|You have reached the maximum number of scout "
               "actions that you can perform this week"};

    // The search path books the order against the club of the clicked row; F Okoro's bid defaults
    // to 300000.
    QTest::newRow("search: bid takes the row's club")
        << "Search"
        << ""
        << "Harbour City"
        << "F Okoro" << QStringList() << "cmdBid" << bids
        << "Harbour City - F Okoro Fee 300000, Contract 12, Incentive 0" << QStringList();
    QTest::newRow("search: a third order") << "Search"
                                           << "bidAndLoan"
                                           << "Harbour City"
                                           << "F Okoro" << QStringList() << "cmdLoan" << bids << ""
                                           << QStringList{
                                                  "Maximum bids reached|You only have a "
                                                  "limit of 2 bids or loans per week"};
    QTest::newRow("search: loan with both warnings")
        << "Search"
        << ""
        << "Kingsmoor Rovers"
        << "R Sol" << QStringList{"", "4"} << "cmdLoan" << bids
        << "Kingsmoor Rovers - R Sol Fee 120000, 4 week loan"
        << QStringList{"Warning|" + managed,
                       "Warning|Warning. This player is on loan for  4 more weeks from Harbour "
                       "City"};
    // orders() ticks the aggressive box on the search window, so this request is Aggressive.
    QTest::newRow("search: the last scout request")
        << "Search"
        << "scouts3/12"
        << "Castle - Dene Wanderers"
        << "Jon (Jnr) Barr" << QStringList() << "cmdScout" << scouts
        << "Castle - Dene Wanderers - Jon (Jnr) Barr (Aggressive)" << QStringList();
}

void TestScouting::orders() {
    QFETCH(QString, screen);
    QFETCH(QString, setup);
    QFETCH(QString, club);
    QFETCH(QString, player);
    QFETCH(QStringList, boxes);
    QFETCH(QString, button);
    QFETCH(QString, list);
    QFETCH(QString, line);
    QFETCH(QStringList, messages);

    Scout& scout = openScout(setup);
    QWidget* window = &scout;
    // On the search path the player is found by typing the name and searching, then his row is
    // clicked by the name in column 1, and the aggressive box is ticked.
    if (screen == u"Search") {
        press(scout, QStringLiteral("Command1"));
        window = &SearchResults::instance();
        typeInto(*window, QStringLiteral("txtPlayerSearch"), player);
        press(*window, QStringLiteral("btnSearch"));
        clickRow(*window, 1, player);
        child<QCheckBox>(*window, "chkScoutAgg")->setChecked(true);
    } else {
        choose(club, player);
    }
    // Boxes map by position to amount, contract and incentive; an empty entry leaves what the
    // click put there.
    const QStringList names{"txtBidAmount", "txtBidContract", "txtBidIncentive"};
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        if (!boxes[i].isEmpty()) {
            typeInto(*window, names[i], boxes[i]);
        }
    }
    // The list is always read from the scouting screen, so orders placed in the search window must
    // show up there too.
    const QStringList before = listLines(scout, list);
    const QStringList ordersBefore = describeOrders(state().currentClub());
    // Cleared again after the typing, so only the messages caused by the button are compared.
    platform::MessageBoxHook().clear();
    press(*window, button);

    QStringList seen;
    for (const platform::ShownMessage& m : shown()) {
        seen << m.title + u'|' + m.text;
    }
    QCOMPARE(seen, messages);
    // Every message before a refusal is a Warning and the refusal, which is always last, is
    // Critical; when a line is expected, all of them are Warnings.
    for (qsizetype i = 0; i < shown().size(); ++i) {
        const bool refusal = line.isEmpty() && i == shown().size() - 1;
        QCOMPARE(shown()[i].icon, refusal ? platform::Icon::Critical : platform::Icon::Warning);
    }
    // A refusal must leave the club's orders, the list and the changed flag exactly as they were.
    if (line.isEmpty()) {
        QCOMPARE(describeOrders(state().currentClub()), ordersBefore);
        QCOMPARE(listLines(scout, list), before);
        QVERIFY(!state().OrdersChanged);
    } else {
        const QStringList after = listLines(scout, list);
        QCOMPARE(after, before + QStringList{line});
        QCOMPARE(listLines(SearchResults::instance(), list), after);  // both screens
        QVERIFY(state().OrdersChanged);
    }
    // For "… Fee 15000, 4 week loan" the text after " Fee " up to the first comma is "15000"; an
    // accepted loan writes that fee back into the amount box of the window used.
    if (button == u"cmdLoan" && !line.isEmpty()) {
        // The fee stands in the amount box.
        const QString fee = line.section(QStringLiteral(" Fee "), 1).section(u',', 0, 0);
        QCOMPARE(child<QLineEdit>(*window, "txtBidAmount")->text(), fee);
    }
}

void TestScouting::groupedTransferList_data() {
    // Each row's values replace the keeper's "250000 300000" in the weekly squad file; commas may
    // group either number or both.
    QTest::addColumn<QString>("screen");  // "Scout" or "Search"
    QTest::addColumn<QString>("values");  // the keeper's lowest and highest value as written
    QTest::newRow("scouting, plain") << "Scout"
                                     << "1250000 1300000";
    QTest::newRow("scouting, grouped") << "Scout"
                                       << "1,250,000 1,300,000";
    QTest::newRow("scouting, the highest alone grouped") << "Scout"
                                                         << "1250000 1,300,000";
    QTest::newRow("search, plain") << "Search"
                                   << "1250000 1300000";
    QTest::newRow("search, grouped") << "Search"
                                     << "1,250,000 1,300,000";
}

// A transfer list whose values are written with digit grouping gives the range, the bids, the
// loan fee and the orderform that the same list written plain gives.
void TestScouting::groupedTransferList() {
    QFETCH(QString, screen);
    QFETCH(QString, values);
    const QString clubSquads = folder_->file(QStringLiteral("Weekly/CLUBSQUA.TXT"));
    QByteArray bytes = readTestFile(clubSquads);
    // The keeper's row is found by this exact prefix followed by his two values, so if the demo
    // file's spacing differs, the QVERIFY below fails instead of the wrong row being edited.
    const QByteArray keeper = "  A Keeper             - 24 AGKP 45 3 12 65 0 ";
    const qsizetype at = bytes.indexOf(keeper + "250000 300000 ");
    QVERIFY(at >= 0);
    // 13 is the length of "250000 300000", so the trailing space is kept and only the two numbers
    // are swapped for the row's text.
    bytes.replace(at + keeper.size(), 13, values.toLatin1());
    QVERIFY(writeTestFile(clubSquads, bytes));

    Scout& scout = openScout();
    QWidget* window = &scout;
    // On the scouting screen the name is column 0 and the lowest value column 2; the search tree
    // has one more column in front, so there the name is column 1 and the values start at 3.
    int first = 2;  // the lowest value's column
    if (screen == u"Search") {
        press(scout, QStringLiteral("Command1"));
        window = &SearchResults::instance();
        typeInto(*window, QStringLiteral("txtPlayerSearch"), QStringLiteral("A Keeper"));
        press(*window, QStringLiteral("btnSearch"));
        clickRow(*window, 1, QStringLiteral("A Keeper"));
        first = 3;
    } else {
        choose(QStringLiteral("Northbridge United"), QStringLiteral("A Keeper"));
    }
    const int row = static_cast<int>(columnTexts(*window, first - 2).indexOf("A Keeper"));
    // Either way of writing gives the same padded cells and the same bid range; the incentive
    // limit 260000 is a fifth of 1300000.
    QCOMPARE(cell(*window, row, first), QStringLiteral("  1250000"));
    QCOMPARE(cell(*window, row, first + 1), QStringLiteral("  1300000"));
    QCOMPARE(child<platform::UpDown>(*window, "UpAmount")->minimum(), 1250000);
    QCOMPARE(child<platform::UpDown>(*window, "UpAmount")->maximum(), 1300000);
    QCOMPARE(child<platform::UpDown>(*window, "UpIncentive")->maximum(), 260000);

    // One past the highest value is refused with a single message that quotes the plain padded
    // range.
    typeInto(*window, QStringLiteral("txtBidAmount"), QStringLiteral("1300001"));
    press(*window, QStringLiteral("cmdBid"));
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().text, QStringLiteral("The bid must be between   1250000 and "
                                                  "  1300000 for this player"));
    platform::MessageBoxHook().clear();
    // At 1300000 the bid is accepted with contract 12, because 8 is typed only afterwards, for the
    // loan.
    typeInto(*window, QStringLiteral("txtBidAmount"), QStringLiteral("1300000"));
    press(*window, QStringLiteral("cmdBid"));
    typeInto(*window, QStringLiteral("txtBidContract"), QStringLiteral("8"));
    press(*window, QStringLiteral("cmdLoan"));
    // Neither order showed a message; the 8-week loan fee 162500 is 62.5 % of 260000 and ends up
    // in the amount box.
    QVERIFY(shown().isEmpty());
    QCOMPARE(child<QLineEdit>(*window, "txtBidAmount")->text(), QStringLiteral("162500"));
    QCOMPARE(listLines(scout, "lstBidPlayers"),
             (QStringList{"Northbridge United - A Keeper Fee 1300000, Contract 12, Incentive 0",
                          "Northbridge United - A Keeper Fee 162500, 8 week loan"}));

    // Command2 writes the orderform; the bid appears as move 1 and the loan as move 7, each with a
    // plain fee number, whatever grouping the squad file used.
    press(scout, QStringLiteral("Command2"));
    const QString text =
        QString::fromLatin1(readTestFile(OrderformPath(state().currentClub().Code)));
    QVERIFY(
        text.contains("PlayerMove:\r\n 1 \r\nPlayerMovement:\r\nA Keeper\r\nPlayerClubMovement:\r\n"
                      "Northbridge United\r\nPlayerFeeMovement:\r\n 1300000 \r\n"));
    QVERIFY(
        text.contains("PlayerMove:\r\n 7 \r\nPlayerMovement:\r\nA Keeper\r\nPlayerClubMovement:\r\n"
                      "Northbridge United\r\nPlayerFeeMovement:\r\n 162500 \r\n"
                      "PlayerIncentiveMovement:\r\n 0 \r\nPlayerContractsMovement:\r\n 8 \r\n"));
}

void TestScouting::removalFreesThatPlayer() {
    Scout& scout = openScout(QStringLiteral("scouts0/12"));
    ClubRec& club = state().currentClub();
    // Club and player names that hold the lines' own separators.
    const QString castle = QStringLiteral("Castle - Dene Wanderers");
    const QString barr = QStringLiteral("Jon (Jnr) Barr");
    // Slot 1 lists Barr for transfer and slot 2 bids for him, so removal must pick the slot by the
    // chosen line rather than by player alone; slot 4 holds an unrelated loan.
    club.action(1) = move(ActionTransferList, barr);
    club.action(2) = move(ActionBid, barr, castle);
    club.action(4) = move(ActionLoanApproach, QStringLiteral("A Keeper"), QStringLiteral("Nb"));
    // Slots 0 and 2 hold the same club and player with different aggressive flags, and slot 1
    // holds the same player at another club.
    club.ScoutPlayer = {barr, barr, barr, QStringLiteral("A Keeper")};
    club.ScoutClub = {castle, QStringLiteral("Elsewhere"), castle, castle};
    club.ScoutAggressive = {0, 0, 1, 0};
    RefreshOrderViews();
    const QStringList scoutLines = listLines(scout, "lstScoutedPlayers");

    // The bid line is selected by its full text, separators included; only slot 2 becomes free,
    // and the bids list keeps just the loan, since the transfer listing is not shown in it.
    clickListLine(scout, "lstBidPlayers",
                  castle + " - " + barr + " Fee 1000, Contract 12, Incentive 0");
    press(scout, QStringLiteral("cmdRemoveBid"));
    QCOMPARE(club.action(2).Kind, Integer(ActionFree));
    QCOMPARE(club.action(1).Kind, Integer(ActionTransferList));  // his other move stays
    QCOMPARE(club.action(4).Kind, Integer(ActionLoanApproach));
    QCOMPARE(listLines(scout, "lstBidPlayers"), QStringList{"Nb - A Keeper Fee 1000, 6 week loan"});

    // Removing one scout line clears every slot with that club and player, here 0 and 2, while
    // slot 1 at Elsewhere and slot 3 stay.
    clickListLine(scout, "lstScoutedPlayers", scoutLines.first());
    press(scout, QStringLiteral("cmdUnScout"));
    QCOMPARE(club.ScoutPlayer, (std::array<QString, 4>{"", barr, "", QStringLiteral("A Keeper")}));
    QVERIFY(shown().isEmpty());
    QVERIFY(state().OrdersChanged);

    // From the search window's lists as well; nothing selected says so.
    press(scout, QStringLiteral("Command1"));
    SearchResults& search = SearchResults::instance();
    // The flag is reset so the test can show that the refusals below leave it unset.
    state().OrdersChanged = false;
    press(search, QStringLiteral("cmdRemoveBid"));
    press(search, QStringLiteral("cmdUnScout"));
    QCOMPARE(shown().size(), 2);
    QCOMPARE(shown()[0].title, QStringLiteral("No bid selected"));
    QCOMPARE(shown()[0].text, QStringLiteral("Please select a bid to remove from the list"));
    QCOMPARE(shown()[1].title, QStringLiteral("No action selected"));
    QCOMPARE(shown()[1].text, QStringLiteral("Please select a scout action to remove"));
    QVERIFY(!state().OrdersChanged);
    // The Elsewhere line clears only slot 1, and afterwards both windows' scout lists are equal.
    clickListLine(search, "lstScoutedPlayers", "Elsewhere - " + barr + " (Non Aggressive)");
    press(search, QStringLiteral("cmdUnScout"));
    QCOMPARE(club.ScoutPlayer, (std::array<QString, 4>{"", "", "", QStringLiteral("A Keeper")}));
    QCOMPARE(listLines(scout, "lstScoutedPlayers"), listLines(search, "lstScoutedPlayers"));
}

void TestScouting::earlierReport_data() {
    // "demo" keeps the demo SCOUT.TXT, which reports G Lindqvist but not F Okoro; the other kinds
    // remove the file, empty it or put a folder at its path. An answer is given only when the
    // question is expected, and stored says whether the request ends up booked.
    QTest::addColumn<QString>("file");  // "demo", "missing", "unreadable", "empty"
    QTest::addColumn<QString>("player");
    QTest::addColumn<int>("answer");  // the question's answer, -1 when none is asked
    QTest::addColumn<bool>("stored");
    QTest::newRow("reported, Yes") << "demo"
                                   << "G Lindqvist" << int(platform::Answer::Yes) << true;
    QTest::newRow("reported, No") << "demo"
                                  << "G Lindqvist" << int(platform::Answer::No) << false;
    QTest::newRow("not reported") << "demo"
                                  << "F Okoro" << -1 << true;
    QTest::newRow("missing file") << "missing"
                                  << "G Lindqvist" << -1 << true;
    QTest::newRow("unreadable file") << "unreadable"
                                     << "G Lindqvist" << -1 << true;
    QTest::newRow("empty file") << "empty"
                                << "G Lindqvist" << -1 << true;
}

void TestScouting::earlierReport() {
    QFETCH(QString, file);
    QFETCH(QString, player);
    QFETCH(int, answer);
    QFETCH(bool, stored);
    Scout& scout = openScout(QStringLiteral("scouts0/12"));
    const QString path = folder_->file("SCOUT.TXT");
    // The preferences point at the game folder's SCOUT.TXT, so the file kinds below act on the
    // file that is consulted.
    Prefs().ScoutFile = path;
    if (file == u"missing") {
        QVERIFY(QFile::remove(path));
    } else if (file == u"empty") {
        QVERIFY(writeTestFile(path, QByteArray()));
    } else if (file == u"unreadable") {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));  // a folder where the file should be
    }
    choose(QStringLiteral("Harbour City"), player);
    // The answer is queued before the press because the question is asked while cmdScout's click
    // is being handled.
    if (answer >= 0) {
        platform::MessageBoxHook().setNextAnswer(static_cast<platform::Answer>(answer));
    }
    press(scout, QStringLiteral("cmdScout"));
    if (answer >= 0) {
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().first().title, QStringLiteral("Player already scouted"));
        QCOMPARE(shown().first().text, "You have scouted a player called " + player +
                                           " before. Do you still want to "
                                           "scout ?");
        QCOMPARE(shown().first().icon, platform::Icon::Information);
        QCOMPARE(shown().first().buttons, platform::Buttons::YesNo);
    } else {
        QVERIFY(shown().isEmpty());
    }
    // With no requests booked, a new one takes slot 0; answering No leaves that slot empty and the
    // flag unset.
    QCOMPARE(state().currentClub().ScoutPlayer[0], stored ? player : QString());
    QCOMPARE(state().OrdersChanged, stored);
    QCOMPARE(QFileInfo::exists(path), file != u"missing");  // never created by asking
}

void TestScouting::saveWritesOrders() {
    Scout& scout = openScout(QStringLiteral("scouts0/12"));
    // The bid keeps the defaults from the click: Barr's lowest value, 1000000, and contract 12.
    choose(QStringLiteral("Castle - Dene Wanderers"), QStringLiteral("Jon (Jnr) Barr"));
    press(scout, QStringLiteral("cmdBid"));
    // Ticking the box before cmdScout makes the request Aggressive, which the file writes under
    // ScoutAgg.
    child<QCheckBox>(scout, "chkScoutAgg")->setChecked(true);
    press(scout, QStringLiteral("cmdScout"));
    // The 8 typed before choosing F Okoro is still the loan length the file records, so picking
    // that player leaves the contract box as typed; the expected fee is 43750.
    typeInto(scout, QStringLiteral("txtBidContract"), QStringLiteral("8"));
    choose(QStringLiteral("Harbour City"), QStringLiteral("F Okoro"));
    press(scout, QStringLiteral("cmdLoan"));
    QVERIFY(shown().isEmpty());
    // Command2 writes the orderform; the changed flag is clear afterwards, which the last check
    // confirms.
    press(scout, QStringLiteral("Command2"));

    const QString text =
        QString::fromLatin1(readTestFile(OrderformPath(state().currentClub().Code)));
    const QString castle = QStringLiteral("Castle - Dene Wanderers");
    QVERIFY(text.contains("PlayerScout:\r\nJon (Jnr) Barr\r\nClubScout:\r\n" + castle +
                          "\r\nScoutAgg:\r\nAggressive\r\n"));
    QVERIFY(
        text.contains("PlayerMove:\r\n 1 \r\nPlayerMovement:\r\nJon (Jnr) Barr\r\n"
                      "PlayerClubMovement:\r\n" +
                      castle +
                      "\r\nPlayerFeeMovement:\r\n 1000000 \r\nPlayerIncentiveMovement:\r\n 0 "
                      "\r\nPlayerContractsMovement:\r\n 12 \r\n"));
    QVERIFY(
        text.contains("PlayerMove:\r\n 7 \r\nPlayerMovement:\r\nF Okoro\r\n"
                      "PlayerClubMovement:\r\nHarbour City\r\nPlayerFeeMovement:\r\n 43750 "
                      "\r\nPlayerIncentiveMovement:\r\n 0 \r\nPlayerContractsMovement:\r\n 8 "
                      "\r\n"));
    QVERIFY(!state().OrdersChanged);
}

// QTEST_MAIN creates the application object and runs every private slot; the moc include supplies
// the Q_OBJECT code for a class defined in this .cpp file.
QTEST_MAIN(TestScouting)
#include "tst_scouting.moc"
