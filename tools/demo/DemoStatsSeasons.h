#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <random>
#include <vector>

#include "platform/SqlDatabase.h"
#include "shared/StatsCodeTables.h"
#include "tools/demo/DemoStatsHistory.h"

// What the demo seasons are made of: the clubs, players and sides of the seasons being played,
// and the one object that plays them and writes their rows. DemoStatsHistory.cpp plays the
// seasons; DemoStatsRows.cpp writes what they leave in the statistics tables.
namespace demo::seasons {

enum Line { Keeper, Defence, Midfield, Attack };

struct Player {
    QString name;
    Line line = Midfield;
    int age = 24;
    std::array<int, 12> skills{};  // 1 to 11 by skill number; 0 unused
    int club = -1;
    int loanedFrom = -1;  // the club he goes back to at the season's end
};

struct Club {
    QString name;
    QString code;
    int league = 0;  // 1 to 9; 0 none
    int strength = 0;
    QString manager;  // empty: nobody manages the club
    std::vector<int> squad;
    int formation = 2;
    int tactic = 12;
    bool managed = false;
    // This season's league figures.
    int played = 0, points = 0, goalDifference = 0, goalsFor = 0;
};

struct Fixture {
    int home;
    int away;
};

struct MatchResult {
    int homeGoals = 0;
    int awayGoals = 0;
    int winner = -1;  // a club
};

// One side of a match as it is played.
struct Side {
    int club = 0;
    QChar venue;
    int goals = 0;
    int formation = 2;
    int endFormation = 2;
    int tactic = 12;
    int endTactic = 12;
    std::array<int, 14> players{};    // slot 1 to 13: the player's index
    std::array<int, 14> positions{};  // slot 1 to 13: position number 1 to 10
    std::array<int, 14> perf{};
    std::array<int, 14> timeSub{};
    std::array<int, 14> booked{};
    std::array<int, 14> sentOff{};
    struct Goal {
        int minute;
        int type;
        int scorer;  // slot
        int assist;  // slot, 0 none
    };
    std::vector<Goal> goalList;
};

// Prepared inserts of every table the seasons fill.
class Tables {
public:
    explicit Tables(platform::SqlDatabase& db);
    // Runs `statement` with `values`; after the first failure every later call does nothing.
    bool run(platform::SqlStatement& statement, const QVariantList& values);
    // False, with `error` set, when a statement was refused.
    bool prepared();

    platform::SqlStatement clubs, main, team, player, goal, summary, table, managers, skills,
        coaching, trades;
    QString error;
};

class History {
public:
    History(platform::SqlDatabase& db, const StatsHistoryShape& shape, StatsHistoryCounts& counts)
        : shape_(shape), counts_(counts), tables_(db), rng_(shape.seed) {}

    bool run(QString* error);

private:
    int pick(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    // A name no player had before.
    QString newPlayerName();
    int newPlayer(int club, Line line, int age, const QString& name = {});
    void makeClubs();
    void makeSquads();

    QDate weekDate(int season, int week) const;
    int weeksBefore(int season) const;
    void playSeason(int season);
    void playWeek(int season, int week, const std::vector<Fixture>& fixtures, int competition,
                  int round, bool neutralFinal);
    std::vector<std::vector<Fixture>> leagueRounds(const std::vector<int>& clubs);
    void lineUp(Side& side);
    // Plays and stores one match; the winner goes through on penalties after a draw.
    MatchResult playMatch(const QDate& date, int competition, int round, const Fixture& fixture,
                          bool neutral);
    // The match's rows in the five match tables, its summary compressed.
    void storeMatch(const QDate& date, int competition, int round, const Side& home,
                    const Side& away, int attendance, bool neutral);
    QString summaryText(const Side& home, const Side& away, int competition, int round) const;
    void addLeagueResult(int club, int scored, int conceded);
    // Every league's table after the week's matches.
    void storeTables(const QDate& date);
    // The week's managers, the managed clubs' skills and coaching, and the skill news.
    void storeWeeklyRows(const QDate& date);
    void endSeason();
    // A player's move and its trade row: type 1 a transfer, 2 a loan (back at the season's
    // end), 3 a move the squad report tells of.
    void move(int player, int toClub, const QDate& date, int type);

    const StatsHistoryShape& shape_;
    StatsHistoryCounts& counts_;
    Tables tables_;
    std::mt19937 rng_;
    std::vector<Club> clubs_;
    std::vector<Player> players_;
    int nextName_ = 0;
    const StatsCodeTables& codes_ = StatsTables(StatsProgram::Tallyview);
};

}  // namespace demo::seasons
