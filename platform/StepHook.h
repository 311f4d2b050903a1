#pragma once

#include <QString>

#include <functional>

namespace platform {

// For tests that end the program where a crash would: the steps of a long sequence of writes (a
// new turn's last steps after Load Turn's swap) each report here once what they wrote is on
// disk, so that a test can stop the sequence after any of them.
std::function<void(const QString& step)>& StepDoneHook();

// Reports `step` to the hook, when a test has set one.
void stepDone(const QString& step);

}  // namespace platform
