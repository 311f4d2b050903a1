/*
 * Tests how one match's details and its stored summary are read, and the main window's detail
 * screen and summary window. ReadMatchDetails and ReadMatchSummary run against a fresh
 * StatsDbFolder filled with the fixture rows, which some tests change through f.exec before
 * opening. The window tests show a club, open a match with openMatch, then click "Back",
 * "btnSummary" or "btnTables" and check widget texts and viewerModel().Selection. Summaries come
 * from a hand-made compressed file passed through compressedTextCodePage, or from CompressString,
 * and damaged ones are made by cutting characters off a good one. The last two tests load the demo
 * history instead, and save screenshots into testOutputFolder.
 */
#include <QtTest>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

#include "match_details_fixture.h"
#include "platform/CodePage.h"
#include "platform/SqlDatabase.h"
#include "platform/gui/FormRegistry.h"
#include "shared/CompressedText.h"
#include "shared/StatsCodeTables.h"
#include "support/DemoGameFolder.h"
#include "viewer/clubs/MatchDetails.h"
#include "viewer/clubs/MatchSummary.h"
#include "viewer/forms/Main.h"
#include "viewer/window/ViewerModel.h"
#include "viewer_window_fixture.h"

using namespace matchfixture;
using namespace viewerwindow;

// One match's details read from a small database worked out by hand, then the window driven as
// a manager drives it: a results row double-clicked, "Back", and the summary window.
class TestMatchDetails : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void headRowFromEitherSide_data();
    void headRowFromEitherSide();
    void matchTypeAndLeaguePosition_data();
    void matchTypeAndLeaguePosition();
    void sidesInVenueOrder();
    void playersAndLabels();
    void goalsWithRunningScore();
    void incompleteMatches();
    void summaryTexts();
    void windowShowsDetailsAndBack();
    void bigMatchCodeOpensItself();
    void summaryWindow();
    void summaryAsStored_data();
    void summaryAsStored();
    void doubleClickOnNothing();
    void demoScreenshots();
    void playerGridsShowTheirFiguresWhole();
};

namespace {

std::unique_ptr<platform::SqlDatabase> openDb(const StatsDbFolder& f) {
    // Opened only after fill, so the file already holds every fixture table.
    return platform::SqlDatabase::openExisting(f.databasePath());
}

// The summary window, found by its name among the program's windows.
QWidget* findSummaryWindow() {
    // Returns the first registered form named "Summary", or nullptr while no summary window has
    // been opened yet.
    for (QWidget* form : platform::FormRegistry::forms()) {
        if (form->objectName() == "Summary")
            return form;
    }
    return nullptr;
}

// The hand-written summary: a zlib stream of one stored block (78 01, then 01, the length 62
// and its complement, the 62 characters, their Adler-32), behind "62:".
QString storedSummaryBytes() {
    QFile file(QStringLiteral(TEST_SOURCE_DIR "/data/summary_stored.bin"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no summary_stored.bin");
    // The file's bytes are decoded through the code page used for compressed text, so they can be
    // stored as a text value. storedSummaryFile encodes that string back into bytes for the BLOB
    // cases.
    return compressedTextCodePage().decode(file.readAll());
}

QByteArray storedSummaryFile() {
    return compressedTextCodePage().encode(storedSummaryBytes());
}

// The text the stored stream holds, with its CRLF line ends. The window tests replace them with
// "\n" before comparing with the editor.
const QString kStoredSummary = "Kick off: Ash Vale v Brook Town\r\n 10 mins  GOAL  Ann   1 - 0\r\n";

}  // namespace

void TestMatchDetails::initTestCase() {
    InitStatsTables(StatsProgram::Tallyview);
}

void TestMatchDetails::cleanup() {
    // Only the viewer is unloaded here. Tests that count message boxes clear the hook themselves
    // before the click they check.
    viewerwindow::unloadViewer();
}

void TestMatchDetails::headRowFromEitherSide_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("texts");  // venue, opponent, result, score, perf, position
    // The shown club decides every perspective cell. Trailing blanks on "BRK  " still match Brook
    // Town, and the away loser gets "1 - 2" with its own performance of 58.
    QTest::newRow("home winner") << "OHR"
                                 << QStringList{"H", "Brook Town", "W", "2 - 1", "65", "3"};
    QTest::newRow("away loser, padded code")
        << "BRK  " << QStringList{"A", "O'Hara Rovers", "L", "1 - 2", "58", "7"};
    // Not a side: no venue, no score of its own; the last other row read is the opponent.
    QTest::newRow("not a side") << "CRS" << QStringList{"", "O'Hara Rovers", "L", " - 2", "0", ""};
}

void TestMatchDetails::headRowFromEitherSide() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QString, shown);
    QFETCH(QStringList, texts);
    StatsDbFolder f;
    fill(f);
    auto db = openDb(f);
    // Match 5001 is read as seen from the club code of the row.
    const MatchDetails d = ReadMatchDetails(*db, 5001, shown);
    QVERIFY2(d.ok, qPrintable(d.error));
    QVERIFY(d.head.has_value());
    QCOMPARE(d.head->date, kWeek);
    QCOMPARE(d.head->matchType, QString("English Premier Match 3"));
    QCOMPARE((QStringList{d.head->venue, d.head->opponent, d.head->result, d.head->score,
                          QString::number(d.head->performance), d.head->leaguePosition}),
             texts);
}

void TestMatchDetails::matchTypeAndLeaguePosition_data() {
    QTest::addColumn<int>("gameType");
    QTest::addColumn<int>("roundType");
    QTest::addColumn<QString>("matchType");
    QTest::addColumn<QString>("position");
    // Only a league game with a numbered round keeps the league position. Round 50, a cup round, a
    // friendly and codes outside the tables all give an empty position, and the unknown codes give
    // "? ?".
    QTest::newRow("league round 53") << 2 << 53 << "English Premier Match 3"
                                     << "3";
    QTest::newRow("round 50") << 2 << 50 << "English Premier Unknown"
                              << "";
    QTest::newRow("cup round") << 13 << 21 << "League Cup QF"
                               << "";
    QTest::newRow("friendly named Match") << 16 << 53 << "Friendly Match Match 3"
                                          << "";
    QTest::newRow("codes outside the tables") << 60 << 40 << "? ?"
                                              << "";
}

void TestMatchDetails::matchTypeAndLeaguePosition() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(int, gameType);
    QFETCH(int, roundType);
    QFETCH(QString, matchType);
    QFETCH(QString, position);
    StatsDbFolder f;
    fill(f);
    // Both codes change on match 5001 alone, before the database is opened.
    f.exec("UPDATE MatchMain SET GameType = ?, RoundType = ? WHERE MatchCode = 5001",
           {gameType, roundType});
    auto db = openDb(f);
    const MatchDetails d = ReadMatchDetails(*db, 5001, "OHR");
    QCOMPARE(d.head->matchType, matchType);
    QCOMPARE(d.head->leaguePosition, position);
}

void TestMatchDetails::sidesInVenueOrder() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fill(f);
    auto db = openDb(f);
    // Opened from Brook Town, yet the sides still come home first, then away.
    const MatchDetails d = ReadMatchDetails(*db, 5001, "BRK");
    QCOMPARE(d.sideRows.size(), 2);
    QCOMPARE(d.sideRows[0],
             (QStringList{"O'Hara Rovers", "H", "12000", "Snappy", "Pressure", "65", "55", "7", "2",
                          "60", "3", "4 - 4 - 2", "4 - 2 - 4", "20 - 21 - 22", "23 - 24 - 25"}));
    QCOMPARE(d.sideRows[1],
             (QStringList{"Brook Town", "A", "800", "Standard", "Revolver", "58", "45", "3", "4",
                          "50", "2", "4 - 3 - 3", "5 - 3 - 2", "10 - 11 - 12", "13 - 14 - 15"}));
    QCOMPARE(d.sides[0].clubCode, QString("OHR"));
    QCOMPARE(d.sides[0].clubName, QString("O'Hara Rovers"));
    QCOMPARE(d.sides[1].clubCode, QString("BRK"));
}

void TestMatchDetails::playersAndLabels() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fill(f);
    auto db = openDb(f);
    const MatchDetails d = ReadMatchDetails(*db, 5001, "OHR");
    const QList<QStringList>& home = d.sides[0].players;
    QCOMPARE(home.size(), 14);  // eleven, the blank row, two
    for (int r = 0; r < 11; ++r) {
        QCOMPARE(home[r].value(0), QString("Home %1").arg(r + 1));
    }
    // A row with every cell empty separates the eleven starters from the substitutes.
    QVERIFY(home[11].join("").isEmpty());
    QCOMPARE(home[12].value(0), QString("Home 12"));
    // A full starter row has fourteen cells. The last three stay empty for a player with no
    // booking and no substitution.
    QCOMPARE(home[0], (QStringList{"Home 1", "AGKP", "21", "61", "1/11", "0/0", "1/2", "0/0", "0/0",
                                   "0/0", "3/4", "", "", ""}));
    QCOMPARE(home[3].value(11), QString("35"));    // booked
    QCOMPARE(home[8].value(13), QString("67<"));   // went off
    QCOMPARE(home[12].value(13), QString(">67"));  // came on
    QCOMPARE(home[13].value(13), QString());       // stayed on the bench
    QCOMPARE(home[9].value(1), QString("STRR"));

    // The label reads "Man of the Match: <name> with <figure>", one per side.
    QCOMPARE(d.sides[0].manOfTheMatch, QString("Man of the Match: Home 12 with 88"));
    QCOMPARE(d.sides[1].manOfTheMatch, QString("Man of the Match: Yan with 75"));
    // The four set-piece takers are joined by a comma and six blanks, with "None" where no taker
    // is stored.
    QCOMPARE(d.sides[0].setPieces,
             QString("(Cap) Home 4,      (Cor) Home 7,      (Fk) None,      (Pen) Home 9"));
    QCOMPARE(d.sides[1].setPieces,
             QString("(Cap) None,      (Cor) Yan,      (Fk) Zed,      (Pen) Zed"));
    // Brook Town's side has only two player rows in the fixture and gets no blank row.
    QCOMPARE(d.sides[1].players.size(), 2);
}

void TestMatchDetails::goalsWithRunningScore() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fill(f);
    auto db = openDb(f);
    const MatchDetails d = ReadMatchDetails(*db, 5001, "BRK");
    // The score runs home first and is counted goal by goal in order: 1 - 0 at 10 minutes, 1 - 1
    // at 20, 2 - 1 at 30. This holds even when the match is opened from Brook Town.
    QCOMPARE(d.goals.size(), 3);
    QCOMPARE(d.goals[0], (QStringList{"10 mins", "1 - 0", "Home 9", "O'Hara Rovers", "power header",
                                      "3", "Home 12"}));
    QCOMPARE(d.goals[1],
             (QStringList{"20 mins", "1 - 1", "Yan", "Brook Town", "low shot", "1", ""}));
    QCOMPARE(d.goals[2], (QStringList{"30 mins", "2 - 1", "Home 12", "O'Hara Rovers", "Unknown",
                                      "2", "Home 4"}));
}

void TestMatchDetails::incompleteMatches() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fill(f);
    auto db = openDb(f);
    // No team rows: no sides, empty lists, the labels' empty forms.
    const MatchDetails none = ReadMatchDetails(*db, 5004, "BRK");
    QVERIFY(none.ok);
    QVERIFY(none.sideRows.isEmpty());
    QVERIFY(none.sides[0].players.isEmpty());
    // With no players the label keeps its frame, with an empty name and a figure of 0.
    QCOMPARE(none.sides[0].manOfTheMatch, QString("Man of the Match:  with 0"));
    QCOMPARE(none.head->opponent, QString());
    // One team row: the second side is empty.
    const MatchDetails oneSide = ReadMatchDetails(*db, 5005, "CRS");
    QCOMPARE(oneSide.sideRows.size(), 1);
    QCOMPARE(oneSide.sides[0].clubCode, QString("CRS"));
    QCOMPARE(oneSide.sides[1].clubCode, QString());
    // The empty second side still gets the full set-piece label, every taker "None".
    QCOMPARE(oneSide.sides[1].setPieces,
             QString("(Cap) None,      (Cor) None,      (Fk) None,      (Pen) None"));
    // No main row at all: the head row has no date and no match type.
    const MatchDetails noMain = ReadMatchDetails(*db, 4999, "OHR");
    QVERIFY(noMain.ok);
    // The read still succeeds, but the head has an invalid date and there are no goals.
    QVERIFY(!noMain.head->date.isValid());
    QVERIFY(noMain.goals.isEmpty());
    // An opponent not in Clubs: no head row; its side row shows "?".
    f.exec("UPDATE MatchTeam SET Club = 'ZZZ' WHERE MatchCode = 5001 AND Club = 'BRK'");
    const MatchDetails unknown = ReadMatchDetails(*db, 5001, "OHR");
    QVERIFY(!unknown.head);
    // The side row and the goal scored by that club show "?" in place of the club name.
    QCOMPARE(unknown.sideRows[1].value(0), QString("?"));
    QCOMPARE(unknown.goals[1].value(3), QString("?"));
}

void TestMatchDetails::summaryTexts() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fill(f);
    // Match 5001 gets two summary rows. The test expects the first one, the stored stream, to be
    // the one shown.
    f.exec("INSERT INTO Summary (MatchCode, Summary) VALUES (5001, ?)", {storedSummaryBytes()});
    f.exec("INSERT INTO Summary (MatchCode, Summary) VALUES (5001, ?)", {CompressString("later")});
    const QString good = CompressString(QStringLiteral("the second match"));
    // The last four characters of a good compressed text are cut off, so match 5002 reads as
    // Damaged with the uncompress error.
    f.exec("INSERT INTO Summary (MatchCode, Summary) VALUES (5002, ?)",
           {good.left(good.size() - 4)});
    auto db = openDb(f);
    const MatchSummaryText first = ReadMatchSummary(*db, 5001);
    QCOMPARE(first.outcome, MatchSummaryText::Outcome::Shown);
    QCOMPARE(first.text, kStoredSummary);
    const MatchSummaryText cut = ReadMatchSummary(*db, 5002);
    QCOMPARE(cut.outcome, MatchSummaryText::Outcome::Damaged);
    QCOMPARE(cut.error, QString("Cannot uncompress corrupt data"));
    // Match 5003 has no summary row at all, which is a separate outcome from a damaged one.
    QCOMPARE(ReadMatchSummary(*db, 5003).outcome, MatchSummaryText::Outcome::NoSummary);
}

void TestMatchDetails::windowShowsDetailsAndBack() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fill(f);
    Main& main = showClub(kRovers);
    auto* results = child<QTreeView>(main, "CommonView");
    // The count is kept so the test can check that Back shows the same results list.
    const int shownRows = results->model()->rowCount();
    openMatch(main, 5001);

    auto* head = child<QTreeView>(main, "HeadView");
    // The head view has eight headers, and the header list fixes the column order used by rowTexts
    // elsewhere.
    QCOMPARE(headers(head), (QStringList{"Date", "Match Type", "Venue", "Opponent", "Result",
                                         "Score", "Performance", "League Pos"}));
    QCOMPARE(head->model()->rowCount(), 1);
    QCOMPARE(rowTexts(head, 0), (QStringList{"09/08/2025", "English Premier Match 3", "H",
                                             "Brook Town", "W", "2 - 1", "65", "3"}));
    auto* sides = child<QTreeView>(main, "ResView");
    QCOMPARE(sides->model()->rowCount(), 2);
    QCOMPARE(rowTexts(sides, 1).value(0), QString("Brook Town"));
    auto* home = child<QTreeView>(main, "HomeTeamView");
    QCOMPARE(home->model()->rowCount(), 14);
    QCOMPARE(rowTexts(home, 11).join(""), QString());
    QCOMPARE(headers(home).last(), QString("Sub"));
    QCOMPARE(child<QTreeView>(main, "AwayTeamView")->model()->rowCount(), 2);
    QCOMPARE(rowTexts(child<QTreeView>(main, "GoalsView"), 2).value(1), QString("2 - 1"));
    QCOMPARE(child<QLabel>(main, "lblHome")->text(), QString("O'Hara Rovers"));
    QCOMPARE(child<QLabel>(main, "lblAway")->text(), QString("Brook Town"));
    QCOMPARE(child<QLabel>(main, "HomeMOM")->text(), QString("Man of the Match: Home 12 with 88"));
    QCOMPARE(child<QLabel>(main, "AwayMOM")->text(), QString("Man of the Match: Yan with 75"));
    QVERIFY(child<QLabel>(main, "lblAwayDet")->text().startsWith("(Cap) None,"));
    for (const char* name :
         {"HeadView", "ResView", "HomeTeamView", "AwayTeamView", "GoalsView", "lblHome", "lblAway",
          "HomeMOM", "AwayMOM", "lblHomeDet", "lblAwayDet", "BtnBack", "btnTables", "btnSummary"}) {
        QVERIFY2(child<QWidget>(main, name)->isVisible(), name);
    }
    QVERIFY(!results->isVisible());
    QVERIFY(!child<QTreeView>(main, "TotalView")->isVisible());
    // The detail screen's status prompt names its three buttons.
    QCOMPARE(child<QLabel>(main, "Status")->text(),
             QString("Click 'View Tables', 'View Game', or 'Back' Button to Return"));
    QCOMPARE(viewerModel().Selection.CurMatchCode, 5001);
    QCOMPARE(viewerModel().Selection.CurClubCode, QString("OHR"));
    QCOMPARE(viewerModel().Selection.ShownDate, kWeek);

    // Back restores the results with their earlier row count and hides the detail, including the
    // summary button.
    QTest::mouseClick(child<QPushButton>(main, "BtnBack"), Qt::LeftButton);
    QVERIFY(results->isVisible());
    QCOMPARE(results->model()->rowCount(), shownRows);
    QVERIFY(!head->isVisible());
    QVERIFY(!child<QPushButton>(main, "btnSummary")->isVisible());
    QCOMPARE(child<QLabel>(main, "Status")->text(), QString("Click on game to see detail"));
}

void TestMatchDetails::bigMatchCodeOpensItself() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fill(f);
    Main& main = showClub(kRovers);
    openMatch(main, kBigCode);
    // Its neighbour one below is Brook Town v Dale Dynamo a week later.
    QCOMPARE(
        rowTexts(child<QTreeView>(main, "HeadView"), 0).mid(0, 6),
        (QStringList{"01/03/2025", "English Premier Match 1", "H", "Cross United", "W", "4 - 0"}));
    // The selection holds kBigCode itself, so a large code is not taken for the neighbouring
    // match.
    QCOMPARE(viewerModel().Selection.CurMatchCode, kBigCode);
    auto* results = child<QTreeView>(main, "CommonView");
    // resultRow finds the results row for kBigCode, whose last cell must read 16777217.
    QCOMPARE(rowTexts(results, resultRow(results, kBigCode)).last(), QString("16777217"));
}

void TestMatchDetails::summaryWindow() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fill(f);
    // Three summaries are stored: the hand-made stream for 5001, a CompressString text for
    // kBigCode, and for match 1 a good text with its last three characters cut.
    f.exec("INSERT INTO Summary (MatchCode, Summary) VALUES (5001, ?)", {storedSummaryBytes()});
    f.exec("INSERT INTO Summary (MatchCode, Summary) VALUES (?, ?)",
           {kBigCode, CompressString("Second game\r\nline two\r\n")});
    const QString good = CompressString(QStringLiteral("a damaged summary"));
    f.exec("INSERT INTO Summary (MatchCode, Summary) VALUES (1, ?)", {good.left(good.size() - 3)});
    Main& main = showClub(kRovers);
    openMatch(main, 5001);
    QTest::mouseClick(child<QPushButton>(main, "btnSummary"), Qt::LeftButton);
    QWidget* summary = findSummaryWindow();
    QVERIFY(summary);
    QVERIFY(summary->isVisible());
    QCOMPARE(summary->windowTitle(), QString("Match Summary"));
    auto* text = child<QPlainTextEdit>(*summary, "txtSummary");
    QVERIFY(text->isReadOnly());
    // A fixed 9.75-point font with both scroll bars always shown.
    QCOMPARE(text->font().pointSizeF(), 9.75);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The stored CRLF line ends come out as "\n" in the editor.
    QCOMPARE(text->toPlainText(), QString(kStoredSummary).replace("\r\n", "\n"));
    // The commentary's columns line up: every character as wide as a blank, in the same family
    // on any machine (Courier New where it is installed, else the one the set-up installs).
    const QString uneven = unevenCharacter(text->font(), text->toPlainText().split(u'\n'));
    QVERIFY2(uneven.isEmpty(), qPrintable(uneven));
    QCOMPARE(QFontInfo(text->font()).family(), QFontDatabase::hasFamily("Courier New")
                                                   ? QString("Courier New")
                                                   : QString("DejaVu Sans Mono"));
    QVERIFY(summary->grab().save(testOutputFolder() + "/viewer_match_summary_fixture.png"));

    // A second match in the same window: its summary alone.
    QTest::mouseClick(child<QPushButton>(main, "BtnBack"), Qt::LeftButton);
    openMatch(main, kBigCode);
    QTest::mouseClick(child<QPushButton>(main, "btnSummary"), Qt::LeftButton);
    // The same editor widget comes back, so the summary window is reused with the new text instead
    // of being rebuilt.
    QCOMPARE(child<QPlainTextEdit>(*summary, "txtSummary"), text);
    QCOMPARE(text->toPlainText(), QString("Second game\nline two\n"));

    // No summary stored: an empty window, no message.
    QTest::mouseClick(child<QPushButton>(main, "BtnBack"), Qt::LeftButton);
    openMatch(main, 2);
    // The hook is cleared just before the click, so the empty check covers only this summary.
    platform::MessageBoxHook().clear();
    QTest::mouseClick(child<QPushButton>(main, "btnSummary"), Qt::LeftButton);
    QVERIFY(summary->isVisible());
    QCOMPARE(text->toPlainText(), QString());
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());

    // A damaged one: the reader's message; both windows stay shown and usable.
    QTest::mouseClick(child<QPushButton>(main, "BtnBack"), Qt::LeftButton);
    openMatch(main, 1);
    QTest::mouseClick(child<QPushButton>(main, "btnSummary"), Qt::LeftButton);
    const auto messages = platform::MessageBoxHook().shown();
    QCOMPARE(messages.size(), 1);
    // The reader's error text becomes the message. The editor is left empty, and the main window
    // stays visible, enabled and not busy.
    QCOMPARE(messages[0].text, QString("Cannot uncompress corrupt data"));
    QVERIFY(summary->isVisible());
    QCOMPARE(text->toPlainText(), QString());
    QVERIFY(main.isVisible());
    QVERIFY(child<QPushButton>(main, "btnSummary")->isEnabled());
    QVERIFY(!main.Busy());
}

// Another tool may store a summary as a BLOB, and may declare more characters than its stream
// holds: the window shows the same text as from the stored text, then the blanks declared.
void TestMatchDetails::summaryAsStored_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    const QByteArray bytes = storedSummaryFile();
    const QString text = QString(kStoredSummary).replace("\r\n", "\n");
    QTest::newRow("text") << QVariant(storedSummaryBytes()) << text;
    QTest::newRow("BLOB") << QVariant(bytes) << text;
    QByteArray longer = bytes;
    // The first two bytes hold the declared count "62". Writing "66" declares four characters more
    // than the stream holds, so four blanks follow the text.
    longer.replace(0, 2, "66");
    QTest::newRow("BLOB declaring four more") << QVariant(longer) << text + "    ";
    // The same longer bytes, decoded to text, check the text path as well as the BLOB path.
    QTest::newRow("text declaring four more")
        << QVariant(compressedTextCodePage().decode(longer)) << text + "    ";
}

void TestMatchDetails::summaryAsStored() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    StatsDbFolder f;
    fill(f);
    f.exec("INSERT INTO Summary (MatchCode, Summary) VALUES (5001, ?)", {stored});
    Main& main = showClub(kRovers);
    openMatch(main, 5001);
    platform::MessageBoxHook().clear();
    QTest::mouseClick(child<QPushButton>(main, "btnSummary"), Qt::LeftButton);
    // None of the four stored forms raises a message box.
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
    QWidget* summary = findSummaryWindow();
    QVERIFY(summary);
    QVERIFY(summary->isVisible());
    QCOMPARE(child<QPlainTextEdit>(*summary, "txtSummary")->toPlainText(), shown);
}

void TestMatchDetails::doubleClickOnNothing() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fill(f);
    Main& main = showClub(kRovers);
    auto* results = child<QTreeView>(main, "CommonView");
    // The goals filter "Scoring 9" leaves the results empty, so the double-click at (20, 20) lands
    // on no row.
    child<QComboBox>(main, "fltGoals")->setEditText("Scoring 9");
    QTest::mouseClick(child<QPushButton>(main, "btnGo"), Qt::LeftButton);
    QCOMPARE(results->model()->rowCount(), 0);
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(results->isVisible());
    QVERIFY(!child<QTreeView>(main, "HeadView")->isVisible());
    // Nothing opens: the results stay shown and no match is selected.
    QCOMPARE(viewerModel().Selection.CurMatchCode, 0);
}

void TestMatchDetails::demoScreenshots() {
    SKIP_UNLESS_IN_THIS_PART();
    ProgramFolderFixture folder;
    QString error;
    // The demo history is copied into main.mdb in the program folder, and Main then loads it.
    QVERIFY2(placeDemoStatsHistory(folder.file("main.mdb"), &error), qPrintable(error));
    Main& main = Main::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main, kOutcomeCeilingMs));
    // The club listed at index 1 of Combo1 is picked.
    pickClub(main, child<QComboBox>(main, "Combo1")->itemText(1));
    auto* results = child<QTreeView>(main, "CommonView");
    // The latest league match with a position, so that its week has a table.
    int row = -1;
    for (int r = 0; r < results->model()->rowCount(); ++r) {
        // The loop never breaks, so row ends at the last row whose column 9 (the league position)
        // is filled.
        if (!rowTexts(results, r).value(9).isEmpty())
            row = r;
    }
    QVERIFY(row >= 0);
    doubleClickRow(results, row);
    // More than eleven home rows means that substitutes were listed after the starters.
    QVERIFY(child<QTreeView>(main, "HomeTeamView")->model()->rowCount() > 11);
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_match_details.png"));

    QTest::mouseClick(child<QPushButton>(main, "btnSummary"), Qt::LeftButton);
    QWidget* summary = findSummaryWindow();
    QVERIFY(summary);
    QVERIFY(!child<QPlainTextEdit>(*summary, "txtSummary")->toPlainText().isEmpty());
    QVERIFY(summary->grab().save(testOutputFolder() + "/viewer_match_summary.png"));

    QTest::mouseClick(child<QPushButton>(main, "btnTables"), Qt::LeftButton);
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
    // Both the table and the week views must hold rows, since that match's week has a table.
    QVERIFY(child<QTreeView>(main, "TableView")->model()->rowCount() > 0);
    QVERIFY(child<QTreeView>(main, "WeekView")->model()->rowCount() > 0);
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_league_table.png"));
}

// Fourteen columns of a side in half the window: the substitutions' minutes ("88<", ">88") and
// every figure stand whole in view, with a keeper's name as long as a squad's can be.
void TestMatchDetails::playerGridsShowTheirFiguresWhole() {
    SKIP_UNLESS_IN_THIS_PART();
    ProgramFolderFixture folder;
    QString error;
    QVERIFY2(placeDemoStatsHistory(folder.file("main.mdb"), &error), qPrintable(error));
    {
        const auto db = platform::SqlDatabase::openExisting(folder.file("main.mdb"));
        QVERIFY(db);
        // Every substitution minute becomes 88 and player number 1 gets a long name. The columns
        // then have to fit their widest texts.
        QVERIFY(db->exec("UPDATE MatchPlayer SET TimeSub = 88 WHERE TimeSub > 0"));
        QVERIFY(
            db->exec("UPDATE MatchPlayer SET PlayerName = 'Maximilian Bergkamp' "
                     "WHERE Number = 1"));
    }
    Main& main = Main::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main, kOutcomeCeilingMs));
    pickClub(main, child<QComboBox>(main, "Combo1")->itemText(1));
    auto* results = child<QTreeView>(main, "CommonView");
    // The last results row is opened.
    doubleClickRow(results, results->model()->rowCount() - 1);
    for (const char* name : {"HomeTeamView", "AwayTeamView"}) {
        auto* side = child<QTreeView>(main, name);
        QTRY_VERIFY_WITH_TIMEOUT(side->isVisible(), kOutcomeCeilingMs);
        QStringList subs;
        for (int p = 0; p < side->model()->rowCount(); ++p) {
            if (!rowTexts(side, p).value(13).isEmpty())
                subs.append(rowTexts(side, p).value(13));
        }
        QVERIFY2(!subs.isEmpty(), name);
        // The first filled substitution cell must be "88<" for a player who went off or ">88" for
        // one who came on.
        QVERIFY(subs.first() == "88<" || subs.first() == ">88");
        QCOMPARE(rowTexts(side, 0).value(0), QString("Maximilian Bergkamp"));
        // The name gives way; everything beside it is whole.
        QStringList cut = viewerwindow::columnsCutShort(side);
        // columnsCutShort lists the headers of columns not shown whole. Only one "Player" may be
        // cut, since removeOne drops a single match.
        cut.removeOne("Player");
        QVERIFY2(cut.isEmpty(), qPrintable(QString(name) + ": " + cut.join(", ")));
        // A maximum of 0 means the grid needs no horizontal scrolling once its layout settles.
        QTRY_COMPARE_WITH_TIMEOUT(side->horizontalScrollBar()->maximum(), 0, kOutcomeCeilingMs);
    }
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_match_details_long.png"));
}

QTEST_MAIN(TestMatchDetails)
#include "tst_match_details.moc"
