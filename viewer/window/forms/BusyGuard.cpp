/*
 * Implements the guard's job stack. Entering a job disables the window's commands and records
 * them; leaving re-enables only those. A close asked for during a job is replayed once the
 * outermost job has left. The last entry of the stack is the innermost job, and its left-free list
 * is the one leavesFree consults. Controls are held through QPointer, so a control deleted during
 * a job is skipped rather than touched.
 */
#include "viewer/window/forms/BusyGuard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QMetaObject>
#include <QTabBar>

namespace {

// Only buttons, combo boxes and item views count as commands; labels and progress bars keep their
// state.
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
    // The close is only noted here; leave() performs it when the last job ends.
    closePending_ = true;
    return true;
}

bool BusyGuard::leavesFree(const QWidget* command) const {
    if (jobs_.empty()) {
        return false;
    }
    for (const QPointer<QWidget>& free : jobs_.back().leftFree) {
        if (free == command) {
            return true;
        }
    }
    return false;
}

void BusyGuard::enter(const QList<QWidget*>& leftFree) {
    Running job;
    const auto disable = [&](QWidget* control) {
        // A command that its screen disabled stays so afterwards.
        if (control->testAttribute(Qt::WA_ForceDisabled)) {
            return;
        }
        if (leftFree.contains(control)) {
            job.leftFree.append(control);
            return;
        }
        control->setEnabled(false);
        job.disabled.append(control);
    };
    if (jobs_.empty()) {
        // The outer job scans every descendant, but leaves out controls in another top-level
        // window and the inner parts of a command.
        for (QWidget* control : window_.findChildren<QWidget*>()) {
            if (isCommand(control) && control->window() == &window_ &&
                !partOfAnother(control, &window_)) {
                disable(control);
            }
        }
    } else {
        // Inside another job only the commands that one left free are still usable.
        for (const QPointer<QWidget>& control : jobs_.back().leftFree) {
            // A left-free control that has been deleted since is skipped.
            if (control) {
                disable(control);
            }
        }
    }
    jobs_.push_back(std::move(job));
}

void BusyGuard::leave() {
    // Only the controls this job disabled are re-enabled, so an inner job that leaves gives back
    // just the commands the outer job had left free.
    for (const QPointer<QWidget>& control : jobs_.back().disabled) {
        if (control) {
            control->setEnabled(true);
        }
    }
    jobs_.pop_back();
    if (jobs_.empty() && closePending_) {
        closePending_ = false;
        // The close is queued so that it runs after the job's caller has unwound, not inside
        // leave().
        QMetaObject::invokeMethod(&window_, "close", Qt::QueuedConnection);
    }
}
