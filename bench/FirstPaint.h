#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdlib>
#include <functional>

// Ends the process right after the first paint of the window `isTarget` picks, so that a
// benchmark can time a program's start from outside, from its launch to its first painted window,
// the same way for every program it compares.
namespace bench {

class FirstPaintExit : public QObject {
public:
    explicit FirstPaintExit(std::function<bool(const QWidget& window)> isTarget)
        : isTarget_(std::move(isTarget)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            isTarget_(*static_cast<QWidget*>(watched)->window())) {
            painted_ = true;
            // Once this paint and the ones it comes with are done; no clean-up is timed.
            QMetaObject::invokeMethod(
                qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool(const QWidget& window)> isTarget_;
    bool painted_ = false;
};

}  // namespace bench
