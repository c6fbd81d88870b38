#include "platform/core/SystemCalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace pellora {

namespace {

// openat takes its mode through "...", which a function pointer cannot name.
int openWithMode(int folder, const char* name, int flags, mode_t mode) {
    return ::openat(folder, name, flags, mode);
}

} // namespace

SystemCalls& FileSystemCalls() {
    static SystemCalls calls{openWithMode, ::write, ::pwrite, ::ftruncate, ::fsync, ::renameat, ::linkat};
    return calls;
}

} // namespace pellora
