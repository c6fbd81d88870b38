// Children report through a pipe and end with _exit, so that nothing of the test framework runs
// twice (no second report, no flushing of the parent's buffered output).
#include "tests/support/Children.h"

#include "platform/core/Failure.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sched.h>
#include <string_view>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pellora::testing {
namespace {

// Loops until every byte is written, retrying a write a signal interrupted; any other error, or a
// write of nothing, stops it silently and leaves the reader a shorter report.
void writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(fd, text.data(), text.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
}

// Reads until end of file, which comes once every copy of the pipe's write end is closed; an error
// other than EINTR also ends it, returning what was read so far.
std::string readAll(int fd) {
    std::string text;
    char chunk[512];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return text;
        }
        text.append(chunk, static_cast<std::size_t>(count));
    }
}

// Turns a Failure or std::exception into text, so the child has a report to write before _exit;
// other thrown types are not caught here.
std::string guarded(const std::function<std::string()>& body) {
    try {
        return body();
    } catch (const Failure& failure) {
        return "exception: " + failure.Message();
    } catch (const std::exception& failure) {
        return std::string("exception: ") + failure.what();
    }
}

// The file system's identity follows the effective ids, which can be taken back afterwards.
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;
// Lets others search and read the working folder once the effective user is no longer its owner.
constexpr mode_t Searchable = 0755;

// Set only when the ids were really changed, so RegainPrivileges does nothing for a caller that
// was not root.
bool droppedPrivileges = false;

// A short write counts as failure, with no retry.
bool writeProcFile(const char* path, std::string_view text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

} // namespace

std::string Outcome(const std::function<void()>& action) {
    try {
        action();
        return "ok";
    } catch (const Failure& failure) {
        return failure.Message();
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

std::string RunInChild(const std::function<std::string()>& body) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        return "no pipe";
    }
    // Empties the stdio buffers first, so the child starts with none of the parent's pending
    // output.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(report[0]);
        writeAll(report[1], guarded(body));
        ::_exit(0);
    }
    ::close(report[1]);
    // With the parent's write end closed just above, readAll sees end of file once the child has
    // written and exited.
    std::string text = pid < 0 ? "no fork" : readAll(report[0]);
    ::close(report[0]);
    int status = 0;
    // A child killed by a signal, or one that cannot be reaped, gives "child died" even when it
    // had reported.
    if (pid > 0 && (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))) {
        return "child died";
    }
    return text;
}

OtherCopy::OtherCopy(const std::function<std::string()>& start) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        startOutcome = "no pipe";
        return;
    }
    std::fflush(nullptr);
    // On a failed fork pid stays -1, so the destructor kills nothing.
    pid = ::fork();
    if (pid == 0) {
        // Should the test itself die, the copy goes with it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(report[0]);
        writeAll(report[1], guarded(start));
        ::close(report[1]);
        // Never returns, so the child holds whatever start took until SIGKILL comes from the
        // destructor or from the parent's death.
        for (;;) {
            ::pause();
        }
    }
    ::close(report[1]);
    // End of file comes when the child closes its write end after reporting, so the constructor
    // returns while the child lives on.
    startOutcome = pid < 0 ? "no fork" : readAll(report[0]);
    ::close(report[0]);
}

// The waitpid reaps the killed child, so it does not linger as a zombie.
OtherCopy::~OtherCopy() {
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
}

std::string DropPrivileges() {
    if (::geteuid() != 0) {
        return ""; // file modes already apply
    }
    // The group goes first: once the effective user is nobody, setegid is no longer permitted.
    if (::chmod(".", Searchable) != 0 || ::setegid(NoGroup) != 0 || ::seteuid(Nobody) != 0) {
        return "cannot take the identity of an unprivileged user";
    }
    droppedPrivileges = true;
    return "";
}

void RegainPrivileges() {
    if (droppedPrivileges) {
        // The user comes back first, since as nobody the process may not change its group.
        static_cast<void>(::seteuid(0));
        static_cast<void>(::setegid(0));
        droppedPrivileges = false;
    }
}

std::string EnterPrivateMounts() {
    if (::unshare(CLONE_NEWNS) != 0) {
        // Without the privilege to mount, a user namespace of our own grants it for our own mounts.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return std::string("no mount namespace: ") + std::strerror(errno);
        }
        // Denying setgroups must come before gid_map, which an unprivileged process may not write
        // otherwise; its result is ignored.
        writeProcFile("/proc/self/setgroups", "deny");
        // Maps the caller's own ids to themselves, one id each, so files keep their owners inside
        // the namespace; for uid 1000 the line written is "1000 1000 1".
        if (!writeProcFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1")) {
            return "no user mapping in a user namespace";
        }
    }
    // Otherwise our mounts would be propagated to the rest of the machine.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("mounts cannot be made private: ") + std::strerror(errno);
    }
    return "";
}

} // namespace pellora::testing
