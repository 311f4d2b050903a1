/*
 * Checks the player part of the statistics viewer against a small database whose every figure is
 * worked out by hand, and against the demo database. Each data test fills a fresh StatsDbFolder
 * through the add helpers and opens it. It then runs ReadPlayerRecords through run(), whose
 * callbacks pass every game read to the club-move tracker, and each game that passes the result
 * filters to the tactic and player totals. The rows those collectors produce are joined with '|'
 * and compared with the expected texts. The skills and trade histories are read on their own, the
 * trade history from a list of ClubMove values. The window tests drive Main as a user would,
 * picking players and pressing Refresh and Clear, and cleanup calls unloadViewer after every test.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>

#include "platform/SqlDatabase.h"
#include "platform/gui/FormRegistry.h"
#include "shared/StatsCodeTables.h"
#include "stats_db_fixture.h"
#include "support/DemoGameFolder.h"
#include "viewer/forms/Main.h"
#include "viewer/players/PlayerFilters.h"
#include "viewer/players/PlayerRecords.h"
#include "viewer/players/PlayerTotals.h"
#include "viewer/players/SkillsHistory.h"
#include "viewer/players/TradeHistory.h"
#include "viewer/window/CodeTexts.h"
#include "viewer/window/ViewerModel.h"
#include "viewer_window_fixture.h"

// The sections of a player's records: the result filters and their boxes, the totals by tactic,
// the player's totals and goals, the skills history and the trade history, on a small database
// whose every figure is worked out by hand, and on the window as a manager uses it.
class TestPlayerSections : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void resultFilters_data();
    void resultFilters();
    void filterEntries();
    void winsCaption_data();
    void winsCaption();
    void outfieldTotals();
    void keeperTotals();
    void skillsGrid();
    void skillsWeekStoredOtherwise();
    void clubMoves();
    void tradeRows_data();
    void tradeRows();
    void tradesOfManyMoves();
    void windowShowsSections();
    void demoPlayerScreenshot();
    void filterListsShowTheirEntriesWhole();
    void tradeAndGoalSummariesShowTheirFiguresWhole();
};

namespace {

using viewerwindow::pickPlayer;

// Every trade addTrade stores is Ann's. The readers are also given her name with blanks around it
// (" Ann Lee ", "Ann Lee  ") to show they still find her rows.
const QString kAnn = "Ann Lee";
const QString kKim = "Kim Oak";

// One side of a match: club, venue, score and start and end tactic and formation.
struct Side {
    // Club code, looked up in the Clubs rows that addClubs stores.
    const char* club;
    const char* venue;
    int score;
    // Start tactic, end tactic, start formation and end formation, in the order addGame binds
    // them. A side given without codes gets 1 for all four, as does every opponent in fillSections
    // except those of 102 and 103.
    std::array<int, 4> codes{1, 1, 1, 1};
};

// A player's row: shirt number, position, skill, performance, substitution minute, booked, and
// success / attempts of pass, cross, tackle, dribble, shot, header and control.
struct Player {
    const char* club;
    QString name;
    int number;
    int position;
    int skill;
    double perf;
    // Minute the player came on, 0 for the starters here. Game 102's 60 is Ann's one substitute
    // appearance ('Sub App' 1 in outfieldTotals).
    double timeSub = 0;
    // Stored as BookedTime. Game 101's 30 is Ann's only booking and gives her Booked total of 1.
    int booked = 0;
    // Seven success/attempt pairs in the order of the comment above. Pairs left out stay 0, and a
    // 0 / 0 pair shows as a blank cell in the totals.
    std::array<int, 14> figures{};
};

void addGame(const StatsDbFolder& f, qint64 code, const QDate& date, int gameType, const Side& own,
             const Side& opp) {
    // RoundType is always 21. gameType picks the competition: 2, 13 and 16 are listed below as
    // English Premier, League Cup and Friendly Match.
    f.exec("INSERT INTO MatchMain (MatchCode, Date, GameType, RoundType) VALUES (?, ?, ?, 21)",
           {code, date, gameType});
    // One MatchTeam row per side, own side first.
    for (const Side& s : {own, opp}) {
        f.exec(
            "INSERT INTO MatchTeam (MatchCode, Club, Venue, Score, StartTactic, EndTactic, "
            "StartFormation, EndFormation) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {code, s.club, s.venue, double(s.score), s.codes[0], s.codes[1], s.codes[2],
             s.codes[3]});
    }
}

void addPlayer(const StatsDbFolder& f, qint64 code, const Player& p) {
    // Values follow the column order of the INSERT: the nine fixed fields, then the 14 figures.
    // Position goes in as a double.
    QVariantList values = {code,    p.club, p.name,    p.number, double(p.position),
                           p.skill, p.perf, p.timeSub, p.booked};
    for (int n : p.figures)
        values.append(n);
    f.exec(
        "INSERT INTO MatchPlayer (MatchCode, Club, PlayerName, Number, Position, Skill, Perf, "
        "TimeSub, BookedTime, PassSuccess, PassAttempts, CrossSuccess, CrossAttempts, "
        "TackleSuccess, TackleAttempts, DribbleSuccess, DribbleAttempts, ShotSuccess, "
        "ShotAttempts, HeaderSuccess, HeaderAttempts, ControlSuccess, ControlAttempts) VALUES "
        "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        values);
}

void addTrade(const StatsDbFolder& f, const QDate& date, const char* from, const char* to, int type,
              int contract, double value, int incentive) {
    // Type is bound last, though it is the function's fifth argument.
    f.exec(
        "INSERT INTO Trades (Date, TruncPlayer, FromClub, ToClub, Contract, Value, Incentive, "
        "Type) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {date, kAnn, from, to, contract, value, incentive, type});
}

void addClubs(const StatsDbFolder& f) {
    // Clubs every test database here needs. ZZZ and YYY, used by one trade, are not among them,
    // and that trade's row shows '?' for the club it goes to.
    f.addClub("AAA", "Alder Athletic");
    f.addClub("BBB", "Beech Borough");
    f.addClub("CCC", "Cedar City");
    f.addClub("DDD", "Dale Dynamo");
    f.addClub("UNK", "Unknown");
    f.addClub("CRP", "CRAP");
}

// Ann Lee, midfielder, over five clubs; Kim Oak in Beech Borough's goal:
//  101 04/01 English Premier AAA H 2-1 BBB  Offside/Stopcross 4-4-2/4-4-2  perf 25, a goal
//  102 11/01 League Cup      AAA A 0-0 CCC  Offside/Stopcross 4-4-2/4-2-4  perf 25.5, on at 60
//  103 18/01 Friendly        AAA N 1-3 BBB  Offside/Offside formations 15/16  perf 80
//  104 01/02 English Premier BBB H 3-0 CCC  first game for BBB, perf 61, two goals, an assist
//  105 01/03 English Premier CCC A 1-1 AAA  on loan at CCC, perf 46
//  106 05/04 English Premier BBB H 2-2 DDD  back at BBB, unused substitute, perf 34
//  107 03/05 English Premier UNK H 0-1 AAA  for "Unknown", tactic 30, perf 26
//  108 07/06 English Premier DDD H 4-0 AAA  first game for DDD, perf 60
void fillSections(const StatsDbFolder& f) {
    addClubs(f);
    // Ann's side's usual codes: start tactic 3, end tactic 5 and formations 2 and 2, shown as
    // Offside, Stopcross and 4-4-2 in the tactic totals.
    const std::array<int, 4> usual{3, 5, 2, 2};
    addGame(f, 101, {2025, 1, 4}, 2, {"AAA", "H", 2, usual}, {"BBB", "A", 1});
    // Passes 2/3, tackles 4/6, shots 1/4, headers 1/8, booked at 30. Adding 102's passes 1/8 and
    // 104's shots 2/2 gives the totals' 3 / 11 (27%), 4 / 6 (67%), 3 / 6 (50%) and 1 / 8 (13%).
    addPlayer(f, 101,
              {"AAA", kAnn, 8, 6, 60, 25, 0, 30, {2, 3, 0, 0, 4, 6, 0, 0, 1, 4, 1, 8, 0, 0}});
    // Kim has the same figures in each of his three games, so his totals are three times one
    // game's: kicking 5/10 becomes 15 / 30.
    addPlayer(f, 101,
              {"BBB", kKim, 1, 1, 70, 50, 0, 0, {5, 10, 3, 4, 1, 2, 0, 0, 6, 9, 0, 0, 1, 1}});
    // After the club come the goal type, a shirt number (Ann's 8 here), the assisting shirt (0 for
    // none) and a figure the goal summary keeps the highest of. Ann's three goals have types 3, 3
    // and 5 with figures 4, 7 and 0.
    f.addGoal(101, "AAA", 3, 8, 0, 4);
    f.addGoal(101, "BBB", 9, 1, 8, 4);  // Kim's: not his, and no assist of Ann's
    addGame(f, 102, {2025, 1, 11}, 13, {"AAA", "A", 0, {3, 5, 2, 3}},
            {"CCC", "H", 0, {7, 9, 6, 6}});
    // Only the pass pair is given (1/8). The 60 makes this game a substitute appearance.
    addPlayer(f, 102, {"AAA", kAnn, 8, 6, 60, 25.5, 60, 0, {1, 8}});
    addGame(f, 103, {2025, 1, 18}, 16, {"AAA", "N", 1, {3, 3, 15, 16}},
            {"BBB", "N", 3, {1, 2, 1, 1}});
    // Perf 80 is Ann's best and falls in both the Excellent and the Exceptional bands of
    // resultFilters.
    addPlayer(f, 103, {"AAA", kAnn, 8, 6, 61, 80});
    addPlayer(f, 103,
              {"BBB", kKim, 1, 1, 70, 70, 0, 0, {5, 10, 3, 4, 1, 2, 0, 0, 6, 9, 0, 0, 1, 1}});
    addGame(f, 104, {2025, 2, 1}, 2, {"BBB", "H", 3, usual}, {"CCC", "A", 0});
    // First game for BBB. Its date, 01/02, becomes the date of the AAA>BBB move, not the date of
    // the 25/01 trade.
    addPlayer(f, 104, {"BBB", kAnn, 8, 6, 62, 61, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 2, 2}});
    addPlayer(f, 104,
              {"BBB", kKim, 1, 1, 71, 65, 0, 0, {5, 10, 3, 4, 1, 2, 0, 0, 6, 9, 0, 0, 1, 1}});
    // Bob plays only in this game, yet he appears in Ann's 'With' and 'Without' entries.
    addPlayer(f, 104, {"BBB", "Bob Ray", 9, 9, 50, 50});
    // Two of Ann's goals, so 'Scoring 2' lets through only game 104.
    f.addGoal(104, "BBB", 3, 8, 9, 7);
    f.addGoal(104, "BBB", 5, 8, 0, 0);
    // Bob's goal with Ann's shirt 8 as the assisting one: her one assist. In 101 the 8 was in
    // BBB's goal while Ann played for AAA.
    f.addGoal(104, "BBB", 2, 9, 8, 3);
    addGame(f, 105, {2025, 3, 1}, 2, {"CCC", "A", 1, usual}, {"AAA", "H", 1});
    // The BBB>CCC move dates from here, 01/03. The loan of 20/02, nine days earlier, fills its
    // row.
    addPlayer(f, 105, {"CCC", kAnn, 8, 6, 62, 46});
    addGame(f, 106, {2025, 4, 5}, 2, {"BBB", "H", 2, usual}, {"DDD", "A", 2});
    // Shirt 14 and no minute on: neither a start nor a sub appearance. So the totals' 6 + 1 games
    // average (357.5 - 34) / 7 ≈ 46, while the tactic totals still count this game.
    addPlayer(f, 106, {"BBB", kAnn, 14, 6, 62, 34});
    // Tactic 30 has no record. The tactic totals drop this game (their 7 games are 101 to 106 and
    // 108), the tactic box shows it as '?', and 'Unknown' adds no club move.
    addGame(f, 107, {2025, 5, 3}, 2, {"UNK", "H", 0, {30, 1, 1, 1}}, {"AAA", "A", 1});
    addPlayer(f, 107, {"UNK", kAnn, 8, 6, 63, 26});
    addGame(f, 108, {2025, 6, 7}, 2, {"DDD", "H", 4, usual}, {"AAA", "A", 0});
    // Ann's last game read: its position 6 and skill 64 become lastPosition and lastSkill.
    addPlayer(f, 108, {"DDD", kAnn, 8, 6, 64, 60});

    // This trade is seven days before the 01/02 AAA>BBB move and is merged into its row. The CRP
    // trade of 10/05 is near no move and stands alone.
    addTrade(f, {2025, 1, 25}, "AAA", "BBB", 1, 24, 500000, 0);
    addTrade(f, {2025, 2, 20}, "BBB", "CCC", 2, 4, 0, 0);
    addTrade(f, {2025, 5, 10}, "BBB", "CRP", 1, 0, 1000, 0);
    // Neither club code is in Clubs: the row shows '?' for the club gone to, and type 3 reads 'NM
    // Trade'.
    addTrade(f, {2025, 7, 1}, "ZZZ", "YYY", 3, 0, 0, 0);
}

// Ann's weeks, newest first: skills PA CO TA RU SH DR DF OF FL ST CR.
void fillSkills(const StatsDbFolder& f) {
    // Each week changes one skill from the one before it: RU 9 to 10 by 11/01, then PA by 18/01,
    // ST by 25/01, CR by 01/02 and FL by 08/02. The 08/01 week has no row in the grid skillsGrid
    // expects.
    const QList<std::pair<QDate, std::array<int, 11>>> weeks = {
        {{2025, 2, 8}, {11, 10, 10, 10, 10, 10, 10, 10, 11, 11, 11}},
        {{2025, 2, 1}, {11, 10, 10, 10, 10, 10, 10, 10, 10, 11, 11}},
        {{2025, 1, 25}, {11, 10, 10, 10, 10, 10, 10, 10, 10, 11, 10}},
        {{2025, 1, 18}, {11, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
        {{2025, 1, 11}, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
        {{2025, 1, 8}, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
        {{2025, 1, 4}, {10, 10, 10, 9, 10, 10, 10, 10, 10, 10, 10}},
    };
    for (const auto& [date, s] : weeks) {
        QVariantList values{kAnn, date};
        for (int v : s)
            values.append(v);
        f.exec(
            "INSERT INTO Skills (PlayerName, Date, PA, CO, TA, RU, SH, DR, DF, OF, FL, ST, CR) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            values);
    }
    // Date, skill number (the loader's: 9 ST, 10 CR, 11 an unknown code), type.
    const QList<std::tuple<QDate, int, int>> coaching = {
        {{2025, 1, 4}, 4, 3},  {{2025, 1, 4}, 2, 7},  {{2025, 1, 18}, 1, 1}, {{2025, 1, 25}, 9, 2},
        {{2025, 2, 1}, 10, 4}, {{2025, 2, 1}, 11, 1}, {{2025, 2, 9}, 5, 1},
    };
    // Every record is Ann's at AAA with Value 1. Types 1, 2, 3 and 4 give the Coaching,
    // NewsIncrease, NewsDecrease and International marks of skillsGrid, and type 7 gives Other.
    for (const auto& [date, skill, type] : coaching) {
        f.exec(
            "INSERT INTO Coaching (Date, TruncatedName, Club, Skill, Value, Type) VALUES "
            "(?, ?, 'AAA', ?, 1, ?)",
            {date, kAnn, skill, type});
    }
}

std::unique_ptr<platform::SqlDatabase> openDb(const StatsDbFolder& f) {
    // The test's own connection to the file the folder wrote, opened after the fill.
    // skillsWeekStoredOtherwise also changes rows through it.
    return platform::SqlDatabase::openExisting(f.databasePath());
}

QList<qint32> shownCodes(const PlayerRecords& r) {
    // Match codes of the games that passed the filters, in the order of records.rows. For
    // fillSections that order is ascending by code and by date alike.
    QList<qint32> codes;
    for (const PlayerResultRow& row : r.rows)
        codes.append(row.matchCode);
    return codes;
}

struct Sections {
    // What run returns: the records and the three collectors fed while they were read.
    PlayerRecords records;
    TacticTotals tactics;
    PlayerTotals totals;
    ClubMoveTracker moves;
};

std::unique_ptr<Sections> run(platform::SqlDatabase& db, const QString& name,
                              const PlayerResultFilters& filters = {},
                              const PlayerGameFilters& players = {}) {
    // Every game read reaches clubMove. tacticTotals and playerTotals see only the games
    // passesResultFilters lets through, so a filter that passes nothing leaves both empty (see
    // awayWins in outfieldTotals). The lambdas hold s and filters by reference, and both stay
    // alive for the whole ReadPlayerRecords call.
    auto s = std::make_unique<Sections>();
    PlayerRunSteps steps;
    steps.clubMove = [&](const PlayerGame& g) { s->moves.see(g); };
    steps.passesResultFilters = [&](const PlayerGame& g) {
        return PassesResultFilters(filters, g);
    };
    steps.tacticTotals = [&](const PlayerGame& g) { s->tactics.add(g); };
    steps.playerTotals = [&](const PlayerGame& g) { s->totals.add(g); };
    s->records = ReadPlayerRecords(db, name, players, steps);
    return s;
}

QStringList joined(const QList<QStringList>& rows) {
    // Joins each row's cells with '|', so a blank cell shows as '||' in the expected texts.
    QStringList out;
    for (const QStringList& row : rows)
        out.append(row.join(u'|'));
    return out;
}

QStringList listRows(const QTreeView* view) {
    // The same '|' form for what a view shows, so the window's lists compare with the same texts
    // as the model tests.
    QStringList rows;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        rows.append(viewerwindow::rowTexts(view, r).join(u'|'));
    return rows;
}

// The fifteen filter boxes of the player page. windowShowsSections checks that each starts on its
// first entry and that Clear brings each back there.
const QStringList kFilterBoxes = {"plyOpponent",  "plyTeam",   "plyLeague",  "plyTactic",
                                  "plyOppTactic", "plyForm",   "plyOppForm", "plyPerf",
                                  "plyOppPlay",   "plyVenue",  "plyGoals",   "plyPlay_0",
                                  "plyPlay_1",    "plyPlay_2", "plyPlay_3"};

}  // namespace

void TestPlayerSections::initTestCase() {
    // Runs once before the first test, before TacticText, FormationText and GoalTypeText are used
    // below.
    InitStatsTables(StatsProgram::Tallyview);
}

void TestPlayerSections::cleanup() {
    // Runs after every test, the window tests included, so each test meets the viewer unloaded.
    viewerwindow::unloadViewer();
}

void TestPlayerSections::resultFilters_data() {
    // Each row sets one box to one text and lists the games left. The box names are the keys of
    // the hash in resultFilters.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qint32>>("shown");
    const QList<qint32> all{101, 102, 103, 104, 105, 106, 107, 108};
    using L = QList<qint32>;
    // An empty text and a box's first entry both let every game through.
    QTest::newRow("no choice") << "opponent"
                               << "" << all;
    QTest::newRow("first entries") << "perf"
                                   << "<Any Performance>" << all;
    QTest::newRow("vs a club") << "opponent"
                               << "vs Beech Borough" << L{101, 103};
    // Extra blanks after 'vs' and at the end are trimmed. AAA is the opponent in 105, 107 and 108.
    QTest::newRow("vs, blanks trimmed") << "opponent"
                                        << "vs  Alder Athletic " << L{105, 107, 108};
    // Team is the club Ann played for: BBB in 104 and 106.
    QTest::newRow("for a team") << "team"
                                << "Beech Borough" << L{104, 106};
    QTest::newRow("all games") << "league"
                               << "<<All Games>>" << all;
    // Competitive leaves out only the friendly 103. League games also leave out the League Cup
    // game 102.
    QTest::newRow("competitive") << "league"
                                 << "<All Competitive Games>"
                                 << L{101, 102, 104, 105, 106, 107, 108};
    QTest::newRow("league games") << "league"
                                  << "<All League Games>" << L{101, 104, 105, 106, 107, 108};
    QTest::newRow("cup games") << "league"
                               << "<All Cup Games>" << L{102};
    QTest::newRow("a competition") << "league"
                                   << "League Cup" << L{102};
    // A tactic counts if Ann's side started or ended with it. Stopcross is the end tactic of every
    // game except 103 and 107.
    QTest::newRow("using a tactic") << "tactic"
                                    << "Using Stopcross" << L{101, 102, 104, 105, 106, 108};
    QTest::newRow("starting with")
        << "tactic"
        << "Starting with Offside" << L{101, 102, 103, 104, 105, 106, 108};
    QTest::newRow("ending with") << "tactic"
                                 << "Ending with Offside" << L{103};
    QTest::newRow("opp ending with") << "oppTactic"
                                     << "Opp Ending with Revolver" << L{102};
    QTest::newRow("opp using") << "oppTactic"
                               << "Opp Using Blanket" << L{103};
    // Game 103's formations: 16 shows as '? - ? - ?' and 15 as '2 - 4 - 4'.
    QTest::newRow("formation 16") << "form"
                                  << "Ending with ? - ? - ?" << L{103};
    QTest::newRow("formation 15") << "form"
                                  << "Starting with 2 - 4 - 4" << L{103};
    QTest::newRow("opp formation") << "oppForm"
                                   << "Opp Using 5 - 3 - 2" << L{102};
    // The band edges, traced on Ann's perfs. Poor takes 25 (101) but not 25.5 (102), which falls
    // in no band. Below Average takes 26 and 34, Very Good 46 and 60, Excellent 61 and 80, and
    // Exceptional 80 alone, so game 103 is in two bands.
    QTest::newRow("poor: 25 in, 25.5 out") << "perf"
                                           << "Poor Performances" << L{101};
    QTest::newRow("below average: 26 to 34") << "perf"
                                             << "Below Average Performances" << L{106, 107};
    QTest::newRow("good: none") << "perf"
                                << "Good Performances" << L{};
    QTest::newRow("very good") << "perf"
                               << "Very Good Performances" << L{105, 108};
    QTest::newRow("excellent: 61 to 80") << "perf"
                                         << "Excellent Performances" << L{103, 104};
    QTest::newRow("exceptional: 80") << "perf"
                                     << "Exceptional Performances" << L{103};
    // Venue is Ann's side's. Home in 101, 104, 106, 107 and 108, of which 106 is a draw and 107 a
    // loss.
    QTest::newRow("home games") << "venue"
                                << "<Any Home Games>" << L{101, 104, 106, 107, 108};
    QTest::newRow("home wins") << "venue"
                               << "Home Wins" << L{101, 104, 108};
    QTest::newRow("all draws") << "venue"
                               << "<All Draws>" << L{102, 105, 106};
    QTest::newRow("neutral losses") << "venue"
                                    << "Neutral Losses" << L{103};
    // Scoring counts Ann's own goals, not her side's. Game 101 ended 2-1 yet is not 'Scoring 2':
    // she scored one there, and two only in 104.
    QTest::newRow("scoring 0") << "goals"
                               << "Scoring 0" << L{102, 103, 105, 106, 107, 108};
    QTest::newRow("scoring less than 1")
        << "goals"
        << "Scoring less than 1" << L{102, 103, 105, 106, 107, 108};
    QTest::newRow("scoring more than 0") << "goals"
                                         << "Scoring more than 0" << L{101, 104};
    QTest::newRow("scoring 2") << "goals"
                               << "Scoring 2" << L{104};
    // Conceding counts her side's goals against, though Ann's own goals box offers no Conceding
    // entry. She conceded 3 in 103 and none in 102, 104 and 108.
    QTest::newRow("conceding more than 2") << "goals"
                                           << "Conceding more than 2" << L{103};
    QTest::newRow("conceding 0") << "goals"
                                 << "Conceding 0" << L{102, 104, 108};
}

void TestPlayerSections::resultFilters() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QList<qint32>, shown);
    StatsDbFolder f;
    fillSections(f);
    auto db = openDb(f);
    PlayerResultFilters filters;
    // Maps each box name to the filter field it sets. Only the data row's box is filled; every
    // other field stays empty and passes all games.
    QHash<QString, QString*> boxes = {
        {"opponent", &filters.opponent},   {"team", &filters.team},
        {"league", &filters.league},       {"tactic", &filters.tactic},
        {"oppTactic", &filters.oppTactic}, {"form", &filters.form},
        {"oppForm", &filters.oppForm},     {"perf", &filters.perf},
        {"venue", &filters.venue},         {"goals", &filters.goals}};
    PlayerGameFilters players;
    // 'play' is the fourth team-mate box, play[3], which belongs to the game filters rather than
    // the result filters.
    boxes.insert("play", &players.play[3]);
    boxes.insert("oppPlay", &players.oppPlay);
    *boxes.value(box) = text;
    const auto s = run(*db, kAnn, filters, players);
    QCOMPARE(shownCodes(s->records), shown);
    // A game left out still offers its values to the boxes and its club to the moves.
    QCOMPARE(s->records.lists.venueResults.size(), 11);
    // Four moves, AAA>BBB, BBB>CCC, CCC>BBB and BBB>DDD, under every filter.
    QCOMPARE(s->moves.moves().size(), 4);
}

void TestPlayerSections::filterEntries() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillSections(f);
    auto db = openDb(f);
    const PlayerFilterEntries ann = PlayerFilterEntriesOf(run(*db, kAnn)->records.lists);
    // The sorted boxes sort as text, so the '<' entries come first. Only the results Ann met
    // appear: 'Away Draws' is listed but 'Away Wins' is not.
    QCOMPARE(ann.venue, (QStringList{"<<All Venues and Results>>", "<All Draws>", "<All Losses>",
                                     "<All Wins>", "<Any Away Games>", "<Any Home Games>",
                                     "<Any Neutral Games>", "Away Draws", "Home Draws",
                                     "Home Losses", "Home Wins", "Neutral Losses"}));
    // The Scoring values Ann reached (0, 1 and 2) with less-than and more-than entries, and no
    // Conceding entries, unlike Kim's box.
    QCOMPARE(ann.goals, (QStringList{"<All Scores>", "Scoring 0", "Scoring 1", "Scoring 2",
                                     "Scoring less than 1", "Scoring less than 2",
                                     "Scoring more than 0", "Scoring more than 1"}));
    QCOMPARE(ann.league, (QStringList{"<<All Games>>", "<All Competitive Games>", "<All Cup Games>",
                                      "<All League Games>", "English Premier", "Friendly Match",
                                      "League Cup"}));
    // Every club Ann played for, 'Unknown' included, sorted after the '<' entry.
    QCOMPARE(ann.team, (QStringList{"<For All Teams>", "Alder Athletic", "Beech Borough",
                                    "Cedar City", "Dale Dynamo", "Unknown"}));
    QCOMPARE(ann.opponent.first(2), (QStringList{"<All Opposition>", "vs Alder Athletic"}));
    // The unsorted boxes: "Using", then "Starting with", then "Ending with", as first met.
    QCOMPARE(ann.tactic,
             (QStringList{"<Using All Tactics>", "Using Offside", "Using Stopcross", "Using ?",
                          "Using Pressure", "Starting with Offside", "Starting with ?",
                          "Ending with Stopcross", "Ending with Offside", "Ending with Pressure"}));
    // The performance bands are fixed. They are offered even when no game falls in them, as with
    // 'Good'.
    QCOMPARE(ann.perf,
             (QStringList{"<Any Performance>", "Poor Performances", "Below Average Performances",
                          "Good Performances", "Very Good Performances", "Excellent Performances",
                          "Exceptional Performances"}));
    // Each name met in Ann's side's games, Ann's own included, once with 'With' and once with
    // 'Without'.
    QCOMPARE(ann.play,
             (QStringList{"<Using All Players>", "With Ann Lee", "With Bob Ray", "With Kim Oak",
                          "Without Ann Lee", "Without Bob Ray", "Without Kim Oak"}));
    const PlayerFilterEntries kim = PlayerFilterEntriesOf(run(*db, kKim)->records.lists);
    // Kim gets Conceding entries from his 2, 1 and 0 goals against, and only 'Scoring 0'.
    QCOMPARE(kim.goals,
             (QStringList{"<All Scores>", "Conceding 0", "Conceding 1", "Conceding 2",
                          "Conceding less than 1", "Conceding less than 2", "Conceding more than 0",
                          "Conceding more than 1", "Scoring 0"}));
}

void TestPlayerSections::winsCaption_data() {
    QTest::addColumn<int>("wins");
    QTest::addColumn<int>("losses");
    QTest::addColumn<int>("draws");
    QTest::addColumn<QString>("caption");
    // Each share is count / games to two decimals: 5 of 10 is 50.00 %, 1 of 3 is 33.33 %, 2 of 3
    // is 66.67 %.
    QTest::newRow("all three") << 5 << 3 << 2
                               << "5 wins ( 50.00 % ) 3 losses ( 30.00 % ) 2 Draws ( 20.00 % )";
    // A count of 0 leaves its number blank but keeps '( 0.00 % )', hence the double blank.
    QTest::newRow("no draw") << 1 << 2 << 0
                             << "1 wins ( 33.33 % ) 2 losses ( 66.67 % )  Draws ( 0.00 % )";
    // With no game, every share is 0.00 % rather than a division by zero.
    QTest::newRow("no game") << 0 << 0 << 0
                             << " wins ( 0.00 % )  losses ( 0.00 % )  Draws ( 0.00 % )";
}

void TestPlayerSections::winsCaption() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(int, wins);
    QFETCH(int, losses);
    QFETCH(int, draws);
    QFETCH(QString, caption);
    QCOMPARE(WinsCaption(wins, losses, draws), caption);
}

void TestPlayerSections::outfieldTotals() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillSections(f);
    auto db = openDb(f);
    const auto s = run(*db, kAnn);
    // 107's tactic 30 has no record; formations 15 and 16 have theirs.
    const QString off = TacticText(3), stop = TacticText(5);
    const QString f442 = FormationText(2), f424 = FormationText(3), f15 = FormationText(15),
                  f16 = FormationText(16);
    QCOMPARE(f15, QString("2 - 4 - 4"));
    // Rows run from all games down through start tactic, end tactic, start formation and end
    // formation, each opening with its game count in seven digits. Then come games, wins, losses,
    // draws, average perf and best perf. The All row: W 101, 104, 108, L 103, D 102, 105, 106, and
    // (25 + 25.5 + 80 + 61 + 46 + 34 + 60) / 7 ≈ 47, best 80.
    QCOMPARE(joined(s->tactics.rows()),
             (QStringList{
                 "0000007|All|All|All|All|7|3|1|3|47|80",
                 "0000007|" + off + "|All|All|All|7|3|1|3|47|80",
                 "0000006|" + off + "|" + stop + "|All|All|6|3|0|3|42|61",
                 "0000006|" + off + "|" + stop + "|" + f442 + "|All|6|3|0|3|42|61",
                 "0000005|" + off + "|" + stop + "|" + f442 + "|" + f442 + "|5|3|0|2|45|61",
                 "0000001|" + off + "|" + off + "|All|All|1|0|1|0|80|80",
                 "0000001|" + off + "|" + off + "|" + f15 + "|All|1|0|1|0|80|80",
                 "0000001|" + off + "|" + off + "|" + f15 + "|" + f16 + "|1|0|1|0|80|80",
                 "0000001|" + off + "|" + stop + "|" + f442 + "|" + f424 + "|1|0|0|1|26|25.5",
             }));
    // From game 108, the last one read.
    QCOMPARE(s->records.lastSkill, 64.0);
    // Starts, sub apps, position 6 shown as MIDC, skill, average, goals and assists, then the
    // success percentages, with their ratios in the second row. Booked and sent off close the row.
    QCOMPARE(joined(s->totals.rows(false, s->records.lastPosition, s->records.lastSkill)),
             (QStringList{"6|1|MIDC|64|46|3|1|27%||67%||50%|13%||1|0",
                          "|||||||3  / 11||4 / 6||3 / 6|1 / 8|||"}));
    // Type 3 twice (101 and 104) with the higher of its 4 and 7; type 5 once, its 0 shown blank.
    QCOMPARE(joined(s->totals.goalRows()), (QStringList{"0000002|" + GoalTypeText(3) + "|2|7",
                                                        "0000001|" + GoalTypeText(5) + "|1|"}));
    // No game shown: headers only, and the position and skill of the last game read.
    PlayerResultFilters awayWins;
    awayWins.venue = "Away Wins";
    const auto none = run(*db, kAnn, awayWins);
    QVERIFY(none->tactics.rows().isEmpty());
    QVERIFY(none->totals.goalRows().isEmpty());
    // With no game shown, the first row still carries the position and skill passed in, and every
    // count is blank.
    QCOMPARE(joined(none->totals.rows(false, 6, 64)),
             (QStringList{"||MIDC|64||||||||||||", "|||||||||||||||"}));
    // 16 columns, matching the 16 cells of each row.
    QCOMPARE(PlayerTotals::columns(false).size(), 16);

    // Codes the tables do not hold count nowhere: goal types outside 0 to 21, a formation 17.
    PlayerGame odd;
    odd.goals = 4;
    odd.goalsByType = {{0, 2}, {22, 1}, {-1, 1}};
    odd.bestGoalByType = {{0, 3}, {22, 9}};
    odd.ownStartTactic = 3;
    odd.ownEndTactic = 5;
    odd.ownStartFormation = 17;
    PlayerTotals oddTotals;
    oddTotals.add(odd);
    // Only type 0 keeps a row: 2 goals, best 3, and an empty type text. The row counts 2 though
    // odd.goals is 4.
    QCOMPARE(joined(oddTotals.goalRows()), QStringList{"0000002||2|3"});
    TacticTotals oddTactics;
    oddTactics.add(odd);
    // A start formation without a record drops the whole game, even from the All row.
    QVERIFY(oddTactics.rows().isEmpty());
}

void TestPlayerSections::keeperTotals() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillSections(f);
    auto db = openDb(f);
    const auto s = run(*db, kKim);
    // Kim's position is 1 in every game.
    QVERIFY(s->records.isKeeper);
    // Perf 50 + 70 + 65 over three starts; conceded 2, 1 and 0; no dribble or header.
    QCOMPARE(joined(s->totals.rows(true, s->records.lastPosition, s->records.lastSkill)),
             (QStringList{"3||AGKP|71|61|0|0|50%|75%|50%||67%|3|100%|0|0",
                          "|||||||15  / 30|9 / 12|3 / 6||18 / 27||3 / 3||"}));
    QVERIFY(s->totals.goalRows().isEmpty());
    QStringList headers;
    QList<int> widths;
    // In the keeper layout, the column after the shot figures holds Goals Conceded: 3, from two in
    // 101, one in 103 and none in 104. The dribble and control figures sit under empty headers of
    // width 0 (widths in twips).
    for (const PlayResColumn& c : PlayerTotals::columns(true)) {
        headers.append(c.header);
        widths.append(c.twips);
    }
    QCOMPARE(headers, (QStringList{"Starts", "Sub App", "Pos", "Skill", "Ave Perf", "Goals",
                                   "Assists", "Kicking", "Handling", "One on One", "", "Saves",
                                   "Goals Conceded", "", "Booked", "Sent Off"}));
    QCOMPARE(widths, (QList<int>{850, 850, 750, 750, 850, 850, 850, 1000, 1000, 1100, 0, 1000, 1500,
                                 0, 850, 850}));
    // Kim's side lost 101 and won 103 and 104: 3 games, 2 wins, 1 loss. (50 + 70 + 65) / 3 is
    // shown as 61; best 70.
    QCOMPARE(joined(s->tactics.rows()).first(), QString("0000003|All|All|All|All|3|2|1|0|61|70"));
}

void TestPlayerSections::skillsGrid() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillSections(f);
    fillSkills(f);
    auto db = openDb(f);
    // Blanks around the name do not stop her rows being found.
    const SkillsHistory h = ReadSkillsHistory(*db, " " + kAnn + " ");
    QVERIFY2(h.ok, qPrintable(h.error));
    // Newest week first. TS is each week's total: all tens make 140 and 04/01's RU of 9 makes 139.
    // The 01/02 CR point adds 2 (142 to 144), while the 08/02 FL point adds 1.
    QCOMPARE(joined(h.rows), (QStringList{"Date|PA|CO|TA|RU|SH|DR|DF|OF|FL|ST|CR|TS",
                                          "08/02/2025|11|10|10|10|10|10|10|10|11|11|11|145",
                                          "01/02/2025|11|10|10|10|10|10|10|10|10|11|11|144",
                                          "25/01/2025|11|10|10|10|10|10|10|10|10|11|10|142",
                                          "18/01/2025|11|10|10|10|10|10|10|10|10|10|10|141",
                                          "11/01/2025|10|10|10|10|10|10|10|10|10|10|10|140",
                                          "04/01/2025|10|10|10|9|10|10|10|10|10|10|10|139"}));
    // The international on CR of 01/02 also reaches 08/02, whose CR did not change since: it
    // gives way to one Other cell on the FL that did. ST and CR are coached at their own
    // columns; an unknown skill code marks nothing; a record of 09/02 is later than every week.
    const QHash<QPoint, SkillMark> marks = {
        {{9, 1}, SkillMark::Other},         {{11, 2}, SkillMark::International},
        {{10, 3}, SkillMark::NewsIncrease}, {{1, 4}, SkillMark::Coaching},
        {{4, 5}, SkillMark::Other},         {{4, 6}, SkillMark::NewsDecrease},
        {{2, 6}, SkillMark::Other}};
    // Points are (column, row): column 1 is PA and 12 is TS, row 1 the newest week. The RU rise of
    // 11/01 has no record and is Other. On 04/01 the type-3 RU record gives NewsDecrease and the
    // type-7 CO record gives Other.
    QCOMPARE(h.marks, marks);
    // Two extra SH points over the all-ten 140 give 146, so an SH point weighs three.
    QCOMPARE(TotalSkill({10, 10, 10, 10, 12, 10, 10, 10, 10, 10, 10}), 146);
    // Nobody: the header alone.
    QCOMPARE(ReadSkillsHistory(*db, "Nobody").rows.size(), 1);
}

// Another tool's database may store a week's date in a form the grid still reads as that date
// ("2025/02/08"): its coaching is then the latest on or before the date read, as for any week.
// A comparison of the stored texts would take the record of 09/02 (on SH, which changed that
// week, so its mark would stay).
void TestPlayerSections::skillsWeekStoredOtherwise() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillSections(f);
    fillSkills(f);
    // SH now rises on 08/02, so that cell is marked. With ISO dates the 09/02 SH record is later
    // than the week, and the mark is Other.
    f.exec("UPDATE Skills SET SH = 11 WHERE Date = '2025-02-08'");
    auto db = openDb(f);
    const SkillsHistory asDates = ReadSkillsHistory(*db, kAnn);
    QVERIFY2(asDates.ok, qPrintable(asDates.error));
    QCOMPARE(asDates.marks.value({5, 1}), SkillMark::Other);
    for (const char* sql : {"PRAGMA ignore_check_constraints = ON",
                            "UPDATE Skills SET Date = '2025/02/08' WHERE Date = '2025-02-08'"}) {
        QVERIFY2(db->exec(QString::fromLatin1(sql)), qPrintable(db->lastError()));
    }
    const SkillsHistory h = ReadSkillsHistory(*db, kAnn);
    QVERIFY2(h.ok, qPrintable(h.error));
    // Same rows and marks: the 09/02 record is still not taken for 08/02.
    QCOMPARE(h.rows, asDates.rows);
    QCOMPARE(h.marks, asDates.marks);
}

void TestPlayerSections::clubMoves() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillSections(f);
    // 109, on the day of the move to DDD, for yet another club: no move.
    addGame(f, 109, {2025, 6, 7}, 2, {"CCC", "H", 0}, {"BBB", "A", 0});
    addPlayer(f, 109, {"CCC", kAnn, 8, 6, 64, 40});
    auto db = openDb(f);
    const auto s = run(*db, kAnn);
    // Each move as 'from>to, names, date'. The date is that of the first game for the new club.
    QStringList moves;
    for (const ClubMove& m : s->moves.moves())
        moves.append(m.fromClub + ">" + m.toClub + " " + m.fromName + ">" + m.toName + " " +
                     m.date.toString(Qt::ISODate));
    // "Unknown" records nothing: the move to DDD starts from BBB.
    QCOMPARE(moves, (QStringList{"AAA>BBB Alder Athletic>Beech Borough 2025-02-01",
                                 "BBB>CCC Beech Borough>Cedar City 2025-03-01",
                                 "CCC>BBB Cedar City>Beech Borough 2025-04-05",
                                 "BBB>DDD Beech Borough>Dale Dynamo 2025-06-07"}));
}

void TestPlayerSections::tradeRows_data() {
    QTest::addColumn<QStringList>("moves");   // "AAA>BBB yyyy-MM-dd"
    QTest::addColumn<QStringList>("trades");  // "yyyy-MM-dd AAA>BBB type con val inc"
    QTest::addColumn<QStringList>("rows");
    const QStringList move{"AAA>BBB 2002-08-10"};
    const auto trade = [](const char* date) { return QString(date) + " AAA>BBB 1 24 500000 0"; };
    // Row cells: sort key yyyyMMdd, date dd/MM/yyyy, from, to, contract, value, incentive and
    // kind. A move with no trade in reach leaves the figures blank and reads Swap.
    const QString moveRow = "20020810|10/08/2002|Alder Athletic|Beech Borough|24|500000|0|Trade";
    const QString swapRow = "20020810|10/08/2002|Alder Athletic|Beech Borough||||Swap";
    QTest::newRow("one club, no trade") << QStringList{} << QStringList{} << QStringList{};
    // A trade of the same clubs 0 to 14 days before a move merges into the move's row, which keeps
    // the move's date.
    QTest::newRow("trade 8 days before")
        << move << QStringList{trade("2002-08-02")} << QStringList{moveRow};
    QTest::newRow("trade 14 days before")
        << move << QStringList{trade("2002-07-27")} << QStringList{moveRow};
    // From 15 days before, the trade is a row of its own at its date, and the move's row follows
    // it. Each row's From is the club reached by the row before it.
    QTest::newRow("trade 15 days before")
        << move << QStringList{trade("2002-07-26")}
        << QStringList{"20020726|26/07/2002|Alder Athletic|Beech Borough|24|500000|0|Trade",
                       "20020810|10/08/2002|Beech Borough|Beech Borough|24|500000|0|Trade"};
    QTest::newRow("trade 21 days before")
        << move << QStringList{trade("2002-07-20")}
        << QStringList{"20020720|20/07/2002|Alder Athletic|Beech Borough|24|500000|0|Trade",
                       "20020810|10/08/2002|Beech Borough|Beech Borough|24|500000|0|Trade"};
    // Of two trades before the move, the first one stored fills its row.
    QTest::newRow("two trades before the move")
        << move << QStringList{"2002-07-30 AAA>BBB 2 4 0 0", trade("2002-08-05")}
        << QStringList{"20020810|10/08/2002|Alder Athletic|Beech Borough|4|0|0|Loan"};
    // A trade up to 14 days after a move adds no row. From 15 days after, it gets its own row.
    QTest::newRow("trade 14 days after")
        << move << QStringList{trade("2002-08-24")} << QStringList{swapRow};
    QTest::newRow("trade 15 days after")
        << move << QStringList{trade("2002-08-25")}
        << QStringList{swapRow,
                       "20020825|25/08/2002|Beech Borough|Beech Borough|24|500000|0|Trade"};
    // A trade between other clubs stands alone even on the move's day. Its From is the club the
    // move reached.
    QTest::newRow("a trade between other clubs on the day")
        << move << QStringList{"2002-08-10 AAA>DDD 1 12 900 5"}
        << QStringList{swapRow, "20020810|10/08/2002|Beech Borough|Dale Dynamo|12|900|5|Trade"};
    // A move back to the club just left reads Return, after a Swap as after a Loan.
    QTest::newRow("swap and return")
        << QStringList{"AAA>BBB 2002-08-10", "BBB>AAA 2002-10-05"} << QStringList{}
        << QStringList{swapRow, "20021005|05/10/2002|Beech Borough|Alder Athletic||||Return"};
    QTest::newRow("loan and its return")
        << QStringList{"AAA>BBB 2002-08-10", "BBB>AAA 2002-10-05"}
        << QStringList{"2002-08-09 AAA>BBB 2 4 0 0"}
        << QStringList{"20020810|10/08/2002|Alder Athletic|Beech Borough|4|0|0|Loan",
                       "20021005|05/10/2002|Beech Borough|Alder Athletic||||Return"};
    QTest::newRow("back to the club before")
        << QStringList{"AAA>BBB 2002-08-10", "BBB>DDD 2002-09-07", "DDD>BBB 2002-10-05"}
        << QStringList{}
        << QStringList{swapRow, "20020907|07/09/2002|Beech Borough|Dale Dynamo||||Swap",
                       "20021005|05/10/2002|Dale Dynamo|Beech Borough||||Return"};
    // A trade to CRP 37 days before the move from AAA stands alone. The move then shows From CRAP
    // with kind Trade.
    QTest::newRow("out of CRAP") << QStringList{"AAA>DDD 2002-09-07"}
                                 << QStringList{"2002-08-01 AAA>CRP 1 0 1000 0"}
                                 << QStringList{
                                        "20020801|01/08/2002|Alder Athletic|CRAP|0|1000|0|Trade",
                                        "20020907|07/09/2002|CRAP|Dale Dynamo||||Trade"};
    QTest::newRow("codes without a club")
        << move << QStringList{"2002-09-01 ZZZ>YYY 3 0 0 0"}
        << QStringList{swapRow, "20020901|01/09/2002|Beech Borough|?|0|0|0|NM Trade"};
    // The database compares the codes without regard to capitals, the move's own test with it.
    QTest::newRow("a trade stored in other capitals")
        << move << QStringList{"2002-08-05 aaa>bbb 1 24 500000 0"}
        << QStringList{"20020805|05/08/2002|Alder Athletic|Beech Borough|24|500000|0|Trade",
                       "20020810|10/08/2002|Beech Borough|Beech Borough|24|500000|0|Trade"};
    // Type 7 reads Other. With no move, the trade alone makes the row.
    QTest::newRow("other kind") << QStringList{} << QStringList{"2002-09-01 AAA>BBB 7 1 2 3"}
                                << QStringList{
                                       "20020901|01/09/2002|Alder Athletic|Beech Borough|1|2|3|"
                                       "Other"};
}

void TestPlayerSections::tradeRows() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QStringList, moves);
    QFETCH(QStringList, trades);
    QFETCH(QStringList, rows);
    StatsDbFolder f;
    addClubs(f);
    // Moves carry their clubs' names, while trades carry codes that the reader names from the
    // Clubs rows addClubs stored.
    QHash<QString, QString> names = {
        {"AAA", "Alder Athletic"}, {"BBB", "Beech Borough"}, {"DDD", "Dale Dynamo"}};
    QList<ClubMove> list;
    for (const QString& m : moves) {
        const QStringList clubs = m.section(' ', 0, 0).split('>');
        list.append({clubs[0], names[clubs[0]], clubs[1], names[clubs[1]],
                     QDate::fromString(m.section(' ', 1, 1), Qt::ISODate)});
    }
    for (const QString& t : trades) {
        const QStringList p = t.split(' ');
        const QStringList clubs = p[1].split('>');
        addTrade(f, QDate::fromString(p[0], Qt::ISODate), qPrintable(clubs[0]),
                 qPrintable(clubs[1]), p[2].toInt(), p[3].toInt(), p[4].toDouble(), p[5].toInt());
    }
    // Another player's trade is none of his.
    f.exec(
        "INSERT INTO Trades (Date, TruncPlayer, FromClub, ToClub, Type) VALUES "
        "('2002-08-10', 'Bob Ray', 'AAA', 'BBB', 1)");
    auto db = openDb(f);
    // Trailing blanks on the name still find Ann's trades and none of Bob's.
    const TradeHistory h = ReadTradeHistory(*db, kAnn + "  ", list);
    QVERIFY2(h.ok, qPrintable(h.error));
    QStringList shown;
    for (const TradeRow& row : h.rows)
        shown.append(row.cells.join(u'|'));
    QCOMPARE(shown, rows);
}

// A long career of moves to and fro, each a week after the last with its own trade the day
// before, the later trades stored first: the first stored trade on or before each move is its
// own, so every move's row carries its own trade's figures.
void TestPlayerSections::tradesOfManyMoves() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    addClubs(f);
    QList<ClubMove> moves;
    QStringList rows;
    const QDate start(2002, 8, 10);
    // 450 moves, one a week from 10/08/2002, alternating AAA>BBB and BBB>AAA.
    const int count = 450;
    for (int i = count - 1; i >= 0; --i) {
        const bool out = i % 2 == 0;
        // Trade i is on day 7i - 1, in the direction of move i. For i = 1: move BBB>AAA on
        // 17/08/2002 and trade on 16/08 of type 2, contract 1, value 1000 and incentive 1, giving
        // '20020817|17/08/2002|Beech Borough|Alder Athletic|1|1000|1|Loan'.
        addTrade(f, start.addDays(7 * i - 1), out ? "AAA" : "BBB", out ? "BBB" : "AAA", 1 + i % 3,
                 i % 200, 1000.0 * i, i);
    }
    for (int i = 0; i < count; ++i) {
        const bool out = i % 2 == 0;
        const QDate date = start.addDays(7 * i);
        moves.append({out ? "AAA" : "BBB", out ? "Alder Athletic" : "Beech Borough",
                      out ? "BBB" : "AAA", out ? "Beech Borough" : "Alder Athletic", date});
        rows.append(QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                        .arg(date.toString("yyyyMMdd"), date.toString("dd/MM/yyyy"),
                             moves.back().fromName, moves.back().toName, QString::number(i % 200),
                             QString::number(1000 * i), QString::number(i),
                             QStringList{"Trade", "Loan", "NM Trade"}[i % 3]));
    }
    auto db = openDb(f);
    const TradeHistory h = ReadTradeHistory(*db, kAnn, moves);
    QVERIFY2(h.ok, qPrintable(h.error));
    QStringList shown;
    for (const TradeRow& row : h.rows)
        shown.append(row.cells.join(u'|'));
    QCOMPARE(shown, rows);
}

void TestPlayerSections::windowShowsSections() {
    SKIP_UNLESS_IN_THIS_PART();
    StatsDbFolder f;
    fillSections(f);
    fillSkills(f);
    Main& main = Main::instance();
    main.show();
    // The results list may show only later, hence the QTRY wait. The status label's text becomes
    // the failure message.
    pickPlayer(main, kAnn);
    auto* results = child<QTreeView>(main, "lstPlayRes");
    QTRY_VERIFY2_WITH_TIMEOUT(results->isVisible(),
                              qPrintable(child<QLabel>(main, "Status2")->text()),
                              kOutcomeCeilingMs);
    // All eight games.
    QCOMPARE(results->model()->rowCount(), 8);
    for (const QString& name : kFilterBoxes) {
        auto* box = child<QComboBox>(main, name);
        QVERIFY2(box->count() > 0, qPrintable(name));
        QCOMPARE(box->currentText(), box->itemText(0));
        QVERIFY2(box->isVisible(), qPrintable(name));
    }
    QCOMPARE(child<QComboBox>(main, "plyLeague")->itemText(0), QString("<<All Games>>"));
    // The caption counts all eight games, 106 and 107 included: W 101, 104, 108, L 103, 107, D
    // 102, 105, 106, so 3 / 8 = 37.50 %.
    QCOMPARE(child<QLabel>(main, "lblWins")->text(),
             QString("3 wins ( 37.50 % ) 2 losses ( 25.00 % ) 3 Draws ( 37.50 % )"));

    auto* totals = child<QTreeView>(main, "PlayerTot");
    QCOMPARE(listRows(totals), (QStringList{"6|1|MIDC|64|46|3|1|27%||67%||50%|13%||1|0",
                                            "|||||||3  / 11||4 / 6||3 / 6|1 / 8|||"}));
    // The average perf column is centred.
    QCOMPARE(totals->model()->index(0, 4).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignCenter));
    auto* goals = child<QTreeView>(main, "lstGoals");
    QCOMPARE(listRows(goals).first(), "0000002|" + GoalTypeText(3) + "|2|7");
    QVERIFY(goals->isColumnHidden(0));
    auto* tactics = child<QTreeView>(main, "lstPlyTac");
    // The tactic list stays hidden but holds the nine rows of outfieldTotals.
    QVERIFY(!tactics->isVisible());
    QCOMPARE(tactics->model()->rowCount(), 9);
    QVERIFY(tactics->isColumnHidden(0));

    auto* grid = child<QTableWidget>(main, "grdSkills");
    // The header row plus six weeks. Items are (row, column), the reverse of the marks' points, so
    // (3, 10) is ST of 25/01 and (3, 12) its TS.
    QCOMPARE(grid->rowCount(), 7);
    QCOMPARE(grid->item(0, 10)->text(), QString("ST"));
    QCOMPARE(grid->item(3, 12)->text(), QString("142"));
    // The colours: cyan for NewsIncrease (ST 25/01), yellow for International (CR 01/02), green
    // for Coaching (PA 18/01), red for NewsDecrease (RU 04/01), the Other colour on FL 08/02, and
    // white on CR 08/02, whose International gave way.
    QCOMPARE(grid->item(3, 10)->background().color(), QColor(0, 255, 255));
    QCOMPARE(grid->item(2, 11)->background().color(), QColor(255, 255, 0));
    QCOMPARE(grid->item(4, 1)->background().color(), QColor(0, 255, 0));
    QCOMPARE(grid->item(6, 4)->background().color(), QColor(255, 0, 0));
    QCOMPARE(grid->item(1, 9)->background().color(), QColor(126, 201, 197));
    QCOMPARE(grid->item(1, 11)->background().color(), QColor(Qt::white));
    QVERIFY(grid->updatesEnabled());
    // The legend labels carry the same five colours as their window backgrounds.
    const QList<std::pair<const char*, QColor>> legend = {{"Label3", QColor(0, 255, 0)},
                                                          {"Label4", QColor(0, 255, 255)},
                                                          {"Label5", QColor(255, 0, 0)},
                                                          {"Label6", QColor(255, 255, 0)},
                                                          {"Label7", QColor(126, 201, 197)}};
    for (const auto& [name, colour] : legend)
        QCOMPARE(child<QLabel>(main, name)->palette().color(QPalette::Window), colour);

    auto* trades = child<QTreeView>(main, "lstTrade");
    QVERIFY(trades->isVisible());
    // fillSections' trades and moves: two trades merged into the moves of 01/02 and 01/03, the
    // return to BBB, the CRP trade on its own, the move from CRAP to DDD, and the ZZZ>YYY trade
    // shown with '?'.
    QCOMPARE(listRows(trades),
             (QStringList{"20250201|01/02/2025|Alder Athletic|Beech Borough|24|500000|0|Trade",
                          "20250301|01/03/2025|Beech Borough|Cedar City|4|0|0|Loan",
                          "20250405|05/04/2025|Cedar City|Beech Borough||||Return",
                          "20250510|10/05/2025|Beech Borough|CRAP|0|1000|0|Trade",
                          "20250607|07/06/2025|CRAP|Dale Dynamo||||Trade",
                          "20250701|01/07/2025|Dale Dynamo|?|0|0|0|NM Trade"}));

    // Draws only, through "Refresh"; the boxes keep their entries and the choice.
    auto* venue = child<QComboBox>(main, "plyVenue");
    const int entries = venue->count();
    // The draws are 102, 105 and 106.
    venue->setCurrentIndex(venue->findText("<All Draws>"));
    QTest::mouseClick(child<QPushButton>(main, "btnPlayRefresh"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(results->model()->rowCount(), 3, kOutcomeCeilingMs);
    QCOMPARE(venue->currentText(), QString("<All Draws>"));
    QCOMPARE(venue->count(), entries);
    QCOMPARE(child<QLabel>(main, "lblWins")->text(),
             QString(" wins ( 0.00 % )  losses ( 0.00 % ) 3 Draws ( 100.00 % )"));
    // Game 105 is a start, 102 a sub appearance and 106 unused. (25.5 + 46) / 2 ≈ 36, and passes 1
    // / 8 ≈ 13%.
    QCOMPARE(listRows(totals).first(), QString("1|1|MIDC|64|36|0|0|13%|||||||0|0"));

    // "Clear" puts every box back on its first entry and starts nothing.
    for (const QString& name : kFilterBoxes) {
        auto* box = child<QComboBox>(main, name);
        box->setCurrentIndex(box->count() - 1);
    }
    QTest::mouseClick(child<QPushButton>(main, "btnPlayClear"), Qt::LeftButton);
    for (const QString& name : kFilterBoxes) {
        auto* box = child<QComboBox>(main, name);
        QCOMPARE(box->currentText(), box->itemText(0));
    }
    // Clear starts no read: the three draws stay until Refresh.
    QCOMPARE(results->model()->rowCount(), 3);
    QTest::mouseClick(child<QPushButton>(main, "btnPlayRefresh"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(results->model()->rowCount(), 8, kOutcomeCeilingMs);

    // Another player: the boxes are his, the bands back on their first entry.
    child<QComboBox>(main, "plyPerf")->setCurrentIndex(3);
    pickPlayer(main, kKim);
    QTRY_COMPARE_WITH_TIMEOUT(results->model()->rowCount(), 3, kOutcomeCeilingMs);
    QCOMPARE(child<QComboBox>(main, "plyPerf")->currentText(), QString("<Any Performance>"));
    QCOMPARE(child<QComboBox>(main, "plyPerf")->count(), 7);
    // Kim played only for BBB: '<For All Teams>' and Beech Borough.
    QCOMPARE(child<QComboBox>(main, "plyTeam")->count(), 2);
    QCOMPARE(viewerwindow::headers(totals)[12], QString("Goals Conceded"));
    // Every trade is Ann's, and Kim has no skills weeks, so the grid keeps only its header row.
    QCOMPARE(listRows(trades), QStringList{});
    QCOMPARE(grid->rowCount(), 1);
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_player_sections_small.png"));
}

void TestPlayerSections::demoPlayerScreenshot() {
    SKIP_UNLESS_IN_THIS_PART();
    ProgramFolderFixture folder;
    QString error;
    QVERIFY2(placeDemoStatsHistory(folder.file("main.mdb"), &error), qPrintable(error));
    // A player with skills weeks and trades, of those the one with most games.
    const QString name = viewerwindow::firstValue(
        folder.file("main.mdb"),
        "SELECT p.PlayerName FROM MatchPlayer p WHERE p.PlayerName IN (SELECT PlayerName FROM "
        "Skills) AND substr(p.PlayerName, 1, 15) IN (SELECT TruncPlayer FROM Trades) GROUP BY "
        "p.PlayerName ORDER BY count(*) DESC LIMIT 1");
    QVERIFY(!name.isEmpty());
    Main& main = Main::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main, kOutcomeCeilingMs));
    pickPlayer(main, name);
    QTRY_VERIFY_WITH_TIMEOUT(child<QTreeView>(main, "lstPlayRes")->isVisible(), kOutcomeCeilingMs);
    QVERIFY(child<QTreeView>(main, "lstGoals")->model()->rowCount() > 0);
    QVERIFY(child<QTableWidget>(main, "grdSkills")->rowCount() > 2);
    QVERIFY(child<QTreeView>(main, "lstTrade")->model()->rowCount() > 0);
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_player_sections.png"));
    // Switches to the tactics view before the second picture.
    QTest::mouseClick(child<QRadioButton>(main, "btnTac"), Qt::LeftButton);
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_player_tactics.png"));
}

namespace {

// The demo's statistics database in a program folder, and the viewer's window shown on it.
Main& showDemo(const ProgramFolderFixture& folder) {
    QString error;
    // Nothing can run without the demo, so qFatal stops the whole test program. A window not
    // exposed in time only warns.
    if (!placeDemoStatsHistory(folder.file("main.mdb"), &error)) {
        qFatal("%s", qPrintable(error));
    }
    Main& main = Main::instance();
    main.show();
    if (!QTest::qWaitForWindowExposed(&main, kOutcomeCeilingMs)) {
        qWarning("the viewer's window was not shown");
    }
    return main;
}

}  // namespace

// The boxes are narrower than many of their entries ("<<All Venues and Results>>", "Opp Starting
// with " and a tactic, "Without " and a name): each list opens as wide as its longest entry,
// while the boxes keep their places.
void TestPlayerSections::filterListsShowTheirEntriesWhole() {
    SKIP_UNLESS_IN_THIS_PART();
    ProgramFolderFixture folder;
    Main& main = showDemo(folder);
    // The player with most games, so with most team-mates and opponents.
    const QString name = viewerwindow::firstValue(
        folder.file("main.mdb"),
        "SELECT PlayerName FROM MatchPlayer GROUP BY PlayerName ORDER BY count(*) DESC LIMIT 1");
    pickPlayer(main, name);
    QTRY_VERIFY_WITH_TIMEOUT(child<QTreeView>(main, "lstPlayRes")->isVisible(), kOutcomeCeilingMs);
    auto* oppForm = child<QComboBox>(main, "plyOppForm");
    // Opening the lists must not move or resize the boxes, so the geometry is compared afterwards.
    const QRect oppFormPlace = oppForm->geometry();
    // The fifteen boxes of kFilterBoxes in another order, plus Combo2.
    const QStringList boxes = {"Combo2",    "plyLeague",  "plyVenue",  "plyOpponent",
                               "plyTeam",   "plyGoals",   "plyTactic", "plyOppTactic",
                               "plyForm",   "plyOppForm", "plyPerf",   "plyPlay_0",
                               "plyPlay_1", "plyPlay_2",  "plyPlay_3", "plyOppPlay"};
    for (const QString& box : boxes) {
        auto* combo = child<QComboBox>(main, box);
        QVERIFY2(combo->count() > 1, qPrintable(box));
        // A non-empty text names an entry not shown whole and is printed with the box's name.
        const QString cut = viewerwindow::firstEntryCutShort(combo);
        QVERIFY2(cut.isEmpty(), qPrintable(box + ": " + cut));
    }
    QCOMPARE(oppForm->geometry(), oppFormPlace);
    QVERIFY(viewerwindow::grabWithList(main, oppForm)
                .save(testOutputFolder() + "/viewer_player_filter_list.png"));
}

// A move between the two longest club names of the game for a seven-figure fee: the figures,
// the date and the kind of move stand whole in the list's width, no scrolling needed; the
// clubs' names give way. So do the kinds of goal beside the goals' figures.
void TestPlayerSections::tradeAndGoalSummariesShowTheirFiguresWhole() {
    SKIP_UNLESS_IN_THIS_PART();
    ProgramFolderFixture folder;
    Main& main = showDemo(folder);
    // The player of the trade whose two club names are longest together, with the highest fee
    // breaking ties.
    const QString name = viewerwindow::firstValue(
        folder.file("main.mdb"),
        "SELECT p.PlayerName FROM MatchPlayer p, Trades t, Clubs f, Clubs o WHERE "
        "substr(p.PlayerName, 1, 15) = t.TruncPlayer AND f.Club = t.FromClub AND "
        "o.Club = t.ToClub ORDER BY length(f.ClubName) + length(o.ClubName) DESC, t.Value DESC "
        "LIMIT 1");
    QVERIFY(!name.isEmpty());
    pickPlayer(main, name);
    auto* trades = child<QTreeView>(main, "lstTrade");
    QTRY_VERIFY_WITH_TIMEOUT(trades->isVisible(), kOutcomeCeilingMs);
    QVERIFY(trades->model()->rowCount() > 0);
    bool longNames = false;
    for (int r = 0; r < trades->model()->rowCount(); ++r) {
        const QStringList row = viewerwindow::rowTexts(trades, r);
        // The long club name looked for must appear in the list, or the width checks would not
        // meet it.
        longNames = longNames || row.value(2) == "Kingsbridge Athletic" ||
                    row.value(3) == "Kingsbridge Athletic";
    }
    QVERIFY(longNames);
    // Only From and To may be cut short; every other column must show whole.
    QStringList cut = viewerwindow::columnsCutShort(trades);
    cut.removeOne("From");
    cut.removeOne("To");
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    // A maximum of 0 means there is nothing to scroll sideways.
    QTRY_COMPARE_WITH_TIMEOUT(trades->horizontalScrollBar()->maximum(), 0, kOutcomeCeilingMs);
    // The goals summary beside it likewise: the kinds of goal give way to the figures.
    auto* goals = child<QTreeView>(main, "lstGoals");
    QVERIFY(goals->model()->rowCount() > 0);
    cut = viewerwindow::columnsCutShort(goals);
    // Of the goals' columns, only Type may be cut short.
    cut.removeOne("Type");
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    QTRY_COMPARE_WITH_TIMEOUT(goals->horizontalScrollBar()->maximum(), 0, kOutcomeCeilingMs);
    QVERIFY(main.grab().save(testOutputFolder() + "/viewer_player_trades.png"));
}

// Builds the application object and runs every private slot. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestPlayerSections)
#include "tst_player_sections.moc"
