/*
 * Checks the club results reader and the viewer window that shows it. The reader tests build a
 * StatsDbFolder database with fillResults, open it with openDb and call ReadClubResults with
 * filters that start from FirstFilterEntries. They then compare the rows, summary details, filter
 * entries and totals with figures worked out from the match table above fillResults. The window
 * tests add padding so the club reaches the club list, show the Main singleton, pick the club and
 * drive its boxes, buttons and totals view, and cleanup unloads the viewer after each of them. Two
 * tests use the demo history instead and save pictures to the test output folder.
 */
#include <QtTest>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeView>

#include "platform/SqlDatabase.h"
#include "platform/gui/FormRegistry.h"
#include "shared/StatsCodeTables.h"
#include "stats_db_fixture.h"
#include "support/DemoGameFolder.h"
#include "viewer/clubs/ClubResults.h"
#include "viewer/forms/Main.h"
#include "viewer/window/ViewerModel.h"
#include "viewer_window_fixture.h"

// A club's results: the rows each filter keeps, the summary lines, the filter entries and the
// totals, read from a small database whose every figure is worked out by hand, and the window
// driven as a manager drives it.
class TestClubResults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void rowsInDateOrder();
    void filterKeeps_data();
    void filterKeeps();
    void summaryLines_data();
    void summaryLines();
    void filterEntries();
    void totalsRows();
    void totalsCountZeroLevelsOnce();
    void unknownCodesShowQuestionMarks();
    void unknownClubAndNoMatches();
    void windowShowsResults();
    void clearAndAnotherClub();
    void totalsDoubleClickFilters();
    void aRunHoldsTheCommands();
    void demoClubScreenshot();
    void filterListsShowTheirEntriesWhole();
};

namespace {

// Values for one side's MatchTeam row and its MatchPlayer rows; addMatch writes one of these for
// the club and one for its opponent.
struct SideRow {
    const char* club;
    // Venue letter stored as given, H, A or N in the data here; the club's own row decides the
    // venue shown and what the venue filter sees.
    const char* venue;
    // Goals of this side; addMatch stores it as a double, and the results show the club's goals
    // first whatever the venue.
    int score;
    // In fillResults tactics 8, 1 and 2 are Snappy, Pressure and Blanket, and formations 2, 3 and
    // 1 are 4 - 4 - 2, 4 - 2 - 4 and 4 - 3 - 3, as the match table there shows.
    int startTactic;
    int endTactic;
    int startForm;
    int endForm;
    // Performance, averaged by the summary line and the totals over the matches they count.
    double perf;
    // Player names, written in list order with numbers counted from 1.
    QStringList players;
};

using viewerwindow::doubleClickAt;
using viewerwindow::pickClub;
using viewerwindow::rowTexts;

// One match with both sides' team rows and their players.
void addMatch(const StatsDbFolder& folder, qint64 code, const QDate& date, int gameType,
              int roundType, const SideRow& own, const SideRow& opp) {
    // The club is always written as HomeSide whatever its venue letter, so home and away in the
    // filters must come from the team rows.
    folder.exec(
        "INSERT INTO MatchMain (MatchCode, Date, GameType, RoundType, HomeSide, AwaySide) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {code, date, gameType, roundType, own.club, opp.club});
    // Both sides get a team row; the opponent's row feeds the Opp tactic, formation and player
    // filters.
    for (const SideRow& side : {own, opp}) {
        folder.exec(
            "INSERT INTO MatchTeam (MatchCode, Club, Venue, Score, StartTactic, EndTactic, "
            "StartFormation, EndFormation, Performance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {code, side.club, side.venue, double(side.score), side.startTactic, side.endTactic,
             side.startForm, side.endForm, side.perf});
        // Numbers restart at 1 for each side of each match.
        int number = 1;
        for (const QString& player : side.players) {
            folder.exec(
                "INSERT INTO MatchPlayer (MatchCode, Club, PlayerName, Number) VALUES (?, "
                "?, ?, ?)",
                {code, side.club, player, number++});
        }
    }
}

// The apostrophe in the name means every lookup by this name, and the filter entries built around
// it, meet a quote character.
const QString kClub = "O'Hara Rovers";

// Eight matches of O'Hara Rovers, a week apart from 2 August 2025:
//  1 league  H Brook 2-0 W  perf 120  Snappy->Pressure 4-4-2->4-2-4  Ann Bob / Zed
//  2 league  A Cross 1-0 W  perf 100  Pressure          4-4-2         Ann / Yan
//  3 cup QF  H Brook 0-2 L  perf 80   Blanket           4-3-3         Bob O'Brien
//  4 league  N Cross 1-1 D  perf 90   Snappy            4-4-2         Ann Bob   (managed)
//  5 league  H Brook 3-1 W  perf 110  Snappy            4-4-2         no player rows
//  6 cup SF  A Cross 2-1 W  perf 140  Snappy->Blanket   4-4-2         Bob       (managed)
//  7 friendly H Brook 0-0 D perf 60   Pressure          4-3-3         Ann
//  8 friendly A Cross 0-3 L perf 50   Pressure          4-3-3         Bob
// and one against a club the database does not know, never shown.
void fillResults(const StatsDbFolder& f) {
    // Only three clubs; ZZZ, the opponent of match 109, gets no club row.
    f.addClub("OHR", kClub);
    f.addClub("BRK", "Brook Town");
    f.addClub("CRS", "Cross United");
    // Match n of the table is dated 7 × (n − 1) days after d.
    const QDate d(2025, 8, 2);
    // Builds the club's own side, always OHR, so each addMatch below pairs it with a Brook or
    // Cross side.
    const auto own = [](const char* venue, int score, int st, int et, int sf, int ef, double perf,
                        QStringList players) {
        return SideRow{"OHR", venue, score, st, et, sf, ef, perf, players};
    };
    // Brook is always away with tactic 12 and formation 1 at both ends, so Opp Starting with
    // Standard and Opp Using 4 - 3 - 3 pick out exactly the Brook matches.
    const auto brk = [](int score, QStringList players = {}) {
        return SideRow{"BRK", "A", score, 12, 12, 1, 1, 70, players};
    };
    // Cross starts with tactic 7, ends with 9 and keeps formation 6, so Opp Ending with Revolver
    // and Opp Using 5 - 3 - 2 keep exactly 102, 104, 106 and 108.
    const auto crs = [](int score, QStringList players = {}) {
        return SideRow{"CRS", "H", score, 7, 9, 6, 6, 75, players};
    };
    // Match 1 is the only one whose tactic and formation both change, which lets totalsRows
    // isolate it and see all five totals levels.
    addMatch(f, 101, d, 2, 51, own("H", 2, 8, 1, 2, 3, 120, {"Ann", "Bob"}), brk(0, {"Zed"}));
    addMatch(f, 102, d.addDays(7), 2, 52, own("A", 1, 1, 1, 2, 2, 100, {"Ann"}), crs(0, {"Yan"}));
    addMatch(f, 103, d.addDays(14), 13, 21, own("H", 0, 2, 2, 1, 1, 80, {"Bob", "O'Brien"}),
             brk(2));
    addMatch(f, 104, d.addDays(21), 2, 53, own("N", 1, 8, 8, 2, 2, 90, {"Ann", "Bob"}), crs(1));
    // Match 5 has no player rows, so it alone is kept when both Ann and Bob are filtered out.
    addMatch(f, 105, d.addDays(28), 2, 54, own("H", 3, 8, 8, 2, 2, 110, {}), brk(1));
    addMatch(f, 106, d.addDays(35), 13, 24, own("A", 2, 8, 2, 2, 2, 140, {"Bob"}), crs(1));
    addMatch(f, 107, d.addDays(42), 16, 28, own("H", 0, 1, 1, 1, 1, 60, {"Ann"}), brk(0));
    addMatch(f, 108, d.addDays(49), 16, 28, own("A", 0, 1, 1, 1, 1, 50, {"Bob"}), crs(3));
    // Score 9 and performance 255 would stand out if counted: it adds a ninth team row for the
    // club, but no result row, no summary count and no totals entry, and Scoring 9 finds nothing.
    addMatch(f, 109, d.addDays(3), 2, 55, own("H", 9, 1, 1, 1, 1, 255, {"Ann"}),
             SideRow{"ZZZ", "A", 0, 1, 1, 1, 1, 0, {}});
    // Cross's manager: the edges of match 2's week (27 July and 11 August, excluded), then
    // within the weeks of matches 4 and 6; in match 4's week a later day's manager, stored
    // first, does not count over the earliest day's.
    for (const auto& [date, name] :
         std::initializer_list<std::pair<QDate, QString>>{{d.addDays(7 - 6), "Edge Early"},
                                                          {d.addDays(7 + 2), "Edge Late"},
                                                          {d.addDays(21 + 1), "Late Comer"},
                                                          {d.addDays(21 - 5), "Mo O'Neil"},
                                                          {d.addDays(35 + 1), "Mo O'Neil"}}) {
        // Only Cross has managers here; the expected manager entries hold just vs Mo O'Neil, so
        // Late Comer and the two edge names never reach the list.
        f.exec("INSERT INTO Managers (Club, Manager, Date) VALUES ('CRS', ?, ?)", {name, date});
    }
    // League positions: match 1 shows 3 and match 4 shows 4, while match 2 has no table row, so
    // its position stays blank.
    f.addTableRow(d, 2, "OHR", 3);
    f.addTableRow(d.addDays(14), 2, "OHR", 5);  // a cup week: not shown
    f.addTableRow(d.addDays(21), 2, "OHR", 4);
}

// The club list holds clubs with more than fifty matches: 45 friendlies in 2020 won 1-0 at
// home against Brook Town make O'Hara Rovers one.
void addPadding(const StatsDbFolder& f) {
    // These forty-five and the eight of fillResults give the 53 rows the window tests expect, the
    // padding sorting before them by date.
    f.addMatches("OHR", 45, "BRK", QDate(2020, 1, 4));
    // Only the padding lies before 2021, so this turns just those matches into friendlies and
    // leaves the league and cup counts of fillResults as they are.
    f.exec("UPDATE MatchMain SET GameType = 16 WHERE Date < '2021-01-01'");
}

// Brook Town away, scoring none, with tactic and formation 1.
const SideRow kBrook{"BRK", "A", 0, 1, 1, 1, 1, 0, {}};

// Just the club and Brook, for tests that write their own matches against kBrook.
void addTwoClubs(const StatsDbFolder& f) {
    f.addClub("OHR", kClub);
    f.addClub("BRK", "Brook Town");
}

// Opens the main.mdb the fixture already made; each test keeps the handle for its reads.
std::unique_ptr<platform::SqlDatabase> openDb(const StatsDbFolder& f) {
    return platform::SqlDatabase::openExisting(f.databasePath());
}

// Match codes of the kept rows in their shown order, so one QCOMPARE checks both which matches are
// kept and their date order.
QList<qint64> codes(const ClubResults& r) {
    QList<qint64> list;
    for (const ClubResultRow& row : r.rows)
        list.append(row.matchCode);
    return list;
}

using viewerwindow::boxEntries;

}  // namespace

// Prepares the stats code tables for Tallyview once, before the first test function runs.
void TestClubResults::initTestCase() {
    InitStatsTables(StatsProgram::Tallyview);
}

// Runs after each test function and each data row, so every window test starts with the viewer
// unloaded.
void TestClubResults::cleanup() {
    viewerwindow::unloadViewer();
}

void TestClubResults::rowsInDateOrder() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillResults(f);
    auto db = openDb(f);
    // FirstFilterEntries leaves every filter on its first entry, so all eight known matches are
    // kept.
    const ClubResults r = ReadClubResults(*db, kClub, FirstFilterEntries());
    QCOMPARE(r.outcome, ClubResults::Outcome::Shown);
    QCOMPARE(r.clubCode, QString("OHR"));
    // Nine of the club's team rows exist, match 109's included, but only eight rows are shown
    // because ZZZ has no club row.
    QCOMPARE(r.teamRows, 9);
    QCOMPARE(r.rows.size(), 8);
    const ClubResultRow& first = r.rows[0];
    QCOMPARE(first.date, QDate(2025, 8, 2));
    // Game type 2 with round 51 reads as English Premier Match 1: the competition name and the
    // round name are joined.
    QCOMPARE(first.matchType, QString("English Premier Match 1"));
    QCOMPARE(first.venue, QString("H"));
    QCOMPARE(first.opponent, QString("Brook Town"));
    QCOMPARE(first.result, QString("W"));
    QCOMPARE(first.score, QString("2 - 0"));
    QCOMPARE(first.performance, 120);
    QCOMPARE(first.startFormation, QString("4 - 4 - 2"));
    QCOMPARE(first.startTactic, QString("Snappy"));
    // Match 1's table row, dated the same day, gives position 3.
    QCOMPARE(first.leaguePosition, QString("3"));
    // Away: the club's goals still first.
    QCOMPARE(r.rows[7].score, QString("0 - 3"));
    QCOMPARE(r.rows[7].matchType, QString("Friendly Match No Round"));
    // The cup week has a table row, but a cup round shows no position.
    QCOMPARE(r.rows[2].matchType, QString("League Cup QF"));
    QCOMPARE(r.rows[2].leaguePosition, QString());
    QCOMPARE(r.rows[3].leaguePosition, QString("4"));
    QCOMPARE(r.rows[1].leaguePosition, QString());
    // Date order puts 101 to 108 in sequence; 109, dated between 101 and 102, is absent.
    QCOMPARE(codes(r), (QList<qint64>{101, 102, 103, 104, 105, 106, 107, 108}));
}

void TestClubResults::filterKeeps_data() {
    // box names the ClubFilters field to set, with + joining several boxes; text holds one entry
    // per box joined by |; kept lists the expected match codes in date order.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qint64>>("kept");
    const QList<qint64> all{101, 102, 103, 104, 105, 106, 107, 108};
    QTest::newRow("opponent") << "opponent"
                              << "vs Cross United" << QList<qint64>{102, 104, 106, 108};
    QTest::newRow("venue home") << "venue"
                                << "<Any Home Games>" << QList<qint64>{101, 103, 105, 107};
    QTest::newRow("venue home wins") << "venue"
                                     << "Home Wins" << QList<qint64>{101, 105};
    QTest::newRow("venue draws") << "venue"
                                 << "<All Draws>" << QList<qint64>{104, 107};
    // Only 103, 107 and 108 end with the club on zero goals, and Scoring less than 1 must keep the
    // same three.
    QTest::newRow("scoring 0") << "goals"
                               << "Scoring 0" << QList<qint64>{103, 107, 108};
    QTest::newRow("scoring less than 1") << "goals"
                                         << "Scoring less than 1" << QList<qint64>{103, 107, 108};
    QTest::newRow("scoring more than 1") << "goals"
                                         << "Scoring more than 1" << QList<qint64>{101, 105, 106};
    // Conceding 1 keeps the 1-1 draw and the 3-1 and 2-1 wins.
    QTest::newRow("conceding 1") << "goals"
                                 << "Conceding 1" << QList<qint64>{104, 105, 106};
    QTest::newRow("conceding less than 1")
        << "goals"
        << "Conceding less than 1" << QList<qint64>{101, 102, 107};
    QTest::newRow("conceding more than 1") << "goals"
                                           << "Conceding more than 1" << QList<qint64>{103, 108};
    QTest::newRow("all scores") << "goals"
                                << "<All Scores>" << all;
    // Competitive means league and cup, so both friendlies, 107 and 108, drop out.
    QTest::newRow("competitive") << "league"
                                 << "<All Competitive Games>"
                                 << QList<qint64>{101, 102, 103, 104, 105, 106};
    QTest::newRow("league games") << "league"
                                  << "<All League Games>" << QList<qint64>{101, 102, 104, 105};
    QTest::newRow("cup games") << "league"
                               << "<All Cup Games>" << QList<qint64>{103, 106};
    QTest::newRow("one competition") << "league"
                                     << "Friendly Match" << QList<qint64>{107, 108};
    // A league text of blanks alone keeps all eight, the same as the first entry.
    QTest::newRow("blank league") << "league"
                                  << "   " << all;
    QTest::newRow("managed") << "manager"
                             << "<All Managed Teams>" << QList<qint64>{104, 106};
    QTest::newRow("unmanaged: the week's edges excluded")
        << "manager"
        << "<All Unmanaged Teams>" << QList<qint64>{101, 102, 103, 105, 107, 108};
    QTest::newRow("one manager") << "manager"
                                 << "vs Mo O'Neil" << QList<qint64>{104, 106};
    // Using matches either end: 101 ends with Pressure, while 102, 107 and 108 start with it.
    QTest::newRow("using tactic") << "tactic"
                                  << "Using Pressure" << QList<qint64>{101, 102, 107, 108};
    QTest::newRow("starting tactic") << "tactic"
                                     << "Starting with Pressure" << QList<qint64>{102, 107, 108};
    QTest::newRow("ending tactic") << "tactic"
                                   << "Ending with Blanket" << QList<qint64>{103, 106};
    // Brook's tactic 12 reads as Standard, so this keeps the four Brook matches.
    QTest::newRow("opp tactic") << "oppTactic"
                                << "Opp Starting with Standard"
                                << QList<qint64>{101, 103, 105, 107};
    QTest::newRow("opp ending tactic")
        << "oppTactic"
        << "Opp Ending with Revolver" << QList<qint64>{102, 104, 106, 108};
    QTest::newRow("form") << "form"
                          << "Starting with 4 - 3 - 3" << QList<qint64>{103, 107, 108};
    QTest::newRow("end form") << "form"
                              << "Ending with 4 - 2 - 4" << QList<qint64>{101};
    QTest::newRow("opp form") << "oppForm"
                              << "Opp Using 5 - 3 - 2" << QList<qint64>{102, 104, 106, 108};
    QTest::newRow("with") << "play0"
                          << "With Ann" << QList<qint64>{101, 102, 104, 107};
    QTest::newRow("without") << "play0"
                             << "Without Ann" << QList<qint64>{103, 105, 106, 108};
    // Both play boxes must hold at once: Ann and Bob appear together only in 101 and 104.
    QTest::newRow("with on two boxes") << "play0+play3"
                                       << "With Ann|With Bob" << QList<qint64>{101, 104};
    // Only match 5, with no player rows, has neither player.
    QTest::newRow("without on two boxes") << "play1+play4"
                                          << "Without Ann|Without Bob" << QList<qint64>{105};
    QTest::newRow("opp player") << "oppPlay"
                                << "vs Zed" << QList<qint64>{101};
    // O'Brien plays only in match 3; the quote in the name must pass through the player filter.
    QTest::newRow("apostrophe in a name") << "play2"
                                          << "With O'Brien" << QList<qint64>{103};
    // An unknown player keeps nothing, which filterKeeps uses to check the empty-result message
    // and the empty totals.
    QTest::newRow("nobody of that name") << "play2"
                                         << "With Nobody" << QList<qint64>{};
}

void TestClubResults::filterKeeps() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QList<qint64>, kept);
    StatsDbFolder f;
    fillResults(f);
    auto db = openDb(f);
    ClubFilters filters = FirstFilterEntries();
    // Both columns split alike, so the i-th box takes the i-th text; a row with one box gives a
    // single pair.
    const QStringList boxes = box.split('+');
    const QStringList texts = text.split('|');
    for (int i = 0; i < boxes.size(); ++i) {
        const QString& b = boxes[i];
        const QString& t = texts[i];
        if (b == "opponent")
            filters.opponent = t;
        if (b == "venue")
            filters.venue = t;
        if (b == "goals")
            filters.goals = t;
        if (b == "league")
            filters.league = t;
        if (b == "manager")
            filters.manager = t;
        if (b == "tactic")
            filters.tactic = t;
        if (b == "oppTactic")
            filters.oppTactic = t;
        if (b == "form")
            filters.form = t;
        if (b == "oppForm")
            filters.oppForm = t;
        if (b == "oppPlay")
            filters.oppPlay = t;
        // The digits after play index filters.play, so play3 sets index 3.
        if (b.startsWith("play"))
            filters.play[b.mid(4).toUInt()] = t;
    }
    const ClubResults r = ReadClubResults(*db, kClub, filters);
    QCOMPARE(r.outcome, ClubResults::Outcome::Shown);
    QCOMPARE(codes(r), kept);
    // With nothing kept, the fourth detail line carries the message and no totals row is built.
    if (kept.isEmpty()) {
        QCOMPARE(r.details[3], QString("No Results Found - Choose Again"));
        QVERIFY(r.totals.isEmpty());
    }
}

void TestClubResults::summaryLines_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_GB") << "en_GB";
    QTest::newRow("de_DE") << "de_DE";
}

void TestClubResults::summaryLines() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QString, locale);
    // A default-constructed QLocale copies the current default, so it can be restored after the
    // read.
    const QLocale previous;
    // The reader formats percentages with the default locale, so each row expects that locale's
    // decimal separator.
    QLocale::setDefault(QLocale(locale));
    StatsDbFolder f;
    fillResults(f);
    auto db = openDb(f);
    ClubFilters filters = FirstFilterEntries();
    filters.league = "<All Competitive Games>";  // W W L D W W
    const ClubResults r = ReadClubResults(*db, kClub, filters);
    // Restored before the comparisons, since a failing QCOMPARE returns at once and would
    // otherwise leave this locale to later tests.
    QLocale::setDefault(previous);
    const QLocale shown(locale);
    // 4 of 6 is 66.67 percent; W W, then L D, then W W gives a longest winning streak of 2.
    QCOMPARE(r.details[0],
             "Wins  : 4  ( " + shown.toString(66.67, 'f', 2) + " % )  Biggest Streak of 2");
    QCOMPARE(r.details[1],
             "Draws : 1  ( " + shown.toString(16.67, 'f', 2) + "% )  Biggest Streak of 1");
    QCOMPARE(r.details[2],
             "Losses: 1  ( " + shown.toString(16.67, 'f', 2) + "% )  Biggest Streak of 1");
    // (120 + 100 + 80 + 90 + 110 + 140) / 6 = 106.67
    QCOMPARE(r.details[3], QString("Best performance of 140, average of 107"));
}

void TestClubResults::filterEntries() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillResults(f);
    auto db = openDb(f);
    const ClubFilterEntries e = ReadClubResults(*db, kClub, FirstFilterEntries()).entries;
    // Opponents in the order first met: Brook in match 1, Cross in match 2.
    QCOMPARE(e.opponent, (QStringList{"<All Opposition>", "vs Brook Town", "vs Cross United"}));
    // Group entries come first, then competitions in the order first played: game types 2, 13 and
    // 16 read as English Premier, League Cup and Friendly Match.
    QCOMPARE(e.league,
             (QStringList{"<<All Games>>", "<All Competitive Games>", "<All League Games>",
                          "<All Cup Games>", "English Premier", "League Cup", "Friendly Match"}));
    // Mo O'Neil is the only Cross manager tied to a shown match, so he alone gets an entry.
    QCOMPARE(e.manager, (QStringList{"<<All Managed / Unmanaged >>", "<All Managed Teams>",
                                     "<All Unmanaged Teams>", "vs Mo O'Neil"}));
    // Venue entries appear as the matches reveal them in date order: match 1 adds Any Home Games,
    // Home Wins and All Wins, match 2 Any Away Games and Away Wins, and so on up to Away Losses
    // from match 8.
    QCOMPARE(e.venue, (QStringList{"<<All Venues and Results>>", "<Any Home Games>", "Home Wins",
                                   "<All Wins>", "<Any Away Games>", "Away Wins", "Home Losses",
                                   "<All Losses>", "<Any Neutral Games>", "Neutral Draws",
                                   "<All Draws>", "Home Draws", "Away Losses"}));
    // Using entries first, then Starting and Ending, each in first-seen order; Ending with Snappy
    // comes last because match 4 is the first to end with it.
    QCOMPARE(e.tactic,
             (QStringList{"<Using All Tactics>", "Using Snappy", "Using Pressure", "Using Blanket",
                          "Starting with Snappy", "Starting with Pressure", "Starting with Blanket",
                          "Ending with Pressure", "Ending with Blanket", "Ending with Snappy"}));
    QCOMPARE(e.oppTactic, (QStringList{"<Opp Using All Tactics>", "Opp Using Standard",
                                       "Opp Using The Wall", "Opp Using Revolver",
                                       "Opp Starting with Standard", "Opp Starting with The Wall",
                                       "Opp Ending with Standard", "Opp Ending with Revolver"}));
    // Only the first four formation entries are fixed here.
    QCOMPARE(e.form.first(), QString("<Using All Formations>"));
    QCOMPARE(e.form.mid(1, 3),
             (QStringList{"Using 4 - 4 - 2", "Using 4 - 2 - 4", "Using 4 - 3 - 3"}));
    // Opponent formations 1 and 6 read as 4 - 3 - 3 and 5 - 3 - 2, each with Using, Starting and
    // Ending entries.
    QCOMPARE(e.oppForm, (QStringList{"<Opp Using All Formations>", "Opp Using 4 - 3 - 3",
                                     "Opp Using 5 - 3 - 2", "Opp Starting with 4 - 3 - 3",
                                     "Opp Starting with 5 - 3 - 2", "Opp Ending with 4 - 3 - 3",
                                     "Opp Ending with 5 - 3 - 2"}));
    // Players of every match read, not only those shown.
    QCOMPARE(e.play, (QStringList{"<Using All Players>", "With Ann", "Without Ann", "With Bob",
                                  "Without Bob", "With O'Brien", "Without O'Brien"}));
    // Zed from match 1 comes before Yan from match 2.
    QCOMPARE(e.oppPlay, (QStringList{"<Against All Players>", "vs Zed", "vs Yan"}));
    // Scored 2 1 0 3; conceded 0 2 1 3: no "less than 0", no "more than" the highest.
    QCOMPARE(e.goals, (QStringList{"<All Scores>",
                                   "Scoring 2",
                                   "Scoring less than 2",
                                   "Scoring more than 2",
                                   "Scoring 1",
                                   "Scoring less than 1",
                                   "Scoring more than 1",
                                   "Scoring 0",
                                   "Scoring more than 0",
                                   "Scoring 3",
                                   "Scoring less than 3",
                                   "Conceding 0",
                                   "Conceding more than 0",
                                   "Conceding 2",
                                   "Conceding less than 2",
                                   "Conceding more than 2",
                                   "Conceding 1",
                                   "Conceding less than 1",
                                   "Conceding more than 1",
                                   "Conceding 3",
                                   "Conceding less than 3"}));
}

void TestClubResults::totalsRows() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillResults(f);
    auto db = openDb(f);
    ClubFilters filters = FirstFilterEntries();
    filters.opponent = "vs Brook Town";
    filters.league = "<All League Games>";
    filters.goals = "Scoring 2";  // match 1 alone: Snappy->Pressure, 4-4-2->4-2-4, W, 120
    const ClubResults one = ReadClubResults(*db, kClub, filters);
    // One match gives five rows, one per level: all, then start tactic, end tactic, start
    // formation and end formation added in turn.
    QCOMPARE(one.totals.size(), 5);
    const QList<QStringList> expected = {
        {"All", "All", "All", "All"},
        {"Snappy", "All", "All", "All"},
        {"Snappy", "Pressure", "All", "All"},
        {"Snappy", "Pressure", "4 - 4 - 2", "All"},
        {"Snappy", "Pressure", "4 - 4 - 2", "4 - 2 - 4"},
    };
    for (int i = 0; i < 5; ++i) {
        const ClubTotalsRow& t = one.totals[i];
        QCOMPARE((QStringList{t.startTactic, t.endTactic, t.startFormation, t.endFormation}),
                 expected[i]);
        // Every level of the single match has the same key string and the same counts.
        QCOMPARE(t.key, QString("0000001"));
        QCOMPARE(t.played, 1);
        QCOMPARE(t.wins, 1);
        QCOMPARE(t.averagePerformance, 120);
        QCOMPARE(t.bestPerformance, 120);
    }

    // Three Snappy starts in the league and the cup semi: 120 + 90 + 110 + 140 over 4 = 115;
    // the friendlies (Pressure, 0 wins) come last.
    const ClubResults all = ReadClubResults(*db, kClub, FirstFilterEntries());
    QCOMPARE(all.totals.first().startTactic, QString("All"));
    QCOMPARE(all.totals.first().played, 8);
    QCOMPARE(all.totals.first().wins, 4);
    QCOMPARE(all.totals.first().losses, 2);
    QCOMPARE(all.totals.first().draws, 2);
    // 750 over 8 is 93.75, shown here as 93, while the summary line rounds its average.
    QCOMPARE(all.totals.first().averagePerformance, 93);  // 750 / 8
    QCOMPARE(all.totals.first().bestPerformance, 140);
    // Totals rows never gain wins from one row to the next.
    for (int i = 1; i < all.totals.size(); ++i) {
        QVERIFY(all.totals[i - 1].wins >= all.totals[i].wins);
    }
    // The start-tactic level for Snappy, not one of the deeper rows that also start with Snappy.
    const auto snappy = std::find_if(all.totals.begin(), all.totals.end(), [](const auto& t) {
        return t.startTactic == "Snappy" && t.endTactic == "All";
    });
    QVERIFY(snappy != all.totals.end());
    QCOMPARE(snappy->played, 4);
    QCOMPARE(snappy->wins, 3);
    QCOMPARE(snappy->draws, 1);
    // (120 + 90 + 110 + 140) / 4 = 115, over matches 1, 4, 5 and 6.
    QCOMPARE(snappy->averagePerformance, 115);
}

void TestClubResults::totalsCountZeroLevelsOnce() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    addTwoClubs(f);
    // Tactic 8 then 0, formation 0 then 15, and perf sum 250 over three matches: 83.
    const QDate d(2025, 8, 2);
    // Every match has start tactic 8, end tactic 0, start formation 0 and end formation 15.
    addMatch(f, 1, d, 2, 51, {"OHR", "H", 1, 8, 0, 0, 15, 100, {}}, kBrook);
    addMatch(f, 2, d.addDays(7), 2, 52, {"OHR", "H", 1, 8, 0, 0, 15, 100, {}}, kBrook);
    addMatch(f, 3, d.addDays(14), 2, 53, {"OHR", "H", 0, 8, 0, 0, 15, 50, {}}, kBrook);
    auto db = openDb(f);
    const ClubResults r = ReadClubResults(*db, kClub, FirstFilterEntries());
    // Cells (0,0,0,0), (8,0,0,0) and (8,0,0,15): each counts every match once.
    QCOMPARE(r.totals.size(), 3);
    for (const ClubTotalsRow& t : r.totals) {
        QCOMPARE(t.played, 3);
        QCOMPARE(t.wins, 2);
        // 250 over 3 is 83.33, shown as 83.
        QCOMPARE(t.averagePerformance, 83);
        QCOMPARE(t.bestPerformance, 100);
    }
    // The deepest row names formation 15 as 2 - 4 - 4.
    QCOMPARE(r.totals[2].endFormation, QString("2 - 4 - 4"));
}

void TestClubResults::unknownCodesShowQuestionMarks() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    addTwoClubs(f);
    const QDate d(2025, 8, 2);
    // Game type 60, round 40, tactic 24 and formation 17 get no names, so each is shown as a
    // question mark.
    addMatch(f, 1, d, 60, 40, {"OHR", "H", 1, 24, 1, 17, 2, 100, {}}, kBrook);
    addMatch(f, 2, d.addDays(7), 2, 51, {"OHR", "H", 0, 1, 1, 2, 2, 60, {}}, kBrook);
    auto db = openDb(f);
    const ClubResults r = ReadClubResults(*db, kClub, FirstFilterEntries());
    QCOMPARE(r.rows.size(), 2);
    QCOMPARE(r.rows[0].startTactic, QString("?"));
    QCOMPARE(r.rows[0].startFormation, QString("?"));
    // Competition and round each become ?, joined by a space.
    QCOMPARE(r.rows[0].matchType, QString("? ?"));
    // Shown and counted in the summary, left out of the totals only.
    QCOMPARE(r.details[0].left(12), QString("Wins  : 1  ("));
    // Only match 2 reaches the totals, so the All row holds one match at performance 60.
    QCOMPARE(r.totals.first().played, 1);
    QCOMPARE(r.totals.first().averagePerformance, 60);
}

void TestClubResults::unknownClubAndNoMatches() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    f.addClub("OHR", kClub);
    auto db = openDb(f);
    // A name with no club row ends at NoClub.
    QCOMPARE(ReadClubResults(*db, "Nowhere", FirstFilterEntries()).outcome,
             ClubResults::Outcome::NoClub);
    int calls = 0;
    // The progress callback counts its calls; a club with no team rows must report NoMatches
    // without calling it.
    const ClubResults none =
        ReadClubResults(*db, kClub, FirstFilterEntries(), [&](int, int) { ++calls; });
    QCOMPARE(none.outcome, ClubResults::Outcome::NoMatches);
    QCOMPARE(none.teamRows, 0);
    QCOMPARE(calls, 0);
}

void TestClubResults::windowShowsResults() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillResults(f);
    addPadding(f);
    Main& main = Main::instance();
    main.show();
    pickClub(main, kClub);
    auto* view = child<QTreeView>(main, "CommonView");
    // Waits for the results view; on timeout the status label's text becomes the failure message.
    QTRY_VERIFY2_WITH_TIMEOUT(view->isVisible(), qPrintable(child<QLabel>(main, "Status")->text()),
                              kOutcomeCeilingMs);
    // 45 padding friendlies and the 8 matches of fillResults.
    QCOMPARE(view->model()->rowCount(), 53);
    // Column 10 holds the match code, hidden, and rowTexts still reads it as the last cell.
    QVERIFY(view->isColumnHidden(10));
    // Row 45 is the first 2025 match, after the 45 padding rows from 2020.
    QCOMPARE(rowTexts(view, 45),
             (QStringList{"02/08/2025", "English Premier Match 1", "H", "Brook Town", "W", "2 - 0",
                          "120", "4 - 4 - 2", "Snappy", "3", "101"}));
    // Each row's first cell carries a map with the date and the match code under Qt::UserRole.
    const QVariantMap value = view->model()->index(45, 0).data(Qt::UserRole).toMap();
    QCOMPARE(value["date"].toDate(), QDate(2025, 8, 2));
    QCOMPARE(value["code"].toLongLong(), 101);
    // Picking the club stores its code in the shared viewer model's selection.
    QCOMPARE(viewerModel().Selection.CurClubCode, QString("OHR"));
    QCOMPARE(child<QLabel>(main, "Status")->text(),
             QString("Click on game to see detail, or double click totals box to auto filter"));
    QVERIFY(child<QPushButton>(main, "btnManager")->isVisible());

    // Filter boxes: first entry on top and as the text; sorted and unsorted.
    auto* league = child<QComboBox>(main, "fltLeague");
    // The window lists the league box sorted, so Cup comes before League here while the reader
    // gives League first.
    QCOMPARE(league->currentText(), QString("<<All Games>>"));
    QCOMPARE(boxEntries(league), (QStringList{"<<All Games>>", "<All Competitive Games>",
                                              "<All Cup Games>", "<All League Games>",
                                              "English Premier", "Friendly Match", "League Cup"}));
    // Unsorted, in the order found: the 2020 friendlies have tactic 0, which the viewer calls
    // "All".
    auto* tactic = child<QComboBox>(main, "fltTactic");
    QCOMPARE(tactic->itemText(1), QString("Using All"));
    QCOMPARE(tactic->itemText(2), QString("Using Snappy"));
    // All five player boxes start on their first entry.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(child<QComboBox>(main, "fltPlay", i)->currentText(),
                 QString("<Using All Players>"));
    }

    // The W W L D W W example through the window.
    league->setCurrentIndex(league->findText("<All Competitive Games>"));
    auto* goals = child<QComboBox>(main, "fltGoals");
    // Refresh runs the read again over the six competitive matches, W W L D W W.
    QTest::mouseClick(child<QPushButton>(main, "btnGo"), Qt::LeftButton);
    QCOMPARE(view->model()->rowCount(), 6);
    QCOMPARE(child<QLabel>(main, "Detail", 0)->text(),
             "Wins  : 4  ( " + QLocale().toString(66.67, 'f', 2) + " % )  Biggest Streak of 2");
    QCOMPARE(child<QLabel>(main, "Detail", 3)->text(),
             QString("Best performance of 140, average of 107"));
    QCOMPARE(goals->currentText(), QString("<All Scores>"));

    // An edited text that is not in the list still filters: nine goals match nothing.
    goals->setEditText("Scoring 9");
    QTest::mouseClick(child<QPushButton>(main, "btnGo"), Qt::LeftButton);
    QCOMPARE(view->model()->rowCount(), 0);
    QCOMPARE(child<QLabel>(main, "Detail", 0)->text(), QString());
    QCOMPARE(child<QLabel>(main, "Detail", 3)->text(), QString("No Results Found - Choose Again"));
    QCOMPARE(child<QTreeView>(main, "TotalView")->model()->rowCount(), 0);
    // The league box keeps its seven entries after an empty result.
    QCOMPARE(boxEntries(league).size(), 7);
}

void TestClubResults::clearAndAnotherClub() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillResults(f);
    addPadding(f);
    // Ten Brook matches against Cross in 2021, written after addPadding, so its UPDATE does not
    // reach them.
    f.addMatches("BRK", 10, "CRS", QDate(2021, 1, 2));
    Main& main = Main::instance();
    main.show();
    pickClub(main, kClub);
    auto* opponent = child<QComboBox>(main, "fltOpponent");
    auto* venue = child<QComboBox>(main, "fltVenue");
    opponent->setCurrentIndex(opponent->findText("vs Cross United"));
    // Away Wins against Cross keeps matches 2 and 6.
    venue->setEditText("Away Wins");
    QTest::mouseClick(child<QPushButton>(main, "btnGo"), Qt::LeftButton);
    auto* view = child<QTreeView>(main, "CommonView");
    QCOMPARE(view->model()->rowCount(), 2);
    // Clear puts each box back on its first entry.
    QTest::mouseClick(child<QPushButton>(main, "btnClear"), Qt::LeftButton);
    QCOMPARE(opponent->currentText(), QString("<All Opposition>"));
    QCOMPARE(venue->currentText(), QString("<<All Venues and Results>>"));
    // No new run until Refresh.
    QCOMPARE(view->model()->rowCount(), 2);
    QTest::mouseClick(child<QPushButton>(main, "btnGo"), Qt::LeftButton);
    QCOMPARE(view->model()->rowCount(), 53);

    // An edited opponent text must not survive a change of club.
    opponent->setEditText("vs Cross United");
    pickClub(main, "Brook Town");
    QCOMPARE(opponent->currentText(), QString("<All Opposition>"));
    QVERIFY(boxEntries(opponent).contains("vs O'Hara Rovers"));
    QVERIFY(boxEntries(opponent).contains("vs Cross United"));
    // Brook's 4 matches against the Rovers in fillResults, its 10 against Cross and the 45 padding
    // matches.
    QCOMPARE(view->model()->rowCount(), 4 + 10 + 45);
}

void TestClubResults::totalsDoubleClickFilters() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillResults(f);
    addPadding(f);
    Main& main = Main::instance();
    main.show();
    pickClub(main, kClub);
    auto* totals = child<QTreeView>(main, "TotalView");
    // Padding and fillResults together give more than five totals rows.
    QVERIFY(totals->model()->rowCount() > 5);
    int row = -1;
    // Finds the row with start tactic Snappy, end tactic Pressure, start formation 4 - 4 - 2 and
    // end formation All; column 0 is not checked.
    for (int i = 0; i < totals->model()->rowCount(); ++i) {
        const QStringList t = rowTexts(totals, i);
        if (t[1] == "Snappy" && t[2] == "Pressure" && t[3] == "4 - 4 - 2" && t[4] == "All")
            row = i;
    }
    QVERIFY(row >= 0);
    const QModelIndex index = totals->model()->index(row, 1);
    // Scrolls first so the row is on screen and the double-click lands on it.
    totals->scrollTo(index);
    const QPoint at = totals->visualRect(index).center();
    doubleClickAt(totals, at);
    // The double-click sets the Starting entries for tactic and formation and runs the read again.
    QCOMPARE(child<QComboBox>(main, "fltTactic")->currentText(), QString("Starting with Snappy"));
    QCOMPARE(child<QComboBox>(main, "fltForm")->currentText(), QString("Starting with 4 - 4 - 2"));
    // Snappy and 4-4-2 starts: matches 1, 4, 5 and 6; the end tactic does not filter.
    QCOMPARE(child<QTreeView>(main, "CommonView")->model()->rowCount(), 4);

    // The "All" row back to the first entries; a click below the rows does nothing.
    const QModelIndex top = totals->model()->index(0, 1);
    QCOMPARE(top.data().toString(), QString("All"));
    totals->scrollTo(top);
    doubleClickAt(totals, totals->visualRect(top).center());
    QCOMPARE(child<QComboBox>(main, "fltTactic")->currentText(), QString("<Using All Tactics>"));
    QCOMPARE(child<QComboBox>(main, "fltForm")->currentText(), QString("<Using All Formations>"));
    QCOMPARE(child<QTreeView>(main, "CommonView")->model()->rowCount(), 53);

    // No totals row at all: a double-click changes nothing.
    child<QComboBox>(main, "fltGoals")->setEditText("Scoring 9");
    QTest::mouseClick(child<QPushButton>(main, "btnGo"), Qt::LeftButton);
    QCOMPARE(totals->model()->rowCount(), 0);
    child<QComboBox>(main, "fltTactic")->setEditText("Using Snappy");
    // In a view with no rows, the point (10, 10) hits no row.
    doubleClickAt(totals, QPoint(10, 10));
    QCOMPARE(child<QComboBox>(main, "fltTactic")->currentText(), QString("Using Snappy"));
}

void TestClubResults::aRunHoldsTheCommands() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillResults(f);
    addPadding(f);
    Main& main = Main::instance();
    main.show();
    // Looked at while the run lets the window's events through.
    QStringList enabledDuringRun;
    // busy records Main::Busy at the moment the timer fires.
    bool busy = false;
    // A zero-delay timer fires on the next pass of the event loop; QVERIFY(busy) below checks that
    // this pass came during the run started by pickClub.
    QTimer::singleShot(0, &main, [&] {
        busy = main.Busy();
        for (const char* name : {"Combo1", "btnGo", "btnClear", "BtnBack", "fltOpponent",
                                 "fltGoals", "fltPlay_4", "CommonView", "TotalView"}) {
            if (child<QWidget>(main, name)->isEnabled())
                enabledDuringRun.append(name);
        }
        // Clicks Clear while the run holds the commands; the run still ends with all 53 rows.
        QTest::mouseClick(child<QPushButton>(main, "btnClear"), Qt::LeftButton);
    });
    pickClub(main, kClub);
    QVERIFY(busy);
    QCOMPARE(enabledDuringRun, QStringList());
    QCOMPARE(child<QTreeView>(main, "CommonView")->model()->rowCount(), 53);
    // Once the run ends, the commands are enabled again.
    QVERIFY(child<QPushButton>(main, "btnGo")->isEnabled());
    QVERIFY(child<QComboBox>(main, "Combo1")->isEnabled());
}

void TestClubResults::demoClubScreenshot() {
    SKIP_UNLESS_IN_THIS_PART();
    ProgramFolderFixture folder;
    QString error;
    // Writes the demo history into main.mdb; on failure the error text becomes the message.
    QVERIFY2(placeDemoStatsHistory(folder.file("main.mdb"), &error), qPrintable(error));
    Main& main = Main::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main, kOutcomeCeilingMs));
    auto* combo = child<QComboBox>(main, "Combo1");
    // Picks the second entry in the club list.
    pickClub(main, combo->itemText(1));
    QVERIFY(child<QTreeView>(main, "CommonView")->model()->rowCount() > 0);
    QVERIFY(child<QTreeView>(main, "TotalView")->model()->rowCount() > 0);
    // Saves a picture of the whole window to the test output folder.
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_club_results.png"));
}

// The boxes are narrower than many of their entries ("<<All Venues and Results>>", "Opp Starting
// with " and a tactic, "vs " and a twenty-letter club): each list opens as wide as its longest
// entry, while the boxes keep their places.
void TestClubResults::filterListsShowTheirEntriesWhole() {
    SKIP_UNLESS_IN_THIS_PART();
    ProgramFolderFixture folder;
    QString error;
    QVERIFY2(placeDemoStatsHistory(folder.file("main.mdb"), &error), qPrintable(error));
    Main& main = Main::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main, kOutcomeCeilingMs));
    // A club of Kingsbridge Athletic's league, the longest name among the opponents.
    pickClub(main, "Kingsmoor Rovers");
    QTRY_VERIFY_WITH_TIMEOUT(child<QTreeView>(main, "CommonView")->isVisible(), kOutcomeCeilingMs);
    // The opponent with the longest name must be listed, at some place after the first entry.
    QVERIFY(child<QComboBox>(main, "fltOpponent")->findText("vs Kingsbridge Athletic") > 0);
    auto* oppForm = child<QComboBox>(main, "fltOppForm");
    // Kept to show afterwards that opening the lists neither moves nor resizes the box.
    const QRect oppFormPlace = oppForm->geometry();
    const QStringList boxes = {"Combo1",     "fltLeague",  "fltVenue",   "fltOpponent",
                               "fltManager", "fltGoals",   "fltTactic",  "fltOppTac",
                               "fltForm",    "fltOppForm", "fltOppPlay", "fltPlay_0",
                               "fltPlay_1",  "fltPlay_2",  "fltPlay_3",  "fltPlay_4"};
    for (const QString& name : boxes) {
        auto* box = child<QComboBox>(main, name);
        QVERIFY2(box->count() > 1, qPrintable(name));
        // Each box must give an empty string; any text it returns goes into the failure message
        // with the box name.
        const QString cut = viewerwindow::firstEntryCutShort(box);
        QVERIFY2(cut.isEmpty(), qPrintable(name + ": " + cut));
    }
    QCOMPARE(oppForm->geometry(), oppFormPlace);
    // Saves the window with the opponent formation list open.
    QVERIFY(viewerwindow::grabWithList(main, oppForm)
                .save(testOutputFolder() + "/viewer_club_filter_list.png"));
}

// Creates the application and runs each private slot of TestClubResults in declaration order.
QTEST_MAIN(TestClubResults)
#include "tst_club_results.moc"
