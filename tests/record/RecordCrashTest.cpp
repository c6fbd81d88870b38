// A copy of the game killed at any instant of a save must leave a record that was saved, whole.
//
// A child saves a new record in a loop and reports each save once it has returned; the test kills it
// with SIGKILL at a random moment, over and over, and after every kill reads on disk the last record
// reported or the one whose save was under way. The records alternate between short and long, so
// that a shorter one follows a longer one as often as the opposite.
//
// Both ways a record is saved are tried: a new file renamed over the old one, which leaves exactly
// the digits and CR LF, and, in a folder that takes no new file, the record written over the old
// one in place, whose first line (the only one that counts) is the record.
#include "record/Record.h"
#include "tests/support/Children.h"
#include "tests/support/Scratch.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace pellora {
namespace {

using testing::FolderEntries;
using testing::ReadFile;
using testing::ScratchFolder;
using testing::Visible;
using testing::WriteFile;

constexpr int MaxKills = 300;
constexpr auto TimeBudget = std::chrono::seconds(20);
// Long enough for a few saves with their flushes to the disk, so that kills land in the first save,
// in later ones and between them.
constexpr int MaxKillDelayMicroseconds = 20000;

constexpr std::int32_t StartedMark = -1; // save numbers are never negative
constexpr std::int32_t FailedMark = -2;

// The record of the nth save: n itself when n is even, a ten-digit number when it is odd.
constexpr std::int32_t LongRecordBase = 1000000000;
std::int32_t recordOfSave(std::int32_t save) {
    return save % 2 == 0 ? save : LongRecordBase + save;
}
std::int32_t saveOfRecord(std::int32_t record) {
    return record >= LongRecordBase ? record - LongRecordBase : record;
}

constexpr mode_t ReadOnlyFolder = 0555;
constexpr mode_t OpenFolder = 0777;
constexpr mode_t WritableByAll = 0666;

struct SaveWay {
    const char* name;
    bool readOnlyFolder;
    // Whether the bytes on disk hold `record` as the way leaves it.
    std::regex (*shape)(std::int32_t record);
};

// A new file renamed over the old: exactly the record.
std::regex wholeFile(std::int32_t record) {
    return std::regex(std::to_string(record) + "\r\n");
}
// In place: the record as the first line; what follows it is the end of a longer record that was
// there before, until the file is cut to length, or the zeros it was grown by for a longer record.
std::regex firstLine(std::int32_t record) {
    return std::regex(std::to_string(record) + "\r\n(?:[0-9]*\r\n|\\x00*)");
}

void PrintTo(const SaveWay& way, std::ostream* out) {
    *out << way.name;
}

const SaveWay saveWays[] = {
    {"NewFileRenamedIntoPlace", false, wholeFile},
    {"InPlaceInAReadOnlyFolder", true, firstLine},
};

// The record the first line of `bytes` spells, when it is digits ended by CR LF.
std::optional<std::int32_t> firstRecordIn(const std::string& bytes) {
    static const std::regex leadingRecord("([0-9]+)\r\n[\\s\\S]*");
    std::smatch match;
    if (!std::regex_match(bytes, match, leadingRecord)) {
        return std::nullopt;
    }
    return std::stoi(match[1]);
}

void report(int fd, std::int32_t value) {
    // One write of a few bytes to a pipe is atomic: the test reads whole values or nothing.
    static_cast<void>(::write(fd, &value, sizeof value));
}

[[noreturn]] void saveRecordsUntilKilled(int reportFd, bool readOnlyFolder) {
    if (readOnlyFolder && !testing::DropPrivileges().empty()) {
        report(reportFd, FailedMark);
        ::_exit(1);
    }
    report(reportFd, StartedMark);
    try {
        const std::int32_t first = RecordValue(ReadRecord());
        for (std::int32_t save = saveOfRecord(first) + 1;; ++save) {
            const SaveReport saved = SaveRecord(recordOfSave(save));
            if (!saved.recordInPlace || saved.failure) {
                break;
            }
            report(reportFd, save);
        }
    } catch (...) {
    }
    report(reportFd, FailedMark);
    ::_exit(1);
}

// Every value the child reported, in order.
std::vector<std::int32_t> readReports(int fd) {
    std::vector<std::int32_t> values;
    std::int32_t value = 0;
    while (::read(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
        values.push_back(value);
    }
    return values;
}

class RecordCrash : public ::testing::TestWithParam<SaveWay> {};

TEST_P(RecordCrash, KilledDuringSavesAlwaysLeavesASavedRecord) {
    const SaveWay& way = GetParam();
    ScratchFolder scratch;
    std::filesystem::create_directory("Images");
    WriteFile("Images/Rec.txt", "0\r\n");
    // Open again before the scratch folder is removed, whatever happens.
    struct OpenedAtTheEnd {
        ~OpenedAtTheEnd() { ::chmod("Images", OpenFolder); }
    } openedAtTheEnd;
    if (way.readOnlyFolder) {
        ASSERT_EQ(::chmod("Images/Rec.txt", WritableByAll), 0);
        ASSERT_EQ(::chmod("Images", ReadOnlyFolder), 0);
    }

    const auto seed = static_cast<std::uint32_t>(std::random_device{}());
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, MaxKillDelayMicroseconds);

    int kills = 0;
    int killsAfterASave = 0;
    const auto deadline = std::chrono::steady_clock::now() + TimeBudget;
    while (kills < MaxKills && std::chrono::steady_clock::now() < deadline) {
        const std::optional<std::int32_t> before = firstRecordIn(ReadFile("Images/Rec.txt"));
        ASSERT_TRUE(before.has_value());

        int pipeFds[2];
        ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            saveRecordsUntilKilled(pipeFds[1], way.readOnlyFolder);
        }
        ::close(pipeFds[1]);
        std::int32_t started = 0;
        ASSERT_EQ(::read(pipeFds[0], &started, sizeof started), static_cast<ssize_t>(sizeof started));
        ASSERT_EQ(started, StartedMark) << "the child could not start saving";

        // Not a wait for anything: the delay is what makes the moment of the kill random.
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::vector<std::int32_t> reports = readReports(pipeFds[0]);
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";
        ++kills;

        std::int32_t lastSaved = saveOfRecord(*before);
        for (const std::int32_t value : reports) {
            ASSERT_NE(value, FailedMark) << "a save failed in the child";
            lastSaved = value;
        }
        if (lastSaved != saveOfRecord(*before)) {
            ++killsAfterASave;
        }
        const std::string onDisk = ReadFile("Images/Rec.txt");
        const bool lastOne = std::regex_match(onDisk, way.shape(recordOfSave(lastSaved)));
        const bool underWay = std::regex_match(onDisk, way.shape(recordOfSave(lastSaved + 1)));
        ASSERT_TRUE(lastOne || underWay) << "after kill " << kills << ": " << Visible(onDisk) << " on disk, "
                                         << recordOfSave(lastSaved) << " saved last";
    }
    std::printf("%d kills, %d after at least one save\n", kills, killsAfterASave);
    EXPECT_GT(killsAfterASave, 0);

    // The next start reads the last record and clears away what the kills left beside it.
    std::optional<std::int32_t> record;
    ASSERT_NO_THROW(record = ReadRecord().value);
    EXPECT_EQ(record, firstRecordIn(ReadFile("Images/Rec.txt")));
    EXPECT_EQ(FolderEntries("Images"), "Rec.txt");
    CloseRecordFile();
}

INSTANTIATE_TEST_SUITE_P(SaveWays, RecordCrash, ::testing::ValuesIn(saveWays),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pellora
