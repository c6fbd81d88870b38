// Text files over POSIX descriptors.
//
// Replacing a file by writing a new one and renaming it over the old is the only way POSIX offers to
// change a file's content so that a kill or a power loss at any instant leaves either all of the
// old content or all of the new: rename is atomic, and forcing the new file onto the disk before
// the rename and the folder after it makes that order survive a power loss too, whatever the disk
// does with writes not yet flushed (bytes landing without the size, or torn inside a sector).
//
// A folder that takes no new file leaves only the file itself to write, and a reader counts only its
// first line. Each step is forced onto the disk before the next, so that neither a kill nor a power
// loss can show a reader anything but the old line or the new one, as long as the new line lands
// whole: it is written by one call at the start of the file, inside one 512-byte sector, and a disk
// that tears a sector's bytes can still mix the two lines. The steps:
//   grow   a longer text first makes the file as long as it, and only when the old line ends (with
//          CR or Ctrl-Z) within the old bytes: the zeros after it are beyond the line;
//   write  the new text over the start; a shorter one leaves the old bytes after its line end;
//   cut    a shorter text then has the file cut to its length.
// An old line with no end in the file has nothing to protect it from the bytes after it, so a longer
// text is written over it without growing first: that holds against a kill, which cannot split the
// call, but a power loss may keep its bytes without the file's new size, a line of neither record.
#include "platform/core/TextFile.h"

#include "platform/core/IoError.h"
#include "platform/core/Paths.h"
#include "platform/core/SystemCalls.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace pellora {

std::size_t FindLineEnd(std::string_view bytes) {
    constexpr char lineEnders[] = {CarriageReturn, CtrlZ, '\0'};
    return bytes.find_first_of(lineEnders);
}

namespace {

constexpr std::string_view RewriteInfix = ".new-";
constexpr std::size_t RewriteSuffixLength = 6;
constexpr std::string_view RewriteSuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Names are drawn at random, so a clash means another rewrite is racing us; this many in a row
// would mean something else is filling the folder.
constexpr int RewriteNameAttempts = 100;
constexpr mode_t NewFileMode = 0666;
constexpr mode_t PermissionBits = 07777;
// Bytes copied at a time when an old file is kept by copying it.
constexpr std::size_t CopyChunk = 65536;

// Owns one descriptor. Closing it through close() lets the caller see the error; the destructor
// cannot report one and is only for paths that are failing anyway.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // Takes `newFd` in place of the one owned so far, which is closed unreported.
    void reset(int newFd) {
        if (fd >= 0) {
            ::close(fd);
        }
        fd = newFd;
    }

    int get() const { return fd; }
    bool valid() const { return fd >= 0; }

    // Gives the descriptor up to the caller, who closes it.
    int release() {
        const int released = fd;
        fd = -1;
        return released;
    }

    // Returns 0, or the errno of a failed close. The descriptor is gone either way: Linux releases
    // it even when close reports an error, so a retry could close someone else's descriptor.
    int close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd = -1;
};

std::string randomRewriteSuffix() {
    // Not the game's generator: drawing from it would change the balls the player gets.
    static std::mt19937 engine{
        static_cast<std::uint32_t>(::getpid() ^ std::chrono::steady_clock::now().time_since_epoch().count())};
    std::uniform_int_distribution<std::size_t> pick(0, RewriteSuffixLetters.size() - 1);
    std::string suffix(RewriteSuffixLength, ' ');
    for (char& c : suffix) {
        c = RewriteSuffixLetters[pick(engine)];
    }
    return suffix;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// A new file under a fresh name "<base>.new-XXXXXX" in `folder`: its descriptor, or -1 with errno set.
int createUnique(int folder, const std::string& base, std::string& name) {
    for (int attempt = 0; attempt < RewriteNameAttempts; ++attempt) {
        name = base + std::string(RewriteInfix) + randomRewriteSuffix();
        const int created = FileSystemCalls().openat(
            folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, NewFileMode);
        if (created >= 0 || errno != EEXIST) {
            return created;
        }
    }
    errno = EEXIST;
    return -1;
}

// The errors that say the folder takes no new file, whatever the file in it allows.
bool folderRefusesNewFiles(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// The errors of a link that the file system keeps no hard links for (FAT, some network shares).
bool noHardLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == EMLINK;
}

// Copies the bytes of `from` into a new file `copyName` in `folder` and forces it onto the disk.
// Returns 0, or the errno of the failed step (EACCES for anything but a regular file); a copy that
// failed is removed.
int copyToNewFile(int folder, const std::string& from, std::string& copyName) {
    Descriptor source(::openat(folder, from.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!source.valid()) {
        return errno;
    }
    struct stat status {};
    if (::fstat(source.get(), &status) != 0) {
        return errno;
    }
    if (!S_ISREG(status.st_mode)) {
        return EACCES;
    }
    Descriptor copy(createUnique(folder, from, copyName));
    if (!copy.valid()) {
        return errno;
    }
    std::vector<char> chunk(CopyChunk);
    int error = 0;
    for (;;) {
        const ssize_t count = ::read(source.get(), chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            error = count < 0 ? errno : 0;
            break;
        }
        std::size_t written = 0;
        while (error == 0 && written < static_cast<std::size_t>(count)) {
            const ssize_t done = FileSystemCalls().write(copy.get(), chunk.data() + written,
                                                         static_cast<std::size_t>(count) - written);
            if (done < 0 && errno != EINTR) {
                error = errno;
            } else if (done > 0) {
                written += static_cast<std::size_t>(done);
            }
        }
        if (error != 0) {
            break;
        }
    }
    if (error == 0) {
        error = FileSystemCalls().fsync(copy.get()) == 0 ? 0 : errno;
    }
    if (error == 0) {
        error = copy.close();
    }
    if (error != 0) {
        ::unlinkat(folder, copyName.c_str(), 0);
    }
    return error;
}

// Forces the bytes of the file `name` in `folder` onto the disk. Returns 0, or the errno of the
// failed step. Only a regular file has bytes of its own to lose; anything else is left unopened, as
// opening a device can do things of its own.
int flushNamedFile(int folder, const std::string& name) {
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno;
    }
    if (!S_ISREG(status.st_mode)) {
        return 0;
    }
    Descriptor file(FileSystemCalls().openat(folder, name.c_str(),
                                             O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW, 0));
    if (!file.valid()) {
        if (errno != EACCES) {
            return errno;
        }
        // A file the player may not read, kept for that very reason: only a flush of the whole file
        // system reaches it.
        return ::syncfs(folder) == 0 ? 0 : errno;
    }
    if (FileSystemCalls().fsync(file.get()) != 0) {
        return errno;
    }
    return file.close();
}

// Whether the first line of the file `name` in `folder` ends (by the line rule) within its first
// `size` bytes, so that whatever follows them is beyond the line. False when it cannot be read.
bool firstLineEndsWithin(int folder, const std::string& name, std::size_t size) {
    Descriptor file(::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.valid()) {
        return false;
    }
    std::string bytes(size, '\0');
    std::size_t read = 0;
    while (read < size) {
        const ssize_t count = ::pread(file.get(), bytes.data() + read, size - read, static_cast<off_t>(read));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        read += static_cast<std::size_t>(count);
    }
    bytes.resize(read);
    return FindLineEnd(bytes) != std::string_view::npos;
}

// Sets the file's length and forces it onto the disk. Returns 0, or the errno of the failed step.
int resizeOnDisk(int file, off_t length) {
    if (FileSystemCalls().ftruncate(file, length) != 0 || FileSystemCalls().fsync(file) != 0) {
        return errno;
    }
    return 0;
}

} // namespace

struct TextFile::OpenFile {
    Descriptor file;
    std::array<char, BufferSize> buffer{};
    std::size_t start = 0;  // reading: next unread byte of buffer
    std::size_t end = 0;    // reading: end of the bytes read; writing: end of the bytes waiting
    bool textEnded = false; // a Ctrl-Z was met: nothing after it is text

    // Writing only: the folder the rename happens in, held open so that the new file, the rename
    // and the folder flush all concern the same folder.
    Descriptor folder;
    std::string newName;
    std::string finalName;
    OldContent old = OldContent::Replace;
    // In place: `file` is the file itself, and the text waits here until Close.
    bool inPlace = false;
    std::string heldText;
};

TextFile::TextFile(std::string spelledName) : spelledName(std::move(spelledName)) {}

TextFile::~TextFile() {
    discardRewrite();
}

std::filesystem::path TextFile::nativePath() const {
    return NativePath(spelledName);
}

void TextFile::discardRewrite() noexcept {
    if (open && mode == TextFileMode::Writing && !open->inPlace) {
        ::unlinkat(open->folder.get(), open->newName.c_str(), 0);
    }
    open.reset();
    mode = TextFileMode::Closed;
}

void TextFile::Reset() {
    discardRewrite();
    const std::filesystem::path path = nativePath();
    auto file = std::make_unique<OpenFile>();
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    file->file.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file->file.valid()) {
        // ENXIO: a socket, or a device without its driver; like any other special file, no text file.
        ThrowIoError(errno == ENXIO ? EACCES : errno, path);
    }
    // A FIFO or a device would stream forever, a folder never reads: none of them holds a text.
    struct stat status {};
    if (::fstat(file->file.get(), &status) != 0) {
        ThrowIoError(errno, path);
    }
    if (!S_ISREG(status.st_mode)) {
        throw IoFailure(IoCode::AccessDenied);
    }
    open = std::move(file);
    mode = TextFileMode::Reading;
}

bool TextFile::fillBuffer() {
    if (open->textEnded) {
        return false;
    }
    ssize_t count = 0;
    do {
        count = ::read(open->file.get(), open->buffer.data(), open->buffer.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        ThrowIoError(errno, nativePath());
    }
    open->start = 0;
    open->end = static_cast<std::size_t>(count);
    return count > 0;
}

TextLine TextFile::ReadLine(std::size_t maxLength) {
    if (mode != TextFileMode::Reading) {
        throw IoFailure(IoCode::FileNotOpenForInput);
    }
    TextLine line;
    for (;;) {
        if (open->start == open->end && !fillBuffer()) {
            return line;
        }
        const std::string_view unread(open->buffer.data() + open->start, open->end - open->start);
        const std::size_t lineEnd = FindLineEnd(unread);
        const std::size_t lineBytes = lineEnd == std::string_view::npos ? unread.size() : lineEnd;
        const std::size_t room = maxLength - line.text.size();
        if (lineBytes > room) {
            line.text.append(unread.substr(0, room));
            open->start += room;
            line.cut = true;
            return line;
        }
        if (lineEnd == std::string_view::npos) {
            line.text.append(unread);
            open->start = open->end;
            continue;
        }
        line.text.append(unread.substr(0, lineEnd));
        open->start += lineEnd;
        if (unread[lineEnd] == CtrlZ) {
            open->textEnded = true;
            open->start = open->end;
            return line;
        }
        ++open->start;
        // The LF of a CR LF may be the first byte of the next buffer.
        if (open->start == open->end && !fillBuffer()) {
            return line;
        }
        if (open->buffer[open->start] == LineFeed) {
            ++open->start;
        }
        return line;
    }
}

void TextFile::Rewrite(OldContent old) {
    discardRewrite();
    const std::filesystem::path path = nativePath();
    const std::filesystem::path folderPath = folderOf(path);
    auto file = std::make_unique<OpenFile>();
    file->folder.reset(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!file->folder.valid()) {
        ThrowIoError(errno, folderPath, PathKind::Folder);
    }
    file->finalName = path.filename().string();
    file->old = old;

    // The rename would replace a read-only file as readily as any other, since it needs only the
    // folder to be writable; a player who made the record read-only means it to stay as it is. Only a
    // regular file is opened to find out: opening a device can do things of its own, and a FIFO or a
    // socket is simply replaced.
    std::optional<mode_t> oldMode;
    Descriptor existing;
    struct stat status {};
    if (::fstatat(file->folder.get(), file->finalName.c_str(), &status, 0) == 0) {
        if (S_ISDIR(status.st_mode)) {
            ThrowIoError(EISDIR, path);
        }
        if (S_ISREG(status.st_mode)) {
            existing.reset(FileSystemCalls().openat(file->folder.get(), file->finalName.c_str(),
                                                    O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0));
            if (!existing.valid()) {
                ThrowIoError(errno, path);
            }
            oldMode = status.st_mode & PermissionBits;
        }
    } else if (errno != ENOENT) {
        ThrowIoError(errno, path);
    }

    file->file.reset(createUnique(file->folder.get(), file->finalName, file->newName));
    if (!file->file.valid()) {
        const int error = errno;
        // A folder the player may not write can still hold a record they may: the file itself takes
        // the new text, as it always could before saves went through a new file.
        if (!folderRefusesNewFiles(error) || !existing.valid() || old == OldContent::KeepAsBackup) {
            ThrowIoError(error, path);
        }
        file->file.reset(existing.release());
        file->inPlace = true;
        file->newName.clear();
    } else if (oldMode) {
        // Best effort: some file systems keep no modes, and the content matters more than they.
        static_cast<void>(::fchmod(file->file.get(), *oldMode));
    }
    open = std::move(file);
    mode = TextFileMode::Writing;
}

void TextFile::flushBuffer() {
    if (open->inPlace) {
        open->heldText.append(open->buffer.data(), open->end);
        open->end = 0;
        return;
    }
    std::size_t written = 0;
    while (written < open->end) {
        const ssize_t count =
            FileSystemCalls().write(open->file.get(), open->buffer.data() + written, open->end - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            discardRewrite();
            ThrowIoError(error, nativePath());
        }
        written += static_cast<std::size_t>(count);
    }
    open->end = 0;
}

void TextFile::Write(std::string_view text) {
    if (mode != TextFileMode::Writing) {
        throw IoFailure(IoCode::FileNotOpenForOutput);
    }
    while (!text.empty()) {
        if (open->end == open->buffer.size()) {
            flushBuffer();
        }
        const std::size_t count = std::min(text.size(), open->buffer.size() - open->end);
        std::copy_n(text.data(), count, open->buffer.data() + open->end);
        open->end += count;
        text.remove_prefix(count);
    }
}

void TextFile::WriteLineEnd() {
    Write("\r\n");
}

void TextFile::keepOldAsBackup() {
    // Linked, not copied: the old file may be huge, and one link is one atomic step that a kill
    // cannot leave half done. The link itself goes in under a passing name and is renamed over the
    // backup, so an older backup is replaced at once or not at all. A link shares the old file's
    // bytes rather than copying them, and the player may have written them a moment ago, not yet on
    // the disk: they are forced there before the folder flush that makes the backup's name last, so a
    // power loss leaves the backup whole or the older one. A copy is forced onto the disk as it is made.
    const int folder = open->folder.get();
    const std::string& oldName = open->finalName;
    std::string keptName;
    int error = EEXIST;
    for (int attempt = 0; attempt < RewriteNameAttempts && error == EEXIST; ++attempt) {
        keptName = oldName + std::string(RewriteInfix) + randomRewriteSuffix();
        error =
            FileSystemCalls().linkat(folder, oldName.c_str(), folder, keptName.c_str(), 0) == 0 ? 0 : errno;
    }
    if (error == ENOENT) {
        return; // nothing to keep: the file is gone
    }
    if (error == 0) {
        error = flushNamedFile(folder, keptName);
        if (error != 0) {
            ::unlinkat(folder, keptName.c_str(), 0);
        }
    } else if (noHardLinks(error)) {
        error = copyToNewFile(folder, oldName, keptName);
    }
    const std::string backupName = oldName + std::string(BackupSuffix);
    if (error == 0 && FileSystemCalls().renameat(folder, keptName.c_str(), folder, backupName.c_str()) != 0) {
        error = errno;
        ::unlinkat(folder, keptName.c_str(), 0);
    }
    // The backup must be on the disk before the file it keeps can be replaced.
    if (error == 0 && FileSystemCalls().fsync(folder) != 0) {
        error = errno;
    }
    if (error != 0) {
        discardRewrite();
        ThrowIoError(error, nativePath());
    }
}

void TextFile::commitRewrite() {
    const std::filesystem::path path = nativePath();
    flushBuffer();
    // A failed flush is final: the kernel may already have dropped the pages it could not write, so
    // a second fsync could succeed without the text being on the disk. The rewrite is abandoned.
    int error = FileSystemCalls().fsync(open->file.get()) == 0 ? 0 : errno;
    if (error == 0) {
        error = open->file.close();
    }
    if (error == 0 && open->old == OldContent::KeepAsBackup) {
        keepOldAsBackup();
    }
    if (error == 0 && FileSystemCalls().renameat(open->folder.get(), open->newName.c_str(),
                                                 open->folder.get(), open->finalName.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        discardRewrite();
        ThrowIoError(error, path);
    }
    // The new content is in place now and there is nothing to discard whatever follows.
    error = FileSystemCalls().fsync(open->folder.get()) == 0 ? 0 : errno;
    open.reset();
    mode = TextFileMode::Closed;
    if (error != 0) {
        throw NotDurable(IoCodeFromErrno(error, path));
    }
}

void TextFile::commitInPlace() {
    // Written over the old text rather than after emptying the file, so that no instant shows an
    // empty file; the order of the steps and what each keeps are told at the top of this file. A step
    // that fails before the new text is written leaves the old content as it was.
    const std::filesystem::path path = nativePath();
    flushBuffer();
    const std::string& text = open->heldText;
    const int file = open->file.get();
    const auto newSize = static_cast<off_t>(text.size());
    struct stat status {};
    if (::fstat(file, &status) != 0) {
        const int error = errno;
        discardRewrite();
        ThrowIoError(error, path);
    }
    const off_t oldSize = status.st_size;
    const bool grow = newSize > oldSize && firstLineEndsWithin(open->folder.get(), open->finalName,
                                                               static_cast<std::size_t>(oldSize));
    const auto fail = [&](int error) {
        if (grow) {
            static_cast<void>(FileSystemCalls().ftruncate(file, oldSize));
        }
        discardRewrite();
        ThrowIoError(error, path);
    };
    if (grow) {
        if (const int error = resizeOnDisk(file, newSize); error != 0) {
            fail(error);
        }
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = FileSystemCalls().pwrite(file, text.data() + written, text.size() - written,
                                                       static_cast<off_t>(written));
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        written += static_cast<std::size_t>(count);
    }
    // From here the new line is what every reader finds. A failed flush stops before the cut: a cut
    // on the disk without the text could leave a shortened old line.
    int error = FileSystemCalls().fsync(file) == 0 ? 0 : errno;
    if (error == 0 && newSize < oldSize) {
        error = resizeOnDisk(file, newSize);
    }
    if (const int closeError = open->file.close(); error == 0) {
        error = closeError;
    }
    open.reset();
    mode = TextFileMode::Closed;
    if (error != 0) {
        throw NotDurable(IoCodeFromErrno(error, path));
    }
}

void TextFile::Close() {
    switch (mode) {
    case TextFileMode::Closed:
        throw IoFailure(IoCode::FileNotOpen);
    case TextFileMode::Reading: {
        const int error = open->file.close();
        open.reset();
        mode = TextFileMode::Closed;
        if (error != 0) {
            ThrowIoError(error, nativePath());
        }
        return;
    }
    case TextFileMode::Writing:
        if (open->inPlace) {
            commitInPlace();
        } else {
            commitRewrite();
        }
        return;
    }
}

void TextFile::DiscardUnfinishedRewrites() const {
    const std::filesystem::path path = nativePath();
    const std::string prefix = path.filename().string() + std::string(RewriteInfix);
    std::error_code error;
    std::filesystem::directory_iterator entries(folderOf(path), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        const bool leftOver =
            name.size() == prefix.size() + RewriteSuffixLength && name.starts_with(prefix) &&
            name.find_first_not_of(RewriteSuffixLetters, prefix.size()) == std::string::npos;
        if (leftOver) {
            std::error_code ignored;
            std::filesystem::remove(entries->path(), ignored);
        }
    }
}

} // namespace pellora
