// flock rather than fcntl record locks: a record lock belongs to the process and is dropped by any
// close of any descriptor of the folder, which the file layer opens and closes at every save.
#include "record/FolderLock.h"

#include "platform/core/IoError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pellora {
namespace {

// Returns 0 or the errno of the failed flock.
int lockFolder(int descriptor, int operation) {
    int result = 0;
    do {
        result = ::flock(descriptor, operation);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

bool cannotLock(int error) {
    return error == ENOLCK || error == EBADF || error == EOPNOTSUPP;
}

} // namespace

FolderLock::~FolderLock() {
    if (Held()) {
        ::close(descriptor);
    }
}

void FolderLock::holdShared() {
    // Waits at most for another copy's save. Should the file system refuse even a shared lock, the
    // copies go unguarded rather than unable to save.
    if (lockFolder(descriptor, LOCK_SH) != 0) {
        lockable = false;
    }
}

void FolderLock::Hold(const std::filesystem::path& folderPath, const std::function<void()>& whileAlone) {
    if (Held()) {
        return;
    }
    const int opened = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) {
        ThrowIoError(errno, folderPath, PathKind::Folder);
    }
    descriptor = opened;
    folder = folderPath;
    lockable = true;

    const int error = lockFolder(descriptor, LOCK_EX | LOCK_NB);
    if (error == 0) {
        struct BackToShared {
            FolderLock* lock;
            ~BackToShared() { lock->holdShared(); }
        } backToShared{this};
        whileAlone();
    } else if (error == EWOULDBLOCK) {
        holdShared();
    } else if (cannotLock(error)) {
        lockable = false;
    } else {
        ::close(descriptor);
        descriptor = -1;
        ThrowIoError(error, folderPath, PathKind::Folder);
    }
}

FolderLock::Exclusive FolderLock::TakeExclusive() {
    if (!lockable) {
        return Exclusive(nullptr);
    }
    const int error = lockFolder(descriptor, LOCK_EX | LOCK_NB);
    if (error == 0) {
        return Exclusive(this);
    }
    if (cannotLock(error)) {
        lockable = false;
        return Exclusive(nullptr);
    }
    // Linux lets go of the shared hold before it tries for the exclusive one and does not give it
    // back when that fails, so it is taken again here. In that instant another copy may save; two
    // copies saving at the same instant can therefore both fail or one succeed, never both.
    holdShared();
    ThrowIoError(error, folder, PathKind::Folder);
}

FolderLock::Exclusive::~Exclusive() {
    if (lock != nullptr) {
        lock->holdShared();
    }
}

void FolderLock::Release() {
    if (!Held()) {
        return;
    }
    const int closing = descriptor;
    descriptor = -1;
    if (::close(closing) != 0) {
        ThrowIoError(errno, folder, PathKind::Folder);
    }
}

} // namespace pellora
