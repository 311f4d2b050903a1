/*
 * Provides one process-wide pool with a single thread that never expires, so read-ahead tasks run
 * one at a time.
 */
#include "platform/Pool.h"

namespace platform {

namespace {

struct ReadAheadPool : QThreadPool {
    ReadAheadPool() {
        setMaxThreadCount(1);
        setExpiryTimeout(-1);
    }
};

Q_GLOBAL_STATIC(ReadAheadPool, readAhead)

}  // namespace

QThreadPool& readAheadPool() {
    return *readAhead();
}

}  // namespace platform
