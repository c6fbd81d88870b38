// The system calls by which a rewrite of a text file changes the disk, reached through one table so
// that a test can make any of them fail at a chosen call (a flush to the disk, a rename, a folder that
// takes no new file) without a file system that really fails. The game never changes the table.
#pragma once

#include <cstddef>
#include <sys/types.h>

namespace pellora {

struct SystemCalls {
    int (*openat)(int folder, const char* name, int flags, mode_t mode);
    ssize_t (*write)(int descriptor, const void* bytes, std::size_t count);
    ssize_t (*pwrite)(int descriptor, const void* bytes, std::size_t count, off_t offset);
    int (*ftruncate)(int descriptor, off_t length);
    int (*fsync)(int descriptor);
    int (*renameat)(int fromFolder, const char* from, int toFolder, const char* to);
    int (*linkat)(int fromFolder, const char* from, int toFolder, const char* to, int flags);
};

// The table the text files call through: the real calls, unless a test has replaced some of them.
SystemCalls& FileSystemCalls();

} // namespace pellora
