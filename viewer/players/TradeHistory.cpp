#include "viewer/players/TradeHistory.h"

#include <QSqlError>

#include <algorithm>
#include <cstdlib>

#include "viewer/window/CodeTexts.h"
#include "viewer/window/ViewerSubs.h"

namespace {

// A trade dated within two weeks of a move between the same clubs is the move's own.
constexpr int ExplainedWithinDays = 15;

enum Cell { Sort, Date, From, To, Con, Val, Inc, Type };

QString typeText(const QVariant& type) {
    if (!type.isNull()) {
        switch (type.toInt()) {
            case 1:
                return QStringLiteral("Trade");
            case 2:
                return QStringLiteral("Loan");
            case 3:
                return QStringLiteral("NM Trade");
            default:
                break;
        }
    }
    return QStringLiteral("Other");
}

TradeRow newRow(const QDate& date, const QString& from, const QString& to) {
    return {date,
            {date.toString(QStringLiteral("yyyyMMdd")), ShownDateText(date), from, to, QString(),
             QString(), QString(), QString()}};
}

// The figures and kind of the trade the statement stands on (Contract, Value, Incentive, Type
// from column `first` on).
void setFigures(TradeRow& row, const platform::SqlStatement& q, int first) {
    row.cells[Con] = NumberText(q.value(first));
    row.cells[Val] = NumberText(q.value(first + 1));
    row.cells[Inc] = NumberText(q.value(first + 2));
    row.cells[Type] = typeText(q.value(first + 3));
}

// Moves looked up in one statement; a statement's bound values stay far below any SQLite's limit.
constexpr qsizetype MovesAStatement = 200;

class Reader {
public:
    Reader(platform::SqlDatabase& db, const QString& player)
        : db_(db),
          player_(player.trimmed().left(15)),
          // Each club's name looked up by the code without the characters QString::trimmed()
          // takes off (the first two bound values); '' for a club without a name, none for a
          // code without a club.
          trades_(db.prepare(QStringLiteral(
              "SELECT t.Date, t.FromClub, t.ToClub, t.Contract, t.Value, t.Incentive, t.Type, "
              "(SELECT coalesce(ClubName, '') FROM Clubs WHERE Club = trim(t.FromClub, ?) "
              "LIMIT 1), (SELECT coalesce(ClubName, '') FROM Clubs WHERE Club = "
              "trim(t.ToClub, ?) LIMIT 1) FROM Trades t WHERE t.TruncPlayer = ? ORDER BY "
              "t.rowid"))) {}

    TradeHistory read(const QList<ClubMove>& moves) {
        if (!trades_.ok()) {
            return fail(trades_);
        }
        for (qsizetype first = 0; first < moves.size(); first += MovesAStatement) {
            if (!moveRows(moves, first, std::min(moves.size(), first + MovesAStatement))) {
                return out_;
            }
        }
        if (!trades_.exec({TrimmedCharacters(), TrimmedCharacters(), player_})) {
            return fail(trades_);
        }
        while (trades_.next()) {
            tradeRow(moves);
        }
        std::stable_sort(
            out_.rows.begin(), out_.rows.end(),
            [](const TradeRow& a, const TradeRow& b) { return a.cells[Sort] < b.cells[Sort]; });
        followOn();
        return out_;
    }

private:
    TradeHistory fail(const platform::SqlStatement& q) {
        out_.ok = false;
        out_.error = q.error();
        return out_;
    }

    // The rows of moves [first, end): each with the first trade stored on or before the move's
    // date between the same clubs.
    bool moveRows(const QList<ClubMove>& moves, qsizetype first, qsizetype end) {
        QStringList rows;
        QVariantList values;
        for (qsizetype i = first; i < end; ++i) {
            const ClubMove& m = moves[i];
            rows.append(QStringLiteral("(?, ?, ?, ?)"));
            values << i << m.date << m.fromClub.trimmed() << m.toClub.trimmed();
        }
        values << player_;
        // The trade's own columns stand on the left of each comparison, so that they decide how
        // it compares, as they did against bound values.
        platform::SqlStatement q = db_.prepare(
            QStringLiteral("WITH moves(n, d, f, t) AS (VALUES %1) SELECT t.rowid, t.Contract, "
                           "t.Value, t.Incentive, t.Type FROM moves m LEFT JOIN Trades t ON "
                           "t.rowid = (SELECT rowid FROM Trades WHERE TruncPlayer = ? AND Date <= "
                           "m.d AND FromClub = m.f AND ToClub = m.t ORDER BY rowid LIMIT 1) "
                           "ORDER BY m.n")
                .arg(rows.join(QStringLiteral(", "))));
        if (!q.ok() || !q.exec(values)) {
            fail(q);
            return false;
        }
        for (qsizetype i = first; i < end; ++i) {
            if (!q.next()) {
                out_.ok = false;
                out_.error = q.query().lastError().text();
                return false;
            }
            const ClubMove& m = moves[i];
            TradeRow row = newRow(m.date, m.fromName, m.toName);
            if (!q.value(0).isNull()) {
                setFigures(row, q, 1);
            } else {
                // Back where the move before came from, without a trade: a loan ending, mostly.
                const bool back =
                    i > 0 && m.fromClub == moves[i - 1].toClub && m.toClub == moves[i - 1].fromClub;
                row.cells[Type] = back ? QStringLiteral("Return") : QStringLiteral("Swap");
            }
            out_.rows.append(row);
        }
        return true;
    }

    void tradeRow(const QList<ClubMove>& moves) {
        const QDate date = QDate::fromString(trades_.value(0).toString(), Qt::ISODate);
        const QString from = trades_.value(1).toString();
        const QString to = trades_.value(2).toString();
        const bool explained =
            date.isValid() && std::any_of(moves.begin(), moves.end(), [&](const ClubMove& m) {
                return std::abs(date.daysTo(m.date)) < ExplainedWithinDays &&
                       to.trimmed() == m.toClub.trimmed() && from.trimmed() == m.fromClub.trimmed();
            });
        if (explained) {
            return;
        }
        TradeRow row = newRow(date, clubName(7), clubName(8));
        setFigures(row, trades_, 3);
        out_.rows.append(row);
    }

    // The club's name, "?" for a code without a club.
    QString clubName(int column) const {
        const QVariant name = trades_.value(column);
        return name.isNull() ? QStringLiteral("?") : name.toString();
    }

    // Each row's club left follows on from the club joined in the row before, unless the row
    // leads back to the club the row before came from; a move out of CRAP, the game's buyer of
    // last resort, is a trade whatever kind it was.
    void followOn() {
        QList<TradeRow>& rows = out_.rows;
        for (qsizetype p = 1; p < rows.size(); ++p) {
            QStringList& cells = rows[p].cells;
            const QStringList& before = rows[p - 1].cells;
            if (cells[To] != before[From]) {
                cells[From] = before[To];
                if (cells[From].trimmed().toUpper() == u"CRAP") {
                    cells[Type] = QStringLiteral("Trade");
                }
            }
        }
    }

    platform::SqlDatabase& db_;
    QString player_;
    platform::SqlStatement trades_;
    TradeHistory out_;
};

}  // namespace

void ClubMoveTracker::see(const PlayerGame& g) {
    if (club_.isEmpty()) {
        club_ = g.playerClub;
        clubName_ = g.ownClubName;
    }
    const QString rest = g.ownClubName.mid(1);
    if (g.playerClub != club_ && g.matchDate != lastMoveDate_ && rest != rest.toLower()) {
        moves_.append({club_, clubName_, g.playerClub, g.ownClubName, g.matchDate});
        club_ = g.playerClub;
        clubName_ = g.ownClubName;
        lastMoveDate_ = g.matchDate;
    }
}

TradeHistory ReadTradeHistory(platform::SqlDatabase& db, const QString& name,
                              const QList<ClubMove>& moves) {
    return Reader(db, name).read(moves);
}

QList<PlayResColumn> TradeColumns() {
    return {{QStringLiteral("Sort"), 0},    {QStringLiteral("Date"), 870},
            {QStringLiteral("From"), 1100}, {QStringLiteral("To"), 1050},
            {QStringLiteral("Con"), 450},   {QStringLiteral("Val"), 800},
            {QStringLiteral("Inc"), 700},   {QStringLiteral("Type"), 600}};
}
