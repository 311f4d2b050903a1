#include "viewer/clubs/ViewerLists.h"

#include <QFileInfo>

#include <algorithm>

#include "platform/Paths.h"
#include "shared/StatsCodeTables.h"

namespace {

// The load step's queries. None takes a value from outside, so none has anything to bind.
const QString kAnyClub = QStringLiteral("SELECT 1 FROM Clubs LIMIT 1");
// The other tables of statistics, which the client's refresh and the packs fill as well; the
// client's record of the weeks it refreshed is none of them. A table the file lacks holds no row.
const QString kOtherStatisticsTables = QStringLiteral(
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name COLLATE NOCASE IN ("
    "'MatchMain', 'MatchTeam', 'MatchPlayer', 'MatchGoal', 'Summary', 'Skills', 'Coaching', "
    "'Trades', 'Tables', 'Managers')");
const QString kClubTable = QStringLiteral("SELECT Club, ClubName FROM Clubs ORDER BY rowid");
const QString kPlayerNames =
    QStringLiteral("SELECT DISTINCT PlayerName FROM MatchPlayer WHERE PlayerName IS NOT NULL");
const QString kLeagues = QStringLiteral("SELECT DISTINCT League FROM Tables ORDER BY League");
const QString kWeeks = QStringLiteral("SELECT DISTINCT Date FROM Tables ORDER BY Date");
const QString kClubCount = QStringLiteral("SELECT count(Club) FROM Clubs");
// One pass over the match rows counts every club's matches; the join keeps the clubs that have
// a Clubs row. DISTINCT: a club entered twice under one name is one entry.
const QString kClubsWithMatches = QStringLiteral(
    "SELECT DISTINCT t.Club, c.ClubName, t.Matches "
    "FROM (SELECT Club, count(*) AS Matches FROM MatchTeam GROUP BY Club) AS t "
    "JOIN Clubs AS c ON c.Club = t.Club");

// Runs `sql`; no value, with the database's message, when it is refused.
std::optional<platform::SqlStatement> query(platform::SqlDatabase& db, const QString& sql,
                                            QString* error) {
    platform::SqlStatement statement = db.run(sql);
    if (!statement.ok()) {
        if (error) {
            *error = statement.error();
        }
        return std::nullopt;
    }
    return statement;
}

}  // namespace

QString ViewerDatabasePath() {
    return platform::programPath(QStringLiteral("main.mdb"));
}

ViewerDatabaseOpening OpenViewerDatabase() {
    ViewerDatabaseOpening opening;
    opening.path = ViewerDatabasePath();
    if (!QFileInfo::exists(opening.path)) {
        return opening;
    }
    opening.database = platform::SqlDatabase::openExisting(opening.path, &opening.error);
    opening.outcome = opening.database ? ViewerDatabaseOpening::Outcome::Opened
                                       : ViewerDatabaseOpening::Outcome::Failed;
    return opening;
}

std::optional<bool> StatisticsDatabaseEmpty(platform::SqlDatabase& db, QString* error) {
    auto clubs = query(db, kAnyClub, error);
    if (!clubs) {
        return std::nullopt;
    }
    if (clubs->next()) {
        return false;
    }
    auto tables = query(db, kOtherStatisticsTables, error);
    if (!tables) {
        return std::nullopt;
    }
    QStringList present;
    while (tables->next()) {
        present.append(tables->value(0).toString());
    }
    for (const QString& table : std::as_const(present)) {
        // A name the database itself gave, one of the few above.
        auto rows = query(db, QStringLiteral("SELECT 1 FROM \"%1\" LIMIT 1").arg(table), error);
        if (!rows) {
            return std::nullopt;
        }
        if (rows->next()) {
            return false;
        }
    }
    return true;
}

bool LoadClubTable(platform::SqlDatabase& db, ViewerClubTable& table, QString* error) {
    table.clear();
    auto rows = query(db, kClubTable, error);
    if (!rows) {
        return false;
    }
    while (rows->next()) {
        table.add(rows->value(0).toString(), rows->value(1).toString());
    }
    return true;
}

std::optional<QStringList> ReadPlayerNames(platform::SqlDatabase& db, QString* error) {
    auto rows = query(db, kPlayerNames, error);
    if (!rows) {
        return std::nullopt;
    }
    QStringList names;
    while (rows->next()) {
        names.append(rows->value(0).toString());
    }
    return names;
}

std::optional<LeagueWeekLists> ReadLeagueWeekLists(platform::SqlDatabase& db, QString* error) {
    LeagueWeekLists lists;
    auto leagues = query(db, kLeagues, error);
    if (!leagues) {
        return std::nullopt;
    }
    const StatsCodeTables& tables = StatsTables(StatsProgram::Tallyview);
    while (leagues->next()) {
        bool number = false;
        const int league = leagues->value(0).toInt(&number);
        if (number && league >= 1 && league <= 9) {
            lists.leagues.append({league, tables.LeagueTableNames[static_cast<size_t>(league)]});
        }
    }
    auto weeks = query(db, kWeeks, error);
    if (!weeks) {
        return std::nullopt;
    }
    while (weeks->next()) {
        const QDate date = QDate::fromString(weeks->value(0).toString(), Qt::ISODate);
        if (date.isValid()) {
            lists.weeks.append(date);
        }
    }
    return lists;
}

std::optional<TeamListRows> ReadTeamList(platform::SqlDatabase& db, QString* error) {
    TeamListRows list;
    auto count = query(db, kClubCount, error);
    if (!count) {
        return std::nullopt;
    }
    if (count->next()) {
        list.clubCount = count->value(0).toLongLong();
    }
    auto rows = query(db, kClubsWithMatches, error);
    if (!rows) {
        return std::nullopt;
    }
    while (rows->next()) {
        list.rows.append(
            {rows->value(0).toString(), rows->value(1).toString(), rows->value(2).toLongLong()});
    }
    return list;
}

int TeamListProgress(qint64 n, qint64 clubCount) {
    if (clubCount <= 0) {
        return 100;
    }
    const qint64 percent = std::clamp<qint64>(100 * n / clubCount, 0, 100);
    return static_cast<int>(20 + 8 * percent / 10);
}

QStringList ViewerLoadQueries() {
    return {kAnyClub, kClubTable, kPlayerNames, kLeagues, kWeeks, kClubCount, kClubsWithMatches};
}
