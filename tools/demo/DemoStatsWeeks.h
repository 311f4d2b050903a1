#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The weekly files that the statistics refresh reads, for any week of a made-up season: club
// codes, managers' addresses, coaching results, the three skill news files, the league tables,
// transfers, loans and the squad report. A week's files replace the previous week's in Weekly,
// as the week import does; the tables move on from week to week.
namespace demo {

struct StatsWeekShape {
    int leagues = 3;  // league table files, from ENGTABS.TXT on (1 to 9)
    // Rows per league table. A full league has 20, and the vidiprinter reads tables only of full
    // leagues: what follows the rows would be taken for clubs.
    int clubsPerLeague = 12;
    int otherClubs = 4;       // clubs in the club codes file that play in no league table
    int coachingPerClub = 2;  // coaching result lines per club
    int newsPerFile = 6;      // lines per skill news file
    int transfers = 5;
    int loans = 3;
    int moves = 3;  // squad report lines
};

// A week of many thousand lines, as a big game sends it.
StatsWeekShape heavyStatsWeek();

// The date of week `week` (from 1): the day its CODES.TXT was written.
QDate statsWeekDate(int week);

// The clubs of a game of `count` clubs, in club code file order; names with an apostrophe and
// names longer than 15 characters are among them.
QStringList statsClubNames(int count);
QStringList statsClubCodes(int count);

// One club's line of a league table.
struct LeagueRow {
    QString name;
    int played = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int goalsFor = 0;
    int against = 0;
    int points() const { return won * 3 + drawn; }
    // Counts one more match, in which the club scored `scored` and let in `conceded`.
    void add(int scored, int conceded);
};

// The clubs `firstClub` to `firstClub` + `count` - 1 of `names` after week `week` of league
// `league` (1 to 9), in club order.
QList<LeagueRow> statsLeagueRows(int league, int week, const QStringList& names, int firstClub,
                                 int count);
// The league table file of league `league` (1 to 9) after week `week`, as the game master's
// tool prints it: a title that names the league as game.ini does, the rows of `rows` in table
// order (points, then goal difference; clubs level on both keep their order) with the demo's
// managed clubs marked "Y" under "Mgd", then a legend.
QStringList statsLeagueTable(int league, int week, QList<LeagueRow> rows);

// Writes week `week` into `folder`/Weekly (made when missing), replacing the files of the
// previous week; CODES.TXT is dated statsWeekDate(week).
bool writeStatsWeek(const QString& folder, int week, const StatsWeekShape& shape = {});

// The demo game's weekly statistics files: its current week, with past matches of each managed
// club among the match reports.
bool writeDemoStatsWeeks(const QString& folder);

}  // namespace demo
