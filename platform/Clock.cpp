/*
 * Each Timer picks its time source when it is made: a QTimer, or the stepped clock current at that
 * moment, which keeps the Timer in its list. On advance, the clock repeatedly fires the earliest
 * due enabled timer, with ties going to the one made first, until none falls due. The Timer
 * reaches its clock only through a QPointer to the clock's alive_ member, so a timer that outlives
 * its clock leaves it alone.
 */
#include "platform/Clock.h"

#include <QTimer>

namespace platform {
namespace {
SteppedClock*& currentClock() {
    static SteppedClock* clock = nullptr;
    return clock;
}
}  // namespace

Timer::Timer(int intervalMs, QObject* parent) : QObject(parent), interval_(intervalMs) {
    if (SteppedClock* clock = SteppedClock::current()) {
        stepped_ = clock;
        clockAlive_ = &clock->alive_;
        clock->add(this);
    } else {
        real_ = new QTimer(this);
        real_->setInterval(intervalMs);
        connect(real_, &QTimer::timeout, this, &Timer::timeout);
    }
}

Timer::~Timer() {
    if (clockAlive_) {
        stepped_->remove(this);
    }
}

void Timer::setInterval(int intervalMs) {
    interval_ = intervalMs;
    if (real_) {
        real_->setInterval(intervalMs);
    }
    restart();
}

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    restart();
}

void Timer::restart() {
    if (real_) {
        if (enabled_ && interval_ > 0) {
            real_->start();
        } else {
            real_->stop();
        }
    } else if (clockAlive_) {
        // The due time counts from the clock's time, e.g. now 1000 and interval 250 give due 1250.
        due_ = stepped_->now() + interval_;
    }
}

SteppedClock::SteppedClock() {
    currentClock() = this;
}

SteppedClock::~SteppedClock() {
    // A newer clock may have replaced this one as current; only this clock's own entry is cleared.
    if (currentClock() == this) {
        currentClock() = nullptr;
    }
}

SteppedClock* SteppedClock::current() {
    return currentClock();
}

void SteppedClock::add(Timer* timer) {
    timer->order_ = made_++;
    timer->due_ = now_ + timer->interval_;
    timers_.append(timer);
}

void SteppedClock::remove(Timer* timer) {
    timers_.removeAll(timer);
}

void SteppedClock::advance(qint64 ms) {
    const qint64 end = now_ + ms;
    for (;;) {
        Timer* next = nullptr;
        for (Timer* timer : std::as_const(timers_)) {
            if (!timer->enabled_ || timer->interval_ <= 0 || timer->due_ > end) {
                continue;
            }
            if (!next || timer->due_ < next->due_ ||
                (timer->due_ == next->due_ && timer->order_ < next->order_)) {
                next = timer;
            }
        }
        if (!next) {
            break;
        }
        now_ = next->due_;
        // It is rescheduled before the emit, so a handler that changes or stops the timer has the
        // last word.
        next->due_ = now_ + next->interval_;
        emit next->timeout();
    }
    // Time reaches the end even when nothing fired.
    now_ = end;
}

}  // namespace platform
