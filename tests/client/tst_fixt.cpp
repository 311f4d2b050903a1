/*
 * Drives the fixture orders screen (Fixt) and its pitch grid with simulated keys and clicks, on
 * the demo game placed in a temporary program folder. init resets the client model before every
 * test and data row, and cleanup unloads every form and drops the folder, so no test depends on
 * another. A test calls startDemo to place the game and run the main menu's start-up, then
 * openFixtures to reach the screen. Checks read the combo boxes, the shared state(), the first
 * managed club's fixture records, and the orderform that clicking Command2 writes to disk. Calling
 * startDemo(false) after a save or a hand edit starts up again from the files on disk.
 */
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "client/files/PreferencesFile.h"
#include "client/loading/PreferenceChanges.h"
#include "client/matchorders/forms/Fixt.h"
#include "client/matchorders/forms/PitchGrid.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/SendOrderforms.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "support/DemoGameFolder.h"
#include "support/MailSink.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoSquadSheets.h"

// The fixture orders screen driven as a manager drives it, on the demo game: Ash Vale's first
// fixture comes with its orders and team sheet.
class TestFixt : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheSavedOrders();
    void everyChoiceIsStoredSavedAndShownAgain_data();
    void everyChoiceIsStoredSavedAndShownAgain();
    void aMinuteOfNoneResets_data();
    void aMinuteOfNoneResets();
    void fixtureListsMoveTogether();
    void playerListsFollowTheFilters_data();
    void playerListsFollowTheFilters();
    void unavailablePlayerLeavesTheTeamSheet();
    void valuesTheControlsDoNotList();
    void clubWithoutFixtures();
    void noInputWhileAFixtureIsShown();
    void reloadShowsTheFixtureAgain();
    void navigation();
    void sendGoesToTheGameMaster();
    void closingAsksOnce();
    void screenshot();

private:
    // The demo game in a fresh program folder, loaded as at start-up, and the fixtures screen
    // opened from the main menu.
    void startDemo(bool freshFolder = true);
    Fixt& openFixtures();
    // Owns the temporary program folder for one test. startDemo(true) replaces it, cleanup resets
    // it, and tests that edit files before start-up create it themselves and then call
    // startDemo(false).
    std::unique_ptr<ProgramFolderFixture> folder_;
};

namespace {

// Relative path of Ash Vale's orderform inside the program folder, resolved through folder_->file
// whenever a test reads back what a save wrote.
const QString kAshValeOrderform = QStringLiteral("Orderform/ASHV.txt");

// Chooses the item with the text as the manager does, with the arrow keys; each step is a
// choice of its own, as it is for the manager. The item already shown is chosen by stepping
// away from it and back.
bool choose(QComboBox* box, const QString& text) {
    // A missing exact, case-sensitive match or a disabled box returns false before any key is
    // sent, so the caller's QVERIFY fails instead of doing nothing silently.
    const int target = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (target < 0 || !box->isEnabled()) {
        return false;
    }
    box->setFocus();
    // With target 2 in a three-item box, down is false, so the keys go Up then Down and end back
    // on item 2.
    if (box->currentIndex() == target) {
        const bool down = target + 1 < box->count();
        QTest::keyClick(box, down ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(box, down ? Qt::Key_Up : Qt::Key_Down);
    }
    // Each key press moves one item, so reaching item 5 from item 1 sends four separate Down
    // choices, each handled by the box's own change handlers.
    while (box->currentIndex() < target) {
        QTest::keyClick(box, Qt::Key_Down);
    }
    while (box->currentIndex() > target) {
        QTest::keyClick(box, Qt::Key_Up);
    }
    // This check fails if a handler reacting to the steps left a different item selected.
    return box->currentText() == text;
}

// Clicks the centre of the row's rectangle on the viewport, so the list selects the row as it
// would for a user's click. A failed QVERIFY here returns only from this helper; the failure is
// still recorded against the test.
void clickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Item texts in list order, for whole-list comparisons against expected rows.
QStringList rows(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) {
        lines << list->item(i)->text();
    }
    return lines;
}

// The value lines of the first fixture block of an orderform, by key.
QString orderformValue(const QStringList& lines, const QString& key) {
    const qsizetype at = lines.indexOf(key);
    return at >= 0 && at + 1 < lines.size() ? lines[at + 1].trimmed() : QStringLiteral("<none>");
}

QStringList readLines(const QString& path) {
    return platform::readLines(path).value_or(QStringList{});
}

FixtureRec& ashValeFixture(int n) {
    // n is one-based as the tests use it: clicking list row 2 sets CurFixture to 3, and
    // ashValeFixture(3) is that third fixture. Managed club 0 is Ash Vale in the demo.
    return state().ManagedClubs.at(0).fixture(n);
}

}  // namespace

void TestFixt::init() {
    // Each row and function without one is a unit of this program's parts.
    SKIP_UNLESS_IN_THIS_PART();
    // Both end-program hooks are replaced with lambdas that do nothing, for every test.
    ClientModel::instance().reset();
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
}

void TestFixt::cleanup() {
    // Widgets queued with deleteLater are destroyed first, then the forms are unloaded and the
    // message box hook is cleared. The folder goes last, after nothing on screen refers to the
    // game.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    platform::MessageBoxHook().clear();
    folder_.reset();
}

void TestFixt::startDemo(bool freshFolder) {
    if (freshFolder) {
        // The demo game is placed in a new, empty folder, so start-up reads the demo's own files.
        folder_ = std::make_unique<ProgramFolderFixture>();
        QVERIFY(placeDemoGame(folder_->path()));
    } else {
        // The folder and any edits or saves made in it are kept; only the forms are unloaded, so
        // the start-up below reloads from what is on disk.
        platform::FormRegistry::unloadAll();
    }
    ClientModel::instance().reset();
    QVERIFY(MainMenu::instance().StartUp());
    // Whatever start-up left in the message box hook is cleared before the test's own actions.
    platform::MessageBoxHook().clear();
}

Fixt& TestFixt::openFixtures() {
    MainMenu& menu = MainMenu::instance();
    // The screen is reached only through the main menu's button, as a manager reaches it.
    QTest::mouseClick(child<QPushButton>(menu, "BtnFixtures"), Qt::LeftButton);
    Fixt& fixt = Fixt::instance();
    // A failed wait only warns; tests that depend on visibility, such as showsTheSavedOrders,
    // check it themselves.
    if (!QTest::qWaitForWindowExposed(&fixt, kOutcomeCeilingMs)) {
        qWarning("Fixt was not shown");
    }
    return fixt;
}

void TestFixt::showsTheSavedOrders() {
    startDemo();
    // Start-up alone leaves the orders unchanged; the flag changes only once the screen shows a
    // fixture.
    QVERIFY(!state().OrdersChanged);
    Fixt& fixt = openFixtures();
    QVERIFY(fixt.isVisible());
    QVERIFY(!MainMenu::instance().isVisible());
    // Controls named lst... are combo boxes too; child<QComboBox> finds them by object name. These
    // are the demo orderform's values for the first fixture, shown on opening because row 0 is
    // current.
    const std::pair<const char*, const char*> shown[] = {
        {"cboFormation", "4 - 4 - 2"},
        {"cboDefAgg", "3"},
        {"cboMidAgg", "2"},
        {"cboAttAgg", "4"},
        {"cboTactics", "Pass It"},
        {"lstCaptain", "4"},
        {"lstPenalty", "9"},
        {"lstCorners", "7"},
        {"lstFreeKicks", "8"},
        {"lstAiming", "10"},
        {"lstPace", "Medium"},
        {"lstLength", "Medium"},
        {"lstHeight", "Low"},
        {"lstRevolver", "None"},
        {"lstSnappy", "None"},
        {"cboTTCO", "60"},
        {"cboTTCOFIL", "4 - 3 - 3"},
        {"cboTTCOFID", "4 - 4 - 2"},
        {"cboTTCOFIW", "5 - 3 - 2"},
        {"cboTTCOTIL", "Pot Shot"},
        {"cboTTCOTID", "No Specific Tactic Employed"},
        {"cboTTCOTIW", "The Wall"},
        {"cboTTCT", "None"},
        {"cboTTCTFIL", "0 - 0 - 0"},
        {"cboTTCTTIW", "No Specific Tactic Employed"},
        {"cboTFSO", "70"},
        {"cboWTDILO", "13 for 9"},
        {"cboWTDIDO", "12 for worst midfielder"},
        {"cboWTDIWO", "13 for worst defender"},
        {"cboTFST", "0"},
        {"cboWTDIWT", "No Change"},
    };
    for (const auto& [name, text] : shown) {
        QCOMPARE(child<QComboBox>(fixt, name)->currentText(), QString::fromUtf8(text));
    }
    QCOMPARE(child<QListWidget>(fixt, "lstFixtures")->currentRow(), 0);
    QCOMPARE(rows(child<QListWidget>(fixt, "lstFixtures")),
             (QStringList{"Home vs Kingsmoor Rovers - Premier Division",
                          "Away vs Harbour Town - League Cup", "Eastbrook - Charity Shield"}));
    // Showing a fixture stores what it shows: the orders count as given.
    QVERIFY(state().OrdersChanged);

    // The grid is filled as soon as a fixture is shown, without being opened. Only one player is
    // available because the first fixture's team sheet already holds the rest.
    PitchGrid& grid = PitchGrid::instance();
    QCOMPARE(rows(child<QListWidget>(grid, "lstAvailable")), QStringList{"AGKP Tom Harker"});
    QCOMPARE(rows(child<QListWidget>(grid, "lstUnavailable")),
             (QStringList{"DEFR Dale Whitcombe", "MIDC Niall Rourke"}));
}

void TestFixt::everyChoiceIsStoredSavedAndShownAgain_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("item");
    // "key=value" of the orderform's first fixture, as written there.
    QTest::addColumn<QStringList>("written");
    // The demo's second change and second substitution have no minute: without one the screen
    // shows no change, so they get one first.
    QTest::addColumn<QString>("minute");
    // The third field may hold several key=value pairs joined by '|'; a formation, for instance,
    // writes three keys.
    const char* rows[][3] = {
        {"cboFormation", "4 - 5 - 1", "Defence:=4|Midfield:=5|Attack:=1"},
        {"cboDefAgg", "5", "DefAgg:=5"},
        {"cboMidAgg", "0", "MidAgg:=0"},
        {"cboAttAgg", "1", "AttAgg:=1"},
        {"cboTactics", "Sardines", "Tactics:=23"},
        {"lstCaptain", "11", "Captain:=11"},
        {"lstPenalty", "2", "Penalties:=2"},
        {"lstCorners", "1", "Corners:=1"},
        {"lstFreeKicks", "6", "FreeKicks:=6"},
        {"lstAiming", "None", "Corners Aiming:=0"},
        {"lstPace", "Fast", "Pace:=5"},
        {"lstLength", "Long", "PassLength:=2"},
        {"lstHeight", "High", "PassHeight:=2"},
        {"lstRevolver", "3", "Revolver:=3"},
        {"lstSnappy", "11", "Snappy:=11"},
        {"cboTTCO", "90", "Time To Change One:=90"},
        {"cboTTCOFIL", "3 - 5 - 2", "Time To Change One Formation If Losing:=11"},
        {"cboTTCOFID", "0 - 0 - 0", "Time To Change One Formation If Drawing:=0"},
        {"cboTTCOFIW", "4 - 3 - 3", "Time To Change One Formation If Winning:=1"},
        {"cboTTCOTIL", "Pass It", "Time To Change One Tactic If Losing:=11"},
        {"cboTTCOTID", "Sardines", "Time To Change One Tactic If Drawing:=23"},
        // The first tactic is kept as 1 and written as 0.
        {"cboTTCOTIW", "No Specific Tactic Employed", "Time To Change One Tactic If Winning:=0"},
        {"cboTTCT", "10", "Time To Change Two:=10"},
        {"cboTTCTFIL", "5 - 4 - 1", "Time To Change Two Formation If Losing:=5"},
        {"cboTTCTFID", "3 - 2 - 5", "Time To Change Two Formation If Drawing:=10"},
        {"cboTTCTFIW", "4 - 2 - 4", "Time To Change Two Formation If Winning:=3"},
        {"cboTTCTTIL", "Revolver (Fill Revolver Shirt Number)",
         "Time To Change Two Tactic If Losing:=10"},
        {"cboTTCTTID", "Pressure", "Time To Change Two Tactic If Drawing:=2"},
        {"cboTTCTTIW", "Stop Cross", "Time To Change Two Tactic If Winning:=6"},
        {"cboTFSO", "20", "Time For Substitution One:=20"},
        {"cboWTDILO", "12 for 10", "What To Do If Losing:=11110"},
        {"cboWTDIDO", "13 for 11", "What To Do If Drawing:=21111"},
        {"cboWTDIWO", "No Change", "What To Do If Winning:=0"},
        {"cboTFST", "80", "Time For Substitution Two:=80"},
        {"cboWTDILT", "13 for worst attacker", "What To Do If Losing2:=4113"},
        {"cboWTDIDT", "12 for 1", "What To Do If Drawing2:=1111"},
        {"cboWTDIWT", "12 for worst defender", "What To Do If Winning2:=3111"},
    };
    for (const auto& row : rows) {
        const QString control = QString::fromLatin1(row[0]);
        QString minute;
        // Change-two dependents (cboTTCT... but not cboTTCT itself) need the cboTTCT minute.
        // Second-substitution choices (cboWTDI... ending in T, such as cboWTDILT) need cboTFST.
        // cboWTDILO ends in O and gets no minute.
        if (control.startsWith(u"cboTTCT") && control != u"cboTTCT") {
            minute = QStringLiteral("cboTTCT");
        } else if (control.endsWith(u"T") && control.startsWith(u"cboWTDI")) {
            minute = QStringLiteral("cboTFST");
        }
        QTest::newRow(row[0]) << control << QString::fromLatin1(row[1])
                              << QString::fromLatin1(row[2]).split(u'|') << minute;
    }
}

void TestFixt::everyChoiceIsStoredSavedAndShownAgain() {
    QFETCH(QString, control);
    QFETCH(QString, item);
    QFETCH(QStringList, written);
    QFETCH(QString, minute);
    startDemo();
    Fixt& fixt = openFixtures();
    // The minute is set before the flag is cleared, so the check below sees only the chosen
    // control's own change.
    if (!minute.isEmpty()) {
        QVERIFY(choose(child<QComboBox>(fixt, minute), QStringLiteral("30")));
    }
    state().OrdersChanged = false;
    QVERIFY(choose(child<QComboBox>(fixt, control), item));
    QVERIFY(state().OrdersChanged);

    // Command2 saves the orderforms: the flag clears and the file on disk holds the new values.
    QTest::mouseClick(child<QPushButton>(fixt, "Command2"), Qt::LeftButton);
    QVERIFY(!state().OrdersChanged);
    const QStringList lines = readLines(folder_->file(kAshValeOrderform));
    for (const QString& pair : written) {
        // "Pace:=5" splits at its first '=' into the key "Pace:" and the value "5", matching the
        // orderform's key line and the value line after it.
        const QString key = pair.section(u'=', 0, 0);
        QCOMPARE(orderformValue(lines, key), pair.section(u'=', 1));
    }

    // Starting up again from the saved files shows that the choice survives a reload, not just the
    // save.
    startDemo(false);
    Fixt& again = openFixtures();
    QCOMPARE(child<QComboBox>(again, control)->currentText(), item);
}

void TestFixt::aMinuteOfNoneResets_data() {
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("none");
    QTest::addColumn<QStringList>("dependents");
    QTest::addColumn<QStringList>("resetTo");
    QTest::addColumn<QStringList>("written");
    const QString noFormation = QStringLiteral("0 - 0 - 0");
    const QString noTactic = QStringLiteral("No Specific Tactic Employed");
    const QString noChange = QStringLiteral("No Change");
    // Each row names the minute box, its none item, the dependent boxes with their reset texts,
    // and the key=value pairs the orderform must hold after the save.
    QTest::newRow("change one") << "cboTTCO"
                                << "None" << QStringList{"cboTTCOFIL", "cboTTCOFID", "cboTTCOFIW",
                                                         "cboTTCOTIL", "cboTTCOTID", "cboTTCOTIW"}
                                << QStringList{noFormation, noFormation, noFormation,
                                               noTactic,    noTactic,    noTactic}
                                << QStringList{"Time To Change One:=0",
                                               "Time To Change One Formation If Losing:=0",
                                               "Time To Change One Formation If Winning:=0",
                                               "Time To Change One Tactic If Losing:=0",
                                               "Time To Change One Tactic If Winning:=0"};
    QTest::newRow("change two") << "cboTTCT"
                                << "None" << QStringList{"cboTTCTFIL", "cboTTCTFID", "cboTTCTFIW",
                                                         "cboTTCTTIL", "cboTTCTTID", "cboTTCTTIW"}
                                << QStringList{noFormation, noFormation, noFormation,
                                               noTactic,    noTactic,    noTactic}
                                << QStringList{"Time To Change Two:=0",
                                               "Time To Change Two Formation If Drawing:=0",
                                               "Time To Change Two Tactic If Drawing:=0"};
    QTest::newRow("substitution one")
        << "cboTFSO"
        << "0" << QStringList{"cboWTDILO", "cboWTDIDO", "cboWTDIWO"}
        << QStringList{noChange, noChange, noChange}
        << QStringList{"Time For Substitution One:=0", "What To Do If Losing:=0",
                       "What To Do If Drawing:=0", "What To Do If Winning:=0"};
    QTest::newRow("substitution two")
        << "cboTFST"
        << "0" << QStringList{"cboWTDILT", "cboWTDIDT", "cboWTDIWT"}
        << QStringList{noChange, noChange, noChange}
        << QStringList{"Time For Substitution Two:=0", "What To Do If Losing2:=0",
                       "What To Do If Winning2:=0"};
}

void TestFixt::aMinuteOfNoneResets() {
    QFETCH(QString, time);
    QFETCH(QString, none);
    QFETCH(QStringList, dependents);
    QFETCH(QStringList, resetTo);
    QFETCH(QStringList, written);
    startDemo();
    Fixt& fixt = openFixtures();
    // A minute and a choice in every dependent box first, none of them the reset value.
    QVERIFY(choose(child<QComboBox>(fixt, time), QStringLiteral("50")));
    for (const QString& name : dependents) {
        auto* box = child<QComboBox>(fixt, name);
        // Index 2 is taken in every dependent box, so each dependent starts away from its reset
        // value.
        QVERIFY(choose(box, box->itemText(2)));
    }
    // Choosing the none item must put every dependent back to its reset text at once, without a
    // save.
    QVERIFY(choose(child<QComboBox>(fixt, time), none));
    for (int i = 0; i < dependents.size(); ++i) {
        QCOMPARE(child<QComboBox>(fixt, dependents[i])->currentText(), resetTo[i]);
    }
    QTest::mouseClick(child<QPushButton>(fixt, "Command2"), Qt::LeftButton);
    const QStringList lines = readLines(folder_->file(kAshValeOrderform));
    for (const QString& pair : written) {
        QCOMPARE(orderformValue(lines, pair.section(u'=', 0, 0)), pair.section(u'=', 1));
    }

    // A minute chosen afterwards leaves the reset values until the manager chooses otherwise.
    QVERIFY(choose(child<QComboBox>(fixt, time), QStringLiteral("40")));
    for (int i = 0; i < dependents.size(); ++i) {
        QCOMPARE(child<QComboBox>(fixt, dependents[i])->currentText(), resetTo[i]);
    }
    // The record stores the tactic reset value as 1 and the formation and substitution reset
    // values as 0; only two rows check the record.
    const FixtureRec& f = ashValeFixture(1);
    if (time == u"cboTTCO") {
        QCOMPARE(f.TimeChangeOne, 40);
        QCOMPARE(f.ChangeOneFormation, (std::array<Integer, 3>{0, 0, 0}));
        QCOMPARE(f.ChangeOneTactic, (std::array<Integer, 3>{1, 1, 1}));
    } else if (time == u"cboTFST") {
        QCOMPARE(f.TimeSubTwo, 40);
        QCOMPARE(f.SubTwo, (std::array<Integer, 3>{0, 0, 0}));
    }
}

void TestFixt::fixtureListsMoveTogether() {
    startDemo();
    Fixt& fixt = openFixtures();
    PitchGrid& grid = PitchGrid::instance();
    auto* fixtList = child<QListWidget>(fixt, "lstFixtures");
    auto* gridList = child<QListWidget>(grid, "lstFixtures");
    QCOMPARE(rows(gridList), rows(fixtList));

    // List rows are zero-based while CurFixture is one-based: row 2 is fixture 3. The grid's list
    // follows the click.
    clickRow(fixtList, 2);
    QCOMPARE(state().CurFixture, 3);
    QCOMPARE(gridList->currentRow(), 2);
    // The third fixture has no orders yet: shown with the first shirt taking every set piece.
    QCOMPARE(child<QComboBox>(fixt, "lstCaptain")->currentText(), QStringLiteral("1"));
    QCOMPARE(child<QComboBox>(fixt, "cboFormation")->currentText(), QStringLiteral("0 - 0 - 0"));
    QCOMPARE(ashValeFixture(3).Captain, 1);
    QCOMPARE(ashValeFixture(3).FreeKicks, 1);
    QCOMPARE(ashValeFixture(3).ChangeTwoTactic, (std::array<Integer, 3>{1, 1, 1}));

    // Command1 opens the grid. A click on the grid's list moves the fixtures list back and shows
    // that fixture's orders.
    QTest::mouseClick(child<QPushButton>(fixt, "Command1"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&grid, kOutcomeCeilingMs));
    clickRow(gridList, 0);
    QCOMPARE(state().CurFixture, 1);
    QCOMPARE(fixtList->currentRow(), 0);
    QCOMPARE(child<QComboBox>(fixt, "cboFormation")->currentText(), QStringLiteral("4 - 4 - 2"));

    // A choice on the first fixture stays with it when another fixture is shown.
    QTest::mouseClick(child<QPushButton>(grid, "BtnReturnToFixt"), Qt::LeftButton);
    // AttAgg 5 is stored on fixture 1 only, so showing fixture 2 shows its own 0, and the record
    // for fixture 1 keeps the 5.
    QVERIFY(choose(child<QComboBox>(fixt, "cboAttAgg"), QStringLiteral("5")));
    clickRow(fixtList, 1);
    QCOMPARE(child<QComboBox>(fixt, "cboAttAgg")->currentText(), QStringLiteral("0"));
    QCOMPARE(ashValeFixture(1).AttAgg, 5);
    QCOMPARE(ashValeFixture(2).AttAgg, 0);

    // Another club starts at its first fixture, on both lists.
    QVERIFY(choose(child<QComboBox>(fixt, "TeamList"), QStringLiteral("Kingsmoor Rovers")));
    QCOMPARE(state().CurClub, 1);
    QCOMPARE(state().CurFixture, 1);
    QCOMPARE(rows(fixtList), (QStringList{"Away vs Ash Vale - Premier Division",
                                          "Home vs Harbour Town - League Cup"}));
    QCOMPARE(fixtList->currentRow(), 0);
    QCOMPARE(gridList->currentRow(), 0);
    QCOMPARE(child<QComboBox>(fixt, "cboAttAgg")->currentText(), QStringLiteral("0"));
    QVERIFY(child<QComboBox>(fixt, "cboAttAgg")->isEnabled());
}

void TestFixt::playerListsFollowTheFilters_data() {
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("available");
    // age and position are indices into the btnTeam and btnPos option arrays: age 0 all ages, 1
    // seniors, 2 youth; position 0 all, then goalkeepers, defenders, midfielders, strikers. No
    // youth defender exists, so that row expects an empty list.
    QTest::newRow("All Ages, All")
        << 0 << 0 << QStringList{"AGKP Ben Oduya",   "AGKP Tom Harker",  "DEFC Marco Vitti",
                                 "DEFC Owen Lisle",  "DEFC Sam Pryor",   "DEFL Lewis Crane",
                                 "MIDC Jan Sørlie",  "MIDC Karl Jensen", "MIDL Zé Ribeiro",
                                 "MIDR Peter Quist", "STRC Colm Deasy",  "STRC Rui Falcão",
                                 "STRL Ade Bakare",  "STRR Iwan Pugh"};
    QTest::newRow("Youth, Gkp") << 2 << 1 << QStringList{"AGKP Tom Harker"};
    QTest::newRow("Seniors, Gkp") << 1 << 1 << QStringList{"AGKP Ben Oduya"};
    QTest::newRow("Youth, Def") << 2 << 2 << QStringList{};
    QTest::newRow("Seniors, Mid") << 1 << 3
                                  << QStringList{"MIDC Jan Sørlie", "MIDC Karl Jensen",
                                                 "MIDL Zé Ribeiro", "MIDR Peter Quist"};
    QTest::newRow("All Ages, Str")
        << 0 << 4
        << QStringList{"STRC Colm Deasy", "STRC Rui Falcão", "STRL Ade Bakare", "STRR Iwan Pugh"};
}

// On the second fixture, which has no team sheet yet: every player who can play is available.
void TestFixt::playerListsFollowTheFilters() {
    QFETCH(int, age);
    QFETCH(int, position);
    QFETCH(QStringList, available);
    startDemo();
    Fixt& fixt = openFixtures();
    // Row 1 is the second fixture, which has no team sheet, so every available player appears once
    // the filters allow.
    clickRow(child<QListWidget>(fixt, "lstFixtures"), 1);
    QTest::mouseClick(child<QPushButton>(fixt, "Command1"), Qt::LeftButton);
    PitchGrid& grid = PitchGrid::instance();
    QVERIFY(QTest::qWaitForWindowExposed(&grid, kOutcomeCeilingMs));
    // On the option's circle, where a click always counts.
    auto* ageOption = child<QRadioButton>(grid, "btnTeam", age);
    auto* positionOption = child<QRadioButton>(grid, "btnPos", position);
    QTest::mouseClick(ageOption, Qt::LeftButton, {}, QPoint(8, ageOption->height() / 2));
    QTest::mouseClick(positionOption, Qt::LeftButton, {}, QPoint(8, positionOption->height() / 2));
    QVERIFY(ageOption->isChecked());
    QVERIFY(positionOption->isChecked());
    // Clicking the filters must not change the fixture on show.
    QCOMPARE(state().CurFixture, 2);
    QCOMPARE(rows(child<QListWidget>(grid, "lstAvailable")), available);
    QCOMPARE(rows(child<QListWidget>(grid, "lstUnavailable")),
             (QStringList{"DEFR Dale Whitcombe", "MIDC Niall Rourke"}));
}

// With an injury threshold of 3 the defender with 4 injury points cannot play: he leaves the
// first fixture's team sheet, and the saved orderform sends his slot empty.
void TestFixt::unavailablePlayerLeavesTheTeamSheet() {
    startDemo();
    Fixt& fixt = openFixtures();
    QCOMPARE(ashValeFixture(1).slot(2).Label, QStringLiteral("Lewis Crane"));
    // The preference is applied straight away, without reopening, and the grid's lists and the
    // team sheet follow.
    Prefs().Physio = 3;
    ApplyPreferences();
    PitchGrid& grid = PitchGrid::instance();
    QCOMPARE(rows(child<QListWidget>(grid, "lstUnavailable")),
             (QStringList{"DEFL Lewis Crane", "DEFR Dale Whitcombe", "MIDC Niall Rourke"}));
    QCOMPARE(ashValeFixture(1).slot(2).Label, QString());
    // Slot 3 keeps its player; only the slot of the player who can no longer play is emptied.
    QCOMPARE(ashValeFixture(1).slot(3).Label, QStringLiteral("Marco Vitti"));
    QTest::mouseClick(child<QPushButton>(fixt, "Command2"), Qt::LeftButton);
    const QStringList lines = readLines(folder_->file(kAshValeOrderform));
    const qsizetype keeper = lines.indexOf(QStringLiteral("Ben Oduya"));
    QVERIFY(keeper > 0);
    // Offsets count lines from the keeper's name, found in the first fixture block. The pair at +5
    // is the emptied slot, written as "Player:" and an empty line; the pair six lines further on
    // is the next slot.
    QCOMPARE(lines.mid(keeper + 5, 2), (QStringList{"Player:", ""}));
    QCOMPARE(lines.mid(keeper + 11, 2), (QStringList{"Player:", "Marco Vitti"}));
}

// An orderform edited by hand holds values that no control lists: those controls show no
// selection, the record and the next save keep the values, the other controls are shown.
void TestFixt::valuesTheControlsDoNotList() {
    folder_ = std::make_unique<ProgramFolderFixture>();
    QVERIFY(placeDemoGame(folder_->path()));
    const QString path = folder_->file(kAshValeOrderform);
    QStringList lines = readLines(path);
    // Each value replaces the line after its key and carries spaces on both sides, so loading must
    // trim; none of the values is listed by its control.
    const std::pair<const char*, const char*> edits[] = {
        {"DefAgg:", " 7 "},
        {"Tactics:", " 41 "},
        {"Time To Change One Formation If Losing:", " 14 "},
        {"What To Do If Drawing:", " 1234 "},
        {"Time For Substitution Two:", " 45 "},
    };
    for (const auto& [key, value] : edits) {
        const qsizetype at = lines.indexOf(QString::fromLatin1(key));
        QVERIFY(at >= 0);
        lines[at + 1] = QString::fromLatin1(value);
    }
    QVERIFY(platform::writeLines(path, lines));
    // Start-up reads the hand-edited orderform from the kept folder.
    startDemo(false);

    Fixt& fixt = openFixtures();
    for (const char* name : {"cboDefAgg", "cboTactics", "cboTTCOFIL", "cboWTDIDO", "cboTFST"}) {
        // currentIndex -1 means no item is selected; the box shows nothing rather than a wrong
        // choice.
        QCOMPARE(child<QComboBox>(fixt, name)->currentIndex(), -1);
    }
    const FixtureRec& f = ashValeFixture(1);
    QCOMPARE(f.DefAgg, 7);
    QCOMPARE(f.Tactics, 40);
    QCOMPARE(f.ChangeOneFormation[IfLosing], 14);
    QCOMPARE(f.SubOne[IfDrawing], 1234);
    QCOMPARE(f.TimeSubTwo, 45);
    QCOMPARE(child<QComboBox>(fixt, "cboMidAgg")->currentText(), QStringLiteral("2"));
    QCOMPARE(child<QComboBox>(fixt, "cboTTCOFID")->currentText(), QStringLiteral("4 - 4 - 2"));
    QCOMPARE(child<QComboBox>(fixt, "cboWTDILO")->currentText(), QStringLiteral("13 for 9"));

    QTest::mouseClick(child<QPushButton>(fixt, "Command2"), Qt::LeftButton);
    const QStringList saved = readLines(path);
    // The save writes back the record's values, not the blank controls.
    QCOMPARE(orderformValue(saved, QStringLiteral("DefAgg:")), QStringLiteral("7"));
    QCOMPARE(orderformValue(saved, QStringLiteral("What To Do If Drawing:")),
             QStringLiteral("1234"));
}

void TestFixt::clubWithoutFixtures() {
    folder_ = std::make_unique<ProgramFolderFixture>();
    QVERIFY(placeDemoGame(folder_->path()));
    // A fourth club whose sheet lists no fixture for next week.
    QStringList sheet = demo::demoSquadSheetLines(QStringLiteral("KMRSQUAD.TXT"));
    // The first line keeps its first 32 characters and takes a new club name after them.
    sheet[0] = sheet[0].left(32) + QStringLiteral("Quiet Town");
    // Every line containing " versus " is removed, so the club's sheet lists no fixtures.
    sheet.removeIf([](const QString& line) { return line.contains(QLatin1String(" versus ")); });
    QVERIFY(platform::writeLines(folder_->file("Squadsheets/QTWNSQUA.TXT"), sheet));
    startDemo(false);
    Fixt& fixt = openFixtures();
    // The profile is written after the screen has opened, so finding "Plan" in cboProfiles later
    // means the list was read again after this point.
    QVERIFY(writeTestFile(folder_->file("Profiles/Plan.txt"), "4 - 4 - 2\r\n"));

    QVERIFY(choose(child<QComboBox>(fixt, "TeamList"), QStringLiteral("Quiet Town")));
    QCOMPARE(state().CurClub, 3);
    QCOMPARE(child<QListWidget>(fixt, "lstFixtures")->count(), 0);
    // Every one of these boxes is disabled and selects nothing while the club has no fixture.
    for (const char* name : {"cboFormation", "cboTactics", "lstCaptain", "cboTTCO", "cboWTDIWT"}) {
        auto* box = child<QComboBox>(fixt, name);
        QVERIFY2(!box->isEnabled(), name);
        QCOMPARE(box->currentIndex(), -1);
    }
    QVERIFY(!child<QPushButton>(fixt, "cmdAddProfile")->isEnabled());
    QVERIFY(!child<QPushButton>(fixt, "cmdDelProfiles")->isEnabled());
    auto* profiles = child<QComboBox>(fixt, "cboProfiles");
    QVERIFY(profiles->findText(QStringLiteral("Plan")) >= 0);
    // The players are listed all the same; nobody stands on a team sheet.
    int canPlay = 0;
    // Counts the players with INJ below 10 and SU below 1; with no team sheet, the available list
    // must hold exactly these.
    for (const PlayerRec& p : state().currentClub().Players) {
        canPlay += p.INJ < 10 && p.SU < 1 ? 1 : 0;
    }
    QVERIFY(canPlay > 0);
    QCOMPARE(child<QListWidget>(PitchGrid::instance(), "lstAvailable")->count(), canPlay);

    // Back to a club with fixtures: everything can be chosen again.
    QVERIFY(choose(child<QComboBox>(fixt, "TeamList"), QStringLiteral("Ash Vale ")));
    QVERIFY(child<QComboBox>(fixt, "cboFormation")->isEnabled());
    QVERIFY(child<QPushButton>(fixt, "cmdAddProfile")->isEnabled());
    QCOMPARE(child<QComboBox>(fixt, "cboFormation")->currentText(), QStringLiteral("4 - 4 - 2"));
}

// A key pressed while a fixture is being shown waits until the fixture is complete: the
// formation's repaint of the blend text runs no queued input.
void TestFixt::noInputWhileAFixtureIsShown() {
    startDemo();
    Fixt& fixt = openFixtures();
    auto* list = child<QListWidget>(fixt, "lstFixtures");
    auto* aggression = child<QComboBox>(fixt, "cboAttAgg");
    // Counts key presses that reach the box and returns false, so the box still handles each key.
    struct KeyCounter : QObject {
        int keys = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress) {
                ++keys;
            }
            return false;
        }
    } counter;
    aggression->installEventFilter(&counter);
    // The key is only posted, so it reaches the box when the event loop next delivers posted
    // events.
    QCoreApplication::postEvent(aggression,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    // setCurrentRow runs the change handlers synchronously. A zero count after it shows that none
    // of them delivered the queued key.
    list->setCurrentRow(1);  // the second fixture, shown through every handler
    QCOMPARE(counter.keys, 0);
    QCOMPARE(ashValeFixture(1).AttAgg, 4);
    QCOMPARE(ashValeFixture(2).AttAgg, 0);
    // Delivering the key moves AttAgg from 0 to 1 on fixture 2, the fixture now shown; fixture 1
    // keeps its 4.
    QCoreApplication::processEvents();
    QCOMPARE(counter.keys, 1);
    // The key then acts on the fixture on show.
    QCOMPARE(ashValeFixture(2).AttAgg, 1);
    QCOMPARE(ashValeFixture(1).AttAgg, 4);
    QCOMPARE(child<QLineEdit>(PitchGrid::instance(), "TxtBlend")->text(),
             QStringLiteral("? - ? - ?"));
}

// A reload of the week while the screen is open shows the same orders, the tactic included.
void TestFixt::reloadShowsTheFixtureAgain() {
    startDemo();
    Fixt& fixt = openFixtures();
    QVERIFY(choose(child<QComboBox>(fixt, "cboTactics"), QStringLiteral("Route One")));
    QTest::mouseClick(child<QPushButton>(fixt, "Command2"), Qt::LeftButton);
    // The week is reloaded while the screen stays open.
    QVERIFY(MainMenu::instance().ReloadWeek());
    // A count of 23 shows the reload left one copy of each tactic rather than adding a second set.
    QCOMPARE(child<QComboBox>(fixt, "cboTactics")->count(), 23);
    QCOMPARE(child<QComboBox>(fixt, "cboTactics")->currentText(), QStringLiteral("Route One"));
    QCOMPARE(child<QComboBox>(fixt, "cboFormation")->currentText(), QStringLiteral("4 - 4 - 2"));
    QCOMPARE(ashValeFixture(1).Tactics, 15);
}

void TestFixt::navigation() {
    startDemo();
    Fixt& fixt = openFixtures();
    PitchGrid& grid = PitchGrid::instance();
    QCOMPARE(child<QPushButton>(fixt, "Command1")->text(), QStringLiteral("View Pitch Grid"));
    // Command1 and BtnReturnToFixt swap the two forms, so only one of them is visible at a time.
    QTest::mouseClick(child<QPushButton>(fixt, "Command1"), Qt::LeftButton);
    QVERIFY(grid.isVisible());
    QVERIFY(!fixt.isVisible());
    QCOMPARE(child<QPushButton>(grid, "BtnReturnToFixt")->text(),
             QStringLiteral("Return to Fixtures"));
    QTest::mouseClick(child<QPushButton>(grid, "BtnReturnToFixt"), Qt::LeftButton);
    QVERIFY(fixt.isVisible());
    QVERIFY(!grid.isVisible());

    auto* back = child<QPushButton>(fixt, "BtnReturnToMain");
    QCOMPARE(back->text(), QStringLiteral("Main Menu"));
    QTest::mouseClick(back, Qt::LeftButton);
    QVERIFY(MainMenu::instance().isVisible());
    QVERIFY(!fixt.isVisible());
    // The window title joins the game's name with the screen's name.
    QCOMPARE(fixt.windowTitle(), QStringLiteral("Valmora Demo League orderform entry : Fixtures"));
}

void TestFixt::sendGoesToTheGameMaster() {
    startDemo();
    // The mail sink stands in for the mail server during this test; useForMail points the
    // program's sending at it.
    MailSinkFixture sink;
    QVERIFY2(sink.started(), qPrintable(sink.error()));
    sink.useForMail();
    Fixt& fixt = openFixtures();
    QVERIFY(choose(child<QComboBox>(fixt, "lstPace"), QStringLiteral("Fast")));
    // Command3 sends the orderforms; the last message shown reports the outcome.
    QTest::mouseClick(child<QPushButton>(fixt, "Command3"), Qt::LeftButton);
    QCOMPARE(shown().last().text, QStringLiteral("Orderform Sent OK"));
    const QList<QByteArray> messages = sink.messages(state().ClubCount());
    QVERIFY(!messages.isEmpty());
    bool found = false;
    // Each message must go to the game master's address. The Ash Vale orderform is the one whose
    // body names its keeper, and it carries the Pace chosen just before sending.
    for (const QByteArray& raw : messages) {
        const DecodedMail mail = decodeMail(raw);
        QCOMPARE(mail.to, QStringLiteral("gm@valmora.example"));
        const QStringList body = QString::fromLatin1(mail.body).remove(u'\r').split(u'\n');
        if (body.contains(QStringLiteral("Ben Oduya"))) {
            found = true;
            QCOMPARE(orderformValue(body, QStringLiteral("Pace:")), QStringLiteral("5"));
        }
    }
    QVERIFY(found);
    // Sending also counts as saving: the changed flag clears.
    QVERIFY(!state().OrdersChanged);
}

void TestFixt::closingAsksOnce() {
    startDemo();
    int asked = 0;
    // The hook counts each request to save and answers true without showing anything.
    AskSaveOrderformsHook() = [&asked](bool) {
        ++asked;
        return true;
    };
    Fixt& fixt = openFixtures();
    QVERIFY(state().OrdersChanged);
    // Showing the first fixture set OrdersChanged, so closing must ask, and only once.
    fixt.close();
    QCOMPARE(asked, 1);
    // Restores the hook to AskSaveOrderforms for any later code in this process.
    AskSaveOrderformsHook() = AskSaveOrderforms;
}

void TestFixt::screenshot() {
    startDemo();
    Fixt& fixt = openFixtures();
    // The screen is sized to its size hint, grown where needed to its minimum size hint, so the
    // image and the width checks use the size the layout asks for.
    fixt.resize(fixt.sizeHint().expandedTo(fixt.minimumSizeHint()));
    QVERIFY(fixt.grab().save(testOutputFolder() + QStringLiteral("/fixtures.png")));
    // Every caption of a combo box fits: the longest items are shown whole.
    for (QComboBox* box : fixt.findChildren<QComboBox*>()) {
        for (int i = 0; i < box->count(); ++i) {
            // Each item's text advance plus 24 pixels must fit in the box: a 100-pixel item needs
            // a box at least 124 pixels wide. A failure names the box and the item.
            const int needed = box->fontMetrics().horizontalAdvance(box->itemText(i));
            QVERIFY2(box->width() >= needed + 24,
                     qPrintable(box->objectName() + u' ' + box->itemText(i)));
        }
    }
    PitchGrid& grid = PitchGrid::instance();
    QVERIFY(grid.grab().save(testOutputFolder() + QStringLiteral("/pitch_grid_lists.png")));
}

// QTEST_MAIN creates the application and runs every private slot as a test. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFixt)
#include "tst_fixt.moc"
