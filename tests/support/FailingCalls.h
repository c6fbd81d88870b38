// Makes chosen system calls of the text files fail while it lives: the nth call of a kind, counted
// from the guard's making, fails with the chosen errno instead of running; every other call runs for
// real. One guard at a time.
#pragma once

#include "platform/core/SystemCalls.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <utility>
#include <vector>

namespace pellora::testing {

enum class Call { Openat, Write, Pwrite, Ftruncate, Fsync, Renameat, Linkat };
inline constexpr std::size_t CallKinds = 7;

struct Fault {
    Call call;
    int nth; // 1 for the first call of that kind
    int error;
};

namespace detail {

struct FaultState {
    std::vector<Fault> faults;
    std::array<int, CallKinds> counts{};
    SystemCalls real{};
};

inline FaultState* activeFaults = nullptr;

// Counts the call; true when it is to fail, with errno set.
inline bool failsNow(Call call) {
    int& count = activeFaults->counts[static_cast<std::size_t>(call)];
    ++count;
    for (const Fault& fault : activeFaults->faults) {
        if (fault.call == call && fault.nth == count) {
            errno = fault.error;
            return true;
        }
    }
    return false;
}

inline int openat(int folder, const char* name, int flags, mode_t mode) {
    return failsNow(Call::Openat) ? -1 : activeFaults->real.openat(folder, name, flags, mode);
}
inline ssize_t write(int descriptor, const void* bytes, std::size_t count) {
    return failsNow(Call::Write) ? -1 : activeFaults->real.write(descriptor, bytes, count);
}
inline ssize_t pwrite(int descriptor, const void* bytes, std::size_t count, off_t offset) {
    return failsNow(Call::Pwrite) ? -1 : activeFaults->real.pwrite(descriptor, bytes, count, offset);
}
inline int ftruncate(int descriptor, off_t length) {
    return failsNow(Call::Ftruncate) ? -1 : activeFaults->real.ftruncate(descriptor, length);
}
inline int fsync(int descriptor) {
    return failsNow(Call::Fsync) ? -1 : activeFaults->real.fsync(descriptor);
}
inline int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    return failsNow(Call::Renameat) ? -1 : activeFaults->real.renameat(fromFolder, from, toFolder, to);
}
inline int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    return failsNow(Call::Linkat) ? -1 : activeFaults->real.linkat(fromFolder, from, toFolder, to, flags);
}

} // namespace detail

class FailingCalls {
public:
    explicit FailingCalls(std::vector<Fault> faults) {
        state_.faults = std::move(faults);
        state_.real = FileSystemCalls();
        detail::activeFaults = &state_;
        FileSystemCalls() = SystemCalls{detail::openat, detail::write,    detail::pwrite, detail::ftruncate,
                                        detail::fsync,  detail::renameat, detail::linkat};
    }
    ~FailingCalls() {
        FileSystemCalls() = state_.real;
        detail::activeFaults = nullptr;
    }
    FailingCalls(const FailingCalls&) = delete;
    FailingCalls& operator=(const FailingCalls&) = delete;

    // The calls of that kind made since the guard was made, failed ones included.
    int Count(Call call) const { return state_.counts[static_cast<std::size_t>(call)]; }

private:
    detail::FaultState state_;
};

} // namespace pellora::testing
