/*
 * Tests how the viewer reads a league's table and that week's league matches, and the tables
 * screen that opens from a match detail. LeagueNumber and WeekFromText are checked on plain
 * strings with no database. The ReadLeagueWeek tests fill a fresh StatsDbFolder with the fixture
 * rows, sometimes change one row through f.exec, and read through a club table built by
 * LoadClubTable. The window tests show a club, open a match, click "btnTables", then drive the
 * combos and double-click rows, checking widgets and viewerModel().Selection. initTestCase loads
 * the code tables once before any test, and cleanup resets the window and the recorded message
 * boxes after each one.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include "match_details_fixture.h"
#include "platform/SqlDatabase.h"
#include "platform/gui/FormRegistry.h"
#include "shared/StatsCodeTables.h"
#include "viewer/clubs/LeagueTables.h"
#include "viewer/clubs/ViewerLists.h"
#include "viewer/forms/Main.h"
#include "viewer/window/ViewerModel.h"
#include "viewer_window_fixture.h"

using namespace matchfixture;
using namespace viewerwindow;

// A league's table for a week and the week's league matches, read from the small database of
// match_details_fixture, and the screen driven from a match detail and back.
class TestLeagueTables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void leagueNumbers_data();
    void leagueNumbers();
    void weekTexts_data();
    void weekTexts();
    void tableAndWeekMatches();
    void matchLabels_data();
    void matchLabels();
    void emptyWeek();
    void viewTablesFromDetail();
    void noTableForTheWeek();
    void doubleClicksLeadOn();
    void typedTexts();
};

namespace {

// The club table as the load step leaves it.
ViewerClubTable clubTable(platform::SqlDatabase& db) {
    ViewerClubTable table;
    QString error;
    // A failed load ends the whole run with its error, because every reading test needs a real
    // club table to turn club codes into the padded names it compares.
    if (!LoadClubTable(db, table, &error))
        qFatal("%s", qPrintable(error));
    return table;
}

// The status line shown while the tables screen is up. viewTablesFromDetail compares the label
// against it.
const QString kTableStatus =
    "Click on Game to see details, or on Table to see Club Results or Back";

}  // namespace

void TestLeagueTables::initTestCase() {
    // League names and round labels both come from these code tables, so they are loaded once
    // before the first test reads either.
    InitStatsTables(StatsProgram::Tallyview);
}

void TestLeagueTables::cleanup() {
    // The viewer is unloaded and the recorded message boxes are cleared after every test. A later
    // test can then count messages from zero and rebuild its window from scratch.
    viewerwindow::unloadViewer();
    platform::MessageBoxHook().clear();
}

void TestLeagueTables::leagueNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("league");
    // Only an exact league name gives a number: the first and last names give 1 and 9. A change of
    // case, a leading blank, a cup competition or an empty string all give 0.
    QTest::newRow("first") << "English Premier" << 1;
    QTest::newRow("last") << "Spanish Premier" << 9;
    QTest::newRow("case counts") << "english premier" << 0;
    QTest::newRow("blank around") << " English Premier" << 0;
    QTest::newRow("a competition, not a table") << "League Cup" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestLeagueTables::leagueNumbers() {
    QFETCH(QString, text);
    QFETCH(int, league);
    // LeagueNumber returns 0 for any text that names no league table, and the screen then stops
    // quietly, as typedTexts shows.
    QCOMPARE(LeagueNumber(text), league);
}

void TestLeagueTables::weekTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("week");
    // Day-first and ISO forms are both accepted, and blanks around the text are trimmed. Blank
    // text, words, a day that does not exist, or a month-first two-digit year give no date.
    QTest::newRow("day first") << "09/08/2025" << QDate(2025, 8, 9);
    QTest::newRow("ISO") << "2025-08-09" << QDate(2025, 8, 9);
    QTest::newRow("blanks around") << "  09/08/2025 " << QDate(2025, 8, 9);
    QTest::newRow("blank") << "   " << QDate();
    QTest::newRow("no date") << "next week" << QDate();
    QTest::newRow("no such day") << "31/02/2025" << QDate();
    QTest::newRow("month first two-digit year") << "08/09/25" << QDate();
}

void TestLeagueTables::weekTexts() {
    QFETCH(QString, text);
    QFETCH(QDate, week);
    // value_or turns an empty optional into an invalid QDate, so the rows expecting no date
    // compare equal to QDate().
    QCOMPARE(WeekFromText(text).value_or(QDate()), week);
}

void TestLeagueTables::tableAndWeekMatches() {
    StatsDbFolder f;
    fill(f);
    auto db = platform::SqlDatabase::openExisting(f.databasePath());
    // League 1 for the fixture week, read with the club table that supplies the padded club names.
    const LeagueWeek w = ReadLeagueWeek(*db, clubTable(*db), 1, kWeek);
    QVERIFY2(w.ok, qPrintable(w.error));
    // Stored order, names as the club table holds them (20 characters).
    QCOMPARE(w.table.size(), 3);
    // The first row starts with "7" and the last with "1", so rows keep their stored order and are
    // not sorted on the first column.
    QCOMPARE(w.table[0], (QStringList{"7", "Brook Town          ", "10", "3", "20"}));
    QCOMPARE(w.table[1].value(1), QString("O'Hara Rovers       "));
    QCOMPARE(w.table[2].value(0), QString("1"));
    // 5004 has no team rows: no row. 5003 is a cup match. 5005 has no home row.
    QCOMPARE(w.matches.size(), 3);
    // A week match row holds the round label, the home and away names, the goals and the
    // performances as "home - away", then the match code and the home club code. WeekView hides
    // those last two columns.
    QCOMPARE(w.matches[0].cells,
             (QStringList{"English Premier Match 3", "O'Hara Rovers       ", "Brook Town          ",
                          "2 - 1", "65 - 58", "5001", "OHR"}));
    QCOMPARE(w.matches[0].matchCode, 5001);
    QCOMPARE(w.matches[0].homeClubCode, QString("OHR"));
    QCOMPARE(w.matches[1].cells.value(1), QString("Dale Dynamo         "));
    // Without a home row, the home name and code are empty and each pair shows only its away
    // figure, so the goals read " - 3" and the performances " - 77".
    QCOMPARE(w.matches[2].cells, (QStringList{"English Premier Match 3", "", "Cross United        ",
                                              " - 3", " - 77", "5005", ""}));
    // The empty home code is what doubleClicksLeadOn later opens, getting a detail with no second
    // side.
    QCOMPARE(w.matches[2].homeClubCode, QString());
}

void TestLeagueTables::matchLabels_data() {
    QTest::addColumn<int>("roundType");
    QTest::addColumn<QString>("label");
    QTest::newRow("62") << 62 << "English Premier Match 12";
    QTest::newRow("50") << 50 << "English Premier Unknown";
    QTest::newRow("27") << 27 << "English Premier Final";
}

void TestLeagueTables::matchLabels() {
    QFETCH(int, roundType);
    QFETCH(QString, label);
    StatsDbFolder f;
    fill(f);
    // Only match 5001's round type changes, so the first week row's label varies alone. Round
    // types 62 and 53 give Match 12 and Match 3, 50 gives Unknown, and 27 gives Final.
    f.exec("UPDATE MatchMain SET RoundType = ? WHERE MatchCode = 5001", {roundType});
    auto db = platform::SqlDatabase::openExisting(f.databasePath());
    const LeagueWeek w = ReadLeagueWeek(*db, clubTable(*db), 1, kWeek);
    // Match 5001 is the first week match, as tableAndWeekMatches shows.
    QCOMPARE(w.matches[0].cells[0], label);
}

void TestLeagueTables::emptyWeek() {
    StatsDbFolder f;
    fill(f);
    auto db = platform::SqlDatabase::openExisting(f.databasePath());
    // League 9 plays competition 1: nobody did that week, and it has no table.
    const LeagueWeek spain = ReadLeagueWeek(*db, clubTable(*db), 9, kWeek);
    QVERIFY(spain.ok);
    QVERIFY(spain.table.isEmpty());
    QVERIFY(spain.matches.isEmpty());
    // The update is made through the folder while db stays open, and the next read through db sees
    // it. Match 5002 then counts as a competition-1 game and becomes league 9's only match.
    f.exec("UPDATE MatchMain SET GameType = 1 WHERE MatchCode = 5002");
    QCOMPARE(ReadLeagueWeek(*db, clubTable(*db), 9, kWeek).matches.size(), 1);
    // A week with matches and no table.
    QCOMPARE(ReadLeagueWeek(*db, clubTable(*db), 1, kWeek.addDays(7)).table.size(), 0);
}

void TestLeagueTables::viewTablesFromDetail() {
    StatsDbFolder f;
    fill(f);
    // The club is shown, its match 5001 opened, and "View Tables" clicked, the same path a manager
    // takes.
    Main& main = showClub(kRovers);
    openMatch(main, 5001);
    QTest::mouseClick(child<QPushButton>(main, "btnTables"), Qt::LeftButton);
    // No message box means the league and week of match 5001 had a table to show.
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
    auto* table = child<QTreeView>(main, "TableView");
    auto* week = child<QTreeView>(main, "WeekView");
    // Every part of the tables screen must be visible, while the detail's head view and the tables
    // button are hidden.
    for (const char* name : {"TableView", "WeekView", "cboLeague", "cboWeek", "BtnBack"}) {
        QVERIFY2(child<QWidget>(main, name)->isVisible(), name);
    }
    QVERIFY(!child<QTreeView>(main, "HeadView")->isVisible());
    QVERIFY(!child<QPushButton>(main, "btnTables")->isVisible());
    // Both combos are preset from the opened match: its league and its date as day-first text.
    QCOMPARE(child<QComboBox>(main, "cboLeague")->currentText(), QString("English Premier"));
    QCOMPARE(child<QComboBox>(main, "cboWeek")->currentText(), QString("09/08/2025"));
    QCOMPARE(table->model()->rowCount(), 3);
    // The model holds 20-character padded names, so the name is trimmed before comparing.
    QCOMPARE(rowTexts(table, 0).value(1).trimmed(), QString("Brook Town"));
    QCOMPARE(table->model()->headerData(4, Qt::Horizontal).toString(), QString("Pts"));
    QCOMPARE(week->model()->rowCount(), 3);
    // Columns 5 and 6 hold the match code and the home club code, which are kept for double-clicks
    // but hidden.
    QVERIFY(week->isColumnHidden(5));
    QVERIFY(week->isColumnHidden(6));
    QCOMPARE(rowTexts(week, 0).value(3), QString("2 - 1"));
    QCOMPARE(child<QLabel>(main, "Status")->text(), kTableStatus);

    // Back: the club's results again.
    QTest::mouseClick(child<QPushButton>(main, "BtnBack"), Qt::LeftButton);
    QVERIFY(child<QTreeView>(main, "CommonView")->isVisible());
    QVERIFY(!table->isVisible());
    QVERIFY(!child<QComboBox>(main, "cboWeek")->isVisible());
}

void TestLeagueTables::noTableForTheWeek() {
    StatsDbFolder f;
    fill(f);
    Main& main = showClub(kRovers);
    // Match 3's week has no table, so the screen reports that and stays on the results.
    openMatch(main, 3);  // a 2020 friendly: no table that week
    QTest::mouseClick(child<QPushButton>(main, "btnTables"), Qt::LeftButton);
    // Exactly one information box with this title and text. The results frames stay shown and the
    // tables view stays hidden.
    const auto messages = platform::MessageBoxHook().shown();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text,
             QString("Sorry, The information is not available to display these tables"));
    QCOMPARE(messages[0].title, QString("Error in displaying tables"));
    QCOMPARE(messages[0].icon, platform::Icon::Information);
    for (const char* name : {"ResFrame", "CommonView", "TotalsFrame", "TotalView"}) {
        QVERIFY2(child<QWidget>(main, name)->isVisible(), name);
    }
    QVERIFY(!child<QTreeView>(main, "TableView")->isVisible());
    // The status goes back to the results prompt instead of the tables one.
    QCOMPARE(child<QLabel>(main, "Status")->text(), QString("Click on game to see detail"));
}

void TestLeagueTables::doubleClicksLeadOn() {
    StatsDbFolder f;
    fill(f);
    Main& main = showClub(kRovers);
    openMatch(main, 5001);
    QTest::mouseClick(child<QPushButton>(main, "btnTables"), Qt::LeftButton);

    // A week's match: its details, seen from its home club.
    auto* week = child<QTreeView>(main, "WeekView");
    // Row 1 is match 5002, so the detail opens from its home club, Dale Dynamo.
    doubleClickRow(week, 1);
    auto* head = child<QTreeView>(main, "HeadView");
    QVERIFY(head->isVisible());
    // Columns 2 to 5 of the head row are venue, opponent, result and score as seen from Dale
    // Dynamo.
    QCOMPARE(rowTexts(head, 0).mid(2, 4), (QStringList{"H", "Cross United", "D", "0 - 0"}));
    QCOMPARE(child<QComboBox>(main, "Combo1")->currentText(), QString("Dale Dynamo"));
    // Both the selected club and the selected match follow the double-click, not only the combo.
    QCOMPARE(viewerModel().Selection.CurClubCode, QString("DDD"));
    QCOMPARE(viewerModel().Selection.CurMatchCode, 5002);
    // "View Tables" there: the same league and week.
    QTest::mouseClick(child<QPushButton>(main, "btnTables"), Qt::LeftButton);
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
    QCOMPARE(child<QComboBox>(main, "cboLeague")->currentText(), QString("English Premier"));
    QCOMPARE(child<QComboBox>(main, "cboWeek")->currentText(), QString("09/08/2025"));
    // The same three week matches come back, since match 5002 shares the league and week of 5001.
    QCOMPARE(week->model()->rowCount(), 3);

    // A table's club: its results.
    doubleClickRow(child<QTreeView>(main, "TableView"), 0);
    QCOMPARE(child<QComboBox>(main, "Combo1")->currentText(), QString("Brook Town"));
    auto* results = child<QTreeView>(main, "CommonView");
    QVERIFY(results->isVisible());
    QCOMPARE(results->model()->rowCount(), 52);  // 50 friendlies, 5001 and 16777216
    QCOMPARE(viewerModel().Selection.CurClubCode, QString("BRK"));

    // A week match without a home side opens with an empty home side.
    openMatch(main, 5001);
    QTest::mouseClick(child<QPushButton>(main, "btnTables"), Qt::LeftButton);
    doubleClickRow(week, 2);
    QVERIFY(head->isVisible());
    // The only team row fills the first side, so lblHome carries Cross United and lblAway stays
    // empty.
    QCOMPARE(child<QLabel>(main, "lblHome")->text(), QString("Cross United"));
    QCOMPARE(child<QLabel>(main, "lblAway")->text(), QString());
}

void TestLeagueTables::typedTexts() {
    StatsDbFolder f;
    fill(f);
    Main& main = showClub(kRovers);
    openMatch(main, 5001);
    QTest::mouseClick(child<QPushButton>(main, "btnTables"), Qt::LeftButton);
    auto* league = child<QComboBox>(main, "cboLeague");
    auto* weekBox = child<QComboBox>(main, "cboWeek");
    auto* table = child<QTreeView>(main, "TableView");
    auto* week = child<QTreeView>(main, "WeekView");

    // An ISO week typed, then the league picked: the same table.
    weekBox->setEditText("2025-08-09");
    // Emitting activated with the current index acts like picking the same league again. The week
    // then comes from the combo's edit text, not from its list.
    emit league->activated(league->currentIndex());
    QVERIFY(table->isVisible());
    QCOMPARE(table->model()->rowCount(), 3);
    // The parsed ISO text sets ShownDate to the fixture week.
    QCOMPARE(viewerModel().Selection.ShownDate, kWeek);

    // Anything else stops silently: the table hidden and empty, the rest as it was.
    for (const QString& text : {QString("next week"), QString("   ")}) {
        weekBox->setEditText(text);
        emit league->activated(league->currentIndex());
        QVERIFY(!table->isVisible());
        QCOMPARE(table->model()->rowCount(), 0);
        // The week view keeps the three matches from the last good read, and no message box
        // appears.
        QVERIFY(week->isVisible());
        QCOMPARE(week->model()->rowCount(), 3);
        QVERIFY(platform::MessageBoxHook().shown().isEmpty());
    }
    weekBox->setEditText("09/08/2025");
    // The week text is valid again, but "Premier" is not an exact league name, so LeagueNumber
    // gives 0.
    league->setEditText("Premier");
    emit weekBox->activated(weekBox->currentIndex());
    QVERIFY(!table->isVisible());
    // The stopped read leaves ShownDate where the last good read put it.
    QCOMPARE(viewerModel().Selection.ShownDate, kWeek);
}

QTEST_MAIN(TestLeagueTables)
#include "tst_league_tables.moc"
