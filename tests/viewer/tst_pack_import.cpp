#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>

#include "pack_fixture.h"
#include "platform/CodePage.h"
#include "platform/Prompt.h"
#include "platform/SqlDatabase.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "shared/CompressedText.h"
#include "shared/StatsCodeTables.h"
#include "stats_db_fixture.h"
#include "support/RealMessageBoxes.h"
#include "viewer/clubs/MatchSummary.h"
#include "viewer/forms/Main.h"
#include "viewer/forms/Welcome.h"
#include "viewer/packs/PackExport.h"
#include "viewer/packs/PackFile.h"
#include "viewer/packs/PackImport.h"
#include "viewer/window/ViewerModel.h"
#include "viewer_window_fixture.h"

Q_DECLARE_METATYPE(platform::Answer)

// Packs imported as a manager imports them: the file put into the program folder, "Import pack"
// clicked, the question answered; then every table of the database read back.
class TestPackImport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clubPackIntoOtherDatabase();
    void samePackTwice();
    void playerPackKeepsClubs();
    void committedPack();
    void markerOnly();
    void dayFirstAndCommaDecimals();
    void datesWrittenOtherwiseWithoutSummaries_data();
    void datesWrittenOtherwiseWithoutSummaries();
    void dateForms_data();
    void dateForms();
    void committedPackMonthFirst();
    void dateOrderOfThePack_data();
    void dateOrderOfThePack();
    void datesTwoWaysAskedInTheWindow_data();
    void datesTwoWaysAskedInTheWindow();
    void longerLengthsPadded();
    void summaryKeptAsItsBytes_data();
    void summaryKeptAsItsBytes();
    void namesInTheGameCharset();
    void rowsRepeatedInThePack();
    void packCutAtItsMarkerThenWhole();
    void summaryOfStoredMatch_data();
    void summaryOfStoredMatch();
    void rowsAfterTomorrow_data();
    void rowsAfterTomorrow();
    void rowsAfterTomorrowThroughWindow();
    void hostilePack_data();
    void hostilePack();
    void missingFileAndNo();
    void emptyDatabaseListsClub();
    void packIntoViewerWithoutClubs_data();
    void packIntoViewerWithoutClubs();
    void windowAsAtStartAfterImport();
};

namespace {

const QString kPlayer = "Abel Fairweather";
const QStringList kTables = {"Clubs",     "Coaching",    "Managers",  "MatchGoal",
                             "MatchMain", "MatchPlayer", "MatchTeam", "Skills",
                             "Tables",    "Trades",      "Summary"};

// The database of another manager: Ash Vale's match 1 against Brook Town with a player, a goal
// and a summary, match 2 of two other clubs, then 51 matches of Ash Vale (codes 3 to 53).
void fillSource(const StatsDbFolder& f) {
    f.addClub("ASH", "Ash Vale");
    f.addClub("BRK", "Brook Town");
    f.addClub("CRS", "Cross United");
    f.exec("INSERT INTO Coaching VALUES ('2025-08-02', 'Abel Fairweathe', 'ASH', 3, 2, 1)");
    f.exec(
        "INSERT INTO Managers VALUES ('ASH', 'Ann Manager', '2025-08-01'), "
        "('BRK', 'Bob', '2025-08-01')");
    f.exec(
        "INSERT INTO MatchMain (MatchCode, Date, GameType, RoundType, HomeSide, AwaySide) "
        "VALUES (1, '2025-08-02', 2, 51, 'ASH', 'BRK'), (2, '2025-08-02', 2, 51, 'CRS', 'BRK')");
    f.exec(
        "INSERT INTO MatchTeam (MatchCode, Club, Venue, Score, Performance) VALUES "
        "(1, 'ASH', 'H', 2.0, 112.5), (1, 'BRK', 'A', 0.0, 80.0), "
        "(2, 'CRS', 'H', 1.0, 90.0), (2, 'BRK', 'A', 1.0, 90.0)");
    f.exec(
        "INSERT INTO MatchPlayer (MatchCode, Club, PlayerName, Position, Number, Perf) "
        "VALUES (1, 'ASH', ?, 6.0, 7, 6.5)",
        {kPlayer});
    f.exec("INSERT INTO MatchGoal VALUES (1, 'ASH', 23, 1, 7, 0, 1)");
    f.exec(
        "INSERT INTO Skills (PlayerName, Date, Club, Position, Age, PA, CR) VALUES "
        "(?, '2025-08-02', 'ASH', 6.0, 24, 10, 3)",
        {kPlayer});
    f.addTableRow(QDate(2025, 8, 2), 1, "ASH", 1);
    f.addTableRow(QDate(2025, 8, 2), 1, "BRK", 2);
    f.exec("INSERT INTO Trades VALUES ('2025-08-03', 'Cal Trader', 'BRK', 'CRS', 2, 1500.5, 0, 1)");
    f.exec("INSERT INTO Summary VALUES (1, '17:a stored summary'), (2, 'other')");
    f.addMatches("ASH", 51, "BRK", QDate(2024, 1, 6));
}

// The pack written by the other manager's viewer, as its bytes.
QByteArray exportedPack(bool club) {
    StatsDbFolder source;
    fillSource(source);
    QString error;
    auto db = platform::SqlDatabase::openExisting(source.databasePath(), &error);
    const PackExportResult result = club ? WriteClubPack(*db, "Ash Vale", source.path())
                                         : WritePlayerPack(*db, kPlayer, source.path());
    if (result.outcome != PackExportResult::Outcome::Written) {
        qFatal("no pack: %s", qPrintable(result.error));
    }
    return readTestFile(result.path);
}

// This manager's database: two other clubs, its own match 1 (a code the pack uses for another
// match), match 900 (the pack's match 3 under another code) and a coaching row.
void fillTarget(const StatsDbFolder& f) {
    f.addClub("DUN", "Dunmore");
    f.addClub("EAS", "East Side");
    f.exec(
        "INSERT INTO MatchMain (MatchCode, Date, GameType, RoundType, HomeSide, AwaySide) "
        "VALUES (1, '2025-03-01', 2, 51, 'DUN', 'EAS'), (900, '2024-01-06', 2, 51, 'ASH', 'BRK')");
    f.exec(
        "INSERT INTO MatchTeam (MatchCode, Club, Venue, Score) VALUES "
        "(1, 'DUN', 'H', 3.0), (1, 'EAS', 'A', 1.0)");
    f.exec("INSERT INTO Coaching VALUES ('2025-03-01', 'Dan Dunmore', 'DUN', 1, 1, 1)");
}

// Every row of a table as SQL writes its values (quote() shows a number from a text).
QStringList rowsOf(const StatsDbFolder& f, const QString& table) {
    QString error;
    auto db = platform::SqlDatabase::openReadOnly(f.databasePath(), &error);
    const auto columns = pack::tableColumns(*db, table);
    QStringList quoted;
    for (const pack::Column& column : *columns) {
        quoted.append("quote(" + column.name + ")");
    }
    platform::SqlStatement rows =
        db->run("SELECT " + quoted.join(" || ',' || ") + " FROM " + table + " ORDER BY rowid");
    QStringList out;
    while (rows.next()) {
        out.append(rows.value(0).toString());
    }
    return out;
}

QMap<QString, int> rowCounts(const StatsDbFolder& f) {
    QMap<QString, int> counts;
    for (const QString& table : kTables) {
        counts[table] = rowsOf(f, table).size();
    }
    return counts;
}

QList<qint64> matchCodes(const StatsDbFolder& f) {
    QString error;
    auto db = platform::SqlDatabase::openReadOnly(f.databasePath(), &error);
    platform::SqlStatement rows = db->run("SELECT MatchCode FROM MatchMain ORDER BY MatchCode");
    QList<qint64> codes;
    while (rows.next()) {
        codes.append(rows.value(0).toLongLong());
    }
    return codes;
}

Main& openWindow() {
    Main& main = Main::instance();
    main.show();
    platform::MessageBoxHook().clear();
    return main;
}

// "Import pack" clicked and the question answered; the boxes shown.
QList<platform::ShownMessage> importThroughWindow(Main& main,
                                                  platform::Answer answer = platform::Answer::Yes) {
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(answer);
    QTest::mouseClick(child<QPushButton>(main, "btnImport"), Qt::LeftButton);
    return shown();
}

// Answers the question on a pack whose dates all read two ways as a manager whose packs are
// written day first does.
class DayFirstAnswer : public platform::Prompter {
public:
    platform::Answer ask(const QString&, platform::Buttons, platform::Icon,
                         const QString&) override {
        return platform::Answer::Yes;
    }
};

// The pack imported without a window; a question on its dates is answered by `prompter`, day
// first when there is none.
PackImportResult importFile(const StatsDbFolder& f, const QByteArray& bytes,
                            platform::Prompter* prompter = nullptr) {
    const QString path = f.file("pack.tvp");
    if (!writeTestFile(path, bytes)) {
        qFatal("cannot write the pack");
    }
    QString error;
    auto db = platform::SqlDatabase::openExisting(f.databasePath(), &error);
    DayFirstAnswer dayFirst;
    return ImportPack(*db, path, {}, prompter ? prompter : &dayFirst);
}

QByteArray record(const QByteArray& text, int length = 35) {
    return text + QByteArray(length - text.size(), ' ');
}

QStringList matchMainRow(const QString& code, const QString& date) {
    return {code, date, "0", "2", "51", "ASH", "BRK"};
}

QStringList teamRow(const QString& code, const QString& club, const QString& venue) {
    return zerosWith(26, {{0, code}, {1, club}, {2, venue}});
}

// The first three values of each row of a table, as rowsOf() writes them.
QStringList headsOf(const StatsDbFolder& f, const QString& table) {
    QStringList heads;
    for (const QString& row : rowsOf(f, table)) {
        heads.append(row.section(u',', 0, 2));
    }
    return heads;
}

using TableHeads = QMap<QString, QStringList>;

}  // namespace

void TestPackImport::initTestCase() {
    InitStatsTables(StatsProgram::Tallyview);
}

void TestPackImport::init() {
    // Each row and function without one is a unit of this program's parts.
    SKIP_UNLESS_IN_THIS_PART();
    platform::MessageBoxHook().clear();
}

void TestPackImport::cleanup() {
    viewerwindow::unloadViewer();
    platform::setGameCharset(0);
}

void TestPackImport::clubPackIntoOtherDatabase() {
    const QByteArray pack = exportedPack(true);
    StatsDbFolder f;
    fillTarget(f);
    QVERIFY(writeTestFile(f.file("PACK.TVP"), pack));
    Main& main = openWindow();
    const QList<platform::ShownMessage> boxes = importThroughWindow(main);

    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].title, QString("Import Pack ?"));
    QCOMPARE(boxes[0].text, "Are you sure that you want to import " + f.path() + "/PACK.TVP ?");
    QCOMPARE(boxes[0].icon, platform::Icon::Question);
    QCOMPARE(boxes[1].title, QString("Import complete"));
    QCOMPARE(boxes[1].icon, platform::Icon::Information);
    // Match 1 by its code, which this database uses for another match, and match 3 by its
    // content; their two team rows each, match 1's player, goal and summary.
    QCOMPARE(boxes[1].text,
             QString("The database was successfully updated\n\n"
                     "Matches refused (already stored): 1\n"
                     "Matches refused (its match code is already used in this database by "
                     "another match): 1\n"
                     "Rows skipped (already stored or of a refused match): 7"));

    QCOMPARE(rowsOf(f, "Clubs"),
             QStringList({"'ASH','Ash Vale','Ash Vale'", "'BRK','Brook Town','Brook Town'",
                          "'CRS','Cross United','Cross United'"}));
    QList<qint64> codes = {1};
    for (qint64 code = 4; code <= 53; ++code) {
        codes.append(code);
    }
    codes.append(900);
    QCOMPARE(matchCodes(f), codes);
    QCOMPARE(rowsOf(f, "MatchMain").first(), QString("1,'2025-03-01',0,2,51,'DUN','EAS'"));
    QCOMPARE(rowsOf(f, "MatchTeam").size(), 2 + 50 * 2);
    QCOMPARE(rowsOf(f, "MatchPlayer"), QStringList());
    QCOMPARE(rowsOf(f, "MatchGoal"), QStringList());
    QCOMPARE(rowsOf(f, "Summary"), QStringList());
    QCOMPARE(rowsOf(f, "Coaching"), QStringList({"'2025-03-01','Dan Dunmore','DUN',1,1,1",
                                                 "'2025-08-02','Abel Fairweathe','ASH',3,2,1"}));
    QCOMPARE(rowsOf(f, "Managers"),
             QStringList({"'ASH','Ann Manager','2025-08-01'", "'BRK','Bob','2025-08-01'"}));
    QCOMPARE(rowsOf(f, "Skills"),
             QStringList({"'Abel Fairweather','2025-08-02','ASH',6.0,24,10,0,0,0,0,0,0,0,0,0,3"}));
    QCOMPARE(rowsOf(f, "Tables"), QStringList({"'2025-08-02',1,1.0,'ASH',10,3,20.0",
                                               "'2025-08-02',1,2.0,'BRK',10,3,20.0"}));
    QCOMPARE(rowsOf(f, "Trades"),
             QStringList({"'2025-08-03','Cal Trader','BRK','CRS',2,1500.5,0,1"}));

    // The window has been loaded again and is free.
    QCOMPARE(child<QLabel>(main, "Status")->text(),
             QString("Please Select Team from the drop down list"));
    QVERIFY(child<QPushButton>(main, "btnImport")->isEnabled());
    QVERIFY(!main.Busy());
}

void TestPackImport::samePackTwice() {
    const QByteArray pack = exportedPack(true);
    StatsDbFolder f;
    fillTarget(f);
    const PackImportResult first = importFile(f, pack);
    QCOMPARE(first.outcome, PackImportResult::Outcome::Imported);
    const QMap<QString, int> once = rowCounts(f);
    const QStringList coaching = rowsOf(f, "Coaching");

    const PackImportResult second = importFile(f, pack);
    QCOMPARE(second.outcome, PackImportResult::Outcome::Imported);
    QCOMPARE(rowCounts(f), once);
    QCOMPARE(rowsOf(f, "Coaching"), coaching);
    // Every match of the pack is stored by now: 1 and 3 to 53.
    QCOMPARE(second.refusedMatches, 52);
    // This database's own match 1 still holds that code.
    QCOMPARE(second.matchCodesInUse, 1);
}

void TestPackImport::playerPackKeepsClubs() {
    const QByteArray pack = exportedPack(false);
    StatsDbFolder f;
    fillTarget(f);
    const PackImportResult result = importFile(f, pack);
    QCOMPARE(result.outcome, PackImportResult::Outcome::Imported);
    QCOMPARE(rowsOf(f, "Clubs"),
             QStringList({"'DUN','Dunmore','Dunmore'", "'EAS','East Side','East Side'"}));
    QCOMPARE(rowsOf(f, "Skills").size(), 1);
    QCOMPARE(result.refusedMatches, 1);
}

// A pack written by hand from the layout: two clubs, a coaching row and two summaries.
void TestPackImport::committedPack() {
    StatsDbFolder f;
    fillTarget(f);
    QVERIFY(writeTestFile(f.file("pack.tvp"),
                          readTestFile(TEST_SOURCE_DIR "/data/packs/clubs_and_summaries.tvp")));
    QStringList reading;
    PackImportProgress progress;
    progress.reading = [&](const QString& table) { reading.append(table); };
    const auto db = platform::SqlDatabase::openExisting(f.databasePath());
    DayFirstAnswer dayFirst;
    const PackImportResult result = ImportPack(*db, f.file("pack.tvp"), progress, &dayFirst);
    QCOMPARE(result.outcome, PackImportResult::Outcome::Imported);
    // Each table of the pack in each of the two passes.
    QCOMPARE(reading,
             QStringList({"Clubs", "Coaching", "Summary", "Clubs", "Coaching", "Summary"}));
    QCOMPARE(rowsOf(f, "Clubs"),
             QStringList({"'ASH','Ash Vale','Ash Vale'", "'BRK','Brook Town','Brook Town'"}));
    QCOMPARE(rowsOf(f, "Coaching").last(), QString("'2025-08-02','Abel Fairweathe','ASH',3,2,1"));
    QCOMPARE(rowsOf(f, "Summary"), QStringList({"1234,'17:a stored summary'", "56,''"}));
}

void TestPackImport::markerOnly() {
    StatsDbFolder f;
    fillTarget(f);
    QVERIFY(
        writeTestFile(f.file("pack.tvp"), readTestFile(TEST_SOURCE_DIR "/data/packs/empty.tvp")));
    Main& main = openWindow();
    const QMap<QString, int> before = rowCounts(f);
    const QList<platform::ShownMessage> boxes = importThroughWindow(main);
    QCOMPARE(boxes.size(), 2);
    QVERIFY(
        boxes[1].text.startsWith("The database was successfully updated\n\n"
                                 "Matches refused (already stored): 0\n"));
    QCOMPARE(rowCounts(f), before);
    // Loaded again: the club list is read afresh.
    QCOMPARE(child<QLabel>(main, "Status")->text(),
             QString("Please Select Team from the drop down list"));
}

// Another viewer may write dates day first and decimals after a comma: the same values go in.
void TestPackImport::dayFirstAndCommaDecimals() {
    const auto packWith = [](const QString& date, const QString& value, const QString& score) {
        return PackBuilder()
            .block("MatchMain", {matchMainRow("7", date)})
            .block("MatchTeam", {zerosWith(26, {{0, "7"}, {1, "ASH"}, {2, "H"}, {19, score}})})
            .block("Trades", {{date, "Cal Trader", "BRK", "CRS", "2", value, "0", "1"}})
            .bytes();
    };
    StatsDbFolder dayFirst;
    QCOMPARE(importFile(dayFirst, packWith("03/08/2025", "1500,5", "2,0")).outcome,
             PackImportResult::Outcome::Imported);
    const QStringList trades = rowsOf(dayFirst, "Trades");
    const QStringList teams = rowsOf(dayFirst, "MatchTeam");
    const QStringList mains = rowsOf(dayFirst, "MatchMain");

    StatsDbFolder iso;
    QCOMPARE(importFile(iso, packWith("2025-08-03", "1500.5", "2")).outcome,
             PackImportResult::Outcome::Imported);
    QCOMPARE(trades, rowsOf(iso, "Trades"));
    QCOMPARE(teams, rowsOf(iso, "MatchTeam"));
    QCOMPARE(mains, rowsOf(iso, "MatchMain"));
    QCOMPARE(trades, QStringList({"'2025-08-03','Cal Trader','BRK','CRS',2,1500.5,0,1"}));
    QCOMPARE(mains, QStringList({"7,'2025-08-03',0,2,51,'ASH','BRK'"}));
}

// Dates written day first with one or two digits, or year-month-day, are the same dates; a pack
// without summaries ends anywhere from its marker up to where its first summary record would
// start, the bytes between written as zeros or not at all.
void TestPackImport::datesWrittenOtherwiseWithoutSummaries_data() {
    QTest::addColumn<qsizetype>("length");
    QTest::newRow("zero bytes up to the first summary record") << qsizetype(10000);
    QTest::newRow("zero bytes part of the way") << qsizetype(5000);
    // Two blocks of 1 + 21 and 1 + 8 records, then the marker.
    QTest::newRow("ends at its marker") << qsizetype(32 * 35);
}

void TestPackImport::datesWrittenOtherwiseWithoutSummaries() {
    QFETCH(qsizetype, length);
    const QByteArray whole =
        readTestFile(TEST_SOURCE_DIR "/data/packs/dates_written_otherwise.tvp");
    QCOMPARE(whole.size(), 10000);
    QCOMPARE(whole.mid(31 * 35, 35), record("Summary"));
    QCOMPARE(whole.mid(32 * 35), QByteArray(10000 - 32 * 35, '\0'));
    StatsDbFolder f;
    const PackImportResult result = importFile(f, whole.left(length));
    QVERIFY2(result.outcome == PackImportResult::Outcome::Imported, qPrintable(result.error));
    QCOMPARE(result.refusedMatches, 0);
    QCOMPARE(result.rowsAfterTomorrow, 0);
    QCOMPARE(rowsOf(f, "MatchMain"),
             QStringList({"7,'2026-05-15',0,2,51,'ASH','BRK'", "8,'2026-05-05',0,2,51,'BRK','ASH'",
                          "9,'2026-05-15',0,2,51,'CRS','ASH'"}));
    QCOMPARE(rowsOf(f, "Trades"),
             QStringList({"'2026-02-01','Cal Trader','BRK','ASH',2,1500.0,0,1"}));
    QCOMPARE(rowsOf(f, "Summary"), QStringList());
}

// Day first or month first, the day and the month in one or two digits and the year in four, or
// year-month-day in full; nothing else is taken for a date. A date that reads one way only is
// read that way (5/15/2025), one that reads two ways as the question is answered (day first).
void TestPackImport::dateForms_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("stored");  // empty: the pack is refused
    QTest::newRow("one-digit day and month") << "5/5/2025"
                                             << "2025-05-05";
    QTest::newRow("one-digit day") << "1/12/2025"
                                   << "2025-12-01";
    QTest::newRow("leap day") << "29/2/2024"
                              << "2024-02-29";
    QTest::newRow("blanks after it") << "3/8/2025   "
                                     << "2025-08-03";
    QTest::newRow("month first") << "5/15/2025"
                                 << "2025-05-15";
    QTest::newRow("no leap day") << "29/2/2025"
                                 << "";
    QTest::newRow("day 0") << "0/5/2025"
                           << "";
    QTest::newRow("two-digit year") << "15/5/25"
                                    << "";
    QTest::newRow("five-digit year") << "15/5/20250"
                                     << "";
    QTest::newRow("three-digit day") << "015/5/2025"
                                     << "";
    QTest::newRow("three-digit month") << "15/005/2025"
                                       << "";
    QTest::newRow("no day") << "/5/2025"
                            << "";
    QTest::newRow("a part more") << "15/5/2025/1"
                                 << "";
    QTest::newRow("dashes") << "15-5-2025"
                            << "";
    QTest::newRow("dots") << "15.5.2025"
                          << "";
    QTest::newRow("blank before it") << " 15/5/2025"
                                     << "";
    QTest::newRow("year-month-day without zeros") << "2025-5-15"
                                                  << "";
}

void TestPackImport::dateForms() {
    QFETCH(QString, date);
    QFETCH(QString, stored);
    StatsDbFolder f;
    const PackImportResult result =
        importFile(f, PackBuilder().block("MatchMain", {matchMainRow("7", date)}).bytes());
    if (stored.isEmpty()) {
        QCOMPARE(result.outcome, PackImportResult::Outcome::BadPack);
        QCOMPARE(result.error,
                 "Record 3 (table MatchMain, column Date): \"" + date + "\" is not a date");
        QCOMPARE(rowsOf(f, "MatchMain"), QStringList());
    } else {
        QVERIFY2(result.outcome == PackImportResult::Outcome::Imported, qPrintable(result.error));
        QCOMPARE(rowsOf(f, "MatchMain"), QStringList({"7,'" + stored + "',0,2,51,'ASH','BRK'"}));
    }
}

// A pack written by hand with its dates month first, one of them with a day over 12: taken
// through the window without a question, every date read month first.
void TestPackImport::committedPackMonthFirst() {
    StatsDbFolder f;
    fillTarget(f);
    QVERIFY(writeTestFile(f.file("pack.tvp"),
                          readTestFile(TEST_SOURCE_DIR "/data/packs/dates_month_first.tvp")));
    Main& main = openWindow();
    const QList<platform::ShownMessage> boxes = importThroughWindow(main);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].title, QString("Import complete"));
    QCOMPARE(headsOf(f, "MatchMain"), QStringList({"1,'2025-03-01',0", "7,'2026-05-08',0",
                                                   "8,'2026-08-15',0", "900,'2024-01-06',0"}));
    QCOMPARE(headsOf(f, "Trades"), QStringList({"'2025-12-01','Cal Trader','BRK'"}));
}

// One order of day and month for the whole pack: that of a date that reads one way only,
// wherever it stands; where every date reads two ways, the answer to the question, and nothing
// without one.
void TestPackImport::dateOrderOfThePack_data() {
    QTest::addColumn<QStringList>("matchDates");
    QTest::addColumn<QString>("tradeDate");        // empty: no Trades block
    QTest::addColumn<platform::Answer>("answer");  // None: no question is asked
    QTest::addColumn<QStringList>("stored");       // the matches' dates, then the trade's
    using platform::Answer;
    QTest::newRow("day first, a day over 12")
        << QStringList{"5/8/2026", "15/8/2026"} << "" << Answer::None
        << QStringList{"2026-08-05", "2026-08-15"};
    QTest::newRow("month first, a day over 12")
        << QStringList{"5/8/2026", "8/15/2026"} << "" << Answer::None
        << QStringList{"2026-05-08", "2026-08-15"};
    QTest::newRow("month first, told by another table")
        << QStringList{"5/8/2026", "05/09/2026"} << "8/20/2026" << Answer::None
        << QStringList{"2026-05-08", "2026-05-09", "2026-08-20"};
    QTest::newRow("the same day either way")
        << QStringList{"5/5/2026", "08/08/2026"} << "" << Answer::None
        << QStringList{"2026-05-05", "2026-08-08"};
    QTest::newRow("both ways readable, Yes: day first")
        << QStringList{"5/8/2026", "3/8/2026"} << "" << Answer::Yes
        << QStringList{"2026-08-05", "2026-08-03"};
    QTest::newRow("both ways readable, No: month first")
        << QStringList{"5/8/2026", "3/8/2026"} << "" << Answer::No
        << QStringList{"2026-05-08", "2026-03-08"};
    QTest::newRow("both ways readable, Cancel")
        << QStringList{"5/8/2026", "3/8/2026"} << "" << Answer::Cancel << QStringList();
    // Year-month-day reads one way whatever the order, and so tells nothing of it.
    QTest::newRow("year-month-day beside, No: month first")
        << QStringList{"2026-08-15", "5/8/2026"} << "1/2/2026" << Answer::No
        << QStringList{"2026-08-15", "2026-05-08", "2026-01-02"};
}

void TestPackImport::dateOrderOfThePack() {
    QFETCH(QStringList, matchDates);
    QFETCH(QString, tradeDate);
    QFETCH(platform::Answer, answer);
    QFETCH(QStringList, stored);
    PackBuilder builder;
    QList<QStringList> matches;
    for (int i = 0; i < matchDates.size(); ++i) {
        matches.append(matchMainRow(QString::number(7 + i), matchDates[i]));
    }
    builder.block("MatchMain", matches);
    if (!tradeDate.isEmpty()) {
        builder.block("Trades", {{tradeDate, "Cal Trader", "BRK", "ASH", "2", "1500", "0", "1"}});
    }
    const QByteArray pack = builder.bytes();
    StatsDbFolder f;
    const QByteArray before = readTestFile(f.databasePath());

    if (answer != platform::Answer::None) {
        // With nobody to ask, the pack is refused, saying why.
        const auto db = platform::SqlDatabase::openExisting(f.databasePath());
        QVERIFY(writeTestFile(f.file("pack.tvp"), pack));
        const PackImportResult refused = ImportPack(*db, f.file("pack.tvp"));
        QCOMPARE(refused.outcome, PackImportResult::Outcome::BadPack);
        // The first date that reads two ways, 5/8/2026 in each row, is named.
        const int record = matchDates.first() == "5/8/2026" ? 3 : 10;
        QCOMPARE(refused.error,
                 QString("Its dates read two ways, day first or month first: \"5/8/2026\" "
                         "(record %1, table MatchMain) is 5 August 2026 read day first and 8 May "
                         "2026 read month first, and none of its dates reads one way only.")
                     .arg(record));
        QCOMPARE(readTestFile(f.databasePath()), before);
    }

    platform::HeadlessPrompter prompter;
    platform::MessageBoxHook().clear();
    if (answer != platform::Answer::None) {
        platform::MessageBoxHook().setNextAnswer(answer);
    }
    const PackImportResult result = importFile(f, pack, &prompter);
    const QList<platform::ShownMessage> asked = shown();
    if (answer == platform::Answer::None) {
        QCOMPARE(asked.size(), 0);
    } else {
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, QString("Dates of the pack"));
        QCOMPARE(asked[0].buttons, platform::Buttons::YesNoSafeCancel);
        QCOMPARE(asked[0].icon, platform::Icon::Question);
        QVERIFY2(asked[0].text.contains("Yes reads every date of the pack day first (") &&
                     asked[0].text.contains("\r\nCancel imports nothing.\r\n"),
                 qPrintable(asked[0].text));
    }
    if (stored.isEmpty()) {
        QCOMPARE(result.outcome, PackImportResult::Outcome::Declined);
        QCOMPARE(readTestFile(f.databasePath()), before);
        return;
    }
    QVERIFY2(result.outcome == PackImportResult::Outcome::Imported, qPrintable(result.error));
    QStringList dates;
    for (const QString& row : rowsOf(f, "MatchMain")) {
        dates.append(row.section(u'\'', 1, 1));
    }
    for (const QString& row : rowsOf(f, "Trades")) {
        dates.append(row.section(u'\'', 1, 1));
    }
    QCOMPARE(dates, stored);
}

// The question asked in the window, on a real box: Enter, Escape and its close button are
// Cancel, which leaves the database as it was and says nothing more; Yes and No import the
// pack under the order they name.
void TestPackImport::datesTwoWaysAskedInTheWindow_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("stored");  // empty: nothing imported
    QTest::newRow("Enter") << "enter"
                           << "";
    QTest::newRow("Escape") << "escape"
                            << "";
    QTest::newRow("close button") << "close"
                                  << "";
    QTest::newRow("Yes") << "yes"
                         << "2026-08-05";
    QTest::newRow("No") << "no"
                        << "2026-05-08";
}

void TestPackImport::datesTwoWaysAskedInTheWindow() {
    QFETCH(QString, gesture);
    QFETCH(QString, stored);
    StatsDbFolder f;
    fillTarget(f);
    QVERIFY(
        writeTestFile(f.file("pack.tvp"), PackBuilder()
                                              .block("Clubs", {{"ASH", "Ash Vale", "Ash Vale"}})
                                              .block("MatchMain", {matchMainRow("7", "5/8/2026")})
                                              .bytes()));
    Main& main = openWindow();
    const QString status = child<QLabel>(main, "Status")->text();
    const QByteArray before = readTestFile(f.databasePath());
    QString text;
    bool cancelIsDefault = false;
    const QString tag = QString(QTest::currentDataTag()).replace(u' ', u'_');
    RealMessageBoxes boxes(
        {[](QMessageBox& box) { RealMessageBoxes::click(box, QMessageBox::Yes); },
         [&](QMessageBox& box) {
             text = box.text();
             cancelIsDefault = box.defaultButton() == box.button(QMessageBox::Cancel);
             QVERIFY(box.grab().save(testOutputFolder() + "/pack_dates_" + tag + ".png"));
             if (gesture == u"yes" || gesture == u"no") {
                 RealMessageBoxes::click(box,
                                         gesture == u"yes" ? QMessageBox::Yes : QMessageBox::No);
             } else if (gesture == u"close") {
                 RealMessageBoxes::closeWindow(box);
             } else {
                 RealMessageBoxes::pressKey(box,
                                            gesture == u"enter" ? Qt::Key_Return : Qt::Key_Escape);
             }
         },
         [](QMessageBox& box) { RealMessageBoxes::pressKey(box, Qt::Key_Return); }});
    QTest::mouseClick(child<QPushButton>(main, "btnImport"), Qt::LeftButton);
    QVERIFY(cancelIsDefault);
    QCOMPARE(text, QString("The dates of this pack read two ways: \"5/8/2026\" (record 7, table "
                           "MatchMain) is 5 August 2026 read day first and 8 May 2026 read month "
                           "first, and none of its dates reads one way only.\n\n"
                           "Yes reads every date of the pack day first (5 August 2026).\n"
                           "No reads every date of the pack month first (8 May 2026).\n"
                           "Cancel imports nothing.\n\nRead the dates day first?"));
    QVERIFY(!main.Busy());
    QVERIFY(main.cursor().shape() != Qt::WaitCursor);
    if (stored.isEmpty()) {
        QCOMPARE(boxes.titles(), QStringList({"Import Pack ?", "Dates of the pack"}));
        QCOMPARE(readTestFile(f.databasePath()), before);
        QCOMPARE(child<QLabel>(main, "Status")->text(), status);
        QVERIFY(child<QPushButton>(main, "btnImport")->isEnabled());
        return;
    }
    QCOMPARE(boxes.titles(),
             QStringList({"Import Pack ?", "Dates of the pack", "Import complete"}));
    QCOMPARE(headsOf(f, "MatchMain"),
             QStringList({"1,'2025-03-01',0", "7,'" + stored + "',0", "900,'2024-01-06',0"}));
}

// A value or summary may declare more characters than its text has: it is the text followed
// by blanks, which a name, a number or a date does not keep.
void TestPackImport::longerLengthsPadded() {
    const auto declaring = [](qint64 length, const QByteArray& text) {
        return zlibDeclaring(length, text);
    };
    StatsDbFolder f;
    const PackImportResult result = importFile(
        f, PackBuilder()
               .rawBlock("Clubs",
                         {declaring(9, "ASH"), declaring(12, "Ash Vale"), declaring(3, "Ash")})
               .rawBlock("MatchMain", {declaring(4, "7"), declaring(12, "02/08/2025"),
                                       declaring(3, "0"), declaring(2, "2"), declaring(5, "51"),
                                       declaring(6, "ASH"), declaring(3, "BRK")})
               .rawSummary(7, declaring(22, "17:a stored summary"))
               .bytes());
    QVERIFY2(result.outcome == PackImportResult::Outcome::Imported, qPrintable(result.error));
    QCOMPARE(rowsOf(f, "Clubs"), QStringList({"'ASH','Ash Vale','Ash'"}));
    QCOMPARE(rowsOf(f, "MatchMain"), QStringList({"7,'2025-08-02',0,2,51,'ASH','BRK'"}));
    QCOMPARE(rowsOf(f, "Summary"), QStringList({"7,'17:a stored summary   '"}));
}

// A summary is stored as the bytes the pack carries, whatever the game's character set.
void TestPackImport::summaryKeptAsItsBytes_data() {
    QTest::addColumn<int>("charset");
    QTest::newRow("western") << 0;
    QTest::newRow("Cyrillic") << 204;
    QTest::newRow("Greek") << 161;
}

void TestPackImport::summaryKeptAsItsBytes() {
    QFETCH(int, charset);
    platform::setGameCharset(charset);
    const QString plain = noRepeats(300);
    // zlib's bytes, one character each: most of them above 127.
    const QString stored = CompressString(plain);
    StatsDbFolder f;
    const PackImportResult result =
        importFile(f, PackBuilder()
                          .block("MatchMain", {matchMainRow("5", "02/08/2025")})
                          .summary(5, stored)
                          .bytes());
    QVERIFY2(result.outcome == PackImportResult::Outcome::Imported, qPrintable(result.error));
    const auto db = platform::SqlDatabase::openExisting(f.databasePath());
    platform::SqlStatement read = db->run("SELECT Summary FROM Summary WHERE MatchCode = 5");
    QVERIFY(read.next());
    QCOMPARE(read.value(0).toString(), stored);
    const MatchSummaryText shown = ReadMatchSummary(*db, 5);
    QCOMPARE(shown.outcome, MatchSummaryText::Outcome::Shown);
    QCOMPARE(shown.text, plain);
}

// A pack of a Central European game, its names written by hand in windows-1250, imported in
// such a game (its game.ini beside the database): every name as its manager wrote it, and the
// two players who differ only in those letters stay two.
void TestPackImport::namesInTheGameCharset() {
    StatsDbFolder f;
    QVERIFY(writeTestFile(f.file("game.ini"),
                          readTestFile(TEST_SOURCE_DIR "/../client/data/game_ini/game.ini")));
    QVERIFY(writeTestFile(f.file("pack.tvp"),
                          readTestFile(TEST_SOURCE_DIR "/data/packs/names_central_european.tvp")));
    Main& main = openWindow();
    const QList<platform::ShownMessage> boxes = importThroughWindow(main);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].title, QString("Import complete"));
    QCOMPARE(rowsOf(f, "Clubs"), QStringList({"'HLO','Harbour Łódź','Harbour Łódź'",
                                              "'HLZ','Harbour Lodz','Harbour Lodz'"}));
    QCOMPARE(rowsOf(f, "Managers"), QStringList({"'HLO','Zdzisław Żółw','2025-08-14'"}));
    QCOMPARE(headsOf(f, "Skills"),
             QStringList({"'Iwan Łęcki','2025-08-15','HLO'", "'Iwan Lecki','2025-08-15','HLZ'"}));
}

// Rows a pack gives twice go in once; a match given twice under one code, or under the code of
// another match of the pack, goes in as it came first, with all of its rows.
void TestPackImport::rowsRepeatedInThePack() {
    const QStringList club = {"ASH", "Ash Vale", "Ash Vale"};
    const auto team = [](const QString& code, const QString& club, const QString& venue) {
        return zerosWith(26, {{0, code}, {1, club}, {2, venue}});
    };
    const QStringList skills = zerosWith(16, {{0, kPlayer}, {1, "02/08/2025"}, {2, "ASH"}});
    const QStringList coaching = {"02/08/2025", "Abel Fairweathe", "ASH", "3", "2", "1"};
    QStringList otherMatch = matchMainRow("8", "16/08/2025");
    otherMatch[5] = "BRK";
    const QByteArray pack =
        PackBuilder()
            .block("Clubs", {club, club, {"BRK", "Brook Town", "Brook Town"}})
            .block("Coaching", {coaching, coaching, coaching})
            .block("MatchMain", {matchMainRow("7", "02/08/2025"), matchMainRow("7", "02/08/2025"),
                                 matchMainRow("8", "09/08/2025"), otherMatch})
            .block("MatchTeam", {team("7", "ASH", "H"), team("7", "ASH", "H"),
                                 team("7", "BRK", "A"), team("8", "ASH", "H")})
            .block("Skills", QList<QStringList>(40, skills))
            .summary(7, "17:a stored summary")
            .summary(7, "17:a stored summary")
            .summary(8, "other")
            .bytes();
    StatsDbFolder f;
    fillTarget(f);
    f.exec("DELETE FROM MatchMain");
    f.exec("DELETE FROM MatchTeam");
    f.exec("DELETE FROM Coaching");
    QVERIFY(writeTestFile(f.file("pack.tvp"), pack));
    Main& main = openWindow();
    const QList<platform::ShownMessage> boxes = importThroughWindow(main);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].title, QString("Import complete"));
    // A club, a coaching row twice, a team row, 39 skills rows and a summary.
    QCOMPARE(boxes[1].text,
             QString("The database was successfully updated\n\n"
                     "Matches refused (already stored): 1\n"
                     "Matches refused (its match code is already used in this database by "
                     "another match): 1\n"
                     "Rows skipped (already stored or of a refused match): 44"));

    QCOMPARE(rowsOf(f, "Clubs"),
             QStringList({"'ASH','Ash Vale','Ash Vale'", "'BRK','Brook Town','Brook Town'"}));
    QCOMPARE(rowsOf(f, "Coaching"), QStringList({"'2025-08-02','Abel Fairweathe','ASH',3,2,1"}));
    QCOMPARE(rowsOf(f, "MatchMain"), QStringList({"7,'2025-08-02',0,2,51,'ASH','BRK'",
                                                  "8,'2025-08-09',0,2,51,'ASH','BRK'"}));
    QStringList teams;
    for (const QString& row : rowsOf(f, "MatchTeam")) {
        teams.append(row.section(u',', 0, 2));
    }
    QCOMPARE(teams, QStringList({"7,'ASH','H'", "7,'BRK','A'", "8,'ASH','H'"}));
    QCOMPARE(rowsOf(f, "Skills").size(), 1);
    QCOMPARE(rowsOf(f, "Summary"), QStringList({"7,'17:a stored summary'", "8,'other'"}));
}

// A pack cut right after its marker reads as one whose summary query found nothing: its matches
// go in without summaries. The whole pack then gives them theirs, once, and only to the matches
// stored as the pack has them: this database's own match 1 gets none.
void TestPackImport::packCutAtItsMarkerThenWhole() {
    const QByteArray whole = readTestFile(TEST_SOURCE_DIR "/data/packs/matches_and_summaries.tvp");
    // The table name, three matches of seven values, then the marker.
    const qsizetype markerEnd = 23 * 35;
    QCOMPARE(whole.mid(markerEnd - 35, 35), record("Summary"));
    StatsDbFolder f;
    fillTarget(f);
    Main& main = openWindow();

    QVERIFY(writeTestFile(f.file("pack.tvp"), whole.left(markerEnd)));
    QList<platform::ShownMessage> boxes = importThroughWindow(main);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].text,
             QString("The database was successfully updated\n\n"
                     "Matches refused (already stored): 0\n"
                     "Matches refused (its match code is already used in this database by "
                     "another match): 1\n"
                     "Rows skipped (already stored or of a refused match): 0"));
    QCOMPARE(matchCodes(f), QList<qint64>({1, 7, 8, 900}));
    QCOMPARE(rowsOf(f, "Summary"), QStringList());

    QVERIFY(writeTestFile(f.file("pack.tvp"), whole));
    boxes = importThroughWindow(main);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].title, QString("Import complete"));
    QCOMPARE(boxes[1].text,
             QString("The database was successfully updated\n\n"
                     "Matches refused (already stored): 2\n"
                     "Matches refused (its match code is already used in this database by "
                     "another match): 1\n"
                     "Match summaries added to matches already stored: 2\n"
                     "Rows skipped (already stored or of a refused match): 1"));
    const QStringList summaries = {"7,'7:seventh'", "8,'6:eighth'"};
    QCOMPARE(rowsOf(f, "Summary"), summaries);

    const QMap<QString, int> counts = rowCounts(f);
    boxes = importThroughWindow(main);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].text,
             QString("The database was successfully updated\n\n"
                     "Matches refused (already stored): 2\n"
                     "Matches refused (its match code is already used in this database by "
                     "another match): 1\n"
                     "Rows skipped (already stored or of a refused match): 3"));
    QCOMPARE(rowCounts(f), counts);
    QCOMPARE(rowsOf(f, "Summary"), summaries);
}

// A summary goes to a stored match only when that match is the pack's own and has none yet.
void TestPackImport::summaryOfStoredMatch_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QList<QStringList>>("packMatches");
    QTest::addColumn<QStringList>("packSummaries");
    QTest::addColumn<QStringList>("summariesAfter");
    QTest::addColumn<int>("added");

    const QString match7 =
        "INSERT INTO MatchMain (MatchCode, Date, GameType, RoundType, HomeSide, AwaySide) "
        "VALUES (7, '2025-08-02', 2, 51, 'ASH', 'BRK')";
    const QList<QStringList> pack7 = {matchMainRow("7", "02/08/2025")};
    QStringList other7 = matchMainRow("7", "09/08/2025");
    other7[5] = "CRS";

    QTest::newRow("stored without one")
        << QStringList{match7} << pack7 << QStringList{"seven"} << QStringList{"7,'seven'"} << 1;
    QTest::newRow("stored with another")
        << QStringList{match7, "INSERT INTO Summary VALUES (7, 'kept')"} << pack7
        << QStringList{"seven"} << QStringList{"7,'kept'"} << 0;
    QTest::newRow("stored with the same")
        << QStringList{match7, "INSERT INTO Summary VALUES (7, 'seven')"} << pack7
        << QStringList{"seven"} << QStringList{"7,'seven'"} << 0;
    QTest::newRow("given twice by the pack")
        << QStringList{match7} << pack7 << QStringList{"seven", "again"} << QStringList{"7,'seven'"}
        << 1;
    QTest::newRow("code held by another match")
        << QStringList{"INSERT INTO MatchMain (MatchCode, Date, GameType, RoundType, HomeSide, "
                       "AwaySide) VALUES (7, '2025-03-01', 2, 51, 'DUN', 'EAS')"}
        << pack7 << QStringList{"seven"} << QStringList() << 0;
    QTest::newRow("stored under another code")
        << QStringList{"INSERT INTO MatchMain (MatchCode, Date, GameType, RoundType, HomeSide, "
                       "AwaySide) VALUES (900, '2025-08-02', 2, 51, 'ASH', 'BRK')"}
        << pack7 << QStringList{"seven"} << QStringList() << 0;
    // Which of the two the summary is of cannot be told.
    QTest::newRow("code given to another match too")
        << QStringList{match7} << QList<QStringList>{other7, pack7.first()} << QStringList{"seven"}
        << QStringList() << 0;
}

void TestPackImport::summaryOfStoredMatch() {
    QFETCH(QStringList, stored);
    QFETCH(QList<QStringList>, packMatches);
    QFETCH(QStringList, packSummaries);
    QFETCH(QStringList, summariesAfter);
    QFETCH(int, added);
    StatsDbFolder f;
    for (const QString& sql : stored) {
        f.exec(sql);
    }
    PackBuilder pack;
    pack.block("MatchMain", packMatches);
    for (const QString& summary : packSummaries) {
        pack.summary(7, summary);
    }
    const PackImportResult result = importFile(f, pack.bytes());
    QVERIFY2(result.outcome == PackImportResult::Outcome::Imported, qPrintable(result.error));
    QCOMPARE(rowsOf(f, "Summary"), summariesAfter);
    QCOMPARE(result.summariesOfStoredMatches, added);
    QCOMPARE(result.skippedRows, int(packSummaries.size()) - added);
}

// A row dated after tomorrow is left out with whatever belongs to it; the rest of the pack goes in.
void TestPackImport::rowsAfterTomorrow_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QByteArray>("pack");
    QTest::addColumn<TableHeads>("after");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<int>("refused");

    const QDate today = QDate::currentDate();
    const auto day = [&](int fromToday) { return today.addDays(fromToday).toString("dd/MM/yyyy"); };
    const auto iso = [&](int fromToday) { return today.addDays(fromToday).toString(Qt::ISODate); };

    // Every table with a date: rows dated today and tomorrow go in, the day after does not.
    struct Dated {
        QString table;
        QStringList row;
        int dateColumn;
        QString head;  // %1 the stored date
    };
    const QList<Dated> dated = {
        {"Coaching",
         {"", "Abel Fairweathe", "ASH", "3", "2", "1"},
         0,
         "'%1','Abel Fairweathe','ASH'"},
        {"Managers", {"ASH", "Ann Manager", ""}, 2, "'ASH','Ann Manager','%1'"},
        {"Skills", zerosWith(16, {{0, kPlayer}, {2, "ASH"}}), 1, "'" + kPlayer + "','%1','ASH'"},
        {"Tables", {"", "1", "1", "ASH", "10", "3", "20"}, 0, "'%1',1,1.0"},
        {"Trades",
         {"", "Cal Trader", "BRK", "CRS", "2", "1500.5", "0", "1"},
         0,
         "'%1','Cal Trader','BRK'"},
    };
    for (const Dated& t : dated) {
        QList<QStringList> rows;
        for (const int fromToday : {0, 2, 1}) {
            rows.append(t.row);
            rows.last()[t.dateColumn] = day(fromToday);
        }
        QTest::addRow("%s row dated the day after tomorrow", qPrintable(t.table))
            << today << QStringList() << PackBuilder().block(t.table, rows).bytes()
            << TableHeads{{t.table, {t.head.arg(iso(0)), t.head.arg(iso(1))}}} << 1 << 0;
    }

    // Match 8's team rows, player, goal and summary go with it.
    QTest::newRow("match dated 2099-12-31")
        << today << QStringList()
        << PackBuilder()
               .block("MatchMain",
                      {matchMainRow("7", "02/08/2025"), matchMainRow("8", "31/12/2099")})
               .block("MatchTeam", {teamRow("7", "ASH", "H"), teamRow("8", "ASH", "H"),
                                    teamRow("8", "BRK", "A")})
               .block("MatchPlayer", {zerosWith(24, {{0, "7"}, {1, "ASH"}, {2, kPlayer}}),
                                      zerosWith(24, {{0, "8"}, {1, "ASH"}, {2, kPlayer}})})
               .block("MatchGoal", {zerosWith(7, {{0, "8"}, {1, "ASH"}, {2, "23"}})})
               .summary(7, "seven")
               .summary(8, "eight")
               .bytes()
        << TableHeads{{"MatchMain", {"7,'2025-08-02',0"}},
                      {"MatchTeam", {"7,'ASH','H'"}},
                      {"MatchPlayer", {"7,'ASH','" + kPlayer + "'"}},
                      {"MatchGoal", {}},
                      {"Summary", {"7,'seven'"}}}
        << 6 << 0;
    // A missing date is no date after tomorrow.
    QTest::newRow("match dated tomorrow, manager undated")
        << today << QStringList()
        << PackBuilder()
               .block("Managers", {{"ASH", "Ann Manager", ""}})
               .block("MatchMain", {matchMainRow("7", day(1))})
               .block("MatchTeam", {teamRow("7", "ASH", "H")})
               .summary(7, "seven")
               .bytes()
        << TableHeads{{"Managers", {"'ASH','Ann Manager',NULL"}},
                      {"MatchMain", {"7,'" + iso(1) + "',0"}},
                      {"MatchTeam", {"7,'ASH','H'"}},
                      {"Summary", {"7,'seven'"}}}
        << 0 << 0;
    // The rows under the code are those of the match the pack gave first.
    QTest::newRow("match 7 stored, then dated 2099")
        << today << QStringList()
        << PackBuilder()
               .block("MatchMain",
                      {matchMainRow("7", "02/08/2025"), matchMainRow("7", "31/12/2099")})
               .block("MatchTeam", {teamRow("7", "ASH", "H")})
               .summary(7, "seven")
               .bytes()
        << TableHeads{{"MatchMain", {"7,'2025-08-02',0"}},
                      {"MatchTeam", {"7,'ASH','H'"}},
                      {"Summary", {"7,'seven'"}}}
        << 1 << 0;
    // The summary may be of the match dated 2099: the stored match gets none.
    QTest::newRow("stored match 7 without a summary, then 7 dated 2099")
        << today
        << QStringList{"INSERT INTO MatchMain (MatchCode, Date, GameType, RoundType, HomeSide, "
                       "AwaySide) VALUES (7, '2025-08-02', 2, 51, 'ASH', 'BRK')"}
        << PackBuilder()
               .block("MatchMain", {matchMainRow("7", "02/08/2025"), matchMainRow("7", "31/12/2099")})
               .summary(7, "seven")
               .bytes()
        << TableHeads{{"MatchMain", {"7,'2025-08-02',0"}}, {"Summary", {}}} << 2 << 1;
}

void TestPackImport::rowsAfterTomorrow() {
    QFETCH(QDate, today);
    QFETCH(QStringList, stored);
    QFETCH(QByteArray, pack);
    QFETCH(TableHeads, after);
    QFETCH(int, leftOut);
    QFETCH(int, refused);
    StatsDbFolder f;
    for (const QString& sql : stored) {
        f.exec(sql);
    }
    const PackImportResult result = importFile(f, pack);
    if (QDate::currentDate() != today) {
        QSKIP("The day changed while the test ran.");
    }
    QVERIFY2(result.outcome == PackImportResult::Outcome::Imported, qPrintable(result.error));
    for (auto table = after.cbegin(); table != after.cend(); ++table) {
        QCOMPARE(headsOf(f, table.key()), table.value());
    }
    QCOMPARE(result.rowsAfterTomorrow, leftOut);
    QCOMPARE(result.refusedMatches, refused);
    QCOMPARE(result.skippedRows, 0);
}

// The closing box says what was left out and why; what the pack gave up to today is stored.
void TestPackImport::rowsAfterTomorrowThroughWindow() {
    StatsDbFolder f;
    QVERIFY(writeTestFile(
        f.file("pack.tvp"),
        PackBuilder()
            .block("Clubs", {{"ASH", "Ash Vale", "Ash Vale"}})
            .block("MatchMain", {matchMainRow("7", "02/08/2025"), matchMainRow("8", "31/12/2099")})
            .block("MatchTeam", {teamRow("7", "ASH", "H"), teamRow("8", "ASH", "H")})
            .block("Tables", {{"02/08/2025", "1", "1", "ASH", "10", "3", "20"},
                              {"01/01/2100", "1", "1", "ASH", "11", "3", "23"}})
            .summary(8, "eight")
            .bytes()));
    Main& main = openWindow();
    const QList<platform::ShownMessage> boxes = importThroughWindow(main);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].title, QString("Import complete"));
    QCOMPARE(boxes[1].icon, platform::Icon::Information);
    QCOMPARE(boxes[1].text,
             QString("The database was successfully updated\n\n"
                     "Matches refused (already stored): 0\n"
                     "Rows left out (dated after tomorrow, or of a match dated after tomorrow): "
                     "4\n"
                     "Rows skipped (already stored or of a refused match): 0"));
    QCOMPARE(matchCodes(f), QList<qint64>({7}));
    QCOMPARE(headsOf(f, "MatchTeam"), QStringList({"7,'ASH','H'"}));
    QCOMPARE(headsOf(f, "Tables"), QStringList({"'2025-08-02',1,1.0"}));
    QCOMPARE(rowsOf(f, "Summary"), QStringList());
}

void TestPackImport::hostilePack_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");

    const QByteArray good = PackBuilder()
                                .block("Clubs", {{"ASH", "Ash Vale", "Ash Vale"}})
                                .block("MatchMain", {matchMainRow("5", "02/08/2025")})
                                .summary(5, "17:a stored summary")
                                .bytes();
    const auto clubsWith = [](const QByteArray& value) {
        return record("Clubs") + record(value) + record(zlibCompressed("Ash Vale")) +
               record(zlibCompressed("Ash")) + record("Summary");
    };
    const auto mainWithCode = [](const QString& code) {
        return PackBuilder().block("MatchMain", {matchMainRow(code, "02/08/2025")}).bytes();
    };
    const QByteArray plain = zlibCompressed("Ash Vale").mid(2);  // the stream without "8:"

    QTest::newRow("cut inside a value") << good.left(35 * 3 + 20) << "cut short";
    QTest::newRow("cut inside the summary part") << good.left(good.size() - 100) << "cut short";
    QByteArray flipped = good;
    flipped[35 * 2 + 8] = static_cast<char>(flipped[35 * 2 + 8] ^ 0x55);
    QTest::newRow("flipped stream byte") << flipped << "Record 3 (table Clubs)";
    QTest::newRow("length says less") << clubsWith("5:" + plain) << "more than the 5 characters";
    QTest::newRow("length of ten digits")
        << clubsWith("0000000008:" + plain) << "more than nine digits";
    QTest::newRow("value above 64 KiB") << clubsWith("70000:" + plain) << "70000 characters";
    QTest::newRow("summary above 8 MiB")
        << (good.left(good.size() - 5000) + record("0000000005" + ("9000000:" + plain), 5000))
        << "9000000 characters";
    QTest::newRow("unknown table name")
        << (record("Clubs") + record(zlibCompressed("ASH")) + record("Players") +
            record(zlibCompressed("Ash")) + record("Summary"))
        << "Record 3 (table Clubs) is neither";
    QTest::newRow("lower-case table name")
        << (record("clubs") + record(zlibCompressed("ASH")) + record("Summary"))
        << "Record 1 is not the name of a table";
    QTest::newRow("value count no multiple")
        << PackBuilder().block("Clubs", {{"ASH", "Ash Vale", "Ash Vale", "BRK"}}).bytes()
        << "4 values";
    QTest::newRow("negative match code") << mainWithCode("-5") << "is no match code";
    QTest::newRow("match code too big") << mainWithCode("2147483648") << "is no match code";
    QTest::newRow("match code not a number") << mainWithCode("five") << "is no match code";
    QTest::newRow("summary code not a number")
        << (good.left(good.size() - 5000) + record("00000000x5" + zlibCompressed("x"), 5000))
        << "is no match code";
    QTest::newRow("text too wide")
        << PackBuilder().block("Clubs", {{"ASHVALE", "Ash Vale", "Ash Vale"}}).bytes()
        << "longer than the 5 characters";
    QTest::newRow("not a date")
        << PackBuilder().block("MatchMain", {matchMainRow("5", "31/02/2025")}).bytes()
        << "Record 3 (table MatchMain, column Date): \"31/02/2025\" is not a date";
    QTest::newRow("dates in two orders")
        << PackBuilder()
               .block("MatchMain", {matchMainRow("5", "15/5/2026"), matchMainRow("6", "5/16/2026")})
               .bytes()
        << "Its dates are not written in one order: \"15/5/2026\" (record 3, table MatchMain) "
           "reads only day first, \"5/16/2026\" (record 10, table MatchMain) only month first.";
    QTest::newRow("part of a summary record after unread zero bytes")
        << (readTestFile(TEST_SOURCE_DIR "/data/packs/dates_written_otherwise.tvp") +
            QByteArray("0000000007") + zlibCompressed("seven"))
        << "cut short inside record 3";
    QTest::newRow("whole number too big")
        << PackBuilder()
               .block("MatchMain", {{"5", "02/08/2025", "0", "2", "256", "ASH", "BRK"}})
               .bytes()
        << "lies outside 0 to 255";
    // Five million characters of one digit fit a summary record; twenty of them are more text
    // than any pack holds, and so are values that declare many blanks.
    PackBuilder bomb;
    bomb.block("MatchMain", {matchMainRow("5", "02/08/2025")});
    const QByteArray digits = zlibDeclaring(5000000, QByteArray(5000000, '7'));
    for (int code = 1; code <= 20; ++code) {
        bomb.rawSummary(code, digits);
    }
    QTest::newRow("summaries inflating past the limit")
        << bomb.bytes() << "more than 64 MiB of text (record 16 passes that)";
    QTest::newRow("values padded past the limit")
        << PackBuilder()
               .rawBlock("Clubs", QList<QByteArray>(1101, zlibDeclaring(65536, "A")))
               .bytes()
        << "more than 64 MiB of text (record 1026 passes that)";
    QTest::newRow("file past the limit")
        << QByteArray("<past the limit>") << "more than any real pack (at most 64 MiB)";
    QTest::newRow("empty file") << QByteArray() << "The file is empty";
    QTest::newRow("folder named pack.tvp") << QByteArray("<dir>") << "Cannot find";
}

// Whatever the bytes, one box names the problem and the database keeps every byte.
void TestPackImport::hostilePack() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    StatsDbFolder f;
    fillTarget(f);
    if (bytes == "<dir>") {
        QVERIFY(QDir(f.path()).mkdir("pack.tvp"));
    } else if (bytes == "<past the limit>") {
        // A pack's start, then nothing written up to one byte past the limit.
        QFile file(f.file("Pack.tvp"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(readTestFile(TEST_SOURCE_DIR "/data/packs/empty.tvp")) == 35);
        QVERIFY(file.resize(kMaxPackBytes + 1));
    } else {
        QVERIFY(writeTestFile(f.file("Pack.tvp"), bytes));
    }
    Main& main = openWindow();
    const QByteArray before = readTestFile(f.databasePath());
    const QList<platform::ShownMessage> boxes = importThroughWindow(main);
    QVERIFY(!boxes.isEmpty());
    QCOMPARE(boxes.last().icon, platform::Icon::Critical);
    QVERIFY2(boxes.last().text.contains(problem), qPrintable(boxes.last().text));
    QCOMPARE(readTestFile(f.databasePath()), before);
    QVERIFY(child<QPushButton>(main, "btnImport")->isEnabled());
    QVERIFY(main.cursor().shape() != Qt::WaitCursor);
}

void TestPackImport::missingFileAndNo() {
    StatsDbFolder f;
    fillTarget(f);
    Main& main = openWindow();
    QList<platform::ShownMessage> boxes = importThroughWindow(main);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString("Pack file not found"));
    QCOMPARE(boxes[0].icon, platform::Icon::Critical);
    QCOMPARE(boxes[0].text, "Cannot find " + f.path() +
                                "/pack.tvp\n\nPlease ensure that you have this file in the "
                                "correct folder and it has been unzipped\n\nFor more "
                                "information, please contact your GM");

    QVERIFY(writeTestFile(f.file("pack.tvp"), exportedPack(true)));
    const QByteArray before = readTestFile(f.databasePath());
    const QString status = child<QLabel>(main, "Status")->text();
    boxes = importThroughWindow(main, platform::Answer::No);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString("Import Pack ?"));
    QCOMPARE(readTestFile(f.databasePath()), before);
    QCOMPARE(child<QLabel>(main, "Status")->text(), status);
}

// The first pack of an empty viewer: its club is listed once and can be chosen.
void TestPackImport::emptyDatabaseListsClub() {
    const QByteArray pack = exportedPack(true);
    StatsDbFolder f;
    QVERIFY(writeTestFile(f.file("pack.tvp"), pack));
    Main& main = openWindow();
    QCOMPARE(child<QComboBox>(main, "Combo1")->count(), 0);
    const QList<platform::ShownMessage> boxes = importThroughWindow(main);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].title, QString("Import complete"));

    // Brook Town plays the same 51 matches.
    QCOMPARE(viewerwindow::boxEntries(main, "Combo1"), QStringList({"Ash Vale", "Brook Town"}));
    QCOMPARE(matchCodes(f).size(), 53 - 1);
    // The club's results, read from the imported rows.
    viewerwindow::pickClub(main, "Ash Vale");
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_after_import.png"));
}

// A pack imported into a viewer that has no club yet, written by hand: the window shows what it
// stored, and says the database is empty only when it still holds no row.
void TestPackImport::packIntoViewerWithoutClubs_data() {
    QTest::addColumn<QString>("pack");
    QTest::addColumn<bool>("stillEmpty");
    QTest::addColumn<QStringList>("clubs");
    QTest::addColumn<QStringList>("players");
    QTest::addColumn<QStringList>("leagues");
    QTest::addColumn<QStringList>("weeks");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("gamesShown");  // of the first player
    QTest::addColumn<QStringList>("weeksOfSkills");
    const QString select = "Please Select Team from the drop down list";
    // A player pack brings no club: its players are listed, its clubs cannot be, and a game
    // between clubs without a name is left out of a player's results; his skills are shown.
    QTest::newRow("player pack") << "player_pack.tvp" << false << QStringList()
                                 << QStringList({"Abel Fairweather", "Ben Okafor", "Cal Tanner"})
                                 << QStringList() << QStringList() << select << 0
                                 << QStringList({"15/08/2025"});
    // Its club is known but has one match of the 51 the club list asks for.
    QTest::newRow("club pack short of the club list's matches")
        << "club_few_matches.tvp" << false << QStringList() << QStringList({"Abel Fairweather"})
        << QStringList({"English Premier"}) << QStringList({"16/08/2025"}) << select << 1
        << QStringList();
    QTest::newRow("marker only") << "empty.tvp" << true << QStringList() << QStringList()
                                 << QStringList() << QStringList() << "Opening database" << 0
                                 << QStringList();
}

void TestPackImport::packIntoViewerWithoutClubs() {
    QFETCH(QString, pack);
    QFETCH(bool, stillEmpty);
    QFETCH(QStringList, clubs);
    QFETCH(QStringList, players);
    QFETCH(QStringList, leagues);
    QFETCH(QStringList, weeks);
    QFETCH(QString, status);
    QFETCH(int, gamesShown);
    QFETCH(QStringList, weeksOfSkills);
    StatsDbFolder f;
    QVERIFY(writeTestFile(f.file("pack.tvp"), readTestFile(TEST_SOURCE_DIR "/data/packs/" + pack)));
    Main& main = Main::instance();
    QCOMPARE(shown().size(), 1);
    QVERIFY(shown()[0].text.contains("Your database is currently empty"));
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main, kOutcomeCeilingMs));

    const QList<platform::ShownMessage> boxes = importThroughWindow(main);
    QCOMPARE(boxes.size(), stillEmpty ? 3 : 2);
    QCOMPARE(boxes[1].title, QString("Import complete"));
    if (stillEmpty) {
        QCOMPARE(boxes[2].title, QString("Welcome to tallyview !"));
        QVERIFY(boxes[2].text.contains("Your database is currently empty"));
    }
    QCOMPARE(viewerwindow::boxEntries(main, "Combo1"), clubs);
    QCOMPARE(viewerwindow::boxEntries(main, "Combo2"), players);
    QCOMPARE(viewerwindow::boxEntries(main, "cboLeague"), leagues);
    QCOMPARE(viewerwindow::boxEntries(main, "cboWeek"), weeks);
    QCOMPARE(child<QLabel>(main, "Status")->text(), status);
    QVERIFY(child<QPushButton>(main, "btnImport")->isVisible());
    // The splash window goes once the lists are read; it stays over a database still empty.
    QCOMPARE(platform::formLoaded<Welcome>(), stillEmpty);
    QVERIFY(!main.Busy());
    QCOMPARE(main.cursor().shape(), Qt::ArrowCursor);
    const QString tag = QString(QTest::currentDataTag()).replace(' ', '_').remove('\'');
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_import_without_clubs_" + tag + ".png"));
    if (players.isEmpty()) {
        return;
    }
    // The first player's records read from the stored rows: his skills where the pack brought
    // them, his games where it brought their clubs.
    viewerwindow::pickPlayer(main, players.first());
    QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(main, "lstPlayFrame")->isVisible(), kOutcomeCeilingMs);
    auto* games = child<QTreeView>(main, "lstPlayRes");
    QCOMPARE(games->model()->rowCount(), gamesShown);
    auto* skills = child<QTableWidget>(main, "grdSkills");
    QStringList skillWeeks;
    for (int row = 1; row < skills->rowCount(); ++row) {
        skillWeeks.append(skills->item(row, 0) ? skills->item(row, 0)->text() : QString());
    }
    QCOMPARE(skillWeeks, weeksOfSkills);
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_import_without_clubs_" + tag +
                             "_player.png"));
}

namespace {

// What the window shows of itself: each named control of either tab shown or hidden, and the
// texts of its labels and boxes.
QStringList windowState(Main& main) {
    auto* tabs = child<QTabWidget>(main, "SSTab1");
    QStringList state;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        QWidget* page = tabs->widget(tab);
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) {
                continue;
            }
            QString line = w->objectName() + (w->isVisibleTo(page) ? " shown" : " hidden");
            if (auto* label = qobject_cast<QLabel*>(w)) {
                line += " \"" + label->text() + '"';
            } else if (auto* box = qobject_cast<QComboBox*>(w)) {
                line += " \"" + box->currentText() + '"';
            }
            state.append(line);
        }
    }
    state.sort();
    return state;
}

}  // namespace

// After an import the window stands as it did at start: no club's results, no player's records,
// nothing that names what the database held before.
void TestPackImport::windowAsAtStartAfterImport() {
    StatsDbFolder f;
    fillSource(f);
    Main& main = openWindow();
    const QStringList atStart = windowState(main);
    viewerwindow::pickPlayer(main, kPlayer);
    QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(main, "lstPlayFrame")->isVisible(), kOutcomeCeilingMs);
    auto* perf = child<QComboBox>(main, "plyPerf");
    viewerwindow::pickWithKeys(perf, perf->itemText(1));
    child<QTabWidget>(main, "SSTab1")->setCurrentIndex(0);
    viewerwindow::pickClub(main, "Ash Vale");
    QVERIFY(child<QPushButton>(main, "btnManager")->isVisible());
    QVERIFY(windowState(main) != atStart);

    QVERIFY(writeTestFile(f.file("pack.tvp"), exportedPack(true)));
    const QList<platform::ShownMessage> boxes = importThroughWindow(main);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].title, QString("Import complete"));
    const QStringList afterImport = windowState(main);
    QCOMPARE(afterImport, atStart);
    QVERIFY(!child<QPushButton>(main, "btnManager")->isVisible());
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_after_import_reset.png"));

    // The club chosen again is read afresh, and its pack is its own.
    viewerwindow::pickClub(main, "Ash Vale");
    QVERIFY(child<QPushButton>(main, "btnManager")->isVisible());
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QTest::mouseClick(child<QPushButton>(main, "btnManager"), Qt::LeftButton);
    QCOMPARE(shown().size(), 2);
    QCOMPARE(shown()[0].text,
             QString("Are you sure that you want to create the pack for Ash Vale ?"));
    QCOMPARE(shown()[1].title, QString("Done"));
}

QTEST_MAIN(TestPackImport)
#include "tst_pack_import.moc"
