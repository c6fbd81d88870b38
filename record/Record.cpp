// The record is the one thing players lose sleep over, so it is written as a whole new file, flushed,
// and renamed into place: a kill or a power cut at any instant leaves the old record or the new one,
// even with a disk that tears writes (the new file is not in place before it is whole on the disk).
// A record that has to be kept goes to Rec.txt.bak on the disk before the record is replaced.
// Where the folder takes no new file the record is written over the old one instead, only the first
// line counting: a kill still leaves the old record or the new one, and so does a power cut, each
// step being flushed before the next, as long as the disk writes the line's sector whole
// (platform/core/TextFile.cpp tells the steps, and the one old line they cannot protect).
#include "record/Record.h"

#include "platform/core/Failure.h"
#include "platform/core/Paths.h"
#include "record/FolderLock.h"
#include "record/StrToInt.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

namespace pellora {

TextFile RecFile{std::string(RecordFileName)};

namespace {

FolderLock folderLock;

// The last ReadRecord found a record file it could not read, or whose line spells no record. The game
// then plays with a record of 0, and the first save would silently replace what may be a player's
// record written by hand or by an editor ("150" and a lone LF); so that save keeps it.
bool keepUnreadRecord = false;

void holdFolder() {
    // Alone in the folder, nobody is saving: whatever a save left there belongs to a killed copy.
    folderLock.Hold(NativePath(RecordFolderName), [] { RecFile.DiscardUnfinishedRewrites(); });
}

// Anything at all under the record's name, a link to nowhere included.
bool recordEntryExists() {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(NativePath(RecordFileName), error);
    return !error && std::filesystem::exists(status);
}

} // namespace

std::string ShownLine(const TextLine& line) {
    if (!line.cut && line.text.size() <= ShownLineLength) {
        return line.text;
    }
    return line.text.substr(0, ShownLineLength) + std::string(CutMarker);
}

RecordLine ReadRecord() {
    keepUnreadRecord = false;
    try {
        holdFolder();
        RecFile.Reset();
        const TextLine line = RecFile.ReadLine(RecordLineLimit);
        RecordLine read{ShownLine(line), line.cut ? std::nullopt : TryStrToInt(line.text)};
        if (!read.value) {
            keepUnreadRecord = recordEntryExists();
        }
        return read;
    } catch (...) {
        keepUnreadRecord = recordEntryExists();
        throw;
    }
}

std::int32_t RecordValue(const RecordLine& line) {
    if (!line.value) {
        throw Failure(NotAnIntegerMessage(line.shown));
    }
    return *line.value;
}

SaveReport SaveRecord(std::int32_t record) {
    try {
        if (RecFile.Mode() != TextFileMode::Closed) {
            RecFile.Close();
        }
        // Taken here as well, for a start at which the folder was missing and has come since.
        holdFolder();
        const FolderLock::Exclusive alone = folderLock.TakeExclusive();
        RecFile.Rewrite(keepUnreadRecord ? OldContent::KeepAsBackup : OldContent::Replace);
        RecFile.Write(std::to_string(record));
        RecFile.WriteLineEnd();
        RecFile.Close();
        keepUnreadRecord = false;
        return {true, std::nullopt};
    } catch (const NotDurable& failure) {
        keepUnreadRecord = false;
        return {true, failure.Message()};
    } catch (const Failure& failure) {
        return {false, failure.Message()};
    } catch (const std::exception& failure) {
        return {false, failure.what()};
    }
}

void CloseRecordFile() {
    keepUnreadRecord = false;
    // The program ends after this whatever happens, so the folder is let go even when the file's
    // close fails, and the first failure is the one reported.
    std::exception_ptr failure;
    if (RecFile.Mode() != TextFileMode::Closed) {
        try {
            RecFile.Close();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    try {
        folderLock.Release();
    } catch (...) {
        if (!failure) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace pellora
