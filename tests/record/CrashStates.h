// The states a power cut can leave a folder in, worked out from the calls a save really made.
//
// CallRecorder sits in the text files' table of system calls for its life and writes down every call
// that changes the folder (a file made, written, resized or flushed; a name renamed or linked; the
// folder flushed), with its arguments and bytes, while the calls run for real. CrashStates then takes
// that trace and the folder as it was on the disk before it, and lists what the disk may hold after a
// cut at any point of the trace, by five models:
//   Prefix     the calls up to the cut, every one of them;
//   Reordered  the calls up to the cut, less any of those that no later flush has put on the disk
//              (a file's flush covers its bytes and size, the folder's flush its names), in any
//              subset that keeps a rename or link after what gave its source name;
//   CutOrWrite of a resize and the write next to it on the same file, both not yet flushed, one
//              without the other;
//   Sectors    one write not yet flushed in any state of Reordered, its size change without its
//              bytes or its bytes without the size change, bytes landing whole per 512-byte sector of
//              the file, in any subset;
//   Bytes      the same, with the write's bytes cut after any byte.
// Each state is the folder as names and bytes, ready to be written out and read by the game.
#pragma once

#include "platform/core/SystemCalls.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace pellora::crashstates {

enum class OpKind { Create, Write, Resize, FlushFile, FlushFolder, Rename, Link };

// One call that changed the folder. Files are numbered by the recorder, so that a file keeps its
// identity through renames and links: the files the folder held at the start first, then each new one.
struct FileOp {
    OpKind kind;
    int file = -1;           // Create, Write, Resize, FlushFile
    std::string name;        // Create; the source name of Rename and Link
    std::string to;          // Rename, Link
    off_t offset = 0;        // Write
    std::string bytes;       // Write
    off_t length = 0;        // Resize
    bool beforeSave = false; // made by someone else before the save began
};

std::string Describe(const FileOp& op);

// Names and their bytes: a folder as a reader finds it.
using Folder = std::map<std::string, std::string>;

// Records the calls made through FileSystemCalls() while it lives, on the folder `start` describes
// (the folder every name is relative to). One recorder at a time.
class CallRecorder {
public:
    explicit CallRecorder(const Folder& start);
    ~CallRecorder();
    CallRecorder(const CallRecorder&) = delete;
    CallRecorder& operator=(const CallRecorder&) = delete;

    // New files are refused with EACCES, as in a folder the player may not write.
    void RefuseNewFiles(bool refuse) { refuseNewFiles = refuse; }
    // Hard links are refused with EPERM, as on a file system without them.
    void RefuseHardLinks(bool refuse) { refuseHardLinks = refuse; }
    // The calls from now on count as made before the save (true) or by it (false).
    void BeforeSave(bool before) { beforeSave = before; }

    const std::vector<FileOp>& Trace() const { return trace; }
    int FileCount() const { return nextFile; }

private:
    friend struct Calls;
    SystemCalls real{};
    std::vector<FileOp> trace;
    std::map<std::string, int> names;
    std::map<int, int> descriptors; // descriptor -> file
    std::map<int, off_t> offsets;   // descriptor -> where write() writes next
    int nextFile = 0;
    bool refuseNewFiles = false;
    bool refuseHardLinks = false;
    bool beforeSave = false;
};

enum class Model { Prefix, Reordered, CutOrWrite, Sectors, Bytes };
inline constexpr Model Models[] = {Model::Prefix, Model::Reordered, Model::CutOrWrite, Model::Sectors,
                                   Model::Bytes};
const char* NameOf(Model model);

inline constexpr std::size_t SectorSize = 512;

struct CrashState {
    Model model;
    // The cut came after the whole trace: the save had returned.
    bool afterSave = false;
    // The folder after the cut, and as it would be had the save never run (only the calls made
    // before it kept).
    Folder folder;
    Folder withoutSave;
    std::string how; // which calls reached the disk, for messages
};

// Every distinct state of each model for `trace`, made on `start` (the files numbered 0, 1, ... in
// the order of the folder's names, as CallRecorder numbers them) with `fileCount` files in all.
std::vector<CrashState> CrashStates(const Folder& start, const std::vector<FileOp>& trace, int fileCount);

} // namespace pellora::crashstates
