// The record file "Images\Rec.txt": the best score, kept between runs as one line of decimal digits
// and CR LF, resolved against the working directory.
//
// From ReadRecord to CloseRecordFile this copy of the game holds the Images folder shared with any
// other running copy: each can read the record, and none can save one while another runs.
// Each operation throws Failure with the message the player reads when it cannot do its work; none
// of them leaves a state that makes a later call fail for that reason alone.
#pragma once

#include "platform/TextFile.h"

#include <string_view>

namespace pellora {

inline constexpr std::string_view RecordFileName = "Images\\Rec.txt";
inline constexpr std::string_view RecordFolderName = "Images";

// The record file, open for reading from ReadRecord until the first save or shutdown, otherwise
// closed: a save writes the whole file and closes it.
extern TextFile RecFile;

// Takes hold of the Images folder, then opens the record file and reads its first line (up to its
// first CR or Ctrl-Z, any length, bytes as they are). Shows the line exactly as read through
// View().SetRecordText, and only then sets BestScore to its integer value (StrToInt).
// Throws, leaving BestScore as it was:
// - IoFailure, before anything is shown: "Invalid filename" when the Images folder is missing,
//   "File not found" when the file is, "File access denied" when it may not be read, the message of
//   any other failed step. The folder stays held whenever it exists, so a later save can create the
//   file.
// - Failure("'<line>' is not a valid integer value") after the line is shown.
// When no other copy is running, it also removes what saves killed midway left in the folder.
void ReadRecord();

// Replaces the record file's content with Score in decimal digits ("-" first when negative) and
// CR LF, and puts it on the disk before returning. Works whether or not ReadRecord succeeded.
// Throws IoFailure, leaving the old record file exactly as it was (or absent) and RecFile closed:
// "I/O error 32" when another running copy of the game holds the folder (nothing is written),
// "File access denied" for a read-only file or folder, "Invalid filename" without the Images folder,
// "I/O error 112" for a full disk, or the message of any other failed step. The next save tries
// afresh.
void SaveRecord();

// Closes the record file if it is open and lets the folder go. Nothing to do when neither is held
// (a record saved is already on the disk). Throws IoFailure when a close fails; everything is let go
// even then, so the program can end.
void CloseRecordFile();

} // namespace pellora
