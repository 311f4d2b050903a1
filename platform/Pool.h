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

}  // namespace platform
