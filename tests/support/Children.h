// Other processes for the tests: other running copies of the game, and processes that can do what
// this one must not (drop privileges, mount file systems in a namespace of their own).
//
// A child is a fork of the test process, so it starts with the test's state, including any record
// file or folder lock the test holds; CloseRecordFile() in the child lets go of its copies without
// touching the parent's.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

namespace pellora::testing {

// Runs `action`: "ok" when it returns, the message of what it throws otherwise.
std::string Outcome(const std::function<void()>& action);

// Runs `body` in a forked child and returns the text it returned, or "exception: " and the message
// of what it threw, or "child died" when it ended otherwise.
std::string RunInChild(const std::function<std::string()>& body);

// Another running copy of the game: a child that runs `start`, reports its outcome, and then keeps
// running, holding whatever `start` took, until this object goes; then it is killed with SIGKILL,
// as a copy that dies never gets to let anything go.
class OtherCopy {
public:
    explicit OtherCopy(const std::function<std::string()>& start);
    ~OtherCopy();
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    const std::string& StartOutcome() const { return startOutcome; }

private:
    pid_t pid = -1;
    std::string startOutcome;
};

// Makes file modes apply to the calling process: as root, it takes the effective identity of nobody
// (after opening the working folder to others); otherwise they apply already. Returns an empty string,
// or why the machine does not allow it.
std::string DropPrivileges();
// Takes back what DropPrivileges gave up.
void RegainPrivileges();

// Gives the calling child a mount namespace of its own, so that what it mounts is seen by nobody
// else and goes when it ends. Returns an empty string, or why the machine does not allow it.
std::string EnterPrivateMounts();

} // namespace pellora::testing
