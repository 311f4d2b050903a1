/*
 * Tests reading a club's history from a statistics database file and showing it in the History
 * window opened from the main menu. StatsDb builds a fresh database from the schema and inserts
 * rows through bound values. fillHistory stores one fixed set of seasons and finals, and
 * expectedHistory describes the result row by row. Both the reader tests and the window test
 * compare against that list. Each test resets the client model in init and unloads every form in
 * cleanup, and each database is written and closed in its own scope before it is read.
 */
#include <QtTest>

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>

#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/shell/forms/MainMenu.h"
#include "client/stats/ClubHistory.h"
#include "client/stats/forms/History.h"
#include "platform/ShortDate.h"
#include "platform/SqlDatabase.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "shared/StatsCodeTables.h"
#include "support/TestSupport.h"
#include "tools/demo/StatsDatabaseFile.h"

namespace {

// A statistics database made from the project's schema, filled row by row as the loaders
// would have stored them: codes without their trailing blanks.
class StatsDb {
public:
    // Replaces any file already at the path. Any failure to build or open the schema aborts the
    // whole run through qFatal, so no test goes on against a half-built database.
    explicit StatsDb(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QString error;
        if (!demo::makeStatsDatabase(path, demo::ExistingDatabase::Replace, &error)) {
            qFatal("%s", qPrintable(error));
        }
        db_ = platform::SqlDatabase::openExisting(path, &error);
        if (!db_) {
            qFatal("%s", qPrintable(error));
        }
    }

    // Every insert goes through here with bound values. A failing statement aborts the run and
    // prints the database's last error.
    void exec(const QString& sql, const QVariantList& values) {
        if (!db_->exec(sql, values)) {
            qFatal("%s", qPrintable(db_->lastError()));
        }
    }
    // Truncated holds the first 15 characters of the name. Every name used in these tests is
    // shorter, so it equals the name.
    void club(const QString& code, const QString& name) {
        exec("INSERT INTO Clubs (Club, ClubName, Truncated) VALUES (?, ?, ?)",
             {code, name, name.left(15)});
    }
    // Dates are ISO texts turned into QDate, and GD is always 0. Club codes lose their trailing
    // blanks before they are stored, so the padded codes in fillHistory reach the table as three
    // letters.
    void table(const char* date, int league, double position, const QString& club, int played,
               double points) {
        exec(
            "INSERT INTO Tables (Date, League, Position, Club, Played, GD, Points) "
            "VALUES (?, ?, ?, ?, ?, 0, ?)",
            {QDate::fromString(date, Qt::ISODate), league, position, TrimTrailingBlanks(club),
             played, points});
    }
    // Attendance is fixed at 30000. Home and away codes are trimmed the same way as the club codes
    // in table().
    void match(int code, const char* date, int gameType, int round, const QString& home,
               const QString& away) {
        exec(
            "INSERT INTO MatchMain (MatchCode, Date, Attendance, GameType, RoundType, HomeSide, "
            "AwaySide) VALUES (?, ?, 30000, ?, ?, ?, ?)",
            {code, QDate::fromString(date, Qt::ISODate), gameType, round, TrimTrailingBlanks(home),
             TrimTrailingBlanks(away)});
    }
    // Venue is always 'N'. The two sides' scores decide win, loss or draw in the expected history.
    void side(int match, const QString& club, double score) {
        exec("INSERT INTO MatchTeam (MatchCode, Club, Venue, Score) VALUES (?, ?, 'N', ?)",
             {match, TrimTrailingBlanks(club), score});
    }

private:
    // Owns the open connection. Destroying the StatsDb at the end of a scope closes the file
    // before ReadClubHistory opens it.
    std::unique_ptr<platform::SqlDatabase> db_;
};

// Four seasons of one club and three finals, stored out of date order as a pack import or a
// late refresh could leave them. Club codes reach the tables padded to five characters.
void fillHistory(StatsDb& db) {
    // Only these four codes have names. ZZZ in season four is unknown to the club table.
    db.club("RCL", "Riverside City");
    db.club("UTD", "United");
    db.club("CHX", "Chesterton");
    db.club("ABB", "Abbey");
    // Season three, league 2: finished 11th behind Abbey.
    db.table("2007-05-06", 2, 11, "RCL  ", 38, 45);
    db.table("2007-05-06", 2, 1, "ABB  ", 38, 80);
    // Season one: the last weeks stay at 38 games; the first of them is the season's row.
    db.table("2005-05-22", 1, 3, "RCL  ", 38, 70);
    db.table("2005-05-15", 1, 3, "RCL  ", 38, 70);
    db.table("2005-05-08", 1, 3, "RCL  ", 38, 70);
    db.table("2005-05-01", 1, 3, "RCL  ", 38, 70);
    db.table("2005-05-22", 1, 1, "UTD  ", 38, 91);
    // Champions are read on the season's chosen date, so United shows the 88 points of this row
    // and not the 91 of the later week.
    db.table("2005-05-01", 1, 1, "UTD  ", 38, 88);
    // This row has 37 games, before the run of 38-game rows, and it does not appear in the
    // expected history.
    db.table("2005-04-24", 1, 3, "RCL  ", 37, 67);
    // Season two: champions.
    db.table("2006-05-07", 1, 1, "RCL  ", 38, 90);
    db.table("2006-05-07", 1, 2, "UTD  ", 38, 85);
    // Season four: runners up to a club the club table no longer knows.
    db.table("2008-05-04", 2, 2, "RCL  ", 38, 77);
    // ZZZ has no Clubs row, so the expected history leaves both the champion name and champion
    // points empty for season four, although 79 is stored here.
    db.table("2008-05-04", 2, 1, "ZZZ  ", 38, 79);
    // Another club's season.
    db.table("2006-05-07", 1, 5, "CHX  ", 38, 60);

    db.match(30, "2007-05-13", 23, 27, "CHX", "RCL");  // drawn: penalties
    db.side(30, "CHX  ", 1);
    db.side(30, "RCL  ", 1);
    db.match(20, "2006-05-14", 22, 27, "RCL", "CHX");  // lost
    db.side(20, "RCL  ", 0);
    db.side(20, "CHX  ", 1);
    // RCL scored 2 away to United's 1, so this final reads Winners. It falls between the rows of
    // season one and season two.
    db.match(10, "2005-05-15", 13, 27, "UTD", "RCL");  // won
    db.side(10, "UTD  ", 1);
    db.side(10, "RCL  ", 2);
    db.match(40, "2008-05-11", 13, 27, "RCL", "ABB");  // no sides stored: not listed
    // Round 24 instead of 27. Only round 27 matches appear in the expected history, so this one is
    // left out.
    db.match(50, "2006-04-30", 13, 24, "RCL", "UTD");  // a semi-final
    db.side(50, "RCL  ", 3);
    db.side(50, "UTD  ", 0);
    db.match(60, "2006-05-14", 13, 27, "UTD", "ABB");  // other clubs' final
    db.side(60, "UTD  ", 2);
    db.side(60, "ABB  ", 0);
}

// One expected row; an empty string is a cell the history leaves blank.
struct Expected {
    QDate date;
    QString competition, finish, points, champions, championPoints;
};

// The list is in date order although fillHistory stored rows out of order. League finishes use
// "Runners up" while a lost final reads "Runners Up". A won or drawn final names no champion; a
// lost one names the winner.
QList<Expected> expectedHistory() {
    return {
        {QDate(2005, 5, 1), "English Premier", "3rd", "70", "United", "88"},
        {QDate(2005, 5, 15), "League Cup", "Winners", "", "", ""},
        {QDate(2006, 5, 7), "English Premier", "Champions", "90", "", ""},
        {QDate(2006, 5, 14), "European Cup", "Runners Up", "", "Chesterton", ""},
        {QDate(2007, 5, 6), "English 1st Division", "11th", "45", "Abbey", "80"},
        {QDate(2007, 5, 13), "EC Winners Cup", "Final went to penalties", "", "", ""},
        {QDate(2008, 5, 4), "English 1st Division", "Runners up", "77", "", ""},
    };
}

// Appends to the managed clubs. The window shows the club at state().CurClub, so the order of
// these calls decides each club's index.
void addClub(const QString& name, const QString& code) {
    ClubRec club;
    club.Name = name;
    club.Code = code;
    state().ManagedClubs.push_back(club);
}

// Collects every column's text, including the hidden sort key column.
QStringList rowTexts(const QTreeWidgetItem* item) {
    QStringList texts;
    for (int c = 0; c < item->columnCount(); ++c) {
        texts << item->text(c);
    }
    return texts;
}

}  // namespace

// The club history: the current club's seasons, titles and cup finals read from the
// statistics database and shown in the History window.
class TestClubHistory : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void historyInDateOrder_data();
    void historyInDateOrder();
    void everyValueIsBound();
    void unreadableDatabaseIsAnError();
    void numbersWithoutANameLeaveTheCellEmpty();
    void windowShowsTheCurrentClub();
    void emptyHistoryShowsTheColumns();
    void missingDatabaseGivesTheBox_data();
    void missingDatabaseGivesTheBox();
    void badFileGivesAClearBox();
};

// Resets the shared client model before each test; the tests then add clubs and set the current
// club on top of it.
void TestClubHistory::init() {
    ClientModel::instance().reset();
}

// Unloads every form after each test, so the next test opens the main menu and History window from
// scratch.
void TestClubHistory::cleanup() {
    platform::FormRegistry::unloadAll();
}

// The same history must come back whatever letter case or trailing blanks the club code has.
void TestClubHistory::historyInDateOrder_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("as stored") << "RCL";
    QTest::newRow("other letter case") << "rcl";
    QTest::newRow("padded code") << "RCL  ";
}

void TestClubHistory::historyInDateOrder() {
    QFETCH(QString, code);
    ProgramFolderFixture folder;
    {
        StatsDb db(folder.file("main.mdb"));
        fillHistory(db);
    }
    // Reads straight from the file path, with no window involved.
    const ClubHistoryResult result = ReadClubHistory(folder.file("main.mdb"), code);
    QCOMPARE(result.error, QString());
    const QList<Expected> expected = expectedHistory();
    QCOMPARE(int(result.items.size()), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const HistoryItem& got = result.items[i];
        const Expected& want = expected[i];
        QCOMPARE(got.Date, want.date);
        // The sort key is the SortDate text of the row's date.
        QCOMPARE(got.SortKey, SortDate(want.date));
        QCOMPARE(got.Competition, want.competition);
        QCOMPARE(got.Finish, want.finish);
        QCOMPARE(got.Points, want.points);
        QCOMPARE(got.Champions, want.champions);
        QCOMPARE(got.ChampionPoints, want.championPoints);
    }
}

void TestClubHistory::everyValueIsBound() {
    // A club code with a quote in it is a value like any other, not part of the query text.
    ProgramFolderFixture folder;
    {
        StatsDb db(folder.file("main.mdb"));
        fillHistory(db);
        db.club("O'K", "Quote Town");
        db.table("2005-05-01", 1, 4, "O'K", 38, 66);
        db.match(70, "2005-05-15", 12, 27, "O'K", "UTD");
        db.side(70, "O'K", 0);
        db.side(70, "UTD", 3);
    }
    // Two of these codes would widen the match if they were pasted into SQL text. Bound as values,
    // they match no club and give no rows, while O'K gets its own two.
    for (const QString code : {"O'K", "' OR ''='", "x' OR Club LIKE '%"}) {
        const ClubHistoryResult result = ReadClubHistory(folder.file("main.mdb"), code);
        QCOMPARE(result.error, QString());
        if (code == QLatin1String("O'K")) {
            QCOMPARE(int(result.items.size()), 2);
            QCOMPARE(result.items[0].Finish, QString("4th"));
            QCOMPARE(result.items[0].Champions, QString("United"));
            QCOMPARE(result.items[1].Finish, QString("Runners Up"));
            // O'K lost its final 0 to 3 to United, so the cup row reads Runners Up; the 4th place
            // row names United from its 2005-05-01 row.
            QCOMPARE(result.items[1].Competition, QString("Elite Cup"));
        } else {
            QCOMPARE(int(result.items.size()), 0);
        }
    }
}

void TestClubHistory::unreadableDatabaseIsAnError() {
    ProgramFolderFixture folder;
    // Raw bytes that are not a database must give an error text and no rows.
    QVERIFY(writeTestFile(folder.file("main.mdb"), QByteArray("not a database at all")));
    const ClubHistoryResult result = ReadClubHistory(folder.file("main.mdb"), "RCL");
    QVERIFY(!result.error.isEmpty());
    QVERIFY(result.items.empty());
    // A database without the tables is refused the same way.
    {
        // The QSqlDatabase copy lives only inside the block, so no handle still uses the
        // connection name when removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "empty");
        db.setDatabaseName(folder.file("empty.mdb"));
        QVERIFY(db.open());
        QSqlQuery(db).exec("CREATE TABLE Other (x)");
    }
    QSqlDatabase::removeDatabase("empty");
    QVERIFY(!ReadClubHistory(folder.file("empty.mdb"), "RCL").error.isEmpty());
    // Reading never creates a file.
    QVERIFY(!ReadClubHistory(folder.file("none.mdb"), "RCL").error.isEmpty());
    QVERIFY(!QFile::exists(folder.file("none.mdb")));
}

// League numbers 0 and 12 and game types 51 and -1 get no competition name, yet their rows still
// come back with finishes.
void TestClubHistory::numbersWithoutANameLeaveTheCellEmpty() {
    ProgramFolderFixture folder;
    {
        StatsDb db(folder.file("main.mdb"));
        db.club("ODD", "Odd Town");
        db.table("2005-05-01", 0, 4, "ODD", 38, 50);
        db.table("2006-05-07", 12, 1, "ODD", 38, 81);
        db.match(1, "2005-05-08", 51, 27, "ODD", "UTD");
        db.side(1, "ODD", 2);
        db.side(1, "UTD", 0);
        db.match(2, "2006-05-14", -1, 27, "UTD", "ODD");
        db.side(2, "UTD", 2);
        db.side(2, "ODD", 0);
    }
    const ClubHistoryResult result = ReadClubHistory(folder.file("main.mdb"), "ODD");
    QCOMPARE(result.error, QString());
    QCOMPARE(int(result.items.size()), 4);
    QStringList finishes;
    for (const HistoryItem& item : result.items) {
        QCOMPARE(item.Competition, QString());
        finishes << item.Finish;
    }
    // The finish texts are still made: 4th in the league, Winners for 2 to 0, Champions for 1st,
    // and Runners Up for the 0 to 2 defeat.
    QCOMPARE(finishes, (QStringList{"4th", "Winners", "Champions", "Runners Up"}));
    // Neither a champion nor the winning opponent is in the club table.
    QCOMPARE(result.items[0].Champions, QString());
    QCOMPARE(result.items[3].Champions, QString());
}

void TestClubHistory::windowShowsTheCurrentClub() {
    ProgramFolderFixture folder;
    {
        StatsDb db(folder.file("stats/main.mdb"));
        fillHistory(db);
    }
    Prefs().StatsDbPath = folder.file("stats/main.mdb");
    addClub("Chesterton", "CHX");
    addClub("Riverside City", "RCL");
    // Index 1 is Riverside City, the second club added.
    state().CurClub = 1;
    MainMenu& menu = MainMenu::instance();
    menu.show();
    // The honours button opens History beside the menu and leaves the menu with the normal arrow
    // cursor.
    auto* button = menu.findChild<QPushButton*>("BtnHonours");
    QVERIFY(button);
    QCOMPARE(button->text(), QString("Show Club History"));
    QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY(platform::formLoaded<History>());
    History& history = History::instance();
    QVERIFY(history.isVisible());
    QVERIFY(menu.isVisible());  // beside the menu, not in its place
    QCOMPARE(menu.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(history.windowTitle(), QString(" Club history of Riverside City"));
    auto* list = history.findChild<QTreeWidget*>("lvwHistory");
    QVERIFY(list);
    QVERIFY(list->isVisible());
    QCOMPARE(list->columnCount(), 7);
    const QStringList headings{"",       "Date",      "Competition", "Finish",
                               "Points", "Champions", "Points"};
    // Each column after the first must be at least its listed width divided by 15. Column 0 holds
    // the sort key and stays hidden.
    const int widths[] = {0, 1000, 2000, 2000, 1000, 2100, 1000};
    for (int c = 0; c < 7; ++c) {
        QCOMPARE(list->headerItem()->text(c), headings[c]);
        if (c > 0) {
            QVERIFY(list->columnWidth(c) >= widths[c] / 15);
        }
    }
    QVERIFY(list->isColumnHidden(0));
    const QList<Expected> expected = expectedHistory();
    QCOMPARE(list->topLevelItemCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        // Each row holds the sort key, the short date, then the expected texts.
        QCOMPARE(rowTexts(list->topLevelItem(i)),
                 (QStringList{SortDate(e.date), platform::shortDate(e.date), e.competition,
                              e.finish, e.points, e.champions, e.championPoints}));
    }
    // Both grabs must save into the test output folder.
    QVERIFY(history.grab().save(testOutputFolder() + "/club_history.png"));
    QVERIFY(menu.grab().save(testOutputFolder() + "/club_history_menu.png"));

    // Another club made current: the next click shows its own history, rebuilt afresh.
    state().CurClub = 0;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(history.windowTitle(), QString(" Club history of Chesterton"));
    QCOMPARE(list->columnCount(), 7);
    // Chesterton has three rows: 5th in the season Riverside City won with 90, the final it won 1
    // to 0, and the final that went to penalties.
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(list->topLevelItem(0)->text(3), QString("5th"));
    QCOMPARE(list->topLevelItem(0)->text(5), QString("Riverside City"));
    QCOMPARE(list->topLevelItem(0)->text(6), QString("90"));
    QCOMPARE(list->topLevelItem(1)->text(3), QString("Winners"));
    QCOMPARE(list->topLevelItem(2)->text(3), QString("Final went to penalties"));
    // No message box appears on either click.
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
}

void TestClubHistory::emptyHistoryShowsTheColumns() {
    ProgramFolderFixture folder;
    {
        StatsDb db(folder.file("main.mdb"));
        fillHistory(db);
    }
    Prefs().StatsDbPath = folder.file("main.mdb");
    // NEW has no rows in the database, yet the window opens with its seven columns and no box.
    addClub("Newcomers", "NEW");
    // Calls the click handler directly instead of clicking the button.
    MainMenu::instance().BtnHonours_Click();
    History& history = History::instance();
    QVERIFY(history.isVisible());
    QCOMPARE(child<QTreeWidget>(history, "lvwHistory")->columnCount(), 7);
    QCOMPARE(child<QTreeWidget>(history, "lvwHistory")->topLevelItemCount(), 0);
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
}

// Three ways the database can be absent: a path inside a missing folder, a folder with the file's
// name, and an empty setting.
void TestClubHistory::missingDatabaseGivesTheBox_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("no file") << "gone/main.mdb";
    QTest::newRow("a folder in its place") << "folder.mdb";
    QTest::newRow("no path set") << "";
}

void TestClubHistory::missingDatabaseGivesTheBox() {
    QFETCH(QString, where);
    ProgramFolderFixture folder;
    QDir(folder.path()).mkdir("folder.mdb");
    addClub("Riverside City", "RCL");
    MainMenu& menu = MainMenu::instance();
    menu.show();
    // Shown once before: the failed click hides it again.
    { StatsDb db(folder.file("main.mdb")); }
    Prefs().StatsDbPath = folder.file("main.mdb");
    menu.BtnHonours_Click();
    QVERIFY(History::instance().isVisible());
    // The bad path is set only now, so the next click must fail while the window is already open.
    Prefs().StatsDbPath = where.isEmpty() ? QString() : folder.file(where);

    QTest::mouseClick(menu.findChild<QPushButton*>("BtnHonours"), Qt::LeftButton);
    const auto shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QString("Can't find the stats database"));
    QCOMPARE(shown[0].text,
             QString("You need the Stats database to be able to use this option.\r\n\r\n"
                     "If you have the database, but this option still isn't working, then make "
                     "sure you have set the location correctly in the preferences screen"));
    QCOMPARE(shown[0].icon, platform::Icon::Critical);
    QCOMPARE(shown[0].buttons, platform::Buttons::Ok);
    QVERIFY(!History::instance().isVisible());
    QCOMPARE(menu.cursor().shape(), Qt::ArrowCursor);
    // A failed read must create neither the missing file nor its folder.
    QVERIFY(!QFile::exists(folder.file("gone/main.mdb")));
    QVERIFY(!QDir(folder.file("gone")).exists());
}

void TestClubHistory::badFileGivesAClearBox() {
    ProgramFolderFixture folder;
    // A file of 4096 identical bytes exists but cannot be read as a database. The box it gives
    // differs from the missing-file one and names the path.
    QVERIFY(writeTestFile(folder.file("main.mdb"), QByteArray(4096, '\x7f')));
    Prefs().StatsDbPath = folder.file("main.mdb");
    addClub("Riverside City", "RCL");
    MainMenu::instance().BtnHonours_Click();
    const auto shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QString("Can't read the stats database"));
    QVERIFY(shown[0].text.contains(folder.file("main.mdb")));
    QCOMPARE(shown[0].icon, platform::Icon::Critical);
    QVERIFY(!History::instance().isVisible());
    // The unreadable file is left exactly as it was written.
    QCOMPARE(readTestFile(folder.file("main.mdb")), QByteArray(4096, '\x7f'));
}

QTEST_MAIN(TestClubHistory)
#include "tst_club_history.moc"
