// bench_start_up [RUNS] [LARGEST]: builds the large game (20 managed clubs with full squads,
// fixtures, reports and orderforms, 200 other clubs of 25 players, 5000 scout records) at 1x,
// 2x, 4x... up to LARGEST (8) times its size, each in a process of its own, and in each of RUNS
// (10) repetitions times the start-up's load of the week (LoadAllTurnData, a week already seen)
// and, right after it, the plain reading of the bytes of the same files. Prints both times'
// minimum and median, the ratio of the medians, and the memory a load holds (what a load into
// an emptied model adds to the resident size or to the heap in use, the larger) against the
// size of the files.
//
// Then the whole process: `bench_orderform_start` (the client's start as `orderform` makes it)
// against `bench_minimal_window` (a Qt Widgets program that shows one window), each timed from
// its launch to the end it makes right after its first painted window, in turn in each of RUNS
// repetitions. The client starts in the demo game as the set-up command leaves it (a fresh copy
// each time: the first start of its week, with that week's statistics refresh), in the same game
// started again (its week already seen, a manager's everyday start), and in the large game at 1x
// with its week seen.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <malloc.h>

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

using bench::median;
using bench::minimum;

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
    std::vector<qint64> times;
};

int wholeProcessStart(const QString& folder, int runs) {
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
    StartCase firstStart{"orderform in a fresh copy of the demo game (its week met, refreshed)",
                         {}};
    StartCase seenStart{"orderform in the demo game again (its week seen)", {}};
    StartCase largeStart{"orderform in the large game at 1x (its week seen)", {}};
    std::vector<qint64> minimals;
    for (int i = 0; i < runs; ++i) {
        const QString fresh = games.path() + QStringLiteral("/fresh") + QString::number(i);
        if (!copyFolder(demoGame, fresh)) {
            out << "could not copy the demo game\n";
            return 1;
        }
        const std::pair<QString, StartCase*> starts[] = {
            {fresh, &firstStart}, {seenDemo, &seenStart}, {large.path(), &largeStart}};
        for (const auto& [game, start] : starts) {
            const std::optional<qint64> t = startToFirstPaint(client, game);
            if (!t) {
                out << "the client did not reach its first painted main menu in " << game << "\n";
                return 1;
            }
            start->times.push_back(*t);
        }
        const std::optional<qint64> m = startToFirstPaint(minimal, seenDemo);
        if (!m) {
            out << "the minimal program did not reach its first painted window\n";
            return 1;
        }
        minimals.push_back(*m);
        QDir(fresh).removeRecursively();
    }
    out << "whole-process start to the first painted window (" << runs << " runs)\n";
    out << "  minimal Qt Widgets program, one window: min " << minimum(minimals) << " ms, median "
        << median(minimals) << " ms\n";
    for (const StartCase* start : {&firstStart, &seenStart, &largeStart}) {
        out << "  " << start->what << ": min " << minimum(start->times) << " ms, median "
            << median(start->times) << " ms, ratio to the minimal program (medians) "
            << bench::ratio(median(start->times), median(minimals)) << " (target 2)\n";
    }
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

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 10;
    if (args.size() < 4 || args[2] != QStringLiteral("--scale")) {
        const int largest = args.size() > 2 ? std::max(1, args[2].toInt()) : 8;
        const int scales = runEveryScale(app.applicationFilePath(), runs, largest);
        return wholeProcessStart(app.applicationDirPath(), runs) == 0 ? scales : 1;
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
    // The memory a start-up's load holds: from an emptied model, the heap given back first.
    // The resident size alone would miss what a load makes in memory that an earlier load left
    // free but resident (the thread that reads ahead keeps its own), so the heap in use is taken
    // as well and the larger of the two counts.
    ClientModel::instance().reset();
    malloc_trim(0);
    const qint64 residentBefore = residentBytes();
    const qint64 heapBefore = heapInUse();
    if (LoadAllTurnData() != LoadOutcome::Loaded) {
        out << "the large game did not load again\n";
        return 1;
    }
    const qint64 residentAfter = residentBytes();
    const qint64 heapAfter = heapInUse();

    // Each repetition loads, then reads the same files, so that both meet the same machine.
    const QStringList files = gameFiles(dir.path());
    std::vector<qint64> loads;
    std::vector<qint64> reads;
    qint64 bytes = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        LoadAllTurnData();
        loads.push_back(timer.nsecsElapsed());
        timer.restart();
        bytes = readAll(files);
        reads.push_back(timer.nsecsElapsed());
    }

    out << "scale " << scale << "x: " << state().ClubCount() << " managed clubs, "
        << weeklyData().ClubExports.size() << " other clubs, " << weeklyData().ScoutHistCount()
        << " scout records; " << files.size() << " files, " << bytes << " bytes\n";
    out << "  LoadAllTurnData (" << runs << " runs): min " << minimum(loads) << " ms, median "
        << median(loads) << " ms\n";
    out << "  reading the same files' bytes: min " << minimum(reads) << " ms, median "
        << median(reads) << " ms\n";
    out << "  ratio load / read (medians): " << median(loads) / std::max(median(reads), 1e-6)
        << " (target 5)\n";
    const double added =
        static_cast<double>(std::max(residentAfter - residentBefore, heapAfter - heapBefore));
    out << "  memory the load holds: " << added / (1024 * 1024) << " MiB, "
        << added / std::max<double>(static_cast<double>(bytes), 1)
        << " times the input (target 10; resident size "
        << static_cast<double>(residentAfter - residentBefore) / (1024 * 1024)
        << " MiB, heap in use " << static_cast<double>(heapAfter - heapBefore) / (1024 * 1024)
        << " MiB)\n";
    const double peak = static_cast<double>(residentBytes("VmHWM:") - residentAtStart);
    out << "  peak memory above the resident size before the first load (its refresh included): "
        << peak / (1024 * 1024) << " MiB, "
        << peak / std::max<double>(static_cast<double>(bytes), 1) << " times the input\n";
    out.flush();
    return 0;
}
