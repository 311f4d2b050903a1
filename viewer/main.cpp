#include <QApplication>

#include "viewer/forms/Main.h"
#include "viewer/window/ViewerModel.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyview"));
    Main::instance().show();
    const int result = app.exec();
    // The connection goes before the application it belongs to.
    viewerModel().reset();
    return result;
}
