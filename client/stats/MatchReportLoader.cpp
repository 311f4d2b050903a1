/*
 * Stores parsed match reports in MatchMain, MatchTeam, MatchPlayer, MatchGoal and Summary.
 * LoadMatchReport parses the file with a club lookup that also collects names fitting several
 * clubs. It then hands the matches to one MatchStore in file order. The store prepares its seven
 * statements once, finds earlier copies of the same match by week, competition, round, attendance
 * and compressed summary, removes them, and writes the match inside one StatsUnit. Every row is
 * noted with the session's undo. A match that this refresh already stored is left as it is.
 * Afterwards the loader reports refused, unfinished and unplayed matches, ambiguous side names and
 * left-out parts, and adds the stored and replaced row counts.
 */
#include "client/stats/MatchReportLoader.h"

#include <QHash>
#include <QStringList>
#include <QVariantList>

#include <limits>
#include <vector>

#include "client/stats/StatsSession.h"
#include "platform/SqlDatabase.h"
#include "shared/CompressedText.h"
#include "shared/StatsClubTable.h"
#include "shared/StatsCodeTables.h"

using stats::MatchRows;
using stats::ParsedMatch;

namespace {

// The non-template overload is chosen for optional<double>, so figures stay reals and an absent
// one is 0.0.
QVariant value(const std::optional<double>& v) {
    return v.value_or(0.0);
}

template <typename T>
QVariant value(const std::optional<T>& v) {
    // Every other optional is stored as an int, with an absent value giving T's default (0 for
    // numbers).
    return static_cast<int>(v.value_or(T{}));
}

// Formation codes arrive as texts of digits; a header that gave none leaves the column at 0.
int formation(const QString& code) {
    bool ok = false;
    // Blanks around the digits are allowed. An empty or non-numeric text gives 0.
    const int n = TrimBlanks(code).toInt(&ok);
    return ok ? n : 0;
}

// For example, 3 gives "?, ?, ?".
QString placeholders(int count) {
    QStringList marks;
    for (int i = 0; i < count; ++i) {
        marks.append(QStringLiteral("?"));
    }
    return marks.join(QStringLiteral(", "));
}

// Builds, for example, "INSERT INTO Summary (MatchCode, Summary) VALUES (?, ?)". The column list
// is therefore also the binding order for run().
QString insertSql(const QString& table, const QStringList& columns) {
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")),
             placeholders(static_cast<int>(columns.size())));
}

// Leaves out MatchCode, so the database assigns it and lastInsertId reads it back. mainWithCode
// puts the column back in front to reuse an earlier code.
const QStringList kMainColumns = {"Date",      "Attendance", "GameType",
                                  "RoundType", "HomeSide",   "AwaySide"};
const QStringList kTeamColumns = {
    "MatchCode",      "Club",         "Venue",         "StartTactic",   "EndTactic",
    "Performance",    "ShotsOn",      "ShotsOff",      "Movement",      "Style",
    "StartFormation", "EndFormation", "StartDefBlend", "StartMidBlend", "StartAttBlend",
    "EndDefBlend",    "EndMidBlend",  "EndAttBlend",   "MOM",           "Score"};
const QStringList kPlayerColumns = {
    "MatchCode",    "Club",           "PlayerName",     "Position",        "Number",
    "Skill",        "Perf",           "PassAttempts",   "PassSuccess",     "CrossAttempts",
    "CrossSuccess", "TackleAttempts", "TackleSuccess",  "DribbleAttempts", "DribbleSuccess",
    "ShotAttempts", "ShotSuccess",    "HeaderAttempts", "HeaderSuccess",   "TimeSub",
    "BookedTime",   "SentOffTime",    "ControlSuccess", "ControlAttempts"};
const QStringList kGoalColumns = {"MatchCode", "Club", "Time", "Type", "Scorer", "Assist"};
const QStringList kSummaryColumns = {"MatchCode", "Summary"};

// Values in exactly the order of kTeamColumns. Sides without end blends store a default Blends.
QVariantList teamValues(std::int32_t code, const stats::MatchTeamRow& t) {
    const stats::Blends end = t.endBlends.value_or(stats::Blends{});
    return {code,
            TrimTrailingBlanks(t.club),
            t.venue,
            t.startTactic,
            value(t.endTactic),
            value(t.performance),
            value(t.shotsOn),
            value(t.shotsOff),
            value(t.movement),
            value(t.style),
            formation(t.startFormation),
            formation(t.endFormation),
            t.startBlends[0],
            t.startBlends[1],
            t.startBlends[2],
            end[0],
            end[1],
            end[2],
            t.mom,
            t.score};
}

// A player's row in the order of kPlayerColumns, each value bound as its kind binds (whole
// numbers as integers, figures as reals, names as texts). Bound directly rather than through a
// list of variants: a match stores 26 player rows of 24 values.
void bindPlayer(platform::SqlRowStatement& statement, std::int32_t code,
                const stats::MatchPlayerRow& p) {
    // Each bind moves the column on by one, so the order of the calls below must follow
    // kPlayerColumns one for one. That includes ControlSuccess coming before ControlAttempts.
    int column = 0;
    const auto whole = [&](qint64 v) { statement.bind(column++, v); };
    const auto figure = [&](double v) { statement.bind(column++, v); };
    const auto text = [&](const QString& v) {
        statement.bind(column++, TrimTrailingBlanksView(v));
    };
    whole(code);
    text(p.club);
    text(p.playerName);
    // Position, skill and the counts are bound as reals. The shirt number, the times of bookings
    // and sendings off, and ball control are bound as whole numbers.
    figure(p.position);
    whole(p.number);
    figure(p.skill);
    figure(p.perf);
    figure(p.passAttempts);
    figure(p.passSuccess);
    figure(p.crossAttempts);
    figure(p.crossSuccess);
    figure(p.tackleAttempts);
    figure(p.tackleSuccess);
    figure(p.dribbleAttempts.value_or(0.0));
    figure(p.dribbleSuccess.value_or(0.0));
    figure(p.shotAttempts);
    figure(p.shotSuccess);
    figure(p.headerAttempts.value_or(0.0));
    figure(p.headerSuccess.value_or(0.0));
    figure(p.timeSub.value_or(0.0));
    whole(p.bookedTime.value_or(0));
    whole(p.sentOffTime.value_or(0));
    whole(p.controlSuccess.value_or(0));
    whole(p.controlAttempts.value_or(0));
}

QVariantList goalValues(std::int32_t code, const stats::MatchGoalRow& g) {
    return {code, TrimTrailingBlanks(g.club), g.time, g.type, value(g.scorer), value(g.assist)};
}

// Binds by position from 0. The list must have one value per placeholder, in column order.
bool run(platform::SqlRowStatement& statement, const QVariantList& values) {
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        statement.bind(i, values.at(i));
    }
    return statement.exec();
}

}  // namespace

// Prepares all seven statements once per store, through the session. The destructor gives them
// back to it, and with copying deleted that happens once.
struct MatchStore::Statements {
    explicit Statements(StatsSession& db)
        : session(db),
          existing(db.rowStatement(QStringLiteral(
              "SELECT DISTINCT m.MatchCode FROM MatchMain m "
              "JOIN Summary s ON s.MatchCode = m.MatchCode "
              "WHERE m.Date = ? AND m.GameType = ? AND m.RoundType = ? AND m.Attendance = ? "
              "AND s.Summary = ? ORDER BY m.MatchCode"))),
          main(db.rowStatement(insertSql(QStringLiteral("MatchMain"), kMainColumns))),
          mainWithCode(db.rowStatement(
              insertSql(QStringLiteral("MatchMain"), QStringList{"MatchCode"} + kMainColumns))),
          team(db.rowStatement(insertSql(QStringLiteral("MatchTeam"), kTeamColumns))),
          player(db.rowStatement(insertSql(QStringLiteral("MatchPlayer"), kPlayerColumns))),
          goal(db.rowStatement(insertSql(QStringLiteral("MatchGoal"), kGoalColumns))),
          summary(db.rowStatement(insertSql(QStringLiteral("Summary"), kSummaryColumns))) {}
    ~Statements() {
        session.giveBack({&existing, &main, &mainWithCode, &team, &player, &goal, &summary});
    }
    Statements(const Statements&) = delete;
    Statements& operator=(const Statements&) = delete;

    // The error of the first statement that failed to prepare. store() checks it on every call.
    QString prepareError() const {
        for (const platform::SqlRowStatement* s :
             {&existing, &main, &mainWithCode, &team, &player, &goal, &summary}) {
            if (!s->prepared()) {
                return s->error();
            }
        }
        return {};
    }

    StatsSession& session;
    platform::SqlRowStatement existing;
    platform::SqlRowStatement main;
    platform::SqlRowStatement mainWithCode;
    platform::SqlRowStatement team;
    platform::SqlRowStatement player;
    platform::SqlRowStatement goal;
    platform::SqlRowStatement summary;
};

MatchStore::MatchStore(StatsSession& session)
    : session_(session), statements_(std::make_unique<Statements>(session)) {}

MatchStore::~MatchStore() = default;

MatchStore::Outcome MatchStore::store(const ParsedMatch& match) {
    Outcome outcome;
    Statements& s = *statements_;
    if (const QString error = s.prepareError(); !error.isEmpty()) {
        outcome.error = error;
        return outcome;
    }
    QString summary;
    try {
        // The summary is compressed before the search, because Summary holds the compressed text
        // that the search compares.
        summary = CompressString(match.storedSummary());
    } catch (const CompressedTextError& e) {
        outcome.error = e.description();
        return outcome;
    }
    const MatchRows rows = stats::matchRows(match);
    const QDate week = session_.weekDate();
    const QString mainTable = QStringLiteral("MatchMain");

    if (!run(s.existing,
             {week, rows.main.gameType, rows.main.roundType, rows.main.attendance, summary})) {
        outcome.error = s.existing.error();
        return outcome;
    }
    std::vector<std::int32_t> earlier;
    while (s.existing.next()) {
        const auto code = static_cast<std::int32_t>(s.existing.int64(0));
        // A copy written earlier in this refresh means the file holds the match twice. The query
        // is finished so it can be run again, and nothing is written.
        if (session_.storedThisRefresh(mainTable, code)) {
            s.existing.finish();
            outcome.result = Result::AlreadyStored;
            outcome.matchCode = code;
            return outcome;
        }
        earlier.push_back(code);
    }
    // next() ended on an error rather than at the last row.
    if (!s.existing.error().isEmpty()) {
        outcome.error = s.existing.error();
        return outcome;
    }

    // All five tables or none: a row refused halfway must not leave a match without its
    // sides, players or summary for the viewer to trip over.
    StatsUnit unit(session_);
    StatsUndo& undo = session_.undo();
    // Clears matchCode, so a caller never sees a code from a match that was only partly written.
    auto refused = [&outcome](const platform::SqlRowStatement& statement, const QString& table) {
        outcome.error = table + QStringLiteral(": ") + statement.error();
        outcome.matchCode = 0;
        return outcome;
    };
    // The earlier rows of the match go, all of them (a week stored twice before holds it
    // twice); the match keeps the first of their codes, which packs sent out may carry.
    for (std::int32_t code : earlier) {
        // The rows that depend on MatchMain go before MatchMain itself.
        for (const char* table :
             {"MatchTeam", "MatchPlayer", "MatchGoal", "Summary", "MatchMain"}) {
            QString error;
            if (!undo.remove(session_.db(), QLatin1String(table), QStringLiteral("MatchCode = ?"),
                             {code}, &error)) {
                outcome.error = QStringLiteral("replacing match %1: %2").arg(code).arg(error);
                return outcome;
            }
        }
    }
    const QVariantList mainValues = {week,
                                     rows.main.attendance,
                                     rows.main.gameType,
                                     rows.main.roundType,
                                     rows.main.homeSide,
                                     rows.main.awaySide};
    // With no earlier copy the database picks the code. Otherwise the lowest earlier code is
    // reused.
    platform::SqlRowStatement& main = earlier.empty() ? s.main : s.mainWithCode;
    if (!run(main, earlier.empty() ? mainValues : QVariantList{earlier.front()} + mainValues)) {
        return refused(main, mainTable);
    }
    const qint64 key = main.lastInsertId();
    // MatchCode is kept as a positive 32-bit value. A key outside that range ends the store with
    // an error.
    if (key <= 0 || key > std::numeric_limits<std::int32_t>::max()) {
        outcome.error = QStringLiteral("MatchMain: the database gave the match no key");
        return outcome;
    }
    const auto code = static_cast<std::int32_t>(key);
    undo.inserted(mainTable, code);
    // The rows of the other four tables, each written down for the undo as it is stored.
    auto insert = [&undo](platform::SqlRowStatement& statement, const QString& table,
                          const QVariantList& values) {
        if (!run(statement, values)) {
            return false;
        }
        undo.inserted(table, statement.lastInsertId());
        return true;
    };
    const QString teamTable = QStringLiteral("MatchTeam");
    for (const stats::MatchTeamRow& team : rows.teams) {
        if (!insert(s.team, teamTable, teamValues(code, team))) {
            return refused(s.team, teamTable);
        }
    }
    const QString playerTable = QStringLiteral("MatchPlayer");
    for (const stats::MatchPlayerRow& player : rows.players) {
        // Player rows are bound directly by bindPlayer rather than through insert(), but are noted
        // for the undo in the same way.
        bindPlayer(s.player, code, player);
        if (!s.player.exec()) {
            return refused(s.player, playerTable);
        }
        undo.inserted(playerTable, s.player.lastInsertId());
    }
    const QString goalTable = QStringLiteral("MatchGoal");
    for (const stats::MatchGoalRow& goal : rows.goals) {
        if (!insert(s.goal, goalTable, goalValues(code, goal))) {
            return refused(s.goal, goalTable);
        }
    }
    const QString summaryTable = QStringLiteral("Summary");
    if (!insert(s.summary, summaryTable, {code, summary})) {
        return refused(s.summary, summaryTable);
    }
    // Reached only after every insert succeeded. Each earlier return leaves the unit without
    // keep().
    unit.keep();
    // Records the code under the table name that storedThisRefresh is asked about above.
    session_.keepStoredRows(mainTable, {code});
    outcome.result = earlier.empty() ? Result::Stored : Result::Replaced;
    outcome.matchCode = code;
    // LoadMatchReport adds this to its row count.
    outcome.goalRows = static_cast<int>(rows.goals.size());
    return outcome;
}

namespace {

// "2 goals, 1 booking and 300 commentary lines": what the match tables' limits left out of a
// match; empty when nothing was.
QString leftOutParts(const stats::ReportOverflow& overflow) {
    // No parts gives an empty text, and one part is returned alone. Two or more are joined with
    // commas, with "and" before the last.
    QStringList parts;
    auto count = [&parts](int n, const QString& one, const QString& many) {
        if (n > 0) {
            parts.append(QString::number(n) + u' ' + (n == 1 ? one : many));
        }
    };
    count(overflow.goals, QStringLiteral("goal"), QStringLiteral("goals"));
    count(overflow.bookings, QStringLiteral("booking"), QStringLiteral("bookings"));
    count(overflow.sendingsOff, QStringLiteral("sending off"), QStringLiteral("sendings off"));
    count(overflow.controlPlayers, QStringLiteral("player's ball control"),
          QStringLiteral("players' ball control"));
    count(overflow.eventLines, QStringLiteral("commentary line"),
          QStringLiteral("commentary lines"));
    if (parts.size() < 2) {
        return parts.join(QString());
    }
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

}  // namespace

void LoadMatchReport(StatsSession& session, const QString& fileName) {
    StatsLoadReport& report = session.report();
    QString error;
    // The clubs that a side's name could be, when it fits more than one.
    QHash<QString, QStringList> notToldApart;
    // Throws away ambiguous names left by earlier lookups, so the map gathers only this file's.
    TakeClubNamesNotToldApart();
    const std::optional<stats::MatchReport> parsed = stats::readMatchReport(
        fileName,
        [&notToldApart](const QString& name) {
            // The names this lookup found ambiguous are taken right after it. A name seen again is
            // overwritten with its latest codes.
            const QString code = LookupClubCode(name);
            for (const ClubNameNotToldApart& several : TakeClubNamesNotToldApart()) {
                notToldApart.insert(several.name, several.codes);
            }
            return code;
        },
        &error);
    if (!parsed) {
        report.fileNotLoaded(fileName, error);
        return;
    }
    MatchStore store(session);
    int stored = 0;
    int replaced = 0;
    // Matches go to the store in file order, and a refused one ends the loop. The rows of the
    // matches stored before it still count below.
    for (const ParsedMatch& match : parsed->matches) {
        const MatchStore::Outcome outcome = store.store(match);
        if (outcome.result == MatchStore::Result::Refused) {
            report.rowRefused(fileName, match.firstLine,
                              QStringLiteral("the database refused this match (%1); it and the "
                                             "matches after it in the file were not loaded")
                                  .arg(outcome.error));
            break;
        }
        if (outcome.result == MatchStore::Result::AlreadyStored) {
            continue;  // counted, and its gaps told, where this refresh stored it
        }
        // A match counts as the rows it stored: MatchMain, two sides, 26 players, its goals and
        // its summary.
        const int rowCount = 1 + 2 + 2 * stats::kPlayerSlots + outcome.goalRows + 1;
        (outcome.result == MatchStore::Result::Stored ? stored : replaced) += rowCount;
        // Sides are indexed 1 and 2. Their names are trimmed before they are looked up among the
        // ambiguous ones.
        for (const int side : {1, 2}) {
            const QString name = TrimBlanks(match.sides[side].name);
            if (const auto several = notToldApart.constFind(name); several != notToldApart.cend()) {
                report.clubNotToldApart(fileName, match.firstLine, 0, name, *several,
                                        StatsLoadReport::ClubRows::MatchSide);
            }
        }
        if (const QString parts = leftOutParts(match.overflow); !parts.isEmpty()) {
            report.partLeftOut(fileName, match.firstLine,
                               QStringLiteral("%1 of match %2 v %3 not stored")
                                   .arg(parts, match.sides[1].name, match.sides[2].name));
        }
    }
    // A match without the final whistle is reported as refused, whatever the loop above did.
    for (const ParsedMatch& match : parsed->unfinished) {
        report.rowRefused(fileName, match.firstLine,
                          QStringLiteral("the match ends before the referee's final whistle, so "
                                         "it was not loaded"));
    }
    for (const ParsedMatch& match : parsed->notPlayed) {
        report.matchNotPlayed(fileName, match.firstLine,
                              match.sides[1].name + QStringLiteral(" v ") + match.sides[2].name,
                              match.notPlayed);
    }
    // Added once, after all matches, including when the loop stopped at a refused match.
    report.addRowsStored(stored);
    report.addRowsReplaced(replaced);
}
