#include "viewer/players/TradeHistory.h"

#include <algorithm>
#include <cstdlib>

#include "viewer/clubs/CodeTexts.h"
#include "viewer/clubs/ViewerSubs.h"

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

class Reader {
public:
    Reader(platform::SqlDatabase& db, const QString& player)
        : player_(player.trimmed().left(15)),
          moveTrade_(db.prepare(QStringLiteral(
              "SELECT Contract, Value, Incentive, Type FROM Trades WHERE TruncPlayer = ? AND "
              "Date <= ? AND FromClub = ? AND ToClub = ? ORDER BY rowid LIMIT 1"))),
          trades_(db.prepare(
              QStringLiteral("SELECT Date, FromClub, ToClub, Contract, Value, Incentive, Type "
                             "FROM Trades WHERE TruncPlayer = ? ORDER BY rowid"))),
          clubName_(
              db.prepare(QStringLiteral("SELECT ClubName FROM Clubs WHERE Club = ? LIMIT 1"))) {}

    TradeHistory read(const QList<ClubMove>& moves) {
        for (const platform::SqlStatement* q : {&moveTrade_, &trades_, &clubName_}) {
            if (!q->ok()) {
                return fail(*q);
            }
        }
        for (qsizetype i = 0; i < moves.size(); ++i) {
            if (!moveRow(moves, i)) {
                return out_;
            }
        }
        if (!trades_.exec({player_})) {
            return fail(trades_);
        }
        while (trades_.next()) {
            if (!tradeRow(moves)) {
                return out_;
            }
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

    bool moveRow(const QList<ClubMove>& moves, qsizetype i) {
        const ClubMove& m = moves[i];
        if (!moveTrade_.exec({player_, m.date, m.fromClub.trimmed(), m.toClub.trimmed()})) {
            fail(moveTrade_);
            return false;
        }
        TradeRow row = newRow(m.date, m.fromName, m.toName);
        if (moveTrade_.next()) {
            setFigures(row, moveTrade_, 0);
        } else {
            // Back where the move before came from, without a trade: a loan ending, mostly.
            const bool back =
                i > 0 && m.fromClub == moves[i - 1].toClub && m.toClub == moves[i - 1].fromClub;
            row.cells[Type] = back ? QStringLiteral("Return") : QStringLiteral("Swap");
        }
        out_.rows.append(row);
        return true;
    }

    bool tradeRow(const QList<ClubMove>& moves) {
        const QDate date = QDate::fromString(trades_.value(0).toString(), Qt::ISODate);
        const QString from = trades_.value(1).toString();
        const QString to = trades_.value(2).toString();
        const bool explained =
            date.isValid() && std::any_of(moves.begin(), moves.end(), [&](const ClubMove& m) {
                return std::abs(date.daysTo(m.date)) < ExplainedWithinDays &&
                       to.trimmed() == m.toClub.trimmed() && from.trimmed() == m.fromClub.trimmed();
            });
        if (explained) {
            return true;
        }
        QString fromName;
        QString toName;
        if (!name(from, fromName) || !name(to, toName)) {
            return false;
        }
        TradeRow row = newRow(date, fromName, toName);
        setFigures(row, trades_, 3);
        out_.rows.append(row);
        return true;
    }

    // The club's name, "?" for a code without a club.
    bool name(const QString& code, QString& out) {
        if (!clubName_.exec({code.trimmed()})) {
            fail(clubName_);
            return false;
        }
        out = clubName_.next() ? clubName_.value(0).toString() : QStringLiteral("?");
        return true;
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

    QString player_;
    platform::SqlStatement moveTrade_, trades_, clubName_;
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
