#pragma once

#include <functional>

// The ends the system asks of a program from outside: SIGTERM (a log-out without a session
// manager, a shutdown, `kill`), SIGHUP (the terminal closed) and SIGINT (Ctrl+C). By default each
// ends the process at once, and whatever it held only in memory is gone. Handled here, the
// program gets one short step on the thread of its event loop first, then ends by the signal's
// own default action, so that whoever sent it sees the same end as before.
namespace platform {

// From now on SIGTERM, SIGHUP and SIGINT run `beforeEnd` with the signal's number on the calling
// thread, which must run the event loop (a modal box's loop and the long jobs' nested loops do
// too), and then end the process by that signal. The handler itself only writes the number to a
// pipe the event loop watches. Once the first of these signals is in, a further one changes
// nothing (a shutdown sends SIGTERM and SIGHUP at once, `kill` may be said twice, and a Ctrl+C
// may come with either): the end goes on within its own bounds and the process ends by the first
// signal. Only a second SIGINT (Ctrl+C pressed again) ends the process at once, by SIGINT. The
// first signal ends the process all the same when the event loop has not come round within
// kEndSignalFallbackSeconds (a long step that does not yield: the step is not run at all), or
// when the step itself has not ended within kEndStepSeconds (a write to a disk that hangs).
// A signal that was ignored when this is called (a program started with nohup) stays ignored.
// Called again, it only replaces `beforeEnd`.
void handleEndSignals(std::function<void(int signal)> beforeEnd);

// The program ends its own way: the signals act as they did before handleEndSignals.
void stopHandlingEndSignals();

inline constexpr unsigned kEndSignalFallbackSeconds = 2;
inline constexpr unsigned kEndStepSeconds = 10;

}  // namespace platform
