#pragma once

#include <QString>

#include <memory>

#include "platform/Prompt.h"

class QWidget;

namespace platform {

// The notice of a wait on another program as a small box (object name "WaitBox") that stays
// usable while every other window is disabled: what is waited for, the time waited toward the
// limit, and a button "Stop Waiting" (btnStopWaiting). Closing the box stops waiting too. It
// shows only once the wait has lasted half a second, so that a quick hand-over flashes nothing,
// centred over `over` when there is one. While it lives, the other windows cannot be closed.
std::unique_ptr<WaitNotice> newWaitBox(const QString& text, int limitMs, QWidget* over);

}  // namespace platform
