#include <QCoreApplication>
#include <QTextStream>

#include "tools/demo/DemoStatsHistory.h"

// make_demo_stats [--seasons N] PATH: writes a statistics database of N (3) seasons of the demo
// game to PATH. An existing file is never replaced.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    QTextStream err(stderr);
    demo::StatsHistoryShape shape;
    if (args.size() == 3 && args[0] == QStringLiteral("--seasons")) {
        bool number = false;
        shape.seasons = args[1].toInt(&number);
        if (!number || shape.seasons < 1 || shape.seasons > 50) {
            err << "the number of seasons must be 1 to 50\n";
            return 2;
        }
        args = args.mid(2);
    }
    if (args.size() != 1 || args[0].startsWith(u'-')) {
        err << "usage: make_demo_stats [--seasons N] PATH\n";
        return 2;
    }
    QString error;
    if (!demo::makeStatsHistoryDatabase(args[0], shape, &error)) {
        err << error << "\n";
        return 1;
    }
    return 0;
}
