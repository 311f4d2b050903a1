#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// One long job at a time on a window. A job lets the window's events through while it works
// (its status lines and progress must paint), so without a guard a click could start a second
// job on the same connection, or a close could take the window away under the first. While a
// job runs every command of the window (buttons, combo boxes, lists) is disabled, and a close
// waits for the job's end. A job started inside another (a load step run again by an import)
// belongs to the one already running.
class BusyGuard {
public:
    explicit BusyGuard(QWidget& window) : window_(window) {}
    bool busy() const { return depth_ > 0; }
    // For the window's close: true when a job runs, and the window is closed when it ends.
    bool deferClose();

    class Job {
    public:
        explicit Job(BusyGuard& guard) : guard_(guard) { guard_.enter(); }
        ~Job() { guard_.leave(); }
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;

    private:
        BusyGuard& guard_;
    };

private:
    void enter();
    void leave();
    QWidget& window_;
    int depth_ = 0;
    QList<QPointer<QWidget>> disabled_;  // the commands this guard disabled
    bool closePending_ = false;
};
