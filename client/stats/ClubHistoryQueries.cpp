#include <QVariant>

#include <algorithm>

#include "client/stats/ClubHistory.h"
#include "platform/SqlDatabase.h"
#include "shared/StatsCodeTables.h"

namespace {

using platform::SqlDatabase;
using platform::SqlStatement;

// A name of a code table, or the empty text for a number the table does not hold.
template <std::size_t N>
QString TableText(const std::array<QString, N>& table, int index) {
    return index >= 0 && index < static_cast<int>(N) ? table[static_cast<std::size_t>(index)]
                                                     : QString();
}

QDate StoredDate(const QVariant& v) {
    return QDate::fromString(v.toString(), Qt::ISODate);
}

// Runs the queries of one club history and keeps the first refusal.
class HistoryReader {
public:
    HistoryReader(SqlDatabase& db, QString club) : db_(db), club_(std::move(club)) {}

    bool readSeasons(std::vector<HistoryItem>& items);
    bool readFinals(std::vector<HistoryItem>& items);
    QString error() const { return error_; }

private:
    // The statement run with `values`, or nothing (and the error kept) when it was refused.
    std::optional<SqlStatement> run(const QString& sql, const QVariantList& values);
    // The name the Clubs table holds for a code: a null text when it holds none.
    bool clubName(const QString& code, QString& name);

    SqlDatabase& db_;
    QString club_;
    QString error_;
};

std::optional<SqlStatement> HistoryReader::run(const QString& sql, const QVariantList& values) {
    SqlStatement statement = db_.run(sql, values);
    if (!statement.ok()) {
        error_ = statement.error();
        return std::nullopt;
    }
    return statement;
}

bool HistoryReader::clubName(const QString& code, QString& name) {
    auto q = run(QStringLiteral("SELECT ClubName FROM Clubs WHERE Club = ? LIMIT 1"), {code});
    if (!q) {
        return false;
    }
    name = q->next() ? q->value(0).toString() : QString();
    return true;
}

bool HistoryReader::readSeasons(std::vector<HistoryItem>& items) {
    // In date order: the season rule keeps the first week of each run at 38 games.
    auto rows = run(QStringLiteral("SELECT Date, League, \"Position\", Points FROM Tables "
                                   "WHERE Played = ? AND Club = ? ORDER BY Date, rowid"),
                    {kGamesInSeason, club_});
    if (!rows) {
        return false;
    }
    std::optional<QDate> lastListed;
    while (rows->next()) {
        const QDate date = StoredDate(rows->value(0));
        if (!date.isValid() || !StartsNewSeason(lastListed, date)) {
            continue;
        }
        lastListed = date;
        const int league = rows->value(1).toInt();
        const double position = rows->value(2).toDouble();
        HistoryItem item;
        item.SortKey = SortDate(date);
        item.Date = date;
        item.Competition = TableText(StatsTables().LeagueTableNames, league);
        item.Finish = MakePosition(position);
        item.Points = HistoryNumber(rows->value(3).toDouble());
        if (position != 1) {
            auto champion = run(QStringLiteral("SELECT Club, Points FROM Tables WHERE Date = ? "
                                               "AND \"Position\" = 1 AND League = ? "
                                               "ORDER BY rowid LIMIT 1"),
                                {date, league});
            if (!champion) {
                return false;
            }
            if (champion->next()) {
                QString name;
                if (!clubName(champion->value(0).toString(), name)) {
                    return false;
                }
                if (!name.isNull()) {
                    item.Champions = name;
                    item.ChampionPoints = HistoryNumber(champion->value(1).toDouble());
                }
            }
        }
        items.push_back(item);
    }
    return true;
}

bool HistoryReader::readFinals(std::vector<HistoryItem>& items) {
    auto finals = run(QStringLiteral("SELECT MatchCode, Date, GameType FROM MatchMain "
                                     "WHERE RoundType = ? AND (HomeSide = ? OR AwaySide = ?) "
                                     "ORDER BY Date, MatchCode"),
                      {kFinalRound, club_, club_});
    if (!finals) {
        return false;
    }
    while (finals->next()) {
        auto sides = run(QStringLiteral("SELECT Club, Score FROM MatchTeam WHERE MatchCode = ?"),
                         {finals->value(0)});
        if (!sides) {
            return false;
        }
        bool found = false;
        double own = 0;
        double other = 0;
        QString opponent;
        while (sides->next()) {
            found = true;
            // Compared as the database compares codes: the selection above found the final
            // without regard to case, so the club's own row is told apart the same way.
            const QString side = sides->value(0).toString().trimmed();
            if (side.compare(club_, Qt::CaseInsensitive) == 0) {
                own = sides->value(1).toDouble();
            } else {
                other = sides->value(1).toDouble();
                opponent = side;
            }
        }
        if (!found) {
            continue;
        }
        const QDate date = StoredDate(finals->value(1));
        HistoryItem item;
        item.SortKey = SortDate(date);
        item.Date = date;
        item.Competition = TableText(StatsTables().CompetitionNames, finals->value(2).toInt());
        if (own > other) {
            item.Finish = QStringLiteral("Winners");
        } else if (own < other) {
            item.Finish = QStringLiteral("Runners Up");
            if (!clubName(opponent, item.Champions)) {
                return false;
            }
        } else {
            item.Finish = QStringLiteral("Final went to penalties");
        }
        items.push_back(item);
    }
    return true;
}

}  // namespace

ClubHistoryResult ReadClubHistory(const QString& databasePath, const QString& clubCode) {
    ClubHistoryResult result;
    // The stored codes carry no trailing blanks, and a comparison ignores them. Every kind of
    // white space goes here, not blanks alone: the code comes from a squad sheet's line rather
    // than from a stored row, and a tab or line end left on it would match no club.
    QString club = clubCode;
    while (!club.isEmpty() && club.back().isSpace()) {
        club.chop(1);
    }
    std::unique_ptr<SqlDatabase> db = SqlDatabase::openExisting(databasePath, &result.error);
    if (!db) {
        if (result.error.isEmpty()) {
            result.error = QStringLiteral("The file could not be opened.");
        }
        return result;
    }
    HistoryReader reader(*db, club);
    if (!reader.readSeasons(result.items) || !reader.readFinals(result.items)) {
        result.error = reader.error();
        result.items.clear();
        return result;
    }
    // Seasons first, then finals, merged by date; a season stays before a final of its date.
    std::stable_sort(
        result.items.begin(), result.items.end(),
        [](const HistoryItem& a, const HistoryItem& b) { return a.SortKey < b.SortKey; });
    return result;
}
