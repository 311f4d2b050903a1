// The client as client/main.cpp starts it, for the tests of its ends from outside: once the main
// menu is up, the manager moves the betting choice on with the keyboard (unless started with
// --unchanged), and the program says "ready" and the bet now on stdout, then runs as the client
// does until it ends. With --at-save-question the manager then presses "Exit Program", and the
// program says "ready" once the "Save Changes ?" box waits for his answer.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "client/orders/OrdersHeldAside.h"
#include "client/shell/forms/MainMenu.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orderform"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (!MainMenu::instance().StartUp()) {
        return 1;
    }
    const OutsideEndsHoldOrders outsideEnds;

    QString bet;
    if (!QCoreApplication::arguments().contains(QStringLiteral("--unchanged"))) {
        auto* list = MainMenu::instance().findChild<QComboBox*>(QStringLiteral("ComboBet"));
        if (!list) {
            return 2;
        }
        list->setFocus();
        QTest::keyClick(list, list->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
        bet = list->currentText();
    }
    const auto sayReady = [bet] {
        std::printf("ready %s\n", bet.toUtf8().constData());
        std::fflush(stdout);
    };
    if (QCoreApplication::arguments().contains(QStringLiteral("--at-save-question"))) {
        auto* quit = MainMenu::instance().findChild<QPushButton*>(QStringLiteral("btnQuit"));
        if (!quit) {
            return 2;
        }
        auto* waitForBox = new QTimer(&app);
        QObject::connect(waitForBox, &QTimer::timeout, [waitForBox, sayReady] {
            if (QApplication::activeModalWidget()) {
                waitForBox->stop();
                sayReady();
            }
        });
        waitForBox->start(0);
        QTest::mouseClick(quit, Qt::LeftButton);
    } else {
        sayReady();
    }
    return app.exec();
}
