#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/SqlDatabase.h"
#include "viewer/players/PlayerRecords.h"

// A player's moves between clubs: the changes of club seen in his games, oldest first, each
// with the trade behind it, and the trades that no change of club explains.

struct ClubMove {
    QString fromClub;  // codes as stored, blanks kept
    QString fromName;
    QString toClub;
    QString toName;
    QDate date;  // his first game for the new club
};

// Follows the player's club game by game.
class ClubMoveTracker {
public:
    // A game for another club than the last one recorded is a move, unless it is on the date of
    // the last move or the club's name has no capital after its first letter ("Unknown", the
    // loader's name for a club it cannot place).
    void see(const PlayerGame& game);
    const QList<ClubMove>& moves() const { return moves_; }

private:
    QList<ClubMove> moves_;
    QString club_;
    QString clubName_;
    QDate lastMoveDate_;
};

struct TradeRow {
    QDate date;
    // "Sort" (yyyyMMdd), "Date", "From", "To", "Con", "Val", "Inc", "Type".
    QStringList cells;
};

struct TradeHistory {
    bool ok = true;
    QString error;
    QList<TradeRow> rows;  // oldest first
};

// The list for the player `name` (the player box's text) and the moves of his games.
TradeHistory ReadTradeHistory(platform::SqlDatabase& db, const QString& name,
                              const QList<ClubMove>& moves);

// The columns: header and width in twips.
QList<PlayResColumn> TradeColumns();
