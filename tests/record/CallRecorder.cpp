/*
 * Records every folder-changing call a save makes by swapping the FileSystemCalls() table for the
 * static functions of Calls. Those functions reach the one live recorder through a file-scope
 * pointer, forward to the saved real table, and append a FileOp to its trace. The recorder keeps
 * three maps in step with the calls: names to recorder file numbers (through create, rename and
 * link), descriptors to file numbers, and each descriptor's write() position. The constructor
 * numbers the starting names and installs the table, and the destructor puts the real table back.
 * fsync is the one call never forwarded.
 */
#include "CallRecorder.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <utility>

namespace pellora::crashstates {

namespace {

// The installed functions are plain static functions with no object of their own, so they find the
// recorder here. It is set by the constructor and cleared by the destructor.
CallRecorder* active = nullptr;

} // namespace

// Text for one call in the messages CrashStates builds. For example, a 3-byte write at offset 5 of
// file 2 reads "write 3 bytes at 5 of file 2".
std::string Describe(const FileOp& op) {
    const std::string file = "file " + std::to_string(op.file);
    switch (op.kind) {
    case OpKind::Create:
        return "create " + op.name + " as " + file;
    case OpKind::Write:
        return "write " + std::to_string(op.bytes.size()) + " bytes at " + std::to_string(op.offset) +
               " of " + file;
    case OpKind::Resize:
        return "resize " + file + " to " + std::to_string(op.length);
    case OpKind::FlushFile:
        return "flush " + file;
    case OpKind::FlushFolder:
        return "flush the folder";
    case OpKind::Rename:
        return "rename " + op.name + " to " + op.to;
    case OpKind::Link:
        return "link " + op.name + " as " + op.to;
    }
    // Reached only for a kind value outside the enumeration.
    return "?";
}

struct Calls {
    static CallRecorder& r() { return *active; }

    // Fields not named here keep their defaults, so a Resize built from O_TRUNC has length 0.
    static FileOp op(OpKind kind, int file = -1, std::string name = "", std::string to = "") {
        FileOp made{};
        made.kind = kind;
        made.file = file;
        made.name = std::move(name);
        made.to = std::move(to);
        return made;
    }

    // Stamps the call with the recorder's BeforeSave setting at the moment it is made.
    static void record(FileOp op) {
        op.beforeSave = r().beforeSave;
        r().trace.push_back(std::move(op));
    }

    // Throws logic_error for a descriptor opened outside the recorder, for instance one opened
    // before it was installed.
    static int file(int descriptor) {
        const auto found = r().descriptors.find(descriptor);
        if (found == r().descriptors.end()) {
            throw std::logic_error("a call on a descriptor the recorder never saw open");
        }
        return found->second;
    }

    // A refused create fails before the real call, so no file appears. Opening a name the recorder
    // does not know without O_CREAT makes names.at throw out_of_range.
    static int openat(int folder, const char* name, int flags, mode_t mode) {
        if ((flags & O_CREAT) != 0 && r().refuseNewFiles) {
            errno = EACCES;
            return -1;
        }
        const bool existed = r().names.count(name) != 0;
        const int descriptor = r().real.openat(folder, name, flags, mode);
        if (descriptor < 0) {
            return descriptor;
        }
        // O_CREAT on a name already known is not a new file, so it gives no Create and keeps the
        // file's number.
        if ((flags & O_CREAT) != 0 && !existed) {
            const int made = r().nextFile++;
            r().names[name] = made;
            record(op(OpKind::Create, made, name));
        }
        r().descriptors[descriptor] = r().names.at(name);
        // Every open starts the write() position at 0, whatever the file already holds.
        r().offsets[descriptor] = 0;
        // O_TRUNC is recorded as a resize to length 0, after any Create for the same open.
        if ((flags & O_TRUNC) != 0) {
            record(op(OpKind::Resize, r().descriptors[descriptor]));
        }
        return descriptor;
    }

    // Only the bytes the real call reports written are recorded, and the position moves by that
    // count. A failed or zero-length write records nothing.
    static ssize_t write(int descriptor, const void* bytes, std::size_t count) {
        const ssize_t written = r().real.write(descriptor, bytes, count);
        if (written > 0) {
            off_t& offset = r().offsets[descriptor];
            FileOp write = op(OpKind::Write, file(descriptor));
            write.offset = offset;
            write.bytes.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(written));
            record(std::move(write));
            offset += written;
        }
        return written;
    }

    // pwrite names its own offset and leaves the tracked position alone, as the real call leaves
    // the file position.
    static ssize_t pwrite(int descriptor, const void* bytes, std::size_t count, off_t offset) {
        const ssize_t written = r().real.pwrite(descriptor, bytes, count, offset);
        if (written > 0) {
            FileOp write = op(OpKind::Write, file(descriptor));
            write.offset = offset;
            write.bytes.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(written));
            record(std::move(write));
        }
        return written;
    }

    // Recorded only when the real call succeeds.
    static int ftruncate(int descriptor, off_t length) {
        const int result = r().real.ftruncate(descriptor, length);
        if (result == 0) {
            FileOp resize = op(OpKind::Resize, file(descriptor));
            resize.length = length;
            record(std::move(resize));
        }
        return result;
    }

    // Only written down (see CallRecorder.h).
    static int fsync(int descriptor) {
        struct stat status {};
        if (::fstat(descriptor, &status) != 0) {
            return -1;
        }
        record(S_ISDIR(status.st_mode) ? op(OpKind::FlushFolder) : op(OpKind::FlushFile, file(descriptor)));
        return 0;
    }

    // The maps change only after the real rename succeeds. A rename onto a known name replaces
    // that name's file, and an unknown source makes names.at throw.
    static int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
        const int result = r().real.renameat(fromFolder, from, toFolder, to);
        if (result == 0) {
            r().names[to] = r().names.at(from);
            r().names.erase(from);
            record(op(OpKind::Rename, -1, from, to));
        }
        return result;
    }

    // A refused link fails before the real call. A successful link keeps the source name and adds
    // the new name for the same file.
    static int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
        if (r().refuseHardLinks) {
            errno = EPERM;
            return -1;
        }
        const int result = r().real.linkat(fromFolder, from, toFolder, to, flags);
        if (result == 0) {
            r().names[to] = r().names.at(from);
            record(op(OpKind::Link, -1, from, to));
        }
        return result;
    }
};

// The real table is copied before anything is replaced, and a second recorder throws before
// installing anything. Starting names get 0, 1, … in the map's sorted order, the numbering
// CrashStates gives the same folder.
CallRecorder::CallRecorder(const Folder& start) : real(FileSystemCalls()) {
    if (active != nullptr) {
        throw std::logic_error("one call recorder at a time");
    }
    for (const auto& entry : start) {
        names[entry.first] = nextFile++;
    }
    active = this;
    // Aggregate initialisation fills SystemCalls by position, so these functions must stay in the
    // order of its members.
    FileSystemCalls() = SystemCalls{Calls::openat, Calls::write,    Calls::pwrite, Calls::ftruncate,
                                    Calls::fsync,  Calls::renameat, Calls::linkat};
}

// The real table goes back before active is cleared.
CallRecorder::~CallRecorder() {
    FileSystemCalls() = real;
    active = nullptr;
}

} // namespace pellora::crashstates
