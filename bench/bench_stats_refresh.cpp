// bench_stats_refresh [RUNS] [WEEK]: the statistics refresh of a heavy week (the weekly files of
// a big game, two dozen match reports of several rounds and competitions, 22 squad sheets, so
// that every loader runs) against its floor, and the refresh of week WEEK (52) of a season
// against week 1's.
//
// The floor: the rows the refresh stored, dumped from the refreshed database, loaded by the
// sqlite3 shell's .import into an empty database of the same schema in one transaction with the
// refresh's page cache; the shell's own clock times the transaction. Each of RUNS (10)
// repetitions refreshes a fresh database, then runs the floor. The season's weeks are refreshed
// one by one into one database; week 1 (into an empty database) and week WEEK (into the database
// holding the weeks before it) are then each refreshed in a process of their own, as the client
// refreshes a new week when it starts. Prints the minimum and median of every time and the ratio
// of the medians. `--write FOLDER WEEK` writes a week's files and an empty database into FOLDER
// and `--refresh FOLDER` refreshes it, for a profiler.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <optional>
#include <vector>

#include "bench/Figures.h"
#include "client/files/PreferencesFile.h"
#include "client/stats/StatsRefresh.h"
#include "platform/SqlDatabase.h"
#include "platform/TextFile.h"
#include "platform/gui/MessageBox.h"
#include "tools/demo/DemoMatchReports.h"
#include "tools/demo/DemoSquadSheets.h"
#include "tools/demo/DemoStatsWeeks.h"
#include "tools/demo/StatsDatabaseFile.h"

namespace {

QTextStream out(stdout);

constexpr int kReportFiles = 24;  // two thirds a league match and a friendly, a third a final
constexpr int kSheetCopies = 20;  // copies of the first demo squad sheet, as many managed clubs
const QStringList kTables = {"Clubs",     "Managers", "Coaching",   "Tables",
                             "Trades",    "Skills",   "MatchMain",  "MatchTeam",
                             "MatchGoal", "Summary",  "MatchPlayer"};

// The demo game's match reports, every file's matches made matches of their own by the
// attendance, and the league matches spread over a dozen rounds.
bool writeReports(const QString& folder) {
    const QString sheets = folder + QStringLiteral("/Squadsheets");
    static const QRegularExpression attendance(QStringLiteral("The attendance was (\\d+)"));
    for (int i = 0; i < kReportFiles; ++i) {
        const bool final = i % 3 == 2;
        QStringList lines = final ? demo::demoCupFinalReport() : demo::demoLeagueReport();
        for (QString& line : lines) {
            const QRegularExpressionMatch m = attendance.match(line);
            if (m.hasMatch()) {
                line.replace(m.capturedStart(1), m.capturedLength(1),
                             QString::number(m.captured(1).toInt() + i));
            }
            line.replace(QStringLiteral("Match 12 played"),
                         QStringLiteral("Match %1 played").arg(1 + i % 12));
        }
        const QString name = QStringLiteral("/ASHV#%1%2.TXT")
                                 .arg(final ? QStringLiteral("CUP") : QStringLiteral("LEAGUE"))
                                 .arg(i, 2, 10, QLatin1Char('0'));
        if (!platform::writeLines(sheets + name, lines)) {
            return false;
        }
    }
    return true;
}

bool writeSheets(const QString& folder) {
    if (!demo::writeDemoSquadSheets(folder)) {
        return false;
    }
    const QString sheets = folder + QStringLiteral("/Squadsheets");
    const QStringList first = demo::demoSquadSheetLines(demo::demoSquadSheetNames().value(0));
    for (int c = 1; c <= kSheetCopies; ++c) {
        if (!platform::writeLines(
                sheets + QStringLiteral("/C%1squad.txt").arg(c, 2, 10, QLatin1Char('0')), first)) {
            return false;
        }
    }
    return true;
}

// Every file the refresh of week `week` reads, in `folder`.
bool writeWeek(const QString& folder, int week) {
    return QDir().mkpath(folder + QStringLiteral("/Squadsheets")) &&
           demo::writeStatsWeek(folder, week, demo::heavyStatsWeek()) && writeReports(folder) &&
           writeSheets(folder);
}

// The copy is synced to the disk before it is used: a refresh's commit syncs its database file,
// and would otherwise also write back the whole copy (100 MiB for the season), which is the
// benchmark's own work.
bool copyDatabase(const QString& from, const QString& to) {
    QFile::remove(to);
    if (!QFile::copy(from, to)) {
        return false;
    }
    QFile copy(to);
    return copy.open(QIODevice::ReadWrite) && ::fsync(copy.handle()) == 0;
}

struct Refresh {
    qint64 ns = 0;
    qint64 cpuNs = 0;
    qint64 rows = 0;
};

// The processor time this process, or its ended children, have used so far. On a machine that
// others share it tells a slow run from a starved one.
qint64 cpuNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

qint64 childrenCpuNs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto ns = [](const timeval& t) {
        return static_cast<qint64>(t.tv_sec) * 1000000000 + static_cast<qint64>(t.tv_usec) * 1000;
    };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

// The refresh of the week in the current folder into `database`.
std::optional<Refresh> refresh(const QString& database) {
    Prefs().StatsDbPath = database;
    QElapsedTimer timer;
    const qint64 cpuBefore = cpuNs();
    timer.start();
    const StatsRefreshResult result = RunStatsRefresh(0);
    const qint64 ns = timer.nsecsElapsed();
    const qint64 cpu = cpuNs() - cpuBefore;
    if (!result.ran || !result.report.complete()) {
        out << "the week did not load: " << result.report.problemText() << Qt::endl;
        return std::nullopt;
    }
    return Refresh{ns, cpu, result.report.rowsStored() + result.report.rowsReplaced()};
}

// A value as the shell's CSV reader takes it back: numbers in full, texts quoted when needed.
QByteArray csvField(const QVariant& value) {
    if (value.isNull()) {
        return {};
    }
    if (value.typeId() == QMetaType::Double) {
        return QByteArray::number(value.toDouble(), 'g', 17);
    }
    QByteArray text = value.toString().toUtf8();
    if (text.contains(',') || text.contains('"') || text.contains('\n') || text.contains('\r')) {
        text.replace("\"", "\"\"");
        text = '"' + text + '"';
    }
    return text;
}

// Every table's rows in stored order as `folder`/<table>.csv; the number of rows, or none.
std::optional<qint64> dumpRows(const QString& database, const QString& folder) {
    const auto db = platform::SqlDatabase::openExisting(database);
    if (!db) {
        return std::nullopt;
    }
    qint64 rows = 0;
    for (const QString& table : kTables) {
        QFile file(folder + u'/' + table + QStringLiteral(".csv"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return std::nullopt;
        }
        platform::SqlStatement select =
            db->run(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
        QByteArray text;
        while (select.next()) {
            const int columns = select.query().record().count();
            for (int c = 0; c < columns; ++c) {
                if (c > 0) {
                    text += ',';
                }
                text += csvField(select.value(c));
            }
            text += '\n';
            ++rows;
        }
        file.write(text);
    }
    return rows;
}

// The shell's .import of the dumped rows into `database` in one transaction: its time in ns,
// checked against the number of rows it holds afterwards.
std::optional<Refresh> shellImport(const QString& shell, const QString& database,
                                   const QString& folder, qint64 rows) {
    const QString clock = QStringLiteral("SELECT (julianday('now') - 2440587.5) * 86400.0;\n");
    QString script =
        QStringLiteral("PRAGMA cache_size = -65536;\n") + clock + QStringLiteral("BEGIN;\n");
    QStringList counts;
    for (const QString& table : kTables) {
        script += QStringLiteral(".import --csv \"%1/%2.csv\" %2\n").arg(folder, table);
        counts << QStringLiteral("(SELECT count(*) FROM %1)").arg(table);
    }
    script += QStringLiteral("COMMIT;\n") + clock + QStringLiteral("SELECT ") + counts.join(u'+') +
              QStringLiteral(";\n");
    const qint64 cpuBefore = childrenCpuNs();
    QProcess process;
    process.start(shell, {database});
    process.write(script.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        out << "the sqlite3 shell failed: " << process.readAllStandardError() << Qt::endl;
        return std::nullopt;
    }
    const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
    const QByteArray errors = process.readAllStandardError();
    if (lines.size() != 3 || lines[2].trimmed().toLongLong() != rows || !errors.isEmpty()) {
        out << "the sqlite3 shell did not load every row: " << lines.join(' ') << ' ' << errors
            << Qt::endl;
        return std::nullopt;
    }
    return Refresh{static_cast<qint64>((lines[1].toDouble() - lines[0].toDouble()) * 1e9),
                   childrenCpuNs() - cpuBefore, rows};
}

void printTimes(const QString& what, const std::vector<qint64>& ns) {
    out << QStringLiteral("  %1: min %2 ms, median %3 ms")
               .arg(what)
               .arg(bench::minimum(ns), 0, 'f', 1)
               .arg(bench::median(ns), 0, 'f', 1)
        << Qt::endl;
}

// In a process of its own: the refresh of the week in `folder` into its main.mdb; prints its
// time and rows.
int refreshChild(const QString& folder) {
    QDir::setCurrent(folder);
    const std::optional<Refresh> r = refresh(folder + QStringLiteral("/main.mdb"));
    if (!r) {
        return 1;
    }
    out << r->ns << ' ' << r->cpuNs << ' ' << r->rows << Qt::endl;
    return 0;
}

std::optional<Refresh> refreshInChild(const QString& self, const QString& folder) {
    QProcess child;
    child.start(self, {QStringLiteral("--refresh"), folder});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        out << "the refresh in " << folder << " failed: " << child.readAllStandardOutput()
            << Qt::endl;
        return std::nullopt;
    }
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    return Refresh{figures.value(0).toLongLong(), figures.value(1).toLongLong(),
                   figures.value(2).toLongLong()};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    platform::MessageBoxHook().enable();  // nothing may wait for a click
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"--refresh") {
        return refreshChild(args[2]);
    }
    // The files of a week and an empty database in a folder, to look at a refresh by hand.
    if (args.size() == 4 && args[1] == u"--write") {
        return writeWeek(args[2], args[3].toInt()) &&
                       demo::makeStatsDatabase(args[2] + QStringLiteral("/main.mdb"),
                                               demo::ExistingDatabase::Replace)
                   ? 0
                   : 1;
    }
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 10;
    const int lastWeek = args.size() > 2 ? std::max(2, args[2].toInt()) : 52;
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        out << "sqlite3 shell not found (install the sqlite3 package)" << Qt::endl;
        return 1;
    }

    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.mdb"));
    QString error;
    if (!dir.isValid() ||
        !demo::makeStatsDatabase(empty, demo::ExistingDatabase::Replace, &error)) {
        out << "cannot make the database: " << error << Qt::endl;
        return 1;
    }

    // The heavy week against the shell's .import of its rows.
    const QString heavy = dir.filePath(QStringLiteral("heavy"));
    const QString database = heavy + QStringLiteral("/main.mdb");
    const QString floorDb = dir.filePath(QStringLiteral("floor.mdb"));
    if (!writeWeek(heavy, 1)) {
        out << "cannot write the heavy week" << Qt::endl;
        return 1;
    }
    QDir::setCurrent(heavy);
    std::vector<qint64> refreshes;
    std::vector<qint64> floors;
    std::vector<qint64> refreshCpu;
    std::vector<qint64> floorCpu;
    qint64 rows = 0;
    std::optional<qint64> dumped;
    for (int run = 0; run < runs; ++run) {
        if (!copyDatabase(empty, database)) {
            return 1;
        }
        const std::optional<Refresh> r = refresh(database);
        if (!r) {
            return 1;
        }
        refreshes.push_back(r->ns);
        refreshCpu.push_back(r->cpuNs);
        rows = r->rows;
        if (!dumped && !(dumped = dumpRows(database, dir.path()))) {
            out << "cannot dump the refreshed rows" << Qt::endl;
            return 1;
        }
        if (!copyDatabase(empty, floorDb)) {
            return 1;
        }
        const std::optional<Refresh> floor = shellImport(shell, floorDb, dir.path(), *dumped);
        if (!floor) {
            return 1;
        }
        floors.push_back(floor->ns);
        floorCpu.push_back(floor->cpuNs);
    }
    out << "statistics refresh of a heavy week: " << rows << " rows (" << kReportFiles
        << " match report files, " << kSheetCopies + demo::demoSquadSheetNames().size()
        << " squad sheets), " << runs << " runs" << Qt::endl;
    printTimes(QStringLiteral("refresh"), refreshes);
    printTimes(QStringLiteral("sqlite3 shell .import of the same rows, one transaction"), floors);
    out << QStringLiteral("  ratio refresh / .import (medians): %1 (target 1.5)")
               .arg(bench::ratio(bench::median(refreshes), bench::median(floors)), 0, 'f', 2)
        << Qt::endl;
    printTimes(QStringLiteral("processor time of the refresh"), refreshCpu);
    printTimes(QStringLiteral("processor time of the shell (its start included)"), floorCpu);
    out << QStringLiteral("  ratio of the processor times (medians): %1")
               .arg(bench::ratio(bench::median(refreshCpu), bench::median(floorCpu)), 0, 'f', 2)
        << Qt::endl;

    // The season: weeks 1 to lastWeek - 1 into one database, then week 1 and week lastWeek each
    // in a fresh process.
    const QString season = dir.filePath(QStringLiteral("season"));
    const QString seasonDb = dir.filePath(QStringLiteral("season.mdb"));
    QElapsedTimer built;
    built.start();
    if (!copyDatabase(empty, seasonDb)) {
        return 1;
    }
    QDir::setCurrent(dir.path());
    for (int week = 1; week < lastWeek; ++week) {
        if (!writeWeek(season, week)) {
            return 1;
        }
        QDir::setCurrent(season);
        if (!refresh(seasonDb)) {
            return 1;
        }
    }
    const QString first = dir.filePath(QStringLiteral("week1"));
    const QString last = dir.filePath(QStringLiteral("weekN"));
    if (!writeWeek(first, 1) || !writeWeek(last, lastWeek)) {
        return 1;
    }
    out << "season of " << lastWeek - 1 << " heavy weeks refreshed in " << built.elapsed() / 1000.0
        << " s; database " << QFile(seasonDb).size() / (1024 * 1024) << " MiB" << Qt::endl;
    std::vector<qint64> firsts;
    std::vector<qint64> lasts;
    std::vector<qint64> firstCpu;
    std::vector<qint64> lastCpu;
    for (int run = 0; run < runs; ++run) {
        if (!copyDatabase(empty, first + QStringLiteral("/main.mdb")) ||
            !copyDatabase(seasonDb, last + QStringLiteral("/main.mdb"))) {
            return 1;
        }
        const std::optional<Refresh> a = refreshInChild(app.applicationFilePath(), first);
        const std::optional<Refresh> b = refreshInChild(app.applicationFilePath(), last);
        if (!a || !b) {
            return 1;
        }
        firsts.push_back(a->ns);
        lasts.push_back(b->ns);
        firstCpu.push_back(a->cpuNs);
        lastCpu.push_back(b->cpuNs);
    }
    out << "a week's refresh in a fresh process, " << runs << " runs" << Qt::endl;
    printTimes(QStringLiteral("week 1 into an empty database"), firsts);
    printTimes(QStringLiteral("week %1 after %2 weeks").arg(lastWeek).arg(lastWeek - 1), lasts);
    out << QStringLiteral("  ratio week %1 / week 1 (medians): %2 (target 1.3)")
               .arg(lastWeek)
               .arg(bench::ratio(bench::median(lasts), bench::median(firsts)), 0, 'f', 2)
        << Qt::endl;
    printTimes(QStringLiteral("processor time, week 1"), firstCpu);
    printTimes(QStringLiteral("processor time, week %1").arg(lastWeek), lastCpu);
    out << QStringLiteral("  ratio of the processor times (medians): %1")
               .arg(bench::ratio(bench::median(lastCpu), bench::median(firstCpu)), 0, 'f', 2)
        << Qt::endl;
    return 0;
}
