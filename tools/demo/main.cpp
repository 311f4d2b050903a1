/*
 * Takes one folder argument and passes it to demo::makeDemoGame, exiting with 2 on wrong usage, 1
 * when writing fails and 0 otherwise.
 */
#include <QCoreApplication>
#include <QTextStream>

#include "tools/demo/DemoGame.h"

// make_demo_game FOLDER: writes the demo game into FOLDER.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    // arguments() includes the program name, so two entries means exactly one folder.
    if (args.size() != 2) {
        err << "usage: make_demo_game FOLDER\n";
        return 2;
    }
    if (!demo::makeDemoGame(args[1])) {
        err << "could not write the demo game into " << args[1] << "\n";
        return 1;
    }
    return 0;
}
