#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

#include "platform/SqlDatabase.h"

// One match as the "Clubs" tab's detail screen shows it: a head row seen from the shown club's
// side, one row per side, each side's players, the two sides' man of the match and set-piece
// takers, and the goals in time order with the running score. Read with bound values only.

// The head row: the shown club's view of the match.
struct MatchHeadRow {
    QDate date;  // invalid when the match has no main row
    QString matchType;
    QString venue;  // empty when the shown club is not one of the sides
    QString opponent;
    QString result;  // "W", "D" or "L"
    QString score;   // the shown club's goals first
    int performance = 0;
    QString leaguePosition;  // empty outside league matches or without a table row
};

// One side, in venue order: the home side first.
struct MatchSide {
    QString clubCode;  // as stored; empty for a match with one team row only
    QString clubName;
    QStringList cells;  // the sides list's fifteen columns
    // The players by number, with an empty row (no texts) before the twelfth.
    QList<QStringList> players;
    QString manOfTheMatch;  // "Man of the Match: ..."
    QString setPieces;      // "(Cap) ...,      (Cor) ...,      (Fk) ...,      (Pen) ..."
};

struct MatchDetails {
    bool ok = false;
    QString error;                     // why the database refused a query
    std::optional<MatchHeadRow> head;  // none when the opponent is not in Clubs
    QList<QStringList> sideRows;       // every team row of the match, home first
    std::array<MatchSide, 2> sides;    // home (or first) and away
    QList<QStringList> goals;          // seven columns each, in time order
};

// Reads match `matchCode` seen from the club `shownClubCode` (blanks around it do not count).
MatchDetails ReadMatchDetails(platform::SqlDatabase& db, std::int32_t matchCode,
                              const QString& shownClubCode);

// The queries one match's details run, with their values written in (for measuring them beside
// the sqlite3 shell).
QStringList MatchDetailsQueries(std::int32_t matchCode, const QString& shownClubCode,
                                const QString& opponentCode, const QDate& date);
