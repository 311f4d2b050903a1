#pragma once

#include <QThreadPool>

#include <future>
#include <memory>
#include <utility>

namespace platform {

// Runs `work` on `pool`; the future gives what it returned. The work must touch nothing that
// the thread which waits for it uses meanwhile.
template <typename Work>
auto startOnPool(QThreadPool& pool, Work work) -> std::future<decltype(work())> {
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    std::future<decltype(work())> result = task->get_future();
    pool.start([task] { (*task)(); });
    return result;
}

// One thread, kept for the program's life, for the files a load reads ahead of their turn. The
// memory a thread allocates stays with it: the next load's records are made in the place the
// last load's left, where each thread of the application's pool would take fresh pages.
QThreadPool& readAheadPool();

}  // namespace platform
