#include <QApplication>

#include "viewer/clubs/forms/ViewerMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyview"));
    ViewerMain::instance().show();
    return app.exec();
}
