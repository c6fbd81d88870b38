// A copy of the game killed at any instant of a save must leave a record that was saved, whole.
//
// A child saves a rising record in a loop and reports each save once it has returned; the test kills
// it with SIGKILL at a random moment, over and over, and after every kill finds on disk the last
// record reported or the one whose save was under way, as digits and CR LF.
#include "Scratch.h"
#include "record/Record.h"
#include "rules/Game.h"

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

constexpr std::int32_t StartedMark = -1; // records in this test are never negative
constexpr std::int32_t FailedMark = -2;

std::optional<std::int32_t> recordIn(const std::string& bytes) {
    static const std::regex recordLine("[0-9]+\r\n");
    if (!std::regex_match(bytes, recordLine)) {
        return std::nullopt;
    }
    return std::stoi(bytes);
}

void report(int fd, std::int32_t value) {
    // One write of a few bytes to a pipe is atomic: the test reads whole values or nothing.
    static_cast<void>(::write(fd, &value, sizeof value));
}

[[noreturn]] void saveRisingRecordsUntilKilled(int reportFd) {
    report(reportFd, StartedMark);
    try {
        ReadRecord();
        for (std::int32_t next = BestScore + 1;; ++next) {
            Score = next;
            SaveRecord();
            BestScore = next;
            report(reportFd, next);
        }
    } catch (...) {
        report(reportFd, FailedMark);
    }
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

TEST(RecordCrash, KilledDuringSavesAlwaysLeavesASavedRecord) {
    ScratchFolder scratch;
    std::filesystem::create_directory("Images");
    WriteFile("Images/Rec.txt", "0\r\n");

    const auto seed = static_cast<std::uint32_t>(std::random_device{}());
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, MaxKillDelayMicroseconds);

    int kills = 0;
    int killsAfterASave = 0;
    const auto deadline = std::chrono::steady_clock::now() + TimeBudget;
    while (kills < MaxKills && std::chrono::steady_clock::now() < deadline) {
        const std::optional<std::int32_t> before = recordIn(ReadFile("Images/Rec.txt"));
        ASSERT_TRUE(before.has_value());

        int pipeFds[2];
        ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            saveRisingRecordsUntilKilled(pipeFds[1]);
        }
        ::close(pipeFds[1]);
        std::int32_t started = 0;
        ASSERT_EQ(::read(pipeFds[0], &started, sizeof started), static_cast<ssize_t>(sizeof started));
        ASSERT_EQ(started, StartedMark);

        // Not a wait for anything: the delay is what makes the moment of the kill random.
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::vector<std::int32_t> reports = readReports(pipeFds[0]);
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";
        ++kills;

        std::int32_t lastSaved = *before;
        for (const std::int32_t value : reports) {
            ASSERT_NE(value, FailedMark) << "a save failed in the child";
            lastSaved = value;
        }
        if (lastSaved != *before) {
            ++killsAfterASave;
        }
        const std::string onDisk = ReadFile("Images/Rec.txt");
        const std::optional<std::int32_t> record = recordIn(onDisk);
        ASSERT_TRUE(record.has_value()) << "after kill " << kills << ": " << Visible(onDisk);
        ASSERT_TRUE(*record == lastSaved || *record == lastSaved + 1)
            << "after kill " << kills << ": " << *record << " on disk, " << lastSaved << " saved last";
    }
    std::printf("%d kills, %d after at least one save\n", kills, killsAfterASave);
    EXPECT_GT(killsAfterASave, 0);

    // The next start reads the last record and clears away what the kills left beside it.
    ASSERT_NO_THROW(ReadRecord());
    EXPECT_EQ(BestScore, recordIn(ReadFile("Images/Rec.txt")));
    EXPECT_EQ(FolderEntries("Images"), "Rec.txt");
    CloseRecordFile();
}

} // namespace
} // namespace pellora
