// The client's start as `orderform` makes it, ended at the first paint of the main menu: the
// program bench_start_up times against bench_minimal_window.
#include <QApplication>

#include "bench/FirstPaint.h"
#include "client/orders/OrdersHeldAside.h"
#include "client/shell/forms/MainMenu.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bench::FirstPaintExit exit(
        [](const QWidget& window) { return window.inherits("MainMenu"); });
    QApplication::setApplicationName(QStringLiteral("Orderform"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (!MainMenu::instance().StartUp()) {
        return 1;
    }
    const OutsideEndsHoldOrders outsideEnds;
    return app.exec();
}
