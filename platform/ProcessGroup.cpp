#include "platform/ProcessGroup.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kGraceMs = 1000;
constexpr int kReapMs = 2000;

// True once the program has ended, without reaping it: while it is unreaped its number cannot
// be given to another process, so the group it leads keeps naming only what it started.
bool hasEnded(pid_t pid) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
        return true;  // no longer our child to wait for: reaped already
    }
    return info.si_pid == pid;
}

}  // namespace

void startInOwnProcessGroup(QProcess& process) {
    // Runs in the child between fork and exec: only async-signal-safe calls belong here.
    process.setChildProcessModifier([] { ::setsid(); });
}

void endProcessGroup(QProcess& process) {
    const pid_t group = static_cast<pid_t>(process.processId());
    if (group <= 0 || process.state() == QProcess::NotRunning) {
        return;
    }
    ::kill(-group, SIGTERM);
    QElapsedTimer grace;
    grace.start();
    while (!hasEnded(group) && grace.elapsed() < kGraceMs) {
        QThread::msleep(20);
    }
    // Whatever ignored SIGTERM, or was still starting when it came, ends here.
    ::kill(-group, SIGKILL);
    process.waitForFinished(kReapMs);
}

}  // namespace platform
