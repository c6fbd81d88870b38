#include "CrashStates.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <utility>

namespace pellora::crashstates {

namespace {

// More calls left unflushed at one point than this would make the subsets too many to replay in
// seconds; no save comes near it.
constexpr std::size_t MaxUnflushed = 12;
constexpr std::size_t MaxSectorsPerWrite = 8;

CallRecorder* active = nullptr;

bool isFlush(const FileOp& op) {
    return op.kind == OpKind::FlushFile || op.kind == OpKind::FlushFolder;
}

bool isData(const FileOp& op) {
    return op.kind == OpKind::Write || op.kind == OpKind::Resize;
}

// Whether `flush` puts `op` on the disk: a file's flush its bytes and size, the folder's its names.
bool covers(const FileOp& flush, const FileOp& op) {
    if (flush.kind == OpKind::FlushFile) {
        return isData(op) && op.file == flush.file;
    }
    return flush.kind == OpKind::FlushFolder && !isData(op) && !isFlush(op);
}

// A write that reaches the disk only in part.
struct Tear {
    bool sizeKept = false;
    std::vector<bool> landed; // per byte of the write
};

struct Disk {
    std::map<std::string, int> names;
    std::map<int, std::string> files;

    void apply(const FileOp& op, const Tear* tear = nullptr) {
        switch (op.kind) {
        case OpKind::Create:
            names[op.name] = op.file;
            break;
        case OpKind::Write: {
            std::string& bytes = files[op.file];
            const std::size_t end = static_cast<std::size_t>(op.offset) + op.bytes.size();
            if (tear == nullptr || tear->sizeKept) {
                bytes.resize(std::max(bytes.size(), end), '\0');
            }
            for (std::size_t i = 0; i < op.bytes.size(); ++i) {
                const std::size_t at = static_cast<std::size_t>(op.offset) + i;
                if ((tear == nullptr || tear->landed[i]) && at < bytes.size()) {
                    bytes[at] = op.bytes[i];
                }
            }
            break;
        }
        case OpKind::Resize:
            files[op.file].resize(static_cast<std::size_t>(op.length), '\0');
            break;
        case OpKind::Rename:
            names[op.to] = names.at(op.name);
            names.erase(op.name);
            break;
        case OpKind::Link:
            names[op.to] = names.at(op.name);
            break;
        case OpKind::FlushFile:
        case OpKind::FlushFolder:
            break;
        }
    }

    Folder folder() const {
        Folder shown;
        for (const auto& [name, file] : names) {
            shown[name] = files.at(file);
        }
        return shown;
    }
};

std::string keyOf(const Folder& folder) {
    std::string key;
    for (const auto& [name, bytes] : folder) {
        key += name + '\0' + std::to_string(bytes.size()) + '\0' + bytes;
    }
    return key;
}

class Enumeration {
public:
    Enumeration(const Folder& start, const std::vector<FileOp>& trace, int fileCount) : trace(trace) {
        int file = 0;
        for (const auto& [name, bytes] : start) {
            initial.names[name] = file;
            initial.files[file++] = bytes;
        }
        for (; file < fileCount; ++file) {
            initial.files[file] = "";
        }
        // A rename or link needs the call that gave its source name, when the trace holds it.
        for (std::size_t j = 0; j < trace.size(); ++j) {
            needs.push_back(-1);
            if (trace[j].kind != OpKind::Rename && trace[j].kind != OpKind::Link) {
                continue;
            }
            for (std::size_t i = j; i-- > 0;) {
                const FileOp& earlier = trace[i];
                if ((earlier.kind == OpKind::Create && earlier.name == trace[j].name) ||
                    ((earlier.kind == OpKind::Rename || earlier.kind == OpKind::Link) &&
                     earlier.to == trace[j].name)) {
                    needs.back() = static_cast<int>(i);
                    break;
                }
            }
        }
    }

    std::vector<CrashState> run() {
        for (std::size_t cut = 0; cut <= trace.size(); ++cut) {
            statesAt(cut);
        }
        return std::move(states);
    }

private:
    const std::vector<FileOp>& trace;
    Disk initial;
    std::vector<int> needs;
    std::vector<CrashState> states;
    std::set<std::string> seen;

    bool durable(std::size_t op, std::size_t cut) const {
        for (std::size_t later = op + 1; later < cut; ++later) {
            if (covers(trace[later], trace[op])) {
                return true;
            }
        }
        return false;
    }

    void add(Model model, std::size_t cut, const std::vector<bool>& kept, int tornOp, const Tear* tear) {
        Disk disk = initial;
        Disk withoutSave = initial;
        std::string lost;
        for (std::size_t j = 0; j < cut; ++j) {
            if (!kept[j]) {
                lost += " [" + Describe(trace[j]) + "]";
                continue;
            }
            const Tear* torn = static_cast<int>(j) == tornOp ? tear : nullptr;
            disk.apply(trace[j], torn);
            if (trace[j].beforeSave) {
                withoutSave.apply(trace[j], torn);
            }
        }
        CrashState state{model, cut == trace.size(), disk.folder(), withoutSave.folder(), ""};
        const std::string key = std::string(NameOf(model)) + (state.afterSave ? "+" : "-") +
                                keyOf(state.folder) + '\x01' + keyOf(state.withoutSave);
        if (!seen.insert(key).second) {
            return;
        }
        state.how = "cut after " + std::to_string(cut) + " of " + std::to_string(trace.size()) + " calls";
        if (!lost.empty()) {
            state.how += ", lost:" + lost;
        }
        if (tear != nullptr) {
            std::string landed;
            for (const bool byte : tear->landed) {
                landed += byte ? '1' : '0';
            }
            state.how += ", torn: [" + Describe(trace[static_cast<std::size_t>(tornOp)]) + "] bytes landed " +
                         landed + (tear->sizeKept ? " with" : " without") + " its size";
        }
        states.push_back(std::move(state));
    }

    void statesAt(std::size_t cut) {
        std::vector<bool> all(trace.size(), false);
        std::vector<std::size_t> unflushed;
        for (std::size_t j = 0; j < cut; ++j) {
            all[j] = true;
            if (!isFlush(trace[j]) && !durable(j, cut)) {
                unflushed.push_back(j);
            }
        }
        if (unflushed.size() > MaxUnflushed) {
            throw std::runtime_error("too many calls left unflushed to try every subset");
        }
        add(Model::Prefix, cut, all, -1, nullptr);

        for (std::size_t subset = 0; subset < (std::size_t{1} << unflushed.size()); ++subset) {
            std::vector<bool> kept = all;
            for (std::size_t i = 0; i < unflushed.size(); ++i) {
                kept[unflushed[i]] = (subset >> i & 1u) != 0;
            }
            bool ordered = true;
            for (std::size_t j = 0; j < cut; ++j) {
                ordered = ordered && (!kept[j] || needs[j] < 0 || kept[static_cast<std::size_t>(needs[j])]);
            }
            if (!ordered) {
                continue;
            }
            add(Model::Reordered, cut, kept, -1, nullptr);
            // A torn write comes with whatever else reached the disk: a resize before it may not have.
            for (const std::size_t write : unflushed) {
                if (kept[write] && trace[write].kind == OpKind::Write) {
                    tears(cut, kept, write);
                }
            }
        }

        for (const std::size_t resize : unflushed) {
            if (trace[resize].kind != OpKind::Resize) {
                continue;
            }
            for (const std::size_t write : neighbourWrites(resize, unflushed)) {
                for (const std::size_t dropped : {resize, write}) {
                    std::vector<bool> kept = all;
                    kept[dropped] = false;
                    add(Model::CutOrWrite, cut, kept, -1, nullptr);
                }
            }
        }
    }

    // The unflushed writes to the same file right before and right after `resize`.
    std::vector<std::size_t> neighbourWrites(std::size_t resize,
                                             const std::vector<std::size_t>& unflushed) const {
        std::vector<std::size_t> found;
        const auto sameFile = [&](std::size_t j) {
            return isData(trace[j]) && trace[j].file == trace[resize].file;
        };
        const auto position = std::find(unflushed.begin(), unflushed.end(), resize);
        for (auto it = position; it != unflushed.begin();) {
            --it;
            if (sameFile(*it)) {
                if (trace[*it].kind == OpKind::Write) {
                    found.push_back(*it);
                }
                break;
            }
        }
        for (auto it = position + 1; it != unflushed.end(); ++it) {
            if (sameFile(*it)) {
                if (trace[*it].kind == OpKind::Write) {
                    found.push_back(*it);
                }
                break;
            }
        }
        return found;
    }

    void tears(std::size_t cut, const std::vector<bool>& kept, std::size_t write) {
        const FileOp& op = trace[write];
        const std::size_t size = op.bytes.size();
        if (size == 0) {
            return;
        }
        const std::size_t offset = static_cast<std::size_t>(op.offset);
        const std::size_t firstSector = offset / SectorSize;
        const std::size_t sectors = (offset + size - 1) / SectorSize - firstSector + 1;
        if (sectors > MaxSectorsPerWrite) {
            throw std::runtime_error("a write over too many sectors to try every subset");
        }
        for (const bool sizeKept : {false, true}) {
            for (std::size_t subset = 0; subset < (std::size_t{1} << sectors); ++subset) {
                Tear tear{sizeKept, std::vector<bool>(size)};
                for (std::size_t i = 0; i < size; ++i) {
                    tear.landed[i] = (subset >> ((offset + i) / SectorSize - firstSector) & 1u) != 0;
                }
                add(Model::Sectors, cut, kept, static_cast<int>(write), &tear);
            }
            for (std::size_t landed = 0; landed <= size; ++landed) {
                Tear tear{sizeKept, std::vector<bool>(size)};
                std::fill_n(tear.landed.begin(), landed, true);
                add(Model::Bytes, cut, kept, static_cast<int>(write), &tear);
            }
        }
    }
};

} // namespace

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
    return "?";
}

const char* NameOf(Model model) {
    switch (model) {
    case Model::Prefix:
        return "prefix";
    case Model::Reordered:
        return "reordered";
    case Model::CutOrWrite:
        return "cut or write";
    case Model::Sectors:
        return "sectors";
    case Model::Bytes:
        return "bytes";
    }
    return "?";
}

std::vector<CrashState> CrashStates(const Folder& start, const std::vector<FileOp>& trace, int fileCount) {
    return Enumeration(start, trace, fileCount).run();
}

// ---- Recording ----

struct Calls {
    static CallRecorder& r() { return *active; }

    static FileOp op(OpKind kind, int file = -1, std::string name = "", std::string to = "") {
        FileOp made{};
        made.kind = kind;
        made.file = file;
        made.name = std::move(name);
        made.to = std::move(to);
        return made;
    }

    static void record(FileOp op) {
        op.beforeSave = r().beforeSave;
        r().trace.push_back(std::move(op));
    }

    static int file(int descriptor) {
        const auto found = r().descriptors.find(descriptor);
        if (found == r().descriptors.end()) {
            throw std::logic_error("a call on a descriptor the recorder never saw open");
        }
        return found->second;
    }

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
        if ((flags & O_CREAT) != 0 && !existed) {
            const int made = r().nextFile++;
            r().names[name] = made;
            record(op(OpKind::Create, made, name));
        }
        r().descriptors[descriptor] = r().names.at(name);
        r().offsets[descriptor] = 0;
        if ((flags & O_TRUNC) != 0) {
            record(op(OpKind::Resize, r().descriptors[descriptor]));
        }
        return descriptor;
    }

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

    static int ftruncate(int descriptor, off_t length) {
        const int result = r().real.ftruncate(descriptor, length);
        if (result == 0) {
            FileOp resize = op(OpKind::Resize, file(descriptor));
            resize.length = length;
            record(std::move(resize));
        }
        return result;
    }

    // Only written down: the states come from the trace, not from this disk, and a real flush can take
    // a good part of a second on a busy machine.
    static int fsync(int descriptor) {
        struct stat status {};
        if (::fstat(descriptor, &status) != 0) {
            return -1;
        }
        record(S_ISDIR(status.st_mode) ? op(OpKind::FlushFolder) : op(OpKind::FlushFile, file(descriptor)));
        return 0;
    }

    static int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
        const int result = r().real.renameat(fromFolder, from, toFolder, to);
        if (result == 0) {
            r().names[to] = r().names.at(from);
            r().names.erase(from);
            record(op(OpKind::Rename, -1, from, to));
        }
        return result;
    }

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

CallRecorder::CallRecorder(const Folder& start) : real(FileSystemCalls()) {
    if (active != nullptr) {
        throw std::logic_error("one call recorder at a time");
    }
    for (const auto& entry : start) {
        names[entry.first] = nextFile++;
    }
    active = this;
    FileSystemCalls() = SystemCalls{Calls::openat, Calls::write,    Calls::pwrite, Calls::ftruncate,
                                    Calls::fsync,  Calls::renameat, Calls::linkat};
}

CallRecorder::~CallRecorder() {
    FileSystemCalls() = real;
    active = nullptr;
}

} // namespace pellora::crashstates
