// The record file "Images\Rec.txt": the best score, kept between runs as one line of decimal digits
// and CR LF, resolved against the working directory.
//
// From ReadRecord to CloseRecordFile this copy of the game holds the Images folder shared with any
// other running copy: each can read the record, and none can save one while another runs.
// Each operation tells the player's message when it cannot do its work; none of them leaves a state
// that makes a later call fail for that reason alone.
#pragma once

#include "platform/core/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pellora {

inline constexpr std::string_view RecordFileName = "Images\\Rec.txt";
inline constexpr std::string_view RecordFolderName = "Images";

// The most of the first line that is read. No record comes near it (a 32-bit integer takes eleven
// characters; the rest is room for leading blanks or zeros), and it makes a file of any size as quick
// to read as a small one. A line that goes on past it is cut there, and a cut line is no integer.
inline constexpr std::size_t RecordLineLimit = 4096;

// The most of a line that the record box and the error box show: a longer one is shown as its first
// ShownLineLength characters and CutMarker. Messages are single-byte text, which has no ellipsis
// character, so three full stops stand for it.
inline constexpr std::size_t ShownLineLength = 40;
inline constexpr std::string_view CutMarker = "...";

// What the player is shown of a first line: the line exactly as read when it has at most
// ShownLineLength characters and was not cut, otherwise its first ShownLineLength and CutMarker.
std::string ShownLine(const TextLine& line);

// The record file, open for reading from ReadRecord until the first save or shutdown, otherwise
// closed: a save writes the whole file and closes it.
extern TextFile RecFile;

// What ReadRecord found on the record file's first line.
struct RecordLine {
    // ShownLine of it: what the record box shows.
    std::string shown;
    // The integer the whole line spells (TryStrToInt); nothing for a line that spells none or was cut.
    std::optional<std::int32_t> value;
};

// Takes hold of the Images folder, then opens the record file and reads its first line (up to its
// first CR or Ctrl-Z, at most RecordLineLimit bytes of it, bytes as they are). Shows nothing and sets
// nothing of the game: the caller shows `shown` first, and only then takes the record (RecordValue),
// so that a line that spells no record is on the screen when the player reads why.
// Throws IoFailure, having read no line: "Invalid filename" when the Images folder is missing, "File
// not found" when the file is, "File access denied" when it may not be read or is no regular file (a
// FIFO, a device, a socket: refused at once, never waited on), the message of any other failed step.
// The folder stays held whenever it exists, so a later save can create the file.
// A line that spells no record is no failure of the read; the next save keeps that file, as it keeps
// one that could not be read.
// When no other copy is running, it also removes what saves killed midway left in the folder.
RecordLine ReadRecord();

// The record `line` spells; throws Failure(NotAnIntegerMessage(line.shown)) when it spells none.
std::int32_t RecordValue(const RecordLine& line);

// What a save did.
struct SaveReport {
    // The record file now holds the new record: the game may count it as saved.
    bool recordInPlace = false;
    // The message the player must read, when anything went wrong.
    std::optional<std::string> failure;
};

// Replaces the record file's content with `record` in decimal digits ("-" first when negative) and
// CR LF, and puts it on the disk before returning. Works whether or not ReadRecord succeeded.
// - A file that the last ReadRecord found but could not read, or whose line spells no record, is a
//   player's record all the same: before the first save replaces it, it is kept whole as
//   "Images\Rec.txt.bak" (replacing an older one), on the disk. A missing file is simply created.
// - A folder that takes no new file (one the player may not write) holding a record file that may be
//   written gets the record written in place, unless the old file has to be kept, which needs a new
//   file.
// Never throws. A save that fails leaves the old record file exactly as it was (or absent) and RecFile
// closed, and reports "I/O error 32" when another running copy of the game holds the folder (nothing
// is written), "File access denied" for a read-only file or for a folder that takes no new file where
// writing in place is not possible, "Invalid filename" without the Images folder, "I/O error 112" for
// a full disk, or the message of any other failed step. The next save tries afresh.
// A new record that is in place but could not be forced onto the disk is reported with recordInPlace.
SaveReport SaveRecord(std::int32_t record);

// Closes the record file if it is open, lets the folder go and forgets what ReadRecord found. Nothing
// to do when neither is held (a record saved is already on the disk). Throws IoFailure when a close
// fails; everything is let go even then, so the program can end.
void CloseRecordFile();

} // namespace pellora
