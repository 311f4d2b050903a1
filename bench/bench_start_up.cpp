// bench_start_up [RUNS]: builds a large game (20 managed clubs with full squads, fixtures,
// reports and orderforms, 200 other clubs of 25 players, 5000 scout records), then times the
// start-up's load of the week (LoadAllTurnData, a week already seen) RUNS (5) times and the
// plain reading of the bytes of the same files, and prints both and their ratio.

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "client/loading/LoadAllTurnData.h"
#include "client/loading/model/ClientModel.h"
#include "client/loading/model/ProgramState.h"
#include "client/loading/model/WeeklyRecords.h"
#include "client/orders/OrderformWriter.h"
#include "client/orders/PreferencesFile.h"
#include "client/shell/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "platform/gui/MessageBox.h"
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

double ms(qint64 ns) {
    return static_cast<double>(ns) / 1e6;
}

double median(std::vector<qint64> v) {
    std::sort(v.begin(), v.end());
    return ms(v[v.size() / 2]);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    QTemporaryDir dir;
    const demo::LargeGameShape shape;
    if (!dir.isValid() || !demo::makeLargeDemoGame(dir.path(), shape)) {
        out << "could not write the large game\n";
        return 1;
    }
    QDir::setCurrent(dir.path());
    platform::MessageBoxHook().enable();
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    ClientModel::instance().reset();

    // The first load meets a new week (statistics refresh, history files); then every club
    // gets its orderform, which each later load reads back.
    MainMenu::instance();
    if (LoadAllTurnData() != LoadOutcome::Loaded || state().ClubCount() != shape.managedClubs) {
        out << "the large game did not load: " << state().ClubCount() << " clubs\n";
        return 1;
    }
    WriteOrderforms();

    std::vector<qint64> loads;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        LoadAllTurnData();
        loads.push_back(timer.nsecsElapsed());
    }
    const QStringList files = gameFiles(dir.path());
    std::vector<qint64> reads;
    qint64 bytes = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        bytes = readAll(files);
        reads.push_back(timer.nsecsElapsed());
    }

    out << "game: " << state().ClubCount() << " managed clubs, " << weeklyData().ClubExports.size()
        << " other clubs, " << weeklyData().ScoutHistCount() << " scout records; " << files.size()
        << " files, " << bytes << " bytes\n";
    out << "LoadAllTurnData (median of " << runs << "): " << median(loads) << " ms\n";
    out << "reading the same files' bytes (median): " << median(reads) << " ms\n";
    out << "ratio load / read: " << median(loads) / std::max(median(reads), 1e-6) << "\n";
    return 0;
}
