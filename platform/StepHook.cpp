/*
 * Holds one process-wide hook, which stepDone calls only when a test has set it.
 */
#include "platform/StepHook.h"

namespace platform {

std::function<void(const QString& step)>& StepDoneHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

void stepDone(const QString& step) {
    if (StepDoneHook()) {
        StepDoneHook()(step);
    }
}

}  // namespace platform
