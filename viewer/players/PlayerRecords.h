#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

#include "platform/SqlDatabase.h"
#include "viewer/players/DistinctList.h"

// A player's records as the "Players" tab shows them: one run over every stored game of the
// player, oldest first, that gathers each game's context (his figures, the match, both sides),
// his goals and assists (or, for a goalkeeper, the goals conceded), the result, the values the
// filter boxes are filled with, and one row of the results list for every game shown.

// How a player took part in a game.
enum class Involvement {
    SubAppearance = 1,
    FullGame = 2,
    StartSubstituted = 3,
    UnusedSubstitute = 4
};

struct GameInvolvement {
    Involvement code = Involvement::FullGame;
    int minutes = 0;
};

// From the substitution minute and the shirt number: a number up to 11 with a minute came on
// then, a higher number with a minute was taken off then, a higher number without one sat on
// the bench.
GameInvolvement InvolvementOf(double timeSub, int number);
// "Sub Appearance", "Full Game", "Start, Substituted" or "Unused Substitute".
QString InvolvementText(Involvement code);
// "", "Yellow" or "Red" (a booking and a sending-off in one game: "Red").
QString CardText(double bookedTime, double sentOffTime);

// Every character QString::trimmed() takes off a club code, for SQL's trim(), so that the
// database looks a club's name up by the very code the run compares.
const QString& TrimmedCharacters();

// A stored number as the lists show it: at most seven significant digits, no trailing zeros, the
// desktop's decimal separator and no grouping (75, 7.5).
QString RecordNumberText(double value);

// The team-mate and opposing-player boxes, which a game must satisfy to be shown: their texts as
// the user left them ("<Using All Players>", "With " or "Without " and a name; "<Against All
// Players>" or "vs " and a name; an empty text sets no filter).
struct PlayerGameFilters {
    std::array<QString, 4> play;
    QString oppPlay;
};

// One game of the player: what the results row, the filters and the totals read.
struct PlayerGame {
    // His row of the match.
    std::int32_t matchCode = 0;
    QString playerClub;  // his club code in that match, as stored
    int number = 0;      // his shirt number
    double position = 0;
    double skill = 0;
    double perf = 0;
    double passSuccess = 0, passAttempts = 0;
    double crossSuccess = 0, crossAttempts = 0;
    double tackleSuccess = 0, tackleAttempts = 0;
    double dribbleSuccess = 0, dribbleAttempts = 0;
    double shotSuccess = 0, shotAttempts = 0;
    double headerSuccess = 0, headerAttempts = 0;
    double controlSuccess = 0, controlAttempts = 0;
    QString cardText;
    bool booked = false;
    bool sentOff = false;
    GameInvolvement involvement;

    // The match and its two sides.
    QDate matchDate;
    QString competitionName;
    QString matchTypeText;
    QString venue;  // his side's: "H", "A" or "N"
    double ownScore = 0;
    double oppScore = 0;
    int ownStartTactic = 0, ownEndTactic = 0;
    int ownStartFormation = 0, ownEndFormation = 0;
    QString ownStartTacticName, ownEndTacticName;
    QString ownStartFormationName, ownEndFormationName;
    QString oppClub;
    QString oppStartTacticName, oppEndTacticName;
    QString oppStartFormationName, oppEndFormationName;
    QString ownClubName, oppClubName;

    // His goals by goal type (a goalkeeper's are not counted), the best value of each type, his
    // assists and, for a goalkeeper, the goals conceded (0 when the match has no such row).
    int goals = 0;
    QMap<int, int> goalsByType;
    QMap<int, double> bestGoalByType;
    int assists = 0;
    double conceded = 0;
    QString result;  // "W", "L" or "D"
};

// The distinct values of a run's games, each once in the order first met; the filter boxes are
// filled from them.
struct PlayerValueLists {
    DistinctList<QString> oppClubs, ownClubs, competitions;
    DistinctList<QString> tactics, startTactics, endTactics;
    DistinctList<QString> oppTactics, oppStartTactics, oppEndTactics;
    DistinctList<QString> formations, startFormations, endFormations;
    DistinctList<QString> oppFormations, oppStartFormations, oppEndFormations;
    DistinctList<QString> venueResults;
    DistinctList<int> goalCounts, concededCounts;
    DistinctList<QString> teamMates, opponents;  // names as stored
};

// One row of the results list: its 28 cells, and the game's date, code and club behind them.
struct PlayerResultRow {
    QStringList cells;
    QDate date;
    std::int32_t matchCode = 0;
    QString club;
};

struct PlayerRecords {
    enum class Outcome { NoGames, Shown, Failed };
    Outcome outcome = Outcome::NoGames;
    QString error;          // why the database refused a query (Failed)
    bool isKeeper = false;  // his most recently stored match was in goal
    int storedRows = 0;     // his match rows: the scale of the progress
    int gamesRead = 0;
    // His position and skill in the last game read, left out or not: the totals name them.
    double lastPosition = 0;
    double lastSkill = 0;
    QList<PlayerResultRow> rows;  // the games shown, oldest first
    PlayerValueLists lists;
    QString bestPerfText;
    int bestGamePerf = 0;
    int winCount = 0, lossCount = 0, drawCount = 0;
};

// A column of the player tab's lists: its header and width in twips (0: never shown).
struct PlayResColumn {
    QString header;
    int twips = 0;
};
// The 28 columns in the outfield or the goalkeeper layout.
QList<PlayResColumn> PlayResColumns(bool isKeeper);
// The 28 cells of a game's row.
QStringList PlayResCells(const PlayerGame& game, bool isKeeper);

// Steps of a run that other views of the player build on; each is called at its point of the
// run, and a step left unset does nothing.
struct PlayerRunSteps {
    // Once per game read, with the games read so far and his stored match rows.
    std::function<void(int read, int stored)> progress;
    // After the sides of a game are read: the check for a move between clubs.
    std::function<void(const PlayerGame&)> clubMove;
    // After the goals and the result: false when the result filters leave the game out.
    std::function<bool(const PlayerGame&)> passesResultFilters;
    // For a game shown, before the best-performance line: the totals by tactic and formation.
    std::function<void(const PlayerGame&)> tacticTotals;
    // For a game shown, after the best-performance line: the player and goal-type totals.
    std::function<void(const PlayerGame&)> playerTotals;
};

// The run for the player `name` (the player box's text as it stands: a name with blanks at its
// ends is looked up without them). A name without stored games gives NoGames.
PlayerRecords ReadPlayerRecords(platform::SqlDatabase& db, const QString& name,
                                const PlayerGameFilters& filters, const PlayerRunSteps& steps = {});

// The one joined query that reads the rows of the player's games, for measuring the run against
// the sqlite3 shell; `name` is put in the text quoted.
QString PlayerRecordsJoinedQuery(const QString& name);
