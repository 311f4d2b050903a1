#include "viewer/players/PlayerRecords.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

#include "viewer/clubs/CodeTexts.h"
#include "viewer/clubs/ViewerSubs.h"

namespace {

const QString AllPlayers = QStringLiteral("<Using All Players>");
const QString AllOppPlayers = QStringLiteral("<Against All Players>");

// A stored number made whole as the lists count it: to the nearest, halves to the even one.
int wholeNumber(double value) {
    return static_cast<int>(std::nearbyint(value));
}

QString pair(double success, double attempts) {
    return RecordNumberText(success) + QStringLiteral(" / ") + RecordNumberText(attempts);
}

// The team-mate boxes over one player of his club in the match. A box without a choice keeps
// the game whether or not any player of the side was stored.
struct TeamMateTest {
    std::array<bool, 4> withFound{};
    std::array<bool, 4> withoutFound{};

    void see(const std::array<QString, 4>& boxes, const QString& player) {
        const QString name = player.trimmed();
        for (size_t i = 0; i < boxes.size(); ++i) {
            const QString& t = boxes[i];
            if (t.isEmpty() || t == AllPlayers) {
                continue;
            }
            if (t.startsWith(QStringLiteral("With "))) {
                withFound[i] = withFound[i] || name == t.mid(5);
            } else {
                withoutFound[i] = withoutFound[i] || name == t.mid(8);
            }
        }
    }

    bool passes(const std::array<QString, 4>& boxes) const {
        for (size_t i = 0; i < boxes.size(); ++i) {
            const QString& t = boxes[i];
            if (t.isEmpty() || t == AllPlayers) {
                continue;
            }
            if (!withFound[i] && !t.startsWith(QStringLiteral("Without "))) {
                return false;
            }
            if (withoutFound[i]) {
                return false;
            }
        }
        return true;
    }
};

bool noOppPlayerChoice(const QString& text) {
    return text.isEmpty() || text == AllOppPlayers;
}

// The statements of a run, prepared once and bound per game.
struct RunStatements {
    platform::SqlStatement keeper, count, games, sides, clubName, clubPlayers, scorer, conceded,
        assists;

    explicit RunStatements(platform::SqlDatabase& db)
        : keeper(db.prepare(QStringLiteral("SELECT Position FROM MatchPlayer WHERE PlayerName = ? "
                                           "ORDER BY MatchCode DESC LIMIT 1"))),
          count(
              db.prepare(QStringLiteral("SELECT count(*) FROM MatchPlayer WHERE PlayerName = ?"))),
          games(db.prepare(QStringLiteral(
              "SELECT p.MatchCode, p.Club, p.Position, p.Number, p.Skill, p.Perf, p.PassSuccess, "
              "p.PassAttempts, p.CrossSuccess, p.CrossAttempts, p.TackleSuccess, "
              "p.TackleAttempts, p.DribbleSuccess, p.DribbleAttempts, p.ShotSuccess, "
              "p.ShotAttempts, p.HeaderSuccess, p.HeaderAttempts, p.ControlSuccess, "
              "p.ControlAttempts, p.BookedTime, p.SentOffTime, p.TimeSub, m.Date, m.GameType, "
              "m.RoundType FROM MatchMain m INNER JOIN MatchPlayer p ON m.MatchCode = "
              "p.MatchCode WHERE p.PlayerName = ? ORDER BY m.Date, p.MatchCode"))),
          sides(db.prepare(QStringLiteral("SELECT Club, Venue, Score, StartTactic, EndTactic, "
                                          "StartFormation, EndFormation FROM MatchTeam WHERE "
                                          "MatchCode = ?"))),
          clubName(db.prepare(QStringLiteral("SELECT ClubName FROM Clubs WHERE Club = ? LIMIT 1"))),
          clubPlayers(db.prepare(QStringLiteral(
              "SELECT PlayerName FROM MatchPlayer WHERE MatchCode = ? AND Club = ?"))),
          // A shirt number is shared by every match's goals: the goals are sought by the match,
          // never through the shirt number's index.
          scorer(db.prepare(QStringLiteral("SELECT Type, Value FROM MatchGoal WHERE MatchCode = ? "
                                           "AND Club = ? AND +Scorer = ?"))),
          conceded(db.prepare(
              QStringLiteral("SELECT Score FROM MatchTeam WHERE MatchCode = ? AND Club <> ?"))),
          assists(db.prepare(QStringLiteral("SELECT count(*) FROM MatchGoal WHERE MatchCode = ? "
                                            "AND Club = ? AND +Assist = ?"))) {}

    const platform::SqlStatement* refused() const {
        for (const platform::SqlStatement* q : {&keeper, &count, &games, &sides, &clubName,
                                                &clubPlayers, &scorer, &conceded, &assists}) {
            if (!q->ok()) {
                return q;
            }
        }
        return nullptr;
    }
};

void readPlayerRow(const platform::SqlStatement& row, PlayerGame& g) {
    g.matchCode = row.value(0).toInt();
    g.playerClub = row.value(1).toString();
    g.position = row.value(2).toDouble();
    g.number = row.value(3).toInt();
    g.skill = row.value(4).toDouble();
    g.perf = row.value(5).toDouble();
    g.passSuccess = row.value(6).toDouble();
    g.passAttempts = row.value(7).toDouble();
    g.crossSuccess = row.value(8).toDouble();
    g.crossAttempts = row.value(9).toDouble();
    g.tackleSuccess = row.value(10).toDouble();
    g.tackleAttempts = row.value(11).toDouble();
    g.dribbleSuccess = row.value(12).toDouble();
    g.dribbleAttempts = row.value(13).toDouble();
    g.shotSuccess = row.value(14).toDouble();
    g.shotAttempts = row.value(15).toDouble();
    g.headerSuccess = row.value(16).toDouble();
    g.headerAttempts = row.value(17).toDouble();
    g.controlSuccess = row.value(18).toDouble();
    g.controlAttempts = row.value(19).toDouble();
    const double bookedTime = row.value(20).toDouble();
    const double sentOffTime = row.value(21).toDouble();
    g.cardText = CardText(bookedTime, sentOffTime);
    g.booked = bookedTime > 0;
    g.sentOff = sentOffTime > 0;
    g.involvement = InvolvementOf(row.value(22).toDouble(), g.number);
    g.matchDate = QDate::fromString(row.value(23).toString(), Qt::ISODate);
    g.competitionName = CompetitionText(row.value(24).toInt());
    g.matchTypeText = MatchTypeText(g.competitionName, row.value(25).toInt());
}

void addGameValues(PlayerValueLists& l, const PlayerGame& g, bool isKeeper) {
    l.oppClubs.add(g.oppClubName);
    l.ownClubs.add(g.ownClubName);
    l.competitions.add(g.competitionName);
    l.tactics.add(g.ownStartTacticName);
    l.tactics.add(g.ownEndTacticName);
    l.startTactics.add(g.ownStartTacticName);
    l.endTactics.add(g.ownEndTacticName);
    l.oppTactics.add(g.oppStartTacticName);
    l.oppTactics.add(g.oppEndTacticName);
    l.oppStartTactics.add(g.oppStartTacticName);
    l.oppEndTactics.add(g.oppEndTacticName);
    l.formations.add(g.ownStartFormationName);
    l.formations.add(g.ownEndFormationName);
    l.startFormations.add(g.ownStartFormationName);
    l.endFormations.add(g.ownEndFormationName);
    l.oppFormations.add(g.oppStartFormationName);
    l.oppFormations.add(g.oppEndFormationName);
    l.oppStartFormations.add(g.oppStartFormationName);
    l.oppEndFormations.add(g.oppEndFormationName);
    l.venueResults.add(g.venue);
    l.venueResults.add(g.venue + g.result);
    l.venueResults.add(g.result);
    l.goalCounts.add(g.goals);
    if (isKeeper) {
        l.concededCounts.add(wholeNumber(g.oppScore));
    }
}

// One run over the player's games.
class Run {
public:
    Run(platform::SqlDatabase& db, const PlayerGameFilters& filters, const PlayerRunSteps& steps)
        : q_(db), filters_(filters), steps_(steps) {}

    PlayerRecords read(const QString& name) {
        if (const platform::SqlStatement* refused = q_.refused()) {
            return fail(*refused);
        }
        // The position of his most recent match decides the layout of every game.
        if (!q_.keeper.exec({name}))
            return fail(q_.keeper);
        out_.isKeeper = q_.keeper.next() && q_.keeper.value(0).toDouble() == 1;
        const QString trimmed = name.trimmed();
        if (!q_.count.exec({trimmed}))
            return fail(q_.count);
        out_.storedRows = q_.count.next() ? q_.count.value(0).toInt() : 0;
        if (!q_.games.exec({trimmed}))
            return fail(q_.games);
        bool any = false;
        while (q_.games.next()) {
            any = true;
            if (!game()) {
                return out_;
            }
        }
        out_.outcome = any ? PlayerRecords::Outcome::Shown : PlayerRecords::Outcome::NoGames;
        return out_;
    }

private:
    PlayerRecords fail(const platform::SqlStatement& q) {
        out_.outcome = PlayerRecords::Outcome::Failed;
        out_.error = q.error();
        return out_;
    }

    // False when the database refused a statement (the outcome says so).
    bool game() {
        ++out_.gamesRead;
        if (steps_.progress) {
            steps_.progress(out_.gamesRead, out_.storedRows);
        }
        PlayerGame g;
        readPlayerRow(q_.games, g);
        out_.lastPosition = g.position;
        out_.lastSkill = g.skill;
        bool passes = true;
        bool kept = true;
        if (!sides(g, passes, kept))
            return false;
        if (!kept) {
            return true;
        }
        if (steps_.clubMove) {
            steps_.clubMove(g);
        }
        if (!goals(g))
            return false;
        g.result = g.ownScore > g.oppScore   ? QStringLiteral("W")
                   : g.ownScore < g.oppScore ? QStringLiteral("L")
                                             : QStringLiteral("D");
        addGameValues(out_.lists, g, out_.isKeeper);
        if (steps_.passesResultFilters && !steps_.passesResultFilters(g)) {
            passes = false;
        }
        if (passes) {
            show(g);
        }
        return true;
    }

    // Both sides of the match with their club names and players. A game that lacks a side's
    // team row or either club's name is not kept: it has no result to show.
    bool sides(PlayerGame& g, bool& passes, bool& kept) {
        if (!q_.sides.exec({g.matchCode})) {
            fail(q_.sides);
            return false;
        }
        bool own = false;
        bool opp = false;
        const QString playerClub = g.playerClub.trimmed();
        while (q_.sides.next()) {
            const QString club = q_.sides.value(0).toString();
            const bool ownSide = club.trimmed() == playerClub;
            const QString code = ownSide ? playerClub : club.trimmed();
            if (!q_.clubName.exec({code})) {
                fail(q_.clubName);
                return false;
            }
            if (!q_.clubName.next()) {
                kept = false;
                return true;
            }
            const QString clubName = q_.clubName.value(0).toString();
            const int startTactic = q_.sides.value(3).toInt();
            const int endTactic = q_.sides.value(4).toInt();
            const int startFormation = q_.sides.value(5).toInt();
            const int endFormation = q_.sides.value(6).toInt();
            if (ownSide) {
                own = true;
                g.venue = q_.sides.value(1).toString();
                g.ownScore = q_.sides.value(2).toDouble();
                g.ownStartTactic = startTactic;
                g.ownEndTactic = endTactic;
                g.ownStartFormation = startFormation;
                g.ownEndFormation = endFormation;
                g.ownStartTacticName = TacticText(startTactic);
                g.ownEndTacticName = TacticText(endTactic);
                g.ownStartFormationName = FormationText(startFormation);
                g.ownEndFormationName = FormationText(endFormation);
                g.ownClubName = clubName;
            } else {
                opp = true;
                g.oppClub = club;
                g.oppScore = q_.sides.value(2).toDouble();
                g.oppStartTacticName = TacticText(startTactic);
                g.oppEndTacticName = TacticText(endTactic);
                g.oppStartFormationName = FormationText(startFormation);
                g.oppEndFormationName = FormationText(endFormation);
                g.oppClubName = clubName;
            }
            if (!q_.clubPlayers.exec({g.matchCode, code})) {
                fail(q_.clubPlayers);
                return false;
            }
            TeamMateTest mates;
            bool oppPlayerFound = noOppPlayerChoice(filters_.oppPlay);
            const QString wanted = filters_.oppPlay.mid(3).trimmed();
            while (q_.clubPlayers.next()) {
                const QString player = q_.clubPlayers.value(0).toString();
                if (ownSide) {
                    mates.see(filters_.play, player);
                    out_.lists.teamMates.add(player);
                } else {
                    oppPlayerFound = oppPlayerFound || player.trimmed() == wanted;
                    out_.lists.opponents.add(player);
                }
            }
            if (ownSide ? !mates.passes(filters_.play) : !oppPlayerFound) {
                passes = false;
            }
        }
        kept = own && opp;
        return true;
    }

    bool goals(PlayerGame& g) {
        if (!out_.isKeeper) {
            if (!q_.scorer.exec({g.matchCode, g.playerClub, g.number})) {
                fail(q_.scorer);
                return false;
            }
            while (q_.scorer.next()) {
                const int type = wholeNumber(q_.scorer.value(0).toDouble());
                const double value = q_.scorer.value(1).toDouble();
                ++g.goalsByType[type];
                if (value > g.bestGoalByType.value(type, 0.0)) {
                    g.bestGoalByType[type] = value;
                }
                ++g.goals;
            }
        } else {
            if (!q_.conceded.exec({g.matchCode, g.playerClub})) {
                fail(q_.conceded);
                return false;
            }
            while (q_.conceded.next()) {
                g.conceded = q_.conceded.value(0).toDouble();
            }
        }
        if (!q_.assists.exec({g.matchCode, g.playerClub, g.number})) {
            fail(q_.assists);
            return false;
        }
        g.assists = q_.assists.next() ? q_.assists.value(0).toInt() : 0;
        return true;
    }

    void show(const PlayerGame& g) {
        if (steps_.tacticTotals) {
            steps_.tacticTotals(g);
        }
        // Against the rounded best: of equal performances the oldest keeps the line.
        if (g.perf > out_.bestGamePerf) {
            out_.bestGamePerf = wholeNumber(g.perf);
            out_.bestPerfText = QStringLiteral("Best performance of ") + RecordNumberText(g.perf) +
                                QStringLiteral(" for ") + g.ownClubName +
                                QStringLiteral(" against ") + g.oppClubName + QStringLiteral(" (") +
                                g.venue + QStringLiteral(") in the ") + g.matchTypeText +
                                QStringLiteral(" on ") + ShownDateText(g.matchDate);
        }
        if (steps_.playerTotals) {
            steps_.playerTotals(g);
        }
        if (g.result == u"W") {
            ++out_.winCount;
        } else if (g.result == u"L") {
            ++out_.lossCount;
        } else {
            ++out_.drawCount;
        }
        out_.rows.append(PlayerResultRow{PlayResCells(g, out_.isKeeper), g.matchDate, g.matchCode,
                                         g.playerClub});
    }

    RunStatements q_;
    const PlayerGameFilters& filters_;
    const PlayerRunSteps& steps_;
    PlayerRecords out_;
};

}  // namespace

GameInvolvement InvolvementOf(double timeSub, int number) {
    if (timeSub > 0 && number < 12) {
        const int minutes = wholeNumber(90 - timeSub);
        return {Involvement::SubAppearance, minutes < 0 ? 1 : minutes};
    }
    if (timeSub == 0 && number < 12) {
        return {Involvement::FullGame, 90};
    }
    if (timeSub != 0) {
        return {Involvement::StartSubstituted, wholeNumber(timeSub)};
    }
    return {Involvement::UnusedSubstitute, 0};
}

QString InvolvementText(Involvement code) {
    switch (code) {
        case Involvement::SubAppearance:
            return QStringLiteral("Sub Appearance");
        case Involvement::FullGame:
            return QStringLiteral("Full Game");
        case Involvement::StartSubstituted:
            return QStringLiteral("Start, Substituted");
        case Involvement::UnusedSubstitute:
            return QStringLiteral("Unused Substitute");
    }
    return {};
}

QString CardText(double bookedTime, double sentOffTime) {
    if (sentOffTime > 0) {
        return QStringLiteral("Red");
    }
    return bookedTime > 0 ? QStringLiteral("Yellow") : QString();
}

QString RecordNumberText(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(static_cast<float>(value)), 'g', 7);
}

QList<PlayResColumn> PlayResColumns(bool isKeeper) {
    QList<PlayResColumn> columns = {
        {QStringLiteral("Date"), 1000},        {QStringLiteral("Match Type"), 2500},
        {QStringLiteral("Involvement"), 1500}, {QStringLiteral("Perf"), 750},
        {QStringLiteral("Venue"), 800},        {QStringLiteral("Team"), 2400},
        {QStringLiteral("Opponent"), 2400},    {QStringLiteral("Result"), 800},
        {QStringLiteral("Score"), 800},        {QStringLiteral("Goals"), 750},
        {QStringLiteral("Assists"), 750},      {QStringLiteral("Code"), 0},
        {QStringLiteral("ShortTeam"), 0},      {QStringLiteral("Team"), 2200},
        {QStringLiteral("Opponent"), 2200},    {QStringLiteral("Perf"), 750},
        {QStringLiteral("Mins"), 600},         {QStringLiteral("Pos"), 650},
    };
    if (isKeeper) {
        columns.append({{QStringLiteral("Kicking"), 850},
                        {QStringLiteral("Handling"), 850},
                        {QStringLiteral("One on One"), 1100},
                        {QStringLiteral("Saves"), 850},
                        {QStringLiteral("NotUsed"), 0},
                        {QStringLiteral("NotUsed"), 0},
                        {QStringLiteral("NotUsed"), 0}});
    } else {
        columns.append({{QStringLiteral("Passing"), 850},
                        {QStringLiteral("Crossing"), 850},
                        {QStringLiteral("Tackling"), 850},
                        {QStringLiteral("Dribbling"), 850},
                        {QStringLiteral("Shooting"), 850},
                        {QStringLiteral("Heading"), 850},
                        {QStringLiteral("Control"), 850}});
    }
    columns.append({{QStringLiteral("Card"), 700},
                    {QStringLiteral("Goals"), 650},
                    {QStringLiteral("Assists"), 725}});
    return columns;
}

QStringList PlayResCells(const PlayerGame& g, bool isKeeper) {
    const QString perf = RecordNumberText(g.perf);
    QStringList cells = {
        ShownDateText(g.matchDate),
        g.matchTypeText,
        InvolvementText(g.involvement.code),
        perf,
        g.venue,
        g.ownClubName,
        g.oppClubName,
        g.result,
        RecordNumberText(g.ownScore) + QStringLiteral(" - ") + RecordNumberText(g.oppScore),
        QString::number(g.goals),
        QString::number(g.assists),
        QString::number(g.matchCode),
        g.playerClub,
        g.ownClubName,
        g.oppClubName,
        perf,
        QString::number(g.involvement.minutes),
        PositionCodeFromNumber(g.position),
        pair(g.passSuccess, g.passAttempts),
        pair(g.crossSuccess, g.crossAttempts),
    };
    if (isKeeper) {
        // One on one is the keeper's tackling, as his totals count it; he has no dribbles.
        cells.append({pair(g.tackleSuccess, g.tackleAttempts), pair(g.shotSuccess, g.shotAttempts),
                      QString(), QString(), QString()});
    } else {
        cells.append({pair(g.tackleSuccess, g.tackleAttempts),
                      pair(g.dribbleSuccess, g.dribbleAttempts),
                      pair(g.shotSuccess, g.shotAttempts), pair(g.headerSuccess, g.headerAttempts),
                      pair(g.controlSuccess, g.controlAttempts)});
    }
    cells.append({g.cardText, QString::number(g.goals), QString::number(g.assists)});
    return cells;
}

PlayerRecords ReadPlayerRecords(platform::SqlDatabase& db, const QString& name,
                                const PlayerGameFilters& filters, const PlayerRunSteps& steps) {
    return Run(db, filters, steps).read(name);
}

QString PlayerRecordsJoinedQuery(const QString& name) {
    const QString quoted = QString(name.trimmed()).replace(u'\'', QStringLiteral("''"));
    // Both sides of every game with their club names and players, and his goals and assists.
    return QStringLiteral(
               "SELECT p.*, m.Date, m.GameType, m.RoundType, t.Club, t.Venue, t.Score, "
               "t.StartTactic, t.EndTactic, t.StartFormation, t.EndFormation, c.ClubName, "
               "(SELECT group_concat(mate.PlayerName) FROM MatchPlayer mate WHERE "
               "mate.MatchCode = t.MatchCode AND mate.Club = t.Club), (SELECT group_concat(g.Type) "
               "FROM MatchGoal g WHERE g.MatchCode = p.MatchCode AND g.Club = p.Club AND +g.Scorer "
               "= p.Number), (SELECT count(*) FROM MatchGoal a WHERE a.MatchCode = p.MatchCode AND "
               "a.Club = p.Club AND +a.Assist = p.Number) FROM MatchMain m JOIN MatchPlayer p ON "
               "m.MatchCode = p.MatchCode JOIN MatchTeam t ON t.MatchCode = m.MatchCode LEFT JOIN "
               "Clubs c ON c.Club = t.Club WHERE p.PlayerName = '%1' ORDER BY m.Date, "
               "p.MatchCode")
        .arg(quoted);
}
