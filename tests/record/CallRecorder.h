// The calls a save makes that change its folder, written down as they are made.
//
// CallRecorder sits in the text files' table of system calls for its life and writes down every call
// that changes the folder (a file made, written, resized or flushed; a name renamed or linked; the
// folder flushed), with its arguments and bytes. The calls run for real, flushes excepted: what a
// flush puts on the disk is worked out from the trace (CrashStates.h), and a real one can take a good
// part of a second on a busy machine.
#pragma once

#include "platform/core/SystemCalls.h"

#include <map>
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

} // namespace pellora::crashstates
