#include "viewer/clubs/forms/BusyGuard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QMetaObject>
#include <QTabBar>

namespace {

bool isCommand(const QObject* control) {
    return qobject_cast<const QAbstractButton*>(control) ||
           qobject_cast<const QComboBox*>(control) ||
           qobject_cast<const QAbstractItemView*>(control);
}

// The parts of a command (a list's headers, a combo box's list) and the tab strip's scroll
// buttons go with their owner.
bool partOfAnother(const QWidget* control, const QWidget* window) {
    for (const QObject* up = control->parent(); up && up != window; up = up->parent()) {
        if (isCommand(up) || qobject_cast<const QTabBar*>(up)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool BusyGuard::deferClose() {
    if (!busy()) {
        return false;
    }
    closePending_ = true;
    return true;
}

void BusyGuard::enter() {
    if (depth_++ > 0) {
        return;
    }
    for (QWidget* control : window_.findChildren<QWidget*>()) {
        // A command that its screen disabled stays so afterwards.
        if (isCommand(control) && !control->testAttribute(Qt::WA_ForceDisabled) &&
            control->window() == &window_ && !partOfAnother(control, &window_)) {
            control->setEnabled(false);
            disabled_.append(control);
        }
    }
}

void BusyGuard::leave() {
    if (--depth_ > 0) {
        return;
    }
    for (const QPointer<QWidget>& control : disabled_) {
        if (control) {
            control->setEnabled(true);
        }
    }
    disabled_.clear();
    if (closePending_) {
        closePending_ = false;
        QMetaObject::invokeMethod(&window_, "close", Qt::QueuedConnection);
    }
}
