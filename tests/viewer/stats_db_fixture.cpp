/*
 * StatsDbFolder makes an empty statistics database at databasePath() when constructed, and adds
 * rows to it through small inserters. Each call opens the database afresh and releases it when it
 * returns. Any failure ends the test program with the SQL and its error, so a broken fixture
 * cannot pass unnoticed as an empty result. addMatches wraps its many inserts in one transaction.
 */
#include "stats_db_fixture.h"

#include <memory>

#include "platform/SqlDatabase.h"
#include "tools/demo/StatsDatabaseFile.h"

namespace {

// A database that cannot be opened ends the test program, naming the path and the error.
std::unique_ptr<platform::SqlDatabase> open(const QString& path) {
    QString error;
    auto db = platform::SqlDatabase::openExisting(path, &error);
    if (!db) {
        qFatal("cannot open %s: %s", qPrintable(path), qPrintable(error));
    }
    return db;
}

void run(platform::SqlDatabase& db, const QString& sql, const QVariantList& values) {
    if (!db.exec(sql, values)) {
        qFatal("%s refused: %s", qPrintable(sql), qPrintable(db.lastError()));
    }
}

}  // namespace

StatsDbFolder::StatsDbFolder() {
    QString error;
    // Without a database the fixture is useless, so failure here ends the program.
    if (!demo::makeStatsDatabase(databasePath(), demo::ExistingDatabase::Keep, &error)) {
        qFatal("no statistics database: %s", qPrintable(error));
    }
}

void StatsDbFolder::exec(const QString& sql, const QVariantList& values) const {
    const auto db = open(databasePath());
    run(*db, sql, values);
}

// Truncated receives the first fifteen characters of the name; "O'Hara Rovers" has thirteen and is
// stored unchanged.
void StatsDbFolder::addClub(const QString& code, const QString& name) const {
    exec(QStringLiteral("INSERT INTO Clubs (Club, ClubName, Truncated) VALUES (?, ?, ?)"),
         {code, name, name.left(15)});
}

// Unlike the match fixture's addGoal, this stores no goal Time.
void StatsDbFolder::addGoal(qint64 code, const QString& club, int type, int scorer, int assist,
                            int value) const {
    exec(QStringLiteral("INSERT INTO MatchGoal (MatchCode, Club, Type, Scorer, Assist, Value) "
                        "VALUES (?, ?, ?, ?, ?, ?)"),
         {code, club, type, scorer, assist, value});
}

void StatsDbFolder::addMatches(const QString& club, int count, const QString& opponent,
                               const QDate& first) const {
    const auto db = open(databasePath());
    // All the matches are inserted in one transaction, committed after the loop.
    platform::SqlTransaction transaction(*db);
    for (int i = 0; i < count; ++i) {
        platform::SqlStatement match = db->run(
            QStringLiteral("INSERT INTO MatchMain (Date, GameType, RoundType, HomeSide, AwaySide) "
                           "VALUES (?, 2, 51, ?, ?)"),
            {first.addDays(7 * i), club, opponent});
        if (!match.ok()) {
            qFatal("no match: %s", qPrintable(match.error()));
        }
        // The new MatchMain row's code links both team rows: the club at home scoring 1 and the
        // opponent away scoring 0.
        const qint64 code = match.lastInsertId().toLongLong();
        run(*db,
            QStringLiteral("INSERT INTO MatchTeam (MatchCode, Club, Venue, Score) "
                           "VALUES (?, ?, 'H', 1.0), (?, ?, 'A', 0.0)"),
            {code, club, code, opponent});
    }
    transaction.commit();
}

void StatsDbFolder::addMatchPlayers(const QString& club, const QStringList& players) const {
    const auto db = open(databasePath());
    // Each call adds one home match on a fixed date against 'OPP', game type 16, round 50; players
    // are numbered from 1 in list order.
    platform::SqlStatement match = db->run(
        QStringLiteral("INSERT INTO MatchMain (Date, GameType, RoundType, HomeSide, AwaySide) "
                       "VALUES ('2025-09-01', 16, 50, ?, 'OPP')"),
        {club});
    const qint64 code = match.lastInsertId().toLongLong();
    for (int i = 0; i < players.size(); ++i) {
        run(*db,
            QStringLiteral("INSERT INTO MatchPlayer (MatchCode, Club, PlayerName, Number) "
                           "VALUES (?, ?, ?, ?)"),
            {code, club, players[i], i + 1});
    }
}

void StatsDbFolder::addTableRow(const QDate& date, int league, const QString& club,
                                int position) const {
    // Every row has 10 played, goal difference 3 and 20 points; only the date, league, club and
    // position vary.
    exec(QStringLiteral("INSERT INTO Tables (Date, League, Position, Club, Played, GD, Points) "
                        "VALUES (?, ?, ?, ?, 10, 3, 20.0)"),
         {date, league, double(position), club});
}
