/*
 * Builds small stats databases row by row through StatsDbFolder, reads a player's records with
 * ReadPlayerRecords, and checks every cell, header, column width, count and value list against
 * tables written out by hand. The later slots drive the player tab of the Main window the way a
 * manager would: pickPlayer, radio buttons, Refresh and double-clicks, checking what shows, what
 * is hidden and what is disabled. Main::instance() is one shared window, so cleanup unloads the
 * viewer after each test and the next one starts fresh. initTestCase loads the code tables once,
 * before any slot turns codes into texts.
 */
#include <QtTest>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>

#include "platform/SqlDatabase.h"
#include "platform/gui/FormRegistry.h"
#include "shared/StatsCodeTables.h"
#include "stats_db_fixture.h"
#include "support/DemoGameFolder.h"
#include "viewer/forms/Main.h"
#include "viewer/players/PlayerRecords.h"
#include "viewer/window/CodeTexts.h"
#include "viewer/window/ViewerModel.h"
#include "viewer_window_fixture.h"

// A player's records: the rows of an outfield player and of a goalkeeper read from a small
// database whose every cell is worked out by hand, the games left out, the team-mate filters, and
// the player tab driven as a manager drives it.
class TestPlayerRecords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    // Each *_data slot fills the table its namesake reads with QFETCH, and Qt runs that body once
    // per row.
    void involvement_data();
    void involvement();
    void matchTypeTexts_data();
    void matchTypeTexts();
    void outfieldRows();
    void keeperRows();
    void keeperFromLatestMatch();
    void valueLists();
    void teamMateFilters_data();
    void teamMateFilters();
    void bestPerformanceRounding();
    void windowShowsRecords();
    void keeperWindowAndViewSwitches();
    void doubleClickOpensTheGame();
    void noGamesLeavesTheTabUsable();
    void aRunHoldsTheCommands();
    void demoPlayerScreenshots();
};

namespace {

using viewerwindow::pickPlayer;

// These names go into the inserted rows and are also the names looked up, so the expected tables
// and the queries refer to the same players.
const QString kAnn = "Ann Lee";
const QString kKim = "Kim Oak";

// One MatchTeam row. Braced initialisers follow field order, so {"OHR", "H", 3, 8, 1, 2, 3} means
// start tactic 8, end tactic 1, start formation 2 and end formation 3.
struct Side {
    const char* club;
    const char* venue;
    int score;
    // These defaults let a side given only club, venue and score still fill every MatchTeam
    // column.
    int startTactic = 1;
    int endTactic = 1;
    int startForm = 2;
    int endForm = 2;
};

// Values are bound by position, so their order must match the column list.
void addMatch(const StatsDbFolder& f, qint64 code, const QDate& date, int gameType, int roundType) {
    f.exec("INSERT INTO MatchMain (MatchCode, Date, GameType, RoundType) VALUES (?, ?, ?, ?)",
           {code, date, gameType, roundType});
}

void addSide(const StatsDbFolder& f, qint64 code, const Side& s) {
    f.exec(
        "INSERT INTO MatchTeam (MatchCode, Club, Venue, Score, StartTactic, EndTactic, "
        "StartFormation, EndFormation) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {code, s.club, s.venue, double(s.score), s.startTactic, s.endTactic, s.startForm,
         s.endForm});
}

// A player's row: the figures in the order success / attempts of pass, cross, tackle, dribble,
// shot, header and control.
struct PlayerRow {
    QString club;
    QString name;
    int number;
    double position;
    double perf;
    double timeSub = 0;
    int booked = 0;
    int sentOff = 0;
    std::array<double, 14> figures{};
};

// The two control figures are bound as integers and the rest as doubles, so a fractional attempts
// count such as Ann's 5.5 crosses reaches the row unrounded as "3 / 5.5".
void addPlayer(const StatsDbFolder& f, qint64 code, const PlayerRow& p) {
    const auto& n = p.figures;
    f.exec(
        "INSERT INTO MatchPlayer (MatchCode, Club, PlayerName, Number, Position, Perf, TimeSub, "
        "BookedTime, SentOffTime, PassSuccess, PassAttempts, CrossSuccess, CrossAttempts, "
        "TackleSuccess, TackleAttempts, DribbleSuccess, DribbleAttempts, ShotSuccess, "
        "ShotAttempts, HeaderSuccess, HeaderAttempts, ControlSuccess, ControlAttempts) VALUES "
        "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {code,      p.club, p.name, p.number, p.position, p.perf,     p.timeSub, p.booked,
         p.sentOff, n[0],   n[1],   n[2],     n[3],       n[4],       n[5],      n[6],
         n[7],      n[8],   n[9],   n[10],    n[11],      int(n[12]), int(n[13])});
}

// Ann Lee of O'Hara Rovers and Kim Oak, Brook Town's goalkeeper:
//  201 02/08 English Premier Match 1   OHR H 3 - 1 BRK  Ann full game, booked, 2 goals 1 assist
//                                                       Kim in goal, scored (not counted), assist
//  202 09/08 League Cup QF             OHR A 1 - 1 CRS  Ann 14, off at 60, booked and sent off
//  203 16/08 Friendly Match Unknown    OHR H 0 - 2 BRK  Ann unused on the bench; Kim in goal
//  204 16/08 against a club without a Clubs row: left out
//  205 23/08 without the opposing team row: left out
//  206 no match row: not read
//  207 30/08 unknown competition, round and tactic   OHR A 1 - 0 CRS  Ann on at 93
void fillRecords(const StatsDbFolder& f) {
    // ZZZ is never added as a club, and that alone is what leaves match 204 out.
    f.addClub("OHR", "O'Hara Rovers");
    f.addClub("BRK", "Brook Town");
    f.addClub("CRS", "Cross United");
    // Later matches fall at +7, +14, +21 and +28 days, so 203 and 204 share 16/08.
    const QDate d(2025, 8, 2);

    addMatch(f, 201, d, 2, 51);
    // O'Hara's start tactic 8 and its formations 2 and 3 here are among the entries valueLists
    // expects.
    addSide(f, 201, {"OHR", "H", 3, 8, 1, 2, 3});
    addSide(f, 201, {"BRK", "A", 1, 12, 12, 1, 1});
    // Number 7, position 6, perf 64.4, no substitution time and a booking at 30 give "Full Game",
    // "MIDC" and "Yellow" in her first row.
    addPlayer(f, 201,
              {"OHR", kAnn, 7, 6, 64.4, 0, 30, 0, {12, 20, 3, 5.5, 4, 6, 2, 3, 1, 4, 0, 1, 5, 6}});
    addPlayer(f, 201, {"OHR", "Bob Ray", 9, 9, 50});
    addPlayer(f, 201, {"OHR", "Dan O'Neil", 10, 8, 45});
    addPlayer(f, 201,
              {"BRK", kKim, 1, 1, 71, 0, 0, 0, {8, 15, 2, 2, 3, 4, 1, 1, 6, 9, 0, 0, 1, 1}});
    addPlayer(f, 201, {"BRK", "Zed Ash", 7, 9, 40});
    f.addGoal(201, "OHR", 3, 7, 0, 3);
    f.addGoal(201, "OHR", 3, 7, 9, 5);
    f.addGoal(201, "OHR", 5, 9, 7, 2);
    f.addGoal(201, "BRK", 2, 1, 7, 4);  // Kim's, with Zed's assist: BRK's number 7, not Ann
    f.addGoal(201, "BRK", 2, 7, 1, 4);

    addMatch(f, 202, d.addDays(7), 13, 21);
    addSide(f, 202, {"CRS", "H", 1, 7, 9, 6, 6});
    addSide(f, 202, {"OHR", "A", 1, 1, 2, 2, 2});
    addPlayer(f, 202,
              {"OHR", kAnn, 14, 7, 64.2, 60, 30, 75, {10, 11, 0, 0, 1, 2, 0, 0, 0, 0, 2, 3, 4, 4}});
    addPlayer(f, 202, {"CRS", "Yan Ito", 4, 3, 60});

    addMatch(f, 203, d.addDays(14), 16, 50);
    addSide(f, 203, {"OHR", "H", 0});
    addSide(f, 203, {"BRK", "A", 2});
    // Number 12 with perf 0 is the unused-substitute case: 0 minutes, blank card and zero figures
    // throughout.
    addPlayer(f, 203, {"OHR", kAnn, 12, 6, 0});
    addPlayer(f, 203, {"BRK", kKim, 1, 1, 55, 0, 0, 0, {1, 2, 0, 0, 5, 5, 0, 0, 3, 3, 0, 0, 0, 0}});

    addMatch(f, 204, d.addDays(14), 2, 1);
    addSide(f, 204, {"OHR", "N", 5});
    addSide(f, 204, {"ZZZ", "N", 0});
    addPlayer(f, 204, {"OHR", kAnn, 6, 6, 99});

    addMatch(f, 205, d.addDays(21), 2, 52);
    // Only one side is inserted, so the opponent's row is absent.
    addSide(f, 205, {"OHR", "H", 4});
    addPlayer(f, 205, {"OHR", kAnn, 6, 6, 98});

    // A MatchPlayer row with no MatchMain row counts toward storedRows but not toward gamesRead.
    addPlayer(f, 206, {"OHR", kAnn, 6, 6, 97});

    addMatch(f, 207, d.addDays(28), 60, 40);
    // Tactic 30, formation 17, game type 60 and round 40 are all unknown codes. They show as "?",
    // and the match type comes out as "? ?".
    addSide(f, 207, {"OHR", "A", 1, 30, 1, 17, 2});
    addSide(f, 207, {"CRS", "H", 0, 7, 7, 6, 6});
    // Number 5 coming on at 93 is a "Sub Appearance" of 1 minute. As the latest match, its
    // position 10 becomes lastPosition and shows as "STRR".
    addPlayer(f, 207, {"OHR", kAnn, 5, 10, 70.5, 93});
}

// There are 28 columns. The game view shows 0 to 10, and Code and ShortTeam (11 and 12) have zero
// width. The player view starts at the second "Team".
const QStringList kOutfieldHeaders = {
    "Date",      "Match Type", "Involvement", "Perf",    "Venue",   "Team",      "Opponent",
    "Result",    "Score",      "Goals",       "Assists", "Code",    "ShortTeam", "Team",
    "Opponent",  "Perf",       "Mins",        "Pos",     "Passing", "Crossing",  "Tackling",
    "Dribbling", "Shooting",   "Heading",     "Control", "Card",    "Goals",     "Assists"};

// The layout is the same as the outfield one except columns 18 to 24, where a keeper's skills are
// named and the last three carry "NotUsed".
const QStringList kKeeperHeaders = {
    "Date",     "Match Type", "Involvement", "Perf",    "Venue",   "Team",      "Opponent",
    "Result",   "Score",      "Goals",       "Assists", "Code",    "ShortTeam", "Team",
    "Opponent", "Perf",       "Mins",        "Pos",     "Kicking", "Handling",  "One on One",
    "Saves",    "NotUsed",    "NotUsed",     "NotUsed", "Card",    "Goals",     "Assists"};

// clang-format off
const QList<QStringList> kAnnRows = {
    {"02/08/2025", "English Premier Match 1", "Full Game", "64.4", "H", "O'Hara Rovers",
     "Brook Town", "W", "3 - 1", "2", "1", "201", "OHR", "O'Hara Rovers", "Brook Town", "64.4",
     "90", "MIDC", "12 / 20", "3 / 5.5", "4 / 6", "2 / 3", "1 / 4", "0 / 1", "5 / 6", "Yellow",
     "2", "1"},
    {"09/08/2025", "League Cup QF", "Start, Substituted", "64.2", "A", "O'Hara Rovers",
     "Cross United", "D", "1 - 1", "0", "0", "202", "OHR", "O'Hara Rovers", "Cross United",
     "64.2", "60", "MIDR", "10 / 11", "0 / 0", "1 / 2", "0 / 0", "0 / 0", "2 / 3", "4 / 4", "Red",
     "0", "0"},
    {"16/08/2025", "Friendly Match Unknown", "Unused Substitute", "0", "H", "O'Hara Rovers",
     "Brook Town", "L", "0 - 2", "0", "0", "203", "OHR", "O'Hara Rovers", "Brook Town", "0", "0",
     "MIDC", "0 / 0", "0 / 0", "0 / 0", "0 / 0", "0 / 0", "0 / 0", "0 / 0", "", "0", "0"},
    {"30/08/2025", "? ?", "Sub Appearance", "70.5", "A", "O'Hara Rovers", "Cross United", "W",
     "1 - 0", "0", "0", "207", "OHR", "O'Hara Rovers", "Cross United", "70.5", "1", "STRR",
     "0 / 0", "0 / 0", "0 / 0", "0 / 0", "0 / 0", "0 / 0", "0 / 0", "", "0", "0"},
};

// Kim's pass and cross under "Kicking" and "Handling", his tackles under "One on One", his shots
// faced under "Saves"; his own goal not counted, his assist counted.
const QList<QStringList> kKimRows = {
    {"02/08/2025", "English Premier Match 1", "Full Game", "71", "A", "Brook Town",
     "O'Hara Rovers", "L", "1 - 3", "0", "1", "201", "BRK", "Brook Town", "O'Hara Rovers", "71",
     "90", "AGKP", "8 / 15", "2 / 2", "3 / 4", "6 / 9", "", "", "", "", "0", "1"},
    {"16/08/2025", "Friendly Match Unknown", "Full Game", "55", "A", "Brook Town",
     "O'Hara Rovers", "W", "2 - 0", "0", "0", "203", "BRK", "Brook Town", "O'Hara Rovers", "55",
     "90", "AGKP", "1 / 2", "0 / 0", "5 / 5", "3 / 3", "", "", "", "", "0", "0"},
};
// clang-format on

std::unique_ptr<platform::SqlDatabase> openDb(const StatsDbFolder& f) {
    // Each test opens the file only after filling it, so the reader sees every inserted row.
    return platform::SqlDatabase::openExisting(f.databasePath());
}

// Only the text cells are kept, so one QCOMPARE can check the whole table.
QList<QStringList> cells(const PlayerRecords& r) {
    QList<QStringList> rows;
    for (const PlayerResultRow& row : r.rows)
        rows.append(row.cells);
    return rows;
}

QStringList headers(const QList<PlayResColumn>& columns) {
    QStringList list;
    for (const PlayResColumn& c : columns)
        list.append(c.header);
    return list;
}

// The columns a manager sees.
QList<int> shownColumns(const QTreeView* view) {
    QList<int> shown;
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        if (!view->isColumnHidden(c) && view->columnWidth(c) > 0)
            shown.append(c);
    }
    return shown;
}

// Both ends are included: range(0, 10) holds 11 columns.
QList<int> range(int first, int last) {
    QList<int> list;
    for (int i = first; i <= last; ++i)
        list.append(i);
    return list;
}

}  // namespace

void TestPlayerRecords::initTestCase() {
    // initTestCase runs once before the first slot, so every test shares these tables.
    InitStatsTables(StatsProgram::Tallyview);
}

void TestPlayerRecords::cleanup() {
    // Qt calls cleanup after each test function, so the singleton window never carries one test's
    // state into the next.
    viewerwindow::unloadViewer();
}

void TestPlayerRecords::involvement_data() {
    QTest::addColumn<double>("timeSub");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("booked");
    QTest::addColumn<int>("sentOff");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("card");
    // The shirt number alone separates the cases: 11 and 4 start, 7 comes on, 14 is taken off and
    // 12 sits unused.
    QTest::newRow("full game") << 0.0 << 11 << 0 << 0 << "Full Game" << 90 << "";
    QTest::newRow("full game, booked") << 0.0 << 4 << 30 << 0 << "Full Game" << 90 << "Yellow";
    // A sending-off gives "Red" whether or not a booking came first.
    QTest::newRow("booked and sent off") << 0.0 << 4 << 30 << 75 << "Full Game" << 90 << "Red";
    QTest::newRow("sent off only") << 0.0 << 4 << 0 << 75 << "Full Game" << 90 << "Red";
    QTest::newRow("sub on at 60") << 60.0 << 7 << 0 << 0 << "Sub Appearance" << 30 << "";
    QTest::newRow("sub on at 90") << 90.0 << 7 << 0 << 0 << "Sub Appearance" << 0 << "";
    // Coming on at 93 still counts one minute, not a negative one. Coming on at 90 counts zero.
    QTest::newRow("sub on in added time") << 93.0 << 7 << 0 << 0 << "Sub Appearance" << 1 << "";
    QTest::newRow("substituted at 60")
        << 60.0 << 14 << 20 << 0 << "Start, Substituted" << 60 << "Yellow";
    QTest::newRow("unused substitute") << 0.0 << 12 << 0 << 0 << "Unused Substitute" << 0 << "";
}

void TestPlayerRecords::involvement() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(double, timeSub);
    QFETCH(int, number);
    QFETCH(int, booked);
    QFETCH(int, sentOff);
    QFETCH(QString, text);
    QFETCH(int, minutes);
    QFETCH(QString, card);
    // Involvement depends only on substitution time and number, while the card text is worked out
    // separately from the two card times.
    const GameInvolvement i = InvolvementOf(timeSub, number);
    QCOMPARE(InvolvementText(i.code), text);
    QCOMPARE(i.minutes, minutes);
    QCOMPARE(CardText(booked, sentOff), card);
}

void TestPlayerRecords::matchTypeTexts_data() {
    QTest::addColumn<int>("gameType");
    QTest::addColumn<int>("roundType");
    QTest::addColumn<QString>("text");
    // Rounds 51, 52 and 57 read as Match 1, 2 and 7. Round 50 reads "Unknown", and an unknown
    // round or competition reads "?".
    QTest::newRow("numbered match") << 2 << 57 << "English Premier Match 7";
    QTest::newRow("first numbered match") << 2 << 51 << "English Premier Match 1";
    QTest::newRow("round without a name") << 16 << 50 << "Friendly Match Unknown";
    QTest::newRow("first round") << 13 << 1 << "League Cup Last 512 1st Leg";
    QTest::newRow("viewer's competition 1") << 1 << 21 << "Spanish Premier QF";
    QTest::newRow("unknown round") << 13 << 30 << "League Cup ?";
    QTest::newRow("round 0") << 13 << 0 << "League Cup ?";
    QTest::newRow("unknown competition") << 51 << 52 << "? Match 2";
    QTest::newRow("competition 0") << 0 << 50 << "? Unknown";
}

void TestPlayerRecords::matchTypeTexts() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(int, gameType);
    QFETCH(int, roundType);
    QFETCH(QString, text);
    QCOMPARE(MatchTypeText(CompetitionText(gameType), roundType), text);
}

void TestPlayerRecords::outfieldRows() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillRecords(f);
    auto db = openDb(f);
    // Empty filters, so every game read is shown.
    const PlayerRecords r = ReadPlayerRecords(*db, kAnn, {});
    QCOMPARE(r.outcome, PlayerRecords::Outcome::Shown);
    QVERIFY(!r.isKeeper);
    // Seven stored rows from 201 to 207, of which 206 is never read for lack of a match row.
    QCOMPARE(r.storedRows, 7);
    // 206 has no match row; 204 and 205 are read and left out.
    QCOMPARE(r.gamesRead, 6);
    // The position comes from the latest game, 207, not the most frequent one.
    QCOMPARE(r.lastPosition, 10.0);
    QCOMPARE(cells(r), kAnnRows);
    QCOMPARE(r.rows[1].date, QDate(2025, 8, 9));
    QCOMPARE(r.rows[1].matchCode, 202);
    QCOMPARE(r.rows[1].club, QString("OHR"));
    // The counts come from the shown rows: W in 201 and 207, D in 202 and L in 203.
    QCOMPARE(r.winCount, 2);
    QCOMPARE(r.drawCount, 1);
    QCOMPARE(r.lossCount, 1);
    // 64.4 is kept as 64; 64.2 beats it, 70.5 beats that.
    QCOMPARE(r.bestPerfText,
             QString("Best performance of 70.5 for O'Hara Rovers against Cross United (A) in the "
                     "? ? on 30/08/2025"));
    QCOMPARE(headers(PlayResColumns(false)), kOutfieldHeaders);
    // A name with blanks at its ends finds the same games.
    QCOMPARE(cells(ReadPlayerRecords(*db, "  " + kAnn + " ", {})), kAnnRows);
    // A name with an apostrophe is a name like any other.
    const PlayerRecords dan = ReadPlayerRecords(*db, "Dan O'Neil", {});
    QCOMPARE(dan.rows.size(), 1);
    // Cell 17 is "Pos", and Dan's position 8 shows as "STRL".
    QCOMPARE(dan.rows[0].cells[17], QString("STRL"));
}

void TestPlayerRecords::keeperRows() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillRecords(f);
    auto db = openDb(f);
    const PlayerRecords r = ReadPlayerRecords(*db, kKim, {});
    // Kim played position 1 in both his games, so the keeper layout applies.
    QVERIFY(r.isKeeper);
    QCOMPARE(cells(r), kKimRows);
    QCOMPARE(headers(PlayResColumns(true)), kKeeperHeaders);
    QList<int> widths;
    for (const PlayResColumn& c : PlayResColumns(true))
        widths.append(c.twips);
    // Widths are in twips. The five zeros, at Code, ShortTeam and the three NotUsed columns, are
    // the columns a manager never sees.
    QCOMPARE(widths, (QList<int>{1000, 2500, 1500, 750,  800,  2400, 2400, 800, 800, 750,
                                 750,  0,    0,    2200, 2200, 750,  600,  650, 850, 850,
                                 1100, 850,  0,    0,    0,    700,  650,  725}));
    // Conceded 3 and 0; a keeper's goal counts nowhere.
    QCOMPARE(r.lists.concededCounts.values(), (QList<int>{3, 0}));
    QCOMPARE(r.lists.goalCounts.values(), (QList<int>{0}));
    QCOMPARE(r.bestPerfText,
             QString("Best performance of 71 for Brook Town against O'Hara Rovers (A) in the "
                     "English Premier Match 1 on 02/08/2025"));
}

void TestPlayerRecords::keeperFromLatestMatch() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillRecords(f);
    // In goal in 201, outfield in his latest match: every game in the outfield layout, and his
    // goal of 201 counted.
    addPlayer(f, 207, {"CRS", kKim, 9, 9, 20});
    auto db = openDb(f);
    const PlayerRecords r = ReadPlayerRecords(*db, kKim, {});
    QVERIFY(!r.isKeeper);
    // 201, 203 and 207 are read. Cell 9 is his goal, now counted, and cells 20 and 21 hold his
    // tackles and dribbles under their outfield headers.
    QCOMPARE(r.rows.size(), 3);
    QCOMPARE(r.rows[0].cells[9], QString("1"));
    QCOMPARE(r.rows[0].cells[20], QString("3 / 4"));
    QCOMPARE(r.rows[0].cells[21], QString("1 / 1"));
    QVERIFY(r.lists.concededCounts.isEmpty());
    // Nobody of that name.
    QCOMPARE(ReadPlayerRecords(*db, "Nobody", {}).outcome, PlayerRecords::Outcome::NoGames);
    // An empty name finds no rows and gives the same outcome as an unknown one.
    QCOMPARE(ReadPlayerRecords(*db, QString(), {}).outcome, PlayerRecords::Outcome::NoGames);
}

void TestPlayerRecords::valueLists() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillRecords(f);
    auto db = openDb(f);
    const PlayerRecords r = ReadPlayerRecords(*db, kAnn, {});
    const PlayerValueLists& l = r.lists;
    // Each game adds its venue, venue plus result, and result, skipping repeats: 201 gives H, HW,
    // W; 202 gives A, AD, D; 203 gives only HL and L, since H is already there; 207 gives only AW.
    QCOMPARE(l.venueResults.values(),
             (QStringList{"H", "HW", "W", "A", "AD", "D", "HL", "L", "AW"}));
    QCOMPARE(l.oppClubs.values(), (QStringList{"Brook Town", "Cross United"}));
    QCOMPARE(l.ownClubs.values(), (QStringList{"O'Hara Rovers"}));
    QCOMPARE(l.competitions.values(),
             (QStringList{"English Premier", "League Cup", "Friendly Match", "?"}));
    QCOMPARE(l.tactics.values(), (QStringList{"Snappy", "Pressure", "Blanket", "?"}));
    // Start tactics 8, 1, 1 and 30 leave three entries, with the unknown 30 as "?".
    QCOMPARE(l.startTactics.values(), (QStringList{"Snappy", "Pressure", "?"}));
    QCOMPARE(l.endTactics.values(), (QStringList{"Pressure", "Blanket"}));
    // The opponent's start and end tactics both feed this list: 12 and 12, 7 and 9, 1 and 1, then
    // 7 and 7.
    QCOMPARE(l.oppTactics.values(), (QStringList{"Standard", "The Wall", "Revolver", "Pressure"}));
    // Only O'Hara's formations count here: 2 and 3, then 2 again, then 17 as "?".
    QCOMPARE(l.formations.values(), (QStringList{"4 - 4 - 2", "4 - 2 - 4", "?"}));
    // Ann's goals per game, 2, 0, 0 and 0, reduce to two distinct values.
    QCOMPARE(l.goalCounts.values(), (QList<int>{2, 0}));
    QVERIFY(l.concededCounts.isEmpty());
    // The players of the games read, the left-out ones' before the drop included.
    QCOMPARE(l.teamMates.values().mid(0, 2), (QStringList{kAnn, "Bob Ray"}));
    QCOMPARE(l.opponents.values().first(2), (QStringList{kKim, "Zed Ash"}));
    QVERIFY(l.opponents.contains("Yan Ito"));
}

void TestPlayerRecords::teamMateFilters_data() {
    QTest::addColumn<QStringList>("play");
    QTest::addColumn<QString>("oppPlay");
    QTest::addColumn<QList<qint32>>("shown");
    const QList<qint32> all{201, 202, 203, 207};
    // "<Using All Players>" and empty entries add no condition.
    QTest::newRow("no choice") << QStringList{"<Using All Players>", "", "", ""} << "" << all;
    QTest::newRow("with a team-mate") << QStringList{"With Bob Ray"} << "" << QList<qint32>{201};
    QTest::newRow("without a team-mate")
        << QStringList{"Without Bob Ray"} << "" << QList<qint32>{202, 203, 207};
    QTest::newRow("with himself") << QStringList{"", "", "", "With Ann Lee"} << "" << all;
    // Asking for a player both with and without leaves no game that passes.
    QTest::newRow("with and without him")
        << QStringList{"With Ann Lee", "Without Ann Lee"} << "" << QList<qint32>{};
    // Names are matched with case, so a lower-case name finds nobody.
    QTest::newRow("name in another case") << QStringList{"With bob ray"} << "" << QList<qint32>{};
    QTest::newRow("vs an opponent") << QStringList{} << "vs Kim Oak" << QList<qint32>{201, 203};
    // The name after "vs" is trimmed, so extra blanks still find Yan Ito's game 202.
    QTest::newRow("vs with blanks") << QStringList{} << "vs  Yan Ito " << QList<qint32>{202};
    QTest::newRow("against all players") << QStringList{} << "<Against All Players>" << all;
}

void TestPlayerRecords::teamMateFilters() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QStringList, play);
    QFETCH(QString, oppPlay);
    QFETCH(QList<qint32>, shown);
    StatsDbFolder f;
    fillRecords(f);
    auto db = openDb(f);
    PlayerGameFilters filters;
    // No data row has more than four entries, which is as many as the slots filled here.
    for (int i = 0; i < play.size(); ++i)
        filters.play[static_cast<size_t>(i)] = play[i];
    filters.oppPlay = oppPlay;
    const PlayerRecords r = ReadPlayerRecords(*db, kAnn, filters);
    QList<qint32> codes;
    for (const PlayerResultRow& row : r.rows)
        codes.append(row.matchCode);
    QCOMPARE(codes, shown);
    // A game left out by a filter still offers its values to the lists.
    QCOMPARE(r.lists.venueResults.size(), 9);
}

void TestPlayerRecords::bestPerformanceRounding() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    f.addClub("OHR", "O'Hara Rovers");
    f.addClub("BRK", "Brook Town");
    // Ann: 64.5 is kept as 64 (halves to the even neighbour), so 64.51 later takes the line.
    // Bob: 71 twice, the older keeps it; nothing at or below 0 makes a line.
    const QList<double> ann{64.5, 64.51, 0, -3, 10};
    const QList<double> bob{10, 50, 71, 71, -3};
    for (int i = 0; i < ann.size(); ++i) {
        const qint64 code = 300 + i;
        addMatch(f, code, QDate(2025, 9, 6).addDays(7 * i), 2, 51 + i);
        addSide(f, code, {"OHR", "H", 1});
        addSide(f, code, {"BRK", "A", 1});
        addPlayer(f, code, {"OHR", kAnn, 3, 3, ann[i]});
        addPlayer(f, code, {"OHR", "Bob Ray", 4, 3, bob[i]});
        addPlayer(f, code, {"OHR", "Cy Low", 5, 3, -1});
    }
    auto db = openDb(f);
    const PlayerRecords a = ReadPlayerRecords(*db, kAnn, {});
    // 64.51 rounds to 65, which beats 64.5's 64 under half-to-even rounding.
    QCOMPARE(a.bestGamePerf, 65);
    QCOMPARE(a.bestPerfText,
             QString("Best performance of 64.51 for O'Hara Rovers against Brook Town (H) in the "
                     "English Premier Match 2 on 13/09/2025"));
    // All five games are 1 - 1, so every one is a draw.
    QCOMPARE(a.drawCount, 5);
    // Row 3 is match 303. A negative performance is shown as stored, though it never wins the best
    // line.
    QCOMPARE(a.rows[3].cells[3], QString("-3"));
    const PlayerRecords b = ReadPlayerRecords(*db, "Bob Ray", {});
    QCOMPARE(b.bestPerfText,
             QString("Best performance of 71 for O'Hara Rovers against Brook Town (H) in the "
                     "English Premier Match 3 on 20/09/2025"));
    // Every one of Cy's games has -1, and nothing at or below 0 can make a line, so the text stays
    // empty.
    QCOMPARE(ReadPlayerRecords(*db, "Cy Low", {}).bestPerfText, QString());
}

void TestPlayerRecords::windowShowsRecords() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillRecords(f);
    Main& main = Main::instance();
    main.show();
    pickPlayer(main, kAnn);
    auto* list = child<QTreeView>(main, "lstPlayRes");
    // If the list never appears, the failure message carries the status line, which tells why the
    // run ended.
    QTRY_VERIFY2_WITH_TIMEOUT(list->isVisible(), qPrintable(child<QLabel>(main, "Status2")->text()),
                              kOutcomeCeilingMs);
    QCOMPARE(child<QLabel>(main, "Status2")->text(), QString("Click on a game to view in detail"));
    QCOMPARE(viewerwindow::headers(list), kOutfieldHeaders);
    QCOMPARE(list->model()->rowCount(), kAnnRows.size());
    for (int row = 0; row < kAnnRows.size(); ++row)
        QCOMPARE(viewerwindow::rowTexts(list, row), kAnnRows[row]);
    // Each row's first cell carries a map with the game's date and match code, and that map is
    // what a double-click later uses.
    const QVariantMap value = list->model()->index(3, 0).data(Qt::UserRole).toMap();
    QCOMPARE(value["date"].toDate(), QDate(2025, 8, 30));
    QCOMPARE(value["code"].toInt(), 207);
    QCOMPARE(shownColumns(list), range(0, 10));
    QCOMPARE(child<QLabel>(main, "lblPerf")->text(),
             QString("Best performance of 70.5 for O'Hara Rovers against Cross United (A) in the "
                     "? ? on 30/08/2025"));
    for (const char* frame :
         {"lstPlayFrame", "PlaySummFrame", "TotFrame", "GoalsFrame", "SkillFrame", "TradeFrame"}) {
        QVERIFY2(child<QWidget>(main, frame)->isVisible(), frame);
    }
    QVERIFY(!child<QProgressBar>(main, "PlProgress")->isVisible());
    // A finished run leaves the game view chosen and the player box usable again.
    QVERIFY(child<QRadioButton>(main, "optView_0")->isChecked());
    QVERIFY(child<QComboBox>(main, "Combo2")->isEnabled());
}

void TestPlayerRecords::keeperWindowAndViewSwitches() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillRecords(f);
    Main& main = Main::instance();
    main.show();
    pickPlayer(main, kKim);
    auto* list = child<QTreeView>(main, "lstPlayRes");
    auto* totals = child<QTreeView>(main, "lstPlyTac");
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), kOutcomeCeilingMs);
    QCOMPARE(viewerwindow::headers(list), kKeeperHeaders);
    QCOMPARE(viewerwindow::rowTexts(list, 0), kKimRows[0]);
    QCOMPARE(shownColumns(list), range(0, 10));
    const int dateWidth = list->columnWidth(0);

    // The player view: his figures, no "NotUsed", neither "Code" nor "ShortTeam".
    QTest::mouseClick(child<QRadioButton>(main, "optView_1"), Qt::LeftButton);
    // The keeper's player view shows columns 13 to 21 and 25 to 27, skipping the three NotUsed
    // columns.
    QCOMPARE(shownColumns(list), range(13, 21) + range(25, 27));
    QVERIFY(list->isVisible());
    // The totals button swaps the game list for the totals list and clears the player-view choice.
    QTest::mouseClick(child<QRadioButton>(main, "btnTac"), Qt::LeftButton);
    QVERIFY(!list->isVisible());
    QVERIFY(totals->isVisible());
    QVERIFY(!child<QRadioButton>(main, "optView_1")->isChecked());
    QTest::mouseClick(child<QRadioButton>(main, "optView_0"), Qt::LeftButton);
    QVERIFY(list->isVisible());
    QVERIFY(!totals->isVisible());
    QCOMPARE(shownColumns(list), range(0, 10));
    // Returning to the game view restores the widths that switching views had changed.
    QCOMPARE(list->columnWidth(0), dateWidth);

    // An outfield player in the player view: after the run, the game view again.
    QTest::mouseClick(child<QRadioButton>(main, "optView_1"), Qt::LeftButton);
    // Picking a new player while in the player view ends back in the game view once the run is
    // done.
    pickPlayer(main, kAnn);
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), kOutcomeCeilingMs);
    QVERIFY(child<QRadioButton>(main, "optView_0")->isChecked());
    QCOMPARE(shownColumns(list), range(0, 10));
    QTest::mouseClick(child<QRadioButton>(main, "optView_1"), Qt::LeftButton);
    QCOMPARE(shownColumns(list), range(13, 27));
    QCOMPARE(viewerwindow::headers(list), kOutfieldHeaders);

    // "Refresh" runs again and comes back to the game view.
    QTest::mouseClick(child<QPushButton>(main, "btnPlayRefresh"), Qt::LeftButton);
    // Refresh runs again, so the game view comes back only after the run, hence the timed wait.
    QTRY_COMPARE_WITH_TIMEOUT(shownColumns(list), range(0, 10), kOutcomeCeilingMs);
    QCOMPARE(list->model()->rowCount(), kAnnRows.size());
}

void TestPlayerRecords::doubleClickOpensTheGame() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillRecords(f);
    Main& main = Main::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main, kOutcomeCeilingMs));
    pickPlayer(main, kAnn);
    auto* list = child<QTreeView>(main, "lstPlayRes");
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), kOutcomeCeilingMs);
    auto* tabs = child<QTabWidget>(main, "SSTab1");
    auto* club = child<QComboBox>(main, "Combo1");
    const QString clubBefore = club->currentText();

    // Below the rows: nothing happens.
    const QPoint below(20, list->viewport()->height() - 5);
    QVERIFY(!list->indexAt(below).isValid());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
    // Tab 1 is the player tab. Staying on it shows that an empty double-click does nothing.
    QCOMPARE(tabs->currentIndex(), 1);

    // The away cup game at Cross United.
    const QModelIndex game = list->model()->index(1, 1);
    // Row 1 is match 202, away at Cross United. Opening it switches to tab 0 and sets the club box
    // to Ann's club.
    viewerwindow::doubleClickAt(list, list->visualRect(game).center());
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(club->currentText(), QString("O'Hara Rovers"));
    QVERIFY(club->currentText() != clubBefore);
    const ViewerSelection& s = viewerModel().Selection;
    // The detail is shown from the player's club; afterwards the selection holds the home side.
    auto* head = child<QTreeView>(main, "HeadView");
    QCOMPARE(head->model()->rowCount(), 1);
    QCOMPARE(head->model()->index(0, 2).data().toString(), QString("A"));
    QCOMPARE(head->model()->index(0, 3).data().toString(), QString("Cross United"));
    // The header row is built from O'Hara's side (venue "A"), but the selection ends on the home
    // club's code, CRS.
    QCOMPARE(s.CurClubCode, QString("CRS"));
    QCOMPARE(s.ShownDate, QDate(2025, 8, 9));
    QCOMPARE(s.SqlDate, QDate(2025, 8, 9));
    // The club box's own click did not run: no club results.
    QVERIFY(!child<QGroupBox>(main, "ResFrame")->isVisible());
    QCOMPARE(child<QLabel>(main, "Status")->text().contains("Click on game"), false);
    // The player tab as it was.
    tabs->setCurrentIndex(1);
    QVERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), kAnnRows.size());
}

void TestPlayerRecords::noGamesLeavesTheTabUsable() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillRecords(f);
    addPlayer(f, 206, {"OHR", "Gil Ghost", 8, 8, 50});  // a row without its match
    Main& main = Main::instance();
    main.show();
    auto* combo = child<QComboBox>(main, "Combo2");
    auto* status = child<QLabel>(main, "Status2");
    auto* progress = child<QProgressBar>(main, "PlProgress");
    pickPlayer(main, "Gil Ghost");
    // Gil's only row sits in match 206, which has no match row, so the run ends at once with this
    // status and no list.
    QCOMPARE(status->text(), QString("No games found for Gil Ghost"));
    QVERIFY(combo->isEnabled());
    QVERIFY(!progress->isVisible());
    QCOMPARE(main.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!child<QWidget>(main, "lstPlayFrame")->isVisible());

    // A player after him runs as usual; an empty box and "Refresh" end cleanly.
    pickPlayer(main, kAnn);
    QTRY_VERIFY_WITH_TIMEOUT(child<QTreeView>(main, "lstPlayRes")->isVisible(), kOutcomeCeilingMs);
    // An empty box plus Refresh looks up an empty name, which gives the status with nothing after
    // "for ".
    combo->clearEditText();
    QTest::mouseClick(child<QPushButton>(main, "btnPlayRefresh"), Qt::LeftButton);
    QCOMPARE(status->text(), QString("No games found for "));
    QVERIFY(combo->isEnabled());
    QVERIFY(!progress->isVisible());
    QCOMPARE(main.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!child<QWidget>(main, "PlaySummFrame")->isVisible());
    pickPlayer(main, kKim);
    QTRY_VERIFY_WITH_TIMEOUT(child<QTreeView>(main, "lstPlayRes")->isVisible(), kOutcomeCeilingMs);
    QCOMPARE(child<QTreeView>(main, "lstPlayRes")->model()->rowCount(), kKimRows.size());
}

void TestPlayerRecords::aRunHoldsTheCommands() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillRecords(f);
    Main& main = Main::instance();
    main.show();
    pickPlayer(main, kAnn);
    QTRY_VERIFY_WITH_TIMEOUT(child<QTreeView>(main, "lstPlayRes")->isVisible(), kOutcomeCeilingMs);
    // Looked at while the next run lets the window's events through.
    QStringList enabledDuringRun;
    bool busy = false;
    // With a delay of 0, the timer fires when the next run first processes events, so these checks
    // see the window mid-run.
    QTimer::singleShot(0, &main, [&] {
        busy = main.Busy();
        for (const char* name : {"Combo2", "btnPlayRefresh", "optView_0", "optView_1", "btnTac",
                                 "lstPlayRes", "Combo1", "btnGo"}) {
            if (child<QWidget>(main, name)->isEnabled())
                enabledDuringRun.append(name);
        }
        // This click lands while everything is disabled. The rows counted afterwards are still
        // Kim's two.
        QTest::mouseClick(child<QPushButton>(main, "btnPlayRefresh"), Qt::LeftButton);
    });
    pickPlayer(main, kKim);
    // busy is read straight after pickPlayer returns, so the timer must have fired inside that
    // run.
    QVERIFY(busy);
    // Every listed command is disabled during a run, so none can start a second run or change the
    // selection.
    QCOMPARE(enabledDuringRun, QStringList());
    QCOMPARE(child<QTreeView>(main, "lstPlayRes")->model()->rowCount(), kKimRows.size());
    QVERIFY(child<QComboBox>(main, "Combo2")->isEnabled());
    QVERIFY(child<QPushButton>(main, "btnPlayRefresh")->isEnabled());
}

void TestPlayerRecords::demoPlayerScreenshots() {
    SKIP_UNLESS_IN_THIS_PART();
    ProgramFolderFixture folder;
    QString error;
    QVERIFY2(placeDemoStatsHistory(folder.file("main.mdb"), &error), qPrintable(error));
    // The player with most games.
    const QString name = viewerwindow::firstValue(
        folder.file("main.mdb"),
        "SELECT PlayerName FROM MatchPlayer GROUP BY PlayerName ORDER BY count(*) DESC LIMIT 1");
    QVERIFY(!name.isEmpty());
    Main& main = Main::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main, kOutcomeCeilingMs));
    pickPlayer(main, name);
    auto* list = child<QTreeView>(main, "lstPlayRes");
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), kOutcomeCeilingMs);
    // More than 20 games confirms that the chosen player gives a long list worth showing.
    QVERIFY(list->model()->rowCount() > 20);
    QVERIFY(!child<QLabel>(main, "lblPerf")->text().isEmpty());
    // The first grab shows the game view and the second the player view after optView_1 is
    // clicked.
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_player_games.png"));
    QTest::mouseClick(child<QRadioButton>(main, "optView_1"), Qt::LeftButton);
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_player_details.png"));
}

// The .moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestPlayerRecords)
#include "tst_player_records.moc"
