#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <vector>

// One long job at a time on a window. A job lets the window's events through while it works
// (its status lines and progress must paint), so without a guard a click could start a second
// job on the same connection, or a close could take the window away under the first. While a
// job runs every command of the window (buttons, combo boxes, lists) is disabled, but for those
// the job leaves free: a short job that may run inside it (and then holds them itself). A close
// waits for the outer job's end. A job started inside another (a load step run again by an
// import) belongs to the one already running.
class BusyGuard {
public:
    explicit BusyGuard(QWidget& window) : window_(window) {}
    bool busy() const { return !jobs_.empty(); }
    // Whether the job running leaves `command` usable.
    bool leavesFree(const QWidget* command) const;
    // For the window's close: true when a job runs, and the window is closed when it ends.
    bool deferClose();

    class Job {
    public:
        explicit Job(BusyGuard& guard, const QList<QWidget*>& leftFree = {}) : guard_(guard) {
            guard_.enter(leftFree);
        }
        ~Job() { guard_.leave(); }
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;

    private:
        BusyGuard& guard_;
    };

private:
    struct Running {
        QList<QPointer<QWidget>> leftFree;
        QList<QPointer<QWidget>> disabled;  // the commands this job disabled
    };
    void enter(const QList<QWidget*>& leftFree);
    void leave();
    QWidget& window_;
    std::vector<Running> jobs_;  // the outer job first
    bool closePending_ = false;
};
