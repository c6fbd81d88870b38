// Watching a step for what a file of any size or kind must not cost: bytes read without end, or a
// wait that never ends.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

namespace pellora::testing {

// Every byte this process has read through read() and its kin so far (the rchar of /proc/self/io).
inline std::uint64_t BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string name;
    std::uint64_t value = 0;
    while (io >> name >> value) {
        if (name == "rchar:") {
            return value;
        }
    }
    return 0;
}

// Ends the test process with SIGALRM should the guarded step still be running after `seconds`: a
// step that blocks for good then fails its test instead of hanging the suite. Not a time limit on
// a slow machine: the allowance is many times what the step takes.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds) { ::alarm(seconds); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

inline constexpr unsigned HangAllowanceSeconds = 30;

} // namespace pellora::testing
