// bench_load_turn [ROUNDS] [CLUBS]: the swap of Load Turn as its window makes it after the
// manager's OK (ImportWeek: the forms an end from outside would hold orders against taken, then,
// aside from the windows' thread, the archives checked and unpacked into hidden folders, the squad
// sheets read as the load will take them, last week's files put aside, the new week's moved in, the
// journal written before and after, last week's files not backed up deleted) on the demo game's
// second week, against its floor, in turn for ROUNDS (10) rounds, each in a fresh copy of the game
// with its first week seen. Prints both times' minimum and median and the ratio of the medians.
// Then the same in a large game of CLUBS (160) managed clubs, whose archives hold its own week
// again, and there also the whole of Load Turn after the manager's OK: the swap and the load that
// follows it, and that again with one club's order given and not yet saved, which the load carries
// through.
//
// The swap timed alone is followed, untimed, by that load, which takes into the model the squad
// sheets the swap's check read ahead, as Load Turn does: each round then meets the memory as one
// Load Turn leaves it for the next. Let go at once, those sheets would leave the heap of the
// thread that read them empty, for the allocator to give back to the system at a later free,
// and the next round's read-ahead would take it again page by page: a cost that came and went
// with the order of the rounds.
//
// The games are made in the temporary folder (TMPDIR): on a tmpfs (TMPDIR=/dev/shm) the syncs
// of the swap cost nothing, and the work of the swap itself shows.
//
// The floor does the same work with the same libraries and no safety: both archives unpacked
// through the same unzip layer into the same hidden folders, last week's files of both folders
// renamed into a folder of their own and the new ones renamed into place, then the folders that
// held them removed; no journal, no check of the archives before, nothing synced.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <optional>
#include <vector>

#include "bench/Figures.h"
#include "client/files/PreferencesFile.h"
#include "client/loading/LoadAllTurnData.h"
#include "client/model/ClientModel.h"
#include "client/model/PrefsRec.h"
#include "client/model/ProgramState.h"
#include "client/week/WeekImport.h"
#include "client/week/WeekSwap.h"
#include "platform/FileMoves.h"
#include "platform/Unzip.h"
#include "platform/gui/MessageBox.h"
#include "tools/demo/DemoArchives.h"
#include "tools/demo/DemoGame.h"
#include "tools/demo/DemoLargeGame.h"

namespace {

QTextStream out(stdout);

bool copyFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    bool copied = QDir().mkpath(to);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            copied = copied && QDir().mkpath(target);
            continue;
        }
        // Not QFile::copy, which syncs every file it makes.
        QFile source(path);
        QFile made(target);
        copied = copied && source.open(QIODevice::ReadOnly) && made.open(QIODevice::WriteOnly) &&
                 made.write(source.readAll()) == source.size();
    }
    return copied;
}

// The game in `folder` with its week met and the archives `squadZip` and `weeklyZip` (relative to
// it) chosen, as a manager has it when he presses OK in Load Turn.
bool chooseArchives(const QString& folder, const QString& squadZip, const QString& weeklyZip) {
    if (!QDir::setCurrent(folder) || LoadAllTurnData() != LoadOutcome::Loaded) {
        return false;
    }
    PrefsRec& prefs = Prefs();
    prefs.SquadZip = folder + u'/' + squadZip;
    prefs.WeeklyZip = folder + u'/' + weeklyZip;
    prefs.SqBackup = 1;
    prefs.WkBackup = 1;
    return SavePreferences();
}

// The demo game in `folder` with its first week met and the second week's archives chosen.
bool prepareGame(const QString& folder) {
    return demo::makeDemoGame(folder) &&
           chooseArchives(folder, demo::demoSquadZipPath(), demo::demoWeeklyZipPath());
}

// The large game of `clubs` managed clubs in `folder` with its week met, and archives of its own
// squad sheets, match reports and weekly files chosen: a week of as many files again.
bool prepareLargeGame(const QString& folder, int clubs) {
    demo::LargeGameShape shape;
    shape.managedClubs = clubs;
    const QString squadZip = QStringLiteral("Archives/large-squads.zip");
    const QString weeklyZip = QStringLiteral("Archives/large-weekly.zip");
    return demo::makeLargeDemoGame(folder, shape) &&
           demo::writeArchiveOfFolder(folder + u'/' + squadZip,
                                      folder + QStringLiteral("/Squadsheets")) &&
           demo::writeArchiveOfFolder(folder + u'/' + weeklyZip,
                                      folder + QStringLiteral("/Weekly")) &&
           chooseArchives(folder, squadZip, weeklyZip);
}

// A fresh copy of the prepared game, made the working folder.
bool freshCopy(const QString& prepared, const QString& copy) {
    QDir::setCurrent(QDir::tempPath());
    QDir(copy).removeRecursively();
    return copyFolder(prepared, copy) && QDir::setCurrent(copy);
}

// A swap made, with its time and the load that follows it in Load Turn.
struct Swapped {
    qint64 ns = 0;
    WeekLoad load = WeekLoad::AfterLoadTurn;
};

std::optional<Swapped> timedSwap(const WeekImportRequest& request) {
    QElapsedTimer timer;
    timer.start();
    const WeekImportOutcome outcome = ImportWeek(request);
    const qint64 ns = timer.nsecsElapsed();
    if (!outcome.ok) {
        out << "the swap failed: " << outcome.text << "\n";
        return std::nullopt;
    }
    // The week already loaded, taken in again, keeps its orders: its journal says so.
    return Swapped{ns, WeekLoad::AfterLoadTurn};
}

bool loadAfter(const Swapped& swapped) {
    if (LoadAllTurnData(swapped.load) != LoadOutcome::Loaded) {
        out << "the load after the swap failed\n";
        return false;
    }
    // As the window does once its closing box is answered.
    EndJournalWaitingForLoadTurnBox();
    return true;
}

// The swap alone; the load that follows it is not timed.
std::optional<qint64> swapAlone(const WeekImportRequest& request) {
    const std::optional<Swapped> swapped = timedSwap(request);
    if (!swapped || !loadAfter(*swapped)) {
        return std::nullopt;
    }
    return swapped->ns;
}

// The swap and the load that follows it, as after the manager's OK in Load Turn.
std::optional<qint64> loadTurn(const WeekImportRequest& request) {
    QElapsedTimer timer;
    timer.start();
    const std::optional<Swapped> swapped = timedSwap(request);
    if (!swapped || !loadAfter(*swapped)) {
        return std::nullopt;
    }
    return timer.nsecsElapsed();
}

// The same with an order of the current club given and not yet saved: the load carries the orders
// not yet saved through, looking for them before the clubs are rebuilt.
std::optional<qint64> loadTurnWithAnOrderGiven(const WeekImportRequest& request) {
    ProgramState& s = state();
    if (!s.hasCurrentClub()) {
        return std::nullopt;
    }
    s.currentClub().BettingOrder = QStringLiteral("Bet 100 on a draw");
    s.OrdersChanged = true;
    return loadTurn(request);
}

// The archive at `zip` unpacked into a hidden folder of `folder`; last week's files of `folder`
// renamed aside and the new ones into place.
bool plainSwap(const QString& zip, const QString& folder) {
    const QString unpacked = folder + QStringLiteral("/.new-week-floor1");
    const QString aside = folder + QStringLiteral("/.last-week-floor1");
    cUnzip unzip;
    unzip.setZipFile(zip);
    unzip.Directory();
    for (int i = 1; i <= unzip.FileCount(); ++i) {
        unzip.setFileSelected(i, true);
    }
    unzip.setUnzipFolder(unpacked);
    if (unzip.Unzip() == 0 || !QDir().mkpath(aside)) {
        return false;
    }
    bool moved = true;
    for (const QString& file : platform::filesDirectlyIn(folder)) {
        moved = moved && platform::moveFile(file, aside + u'/' + QFileInfo(file).fileName());
    }
    for (const QString& file : platform::filesDirectlyIn(unpacked)) {
        moved = moved && platform::moveFile(file, folder + u'/' + QFileInfo(file).fileName());
    }
    return moved && QDir(aside).removeRecursively() && QDir(unpacked).removeRecursively();
}

std::optional<qint64> floorSwap(const WeekImportRequest& request) {
    QElapsedTimer timer;
    timer.start();
    const QString game = QDir::currentPath();
    if (!plainSwap(request.squadZip, game + QStringLiteral("/Squadsheets")) ||
        !plainSwap(request.weeklyZip, game + QStringLiteral("/Weekly"))) {
        out << "the floor's swap failed\n";
        return std::nullopt;
    }
    return timer.nsecsElapsed();
}

// The swap in fresh copies of the game prepared in `prepared`, in turn with its floor; with
// `whole`, the swap and the load after it in turn with the swap alone. False when a round failed.
bool measure(const QString& label, const QString& prepared, const QString& copy, int rounds,
             bool whole) {
    if (!QDir::setCurrent(prepared)) {
        return false;
    }
    ReadPreferencesFile(Prefs());
    const WeekImportRequest request = WeekImportRequestOfPreferences();
    std::vector<qint64> ours;
    std::vector<qint64> floor;
    const auto fresh = [&](auto run) -> std::optional<qint64> {
        return freshCopy(prepared, copy) ? run(request) : std::nullopt;
    };
    if (!bench::interleave(
            rounds, ours, floor, [&] { return fresh(swapAlone); },
            [&] { return fresh(floorSwap); })) {
        return false;
    }
    out << "Load Turn's swap of " << label << " (" << rounds << " rounds)\n";
    bench::printTimes(out, QStringLiteral("ImportWeek"), ours);
    bench::printTimes(out, QStringLiteral("floor: unpacked and renamed, nothing checked or synced"),
                      floor);
    bench::printRatio(out, QStringLiteral("ratio to the floor"), ours, floor, std::nullopt);
    if (whole) {
        std::vector<qint64> loadTurns;
        std::vector<qint64> swaps;
        if (!bench::interleave(
                rounds, loadTurns, swaps, [&] { return fresh(loadTurn); },
                [&] { return fresh(swapAlone); })) {
            return false;
        }
        out << "Load Turn of " << label << ", the swap and the load after it (" << rounds
            << " rounds)\n";
        bench::printTimes(out, QStringLiteral("ImportWeek and LoadAllTurnData"), loadTurns);
        bench::printTimes(out, QStringLiteral("ImportWeek alone"), swaps);
        std::vector<qint64> given;
        std::vector<qint64> plain;
        if (!bench::interleave(
                rounds, given, plain, [&] { return fresh(loadTurnWithAnOrderGiven); },
                [&] { return fresh(loadTurn); })) {
            return false;
        }
        out << "Load Turn of " << label << " with an order not yet saved (" << rounds
            << " rounds)\n";
        bench::printTimes(out, QStringLiteral("with an order of one club not yet saved"), given);
        bench::printTimes(out, QStringLiteral("with every order saved"), plain);
        bench::printRatio(out, QStringLiteral("ratio"), given, plain, std::nullopt);
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rounds = args.size() > 1 ? std::max(1, args[1].toInt()) : 10;
    const int clubs = args.size() > 2 ? std::max(1, args[2].toInt()) : 160;
    // No box waits for an answer: the load's boxes are answered by the hook.
    platform::MessageBoxHook().enable();
    QTemporaryDir games;
    const QString prepared = games.path() + QStringLiteral("/prepared");
    const QString large = games.path() + QStringLiteral("/large");
    const QString copy = games.path() + QStringLiteral("/copy");
    if (!games.isValid() || !prepareGame(prepared)) {
        out << "could not prepare the demo game\n";
        return 1;
    }
    if (!measure(QStringLiteral("the demo game's second week"), prepared, copy, rounds, false)) {
        return 1;
    }
    if (!prepareLargeGame(large, clubs)) {
        out << "could not prepare the large game\n";
        return 1;
    }
    return measure(QStringLiteral("a large game of %1 managed clubs").arg(clubs), large, copy,
                   rounds, true)
               ? 0
               : 1;
}
