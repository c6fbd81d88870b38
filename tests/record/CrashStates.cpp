/*
 * Lists the folder states a power cut can leave, from a recorded trace. Enumeration builds the
 * starting Disk and, for each rename or link, the earlier call that gave its source name. It then
 * visits every cut point from 0 to the trace's length, finds the calls no later flush before the
 * cut covers, and emits states for each model. add replays a chosen subset of calls twice on
 * copies of the starting disk, once with all kept calls and once with only the calls made before
 * the save. It drops a state the same model has already produced at the same afterSave.
 */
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
// At most 2^8 = 256 sector subsets are tried for one torn write.
constexpr std::size_t MaxSectorsPerWrite = 8;

// Flushes change no bytes or names. They only decide which earlier calls count as on the disk.
bool isFlush(const FileOp& op) {
    return op.kind == OpKind::FlushFile || op.kind == OpKind::FlushFolder;
}

// Calls that change a file's bytes or size rather than the folder's names.
bool isData(const FileOp& op) {
    return op.kind == OpKind::Write || op.kind == OpKind::Resize;
}

// Whether `flush` puts `op` on the disk: a file's flush its bytes and size, the folder's its names.
bool covers(const FileOp& flush, const FileOp& op) {
    // Example: a FlushFile of file 2 covers every Write and Resize of file 2, and nothing on other
    // files.
    if (flush.kind == OpKind::FlushFile) {
        return isData(op) && op.file == flush.file;
    }
    // A folder flush covers Create, Rename and Link. No flush covers another flush.
    return flush.kind == OpKind::FlushFolder && !isData(op) && !isFlush(op);
}

// A write that reaches the disk only in part.
struct Tear {
    // Whether the file still grows to the write's end when some of its bytes did not land.
    bool sizeKept = false;
    std::vector<bool> landed; // per byte of the write
};

// The disk as names pointing at file numbers, and numbers holding bytes. A file whose names are
// all gone keeps its bytes here but does not show in folder().
struct Disk {
    std::map<std::string, int> names;
    std::map<int, std::string> files;

    // tear applies only to the Write it is passed with. Other kinds ignore it.
    void apply(const FileOp& op, const Tear* tear = nullptr) {
        switch (op.kind) {
        case OpKind::Create:
            names[op.name] = op.file;
            break;
        case OpKind::Write: {
            std::string& bytes = files[op.file];
            const std::size_t end = static_cast<std::size_t>(op.offset) + op.bytes.size();
            // Without the size change, a torn write only overwrites bytes inside the file's
            // current length. For example, a 4-byte write at offset 2 of a 4-byte file can land at
            // most at bytes 2 and 3. With the size kept, the file grows to 6 and unlanded bytes
            // keep their old value or '\0'.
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
            // Growing fills with '\0', as a resize past the end reads back.
            files[op.file].resize(static_cast<std::size_t>(op.length), '\0');
            break;
        case OpKind::Rename:
            // names.at throws if the source name is missing. The ordering check in statesAt keeps
            // that from happening in the subsets it replays.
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

    // Every name's file must be in files, which the constructor ensures for each number below
    // fileCount.
    Folder folder() const {
        Folder shown;
        for (const auto& [name, file] : names) {
            shown[name] = files.at(file);
        }
        return shown;
    }
};

// The length before each content keeps the boundaries unambiguous. {"a": "bc"} becomes "a", '\0',
// "2", '\0', "bc".
std::string keyOf(const Folder& folder) {
    std::string key;
    for (const auto& [name, bytes] : folder) {
        key += name + '\0' + std::to_string(bytes.size()) + '\0' + bytes;
    }
    return key;
}

class Enumeration {
public:
    // Numbers the starting names in map order, as CallRecorder does. Files the save created start
    // empty, so every number a write names already exists.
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
            // The condition i-- > 0 walks from j - 1 down to 0 without the unsigned index
            // wrapping.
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
        // Cut 0 is the folder before any call, and cut == trace.size() is the folder after the
        // save returned.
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

    // Only flushes made before the cut count. A flush at the cut or after it had not happened.
    bool durable(std::size_t op, std::size_t cut) const {
        for (std::size_t later = op + 1; later < cut; ++later) {
            if (covers(trace[later], trace[op])) {
                return true;
            }
        }
        return false;
    }

    // kept marks the calls up to the cut that reached the disk. tornOp is the index of the one
    // write replayed with tear, or -1.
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
        // afterSave is true only for the cut after the last call.
        CrashState state{model, cut == trace.size(), disk.folder(), withoutSave.folder(), ""};
        // The key holds the model's name and afterSave, so a state is dropped only when the same
        // model already gave it. The same folder under two models is kept twice.
        const std::string key = std::string(NameOf(model)) + (state.afterSave ? "+" : "-") +
                                keyOf(state.folder) + '\x01' + keyOf(state.withoutSave);
        if (!seen.insert(key).second) {
            return;
        }
        // how is built only for states that survive the duplicate check.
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

    // Flushes and covered calls are always kept. Only the unflushed calls vary.
    void statesAt(std::size_t cut) {
        std::vector<bool> all(trace.size(), false);
        std::vector<std::size_t> unflushed;
        for (std::size_t j = 0; j < cut; ++j) {
            all[j] = true;
            if (!isFlush(trace[j]) && !durable(j, cut)) {
                unflushed.push_back(j);
            }
        }
        // More than 12 unflushed calls would mean more than 4096 subsets at one cut.
        if (unflushed.size() > MaxUnflushed) {
            throw std::runtime_error("too many calls left unflushed to try every subset");
        }
        // Prefix keeps every call up to the cut.
        add(Model::Prefix, cut, all, -1, nullptr);

        // Bit i of subset keeps unflushed[i]. Subset 0 drops them all, and the all-ones subset
        // repeats Prefix.
        for (std::size_t subset = 0; subset < (std::size_t{1} << unflushed.size()); ++subset) {
            std::vector<bool> kept = all;
            for (std::size_t i = 0; i < unflushed.size(); ++i) {
                kept[unflushed[i]] = (subset >> i & 1u) != 0;
            }
            bool ordered = true;
            for (std::size_t j = 0; j < cut; ++j) {
                // Rejects a subset that keeps a rename or link while dropping the call that gave
                // its source name.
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

        // For each unflushed resize and its unflushed neighbouring writes on the same file, gives
        // two states over all calls up to the cut: one without the resize, one without the write.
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
        // Looks only among the unflushed calls. In each direction it stops at the first Write or
        // Resize of the same file, and an adjacent Resize yields nothing on that side.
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

    // Tries each sector subset and each byte prefix of one write, both with and without its size
    // change.
    void tears(std::size_t cut, const std::vector<bool>& kept, std::size_t write) {
        const FileOp& op = trace[write];
        const std::size_t size = op.bytes.size();
        // An empty write has no bytes to tear.
        if (size == 0) {
            return;
        }
        const std::size_t offset = static_cast<std::size_t>(op.offset);
        const std::size_t firstSector = offset / SectorSize;
        // Sectors are counted from the file's start, not the write's. Example: offset 500 and 30
        // bytes span sectors 0 and 1, so sectors is 2 and there are 4 subsets.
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
            // Bytes model: the first landed bytes reach the disk, from none up to all of them,
            // giving size + 1 states for each sizeKept.
            for (std::size_t landed = 0; landed <= size; ++landed) {
                Tear tear{sizeKept, std::vector<bool>(size)};
                std::fill_n(tear.landed.begin(), landed, true);
                add(Model::Bytes, cut, kept, static_cast<int>(write), &tear);
            }
        }
    }
};

} // namespace

// Used in the duplicate key and in messages.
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

// fileCount should cover every file number the trace names, such as the recorder's FileCount().
std::vector<CrashState> CrashStates(const Folder& start, const std::vector<FileOp>& trace, int fileCount) {
    return Enumeration(start, trace, fileCount).run();
}

} // namespace pellora::crashstates
