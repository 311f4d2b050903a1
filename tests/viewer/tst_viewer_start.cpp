/*
 * Drives the viewer's main window through its first load against program folders whose database is
 * missing, empty, partly filled, unreadable or full. For each case it checks the messages raised,
 * the status line, the cursor, the import button and the four drop-down lists. Each test builds
 * its folder fixture first and only then calls Main::instance(), because the expectations show the
 * load running on that first call. Later tests drive SetSize, HideAllViews, the busy state during
 * Form_Load, closing, label text formats and screen fit, and save screenshots to the test output
 * folder.
 */
#include <QtTest>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

#include "platform/gui/FormRegistry.h"
#include "stats_db_fixture.h"
#include "support/DemoGameFolder.h"
#include "viewer/forms/Main.h"
#include "viewer/forms/Welcome.h"
#include "viewer/window/ViewerModel.h"
#include "viewer_window_fixture.h"

// The viewer's start as a manager meets it: the window, its lists, and what it says about a
// database that is missing, empty or unreadable.
class TestViewerStart : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function, so each one ends with the viewer unloaded even
    // when a check fails early, and the next Main::instance() loads anew.
    void cleanup();
    void missingDatabase();
    void emptyDatabase();
    void rowsWithoutClubs_data();
    void rowsWithoutClubs();
    void listsHoldTheirEntries();
    void unreadableDatabase_data();
    void unreadableDatabase();
    void readingLeavesTheFileAlone();
    void setSizePlacesAndHides_data();
    void setSizePlacesAndHides();
    void hideAllViewsKeepsTheOtherTab_data();
    void hideAllViewsKeepsTheOtherTab();
    void longJobDisablesTheCommands();
    void closingClosesEveryWindow();
    void databaseTextsArePlain();
    void screensFitTheWindow_data();
    void screensFitTheWindow();
    void demoDatabaseScreenshot();
};

namespace {

using viewerwindow::boxEntries;

// Reads the caption of the window's child named Status; the tests expect an empty one whenever no
// database was opened.
QString statusLine(const QWidget& window) {
    return child<QLabel>(window, "Status")->text();
}

void processDeferredDeletes() {
    // Outside a running event loop processEvents alone does not run deleteLater requests, so the
    // deferred deletes are sent explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Clubs, players and tables with every case the lists tell apart.
void fillListsDatabase(const StatsDbFolder& folder) {
    // Six clubs get Clubs rows; NBU gets no matches and EBK exactly 50, so kListedClubs shows a
    // club needs more than 50 matches to be listed, while ClubTable still counts all six.
    folder.addClub("KLR", "King's Lynn Rovers");
    folder.addClub("ASHV", "Ash Vale");
    folder.addClub("HBT", "harbour Town");
    folder.addClub("EBK", "Eastbrook");
    folder.addClub("NBU", "Northbridge United");
    folder.addClub("ARZ", "Ärzte United");
    // ZZZ has no Clubs row: it is everyone's opponent and never listed, however many matches.
    folder.addMatches("KLR", 60, "ZZZ");
    folder.addMatches("ASHV", 51, "ZZZ");
    folder.addMatches("HBT", 51, "ZZZ");
    folder.addMatches("EBK", 50, "ZZZ");
    folder.addMatches("ARZ", 51, "ZZZ");
    // The names include a leading space, a lowercase start and a start with Ä, and Tom Harker
    // plays for both clubs, so kPlayers checks sort order and that a repeated name is listed once.
    folder.addMatchPlayers("KLR", {"Tom Harker", "sean O'Neill", "Ärni Lind", " Lead Blank"});
    folder.addMatchPlayers("ASHV", {"Tom Harker", "Ade Bakare"});
    // Leagues 1, 5 and 9 reach cboLeague while 0, 10 and -1 do not, and the repeated 1 gives one
    // entry; kLeagues has three names and the third carries 9 as its data.
    for (int league : {9, 1, 5, 0, 10, -1, 1}) {
        folder.addTableRow(QDate(2025, 12, 25), league, "KLR");
    }
    // A second, earlier date gives cboWeek its two weeks, oldest first; the later ASHV row shares
    // KLR's date and adds no week.
    folder.addTableRow(QDate(2024, 1, 5), 5, "ASHV");
    folder.addTableRow(QDate(2025, 12, 25), 9, "ASHV", 2);
}

// The expected order ignores case among ASCII letters, so harbour Town falls between Ash Vale and
// King's Lynn Rovers, and the name starting with Ä comes after all the ASCII ones.
const QStringList kListedClubs = {"Ash Vale", "harbour Town", "King's Lynn Rovers", "Ärzte United"};
const QStringList kPlayers = {" Lead Blank", "Ade Bakare", "sean O'Neill", "Tom Harker",
                              "Ärni Lind"};
const QStringList kLeagues = {"English Premier", "French Premier", "Spanish Premier"};
// Weeks show as day/month/year text, while each item's data holds the QDate itself.
const QStringList kWeeks = {"05/01/2024", "25/12/2025"};

}  // namespace

void TestViewerStart::cleanup() {
    viewerwindow::unloadViewer();
}

void TestViewerStart::missingDatabase() {
    SKIP_UNLESS_IN_THIS_PART();
    // The fixture's folder holds no main.mdb, so the load must raise exactly one critical message.
    ProgramFolderFixture folder;
    Main& main = Main::instance();
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, QString("Tallyview database not found"));
    QCOMPARE(shown()[0].text, QString("main.mdb not found.  Please run this program in the same "
                                      "folder as your main.mdb\n\nPlease contact your game "
                                      "administrator for more information"));
    QCOMPARE(shown()[0].icon, platform::Icon::Critical);
    // Listing hidden entries as well proves the failed load left no database, journal or any other
    // file behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    QCOMPARE(statusLine(main), QString());
    QCOMPARE(main.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!viewerModel().database());
    QVERIFY(child<QPushButton>(main, "btnImport")->isHidden());
    for (const char* list : {"Combo1", "Combo2", "cboLeague", "cboWeek"}) {
        QCOMPARE(boxEntries(main, list), QStringList());
    }
    // The splash window stays: nothing was loaded.
    QVERIFY(platform::formLoaded<Welcome>());
    QVERIFY(Welcome::instance().isVisible());
}

void TestViewerStart::emptyDatabase() {
    SKIP_UNLESS_IN_THIS_PART();
    // A fresh stats database with no rows counts as empty: the welcome text names the folder in
    // native separators, and the import button is shown so a pack can be loaded.
    StatsDbFolder folder;
    Main& main = Main::instance();
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, QString("Welcome to tallyview !"));
    QCOMPARE(shown()[0].icon, platform::Icon::Information);
    QCOMPARE(shown()[0].text,
             QString("Welcome to Tallyview !\n\nYour database is currently empty\n\nYour game "
                     "administrator will send you a pack file to populate this database with "
                     "your team.\nPlease unzip that file into this folder (") +
                 QDir::toNativeSeparators(folder.path()) +
                 QString("), which will give you a file called pack.tvp\n\nOnce you have done "
                         "that, click the button marked 'import pack' on the following "
                         "screen\n\nIf you manage multiple clubs, then this should be repeated "
                         "for every pack you are sent\n\nFrom then on, your database will be "
                         "updated through your orderform program\n\nYou are able to change the "
                         "path of this database if you wish in the Preferences screen of the "
                         "orderform program.\n\nPlease contact your game administator for more "
                         "information"));
    QVERIFY(!child<QPushButton>(main, "btnImport")->isHidden());
    QCOMPARE(statusLine(main), QString("Opening database"));
    QCOMPARE(main.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(Welcome::instance().isVisible());
    // The window is shown only now so the screenshots capture the state the load left; waiting for
    // exposure lets grab see a painted window.
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main, kOutcomeCeilingMs));
    main.grab().save(testOutputFolder() + "/viewer_empty.png");
    Welcome::instance().grab().save(testOutputFolder() + "/viewer_welcome.png");
}

// A database without clubs is empty only while no table of statistics holds a row: whatever it
// holds besides is read into the lists, and no welcome text says it is empty.
void TestViewerStart::rowsWithoutClubs_data() {
    // Each row names an optional table to DROP and an optional statement to run on a fresh
    // database, whether the welcome text should appear, and what Combo2 and cboWeek should then
    // hold.
    QTest::addColumn<QString>("insert");   // the one row of the database
    QTest::addColumn<QString>("dropped");  // a table the file lacks
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QStringList>("players");
    QTest::addColumn<QStringList>("weeks");
    QTest::newRow("no row") << QString() << QString() << true << QStringList() << QStringList();
    QTest::newRow("a refreshed week only")
        << "INSERT INTO RefreshedWeeks VALUES ('2025-08-16', 'turn', '2025-08-16')" << QString()
        << true << QStringList() << QStringList();
    QTest::newRow("no summary table, no row")
        << QString() << "Summary" << true << QStringList() << QStringList();
    QTest::newRow("a match player")
        << "INSERT INTO MatchPlayer (MatchCode, Club, PlayerName) VALUES (1, 'ASH', 'Tom Harker')"
        << QString() << false << QStringList({"Tom Harker"}) << QStringList();
    QTest::newRow("a match player, no summary table")
        << "INSERT INTO MatchPlayer (MatchCode, Club, PlayerName) VALUES (1, 'ASH', 'Tom Harker')"
        << "Summary" << false << QStringList({"Tom Harker"}) << QStringList();
    QTest::newRow("a league table row")
        << "INSERT INTO Tables (Date, League, Club) VALUES ('2025-12-25', 1, 'ASH')" << QString()
        << false << QStringList() << QStringList({"25/12/2025"});
    // A row in any one of these tables makes the database non-empty yet adds no player or week to
    // the lists.
    const QStringList others = {
        "INSERT INTO MatchMain (Date) VALUES ('2025-08-16')",
        "INSERT INTO MatchTeam (MatchCode, Club) VALUES (1, 'ASH')",
        "INSERT INTO MatchGoal (MatchCode, Club) VALUES (1, 'ASH')",
        "INSERT INTO Summary VALUES (1, '6:first')",
        "INSERT INTO Skills (PlayerName, Date, Club) VALUES ('Tom Harker', '2025-08-16', 'ASH')",
        "INSERT INTO Coaching (Date, TruncatedName, Club) VALUES ('2025-08-16', 'Tom Harker', "
        "'ASH')",
        "INSERT INTO Trades (Date, TruncPlayer, FromClub, ToClub) VALUES ('2025-08-16', 'Tom "
        "Harker', 'ASH', 'BRK')",
        "INSERT INTO Managers VALUES ('ASH', 'Ann Manager', '2025-08-16')"};
    for (const QString& insert : others) {
        // The row name is the third space-separated word of the statement: INSERT INTO MatchMain
        // (Date) ... gives "MatchMain row".
        QTest::newRow(qPrintable(insert.section(' ', 2, 2) + " row"))
            << insert << QString() << false << QStringList() << QStringList();
    }
}

void TestViewerStart::rowsWithoutClubs() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QString, insert);
    QFETCH(QString, dropped);
    QFETCH(bool, empty);
    QFETCH(QStringList, players);
    QFETCH(QStringList, weeks);
    StatsDbFolder folder;
    // The DROP runs before the insert, so the two never need to run in the other order.
    if (!dropped.isEmpty()) {
        folder.exec("DROP TABLE " + dropped);
    }
    if (!insert.isEmpty()) {
        folder.exec(insert);
    }
    Main& main = Main::instance();
    if (empty) {
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].title, QString("Welcome to tallyview !"));
        QCOMPARE(statusLine(main), QString("Opening database"));
        QVERIFY(Welcome::instance().isVisible());
    } else {
        QVERIFY(shown().isEmpty());
        // With data but no clubs, no message appears, the splash is never loaded and the status
        // asks for a team.
        QCOMPARE(statusLine(main), QString("Please Select Team from the drop down list"));
        QVERIFY(!platform::formLoaded<Welcome>());
    }
    // Combo1 stays empty in every case because no club has a Clubs row, and ClubTable likewise
    // holds none.
    QCOMPARE(boxEntries(main, "Combo1"), QStringList());
    QCOMPARE(boxEntries(main, "Combo2"), players);
    QCOMPARE(boxEntries(main, "cboWeek"), weeks);
    QCOMPARE(viewerModel().ClubTable.count(), 0);
    QVERIFY(!child<QPushButton>(main, "btnImport")->isHidden());
    QCOMPARE(main.cursor().shape(), Qt::ArrowCursor);
}

void TestViewerStart::listsHoldTheirEntries() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder folder;
    fillListsDatabase(folder);
    Main& main = Main::instance();
    // The first pass checks what Main::instance() loaded, the second what Form_Load gives when run
    // again on the shown window; the lists must match, so nothing is appended twice.
    for (int run = 1; run <= 2; ++run) {
        QVERIFY(shown().isEmpty());
        QCOMPARE(boxEntries(main, "Combo1"), kListedClubs);
        QCOMPARE(boxEntries(main, "Combo2"), kPlayers);
        QCOMPARE(boxEntries(main, "cboLeague"), kLeagues);
        QCOMPARE(boxEntries(main, "cboWeek"), kWeeks);
        // Index 1 is the later week, 25/12/2025, and index 2 of cboLeague carries league 9, so
        // each item keeps its value as data beside its text.
        QCOMPARE(child<QComboBox>(main, "cboWeek")->itemData(1).toDate(), QDate(2025, 12, 25));
        QCOMPARE(child<QComboBox>(main, "cboLeague")->itemData(2).toInt(), 9);
        QCOMPARE(viewerModel().ClubTable.count(), 6);
        // Row 6 out of a count of 6 shows the rows are numbered from 1; the name comes back padded
        // with trailing spaces to 20 characters.
        QCOMPARE(viewerModel().ClubTable.row(6).ClubName, QString("Ärzte United        "));
        QCOMPARE(statusLine(main), QString("Please Select Team from the drop down list"));
        QCOMPARE(main.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!child<QPushButton>(main, "btnImport")->isHidden());
        QVERIFY(!platform::formLoaded<Welcome>());
        // As after a pack import: the load step runs again on the shown window.
        main.show();
        main.Form_Load();
    }
}

void TestViewerStart::unreadableDatabase_data() {
    QTest::addColumn<QByteArray>("bytes");  // the file's bytes; empty: a database whose table
    QTest::addColumn<QString>("dropped");   // `dropped` is gone
    QTest::addColumn<QString>("error");
    // The explicit size keeps the embedded zero bytes, where the one-argument constructor would
    // stop at the first.
    QTest::newRow("not a database")
        << QByteArray("Standard Jet DB\0\0\0garbage", 26) << QString() << "file is not a database";
    // A zero-length file is read as a database without the Clubs table, so the error names that
    // table.
    QTest::newRow("empty file") << QByteArray("") << QString() << "no such table: Clubs";
    // Rows with a null QByteArray take the other branch: the lists database is built and one table
    // dropped.
    QTest::newRow("no league tables") << QByteArray() << "Tables"
                                      << "no such table: Tables";
    QTest::newRow("no match players") << QByteArray() << "MatchPlayer"
                                      << "no such table: MatchPlayer";
    QTest::newRow("no match teams") << QByteArray() << "MatchTeam"
                                    << "no such table: MatchTeam";
}

void TestViewerStart::unreadableDatabase() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QByteArray, bytes);
    QFETCH(QString, dropped);
    QFETCH(QString, error);
    StatsDbFolder folder;
    // An empty dropped means the database file is removed and replaced by the row's bytes.
    if (dropped.isEmpty()) {
        QVERIFY(QFile::remove(folder.databasePath()));
        QVERIFY(writeTestFile(folder.databasePath(), bytes));
    } else {
        fillListsDatabase(folder);
        folder.exec("DROP TABLE " + dropped);
    }
    // The bytes are read before Main::instance() starts the load, so the later comparison proves a
    // failed read wrote nothing.
    const QByteArray before = readTestFile(folder.databasePath());
    Main& main = Main::instance();
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, QString("Tallyview database error"));
    QCOMPARE(shown()[0].icon, platform::Icon::Critical);
    // The message must name the database by its native path and carry the error text; QVERIFY2
    // prints the whole message when either check fails.
    QVERIFY2(shown()[0].text.contains(QDir::toNativeSeparators(folder.databasePath())),
             qPrintable(shown()[0].text));
    QVERIFY2(shown()[0].text.contains(error), qPrintable(shown()[0].text));
    QCOMPARE(statusLine(main), QString());
    QCOMPARE(main.cursor().shape(), Qt::ArrowCursor);
    for (const char* list : {"Combo1", "Combo2", "cboLeague", "cboWeek"}) {
        QCOMPARE(boxEntries(main, list), QStringList());
    }
    QCOMPARE(readTestFile(folder.databasePath()), before);
    // Even after the error the window can still be shown and exposed.
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main, kOutcomeCeilingMs));
    QVERIFY(main.isVisible());
}

void TestViewerStart::readingLeavesTheFileAlone() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder folder;
    fillListsDatabase(folder);
    const QByteArray before = readTestFile(folder.databasePath());
    // Listing hidden files too catches any side file the read might leave, not only changes to the
    // database's own bytes.
    const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    Main::instance().Form_Load();
    QCOMPARE(boxEntries(Main::instance(), "Combo1"), kListedClubs);
    // Forms are unloaded and the model reset before comparing, so anything written when the
    // database is let go is also caught.
    platform::FormRegistry::unloadAll();
    viewerModel().reset();
    QCOMPARE(readTestFile(folder.databasePath()), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), files);
}

void TestViewerStart::setSizePlacesAndHides_data() {
    // Positions and sizes are in units of a fifteenth of a pixel: HeadView's left of 120 is 8
    // pixels and its width of 15015 is 1001.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");  // -1: the control's own
    QTest::newRow("HeadView") << "HeadView" << 120 << 1680 << 15015 << 855;
    QTest::newRow("ResView") << "ResView" << 120 << 2640 << 15015 << 975;
    QTest::newRow("HomeTeamView") << "HomeTeamView" << 120 << 4080 << 7500 << 3135;
    QTest::newRow("AwayTeamView") << "AwayTeamView" << 7635 << 4080 << 7500 << 3135;
    QTest::newRow("GoalsView") << "GoalsView" << 120 << 7800 << 15015 << 1815;
    QTest::newRow("lblHome") << "lblHome" << 120 << 3750 << 7455 << 495;
    QTest::newRow("lblAway") << "lblAway" << 7680 << 3750 << 7455 << 495;
    QTest::newRow("HomeMOM") << "HomeMOM" << 120 << 7250 << 7455 << 615;
    QTest::newRow("AwayMOM") << "AwayMOM" << 7680 << 7250 << 7455 << 615;
    QTest::newRow("lblHomeDet") << "lblHomeDet" << 120 << 7500 << 7455 << 615;
    QTest::newRow("lblAwayDet") << "lblAwayDet" << 7680 << 7500 << 7455 << 615;
    QTest::newRow("TableView") << "TableView" << 4320 << 1680 << 7095 << 4575;
    // Both combo boxes share top 6480 and width 3735, which is 249 pixels.
    QTest::newRow("cboWeek") << "cboWeek" << 3960 << 6480 << 3735 << -1;
    QTest::newRow("cboLeague") << "cboLeague" << 8040 << 6480 << 3735 << -1;
    QTest::newRow("WeekView") << "WeekView" << 120 << 7080 << 15015 << 2535;
}

void TestViewerStart::setSizePlacesAndHides() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QString, name);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    ProgramFolderFixture folder;
    Main& main = Main::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main, kOutcomeCeilingMs));
    auto* control = child<QWidget>(main, name);
    auto* tab = child<QTabWidget>(main, "SSTab1");
    // The control is first shrunk into a corner and shown, so a pass proves SetSize moved it and
    // hid it rather than finding it already so.
    control->setGeometry(0, 0, 10, 10);
    control->show();
    main.SetSize();
    QVERIFY(control->isHidden());
    // mapTo gives the position relative to SSTab1 through any frames in between; TableView's 4320
    // becomes x 288.
    QCOMPARE(control->mapTo(tab, QPoint(0, 0)), QPoint(left / 15, top / 15));
    QCOMPARE(control->width(), width / 15);
    // A height of -1 leaves the control at its own size-hint height.
    QCOMPARE(control->height(), height < 0 ? control->sizeHint().height() : height / 15);
    // The tab fills 15255 by 10695 units, 1017 by 713 pixels, at the window's origin.
    QCOMPARE(tab->geometry(), QRect(0, 0, 15255 / 15, 10695 / 15));
}

namespace {

// Every named control of a tab's page that is not itself part of a named control's insides.
QList<QWidget*> controlsOf(QWidget* page) {
    // findChildren searches all descendants, so controls inside frames count too, while unnamed
    // widgets and Qt's own qt_ helpers are left out.
    QList<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_")) {
            controls.append(w);
        }
    }
    return controls;
}

}  // namespace

void TestViewerStart::hideAllViewsKeepsTheOtherTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("kept");
    // On tab 0 every name in the first list must end unseen and every name in the second stay
    // unhidden; the Players row does the same for tab 1.
    QTest::newRow("Clubs")
        << 0
        << QStringList{"HeadView",   "ResView",     "HomeTeamView", "AwayTeamView", "GoalsView",
                       "HomeMOM",    "AwayMOM",     "BtnBack",      "btnTables",    "lblHome",
                       "lblAway",    "TableView",   "CommonView",   "cboLeague",    "cboWeek",
                       "WeekView",   "fltLeague",   "fltVenue",     "fltGoals",     "fltTactic",
                       "fltOppTac",  "fltOpponent", "fltOppPlay",   "lblHomeDet",   "lblAwayDet",
                       "btnManager", "fltPlay_0",   "fltPlay_1",    "fltPlay_2",    "fltPlay_3",
                       "fltPlay_4",  "fltForm",     "fltOppForm",   "TotalView",    "ResFrame",
                       "FrameFlt",   "btnSummary",  "fltManager",   "TotalsFrame"}
        << QStringList{"Combo1",   "Status",   "Label1",   "Detail_0", "Detail_1",
                       "Detail_2", "Detail_3", "Progress", "btnImport"};
    QTest::newRow("Players") << 1 << QStringList{"PlayerTot",     "lstPlayRes", "lstPlayFrame",
                                                 "GoalsFrame",    "SkillFrame", "TradeFrame",
                                                 "PlaySummFrame", "TotFrame"}
                             << QStringList{"Combo2",     "Status2",      "Label2",
                                            "PlProgress", "btnPlyExport", "lstTrade",
                                            "lstGoals",   "lstPlyTac",    "grdSkills"};
}

void TestViewerStart::hideAllViewsKeepsTheOtherTab() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(int, tab);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, kept);
    ProgramFolderFixture folder;
    Main& main = Main::instance();
    main.show();
    auto* tabs = child<QTabWidget>(main, "SSTab1");
    QWidget* page = tabs->widget(tab);
    // 1 - tab picks the other page, which works because these rows use only tabs 0 and 1.
    QWidget* other = tabs->widget(1 - tab);
    // Every named control on both pages is shown first, so any control hidden afterwards was
    // hidden by HideAllViews.
    for (QWidget* w : controlsOf(page) + controlsOf(other)) {
        w->show();
    }
    // The other tab's controls in a mixed state, to see that none of them changes.
    const QList<QWidget*> others = controlsOf(other);
    // Even indices 0, 2, 4 and so on are hidden, so both an unwanted hide and an unwanted show on
    // the other page would show up.
    for (int i = 0; i < others.size(); i += 2) {
        others[i]->hide();
    }
    QHash<QWidget*, bool> before;
    for (QWidget* w : others) {
        before.insert(w, w->isHidden());
    }
    // Updates on grdSkills are switched off beforehand; the last check expects HideAllViews to
    // turn them back on only when the Players tab is current.
    child<QTableWidget>(main, "grdSkills")->setUpdatesEnabled(false);
    tabs->setCurrentIndex(tab);
    main.HideAllViews();
    // Hidden as the user sees it: by itself, or with the screen it stands on.
    for (const QString& name : hidden) {
        QVERIFY2(!child<QWidget>(main, name)->isVisibleTo(&main), qPrintable(name));
    }
    for (const QString& name : kept) {
        // isHidden looks only at the control's own flag, so a kept control passes only if it was
        // not hidden itself.
        QVERIFY2(!child<QWidget>(main, name)->isHidden(), qPrintable(name));
    }
    for (QWidget* w : others) {
        QVERIFY2(w->isHidden() == before.value(w), qPrintable(w->objectName()));
    }
    QCOMPARE(child<QTableWidget>(main, "grdSkills")->updatesEnabled(), tab == 1);
}

void TestViewerStart::longJobDisablesTheCommands() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder folder;
    fillListsDatabase(folder);
    // The QPointer turns null once the window is deleted after closing, which the final wait
    // depends on.
    QPointer<Main> main(&Main::instance());
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main, kOutcomeCeilingMs));
    const QStringList commands = {"Combo1", "Combo2", "btnImport", "cboWeek", "btnGo", "btnClear"};
    bool busy = false;
    QStringList enabledMeanwhile;
    Qt::CursorShape pointer = Qt::ArrowCursor;
    // Each recorded value starts at the opposite of what is expected, so the checks fail if the
    // timer never fired inside Form_Load.
    bool overridden = true;
    // The first waiting event the load step lets through: a manager's click, say, or a close.
    QTimer::singleShot(0, [&] {
        busy = main->Busy();
        for (const QString& name : commands) {
            if (child<QWidget>(*main, name)->isEnabled()) {
                enabledMeanwhile.append(name);
            }
        }
        pointer = main->cursor().shape();
        overridden = QGuiApplication::overrideCursor() != nullptr;
        main->close();
    });
    main->Form_Load();
    QVERIFY(busy);
    QCOMPARE(enabledMeanwhile, QStringList());
    // The wait cursor is set on the window itself, not as an application override cursor.
    QCOMPARE(pointer, Qt::WaitCursor);
    QVERIFY(!overridden);
    // The close waited for the job: the lists are whole, the commands back, then it closes.
    QVERIFY(main);
    QCOMPARE(boxEntries(*main, "Combo1"), kListedClubs);
    QVERIFY(!main->Busy());
    for (const QString& name : commands) {
        QVERIFY2(child<QWidget>(*main, name)->isEnabled(), qPrintable(name));
    }
    // QTRY keeps the event loop turning until the window, deleted after its close, nulls the
    // QPointer.
    QTRY_VERIFY_WITH_TIMEOUT(!main, kOutcomeCeilingMs);
}

void TestViewerStart::closingClosesEveryWindow() {
    SKIP_UNLESS_IN_THIS_PART();
    ProgramFolderFixture folder;
    QPointer<Main> main(&Main::instance());
    main->show();
    QPointer<Welcome> welcome(&Welcome::instance());
    QVERIFY(welcome->isVisible());  // still open: the database is missing
    main->close();
    // Both windows must be gone after the deferred deletes and the registry must list no form, so
    // closing Main also takes the splash down.
    processDeferredDeletes();
    QVERIFY(!main);
    QVERIFY(!welcome);
    QCOMPARE(platform::FormRegistry::forms(), QList<QWidget*>());
}

void TestViewerStart::databaseTextsArePlain() {
    SKIP_UNLESS_IN_THIS_PART();
    ProgramFolderFixture folder;
    const QList<QLabel*> labels = Main::instance().findChildren<QLabel*>();
    // At least 16 labels must exist so the loop cannot pass on a barely built form; plain text
    // shows any markup from database names as literal characters.
    QVERIFY(labels.size() >= 16);
    for (const QLabel* label : labels) {
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    }
}

void TestViewerStart::screensFitTheWindow_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("shownControls");
    QTest::addColumn<QString>("picture");
    // Each row picks a tab, the controls its screen shows and the file name of the saved picture.
    QTest::newRow("club results") << 0 << QStringList{"FrameFlt",   "ResFrame", "TotalsFrame",
                                                      "btnManager", "Progress", "Detail_0",
                                                      "Detail_1",   "Detail_2", "Detail_3"}
                                  << "viewer_layout_results.png";
    QTest::newRow("match details")
        << 0 << QStringList{"HeadView",  "ResView", "HomeTeamView", "AwayTeamView",
                            "GoalsView", "lblHome", "lblAway",      "HomeMOM",
                            "AwayMOM",   "BtnBack", "btnTables",    "btnSummary"}
        << "viewer_layout_match.png";
    QTest::newRow("league tables")
        << 0 << QStringList{"TableView", "cboWeek", "cboLeague", "WeekView", "BtnBack"}
        << "viewer_layout_tables.png";
    QTest::newRow("player records")
        << 1 << QStringList{"btnPlyExport", "PlaySummFrame", "lstPlayFrame", "TotFrame",
                            "GoalsFrame",   "SkillFrame",    "TradeFrame",   "PlProgress"}
        << "viewer_layout_players.png";
}

// Each screen's controls lie wholly inside the window and within their frames, so nothing is
// cut off; the pictures show how the screens will stand once their views are filled.
void TestViewerStart::screensFitTheWindow() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(int, tab);
    QFETCH(QStringList, shownControls);
    QFETCH(QString, picture);
    ProgramFolderFixture folder;
    Main& main = Main::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main, kOutcomeCeilingMs));
    auto* tabs = child<QTabWidget>(main, "SSTab1");
    tabs->setCurrentIndex(tab);
    for (const QString& name : shownControls) {
        auto* control = child<QWidget>(main, name);
        // A control of a screen is seen once its screen is the one its stack shows, and shown.
        for (QWidget* w = control; w->parentWidget(); w = w->parentWidget()) {
            if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) {
                stack->setCurrentWidget(w);
                w->show();
                break;
            }
        }
        control->show();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // The long caption tests that the label's space lies within the window; labels named
            // in the row are exempt from the size-hint check below, since their text is set here.
            label->setText(name + " - a line of text as long as a manager's name can make it");
        }
    }
    for (QWidget* control : controlsOf(tabs->widget(tab))) {
        if (control->isVisibleTo(&main)) {
            // geometry() is relative to the parent, so containment in the parent's rect means the
            // control lies wholly inside it.
            const QRect inParent = control->geometry();
            QVERIFY2(control->parentWidget()->rect().contains(inParent),
                     qPrintable(control->objectName()));
            // Captions of their own are never cut short.
            const bool caption =
                qobject_cast<QPushButton*>(control) ||
                (qobject_cast<QLabel*>(control) && !shownControls.contains(control->objectName()));
            QVERIFY2(!caption || control->sizeHint().width() <= control->width(),
                     qPrintable(control->objectName()));
        }
    }
    main.grab().save(testOutputFolder() + u'/' + picture);
}

void TestViewerStart::demoDatabaseScreenshot() {
    SKIP_UNLESS_IN_THIS_PART();
    ProgramFolderFixture folder;
    QString error;
    // The demo history is put in place as main.mdb before the first load; error carries the reason
    // if that fails.
    QVERIFY2(placeDemoStatsHistory(folder.file("main.mdb"), &error), qPrintable(error));
    Main& main = Main::instance();
    QVERIFY(shown().isEmpty());
    // The clubs that play the demo seasons' matches, each well over fifty of them.
    QCOMPARE(child<QComboBox>(main, "Combo1")->count(), 40);
    // The club and league counts are exact, while Combo2 only needs more than 800 entries.
    QVERIFY(child<QComboBox>(main, "Combo2")->count() > 800);
    QCOMPARE(child<QComboBox>(main, "cboLeague")->count(), 3);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main, kOutcomeCeilingMs));
    auto* clubs = child<QComboBox>(main, "Combo1");
    // The popup is a top-level window of its own, so main.grab() leaves it out; it is grabbed
    // separately and painted where it covers the window, mapped through global coordinates.
    clubs->showPopup();
    QWidget* popup = clubs->view()->window();
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), kOutcomeCeilingMs);
    QPixmap shot = main.grab();
    {
        // The painter is scoped so its painting ends before the pixmap is saved.
        QPainter painter(&shot);
        painter.drawPixmap(main.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    }
    QVERIFY(shot.save(testOutputFolder() + "/viewer_start.png"));
    clubs->hidePopup();
}

// QTEST_MAIN builds the application object the widgets need and runs each private test slot,
// calling cleanup after each.
QTEST_MAIN(TestViewerStart)
#include "tst_viewer_start.moc"
