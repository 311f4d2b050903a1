#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QTimer;

// The timers of the windows (the ticker's scroll, the replay's steps, the pop-ups' lifetimes).
// They run on Qt's timers, unless a stepped clock exists: then every timer made from that moment
// on waits for the clock to be moved on by hand, so that a test sees each tick happen without
// waiting for it.
namespace platform {

class SteppedClock;

// A repeating timer, as a form's timer control: enabled, it fires every interval.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(int intervalMs, QObject* parent = nullptr);
    ~Timer() override;

    int interval() const { return interval_; }
    // A new interval counts from now, also while the timer runs. An interval of 0 never fires.
    void setInterval(int intervalMs);
    bool isEnabled() const { return enabled_; }
    // Switched on, the first tick comes one interval from now.
    void setEnabled(bool enabled);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

signals:
    void timeout();

private:
    friend class SteppedClock;
    void restart();

    int interval_ = 0;
    bool enabled_ = false;
    QTimer* real_ = nullptr;        // on Qt's time
    QPointer<QObject> clockAlive_;  // on a stepped clock while it exists
    SteppedClock* stepped_ = nullptr;
    qint64 due_ = 0;
    quint64 order_ = 0;  // timers due at the same moment fire in the order they were made
};

// Time that a test moves on. Only one exists at a time; timers made while it exists run on it.
class SteppedClock {
public:
    SteppedClock();
    ~SteppedClock();
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;

    // Milliseconds since the clock was made.
    qint64 now() const { return now_; }
    // Moves time on by `ms`, firing every timer that falls due on the way at its own moment, in
    // time order; what a tick starts or changes takes part in the rest of the way.
    void advance(qint64 ms);

    // The stepped clock in use, or null.
    static SteppedClock* current();

private:
    friend class Timer;
    void add(Timer* timer);
    void remove(Timer* timer);

    qint64 now_ = 0;
    quint64 made_ = 0;
    QList<Timer*> timers_;
    QObject alive_;  // timers check it before they reach the clock
};

}  // namespace platform
