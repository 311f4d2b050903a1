#include <QCoreApplication>
#include <QTextStream>

#include "tools/demo/StatsDatabaseFile.h"

// make_stats_db PATH: writes an empty statistics database to PATH (usually main.mdb in a game
// folder). An existing file is never replaced.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: make_stats_db PATH\n";
        return 2;
    }
    QString error;
    if (!demo::makeStatsDatabase(args[1], demo::ExistingDatabase::Keep, &error)) {
        err << error << "\n";
        return 1;
    }
    return 0;
}
