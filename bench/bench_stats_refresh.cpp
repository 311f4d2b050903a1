// bench_stats_refresh [WEEKS]: refreshes WEEKS (52) generated heavy weeks one after another
// into one statistics database and prints the rows per second, the last week against the
// first, and the time the sqlite3 shell takes to load the same rows in one transaction.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include "client/orders/PreferencesFile.h"
#include "client/stats/StatsRefresh.h"
#include "platform/SqlDatabase.h"
#include "platform/gui/MessageBox.h"
#include "tools/demo/DemoStatsWeeks.h"
#include "tools/demo/StatsDatabaseFile.h"

namespace {

QTextStream out(stdout);

double perSecond(qint64 rows, qint64 ns) {
    return ns > 0 ? static_cast<double>(rows) * 1e9 / static_cast<double>(ns) : 0.0;
}

// Every stored row of the refreshed tables as an INSERT statement, quoted by SQLite itself.
// Clubs is emptied and refilled by every refresh, so the shell does the same once per week.
bool writeShellScript(const QString& database, const QString& script, int weeks) {
    const auto db = platform::SqlDatabase::openExisting(database);
    QFile file(script);
    if (!db || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    auto inserts = [&db](const QString& table, const QStringList& columns) {
        QStringList quoted;
        for (const QString& c : columns) {
            quoted.append(QStringLiteral("quote(%1)").arg(c));
        }
        platform::SqlStatement rows = db->run(
            QStringLiteral("SELECT 'INSERT INTO %1 (%2) VALUES(' || %3 || ');' FROM %1 "
                           "ORDER BY rowid")
                .arg(table, columns.join(u','), quoted.join(QStringLiteral(" || ',' || "))));
        QByteArray text;
        while (rows.next()) {
            text += rows.value(0).toString().toUtf8();
            text += '\n';
        }
        return text;
    };
    const QByteArray clubs = inserts(QStringLiteral("Clubs"), {"Club", "ClubName", "Truncated"});
    file.write("BEGIN;\n");
    for (int week = 0; week < weeks; ++week) {
        file.write("DELETE FROM Clubs;\n");
        file.write(clubs);
    }
    file.write(inserts(QStringLiteral("Managers"), {"Club", "Manager", "Date"}));
    file.write(inserts(QStringLiteral("Coaching"),
                       {"Date", "TruncatedName", "Club", "Skill", "Value", "Type"}));
    file.write(inserts(QStringLiteral("Tables"),
                       {"Date", "League", "Position", "Club", "Played", "GD", "Points"}));
    file.write(inserts(QStringLiteral("Trades"), {"Date", "TruncPlayer", "FromClub", "ToClub",
                                                  "Contract", "Value", "Incentive", "Type"}));
    file.write("COMMIT;\n");
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int weeks = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 52;
    platform::MessageBoxHook().enable();  // nothing may wait for a click

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const QString database = dir.filePath(QStringLiteral("main.mdb"));
    QString error;
    if (!demo::makeStatsDatabase(database, demo::ExistingDatabase::Replace, &error)) {
        out << "cannot make the database: " << error << Qt::endl;
        return 1;
    }
    Prefs().StatsDbPath = database;

    qint64 totalNs = 0;
    qint64 totalRows = 0;
    qint64 firstNs = 0, lastNs = 0;
    qint64 firstRows = 0, lastRows = 0;
    for (int week = 1; week <= weeks; ++week) {
        if (!demo::writeStatsWeek(dir.path(), week, demo::heavyStatsWeek())) {
            out << "cannot write week " << week << Qt::endl;
            return 1;
        }
        QElapsedTimer timer;
        timer.start();
        const StatsRefreshResult result = RunStatsRefresh(0);
        const qint64 ns = timer.nsecsElapsed();
        if (!result.ran || !result.report.complete()) {
            out << "week " << week << " did not load: " << result.report.problemText() << Qt::endl;
            return 1;
        }
        const qint64 rows = result.report.rowsStored();
        totalNs += ns;
        totalRows += rows;
        if (week == 1) {
            firstNs = ns;
            firstRows = rows;
        }
        lastNs = ns;
        lastRows = rows;
    }
    out << "statistics refresh, " << weeks << " heavy weeks one after another" << Qt::endl;
    out << QStringLiteral("  all weeks:  %1 rows in %2 s, %3 rows/s")
               .arg(totalRows)
               .arg(totalNs / 1e9, 0, 'f', 2)
               .arg(perSecond(totalRows, totalNs), 0, 'f', 0)
        << Qt::endl;
    out << QStringLiteral("  first week: %1 rows in %2 ms, %3 rows/s")
               .arg(firstRows)
               .arg(firstNs / 1e6, 0, 'f', 1)
               .arg(perSecond(firstRows, firstNs), 0, 'f', 0)
        << Qt::endl;
    out << QStringLiteral("  last week:  %1 rows in %2 ms, %3 rows/s")
               .arg(lastRows)
               .arg(lastNs / 1e6, 0, 'f', 1)
               .arg(perSecond(lastRows, lastNs), 0, 'f', 0)
        << Qt::endl;
    out << QStringLiteral("  last week against the first: %1 x the time")
               .arg(firstNs > 0 ? static_cast<double>(lastNs) / firstNs : 0.0, 0, 'f', 2)
        << Qt::endl;

    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        out << "sqlite3 shell not found: no comparison (install the sqlite3 package)" << Qt::endl;
        return 0;
    }
    const QString script = dir.filePath(QStringLiteral("rows.sql"));
    const QString fresh = dir.filePath(QStringLiteral("shell.mdb"));
    if (!writeShellScript(database, script, weeks) ||
        !demo::makeStatsDatabase(fresh, demo::ExistingDatabase::Replace, &error)) {
        out << "cannot prepare the shell's load: " << error << Qt::endl;
        return 1;
    }
    QProcess process;
    process.setStandardInputFile(script);
    QElapsedTimer timer;
    timer.start();
    process.start(shell, {fresh});
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        out << "the sqlite3 shell failed: " << process.readAllStandardError() << Qt::endl;
        return 1;
    }
    const qint64 shellNs = timer.nsecsElapsed();
    out << QStringLiteral("sqlite3 shell, the same rows in one transaction: %1 s, %2 rows/s")
               .arg(shellNs / 1e9, 0, 'f', 2)
               .arg(perSecond(totalRows, shellNs), 0, 'f', 0)
        << Qt::endl;
    out << QStringLiteral("refresh time against the shell's: %1")
               .arg(shellNs > 0 ? static_cast<double>(totalNs) / shellNs : 0.0, 0, 'f', 2)
        << Qt::endl;
    return 0;
}
