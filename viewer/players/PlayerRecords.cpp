#include "viewer/players/PlayerRecords.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "viewer/window/CodeTexts.h"
#include "viewer/window/ViewerSubs.h"

namespace {

const QString AllPlayers = QStringLiteral("<Using All Players>");
const QString AllOppPlayers = QStringLiteral("<Against All Players>");

// A stored number made whole as the lists count it: to the nearest, halves to the even one.
int wholeNumber(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// A stored number as RecordNumberText writes it, in `locale`.
QString numberText(double value, const QLocale& locale) {
    // Most figures are small whole numbers, which read the same written as such: without the
    // search for the shortest digits of a fraction, and each written once for the locale in
    // use, as a list of hundreds of games writes thousands of them.
    const float single = static_cast<float>(value);
    if (single == std::trunc(single) && std::abs(single) < 1000 &&
        !(single == 0 && std::signbit(single))) {
        thread_local QLocale writtenIn = QLocale::c();
        thread_local std::array<QString, 1999> written;
        if (!(locale == writtenIn)) {
            writtenIn = locale;
            written.fill(QString());
        }
        const int whole = static_cast<int>(single);
        QString& text = written[static_cast<size_t>(whole + 999)];
        if (text.isEmpty()) {
            text = locale.toString(whole);
        }
        return text;
    }
    QLocale withoutGroups = locale;
    withoutGroups.setNumberOptions(QLocale::OmitGroupSeparator);
    return withoutGroups.toString(static_cast<double>(single), 'g', 7);
}

QString pair(double success, double attempts, const QLocale& locale) {
    const QString a = numberText(success, locale);
    const QString b = numberText(attempts, locale);
    QString both;
    both.reserve(a.size() + 3 + b.size());
    both.append(a).append(QLatin1StringView(" / ")).append(b);
    return both;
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

// Whether SQLite's NOCASE takes two texts for equal: the same characters but for the case of
// the ASCII letters.
bool sameNoCase(const QString& a, const QString& b) {
    if (a.size() != b.size()) {
        return false;
    }
    const auto fold = [](char16_t c) {
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    };
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (fold(a[i].unicode()) != fold(b[i].unicode())) {
            return false;
        }
    }
    return true;
}

// Whether a stored text equals a bound one as a query compares them: a NULL (a null QString)
// equals nothing.
bool equalsBound(const QString& stored, const QString& bound) {
    return !stored.isNull() && !bound.isNull() && sameNoCase(stored, bound);
}

// A match code as stored; none for a value no match of the player can have.
std::optional<qint64> matchKey(const QVariant& value) {
    if (value.typeId() == QMetaType::LongLong) {
        return value.toLongLong();
    }
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9e15) {
            return static_cast<qint64>(d);
        }
    }
    return std::nullopt;
}

// One side of a match (its team row) with its club's name.
struct MatchSide {
    qint64 rowid = 0;
    QString club;  // as stored
    QString venue;
    double score = 0;
    int startTactic = 0, endTactic = 0, startFormation = 0, endFormation = 0;
    bool named = false;  // the club has a Clubs row
    QString clubName;    // its first row's name
};

// A goal of a match, as the player's goals and assists are counted from it.
struct MatchGoalRow {
    QString club;
    std::optional<double> scorer, assist;
    double type = 0;
    double value = 0;
};

// Rows of the player's matches read at once, found by their key (a match or a side), each key's
// rows in the order they came.
template <typename Row>
class RowsByKey {
public:
    // Rows must come with their key's rows together, as a query ordered by the key gives them.
    void add(qint64 key, Row row) {
        if (rows_.empty() || key != last_) {
            close();
            first_ = static_cast<qsizetype>(rows_.size());
            last_ = key;
        }
        rows_.push_back(std::move(row));
    }
    // After the last row.
    void close() {
        if (!rows_.empty() && first_ < static_cast<qsizetype>(rows_.size())) {
            ranges_.insert(last_, {first_, static_cast<qsizetype>(rows_.size())});
            first_ = static_cast<qsizetype>(rows_.size());
        }
    }
    // Turns each key's rows the other way round.
    void reverseEach() {
        for (const auto& [first, end] : std::as_const(ranges_)) {
            std::reverse(rows_.begin() + first, rows_.begin() + end);
        }
    }
    std::pair<const Row*, const Row*> of(qint64 key) const {
        const auto it = ranges_.constFind(key);
        if (it == ranges_.cend()) {
            return {nullptr, nullptr};
        }
        return {rows_.data() + it->first, rows_.data() + it->second};
    }

private:
    std::vector<Row> rows_;
    QHash<qint64, std::pair<qsizetype, qsizetype>> ranges_;
    qint64 last_ = 0;
    qsizetype first_ = 0;
};

// The matches of the player named by the run's first bound value.
const QString kPlayerMatches =
    QStringLiteral("SELECT MatchCode FROM MatchPlayer WHERE PlayerName = ?");

// Each side's players in stored order backwards, `name` for their names: found by the side's
// code as its club's name is, and CROSS JOIN keeps the sides outside, each one seek of its
// players in the order asked for.
QString playersSql(const QString& name) {
    return QStringLiteral(
               "SELECT t.rowid, %1 FROM MatchTeam t CROSS JOIN MatchPlayer p ON "
               "p.MatchCode = t.MatchCode AND p.Club = trim(t.Club, ?1) WHERE "
               "t.MatchCode IN (%2) ORDER BY t.MatchCode DESC, t.Club DESC, t.rowid "
               "DESC, p.rowid DESC")
        .arg(name, kPlayerMatches);
}

// A name stored as `bytes` as the database gives it as text, or none where Qt's reading of UTF-8
// could give another: bytes that are not valid UTF-8, and U+FFFE or U+FFFF, which the database
// turns into U+FFFD.
std::optional<QString> textOf(const QByteArray& bytes) {
    if (!QUtf8StringView(bytes).isValidUtf8() || bytes.contains("\xEF\xBF\xBE") ||
        bytes.contains("\xEF\xBF\xBF")) {
        return std::nullopt;
    }
    return QString::fromUtf8(bytes);
}

// The statements of a run: a fixed number, each reading the rows of every game at once, however
// many games the player has.
struct RunStatements {
    platform::SqlStatement keeper, count;
    platform::SqlRowStatement games, sides, players, playerTexts, goals;

    explicit RunStatements(platform::SqlDatabase& db)
        : keeper(db.prepare(QStringLiteral("SELECT Position FROM MatchPlayer WHERE PlayerName = ? "
                                           "ORDER BY MatchCode DESC LIMIT 1"))),
          count(
              db.prepare(QStringLiteral("SELECT count(*) FROM MatchPlayer WHERE PlayerName = ?"))),
          games(db.prepareRows(QStringLiteral(
              "SELECT p.MatchCode, p.Club, p.Position, p.Number, p.Skill, p.Perf, p.PassSuccess, "
              "p.PassAttempts, p.CrossSuccess, p.CrossAttempts, p.TackleSuccess, "
              "p.TackleAttempts, p.DribbleSuccess, p.DribbleAttempts, p.ShotSuccess, "
              "p.ShotAttempts, p.HeaderSuccess, p.HeaderAttempts, p.ControlSuccess, "
              "p.ControlAttempts, p.BookedTime, p.SentOffTime, p.TimeSub, m.Date, m.GameType, "
              "m.RoundType FROM MatchMain m INNER JOIN MatchPlayer p ON m.MatchCode = "
              "p.MatchCode WHERE p.PlayerName = ? ORDER BY m.Date, p.MatchCode"))),
          // Each side with the name of the club's first Clubs row, both looked up by the code
          // without its blanks (the first bound value: the characters QString::trimmed() takes
          // off); in the order of the match's team rows by club.
          sides(db.prepareRows(
              QStringLiteral(
                  "SELECT t.MatchCode, t.rowid, t.Club, t.Venue, t.Score, t.StartTactic, "
                  "t.EndTactic, t.StartFormation, t.EndFormation, (SELECT coalesce(c.ClubName, "
                  "'') FROM Clubs c WHERE c.Club = trim(t.Club, ?1) LIMIT 1) FROM MatchTeam t "
                  "WHERE t.MatchCode IN (%1) ORDER BY t.MatchCode, t.Club, t.rowid")
                  .arg(kPlayerMatches))),
          players(db.prepareRows(playersSql(QStringLiteral("CAST(p.PlayerName AS BLOB)")))),
          playerTexts(db.prepareRows(playersSql(QStringLiteral("p.PlayerName")))),
          // A shirt number is shared by every match's goals: the goals are sought by the match.
          goals(db.prepareRows(QStringLiteral("SELECT g.MatchCode, g.Club, g.Scorer, g.Assist, "
                                              "g.Type, g.Value FROM MatchGoal g WHERE g.MatchCode "
                                              "IN (%1) ORDER BY g.MatchCode")
                                   .arg(kPlayerMatches))) {}

    // The reason of the first statement the database refused, or none.
    std::optional<QString> refused() const {
        for (const platform::SqlStatement* q : {&keeper, &count}) {
            if (!q->ok()) {
                return q->error();
            }
        }
        for (const platform::SqlRowStatement* q :
             {&games, &sides, &players, &playerTexts, &goals}) {
            if (!q->prepared()) {
                return q->error();
            }
        }
        return std::nullopt;
    }
};

std::optional<double> numberOrNone(const QVariant& value) {
    if (value.isNull()) {
        return std::nullopt;
    }
    return value.toDouble();
}

void readPlayerRow(const platform::SqlRowStatement& row, PlayerGame& g) {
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
        if (const std::optional<QString> refused = q_.refused()) {
            return fail(*refused);
        }
        // The position of his most recent match decides the layout of every game.
        if (!q_.keeper.exec({name}))
            return fail(q_.keeper.error());
        out_.isKeeper = q_.keeper.next() && q_.keeper.value(0).toDouble() == 1;
        const QString trimmed = name.trimmed();
        if (!q_.count.exec({trimmed}))
            return fail(q_.count.error());
        out_.storedRows = q_.count.next() ? q_.count.value(0).toInt() : 0;
        if (!readMatches(trimmed)) {
            return out_;
        }
        q_.games.bind(0, trimmed);
        if (!q_.games.exec())
            return fail(q_.games.error());
        bool any = false;
        while (q_.games.next()) {
            any = true;
            game();
        }
        if (!q_.games.error().isEmpty()) {
            return fail(q_.games.error());
        }
        out_.outcome = any ? PlayerRecords::Outcome::Shown : PlayerRecords::Outcome::NoGames;
        return out_;
    }

private:
    PlayerRecords fail(const QString& error) {
        out_.outcome = PlayerRecords::Outcome::Failed;
        out_.error = error;
        return out_;
    }

    // The sides, players and goals of every match of the player. False when the database
    // refused a query (the outcome says so).
    bool readMatches(const QString& name) {
        q_.sides.bind(0, TrimmedCharacters());
        q_.sides.bind(1, name);
        if (!q_.sides.exec()) {
            return failed(q_.sides);
        }
        while (q_.sides.next()) {
            const std::optional<qint64> match = matchKey(q_.sides.value(0));
            if (!match) {
                continue;
            }
            MatchSide side;
            side.rowid = q_.sides.int64(1);
            side.club = q_.sides.value(2).toString();
            side.venue = q_.sides.value(3).toString();
            side.score = q_.sides.value(4).toDouble();
            side.startTactic = q_.sides.value(5).toInt();
            side.endTactic = q_.sides.value(6).toInt();
            side.startFormation = q_.sides.value(7).toInt();
            side.endFormation = q_.sides.value(8).toInt();
            const QVariant clubName = q_.sides.value(9);
            side.named = !clubName.isNull();
            side.clubName = clubName.toString();
            sides_.add(*match, std::move(side));
        }
        sides_.close();
        if (!q_.sides.error().isEmpty()) {
            return failed(q_.sides);
        }

        q_.goals.bind(0, name);
        if (!q_.goals.exec()) {
            return failed(q_.goals);
        }
        while (q_.goals.next()) {
            if (const std::optional<qint64> match = matchKey(q_.goals.value(0))) {
                goals_.add(*match, {q_.goals.value(1).toString(), numberOrNone(q_.goals.value(2)),
                                    numberOrNone(q_.goals.value(3)), q_.goals.value(4).toDouble(),
                                    q_.goals.value(5).toDouble()});
            }
        }
        goals_.close();
        if (!q_.goals.error().isEmpty()) {
            return failed(q_.goals);
        }

        // Read last, from the latest match back, so that the pages of the earliest matches are
        // still in the page cache when the games are read from the earliest on. The names come
        // as their stored bytes: the database's own making of a text from them cost more than
        // the rest of the run's reading. Should a name be one that Qt reads otherwise, the
        // players are read again as the database's texts.
        switch (readPlayers(q_.players, name)) {
            case Read::Done:
                return true;
            case Read::Refused:
                return false;
            case Read::Otherwise:
                players_ = {};
                return readPlayers(q_.playerTexts, name) == Read::Done;
        }
        return false;
    }

    enum class Read { Done, Refused, Otherwise };

    Read readPlayers(platform::SqlRowStatement& q, const QString& name) {
        const bool bytes = &q == &q_.players;
        q.bind(0, TrimmedCharacters());
        q.bind(1, name);
        if (!q.exec()) {
            failed(q);
            return Read::Refused;
        }
        while (q.next()) {
            const QVariant value = q.value(1);
            std::optional<QString> text =
                bytes && !value.isNull() ? textOf(value.toByteArray()) : value.toString();
            if (!text) {
                q.finish();
                return Read::Otherwise;
            }
            players_.add(q.int64(0), std::move(*text));
        }
        if (!q.error().isEmpty()) {
            failed(q);
            return Read::Refused;
        }
        players_.close();
        players_.reverseEach();
        return Read::Done;
    }

    bool failed(const platform::SqlRowStatement& q) {
        fail(q.error());
        return false;
    }

    void game() {
        ++out_.gamesRead;
        if (steps_.progress) {
            steps_.progress(out_.gamesRead, out_.storedRows);
        }
        PlayerGame g;
        readPlayerRow(q_.games, g);
        out_.lastPosition = g.position;
        out_.lastSkill = g.skill;
        bool passes = true;
        if (!sides(g, passes)) {
            return;
        }
        if (steps_.clubMove) {
            steps_.clubMove(g);
        }
        goals(g);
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
    }

    // Both sides of the match with their club names and players; false when the game is not
    // kept: a game that lacks a side's team row or either club's name has no result to show.
    bool sides(PlayerGame& g, bool& passes) {
        bool own = false;
        bool opp = false;
        const QString playerClub = g.playerClub.trimmed();
        const auto [first, end] = sides_.of(g.matchCode);
        for (const MatchSide* side = first; side != end; ++side) {
            const QString club = side->club.trimmed();
            const bool ownSide = club == playerClub;
            if (!side->named) {
                return false;
            }
            if (ownSide) {
                own = true;
                g.venue = side->venue;
                g.ownScore = side->score;
                g.ownStartTactic = side->startTactic;
                g.ownEndTactic = side->endTactic;
                g.ownStartFormation = side->startFormation;
                g.ownEndFormation = side->endFormation;
                g.ownStartTacticName = TacticText(side->startTactic);
                g.ownEndTacticName = TacticText(side->endTactic);
                g.ownStartFormationName = FormationText(side->startFormation);
                g.ownEndFormationName = FormationText(side->endFormation);
                g.ownClubName = side->clubName;
            } else {
                opp = true;
                g.oppClub = side->club;
                g.oppScore = side->score;
                g.oppStartTacticName = TacticText(side->startTactic);
                g.oppEndTacticName = TacticText(side->endTactic);
                g.oppStartFormationName = FormationText(side->startFormation);
                g.oppEndFormationName = FormationText(side->endFormation);
                g.oppClubName = side->clubName;
            }
            TeamMateTest mates;
            bool oppPlayerFound = noOppPlayerChoice(filters_.oppPlay);
            const QString wanted = filters_.oppPlay.mid(3).trimmed();
            const auto [firstPlayer, endPlayer] = players_.of(side->rowid);
            for (const QString* player = firstPlayer; player != endPlayer; ++player) {
                if (ownSide) {
                    mates.see(filters_.play, *player);
                    out_.lists.teamMates.add(*player);
                } else {
                    oppPlayerFound = oppPlayerFound || player->trimmed() == wanted;
                    out_.lists.opponents.add(*player);
                }
            }
            if (ownSide ? !mates.passes(filters_.play) : !oppPlayerFound) {
                passes = false;
            }
        }
        return own && opp;
    }

    void goals(PlayerGame& g) {
        const auto [first, end] = goals_.of(g.matchCode);
        const double number = g.number;
        for (const MatchGoalRow* goal = first; goal != end; ++goal) {
            if (!equalsBound(goal->club, g.playerClub)) {
                continue;
            }
            if (!out_.isKeeper && goal->scorer == number) {
                const int type = wholeNumber(goal->type);
                ++g.goalsByType[type];
                if (goal->value > g.bestGoalByType.value(type, 0.0)) {
                    g.bestGoalByType[type] = goal->value;
                }
                ++g.goals;
            }
            if (goal->assist == number) {
                ++g.assists;
            }
        }
        if (out_.isKeeper) {
            // The last other side in the order of the match's team rows.
            const auto [firstSide, endSide] = sides_.of(g.matchCode);
            for (const MatchSide* side = firstSide; side != endSide; ++side) {
                if (!side->club.isNull() && !g.playerClub.isNull() &&
                    !sameNoCase(side->club, g.playerClub)) {
                    g.conceded = side->score;
                }
            }
        }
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
    RowsByKey<MatchSide> sides_;     // by match
    RowsByKey<QString> players_;     // by side: the team row's rowid
    RowsByKey<MatchGoalRow> goals_;  // by match
    const PlayerGameFilters& filters_;
    const PlayerRunSteps& steps_;
    PlayerRecords out_;
};

}  // namespace

const QString& TrimmedCharacters() {
    static const QString characters = [] {
        QString all;
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            if (QChar::isSpace(c)) {
                all.append(QChar(static_cast<char16_t>(c)));
            }
        }
        return all;
    }();
    return characters;
}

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
    return numberText(value, QLocale());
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
    const QLocale locale;
    const auto number = [&locale](double value) { return numberText(value, locale); };
    const auto figures = [&locale](double success, double attempts) {
        return pair(success, attempts, locale);
    };
    const QString perf = number(g.perf);
    const QString goals = QString::number(g.goals);
    const QString assists = QString::number(g.assists);
    QStringList cells;
    cells.reserve(28);
    cells << ShownDateText(g.matchDate) << g.matchTypeText << InvolvementText(g.involvement.code)
          << perf << g.venue << g.ownClubName << g.oppClubName << g.result
          << number(g.ownScore) + QStringLiteral(" - ") + number(g.oppScore) << goals << assists
          << QString::number(g.matchCode) << g.playerClub << g.ownClubName << g.oppClubName << perf
          << QString::number(g.involvement.minutes) << PositionCodeFromNumber(g.position)
          << figures(g.passSuccess, g.passAttempts) << figures(g.crossSuccess, g.crossAttempts)
          << figures(g.tackleSuccess, g.tackleAttempts);
    if (isKeeper) {
        // One on one is the keeper's tackling, as his totals count it; he has no dribbles.
        cells << figures(g.shotSuccess, g.shotAttempts) << QString() << QString() << QString();
    } else {
        cells << figures(g.dribbleSuccess, g.dribbleAttempts)
              << figures(g.shotSuccess, g.shotAttempts)
              << figures(g.headerSuccess, g.headerAttempts)
              << figures(g.controlSuccess, g.controlAttempts);
    }
    cells << g.cardText << goals << assists;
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
