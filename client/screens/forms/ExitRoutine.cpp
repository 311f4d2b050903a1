#include "client/screens/forms/ExitRoutine.h"

#include "client/orders/SendOrderforms.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "client/model/ProgramState.h"
#include "platform/gui/FormRegistry.h"

namespace {

bool isMainScreen(const QObject* object) {
    static const QSet<QString> screens{
        QStringLiteral("MainMenu"),  QStringLiteral("Preferences"),  QStringLiteral("SquadScr"),
        QStringLiteral("Scout"),     QStringLiteral("ScoutHistory"), QStringLiteral("Fixt"),
        QStringLiteral("PitchGrid"), QStringLiteral("LastWk"),       QStringLiteral("News"),
        QStringLiteral("AutoTurn"),  QStringLiteral("Admin"),        QStringLiteral("Vidi"),
    };
    return screens.contains(QString::fromLatin1(object->metaObject()->className()));
}

// Sees the close of every window before the window itself does, so that the screens need no
// close step of their own.
class MainScreenCloseFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Quit && watched == qApp) {
            // Asked to quit from outside (our own exit has run already): the session is ending,
            // and its manager ends the program whatever a window answers. The exit routine runs
            // now, for the screen in front, with no way to stay; the windows then close.
            if (QWidget* screen = screenInFront()) {
                ExitRoutine(*screen, false);
            }
            return false;
        }
        if (event->type() == QEvent::Close && watched->isWidgetType() && isMainScreen(watched)) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && !ExitRoutine(*window)) {
                event->ignore();
                return true;  // the program stays
            }
        }
        return false;  // the close goes ahead
    }

private:
    static QWidget* screenInFront() {
        if (QWidget* active = QApplication::activeWindow(); active && isMainScreen(active)) {
            return active;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && isMainScreen(window)) {
                return window;
            }
        }
        return nullptr;
    }
};

QHash<QWidget*, std::function<void()>>& stepsBeforeExit() {
    static QHash<QWidget*, std::function<void()>> steps;
    return steps;
}

void runGuarded(const std::function<void()>& step) {
    // From here on a failing window must not keep the others open.
    try {
        step();
    } catch (...) {
    }
}

}  // namespace

std::function<bool(bool)>& AskSaveOrderformsHook() {
    static std::function<bool(bool)> hook = [](bool mayStay) { return AskSaveOrderforms(mayStay); };
    return hook;
}

std::function<void()>& EndProgramHook() {
    static std::function<void()> hook = [] { QCoreApplication::quit(); };
    return hook;
}

std::function<void()>& EndProgramAtOnceHook() {
    static std::function<void()> hook = [] {
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    };
    return hook;
}

void SetStepsBeforeExit(QWidget& screen, std::function<void()> steps) {
    QWidget* key = &screen;
    if (!stepsBeforeExit().contains(key)) {
        QObject::connect(&screen, &QObject::destroyed, [key] { stepsBeforeExit().remove(key); });
    }
    stepsBeforeExit().insert(key, std::move(steps));
}

void RouteMainScreensThroughExitRoutine() {
    static QPointer<MainScreenCloseFilter> filter;
    if (!filter && qApp) {
        filter = new MainScreenCloseFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

bool ExitRoutine(QWidget& closing, bool mayStay) {
    ProgramState& s = state();
    if (s.Closing) {
        return true;
    }
    s.Closing = true;
    if (const auto steps = stepsBeforeExit().value(&closing)) {
        runGuarded(steps);
    }
    if (s.OrdersChanged && AskSaveOrderformsHook() && !AskSaveOrderformsHook()(mayStay)) {
        // The orders are held only by the program now: ending it would lose them.
        s.Closing = false;
        return false;
    }
    closing.hide();
    // Every other window first, in the order they were created; each runs its own close step
    // (the main screens return at once, Closing being set). They are released once control is
    // back in the event loop, as the closing one, whose close is still under way.
    for (QWidget* window : platform::FormRegistry::forms()) {
        if (window == &closing) {
            continue;
        }
        QPointer<QWidget> other(window);
        runGuarded([other] {
            if (other) {
                other->close();
            }
        });
        if (other) {
            other->deleteLater();
        }
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &closing && window->isVisible()) {
            runGuarded([window] { window->close(); });
        }
    }
    closing.deleteLater();
    if (EndProgramHook()) {
        EndProgramHook()();
    }
    return true;
}
