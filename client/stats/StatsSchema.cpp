#include "client/stats/StatsSchema.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

#include "client/files/TurnWeek.h"

namespace {

// Version 1: the indexes that lead with a club or a name and that no reader looks rows up by
// are gone (each cost the refresh a journalled page per club or name of a week), and the
// refresh finds a manager's row of a week through an index that leads with the date. The
// squad sheets' match probe reads the week's matches by date and no longer needs the club's
// match figures indexed.
const QStringList kToVersion1 = {
    QStringLiteral("DROP INDEX IF EXISTS Coaching_Club"),
    QStringLiteral("DROP INDEX IF EXISTS Trades_FromClub"),
    QStringLiteral("DROP INDEX IF EXISTS Trades_ToClub"),
    QStringLiteral("DROP INDEX IF EXISTS Managers_Manager"),
    QStringLiteral("DROP INDEX IF EXISTS MatchTeam_Figures"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS Managers_Date ON Managers (Date, Manager)"),
};

// Version 2: a club's manager is looked up by the days of a week and the club, so the week's
// manager rows go in at the end of the index instead of onto every page of one that leads with
// the club.
const QStringList kToVersion2 = {
    QStringLiteral("DROP INDEX IF EXISTS Managers_Club"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS Managers_DateClub ON Managers (Date, Club)"),
};

// The tables whose texts the trim triggers of versions 0 to 2 trimmed, after an insert and after
// an update of each, and the key by which they found the row again.
struct TrimmedTable {
    QString table;
    QStringList columns;
    QString key;
};
const QList<TrimmedTable> kTrimmedTables = {
    {"Clubs", {"Club", "ClubName", "Truncated"}, "rowid"},
    {"Managers", {"Club", "Manager"}, "rowid"},
    {"Coaching", {"TruncatedName", "Club"}, "rowid"},
    {"Tables", {"Club"}, "rowid"},
    {"Trades", {"TruncPlayer", "FromClub", "ToClub"}, "rowid"},
    {"Skills", {"PlayerName", "Club"}, "rowid"},
    {"MatchMain", {"HomeSide", "AwaySide"}, "MatchCode"},
    {"MatchTeam", {"Club", "Venue"}, "rowid"},
    {"MatchPlayer", {"Club", "PlayerName"}, "rowid"},
    {"MatchGoal", {"Club"}, "rowid"},
};

struct OwnTrigger {
    QString name;
    QString text;
};

// The trim triggers of versions 0 to 2, each with its text as those versions made it, blanks
// aside.
QList<OwnTrigger> trimTriggersOfVersion2() {
    QList<OwnTrigger> triggers;
    for (const TrimmedTable& t : kTrimmedTables) {
        QStringList changed;
        QStringList trimmed;
        for (const QString& column : t.columns) {
            changed.append(QStringLiteral("NEW.%1 <> rtrim(NEW.%1)").arg(column));
            trimmed.append(QStringLiteral("%1 = rtrim(%1)").arg(column));
        }
        const QString body =
            QStringLiteral(" WHEN %1 BEGIN UPDATE %2 SET %3 WHERE %4 = NEW.%4; END")
                .arg(changed.join(QStringLiteral(" OR ")), t.table,
                     trimmed.join(QStringLiteral(", ")), t.key);
        const QString insert = t.table + QStringLiteral("_Trim");
        const QString update = t.table + QStringLiteral("_TrimUpdate");
        triggers.append(
            {insert,
             QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2").arg(insert, t.table) + body});
        triggers.append(
            {update, QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3")
                             .arg(update, t.columns.join(QStringLiteral(", ")), t.table) +
                         body});
    }
    return triggers;
}

// Version 3: the programs that write the tables store their texts trimmed, and the trim triggers
// go: run for every row, they cost the refresh a quarter to a third of its time (a frame of its
// own per row, and a statement journal for every insert). Only the schema's own go, known by
// their text: a trigger a manager made or changed, under whatever name, stays and runs.
std::optional<QStringList> toVersion3(platform::SqlDatabase& db, QString* error) {
    platform::SqlStatement triggers =
        db.run(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger'"));
    const QList<OwnTrigger> own = trimTriggersOfVersion2();
    QStringList drops;
    while (triggers.next()) {
        const QString name = triggers.value(0).toString();
        const QString text = triggers.value(1).toString().simplified();
        for (const OwnTrigger& trigger : own) {
            if (name.compare(trigger.name, Qt::CaseInsensitive) == 0 &&
                text.compare(trigger.text, Qt::CaseInsensitive) == 0) {
                // The name as this program spells it: no text of the database goes into SQL.
                drops.append(QStringLiteral("DROP TRIGGER ") + trigger.name);
            }
        }
    }
    if (!triggers.ok() || !triggers.error().isEmpty()) {
        *error = triggers.error();
        return std::nullopt;
    }
    return drops;
}

bool runAll(platform::SqlDatabase& db, const QStringList& statements, QString* error) {
    for (const QString& statement : statements) {
        if (!db.exec(statement)) {
            *error = db.lastError();
            return false;
        }
    }
    return true;
}

// The tables of the refresh's own that it writes every week: made when missing, in a database of
// any version, since a version says nothing of a table dropped since (by a tool, or a database
// put together from elsewhere), and without them no week could be stored.
const QStringList kRefreshTables = {
    // Version 4: the refresh records each week it stores with the turn it came from, so that it
    // can tell a week of its own, which it replaces, from one it must ask about.
    QStringLiteral("CREATE TABLE IF NOT EXISTS RefreshedWeeks (Date TEXT PRIMARY KEY CHECK (Date "
                   "IS date(julianday(Date))), TurnId TEXT, Week TEXT)"),
};

// The week read from the turn line, kept in a column of its own beside the turn: releases that
// record the bare turn pass it over, and their record of a week, which replaces the row whole,
// leaves none beside a turn it was not read with. Added to a record made without it (by those
// releases, or before the column was), whatever the database's version. The release that first
// kept the week wrote it after the turn, in the turn's own text, which those releases take for
// another turn's: such a row gets back its bare turn, with the week beside it.
bool keepWeekBesideTurn(platform::SqlDatabase& db, QString* error) {
    bool hasColumn = false;
    {
        platform::SqlStatement column = db.run(
            QStringLiteral("SELECT 1 FROM pragma_table_info('RefreshedWeeks') WHERE name = 'Week' "
                           "COLLATE NOCASE"));
        if (!column.ok()) {
            *error = column.error();
            return false;
        }
        hasColumn = column.next();
    }
    if (!hasColumn &&
        !runAll(db, {QStringLiteral("ALTER TABLE RefreshedWeeks ADD COLUMN Week TEXT")}, error)) {
        return false;
    }
    QList<std::pair<QString, RecordedTurn>> rows;
    {
        platform::SqlStatement read =
            db.run(QStringLiteral("SELECT Date, TurnId FROM RefreshedWeeks WHERE Week IS NULL AND "
                                  "TurnId LIKE '% [week %]'"));
        if (!read.ok()) {
            *error = read.error();
            return false;
        }
        while (read.next()) {
            const RecordedTurn turn = ReadTurnWithWeekText(read.value(1).toString());
            if (turn.weekKept) {
                rows.append({read.value(0).toString(), turn});
            }
        }
    }
    for (const auto& [date, turn] : rows) {
        if (!db.exec(
                QStringLiteral("UPDATE RefreshedWeeks SET TurnId = ?, Week = ? WHERE Date = ?"),
                {turn.id, WeekText(turn.week), date})) {
            *error = db.lastError();
            return false;
        }
    }
    return true;
}

// A change from version N - 1 to N: the statements that make it, read from the database where
// they depend on what it holds; none when it cannot be read, `error` then saying why.
using Step = std::optional<QStringList> (*)(platform::SqlDatabase& db, QString* error);

// The changes that bring a database of version N - 1 up to version N, by N - 1.
const std::array<Step, kStatsSchemaVersion> kSteps = {
    [](platform::SqlDatabase&, QString*) { return std::optional(kToVersion1); },
    [](platform::SqlDatabase&, QString*) { return std::optional(kToVersion2); },
    toVersion3,
    [](platform::SqlDatabase&, QString*) { return std::optional(kRefreshTables); },
};

}  // namespace

std::optional<int> statsSchemaVersion(platform::SqlDatabase& db, QString* error) {
    platform::SqlStatement read = db.run(QStringLiteral("PRAGMA main.user_version"));
    if (!read.ok() || !read.next()) {
        if (error) {
            *error = read.error();
        }
        return std::nullopt;
    }
    return read.value(0).toInt();
}

bool upgradeStatsSchema(platform::SqlDatabase& db, QString* error) {
    const std::optional<int> version = statsSchemaVersion(db, error);
    if (!version) {
        return false;
    }
    if (*version >= kStatsSchemaVersion) {
        return runAll(db, kRefreshTables, error) && keepWeekBesideTurn(db, error);
    }
    for (size_t step = static_cast<size_t>(std::max(*version, 0)); step < kSteps.size(); ++step) {
        const std::optional<QStringList> statements = kSteps[step](db, error);
        if (!statements || !runAll(db, *statements, error)) {
            return false;
        }
    }
    return keepWeekBesideTurn(db, error) &&
           runAll(db, {QStringLiteral("PRAGMA main.user_version = %1").arg(kStatsSchemaVersion)},
                  error);
}
