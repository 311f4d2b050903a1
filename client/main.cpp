#include <QApplication>

#include "client/orders/OrdersHeldAside.h"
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
    // Until the event loop ends its own way, an end from outside keeps the unsaved orders.
    const OutsideEndsHoldOrders outsideEnds;
    return app.exec();
}
