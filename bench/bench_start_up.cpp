// bench_start_up [ROUNDS] [LARGEST]: builds the large game (20 managed clubs with full squads,
// fixtures, reports and orderforms, 200 other clubs of 25 players, 5000 scout records) at 1x,
// 2x, 4x... up to LARGEST (8) times its size, each in a process of its own, and in ROUNDS (10)
// rounds times the start-up's load of the week (LoadAllTurnData, a week already seen) and the
// plain reading of the bytes of the same files, in turn. Prints both times' minimum and median
// and the ratio of the medians (target 5). The memory a load holds is measured in a fresh
// process whose first load is that week-seen load: the heap in use it adds, everything it keeps
// for the process included (the texts it shares for the rest of the run), against the size of
// the files (target 10).
//
// Then the whole process: `bench_orderform_start` (the client's start as `orderform` makes it)
// against `bench_minimal_window` (a Qt Widgets program that shows one window), each timed from
// its launch to the end it makes right after its first painted window, in turn for ROUNDS
// rounds. The client starts in the demo game again (its week already seen, a manager's everyday
// start) and in the large game at 1x with its week seen (target 2 for both); and in the demo game
// as the set-up command leaves it (a fresh copy each time: the first start of its week, which
// runs that week's statistics refresh before the menu), printed beside them with the time of
// that refresh alone, in a fresh process on another fresh copy.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <malloc.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "bench/Figures.h"
#include "client/files/PreferencesFile.h"
#include "client/loading/LoadAllTurnData.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/model/WeeklyRecords.h"
#include "client/orders/OrderformWriter.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "client/stats/StatsRefresh.h"
#include "platform/gui/MessageBox.h"
#include "tools/demo/DemoGame.h"
#include "tools/demo/DemoLargeGame.h"

namespace {

QTextStream out(stdout);

// Every file of the game folder but the statistics database, which a known week's load does
// not open.
QStringList gameFiles(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QStringLiteral("main.mdb"))) {
            files << path;
        }
    }
    return files;
}

qint64 readAll(const QStringList& files) {
    qint64 bytes = 0;
    for (const QString& path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            bytes += file.readAll().size();
        }
    }
    return bytes;
}

// The process's resident size in bytes (or its peak, VmHWM), from /proc.
qint64 residentBytes(const char* field = "VmRSS:") {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(static_cast<qsizetype>(qstrlen(field)))
                       .trimmed()
                       .split(' ')
                       .value(0)
                       .toLongLong() *
                   1024;
        }
    }
    return 0;
}

// The bytes the program has allocated and not freed, in every arena.
qint64 heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
}

// The time from launching `program` in `folder` to its end; none when it fails or hangs.
std::optional<qint64> startToFirstPaint(const QString& program, const QString& folder) {
    // This process's loads hold the game folder as a running client does; the client started
    // there must find it free.
    ClientModel::instance().GameFolder.release();
    QProcess child;
    child.setWorkingDirectory(folder);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    child.start(program, {});
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return std::nullopt;
    }
    const qint64 ns = timer.nsecsElapsed();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        return std::nullopt;
    }
    return ns;
}

// Writes the large game into `dir` and makes it this process's game folder, with an empty model,
// the main menu made and nothing that could wait for a click or end the process.
bool openLargeGame(const QTemporaryDir& dir, const demo::LargeGameShape& shape) {
    if (!dir.isValid() || !demo::makeLargeDemoGame(dir.path(), shape)) {
        out << "could not write the large game\n";
        return false;
    }
    QDir::setCurrent(dir.path());
    platform::MessageBoxHook().enable();
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    ClientModel::instance().reset();
    MainMenu::instance();
    return true;
}

// Copies the folder `from`, with everything in it, to `to`.
bool copyFolder(const QString& from, const QString& to) {
    const QDir source(from);
    if (!QDir().mkpath(to)) {
        return false;
    }
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + u'/' + source.relativeFilePath(path);
        if (it.fileInfo().isDir() ? !QDir().mkpath(target) : !QFile::copy(path, target)) {
            return false;
        }
    }
    return true;
}

struct StartCase {
    const char* what;
    QString folder;
    std::vector<qint64> times;
};

// The statistics refresh of the week in `folder`, in this process: its time, printed.
int refreshChild(const QString& folder) {
    QDir::setCurrent(folder);
    platform::MessageBoxHook().enable();
    QElapsedTimer timer;
    timer.start();
    const StatsRefreshResult result = RunStatsRefresh(0);
    const qint64 ns = timer.nsecsElapsed();
    if (!result.ran || !result.report.complete()) {
        return 1;
    }
    out << ns << "\n";
    out.flush();
    return 0;
}

// The output of this program run as a child with `arguments`; none when it failed.
std::optional<QByteArray> childOutput(const QString& self, const QStringList& arguments) {
    // The child loads the game this process has loaded, which holds its folder.
    ClientModel::instance().GameFolder.release();
    QProcess child;
    child.start(self, arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        return std::nullopt;
    }
    return child.readAllStandardOutput().trimmed();
}

int wholeProcessStart(const QString& self, const QString& folder, int runs) {
    QTemporaryDir large;
    if (!openLargeGame(large, {})) {
        return 1;
    }
    // The new week is met here, so that every start below reads a week already seen.
    if (LoadAllTurnData() != LoadOutcome::Loaded) {
        out << "the large game did not load\n";
        return 1;
    }
    WriteOrderforms();
    QTemporaryDir games;
    const QString demoGame = games.path() + QStringLiteral("/demo");
    const QString seenDemo = games.path() + QStringLiteral("/seen");
    const QString fresh = games.path() + QStringLiteral("/fresh");
    const QString refreshed = games.path() + QStringLiteral("/refreshed");
    if (!games.isValid() || !demo::makeDemoGame(demoGame) || !copyFolder(demoGame, seenDemo)) {
        out << "could not write the demo game\n";
        return 1;
    }
    const QString client = folder + QStringLiteral("/bench_orderform_start");
    const QString minimal = folder + QStringLiteral("/bench_minimal_window");
    // The demo game's week is met once here, so that its later starts read a week already seen.
    if (!startToFirstPaint(client, seenDemo)) {
        out << "the client did not start in the demo game\n";
        return 1;
    }
    StartCase minimalStart{"minimal Qt Widgets program, one window", seenDemo, {}};
    StartCase seenStart{"orderform in the demo game again (its week seen)", seenDemo, {}};
    StartCase largeStart{"orderform in the large game at 1x (its week seen)", large.path(), {}};
    StartCase firstStart{
        "orderform in a fresh copy of the demo game (its week met, refreshed)", fresh, {}};
    std::vector<qint64> refreshes;
    const std::array<StartCase*, 4> starts = {&minimalStart, &seenStart, &largeStart, &firstStart};
    for (int round = 0; round < runs; ++round) {
        QDir(fresh).removeRecursively();
        QDir(refreshed).removeRecursively();
        if (!copyFolder(demoGame, fresh) || !copyFolder(demoGame, refreshed)) {
            out << "could not copy the demo game\n";
            return 1;
        }
        // Each in turn, the order turned by one every round.
        for (size_t k = 0; k < starts.size(); ++k) {
            StartCase& start = *starts[(k + static_cast<size_t>(round)) % starts.size()];
            const std::optional<qint64> t =
                startToFirstPaint(&start == &minimalStart ? minimal : client, start.folder);
            if (!t) {
                out << "no first painted window: " << start.what << "\n";
                return 1;
            }
            start.times.push_back(*t);
        }
        const std::optional<QByteArray> refresh =
            childOutput(self, {QStringLiteral("--refresh"), refreshed});
        if (!refresh) {
            out << "the demo game's week did not refresh\n";
            return 1;
        }
        refreshes.push_back(refresh->toLongLong());
    }
    out << "whole-process start to the first painted window (" << runs << " rounds)\n";
    bench::printTimes(out, QString::fromLatin1(minimalStart.what), minimalStart.times);
    for (const StartCase* start : {&seenStart, &largeStart}) {
        bench::printTimes(out, QString::fromLatin1(start->what), start->times);
        bench::printRatio(out, QStringLiteral("ratio to the minimal program"), start->times,
                          minimalStart.times, 2.0);
    }
    bench::printTimes(out, QString::fromLatin1(firstStart.what), firstStart.times);
    bench::printRatio(out, QStringLiteral("ratio to the minimal program"), firstStart.times,
                      minimalStart.times, std::nullopt);
    bench::printTimes(
        out, QStringLiteral("that week's statistics refresh alone, in a fresh process"), refreshes);
    out << QStringLiteral(
               "  the refresh's share of the first start (medians): %1 %; the first "
               "start less the everyday one: %2")
               .arg(100 * bench::median(refreshes) / bench::median(firstStart.times), 0, 'f', 0)
               .arg(bench::msText(bench::median(firstStart.times) - bench::median(seenStart.times)))
        << "\n";
    out.flush();
    return 0;
}

// Runs this program once per scale, so that each scale's memory is measured in a fresh process.
int runEveryScale(const QString& self, int runs, int largest) {
    int failed = 0;
    for (int scale = 1; scale <= largest; scale *= 2) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(self,
                    {QString::number(runs), QStringLiteral("--scale"), QString::number(scale)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

// In a fresh process, the first load of the game in `folder`, whose week was met before: the
// heap in use and the anonymous resident memory (the heap's pages, the reading thread's arena and
// stack; not the program's code) it adds, printed.
int memoryChild(const QString& folder) {
    QDir::setCurrent(folder);
    platform::MessageBoxHook().enable();
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    ClientModel::instance().reset();
    MainMenu::instance();
    malloc_trim(0);
    const qint64 anonymousBefore = residentBytes("RssAnon:");
    const qint64 heapBefore = heapInUse();
    if (LoadAllTurnData() != LoadOutcome::Loaded) {
        return 1;
    }
    out << heapInUse() - heapBefore << ' ' << residentBytes("RssAnon:") - anonymousBefore << "\n";
    out.flush();
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"--memory") {
        return memoryChild(args[2]);
    }
    if (args.size() == 3 && args[1] == u"--refresh") {
        return refreshChild(args[2]);
    }
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 10;
    if (args.size() < 4 || args[2] != QStringLiteral("--scale")) {
        const int largest = args.size() > 2 ? std::max(1, args[2].toInt()) : 8;
        const int scales = runEveryScale(app.applicationFilePath(), runs, largest);
        return wholeProcessStart(app.applicationFilePath(), app.applicationDirPath(), runs) == 0
                   ? scales
                   : 1;
    }
    const int scale = std::max(1, args[3].toInt());

    QTemporaryDir dir;
    demo::LargeGameShape shape;
    shape.managedClubs *= scale;
    shape.exportedClubs *= scale;
    shape.scoutRecords *= scale;
    if (!openLargeGame(dir, shape)) {
        return 1;
    }

    // The first load meets a new week (statistics refresh, history files); then every club
    // gets its orderform, which each later load reads back.
    const qint64 residentAtStart = residentBytes();
    if (LoadAllTurnData() != LoadOutcome::Loaded || state().ClubCount() != shape.managedClubs) {
        out << "the large game did not load: " << state().ClubCount() << " clubs\n";
        return 1;
    }
    WriteOrderforms();
    const double peak = static_cast<double>(residentBytes("VmHWM:") - residentAtStart);

    // The load and the reading of the same files' bytes, in turn.
    const QStringList files = gameFiles(dir.path());
    std::vector<qint64> loads;
    std::vector<qint64> reads;
    qint64 bytes = 0;
    const bool loaded = bench::interleave(
        runs, loads, reads,
        [&]() -> std::optional<qint64> {
            QElapsedTimer timer;
            timer.start();
            if (LoadAllTurnData() != LoadOutcome::Loaded) {
                return std::nullopt;
            }
            return timer.nsecsElapsed();
        },
        [&]() -> std::optional<qint64> {
            QElapsedTimer timer;
            timer.start();
            bytes = readAll(files);
            return timer.nsecsElapsed();
        });
    const std::optional<QByteArray> memory =
        loaded ? childOutput(app.applicationFilePath(), {QStringLiteral("--memory"), dir.path()})
               : std::nullopt;
    if (!memory) {
        out << "the large game did not load again\n";
        return 1;
    }
    const qint64 heap = memory->split(' ').value(0).toLongLong();
    const qint64 anonymous = memory->split(' ').value(1).toLongLong();
    const double held = static_cast<double>(std::max(heap, anonymous));

    out << "scale " << scale << "x: " << state().ClubCount() << " managed clubs, "
        << weeklyData().ClubExports.size() << " other clubs, " << weeklyData().ScoutHistCount()
        << " scout records; " << files.size() << " files, " << bytes << " bytes; " << runs
        << " rounds\n";
    bench::printTimes(out, QStringLiteral("LoadAllTurnData"), loads);
    bench::printTimes(out, QStringLiteral("reading the same files' bytes"), reads);
    bench::printRatio(out, QStringLiteral("load / read"), loads, reads, 5.0);
    const double times = held / std::max<double>(static_cast<double>(bytes), 1);
    out << "  memory a load holds (the first load of a fresh process, its week seen: all it keeps "
           "for the process, the larger of heap in use "
        << static_cast<double>(heap) / (1024 * 1024) << " MiB and anonymous resident memory "
        << static_cast<double>(anonymous) / (1024 * 1024) << " MiB): " << times
        << " times the input; " << bench::verdict(times, 10) << "\n";
    out << "  peak memory above the resident size before the first load (its refresh included): "
        << peak / (1024 * 1024) << " MiB, "
        << peak / std::max<double>(static_cast<double>(bytes), 1) << " times the input\n";
    out.flush();
    return 0;
}
