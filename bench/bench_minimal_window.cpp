// The least a Qt Widgets program does to show a window, ended at its first paint: the floor of
// the client's start in bench_start_up.
#include <QApplication>
#include <QLabel>

#include "bench/FirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bench::FirstPaintExit exit([](const QWidget&) { return true; });
    QLabel window(QStringLiteral("Main Menu"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
