// The record is the one thing players lose sleep over, so it is written as a whole new file and
// renamed into place: at every instant the disk holds either the old record or the new one.
#include "record/Record.h"

#include "platform/Paths.h"
#include "record/FolderLock.h"
#include "record/StrToInt.h"
#include "rules/Game.h"

#include <exception>
#include <string>

namespace pellora {

TextFile RecFile{std::string(RecordFileName)};

namespace {

FolderLock folderLock;

void holdFolder() {
    // Alone in the folder, nobody is saving: whatever a save left there belongs to a killed copy.
    folderLock.Hold(NativePath(RecordFolderName), [] { RecFile.DiscardUnfinishedRewrites(); });
}

} // namespace

void ReadRecord() {
    holdFolder();
    RecFile.Reset();
    const std::string line = RecFile.ReadLine();
    View().SetRecordText(line);
    BestScore = StrToInt(line);
}

void SaveRecord() {
    if (RecFile.Mode() != TextFileMode::Closed) {
        RecFile.Close();
    }
    // Taken here as well, for a start at which the folder was missing and has come since.
    holdFolder();
    const FolderLock::Exclusive alone = folderLock.TakeExclusive();
    RecFile.Rewrite();
    RecFile.Write(std::to_string(Score));
    RecFile.WriteLineEnd();
    RecFile.Close();
}

void CloseRecordFile() {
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
