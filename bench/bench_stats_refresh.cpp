// bench_stats_refresh [ROUNDS] [WEEK]: the statistics refresh of a heavy week (the weekly files
// of a big game, two dozen match reports of several rounds and competitions, 22 squad sheets, so
// that every loader runs) against its floor, then week 1 and week WEEK (52) of a season, each
// against its own floor.
//
// The floor of a refresh: the rows it stored, dumped from the refreshed database, loaded by the
// sqlite3 shell's .import into a copy of the database the refresh started from, in one
// transaction, with the refresh's page cache and the triggers the refresh runs (a first refresh
// into a database whose trim trigger counts its runs tells whether it runs them). The shell is
// kept open and timed from the script written (the file opened, the rows loaded, committed) to
// its answer read.
//
// The heavy week is refreshed into an empty database in this process. The season's weeks are
// refreshed one by one into one database; week 1 (into an empty database) and week WEEK (into
// the database holding the weeks before it) are then each refreshed in a process of their own,
// as the client refreshes a new week when it starts. Every refresh and its floor run in turn for
// ROUNDS rounds (10, or 5 when a refresh takes over a second); the minimum and median of each and
// the ratio of the medians are printed (target 1.5). `--write FOLDER WEEK` writes a week's files
// and an empty database into FOLDER and `--refresh FOLDER` refreshes it, for a profiler.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "bench/Figures.h"
#include "bench/SqliteShell.h"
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
    qint64 rows = 0;
};

// The refresh of the week in the current folder into `database`.
std::optional<Refresh> refresh(const QString& database) {
    Prefs().StatsDbPath = database;
    QElapsedTimer timer;
    timer.start();
    const StatsRefreshResult result = RunStatsRefresh(0);
    const qint64 ns = timer.nsecsElapsed();
    if (!result.ran || !result.report.complete()) {
        out << "the week did not load: " << result.report.problemText() << Qt::endl;
        return std::nullopt;
    }
    return Refresh{ns, result.report.rowsStored() + result.report.rowsReplaced()};
}

// In a process of its own: the refresh of the week in `folder` into its main.mdb; prints its
// time and rows.
int refreshChild(const QString& folder) {
    QDir::setCurrent(folder);
    const std::optional<Refresh> r = refresh(QDir::current().filePath(QStringLiteral("main.mdb")));
    if (!r) {
        return 1;
    }
    out << r->ns << ' ' << r->rows << Qt::endl;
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
    return Refresh{figures.value(0).toLongLong(), figures.value(1).toLongLong()};
}

// The largest rowid of every table: the rows a refresh adds to a week not stored before come
// after it.
using Rowids = QMap<QString, qint64>;

std::optional<Rowids> lastRowids(const QString& database) {
    const auto db = platform::SqlDatabase::openExisting(database);
    if (!db) {
        return std::nullopt;
    }
    Rowids last;
    for (const QString& table : kTables) {
        platform::SqlStatement max =
            db->run(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1").arg(table));
        if (!max.next()) {
            return std::nullopt;
        }
        last[table] = max.value(0).toLongLong();
    }
    return last;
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

// Every table's rows after `after` in stored order as `folder`/<table>.csv; the number of rows,
// or none.
std::optional<qint64> dumpRows(const QString& database, const Rowids& after,
                               const QString& folder) {
    const auto db = platform::SqlDatabase::openExisting(database);
    if (!db || !QDir().mkpath(folder)) {
        return std::nullopt;
    }
    qint64 rows = 0;
    for (const QString& table : kTables) {
        QFile file(folder + u'/' + table + QStringLiteral(".csv"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return std::nullopt;
        }
        platform::SqlStatement select =
            db->run(QStringLiteral("SELECT * FROM %1 WHERE rowid > ? ORDER BY rowid").arg(table),
                    {after.value(table)});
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

// Whether the refresh runs the database's triggers: a refresh of the week in the current folder
// into a copy of `empty` whose Clubs_Trim, by its name one of the schema's own, counts its runs.
std::optional<bool> refreshRunsTriggers(const QString& empty, const QString& probe) {
    if (!copyDatabase(empty, probe)) {
        return std::nullopt;
    }
    {
        const auto db = platform::SqlDatabase::openExisting(probe);
        if (!db || !db->exec(QStringLiteral("CREATE TABLE BenchTriggerRuns (Run INTEGER)")) ||
            !db->exec(QStringLiteral("DROP TRIGGER IF EXISTS Clubs_Trim")) ||
            !db->exec(QStringLiteral("CREATE TRIGGER Clubs_Trim AFTER INSERT ON Clubs BEGIN "
                                     "INSERT INTO BenchTriggerRuns VALUES (1); END"))) {
            return std::nullopt;
        }
    }
    if (!refresh(probe)) {
        return std::nullopt;
    }
    const auto db = platform::SqlDatabase::openExisting(probe);
    platform::SqlStatement runs = db->run(QStringLiteral("SELECT count(*) FROM BenchTriggerRuns"));
    if (!runs.next()) {
        return std::nullopt;
    }
    return runs.value(0).toLongLong() > 0;
}

// The floor's side: the sqlite3 shell loading rows dumped into a folder.
struct Floor {
    std::unique_ptr<bench::SqliteShell> shell;
    bool triggers = true;  // whether the refresh runs the database's triggers

    // The shell's .import of the rows in `folder` into `database` (the file opened, the
    // refresh's page cache, one transaction), checked against the `rows` the file holds more
    // afterwards.
    std::optional<qint64> import(const QString& database, const QString& folder, qint64 rows) {
        QString problem;
        const QString open = QStringLiteral(".open '%1'\n").arg(database);
        const std::optional<QByteArray> before = shell->output(open + countScript(), &problem);
        if (!before) {
            out << problem << Qt::endl;
            return std::nullopt;
        }
        QString script = open +
                         (triggers ? QString() : QStringLiteral(".dbconfig enable_trigger off\n")) +
                         QStringLiteral("PRAGMA cache_size = -65536;\nBEGIN;\n");
        for (const QString& table : kTables) {
            script += QStringLiteral(".import --csv '%1/%2.csv' %2\n").arg(folder, table);
        }
        script += QStringLiteral("COMMIT;\n");
        const std::optional<qint64> ns = shell->time(script, &problem);
        const std::optional<QByteArray> after =
            ns ? shell->output(countScript(), &problem) : std::nullopt;
        if (!after) {
            out << problem << Qt::endl;
            return std::nullopt;
        }
        if (after->trimmed().toLongLong() - before->trimmed().toLongLong() != rows) {
            out << "the sqlite3 shell did not load every row: " << before->trimmed()
                << " rows, then " << after->trimmed() << ", " << rows << " loaded" << Qt::endl;
            return std::nullopt;
        }
        return ns;
    }

    static QString countScript() {
        QStringList counts;
        for (const QString& table : kTables) {
            counts << QStringLiteral("(SELECT count(*) FROM %1)").arg(table);
        }
        return QStringLiteral("SELECT ") + counts.join(u'+') + QStringLiteral(";\n");
    }
};

// One refresh against its floor: `ours` refreshes into a fresh copy of `start` and the floor
// loads its rows into another; the first refresh's rows are dumped for the floor.
struct Pair {
    QString label;
    std::vector<qint64> refreshes;
    std::vector<qint64> floors;
    qint64 rows = 0;
    qint64 dumped = -1;

    void print() const {
        out << QStringLiteral("%1: %2 rows, %3 rounds").arg(label).arg(rows).arg(refreshes.size())
            << Qt::endl;
        bench::printTimes(out, QStringLiteral("refresh"), refreshes);
        bench::printTimes(out, QStringLiteral("sqlite3 shell .import of the same rows"), floors);
        bench::printRatio(out, QStringLiteral("refresh / .import"), refreshes, floors, 1.5);
    }
};

// `rounds` rounds of `pairs`, each round every pair's refresh and floor in turn; with no
// `rounds`, 10, or 5 when the first round's slowest refresh took over a second. `refresh(i)`
// refreshes pair i into a fresh copy of its starting database and gives the refreshed file;
// `floorStart(i)` is that starting database; rows after `after(i)` are the refresh's.
bool runPairs(std::vector<Pair>& pairs, int rounds, Floor& floor, const QString& work,
              const std::function<std::optional<std::pair<Refresh, QString>>(size_t)>& refresh,
              const std::function<QString(size_t)>& floorStart,
              const std::function<Rowids(size_t)>& after) {
    for (int round = 0; round < (rounds > 0 ? rounds : 10); ++round) {
        for (size_t i = 0; i < pairs.size(); ++i) {
            Pair& pair = pairs[i];
            const QString rowsFolder = work + QStringLiteral("/rows%1").arg(i);
            const auto ours = [&]() -> std::optional<qint64> {
                const auto r = refresh(i);
                if (!r) {
                    return std::nullopt;
                }
                pair.rows = r->first.rows;
                if (pair.dumped < 0) {
                    const std::optional<qint64> dumped = dumpRows(r->second, after(i), rowsFolder);
                    if (!dumped) {
                        out << "cannot dump the refreshed rows" << Qt::endl;
                        return std::nullopt;
                    }
                    pair.dumped = *dumped;
                }
                return r->first.ns;
            };
            const auto theirs = [&]() -> std::optional<qint64> {
                const QString target = work + QStringLiteral("/floor.mdb");
                if (!copyDatabase(floorStart(i), target)) {
                    return std::nullopt;
                }
                return floor.import(target, rowsFolder, pair.dumped);
            };
            // The refresh comes first in the first round: its rows are the floor's.
            if (!bench::interleave(1, pair.refreshes, pair.floors, ours, theirs, round)) {
                return false;
            }
        }
        if (round == 0 && rounds <= 0) {
            const bool slow = std::any_of(pairs.begin(), pairs.end(), [](const Pair& p) {
                return bench::ms(p.refreshes.front()) > 1000;
            });
            rounds = slow ? 5 : 10;
        }
    }
    return true;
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
    const int rounds = args.size() > 1 ? std::max(1, args[1].toInt()) : 0;
    const int lastWeek = args.size() > 2 ? std::max(2, args[2].toInt()) : 52;

    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.mdb"));
    QString error;
    if (!dir.isValid() ||
        !demo::makeStatsDatabase(empty, demo::ExistingDatabase::Replace, &error)) {
        out << "cannot make the database: " << error << Qt::endl;
        return 1;
    }
    Floor floor;
    floor.shell = bench::SqliteShell::start(empty, true, &error);
    if (!floor.shell) {
        out << error << Qt::endl;
        return 1;
    }

    // The heavy week, refreshed in this process.
    const QString heavy = dir.filePath(QStringLiteral("heavy"));
    if (!writeWeek(heavy, 1)) {
        out << "cannot write the heavy week" << Qt::endl;
        return 1;
    }
    QDir::setCurrent(heavy);
    const std::optional<bool> triggers =
        refreshRunsTriggers(empty, dir.filePath(QStringLiteral("probe.mdb")));
    if (!triggers) {
        out << "cannot tell whether the refresh runs the database's triggers" << Qt::endl;
        return 1;
    }
    floor.triggers = *triggers;
    out << "the refresh " << (*triggers ? "runs" : "does not run")
        << " the database's triggers; the floor follows it" << Qt::endl;
    const Rowids none;
    std::vector<Pair> heavyPair(1);
    heavyPair[0].label = QStringLiteral(
                             "statistics refresh of a heavy week (%1 match report files, %2 squad "
                             "sheets) into an empty database")
                             .arg(kReportFiles)
                             .arg(kSheetCopies + demo::demoSquadSheetNames().size());
    const QString database = heavy + QStringLiteral("/main.mdb");
    if (!runPairs(
            heavyPair, rounds, floor, dir.path(),
            [&](size_t) -> std::optional<std::pair<Refresh, QString>> {
                if (!copyDatabase(empty, database)) {
                    return std::nullopt;
                }
                const std::optional<Refresh> r = refresh(database);
                return r ? std::optional(std::pair(*r, database)) : std::nullopt;
            },
            [&](size_t) { return empty; }, [&](size_t) { return none; })) {
        return 1;
    }
    heavyPair[0].print();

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
    const std::optional<Rowids> seasonRows = lastRowids(seasonDb);
    const QString first = dir.filePath(QStringLiteral("week1"));
    const QString last = dir.filePath(QStringLiteral("weekN"));
    if (!seasonRows || !writeWeek(first, 1) || !writeWeek(last, lastWeek)) {
        return 1;
    }
    out << "season of " << lastWeek - 1 << " heavy weeks refreshed in " << built.elapsed() / 1000.0
        << " s; database " << QFile(seasonDb).size() / (1024 * 1024) << " MiB" << Qt::endl;
    std::vector<Pair> weeks(2);
    weeks[0].label = QStringLiteral("week 1 into an empty database, in a fresh process");
    weeks[1].label =
        QStringLiteral("week %1 into the database of the %2 weeks before it, in a fresh process")
            .arg(lastWeek)
            .arg(lastWeek - 1);
    const QStringList folders = {first, last};
    const QStringList starts = {empty, seasonDb};
    const std::vector<Rowids> afters = {none, *seasonRows};
    if (!runPairs(
            weeks, rounds, floor, dir.path(),
            [&](size_t i) -> std::optional<std::pair<Refresh, QString>> {
                const QString target =
                    folders[static_cast<qsizetype>(i)] + QStringLiteral("/main.mdb");
                if (!copyDatabase(starts[static_cast<qsizetype>(i)], target)) {
                    return std::nullopt;
                }
                const std::optional<Refresh> r =
                    refreshInChild(app.applicationFilePath(), folders[static_cast<qsizetype>(i)]);
                return r ? std::optional(std::pair(*r, target)) : std::nullopt;
            },
            [&](size_t i) { return starts[static_cast<qsizetype>(i)]; },
            [&](size_t i) { return afters[i]; })) {
        return 1;
    }
    for (const Pair& pair : weeks) {
        pair.print();
    }
    out << QStringLiteral("  week %1 / week 1: refresh %2 x, .import %3 x (medians)")
               .arg(lastWeek)
               .arg(bench::ratio(bench::median(weeks[1].refreshes),
                                 bench::median(weeks[0].refreshes)),
                    0, 'f', 2)
               .arg(bench::ratio(bench::median(weeks[1].floors), bench::median(weeks[0].floors)), 0,
                    'f', 2)
        << Qt::endl;
    return 0;
}
