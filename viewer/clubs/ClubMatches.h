#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "platform/SqlDatabase.h"

// A club's matches read from the statistics database one at a time, in date order, with what
// the club results filter, list and total of each: both sides' team rows, who played, the
// competition and the opponent's manager of the match's week.

// One side of a match as its team row gives it.
struct ClubMatchSide {
    QString club;
    QString venue;
    int score = 0;
    int startTactic = 0;
    int endTactic = 0;
    int startFormation = 0;
    int endFormation = 0;
    int performance = 0;
    QString startTacticName() const;
    QString endTacticName() const;
    QString startFormationName() const;
    QString endFormationName() const;
};

struct ClubMatch {
    std::int32_t code = 0;
    QDate date;
    ClubMatchSide own;  // the club's side
    ClubMatchSide opp;
    QString opponent;  // the opponent's name
    QStringList players;
    QStringList oppPlayers;
    QString competition;
    QString matchType;  // the competition and its round
    QString manager;    // the opponent's manager of the match's week; empty for none
};

// The matches of one club, read one by one. A query the database refuses ends the reading with
// its error.
class ClubMatchReader {
public:
    // The matches of the club whose code is `clubCode` (as stored), oldest first.
    ClubMatchReader(platform::SqlDatabase& db, const QString& clubCode);
    // False when a query could not be run; error() says why.
    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

    // Steps to the club's next match; false after the last.
    bool next() { return matches_.next(); }
    enum class Read {
        Match,    // `match` holds the match stepped to
        Skipped,  // a match against a club the database does not know: nothing of it is shown
        Failed,
    };
    // Reads the match stepped to.
    Read read(ClubMatch& match);
    // Sets `position` to the club's league position in the week of `date` when the tables hold
    // one. False when the database refused the query.
    bool leaguePosition(const QDate& date, QString& position);

    // The names of the club's players and of its opponents' players in every match read so
    // far, skipped ones included, each once, in order of first appearance.
    const QStringList& playersRead() const { return playersRead_; }
    const QStringList& oppPlayersRead() const { return oppPlayersRead_; }

private:
    // Ends the reading with the error of `query`.
    Read failed(const platform::SqlStatement& query);
    // Both sides' team rows and their players; a match against an unknown club is skipped.
    Read readSides(ClubMatch& match);
    Read readManager(ClubMatch& match);

    QString clubCode_;
    QString error_;
    platform::SqlStatement matches_;
    // Prepared once, bound per match.
    platform::SqlStatement teams_;
    platform::SqlStatement players_;
    platform::SqlStatement clubNames_;
    platform::SqlStatement managers_;
    platform::SqlStatement positions_;
    QStringList playersRead_;
    QStringList oppPlayersRead_;
};
