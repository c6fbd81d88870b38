// The states a power cut can leave a folder in, worked out from the calls a save really made.
//
// CrashStates takes the trace of a save (CallRecorder.h) and the folder as it was on the disk before
// it, and lists what the disk may hold after a cut at any point of the trace, by five models:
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

#include "CallRecorder.h"

#include <cstddef>
#include <string>
#include <vector>

namespace pellora::crashstates {

enum class Model { Prefix, Reordered, CutOrWrite, Sectors, Bytes };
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
