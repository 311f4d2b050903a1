#pragma once

class QProcess;

// A program started from ours that may start programs of its own (a sendmail script, a mail
// client's password command): it runs in a process group of its own, so that ending it ends
// them too rather than leaving them behind, adopted by init.
namespace platform {

// Makes `process`, when it next starts, the leader of a new session and process group, with no
// controlling terminal: a program that would ask for a password on a terminal fails at once
// instead of waiting for an answer nobody can give.
void startInOwnProcessGroup(QProcess& process);

// Ends the running `process` and every process still in its group: SIGTERM to the group, a
// short grace for the program to end, then SIGKILL to the group; the program itself is reaped.
void endProcessGroup(QProcess& process);

}  // namespace platform
