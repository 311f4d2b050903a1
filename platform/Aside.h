#pragma once

#include <QEventLoop>
#include <QThread>

#include <optional>
#include <utility>

namespace platform {

// Runs `work` on a thread of its own and lets the event loop run until it ends, so that the
// windows keep painting and the timers keep firing during a long job; returns what the work
// returned. The work must touch nothing the window thread uses meanwhile (files, its own
// objects).
template <typename Work>
auto runAside(Work work) -> decltype(work()) {
    std::optional<decltype(work())> result;
    QEventLoop waiting;
    QThread* thread = QThread::create([&result, &work] { result.emplace(work()); });
    QObject::connect(thread, &QThread::finished, &waiting, &QEventLoop::quit);
    thread->start();
    if (!thread->isFinished()) {
        waiting.exec();
    }
    thread->wait();
    delete thread;
    return std::move(*result);
}

}  // namespace platform
