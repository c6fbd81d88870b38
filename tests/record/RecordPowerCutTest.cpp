// A power cut at any point of a save must leave the record that was there or the new one, and the
// record kept as Rec.txt.bak whole, and the next start must clear away only what the save left behind.
//
// Each way of saving runs once for real with its calls recorded (CrashStates.h); then every state the
// disk may be left in is written out as a folder and read by the game's own start: ReadRecord and
// RecordValue. The same states with one flush taken out of the trace must show a fault, so that the
// test is seen to catch a missing flush, and each flush is seen to be needed.
#include "CrashStates.h"
#include "platform/core/Failure.h"
#include "platform/core/SystemCalls.h"
#include "record/Record.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace pellora {
namespace {

using crashstates::CallRecorder;
using crashstates::CrashState;
using crashstates::FileOp;
using crashstates::Folder;
using crashstates::Model;
using testing::ReadFile;
using testing::ScratchFolder;
using testing::Visible;
using testing::WriteFile;

const std::filesystem::path ImagesFolder = "Images";
const std::string RecordName = "Rec.txt";
const std::string BackupName = "Rec.txt.bak";
const std::string TemporaryPrefix = "Rec.txt.new-";
constexpr std::size_t TemporarySuffixLength = 6;
// Named like the save's own new files but not one of them: the start must leave it alone.
const std::string Bystander = "Rec.txt.new-12345";
constexpr mode_t EditorFileMode = 0644;
constexpr std::size_t ExamplesShown = 3;

struct SavePath {
    const char* name;
    std::optional<std::string> record;      // Rec.txt before the save
    std::optional<std::string> olderBackup; // Rec.txt.bak before the save
    // The record was written by an editor just before the game started, and is not yet on the disk.
    bool recordJustWritten = false;
    bool folderTakesNoNewFile = false;
    bool noHardLinks = false;
    std::int32_t newRecord = 0;
    // The first of the models (in the order of crashstates::Model) under which this path may leave
    // a third value: the in-place line has no copy, so a disk that tears it mixes the two records.
    std::optional<Model> mayFailFrom;
};

void PrintTo(const SavePath& path, std::ostream* out) {
    *out << path.name;
}

// "150" and a lone LF spells no record: the save keeps that file as Rec.txt.bak. A record with no
// line end ("5" alone) gives the in-place save nothing to grow the file behind: it holds against a kill
// (Prefix) and lost calls (Reordered), not against a write whose bytes land without its size.
const SavePath savePaths[] = {
    {"NewFileRenamedIntoPlace", "5\r\n", std::nullopt, false, false, false, 123456, std::nullopt},
    {"FirstSaveWithoutARecordFile", std::nullopt, std::nullopt, false, false, false, 123456, std::nullopt},
    {"UnreadRecordKeptByALink", "150\n", "77\r\n", true, false, false, 123456, std::nullopt},
    {"UnreadRecordKeptByACopy", "150\n", "77\r\n", true, false, true, 123456, std::nullopt},
    {"InPlaceLonger", "5\r\n", std::nullopt, false, true, false, 123456, Model::Bytes},
    {"InPlaceShorter", "99999\r\n", std::nullopt, false, true, false, 42, Model::Bytes},
    {"InPlaceLongerOverALineWithoutItsEnd", "5", std::nullopt, false, true, false, 123456, Model::Sectors},
};

bool isTemporary(const std::string& name) {
    return name.size() == TemporaryPrefix.size() + TemporarySuffixLength &&
           name.starts_with(TemporaryPrefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(TemporaryPrefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

void writeFolder(const Folder& folder) {
    std::filesystem::remove_all(ImagesFolder);
    std::filesystem::create_directory(ImagesFolder);
    for (const auto& [name, bytes] : folder) {
        WriteFile(ImagesFolder / name, bytes);
    }
}

Folder readFolder() {
    Folder folder;
    for (const auto& entry : std::filesystem::directory_iterator(ImagesFolder)) {
        folder[entry.path().filename().string()] = ReadFile(entry.path());
    }
    return folder;
}

std::optional<std::string> entry(const Folder& folder, const std::string& name) {
    const auto found = folder.find(name);
    return found == folder.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::string shown(const std::optional<std::string>& bytes) {
    return bytes ? "\"" + Visible(*bytes) + "\"" : "nothing";
}

// What the game makes of the record at its start, as the player would read it.
std::string readAtStart() {
    std::string seen;
    try {
        const RecordLine line = ReadRecord();
        seen = "shows \"" + line.shown + "\", ";
        try {
            seen += "record " + std::to_string(RecordValue(line));
        } catch (const Failure& failure) {
            seen += failure.Message();
        }
    } catch (const Failure& failure) {
        seen = failure.Message();
    }
    CloseRecordFile();
    return seen;
}

std::string readingOf(const std::optional<std::string>& record) {
    writeFolder(record ? Folder{{RecordName, *record}} : Folder{});
    return readAtStart();
}

// An editor saving the record the usual way for it, without a flush.
void editorWrites(const std::string& bytes) {
    const int folder = ::open(ImagesFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int file = FileSystemCalls().openat(folder, RecordName.c_str(),
                                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, EditorFileMode);
    ASSERT_GE(file, 0);
    ASSERT_EQ(FileSystemCalls().write(file, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(file);
    ::close(folder);
}

struct Recorded {
    Folder start;
    std::vector<FileOp> trace;
    int files = 0;
};

Recorded recordSave(const SavePath& path) {
    Recorded recorded;
    recorded.start[Bystander] = "notes";
    if (path.record && !path.recordJustWritten) {
        recorded.start[RecordName] = *path.record;
    }
    if (path.olderBackup) {
        recorded.start[BackupName] = *path.olderBackup;
    }
    writeFolder(recorded.start);
    CallRecorder recorder(recorded.start);
    if (path.recordJustWritten) {
        recorder.BeforeSave(true);
        editorWrites(*path.record);
        recorder.BeforeSave(false);
    }
    recorder.RefuseNewFiles(path.folderTakesNoNewFile);
    recorder.RefuseHardLinks(path.noHardLinks);
    try {
        ReadRecord();
    } catch (const Failure&) {
    }
    const SaveReport report = SaveRecord(path.newRecord);
    CloseRecordFile();
    EXPECT_TRUE(report.recordInPlace && !report.failure) << report.failure.value_or("");
    recorded.trace = recorder.Trace();
    recorded.files = recorder.FileCount();
    return recorded;
}

struct Judge {
    explicit Judge(const SavePath& path) : path(path) {}

    const SavePath& path;
    std::string oldReading = readingOf(path.record);
    std::string newReading = readingOf(std::to_string(path.newRecord) + "\r\n");
    // A record that spells none is kept when the save replaces it.
    bool backupDue = path.record && oldReading.find("record ") == std::string::npos;

    // What the start made of each folder: how the record reads, and whether exactly the save's new
    // files were removed. Many states share a folder, so each is written out and read once.
    std::map<Folder, std::pair<std::string, bool>> starts;

    const std::pair<std::string, bool>& start(const Folder& folder) {
        const auto known = starts.find(folder);
        if (known != starts.end()) {
            return known->second;
        }
        writeFolder(folder);
        const std::string reading = readAtStart();
        Folder untouched;
        for (const auto& [name, bytes] : folder) {
            if (!isTemporary(name)) {
                untouched[name] = bytes;
            }
        }
        return starts[folder] = {reading, readFolder() == untouched};
    }

    // What is wrong with `state` as the next start finds it; empty when nothing is.
    std::string fault(const CrashState& state) {
        const auto& [reading, cleared] = start(state.folder);
        if (!cleared) {
            return "the start did not remove exactly the save's new files";
        }
        const auto record = entry(state.folder, RecordName);
        const auto backup = entry(state.folder, BackupName);
        // The record as the player left it, on the disk or not: the save has not replaced it yet.
        const bool recordAsItWas = record == path.record || record == entry(state.withoutSave, RecordName);
        if (reading != oldReading && reading != newReading && !recordAsItWas) {
            return "the record file " + shown(record) + " " + reading;
        }
        // A save that has returned has put the record on the disk, exactly and nothing after it.
        if (state.afterSave && record != std::to_string(path.newRecord) + "\r\n") {
            return "after the save, the record file " + shown(record) + " " + reading;
        }
        const bool backupRight = backupDue
                                     ? backup == path.record || (recordAsItWas && backup == path.olderBackup)
                                     : backup == path.olderBackup;
        if (!backupRight) {
            return "the record file " + shown(record) + " beside " + BackupName + " " + shown(backup);
        }
        return "";
    }
};

bool failureAllowed(const SavePath& path, Model model) {
    return path.mayFailFrom && model >= *path.mayFailFrom;
}

struct Tally {
    std::map<Model, std::pair<int, int>> statesAndFaults;
    int unexpected = 0;
    std::string examples;
};

Tally judgeStates(Judge& judge, const Recorded& recorded, const std::vector<FileOp>& trace) {
    const SavePath& path = judge.path;
    Tally tally;
    for (const CrashState& state : crashstates::CrashStates(recorded.start, trace, recorded.files)) {
        const std::string fault = judge.fault(state);
        auto& [states, faults] = tally.statesAndFaults[state.model];
        ++states;
        if (fault.empty()) {
            continue;
        }
        ++faults;
        if (!failureAllowed(path, state.model) && ++tally.unexpected <= static_cast<int>(ExamplesShown)) {
            tally.examples += std::string("\n  ") + NameOf(state.model) + ", " + state.how + ": " + fault;
        }
    }
    return tally;
}

std::string summary(const Tally& tally) {
    std::string line;
    for (const auto& [model, counts] : tally.statesAndFaults) {
        line += std::string(line.empty() ? "" : "; ") + NameOf(model) + " " + std::to_string(counts.first) +
                " states, " + std::to_string(counts.second) + " faulty";
    }
    return line;
}

class PowerCut : public ::testing::TestWithParam<SavePath> {
protected:
    ScratchFolder scratch;
};

TEST_P(PowerCut, EveryStateHoldsTheOldRecordOrTheNew) {
    const Recorded recorded = recordSave(GetParam());
    Judge judge(GetParam());
    const Tally tally = judgeStates(judge, recorded, recorded.trace);
    std::cout << GetParam().name << ":";
    for (const FileOp& op : recorded.trace) {
        std::cout << " [" << Describe(op) << "]";
    }
    std::cout << "\n  " << summary(tally) << "\n";
    EXPECT_EQ(tally.unexpected, 0) << tally.examples;
}

TEST_P(PowerCut, EachFlushTakenOutLeavesFaultyStates) {
    const Recorded recorded = recordSave(GetParam());
    Judge judge(GetParam());
    for (std::size_t flush = 0; flush < recorded.trace.size(); ++flush) {
        const FileOp& op = recorded.trace[flush];
        if (op.beforeSave ||
            (op.kind != crashstates::OpKind::FlushFile && op.kind != crashstates::OpKind::FlushFolder)) {
            continue;
        }
        std::vector<FileOp> without = recorded.trace;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(flush));
        const Tally tally = judgeStates(judge, recorded, without);
        const std::string which = "without call " + std::to_string(flush + 1) + " [" + Describe(op) + "]";
        std::cout << GetParam().name << " " << which << ": " << summary(tally) << tally.examples << "\n";
        EXPECT_GT(tally.unexpected, 0) << which;
    }
}

INSTANTIATE_TEST_SUITE_P(SavePaths, PowerCut, ::testing::ValuesIn(savePaths),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pellora
