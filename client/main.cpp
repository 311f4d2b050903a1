#include <QApplication>

#include "client/shell/forms/MainMenu.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orderform"));
    // The program ends through the exit routine only: while a load runs, or a screen stands
    // in the menu's place, no window may be visible for a moment.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!MainMenu::instance().StartUp()) {
        return 1;
    }
    return app.exec();
}
