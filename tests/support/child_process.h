#pragma once
// Runs a piece of a test in a child process: for work that may hang (the child is ended by an
// alarm after the given seconds) or that needs another user's rights.
#include <functional>

namespace testing_support {

// The child's exit code (body's return value); 128 + the signal when it was ended by one, so a
// hang shows as 128 + SIGALRM.
int runInChild(const std::function<int()>& body, unsigned timeoutSeconds = 30);

// The id of a process that has ended: no process has it (until the system hands it out again).
int endedProcessId();

// Drops to the unprivileged user "nobody" (uid and gid 65534) when running as root; true when
// the process then runs without root's rights (or never had them).
bool dropRootRights();

}  // namespace testing_support
