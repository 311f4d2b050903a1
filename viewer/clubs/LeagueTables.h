#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "platform/SqlDatabase.h"
#include "viewer/window/ViewerClubTable.h"

// One league's table for one week and that week's matches of the league, as the "Clubs" tab's
// table screen shows them. Read with bound values; table rows in their stored order.

// The league number 1 to 9 of a league-table name (the whole text, case counting); 0 for any
// other text.
int LeagueNumber(const QString& text);

// The competition number whose name is league `league`'s table name; 0 for none.
int LeagueCompetition(int league);

// The week a date text names: day first ("25/12/2005") or ISO ("2005-12-25"); none for a blank
// text or anything else.
std::optional<QDate> WeekFromText(const QString& text);

// The league of `clubCode`'s table row dated `week`: no value without such a row, or when the
// database refused the query (its message then in `error`).
std::optional<int> LeagueOfClub(platform::SqlDatabase& db, const QString& clubCode,
                                const QDate& week, QString* error);

// One match of the week: the texts of its seven columns, and what a double-click needs.
struct WeekMatchRow {
    QStringList cells;  // Match, Home, Away, Result, Performance, Code, HomeTeam
    std::int32_t matchCode = 0;
    QString homeClubCode;  // empty when the match has no home row
    QString homeClubName;  // as the "Home" column shows it
};

struct LeagueWeek {
    bool ok = false;
    QString error;
    QList<QStringList> table;  // Position, Club, Pld, GD, Pts
    QList<WeekMatchRow> matches;
};

// League `league`'s table on `week` and the week's matches of its competition; club names come
// from `clubs` ("?" for a code it does not hold).
LeagueWeek ReadLeagueWeek(platform::SqlDatabase& db, const ViewerClubTable& clubs, int league,
                          const QDate& week);

// The queries one table screen runs, with their values written in (for the sqlite3 shell).
QStringList LeagueWeekQueries(int league, const QDate& week, const QList<std::int32_t>& matchCodes);
