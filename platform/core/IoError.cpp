// The messages are the ones players of the game have always read; the codes behind them come from
// the system the game first ran on, so Linux's errno values are translated rather than shown.
#include "platform/core/IoError.h"

#include <cerrno>
#include <system_error>

namespace pellora {

std::string IoErrorMessage(int code) {
    switch (code) {
    case IoCode::FileNotFound:
        return "File not found";
    case IoCode::PathNotFound:
        return "Invalid filename";
    case IoCode::TooManyOpenFiles:
        return "Too many open files";
    case IoCode::AccessDenied:
        return "File access denied";
    case IoCode::ReadBeyondEnd:
        return "Read beyond end of file";
    case IoCode::FileLayerDiskFull:
        return "Disk full";
    case IoCode::InvalidNumericInput:
        return "Invalid numeric input";
    default:
        return "I/O error " + std::to_string(code);
    }
}

namespace {

// Linux answers ENOENT both for a missing file and for a missing folder on its path; the player is
// told which, so the folder that should hold the file is looked at.
bool folderMissing(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    std::error_code ignored;
    return !std::filesystem::is_directory(folder, ignored);
}

} // namespace

int IoCodeFromErrno(int error, const std::filesystem::path& path, PathKind kind) {
    switch (error) {
    case ENOENT:
        if (kind == PathKind::Folder || folderMissing(path)) {
            return IoCode::PathNotFound;
        }
        return IoCode::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return IoCode::PathNotFound;
    case EMFILE:
    case ENFILE:
        return IoCode::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return IoCode::AccessDenied;
    case EWOULDBLOCK:
        return IoCode::SharingViolation;
    case ENOSPC:
    case EDQUOT:
        return IoCode::DiskFull;
    default:
        return IoCode::OtherErrnoBase + error;
    }
}

IoFailure::IoFailure(int code) : Failure(IoErrorMessage(code)) {}

void ThrowIoError(int error, const std::filesystem::path& path, PathKind kind) {
    throw IoFailure(IoCodeFromErrno(error, path, kind));
}

} // namespace pellora
