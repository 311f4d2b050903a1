/*
 * Fills a statistics database with the week of matches that the header describes, using plain
 * INSERTs through StatsDbFolder::exec. Local helpers write one MatchMain, MatchTeam, MatchPlayer
 * or MatchGoal row each. fill calls them in a deliberate order: the away row before the home row,
 * players in reverse number order and goals out of time order. This lets tests show that the
 * viewer sorts the rows itself.
 */
#include "match_details_fixture.h"

#include <QVariantList>

namespace matchfixture {

namespace {

// One MatchTeam row. The field order is what the brace initialisers in fill and plain rely on;
// blends holds the start defence, midfield and attack blends, then the same three at the end.
struct Team {
    const char* club;
    const char* venue;
    double score;
    int support;
    int startTactic, endTactic;
    double perf, possession, shotsOn, shotsOff, movement, style;
    int startForm, endForm;
    int blends[6];
    int mom;
    double cap;
    int pens;
    double corners, freeKicks;
};

// Twenty-six columns, twenty-six placeholders and twenty-six values, all in the same order; moving
// a column means moving all three.
void addTeam(const StatsDbFolder& f, qint32 code, const Team& t) {
    f.exec(
        "INSERT INTO MatchTeam (MatchCode, Club, Venue, Score, Support, StartTactic, EndTactic, "
        "Performance, Possession, ShotsOn, ShotsOff, Movement, Style, StartFormation, "
        "EndFormation, StartDefBlend, StartMidBlend, StartAttBlend, EndDefBlend, EndMidBlend, "
        "EndAttBlend, MOM, Cap, Pens, Corners, FreeKicks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {code,      t.club,       t.venue,     t.score,     t.support,   t.startTactic, t.endTactic,
         t.perf,    t.possession, t.shotsOn,   t.shotsOff,  t.movement,  t.style,       t.startForm,
         t.endForm, t.blends[0],  t.blends[1], t.blends[2], t.blends[3], t.blends[4],   t.blends[5],
         t.mom,     t.cap,        t.pens,      t.corners,   t.freeKicks});
}

void addMain(const StatsDbFolder& f, qint32 code, const QDate& date, int gameType, int round,
             const char* home, const char* away) {
    f.exec(
        "INSERT INTO MatchMain (MatchCode, Date, GameType, RoundType, HomeSide, AwaySide) VALUES "
        "(?, ?, ?, ?, ?, ?)",
        {code, date, gameType, round, home, away});
}

// Player n: position (n - 1) % 10 + 1, skill 20 + n, perf 60 + n, passes n of n + 10.
void addPlayer(const StatsDbFolder& f, qint32 code, const char* club, const QString& name,
               int number, double perf, int booked = 0, double timeSub = 0) {
    // Tackle and control figures are fixed at 1 of 2 and 3 of 4. Position wraps every ten numbers:
    // number 13 gives position 3, skill 33, and passes 13 of 23.
    f.exec(
        "INSERT INTO MatchPlayer (MatchCode, Club, PlayerName, Number, Position, Skill, Perf, "
        "PassSuccess, PassAttempts, TackleSuccess, TackleAttempts, ControlSuccess, "
        "ControlAttempts, BookedTime, TimeSub) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 2, 3, 4, ?, "
        "?)",
        {code, club, name, number, double((number - 1) % 10 + 1), double(20 + number), perf,
         double(number), double(number + 10), booked, timeSub});
}

// Unlike StatsDbFolder::addGoal, this one also stores the goal's Time.
void addGoal(const StatsDbFolder& f, qint32 code, const char* club, int time, int type, int scorer,
             int assist, int value) {
    f.exec(
        "INSERT INTO MatchGoal (MatchCode, Club, Time, Type, Scorer, Assist, Value) VALUES (?, "
        "?, ?, ?, ?, ?, ?)",
        {code, club, time, type, scorer, assist, value});
}

// A bare side with support 100, tactics and formations 1, possession and movement 50, zero blends,
// and no man of the match, captain, penalties, corners or free kicks.
Team plain(const char* club, const char* venue, double score, double perf) {
    return Team{club, venue, score, 100, 1, 1, perf, 50, 1, 1, 50, 1, 1, 1, {}, 0, 0, 0, 0, 0};
}

}  // namespace

void fill(const StatsDbFolder& f) {
    f.addClub("OHR", kRovers);
    f.addClub("BRK", "Brook Town");
    f.addClub("CRS", "Cross United");
    f.addClub("DDD", "Dale Dynamo");
    // Fifty weekly friendlies from 4 January 2020 against Brook Town, with automatically assigned
    // codes.
    f.addMatches("OHR", 50, "BRK", QDate(2020, 1, 4));
    // This UPDATE has no WHERE clause, so it must run before the week's matches are inserted; at
    // this point it only turns the fifty friendlies into game type 16, round 28.
    f.exec("UPDATE MatchMain SET GameType = 16, RoundType = 28");

    addMain(f, 5001, kWeek, 2, 53, "OHR", "BRK");
    // The away row comes first: support 800, tactics 12 to 9, formations 1 to 6, man of the match
    // 2 and captain 9.
    addTeam(f, 5001,
            Team{"BRK", "A", 1, 800, 12, 9, 58, 45, 3, 4, 50, 2, 1, 6, {10, 11, 12, 13, 14, 15},
                 2,     9,   1, 2,   1});
    addTeam(f, 5001,
            Team{"OHR", "H", 2, 12000, 8, 1, 65, 55, 7, 2, 60, 3, 2, 3, {20, 21, 22, 23, 24, 25},
                 12,    4,   9, 7,     14});
    for (int n = 13; n >= 1; --n) {
        // Player 12 has performance 88 and the others 60 + n; player 4 is booked in minute 35;
        // players 9 and 12 carry substitution time 67.
        addPlayer(f, 5001, "OHR", QStringLiteral("Home %1").arg(n), n, n == 12 ? 88 : 60 + n,
                  n == 4 ? 35 : 0, n == 9 || n == 12 ? 67 : 0);
    }
    addPlayer(f, 5001, "BRK", QStringLiteral("Zed"), 1, 61);
    addPlayer(f, 5001, "BRK", QStringLiteral("Yan"), 2, 75);
    // Stored as minute 30, then 10, then 20.
    addGoal(f, 5001, "OHR", 30, 21, 12, 4, 2);
    addGoal(f, 5001, "OHR", 10, 1, 9, 12, 3);
    addGoal(f, 5001, "BRK", 20, 8, 2, 0, 1);

    addMain(f, 5002, kWeek, 2, 53, "DDD", "CRS");
    addTeam(f, 5002, plain("CRS", "A", 0, 71));
    addTeam(f, 5002, plain("DDD", "H", 0, 69));
    // A cup match of the same day, with only Cross United's home row.
    addMain(f, 5003, kWeek, 13, 21, "CRS", "BRK");
    addTeam(f, 5003, plain("CRS", "H", 1, 50));
    // Match 5004 gets no team rows at all; 5005 gets only an away row.
    addMain(f, 5004, kWeek, 2, 53, "BRK", "CRS");
    addMain(f, 5005, kWeek, 2, 53, "DDD", "CRS");
    addTeam(f, 5005, plain("CRS", "A", 3, 77));

    // Table rows are stored as 7th, 3rd, 1st, not in position order.
    f.addTableRow(kWeek, 1, "BRK", 7);
    f.addTableRow(kWeek, 1, "OHR", 3);
    f.addTableRow(kWeek, 1, "DDD", 1);

    // 16777217 and 16777216 differ only above 2^24, the largest range in which a single-precision
    // float holds every integer exactly, so a float would round both codes to 16777216.
    addMain(f, kBigCode, QDate(2025, 3, 1), 2, 51, "OHR", "CRS");
    addTeam(f, kBigCode, plain("OHR", "H", 4, 90));
    addTeam(f, kBigCode, plain("CRS", "A", 0, 40));
    addMain(f, kBigNeighbour, QDate(2025, 3, 8), 2, 52, "BRK", "DDD");
    addTeam(f, kBigNeighbour, plain("BRK", "H", 0, 30));
    addTeam(f, kBigNeighbour, plain("DDD", "A", 5, 95));
}

}  // namespace matchfixture
