// I/O failures of the text file layer: the error codes the player's messages are made of, and the
// mapping from the operating system's errors to them.
//
// The codes are those of the game's messages, not Linux's errno values: 2 "File not found",
// 3 "Invalid filename", 5 "File access denied" and so on. IoCodeFromErrno documents how each errno
// becomes one of them.
#pragma once

#include "platform/core/Failure.h"

#include <filesystem>
#include <string>

namespace pellora {

namespace IoCode {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int SharingViolation = 32;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int FileLayerDiskFull = 101;
inline constexpr int FileNotOpen = 103;
inline constexpr int FileNotOpenForInput = 104;
inline constexpr int FileNotOpenForOutput = 105;
inline constexpr int InvalidNumericInput = 106;
inline constexpr int DiskFull = 112;
// Any errno without a code of its own is reported as this base plus the errno, so the number in the
// message still names the cause (EIO, errno 5, gives "I/O error 1005").
inline constexpr int OtherErrnoBase = 1000;
} // namespace IoCode

// The message the player reads for `code`: "File not found" (2), "Invalid filename" (3),
// "Too many open files" (4), "File access denied" (5), "Read beyond end of file" (100),
// "Disk full" (101), "Invalid numeric input" (106), and "I/O error <code>" for every other code.
// No full stop: the error box adds it.
std::string IoErrorMessage(int code);

// What the failing operation was working on, which decides what a missing entry means.
enum class PathKind {
    File,  // a missing entry is a missing file (2) unless the folder that should hold it is missing (3)
    Folder // a missing entry is a missing folder on the path (3)
};

// The code for `error` (an errno value) raised by an operation on `path`:
//   ENOENT: 2, or 3 when `path` is a folder or the folder that should hold the file is missing;
//   ENOTDIR, ENAMETOOLONG, ELOOP: 3 (the path cannot lead to a file);
//   EMFILE, ENFILE: 4;
//   EACCES, EPERM, EROFS, EISDIR: 5 (a folder where the file should be is refused like a locked file);
//   EWOULDBLOCK: 32 (only a lock held by another process gives it);
//   ENOSPC, EDQUOT: 112 (a full disk and an exhausted quota look the same to the player);
//   anything else: OtherErrnoBase + error.
// Looks at the file system (whether the folder exists) only for ENOENT on a file.
int IoCodeFromErrno(int error, const std::filesystem::path& path, PathKind kind = PathKind::File);

// A failed I/O operation: a Failure whose message is IoErrorMessage(code).
class IoFailure : public Failure {
public:
    explicit IoFailure(int code);
};

// Throws IoFailure(IoCodeFromErrno(error, path, kind)).
[[noreturn]] void ThrowIoError(int error, const std::filesystem::path& path, PathKind kind = PathKind::File);

} // namespace pellora
