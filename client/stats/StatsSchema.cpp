#include "client/stats/StatsSchema.h"

#include <QList>
#include <QStringList>

#include <algorithm>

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

// The changes that bring a database of version N - 1 up to version N, by N - 1.
const QList<const QStringList*> kSteps = {&kToVersion1, &kToVersion2};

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
        return true;
    }
    for (qsizetype step = std::max(*version, 0); step < kSteps.size(); ++step) {
        for (const QString& statement : *kSteps[step]) {
            if (!db.exec(statement)) {
                *error = db.lastError();
                return false;
            }
        }
    }
    if (!db.exec(QStringLiteral("PRAGMA main.user_version = %1").arg(kStatsSchemaVersion))) {
        *error = db.lastError();
        return false;
    }
    return true;
}
