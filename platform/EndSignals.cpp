#include "platform/EndSignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <memory>

namespace platform {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kSignalCount = sizeof(kEndSignals) / sizeof(kEndSignals[0]);

// What the handlers touch: plain values only, set up before the first handler is installed.
int gPipe[2] = {-1, -1};
// The signal whose end is under way; 0 while none is.
std::atomic<int> gEnding{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handlers need a lock-free flag");
// Whether a SIGINT has been taken in: only a second one ends the process at once.
std::atomic<bool> gInterrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the handlers need a lock-free flag");

struct Handling {
    std::function<void(int)> beforeEnd;
    std::unique_ptr<QSocketNotifier> notifier;
    struct sigaction previous[kSignalCount] = {};
    bool handled[kSignalCount] = {};
};

Handling& handling() {
    static Handling h;
    return h;
}

// Ends the process by `signal`'s default action. Async-signal-safe: it runs in the handlers too.
void endBy(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &unblocked, nullptr);
    ::raise(signal);
}

// The event loop did not come round in time, or the step did not end in time: the end goes ahead
// without it.
void onFallback(int) {
    endBy(gEnding.load());
}

void onEndSignal(int signal) {
    const int savedErrno = errno;
    // Ctrl+C pressed again is the one way a person at a terminal has to say "now". Only a SIGINT
    // after a SIGINT counts: a Ctrl+C and a SIGTERM pending together are handled SIGTERM first,
    // and that Ctrl+C is the person's first.
    const bool interruptedBefore = signal == SIGINT && gInterrupted.exchange(true);
    int none = 0;
    if (!gEnding.compare_exchange_strong(none, signal)) {
        // Asked again while the first end is under way. A shutdown sends SIGTERM and SIGHUP
        // together, and `kill` may be repeated: the first end goes on within its own bounds.
        if (interruptedBefore) {
            endBy(signal);
        }
        errno = savedErrno;
        return;
    }
    struct sigaction fallback {};
    fallback.sa_handler = onFallback;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(SIGALRM, &fallback, nullptr);
    ::alarm(kEndSignalFallbackSeconds);
    const unsigned char number = static_cast<unsigned char>(signal);
    if (::write(gPipe[1], &number, 1) != 1) {
        endBy(signal);  // the loop cannot be told: end as a program without the step does
    }
    errno = savedErrno;
}

// On the event loop's thread, once a handler has written to the pipe.
void runStepAndEnd() {
    unsigned char number = 0;
    if (::read(gPipe[0], &number, 1) != 1) {
        return;
    }
    Handling& h = handling();
    h.notifier->setEnabled(false);
    // The loop came round: the step, which may have to wait for a busy disk, has its own bound.
    ::alarm(kEndStepSeconds);
    if (h.beforeEnd) {
        try {
            h.beforeEnd(number);
        } catch (...) {
            // The end goes ahead whatever the step did.
        }
    }
    endBy(number);
}

}  // namespace

void handleEndSignals(std::function<void(int signal)> beforeEnd) {
    Handling& h = handling();
    h.beforeEnd = std::move(beforeEnd);
    if (h.notifier) {
        return;
    }
    if (gPipe[0] < 0 && ::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;  // no pipe: the signals keep their default action
    }
    h.notifier = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
    QObject::connect(h.notifier.get(), &QSocketNotifier::activated, [] { runStepAndEnd(); });
    for (int i = 0; i < kSignalCount; ++i) {
        struct sigaction current {};
        if (::sigaction(kEndSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        if (::sigaction(kEndSignals[i], &action, &h.previous[i]) == 0) {
            h.handled[i] = true;
        }
    }
}

void stopHandlingEndSignals() {
    Handling& h = handling();
    if (gEnding.load() != 0) {
        return;  // an end is under way: it finishes as it began
    }
    for (int i = 0; i < kSignalCount; ++i) {
        if (h.handled[i]) {
            ::sigaction(kEndSignals[i], &h.previous[i], nullptr);
            h.handled[i] = false;
        }
    }
    h.notifier.reset();
    h.beforeEnd = nullptr;
}

}  // namespace platform
