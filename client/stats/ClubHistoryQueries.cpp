#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>

#include "client/stats/ClubHistory.h"

// Provisional: to be replaced by the shared database layer and code tables.
namespace {

QString LeagueName(int league) {
    return QString::number(league);
}
QString CompetitionName(int gameType) {
    return QString::number(gameType);
}

class Reader {
public:
    explicit Reader(QSqlDatabase db) : db_(std::move(db)) {}
    QString error;

    // Runs a bound query; false (with `error` set) when the database refuses it.
    bool run(QSqlQuery& q, const QString& sql, const QVariantList& values) {
        q = QSqlQuery(db_);
        if (!q.prepare(sql)) {
            error = q.lastError().text();
            return false;
        }
        for (const QVariant& v : values) {
            q.addBindValue(v);
        }
        if (!q.exec()) {
            error = q.lastError().text();
            return false;
        }
        return true;
    }

private:
    QSqlDatabase db_;
};

QDate StoredDate(const QVariant& v) {
    return QDate::fromString(v.toString(), Qt::ISODate);
}

// The name the Clubs table holds for a code, or nothing.
bool ClubName(Reader& r, const QString& code, QString& name) {
    QSqlQuery q;
    if (!r.run(q, QStringLiteral("SELECT ClubName FROM Clubs WHERE Club = ? LIMIT 1"), {code})) {
        return false;
    }
    name = q.next() ? q.value(0).toString() : QString();
    return true;
}

bool ReadSeasons(Reader& r, const QString& club, std::vector<HistoryItem>& items) {
    QSqlQuery rows;
    if (!r.run(rows,
               QStringLiteral("SELECT Date, League, \"Position\", Points FROM Tables "
                              "WHERE Played = ? AND Club = ? ORDER BY Date, rowid"),
               {kGamesInSeason, club})) {
        return false;
    }
    std::optional<QDate> lastListed;
    while (rows.next()) {
        const QDate date = StoredDate(rows.value(0));
        if (!date.isValid() || !StartsNewSeason(lastListed, date)) {
            continue;
        }
        lastListed = date;
        const int league = rows.value(1).toInt();
        const double position = rows.value(2).toDouble();
        HistoryItem item;
        item.SortKey = SortDate(date);
        item.Date = date;
        item.Competition = LeagueName(league);
        item.Finish = MakePosition(position);
        item.Points = HistoryNumber(rows.value(3).toDouble());
        if (position != 1) {
            QSqlQuery champion;
            if (!r.run(champion,
                       QStringLiteral("SELECT Club, Points FROM Tables WHERE Date = ? AND "
                                      "\"Position\" = 1 AND League = ? ORDER BY rowid LIMIT 1"),
                       {date.toString(Qt::ISODate), league})) {
                return false;
            }
            if (champion.next()) {
                QString name;
                if (!ClubName(r, champion.value(0).toString(), name)) {
                    return false;
                }
                if (!name.isNull()) {
                    item.Champions = name;
                    item.ChampionPoints = HistoryNumber(champion.value(1).toDouble());
                }
            }
        }
        items.push_back(item);
    }
    return true;
}

bool ReadFinals(Reader& r, const QString& club, std::vector<HistoryItem>& items) {
    QSqlQuery finals;
    if (!r.run(finals,
               QStringLiteral("SELECT MatchCode, Date, GameType FROM MatchMain WHERE RoundType = ? "
                              "AND (HomeSide = ? OR AwaySide = ?) ORDER BY Date, MatchCode"),
               {kFinalRound, club, club})) {
        return false;
    }
    while (finals.next()) {
        QSqlQuery sides;
        if (!r.run(sides, QStringLiteral("SELECT Club, Score FROM MatchTeam WHERE MatchCode = ?"),
                   {finals.value(0)})) {
            return false;
        }
        bool found = false;
        double own = 0;
        double other = 0;
        QString opponent;
        while (sides.next()) {
            found = true;
            const QString side = sides.value(0).toString().trimmed();
            if (side.compare(club, Qt::CaseInsensitive) == 0) {
                own = sides.value(1).toDouble();
            } else {
                other = sides.value(1).toDouble();
                opponent = side;
            }
        }
        if (!found) {
            continue;
        }
        const QDate date = StoredDate(finals.value(1));
        HistoryItem item;
        item.SortKey = SortDate(date);
        item.Date = date;
        item.Competition = CompetitionName(finals.value(2).toInt());
        if (own > other) {
            item.Finish = QStringLiteral("Winners");
        } else if (own < other) {
            item.Finish = QStringLiteral("Runners Up");
            if (!ClubName(r, opponent, item.Champions)) {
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
    // Jet ignored trailing blanks; the stored codes carry none.
    QString club = clubCode;
    while (!club.isEmpty() && club.back().isSpace()) {
        club.chop(1);
    }
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(databasePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            result.error = db.lastError().text();
        } else {
            Reader r(db);
            if (!ReadSeasons(r, club, result.items) || !ReadFinals(r, club, result.items)) {
                result.error = r.error;
                result.items.clear();
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    std::stable_sort(
        result.items.begin(), result.items.end(),
        [](const HistoryItem& a, const HistoryItem& b) { return a.SortKey < b.SortKey; });
    return result;
}
