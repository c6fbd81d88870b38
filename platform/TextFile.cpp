// Text files over POSIX descriptors.
//
// Replacing a file by writing a new one and renaming it over the old is the only way POSIX offers to
// change a file's content so that a crash or a power loss at any instant leaves either all of the
// old content or all of the new: rename is atomic, and forcing the new file onto the disk before
// the rename and the folder after it makes that order survive a power loss too.
#include "platform/TextFile.h"

#include "platform/IoError.h"
#include "platform/Paths.h"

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
};

TextFile::TextFile(std::string spelledName) : spelledName(std::move(spelledName)) {}

TextFile::~TextFile() {
    discardRewrite();
}

std::filesystem::path TextFile::nativePath() const {
    return NativePath(spelledName);
}

void TextFile::discardRewrite() noexcept {
    if (open && mode == TextFileMode::Writing) {
        ::unlinkat(open->folder.get(), open->newName.c_str(), 0);
    }
    open.reset();
    mode = TextFileMode::Closed;
}

void TextFile::Reset() {
    discardRewrite();
    const std::filesystem::path path = nativePath();
    auto file = std::make_unique<OpenFile>();
    file->file.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!file->file.valid()) {
        ThrowIoError(errno, path);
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

std::string TextFile::ReadLine() {
    if (mode != TextFileMode::Reading) {
        throw IoFailure(IoCode::FileNotOpenForInput);
    }
    std::string line;
    for (;;) {
        if (open->start == open->end && !fillBuffer()) {
            return line;
        }
        const std::string_view unread(open->buffer.data() + open->start, open->end - open->start);
        const std::size_t lineEnd = FindLineEnd(unread);
        if (lineEnd == std::string_view::npos) {
            line.append(unread);
            open->start = open->end;
            continue;
        }
        line.append(unread.substr(0, lineEnd));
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

void TextFile::Rewrite() {
    discardRewrite();
    const std::filesystem::path path = nativePath();
    const std::filesystem::path folderPath = folderOf(path);
    auto file = std::make_unique<OpenFile>();
    file->folder.reset(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!file->folder.valid()) {
        ThrowIoError(errno, folderPath, PathKind::Folder);
    }
    file->finalName = path.filename().string();

    // The rename would replace a read-only file as readily as any other, since it needs only the
    // folder to be writable; a player who made the record read-only means it to stay as it is.
    std::optional<mode_t> oldMode;
    {
        Descriptor existing(::openat(file->folder.get(), file->finalName.c_str(),
                                     O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (existing.valid()) {
            struct stat status {};
            if (::fstat(existing.get(), &status) == 0) {
                oldMode = status.st_mode & PermissionBits;
            }
        } else if (errno != ENOENT) {
            ThrowIoError(errno, path);
        }
    }

    for (int attempt = 0; attempt < RewriteNameAttempts && !file->file.valid(); ++attempt) {
        file->newName = file->finalName + std::string(RewriteInfix) + randomRewriteSuffix();
        file->file.reset(::openat(file->folder.get(), file->newName.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, NewFileMode));
        if (!file->file.valid() && errno != EEXIST) {
            ThrowIoError(errno, path);
        }
    }
    if (!file->file.valid()) {
        ThrowIoError(EEXIST, path);
    }
    if (oldMode) {
        // Best effort: some file systems keep no modes, and the content matters more than they.
        static_cast<void>(::fchmod(file->file.get(), *oldMode));
    }
    open = std::move(file);
    mode = TextFileMode::Writing;
}

void TextFile::flushBuffer() {
    std::size_t written = 0;
    while (written < open->end) {
        const ssize_t count = ::write(open->file.get(), open->buffer.data() + written, open->end - written);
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

void TextFile::commitRewrite() {
    const std::filesystem::path path = nativePath();
    flushBuffer();
    // A failed flush is final: the kernel may already have dropped the pages it could not write, so
    // a second fsync could succeed without the text being on the disk. The rewrite is abandoned.
    int error = ::fsync(open->file.get()) == 0 ? 0 : errno;
    if (error == 0) {
        error = open->file.close();
    }
    if (error == 0 && ::renameat(open->folder.get(), open->newName.c_str(), open->folder.get(),
                                 open->finalName.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        discardRewrite();
        ThrowIoError(error, path);
    }
    // The new content is in place now and there is nothing to discard whatever follows.
    error = ::fsync(open->folder.get()) == 0 ? 0 : errno;
    open.reset();
    mode = TextFileMode::Closed;
    if (error != 0) {
        ThrowIoError(error, path);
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
        commitRewrite();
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
