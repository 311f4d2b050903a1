#include <QApplication>

#include "client/shell/MainMenu.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orderform"));
    MainMenu::instance().show();
    return app.exec();
}
