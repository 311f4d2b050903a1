/*
 * Reads one match from the statistics database into a MatchDetails, in a fixed order: the head row
 * seen from the shown club, the team rows, each side's players, then the goals. A Reader holds the
 * result and two per-side stores filled along the way. readSides keeps the player numbers each
 * team row names, readPlayers turns them into names and keeps a number-to-name map, and readGoals
 * looks scorers up in that map, so the steps must run in this order. MatchDetailsQueries writes
 * the same statements out with literal values.
 */
#include "viewer/clubs/MatchDetails.h"

#include <QHash>

#include "viewer/window/CodeTexts.h"
#include "viewer/window/ViewerSubs.h"

namespace {

// Team rows in stored order, read only to split the shown club's venue and score from the
// opponent's.
const QString kHeadSides =
    QStringLiteral("SELECT Club, Venue, Score FROM MatchTeam WHERE MatchCode = ? ORDER BY rowid");
// Both readers bind the code trimmed; when no row comes back, each caller picks its own fallback.
const QString kClubName = QStringLiteral("SELECT ClubName FROM Clubs WHERE Club = ? LIMIT 1");
const QString kMatch =
    QStringLiteral("SELECT Date, GameType, RoundType FROM MatchMain WHERE MatchCode = ?");
const QString kOwnPerformance = QStringLiteral(
    "SELECT Performance FROM MatchTeam WHERE MatchCode = ? AND Club = ? ORDER BY rowid LIMIT 1");
// The Tables row dated the match's own date, so a position shows only for a week that has a table.
const QString kLeaguePosition = QStringLiteral(
    "SELECT Position FROM Tables WHERE Club = ? AND Date = ? ORDER BY rowid LIMIT 1");
// Venue descending, then stored order, decides which row becomes sides[0]; columns 19 to 23 are
// the player numbers kept in SideNumbers.
const QString kSides = QStringLiteral(
    "SELECT Club, Venue, Support, StartTactic, EndTactic, Performance, Possession, ShotsOn, "
    "ShotsOff, Movement, Style, StartFormation, EndFormation, StartDefBlend, StartMidBlend, "
    "StartAttBlend, EndDefBlend, EndMidBlend, EndAttBlend, MOM, Pens, Cap, Corners, FreeKicks "
    "FROM MatchTeam WHERE MatchCode = ? ORDER BY Venue DESC, rowid");
// Ordered by number, so readPlayers takes each row's 1-based count as that player's number.
const QString kPlayers = QStringLiteral(
    "SELECT PlayerName, Position, Skill, Perf, PassSuccess, PassAttempts, CrossSuccess, "
    "CrossAttempts, TackleSuccess, TackleAttempts, DribbleSuccess, DribbleAttempts, ShotSuccess, "
    "ShotAttempts, HeaderSuccess, HeaderAttempts, ControlSuccess, ControlAttempts, BookedTime, "
    "SentOffTime, TimeSub FROM MatchPlayer WHERE Club = ? AND MatchCode = ? ORDER BY Number, "
    "rowid");
// Time order lets readGoals build the running score by counting goals as they come.
const QString kGoals = QStringLiteral(
    "SELECT Club, Time, Type, Scorer, Assist, Value FROM MatchGoal WHERE MatchCode = ? ORDER BY "
    "Time, rowid");

// A stored value as its cell shows it: numbers plainly, texts as stored.
QString cellText(const QVariant& value) {
    // Only doubles go through NumberText, so a stored 65.0 shows "65"; integers and texts go
    // through toString.
    if (value.typeId() == QMetaType::Double) {
        return NumberText(value);
    }
    return value.toString();
}

// Rounds to the nearest whole number, so 2.6 gives 3; a null or non-numeric value gives 0.
int wholeNumber(const QVariant& value) {
    return qRound(value.toDouble());
}

// Blanks around either code and letter case are ignored, so " abc" and "ABC" are the same club.
bool sameClub(const QString& a, const QString& b) {
    return QString::compare(a.trimmed(), b.trimmed(), Qt::CaseInsensitive) == 0;
}

// What one side's team row names by player number.
struct SideNumbers {
    // Man of the match and penalties are rounded to whole numbers, while the other three stay
    // doubles and are compared directly with the player count.
    int manOfTheMatch = 0;
    int penalties = 0;
    double captain = 0;
    double corners = 0;
    double freeKicks = 0;
};

// Used once per match: read() runs every step and returns the filled result.
class Reader {
public:
    // The shown code is trimmed once, so each comparison and each bound value uses the trimmed
    // text.
    Reader(platform::SqlDatabase& db, std::int32_t matchCode, QString shownClub)
        : db_(db), code_(matchCode), shown_(std::move(shownClub).trimmed()) {}

    MatchDetails read() {
        // The && chain stops at the first failing step, which has already put its message in
        // out_.error; whatever earlier steps filled stays in the result.
        if (readHead() && readSides() && readPlayers(0) && readPlayers(1) && readGoals()) {
            out_.ok = true;
        }
        return out_;
    }

private:
    bool failed(const platform::SqlStatement& q) {
        out_.error = q.error();
        return false;
    }

    // Fills out_.head only when the opponent's code has a Clubs row; returns false only when a
    // query is refused.
    bool readHead() {
        platform::SqlStatement sides = db_.run(kHeadSides, {code_});
        if (!sides.ok())
            return failed(sides);
        MatchHeadRow head;
        double ownScore = 0;
        double oppScore = 0;
        QString ownScoreText;
        QString oppScoreText;
        bool opponentKnown = true;
        // Any row that is not the shown club is taken as the opponent; with several such rows, the
        // last one's score and name remain.
        while (sides.next()) {
            const QString club = sides.value(0).toString();
            if (sameClub(club, shown_)) {
                head.venue = sides.value(1).toString();
                ownScore = sides.value(2).toDouble();
                ownScoreText = cellText(sides.value(2));
                continue;
            }
            oppScore = sides.value(2).toDouble();
            oppScoreText = cellText(sides.value(2));
            platform::SqlStatement name = db_.run(kClubName, {club.trimmed()});
            if (!name.ok())
                return failed(name);
            // Without the opponent's name the head stays unset, yet true lets the other steps
            // still run.
            if (!name.next()) {
                opponentKnown = false;
                break;
            }
            head.opponent = name.value(0).toString();
        }
        if (!opponentKnown) {
            return true;
        }

        platform::SqlStatement match = db_.run(kMatch, {code_});
        if (!match.ok())
            return failed(match);
        // Without a main row the date stays invalid and matchType empty, so no league position is
        // looked up.
        if (match.next()) {
            head.date = QDate::fromString(match.value(0).toString(), Qt::ISODate);
            head.matchType =
                MatchTypeText(CompetitionText(match.value(1).toInt()), match.value(2).toInt());
        }

        platform::SqlStatement own = db_.run(kOwnPerformance, {code_, shown_});
        if (!own.ok())
            return failed(own);
        if (own.next())
            head.performance = wholeNumber(own.value(0));

        // The result comes from the numbers, not the texts: 2 against 1 gives "W" and 1 against 1
        // gives "D". When the shown club is not a side, its score stays 0.
        head.result = ownScore > oppScore    ? QStringLiteral("W")
                      : ownScore >= oppScore ? QStringLiteral("D")
                                             : QStringLiteral("L");
        // Both halves come from cellText, so stored 2.0 and 1.0 read "2 - 1".
        head.score = ownScoreText + QStringLiteral(" - ") + oppScoreText;

        // A friendly's name may hold "Match" too: it never has a position.
        if (head.matchType.contains(QStringLiteral("Match")) &&
            !head.matchType.contains(QStringLiteral("Friendly"))) {
            platform::SqlStatement position = db_.run(kLeaguePosition, {shown_, head.date});
            if (!position.ok())
                return failed(position);
            if (position.next())
                head.leaguePosition = cellText(position.value(0));
        }
        out_.head = head;
        return true;
    }

    // Each team row gets its club's name from Clubs, or "?" when that code has none.
    bool readSides() {
        platform::SqlStatement rows = db_.run(kSides, {code_});
        if (!rows.ok())
            return failed(rows);
        bool first = true;
        while (rows.next()) {
            const auto v = [&](int column) { return rows.value(column); };
            const QString club = v(0).toString();
            platform::SqlStatement name = db_.run(kClubName, {club.trimmed()});
            if (!name.ok())
                return failed(name);
            const QString clubName = name.next() ? name.value(0).toString() : QStringLiteral("?");
            // A third team row would stand in for the second.
            const size_t index = first ? 0 : 1;
            first = false;
            MatchSide& side = out_.sides[index];
            side.clubCode = club;
            side.clubName = clubName;
            // These numbers are kept per side so readPlayers can match them against player rows.
            SideNumbers& numbers = numbers_[index];
            numbers.manOfTheMatch = wholeNumber(v(19));
            numbers.penalties = wholeNumber(v(20));
            numbers.captain = v(21).toDouble();
            numbers.corners = v(22).toDouble();
            numbers.freeKicks = v(23).toDouble();
            const QString dash = QStringLiteral(" - ");
            // Fifteen cells; each side's three blend figures are joined into one cell, so 3, 4 and
            // 5 show "3 - 4 - 5".
            side.cells = {clubName,
                          cellText(v(1)),
                          cellText(v(2)),
                          TacticText(wholeNumber(v(3))),
                          TacticText(wholeNumber(v(4))),
                          cellText(v(5)),
                          cellText(v(6)),
                          cellText(v(7)),
                          cellText(v(8)),
                          cellText(v(9)),
                          cellText(v(10)),
                          FormationText(wholeNumber(v(11))),
                          FormationText(wholeNumber(v(12))),
                          cellText(v(13)) + dash + cellText(v(14)) + dash + cellText(v(15)),
                          cellText(v(16)) + dash + cellText(v(17)) + dash + cellText(v(18))};
            // sideRows gets every team row, even those beyond the two kept in sides.
            out_.sideRows.append(side.cells);
        }
        return true;
    }

    bool readPlayers(size_t index) {
        MatchSide& side = out_.sides[index];
        const SideNumbers& numbers = numbers_[index];
        QString momName;
        int momPerf = 0;
        const QString none = QStringLiteral("None");
        QString captain = none, corners = none, freeKicks = none, penalties = none;
        // A side with no code, where the match has one team row only, skips the query but still
        // gets "None" takers and a man of the match line ending " with 0".
        if (!side.clubCode.isEmpty()) {
            platform::SqlStatement rows = db_.run(kPlayers, {side.clubCode, code_});
            if (!rows.ok())
                return failed(rows);
            int r = 0;
            while (rows.next()) {
                const auto v = [&](int column) { return rows.value(column); };
                // r counts from 1, so a stored number 0 never names a player.
                ++r;
                if (r == 12) {
                    // Parts the eleven starters from the substitutes.
                    side.players.append(QStringList());
                }
                const QString name = v(0).toString();
                if (r == numbers.manOfTheMatch) {
                    momName = name;
                    momPerf = wholeNumber(v(3));
                }
                if (r == numbers.captain)
                    captain = name;
                if (r == numbers.corners)
                    corners = name;
                if (r == numbers.freeKicks)
                    freeKicks = name;
                if (r == numbers.penalties)
                    penalties = name;
                // Kept so readGoals can name a scorer or assister by number.
                names_[index].insert(r, name);

                const auto ratio = [&](int success) {
                    return cellText(v(success)) + u'/' + cellText(v(success + 1));
                };
                const auto minute = [&](int column) {
                    // A minute of 0 or no value leaves the cell empty.
                    return v(column).toDouble() > 0 ? cellText(v(column)) : QString();
                };
                QString sub;
                // A starter (r up to 11) shows the minute and then "<", for example "60<"; a
                // substitute shows ">60".
                if (v(20).toDouble() > 0) {
                    sub = r <= 11 ? cellText(v(20)) + u'<' : u'>' + cellText(v(20));
                }
                side.players.append({name, PositionCodeFromNumber(v(1)), cellText(v(2)),
                                     cellText(v(3)), ratio(4), ratio(6), ratio(8), ratio(10),
                                     ratio(12), ratio(14), ratio(16), minute(18), minute(19), sub});
            }
        }
        side.manOfTheMatch = QStringLiteral("Man of the Match: ") + momName +
                             QStringLiteral(" with ") + QString::number(momPerf);
        const QString gap = QStringLiteral(",      ");
        side.setPieces = QStringLiteral("(Cap) ") + captain + gap + QStringLiteral("(Cor) ") +
                         corners + gap + QStringLiteral("(Fk) ") + freeKicks + gap +
                         QStringLiteral("(Pen) ") + penalties;
        return true;
    }

    bool readGoals() {
        platform::SqlStatement rows = db_.run(kGoals, {code_});
        if (!rows.ok())
            return failed(rows);
        std::array<int, 2> scored{};
        while (rows.next()) {
            // A goal whose club is not sides[0]'s code counts for side 1, which includes every
            // goal when sides[0] has no code.
            const size_t index = sameClub(rows.value(0).toString(), out_.sides[0].clubCode) ? 0 : 1;
            ++scored[index];
            const QHash<int, QString>& names = names_[index];
            // The score cell is the count after this goal, side 0 first: a second goal, for side
            // 1, after one for side 0 reads "1 - 1". A number with no player name gives an empty
            // scorer or assist cell.
            out_.goals.append(
                {cellText(rows.value(1)) + QStringLiteral(" mins"),
                 QString::number(scored[0]) + QStringLiteral(" - ") + QString::number(scored[1]),
                 names.value(wholeNumber(rows.value(3))), out_.sides[index].clubName,
                 GoalTypeText(rows.value(2).toInt()), cellText(rows.value(5)),
                 names.value(wholeNumber(rows.value(4)))});
        }
        return true;
    }

    platform::SqlDatabase& db_;
    std::int32_t code_;
    QString shown_;
    MatchDetails out_;
    std::array<SideNumbers, 2> numbers_{};
    // Number-to-name maps per side, filled by readPlayers and read by readGoals.
    std::array<QHash<int, QString>, 2> names_;
};

}  // namespace

MatchDetails ReadMatchDetails(platform::SqlDatabase& db, std::int32_t matchCode,
                              const QString& shownClubCode) {
    return Reader(db, matchCode, shownClubCode).read();
}

// Lists the statements in the order they run; the opponent code and date come from the caller
// because nothing is read here. The club-name and player queries assume the shown club is one of
// the two sides.
QStringList MatchDetailsQueries(std::int32_t matchCode, const QString& shownClubCode,
                                const QString& opponentCode, const QDate& date) {
    const QString shown = shownClubCode.trimmed();
    const QVariantList code{matchCode};
    return {SqlWithLiterals(kHeadSides, code),
            SqlWithLiterals(kClubName, {opponentCode}),
            SqlWithLiterals(kMatch, code),
            SqlWithLiterals(kOwnPerformance, {matchCode, shown}),
            SqlWithLiterals(kLeaguePosition, {shown, date}),
            SqlWithLiterals(kSides, code),
            SqlWithLiterals(kClubName, {shown}),
            SqlWithLiterals(kClubName, {opponentCode}),
            SqlWithLiterals(kPlayers, {shown, matchCode}),
            SqlWithLiterals(kPlayers, {opponentCode, matchCode}),
            SqlWithLiterals(kGoals, code)};
}
