/*
 * Drives the viewer's club and player pack exports as a user would and checks every file they
 * leave behind. Each test fills a stats database in its own StatsDbFolder, opens the shared Main
 * window, picks a club or player, queues the answer for the confirmation box through
 * MessageBoxHook and clicks the export button. It then checks the boxes recorded by the hook, the
 * status label and cursor, and the written bytes against a pack built by PackBuilder, decoding
 * them again with pack::Reader. Some tests call WriteClubPack or WritePlayerPack directly. init
 * empties the recorded boxes and cleanup unloads the viewer and resets the game charset, so no
 * test sees another's state.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pack_fixture.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/SqlDatabase.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "shared/StatsCodeTables.h"
#include "stats_db_fixture.h"
#include "support/FileFaults.h"
#include "viewer/forms/Main.h"
#include "viewer/packs/PackExport.h"
#include "viewer/packs/PackFile.h"
#include "viewer/packs/PackImport.h"
#include "viewer/window/ViewerModel.h"
#include "viewer_window_fixture.h"

// The club and player packs written from the window as a manager writes them: the club or
// player chosen with the keys, the button clicked, the boxes answered. Each pack is compared
// whole with the one the test assembles from the layout with zlib, and read back.
class TestPackExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clubPackByteForByte();
    void playerPackByteForByte();
    void playerPackWhileFramesHidden();
    void playerWithoutRows();
    void namesBoundAsStored();
    void tooLongValuesCounted();
    void summaryCarriedAsItsBytes_data();
    void summaryCarriedAsItsBytes();
    void namesInTheGameCharset();
    void nameTheCodePageCannotHold_data();
    void nameTheCodePageCannotHold();
    void answeredNo();
    void clubNameMissing();
    void unwritableFolder();
    void busyWhileWriting();
    void killedExportIsClearedByTheNext();
};

namespace {

// The Coaching rows of fillDatabase store the first 15 characters, "Abel Fairweathe", and the
// expected player pack carries that row, so the export must find Coaching rows by the cut name
// while every other table uses the full one.
const QString kPlayer = "Abel Fairweather";  // 16 characters: coaching keeps 15

// The game.ini of a Central European game: character set 238, whose code page is windows-1250.
const QString kCentralEuropeanGameIni = TEST_SOURCE_DIR "/../client/data/game_ini/game.ini";

// Ash Vale's match 1 against Brook Town, with a player, a goal and a summary; match 2 of the
// two other clubs; then 51 matches of Ash Vale against Brook Town, which list the club.
void fillDatabase(const StatsDbFolder& f) {
    // The expected club pack lists all three clubs, so Clubs is not narrowed to the chosen club or
    // its opponents.
    f.addClub("ASH", "Ash Vale");
    f.addClub("BRK", "Brook Town");
    f.addClub("CRS", "Cross United");
    // Bert Brook's row belongs to BRK and is absent from both expected packs: Coaching keeps only
    // the chosen club's or player's rows.
    f.exec(
        "INSERT INTO Coaching VALUES ('2025-08-02', 'Abel Fairweathe', 'ASH', 3, 2, 1), "
        "('2025-08-02', 'Bert Brook', 'BRK', 1, 1, 1)");
    // Both managers appear in the expected club pack, and the Managers block is expected to hold
    // three rows once a second ASH manager is added.
    f.exec(
        "INSERT INTO Managers VALUES ('ASH', 'Ann Manager', '2025-08-01'), "
        "('BRK', 'Bob', '2025-08-01')");
    // Match 2, between CRS and BRK, is in neither expected pack; only match 1 and the listed
    // matches are carried.
    f.exec(
        "INSERT INTO MatchMain (MatchCode, Date, GameType, RoundType, HomeSide, AwaySide) "
        "VALUES (1, '2025-08-02', 2, 51, 'ASH', 'BRK'), (2, '2025-08-02', 2, 51, 'CRS', 'BRK')");
    f.exec(
        "INSERT INTO MatchTeam (MatchCode, Club, Venue, Score, Performance) VALUES "
        "(1, 'ASH', 'H', 2.0, 112.5), (1, 'BRK', 'A', 0.0, 80.0), "
        "(2, 'CRS', 'H', 1.0, 90.0), (2, 'BRK', 'A', 1.0, 90.0)");
    // The player name is bound as a parameter; Carl's row of match 2 is left out of both packs.
    f.exec(
        "INSERT INTO MatchPlayer (MatchCode, Club, PlayerName, Position, Number, Perf) "
        "VALUES (1, 'ASH', ?, 6.0, 7, 6.5), (2, 'CRS', 'Carl', 1.0, 1, 5.0)",
        {kPlayer});
    f.exec("INSERT INTO MatchGoal VALUES (1, 'ASH', 23, 1, 7, 0, 1), (2, 'CRS', 5, 2, 1, 0, 1)");
    f.exec(
        "INSERT INTO Skills (PlayerName, Date, Club, Position, Age, PA, CR) VALUES "
        "(?, '2025-08-02', 'ASH', 6.0, 24, 10, 3), ('Carl', '2025-08-02', 'CRS', 1.0, 30, 1, 1)",
        {kPlayer});
    // Of these four rows the club pack expects only the two of 2 August in group 1; the CRS row
    // and the BRK row of 9 August are left out.
    f.addTableRow(QDate(2025, 8, 2), 1, "ASH", 1);
    f.addTableRow(QDate(2025, 8, 2), 1, "BRK", 2);
    f.addTableRow(QDate(2025, 8, 2), 2, "CRS", 1);
    f.addTableRow(QDate(2025, 8, 9), 1, "BRK", 1);
    // A trade between BRK and CRS is expected in the Ash Vale pack, though neither side is ASH.
    f.exec("INSERT INTO Trades VALUES ('2025-08-03', 'Cal Trader', 'BRK', 'CRS', 2, 1500.5, 0, 1)");
    // Only match 1's summary is expected in the packs, as pack.summary(1, ...); match 2's is left
    // out.
    f.exec("INSERT INTO Summary VALUES (1, '17:a stored summary'), (2, 'other')");
    // The expected blocks give these matches codes 3 to 53, dated a week apart from 6 January
    // 2024, each ASH 1, BRK 0 with performance 0.
    f.addMatches("ASH", 51, "BRK", QDate(2024, 1, 6));
}

// Builds the seven text values of a MatchMain row in the pack's form: the date as dd/MM/yyyy and
// the "0" after it for a column the inserts leave unset, then GameType 2 and RoundType 51 as
// inserted.
QStringList matchMainRow(int code, const QString& date, const QString& home, const QString& away) {
    return {QString::number(code), date, "0", "2", "51", home, away};
}

// Builds a MatchTeam row of 26 values, all "0" but the code, club, venue, performance at index 5
// and score at index 19. Numbers are written without a trailing ".0": the stored 2.0 goes out as
// "2", 80.0 as "80".
QStringList matchTeamRow(int code, const QString& club, const QString& venue, const QString& score,
                         const QString& perf) {
    return zerosWith(26,
                     {{0, QString::number(code)}, {1, club}, {2, venue}, {5, perf}, {19, score}});
}

// The four match blocks of match 1 and, for the club pack, of the 51 listed matches.
void addMatchBlocks(PackBuilder& pack, bool listedMatches) {
    // The blocks are added in the order the club test reads them back, alphabetical by table;
    // MatchGoal holds only match 1's goal.
    pack.block("MatchGoal", {{"1", "ASH", "23", "1", "7", "0", "1"}});
    QList<QStringList> mains = {matchMainRow(1, "02/08/2025", "ASH", "BRK")};
    QList<QStringList> teams = {matchTeamRow(1, "ASH", "H", "2", "112.5"),
                                matchTeamRow(1, "BRK", "A", "0", "80")};
    if (listedMatches) {
        for (int i = 0; i < 51; ++i) {
            // For i = 1 this gives 13/01/2024 and match code 4; the last, i = 50, gives code 53.
            const QString date = QDate(2024, 1, 6).addDays(7 * i).toString("dd/MM/yyyy");
            mains.append(matchMainRow(3 + i, date, "ASH", "BRK"));
            teams.append(matchTeamRow(3 + i, "ASH", "H", "1", "0"));
            teams.append(matchTeamRow(3 + i, "BRK", "A", "0", "0"));
        }
    }
    pack.block("MatchMain", mains);
    // The 24 MatchPlayer values of match 1: position 6.0 written as "6", number 7 and Perf 6.5 at
    // index 6.
    pack.block(
        "MatchPlayer",
        {zerosWith(24, {{0, "1"}, {1, "ASH"}, {2, kPlayer}, {3, "6"}, {4, "7"}, {6, "6.5"}})});
    pack.block("MatchTeam", teams);
    // One Skills row of 16 values; the stored CR of 3 sits at the last index, 15.
    pack.block("Skills", {zerosWith(16, {{0, kPlayer},
                                         {1, "02/08/2025"},
                                         {2, "ASH"},
                                         {3, "6"},
                                         {4, "24"},
                                         {5, "10"},
                                         {15, "3"}})});
}

// The summary is a parameter so summaryCarriedAsItsBytes can put the stored compressed text in
// match 1's place.
QByteArray expectedClubPack(const QString& summary = "17:a stored summary") {
    PackBuilder pack;
    // Each club's row carries its name twice, three values a club.
    pack.block("Clubs", {{"ASH", "Ash Vale", "Ash Vale"},
                         {"BRK", "Brook Town", "Brook Town"},
                         {"CRS", "Cross United", "Cross United"}});
    pack.block("Coaching", {{"02/08/2025", "Abel Fairweathe", "ASH", "3", "2", "1"}});
    pack.block("Managers", {{"ASH", "Ann Manager", "01/08/2025"}, {"BRK", "Bob", "01/08/2025"}});
    addMatchBlocks(pack, true);
    pack.block("Tables", {{"02/08/2025", "1", "1", "ASH", "10", "3", "20"},
                          {"02/08/2025", "1", "2", "BRK", "10", "3", "20"}});
    pack.block("Trades", {{"03/08/2025", "Cal Trader", "BRK", "CRS", "2", "1500.5", "0", "1"}});
    pack.summary(1, summary);
    return pack.bytes();
}

// The player pack holds only Coaching, match 1's four match blocks and its summary: no Clubs,
// Managers, Tables or Trades.
QByteArray expectedPlayerPack() {
    PackBuilder pack;
    pack.block("Coaching", {{"02/08/2025", "Abel Fairweathe", "ASH", "3", "2", "1"}});
    addMatchBlocks(pack, false);
    pack.summary(1, "17:a stored summary");
    return pack.bytes();
}

// Main is a single shared instance; cleanup unloads the viewer after each test.
Main& openWindow() {
    Main& main = Main::instance();
    main.show();
    return main;
}

// The visible manager button shows the club's view is up before a test clicks it.
void showClub(Main& main, const QString& club) {
    viewerwindow::pickClub(main, club);
    QVERIFY(child<QPushButton>(main, "btnManager")->isVisible());
}

// The visible export button shows the player's view is up.
void showPlayer(Main& main, const QString& player) {
    viewerwindow::pickPlayer(main, player);
    QVERIFY(child<QPushButton>(main, "btnPlyExport")->isVisible());
}

void click(Main& main, const char* button) {
    QTest::mouseClick(child<QPushButton>(main, button), Qt::LeftButton);
}

// Every value of every block, read back as the database would store it, against the rows the
// export's own queries give.
void compareWithDatabase(const pack::Reader& reader, platform::SqlDatabase& db,
                         const QList<PackQuery>& queries) {
    // For each block the export's own query for that table is run again, and its rows are walked
    // column by column while index runs through the block's values in the same order.
    QStringList tables;
    for (const pack::Reader::Block& block : reader.blocks()) {
        tables.append(block.table);
        const auto query = std::find_if(queries.begin(), queries.end(),
                                        [&](const PackQuery& q) { return q.table == block.table; });
        // A block whose table has no query would be a table the export is not meant to write.
        QVERIFY(query != queries.end());
        const auto columns = pack::tableColumns(db, block.table);
        QVERIFY(columns);
        platform::SqlStatement rows = db.run(query->sql, query->values);
        qint64 index = 0;
        while (rows.next()) {
            for (int c = 0; c < columns->size(); ++c, ++index) {
                const QVariant stored = rows.value(c);
                const QVariant back =
                    pack::valueFromText(reader.value(block, index), (*columns)[c].kind);
                const QString where = block.table + "." + (*columns)[c].name;
                // Dates go out as dd/MM/yyyy but are stored as ISO text, so both sides are
                // compared as QDate.
                if ((*columns)[c].kind == pack::ColumnKind::Date) {
                    QCOMPARE(back.toDate(), QDate::fromString(stored.toString(), Qt::ISODate));
                } else if ((*columns)[c].kind == pack::ColumnKind::Text) {
                    QVERIFY2(back.toString() == stored.toString(), qPrintable(where));
                } else {
                    // Numbers are compared as doubles, so the pack's "2" matches a stored 2.0.
                    QVERIFY2(back.toDouble() == stored.toDouble(), qPrintable(where));
                }
            }
        }
        // The block must hold exactly rows times columns values, no more and no fewer.
        QCOMPARE(index, block.valueCount);
    }
    // An empty block list would let every check above pass without comparing anything.
    QVERIFY(!tables.isEmpty());
}

}  // namespace

void TestPackExport::initTestCase() {
    // Runs once, before any test, to set up the stats code tables for Tallyview.
    InitStatsTables(StatsProgram::Tallyview);
}

void TestPackExport::init() {
    // Starts each test with no recorded boxes, so counts from shown() begin at zero.
    platform::MessageBoxHook().clear();
}

void TestPackExport::cleanup() {
    viewerwindow::unloadViewer();
    // summaryCarriedAsItsBytes sets other charsets; resetting to 0 keeps them from reaching later
    // tests.
    platform::setGameCharset(0);
}

void TestPackExport::clubPackByteForByte() {
    StatsDbFolder f;
    fillDatabase(f);
    Main& main = openWindow();
    showClub(main, "Ash Vale");
    // Boxes shown while picking the club are dropped, so shown() holds only the export's.
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    click(main, "btnManager");

    const QList<platform::ShownMessage> boxes = shown();
    // Two boxes: the question, answered Yes from the hook, then the Done message naming the file
    // written.
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].title, QString("Create club pack"));
    QCOMPARE(boxes[0].text,
             QString("Are you sure that you want to create the pack for Ash Vale ?"));
    QCOMPARE(boxes[0].icon, platform::Icon::Question);
    QCOMPARE(boxes[0].buttons, platform::Buttons::YesNo);
    QCOMPARE(boxes[1].title, QString("Done"));
    QCOMPARE(boxes[1].icon, platform::Icon::Information);
    QCOMPARE(boxes[1].text, "Pack created for Ash Vale\n\nFilename is " + f.path() + "/Pack.tvp");
    // Once the export ends the status label is empty and the wait cursor is gone.
    QCOMPARE(child<QLabel>(main, "Status")->text(), QString());
    QVERIFY(main.cursor().shape() != Qt::WaitCursor);

    const QByteArray bytes = readTestFile(f.file("Pack.tvp"));
    const QByteArray expected = expectedClubPack();
    // The sizes are compared first so a short or long file fails plainly before the byte search.
    QCOMPARE(bytes.size(), expected.size());
    const QString difference = firstDifference(bytes, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    const pack::Reader reader(bytes);
    QStringList tables;
    for (const pack::Reader::Block& block : reader.blocks()) {
        tables.append(block.table);
    }
    QCOMPARE(tables, (QStringList{"Clubs", "Coaching", "Managers", "MatchGoal", "MatchMain",
                                  "MatchPlayer", "MatchTeam", "Skills", "Tables", "Trades"}));
    QCOMPARE(reader.blocks()[1].nameRecord, 11);  // after 3 clubs of 3 columns
    QCOMPARE(reader.summaryCount(), 1);
    QCOMPARE(reader.summary(0).matchCode, 1);
    QCOMPARE(reader.summary(0).summary, QString("17:a stored summary"));
    // The queries are built from the club code, ASH, not the name shown in the box.
    compareWithDatabase(reader, *viewerModel().database(), ClubPackQueries("ASH"));
    // Saves a picture of the window to the test output folder for inspection.
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_club_pack.png"));
}

void TestPackExport::playerPackByteForByte() {
    StatsDbFolder f;
    fillDatabase(f);
    // A pack of any case of the name is the one replaced, all of it.
    QVERIFY(writeTestFile(f.file("pack.tvp"), QByteArray(30000, 'x')));
    Main& main = openWindow();
    showPlayer(main, kPlayer);
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    click(main, "btnPlyExport");

    const QList<platform::ShownMessage> boxes = shown();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].title, QString("Create player pack"));
    QCOMPARE(boxes[0].text,
             QString("Are you sure that you want to create the pack for Abel Fairweather ?"));
    QCOMPARE(boxes[1].title, QString("Done"));
    QCOMPARE(boxes[1].text,
             "Pack created for Abel Fairweather\n\nFilename is " + f.path() + "/pack.tvp");
    // The lowercase file is written over under its own name, and no "Pack.tvp" appears beside it.
    QVERIFY(!QFileInfo::exists(f.file("Pack.tvp")));
    const QByteArray bytes = readTestFile(f.file("pack.tvp"));
    const QString difference = firstDifference(bytes, expectedPlayerPack());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    compareWithDatabase(pack::Reader(bytes), *viewerModel().database(), PlayerPackQueries(kPlayer));
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_player_pack.png"));
}

// The player pack is offered on the "Players" tab whatever its frames show: before any player,
// for a player without games, and while a run has hidden the frames to rebuild them.
void TestPackExport::playerPackWhileFramesHidden() {
    StatsDbFolder f;
    fillDatabase(f);
    // A row without its match: the player has no games to show.
    f.exec("INSERT INTO MatchPlayer (MatchCode, Club, PlayerName) VALUES (99, 'ASH', 'Gil Ghost')");
    Main& main = openWindow();
    // Index 1 of SSTab1 is the Players tab; the button must be offered before any player is
    // picked.
    child<QTabWidget>(main, "SSTab1")->setCurrentIndex(1);
    auto* button = child<QPushButton>(main, "btnPlyExport");
    auto* frame = child<QWidget>(main, "lstPlayFrame");
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());

    viewerwindow::pickPlayer(main, "Gil Ghost");
    QCOMPARE(child<QLabel>(main, "Status2")->text(), QString("No games found for Gil Ghost"));
    QVERIFY(!frame->isVisible());
    QVERIFY(button->isVisible());
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(shown().size(), 2);
    QCOMPARE(shown()[1].text,
             "Pack created for Gil Ghost\n\nFilename is " + f.path() + "/Pack.tvp");
    // The pack for this player holds a single block.
    QCOMPARE(pack::Reader(readTestFile(f.file("Pack.tvp"))).blocks().size(), 1);

    // A run of the next player: the button is pressed once the run has hidden the frames.
    bool offered = false;
    // Reposts itself on each pass of the event loop until the window is busy and the frame hidden,
    // then records whether the button is offered while Combo2 is disabled, and clicks it. The
    // std::function captures itself by reference so it can repost itself.
    std::function<void()> pressWhenHidden = [&] {
        if (!main.Busy() || frame->isVisible()) {
            QTimer::singleShot(0, &main, pressWhenHidden);
            return;
        }
        offered = button->isVisible() && button->isEnabled() &&
                  !child<QComboBox>(main, "Combo2")->isEnabled();
        QTest::mouseClick(button, Qt::LeftButton);
    };
    // Posted before pickPlayer, which returns only after the run, so the callback fires inside the
    // run's own event processing.
    QTimer::singleShot(0, &main, pressWhenHidden);
    // Cleared after the first export and before the run, so shown() holds just this export's two
    // boxes.
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    viewerwindow::pickPlayer(main, kPlayer);
    // Also proves the callback ran: offered stays false if it never got past its reposting.
    QVERIFY(offered);
    QCOMPARE(shown().size(), 2);
    QCOMPARE(shown()[0].title, QString("Create player pack"));
    QCOMPARE(shown()[1].text,
             "Pack created for " + kPlayer + "\n\nFilename is " + f.path() + "/Pack.tvp");
    const QString difference =
        firstDifference(readTestFile(f.file("Pack.tvp")), expectedPlayerPack());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The run went on to its end.
    QVERIFY(frame->isVisible());
    QCOMPARE(child<QTreeView>(main, "lstPlayRes")->model()->rowCount(), 1);
    QCOMPARE(child<QLabel>(main, "Status2")->text(), QString("Click on a game to view in detail"));
    QVERIFY(main.cursor().shape() != Qt::WaitCursor);
    QVERIFY(button->isEnabled());
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_player_export.png"));
}

void TestPackExport::playerWithoutRows() {
    StatsDbFolder f;
    fillDatabase(f);
    const auto db = platform::SqlDatabase::openExisting(f.databasePath());
    const PackExportResult result = WritePlayerPack(*db, "Nobody At All", f.path());
    QCOMPARE(result.outcome, PackExportResult::Outcome::Written);
    // A name with no rows still gives a written pack: "Summary" padded with 28 blanks, 35 bytes,
    // one record of the pack.
    QCOMPARE(readTestFile(f.file("Pack.tvp")), QByteArray("Summary") + QByteArray(28, ' '));
}

void TestPackExport::namesBoundAsStored() {
    StatsDbFolder f;
    // Names with an apostrophe would break SQL built by pasting text; the export has to find these
    // rows with the names as stored.
    f.addClub("OHR", "O'Hara Rovers");
    f.exec(
        "INSERT INTO Skills (PlayerName, Date, Club) VALUES ('O''Brien Fitzgerald', "
        "'2025-08-02', 'OHR')");
    // Coaching keeps 15 characters, "O'Brien Fitzger", which a trailing blank would not match.
    f.exec("INSERT INTO Coaching VALUES ('2025-08-02', 'O''Brien Fitzger', 'OHR', 1, 1, 1)");
    f.exec("INSERT INTO Coaching VALUES ('2025-08-02', 'Fifteen Letter', 'OHR', 1, 1, 1)");
    f.exec(
        "INSERT INTO Skills (PlayerName, Date, Club) VALUES ('Fifteen Letter Z', "
        "'2025-08-02', 'OHR')");
    const auto db = platform::SqlDatabase::openExisting(f.databasePath());
    // Lists each block as its table and value count, such as "Skills 16" for one row of 16
    // columns.
    const auto blockSizes = [&](const PackExportResult& result) {
        QStringList sizes;
        const pack::Reader reader(readTestFile(result.path));
        for (const pack::Reader::Block& block : reader.blocks()) {
            sizes.append(block.table + u' ' + QString::number(block.valueCount));
        }
        return sizes;
    };
    // A name as a box may hold it, with a blank after it.
    const PackExportResult club = WriteClubPack(*db, "O'Hara Rovers ", f.path());
    QCOMPARE(club.outcome, PackExportResult::Outcome::Written);
    QCOMPARE(blockSizes(club), (QStringList{"Clubs 3", "Coaching 12", "Skills 32"}));
    // One Coaching row and one Skills row, found through the 15-character cut "O'Brien Fitzger".
    const PackExportResult player = WritePlayerPack(*db, "O'Brien Fitzgerald", f.path());
    QCOMPARE(blockSizes(player), (QStringList{"Coaching 6", "Skills 16"}));
    // "Fifteen Letter Z" cut to 15 keeps its blank; Coaching stores it without.
    const PackExportResult blank = WritePlayerPack(*db, "Fifteen Letter Z", f.path());
    QCOMPARE(blockSizes(blank), (QStringList{"Coaching 6", "Skills 16"}));
}

void TestPackExport::tooLongValuesCounted() {
    StatsDbFolder f;
    fillDatabase(f);
    // A 40-character manager name, more than the 24 the Managers block keeps.
    const QString longName = noRepeats(40);
    f.exec("INSERT INTO Managers VALUES ('ASH', ?, '2025-08-08')", {longName});
    // A summary of 6500 characters for match 3, expected to be left out and counted in the Done
    // box.
    f.exec("INSERT INTO Summary VALUES (3, ?)", {noRepeats(6500)});
    Main& main = openWindow();
    showClub(main, "Ash Vale");
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    click(main, "btnManager");
    QCOMPARE(shown().size(), 2);
    QCOMPARE(shown()[1].text,
             "Pack created for Ash Vale\n\nFilename is " + f.path() +
                 "/Pack.tvp\n\n1 value too long for the pack was shortened to fit.\n\n"
                 "1 match summary too long for the pack was left out.");

    // The pack decodes whole: every record where a reader looks for it.
    const pack::Reader reader(readTestFile(f.file("Pack.tvp")));
    for (const pack::Reader::Block& block : reader.blocks()) {
        for (qint64 i = 0; i < block.valueCount; ++i) {
            reader.value(block, i);
        }
    }
    // The third block, after Clubs and Coaching; 9 values are three managers of three columns.
    const pack::Reader::Block managers = reader.blocks()[2];
    QCOMPARE(managers.table, QString("Managers"));
    QCOMPARE(managers.valueCount, 9);
    // Index 7 is the third row's name, 6 + 1; it goes out cut to its first 24 characters.
    QCOMPARE(reader.value(managers, 7), longName.left(24));
    QCOMPARE(reader.value(managers, 8), QString("08/08/2025"));
    // Only match 1's summary is carried: the long one was left out whole, not cut.
    QCOMPARE(reader.summaryCount(), 1);
    QCOMPARE(reader.summary(0).matchCode, 1);
}

// A stored summary is a compressed text: its characters are zlib's bytes, which the pack
// carries as they are, whatever the game's character set and however the database holds them.
void TestPackExport::summaryCarriedAsItsBytes_data() {
    // Each row pairs a game charset, 0 or another, with storing the summary as text or as a BLOB.
    QTest::addColumn<int>("charset");
    QTest::addColumn<bool>("blob");
    QTest::newRow("text") << 0 << false;
    QTest::newRow("BLOB") << 0 << true;
    QTest::newRow("text, Cyrillic game") << 204 << false;
    QTest::newRow("BLOB, Greek game") << 161 << true;
}

void TestPackExport::summaryCarriedAsItsBytes() {
    QFETCH(int, charset);
    QFETCH(bool, blob);
    platform::setGameCharset(charset);
    // zlib's bytes of a summary take most values above 127.
    const QString stored = CompressString(noRepeats(600));
    StatsDbFolder f;
    fillDatabase(f);
    // For a BLOB the compressed text is encoded through compressedTextCodePage; for text the
    // string is stored as it is.
    const QVariant value = blob ? QVariant(compressedTextCodePage().encode(stored)) : stored;
    f.exec("UPDATE Summary SET Summary = ? WHERE MatchCode = 1", {value});
    const auto db = platform::SqlDatabase::openExisting(f.databasePath());
    const PackExportResult result = WriteClubPack(*db, "Ash Vale", f.path());
    QCOMPARE(result.outcome, PackExportResult::Outcome::Written);
    // The expected pack is built from the same stored string, so every row must give identical
    // bytes whatever the charset or storage.
    const QString difference =
        firstDifference(readTestFile(f.file("Pack.tvp")), expectedClubPack(stored));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The names of a Central European game go out in its code page, windows-1250, as written here
// by hand, and come back the same in another database of such a game: the two players who
// differ only in those letters stay two.
void TestPackExport::namesInTheGameCharset() {
    StatsDbFolder f;
    // Copying this game.ini into the folder is what sets the Central European charset for the
    // export.
    QVERIFY(writeTestFile(f.file("game.ini"), readTestFile(kCentralEuropeanGameIni)));
    // The two clubs differ only in accented letters, and so do the two players below.
    f.addClub("HLO", "Harbour Łódź");
    f.addClub("HLZ", "Harbour Lodz");
    f.exec("INSERT INTO Managers VALUES ('HLO', ?, '2025-08-14')", {QString("Zdzisław Żółw")});
    f.exec(
        "INSERT INTO MatchMain (MatchCode, Date, GameType, RoundType, HomeSide, AwaySide) "
        "VALUES (1, '2025-08-16', 2, 51, 'HLO', 'HLZ')");
    f.exec(
        "INSERT INTO MatchTeam (MatchCode, Club, Venue) VALUES (1, 'HLO', 'H'), (1, 'HLZ', 'A')");
    f.exec(
        "INSERT INTO MatchPlayer (MatchCode, Club, PlayerName) VALUES (1, 'HLO', ?), "
        "(1, 'HLZ', ?)",
        {QString("Iwan Łęcki"), QString("Iwan Lecki")});
    // Enough matches for the club to be listed.
    f.addMatches("HLO", 51, "HLZ", QDate(2024, 1, 6));
    Main& main = openWindow();
    showClub(main, "Harbour Łódź");
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    click(main, "btnManager");
    QCOMPARE(shown().size(), 2);
    QCOMPARE(shown()[1].title, QString("Done"));

    // Ł A3, ó F3, ź 9F, ę EA, ł B3, Ż AF in windows-1250.
    const QByteArray bytes = readTestFile(f.file("Pack.tvp"));
    // Pads a compressed name with blanks to 35 bytes, the width of a pack record, as the name is
    // expected to appear in the file.
    const auto record = [](const QByteArray& compressed) {
        return compressed + QByteArray(35 - compressed.size(), ' ');
    };
    for (const QByteArray& name : {QByteArray("Harbour \xA3\xF3"
                                              "d\x9F"),
                                   QByteArray("Iwan \xA3\xEA"
                                              "cki"),
                                   QByteArray("Zdzis\xB3"
                                              "aw \xAF\xF3\xB3w")}) {
        // On failure the name's bytes are printed in hex to show which one is absent.
        QVERIFY2(bytes.contains(record(zlibDeclaring(name.size(), name))), name.toHex().data());
    }

    // A fresh folder gives an empty database to import into, so every name read back came from the
    // pack.
    StatsDbFolder other;
    const auto db = platform::SqlDatabase::openExisting(other.databasePath());
    const PackImportResult imported = ImportPack(*db, f.file("Pack.tvp"));
    QVERIFY2(imported.outcome == PackImportResult::Outcome::Imported, qPrintable(imported.error));
    platform::SqlStatement names = db->run(
        "SELECT ClubName FROM Clubs UNION ALL SELECT Manager FROM Managers UNION ALL SELECT "
        "PlayerName FROM MatchPlayer");
    QStringList back;
    while (names.next()) {
        back.append(names.value(0).toString());
    }
    back.sort();
    // Sorted, the five names come back intact and distinct, with none turned into its unaccented
    // twin.
    QCOMPARE(back, QStringList({"Harbour Lodz", "Harbour Łódź", "Iwan Lecki", "Iwan Łęcki",
                                "Zdzisław Żółw"}));
}

// A name that the game's code page cannot hold would go out with "?" in its place: the export
// is refused, naming it, and the pack in the folder stays as it was.
void TestPackExport::nameTheCodePageCannotHold_data() {
    QTest::addColumn<bool>("centralEuropean");
    QTest::addColumn<QString>("manager");
    QTest::addColumn<QString>("why");
    // Ø and å are outside the Central European code page, so both are named in the refusal.
    QTest::newRow("Central European game")
        << true << "Jiří Ødegård"
        << "\"Jiří Ødegård\" (table Managers, column Manager) has letters that the game's "
           "character set cannot hold: \"Ø\", \"å\". A pack carries every name in the game's "
           "code page, windows-1250, in which they would become \"?\".";
    // Without the game.ini the western code page applies, which cannot hold Ł and ę.
    QTest::newRow("western game")
        << false << "Iwan Łęcki"
        << "\"Iwan Łęcki\" (table Managers, column Manager) has letters that the game's "
           "character set cannot hold: \"Ł\", \"ę\". A pack carries every name in the game's "
           "code page, windows-1252, in which they would become \"?\".";
    // The letter is outside the basic plane, stored as two halves, and is named once as a single
    // letter.
    QTest::newRow("a letter of two halves")
        << false << "Ann 𝔐anager"
        << "\"Ann 𝔐anager\" (table Managers, column Manager) has letters that the game's "
           "character set cannot hold: \"𝔐\". A pack carries every name in the game's "
           "code page, windows-1252, in which they would become \"?\".";
}

void TestPackExport::nameTheCodePageCannotHold() {
    QFETCH(bool, centralEuropean);
    QFETCH(QString, manager);
    QFETCH(QString, why);
    StatsDbFolder f;
    fillDatabase(f);
    if (centralEuropean) {
        QVERIFY(writeTestFile(f.file("game.ini"), readTestFile(kCentralEuropeanGameIni)));
    }
    // The manager belongs to CRS, not to the exported club, yet the refusal still names it.
    f.exec("INSERT INTO Managers VALUES ('CRS', ?, '2025-08-01')", {manager});
    QVERIFY(writeTestFile(f.file("Pack.tvp"), "old pack"));
    Main& main = openWindow();
    showClub(main, "Ash Vale");
    // Taken after picking the club, so only the export's effect on the folder is compared.
    const auto before = folderSnapshot(f.path());
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    click(main, "btnManager");
    QCOMPARE(shown().size(), 2);
    QCOMPARE(shown()[1].title, QString("Pack not created"));
    QCOMPARE(shown()[1].icon, platform::Icon::Critical);
    QCOMPARE(shown()[1].text, "The pack for Ash Vale could not be written:\n\n" + why + "\n\n" +
                                  f.path() + "/Pack.tvp has been left as it was.");
    // The folder matches its snapshot: the old pack and nothing new, no temporary file left
    // behind.
    QCOMPARE(folderSnapshot(f.path()), before);
}

void TestPackExport::answeredNo() {
    StatsDbFolder f;
    fillDatabase(f);
    QVERIFY(writeTestFile(f.file("Pack.tvp"), "old pack"));
    Main& main = openWindow();
    showClub(main, "Ash Vale");
    const QString status = child<QLabel>(main, "Status")->text();
    const auto before = folderSnapshot(f.path());
    platform::MessageBoxHook().clear();
    // Answering No shows only the question, writes nothing and leaves the status as it was.
    platform::MessageBoxHook().setNextAnswer(platform::Answer::No);
    click(main, "btnManager");
    QCOMPARE(shown().size(), 1);
    QCOMPARE(folderSnapshot(f.path()), before);
    QCOMPARE(child<QLabel>(main, "Status")->text(), status);

    showPlayer(main, kPlayer);
    // The hook is not cleared, so the count reaches 2 and the second box is the player question.
    platform::MessageBoxHook().setNextAnswer(platform::Answer::No);
    click(main, "btnPlyExport");
    QCOMPARE(shown().size(), 2);
    QCOMPARE(shown()[1].title, QString("Create player pack"));
    QCOMPARE(folderSnapshot(f.path()), before);
}

void TestPackExport::clubNameMissing() {
    StatsDbFolder f;
    fillDatabase(f);
    Main& main = openWindow();
    showClub(main, "Ash Vale");
    // Another program changed the clubs since the list was read.
    f.exec("DELETE FROM Clubs WHERE Club = 'ASH'");
    const auto before = folderSnapshot(f.path());
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    click(main, "btnManager");
    // Only the question is shown; the failure goes to the status label, not to a box.
    QCOMPARE(shown().size(), 1);
    QCOMPARE(child<QLabel>(main, "Status")->text(),
             QString("Could not find Club Name information for Ash Vale"));
    QVERIFY(main.cursor().shape() != Qt::WaitCursor);
    QCOMPARE(folderSnapshot(f.path()), before);
}

void TestPackExport::unwritableFolder() {
    StatsDbFolder f;
    fillDatabase(f);
    QVERIFY(writeTestFile(f.file("Pack.tvp"), "old pack"));
    Main& main = openWindow();
    showClub(main, "Ash Vale");
    const auto before = folderSnapshot(f.path());
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    {
        // Makes the folder read-only for this scope; where that does not take effect, running out
        // of file handles is used instead to make the write fail.
        ReadOnlyFile readOnly(f.path());
        std::unique_ptr<ResourceLimit> limit;
        if (!readOnly.active()) {
            limit = ResourceLimit::noFreeFileHandles();
            QVERIFY(limit->active());
        }
        // The click runs inside the scope, so the fault ends before the checks and the snapshot.
        click(main, "btnManager");
    }
    QCOMPARE(shown().size(), 2);
    QCOMPARE(shown()[1].title, QString("Pack not created"));
    QCOMPARE(shown()[1].icon, platform::Icon::Critical);
    // The reason in the middle depends on which fault was used, so only the start and end of the
    // text are checked.
    QVERIFY2(shown()[1].text.startsWith("The pack for Ash Vale could not be written:\n\n"),
             qPrintable(shown()[1].text));
    QVERIFY(shown()[1].text.endsWith(f.path() + "/Pack.tvp has been left as it was."));
    QCOMPARE(folderSnapshot(f.path()), before);
    QCOMPARE(child<QLabel>(main, "Status")->text(), QString());
    // After the failure the status is cleared and the button can be clicked again.
    QVERIFY(child<QPushButton>(main, "btnManager")->isEnabled());
}

void TestPackExport::busyWhileWriting() {
    StatsDbFolder f;
    fillDatabase(f);
    Main& main = openWindow();
    showClub(main, "Ash Vale");
    QStringList enabled;
    bool busy = false;
    QString status;
    // Runs when the export first lets the window's events through.
    QTimer::singleShot(0, &main, [&] {
        busy = main.Busy();
        status = child<QLabel>(main, "Status")->text();
        // None of these controls may be enabled while writing; the list is expected to stay empty.
        for (const char* name : {"btnManager", "Combo1", "Combo2", "btnPlyExport", "btnGo"}) {
            if (child<QWidget>(main, name)->isEnabled()) {
                enabled.append(name);
            }
        }
        // A second click asks nothing and writes nothing.
        click(main, "btnManager");
    });
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    click(main, "btnManager");
    QVERIFY(busy);
    QCOMPARE(status, QString("Creating pack for Ash Vale"));
    QCOMPARE(enabled, QStringList());
    // Two boxes in all: the nested click showed no question and no second Done.
    QCOMPARE(shown().size(), 2);
    QVERIFY(child<QPushButton>(main, "btnManager")->isEnabled());
}

// An export killed just before its pack takes the old one's place leaves its temporary file, a
// whole pack, in the folder; the next export takes it away, and nothing of another file's.
void TestPackExport::killedExportIsClearedByTheNext() {
    StatsDbFolder f;
    fillDatabase(f);
    QVERIFY(writeTestFile(f.file("Pack.tvp"), "old pack"));
    // Names close to the temporary pattern but of another file, another target or another suffix
    // form; the next export must leave them alone.
    const QStringList others = {".main.mdb.new-1a2b", ".Pack.tvp.bak.new-1a2b", ".Pack.tv.new-9"};
    for (const QString& other : others) {
        QVERIFY(writeTestFile(f.file(other), "another file's"));
    }
    // A directory matching the pattern must survive too; temporaries() lists files only.
    QVERIFY(QDir(f.path()).mkdir(".Pack.tvp.new-5"));
    const auto temporaries = [&] {
        // The names start with a dot, so Hidden is needed to list them; Files leaves out the
        // directory.
        return QDir(f.path()).entryList({".Pack.tvp.new-*"}, QDir::Files | QDir::Hidden);
    };
    // The export runs in a child process so it can be killed mid-way without ending the test
    // itself.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The hook kills the child just before the rename that would put the new pack in place,
        // leaving the temporary file complete.
        platform::AtomicFileWriter::beforeRename() = [](const QString&) {
            ::kill(::getpid(), SIGKILL);
        };
        const auto db = platform::SqlDatabase::openExisting(f.databasePath());
        if (db) {
            WriteClubPack(*db, "Ash Vale", f.path());
        }
        ::_exit(1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Exactly one temporary file is left, holding the whole expected pack, while Pack.tvp still
    // holds the old content.
    QCOMPARE(temporaries().size(), 1);
    QCOMPARE(readTestFile(f.file(temporaries().first())), expectedClubPack());
    QCOMPARE(readTestFile(f.file("Pack.tvp")), QByteArray("old pack"));

    Main& main = openWindow();
    showClub(main, "Ash Vale");
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    click(main, "btnManager");
    QCOMPARE(shownTitles(), (QStringList{"Create club pack", "Done"}));
    // The export from the window removes the killed one's temporary file and writes the new pack
    // in its place.
    QCOMPARE(temporaries(), QStringList());
    QCOMPARE(readTestFile(f.file("Pack.tvp")), expectedClubPack());
    for (const QString& other : others) {
        QCOMPARE(readTestFile(f.file(other)), QByteArray("another file's"));
    }
    QVERIFY(QFileInfo(f.file(".Pack.tvp.new-5")).isDir());
}

// Creates the application and runs each private slot as a test, with init and cleanup around each.
QTEST_MAIN(TestPackExport)
#include "tst_pack_export.moc"
