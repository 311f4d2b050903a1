#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "platform/SqlDatabase.h"
#include "viewer/window/ViewerClubTable.h"

// What the viewer's load step reads from the statistics database: the file itself, the club
// table, and the entries of the club, player, league and week lists. Each reader returns no
// value when the database refuses its query (a missing table or column, a damaged file), with
// the database's message in `error`; it never writes.

// The file the viewer reads: main.mdb in the program folder.
QString ViewerDatabasePath();

struct ViewerDatabaseOpening {
    enum class Outcome { Missing, Failed, Opened };
    Outcome outcome = Outcome::Missing;
    std::unique_ptr<platform::SqlDatabase> database;  // set when Opened
    QString path;                                     // the file tried
    QString error;                                    // why it failed
};

// Opens main.mdb when it is there; never makes the file.
ViewerDatabaseOpening OpenViewerDatabase();

// True when no table of statistics holds a row: the database has not been filled yet. A
// database without clubs is not empty while it holds other rows, such as those of a player
// pack (which brings no clubs): the lists show what they can of them.
std::optional<bool> StatisticsDatabaseEmpty(platform::SqlDatabase& db, QString* error);

// Empties `table` and fills it with every row of Clubs, in the order the database gives them.
bool LoadClubTable(platform::SqlDatabase& db, ViewerClubTable& table, QString* error);

// Every player name of the match players, as stored, in no particular order.
std::optional<QStringList> ReadPlayerNames(platform::SqlDatabase& db, QString* error);

struct LeagueEntry {
    int league = 0;  // 1 to 9
    QString name;    // its league-table name
};

struct LeagueWeekLists {
    QList<LeagueEntry> leagues;  // each league of the stored tables once; others left out
    QList<QDate> weeks;          // each stored table date once, oldest first
};

// The leagues and the weeks of the stored league tables. A league number outside 1 to 9 names
// no league table and is left out.
std::optional<LeagueWeekLists> ReadLeagueWeekLists(platform::SqlDatabase& db, QString* error);

// A club that has match rows, with the number of them.
struct TeamListRow {
    QString club;
    QString clubName;
    qint64 matches = 0;
    // Only clubs with more than 50 matches are worth a results view.
    bool listed() const { return matches > 50; }
};

struct TeamListRows {
    qint64 clubCount = 0;  // rows of Clubs: the scale of the progress over `rows`
    QList<TeamListRow> rows;
};

// Every club of Clubs that has match rows (a code with match rows but no Clubs row is not among
// them), counted in one pass over the match rows.
std::optional<TeamListRows> ReadTeamList(platform::SqlDatabase& db, QString* error);

// The splash window's progress after the n-th row of `clubCount`: from 20 on, 100 at the last
// row when every club has match rows.
int TeamListProgress(qint64 n, qint64 clubCount);

// The queries of the load step, in the order it runs them (for measuring them beside the
// sqlite3 shell).
QStringList ViewerLoadQueries();
