// The record file through ReadRecord, SaveRecord and CloseRecordFile, with real files in a fresh
// working folder, and other processes where a second copy of the game or a denial is needed.
#include "record/Record.h"

#include "tests/support/Children.h"
#include "tests/support/FailingCalls.h"
#include "tests/support/Scratch.h"
#include "tests/support/Stalls.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace pellora {
namespace {

using testing::Call;
using testing::FailingCalls;
using testing::Fault;
using testing::FolderEntries;
using testing::Outcome;
using testing::ReadFile;
using testing::RunInChild;
using testing::ScratchFolder;
using testing::Visible;
using testing::WriteFile;

const std::filesystem::path recordPath = "Images/Rec.txt";

std::string conversionMessage(const std::string& line) {
    return "'" + line + "' is not a valid integer value";
}

// What a save of `record` did: "ok", its failure's message, or "in place, " and the message of a
// failure after the new record took the old one's place.
std::string saved(std::int32_t record) {
    const SaveReport report = SaveRecord(record);
    if (!report.failure) {
        return report.recordInPlace ? "ok" : "not in place, yet nothing reported";
    }
    return (report.recordInPlace ? "in place, " : "") + *report.failure;
}

// What the record box shows of a line that goes on past ShownLineLength characters.
std::string shownCut(const std::string& line) {
    return line.substr(0, ShownLineLength) + "...";
}

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory("Images"); }
    void TearDown() override { Outcome(CloseRecordFile); }

    // Reads the record and takes its value, as the start of a run does: "ok" or the first failure's
    // message. Leaves in `shown` the line the record box is to show, and in `best` the record taken;
    // each stays empty when the step before it failed.
    std::string Start() {
        shown.reset();
        best.reset();
        return Outcome([this] {
            const RecordLine line = ReadRecord();
            shown = line.shown;
            best = RecordValue(line);
        });
    }

    ScratchFolder scratch;
    std::optional<std::string> shown;
    std::optional<std::int32_t> best;
};

// ---- Reading ----

struct ReadCase {
    const char* name;
    std::string contents;
    std::string line;                 // what the record box must show
    std::optional<std::int32_t> best; // nothing: the line does not convert
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr std::size_t TenMegabytes = 10 * 1024 * 1024;
const std::string longestLineRead = std::string(RecordLineLimit - 2, ' ') + "42";

const ReadCase readCases[] = {
    {"CrLf", "150\r\n", "150", 150},
    {"NoLineEnd", "150", "150", 150},
    {"LoneCr", "7\r", "7", 7},
    {"LoneLfBelongsToTheLine", "150\n", "150\n", std::nullopt},
    {"TextAfterLoneLfUpToCr", "1\n2\r\n3\r\n", "1\n2", std::nullopt},
    {"CtrlZEndsTheText",
     "15\x1a"
     "0\r\n",
     "15", 15},
    {"FurtherLinesIgnored", "150\r\n99999999999\r\nnotes", "150", 150},
    {"ZeroBytes", "", "", std::nullopt},
    {"EmptyFirstLine", "\r\n150\r\n", "", std::nullopt},
    {"LeadingBlanksShownAndSkipped", "  42\r\n", "  42", 42},
    {"HexShownAsRead", "$2A\r\n", "$2A", 42},
    {"Negative", "-5\r\n", "-5", -5},
    {"TrailingBlank", "42 \r\n", "42 ", std::nullopt},
    {"BytesAsTheyAre", "\xe9\xff\x01\r\n", "\xe9\xff\x01", std::nullopt},
    {"FortyCharactersShownWhole", std::string(40, 'x') + "\r\n", std::string(40, 'x'), std::nullopt},
    {"FortyOneShownCut", std::string(41, 'x') + "\r\n", std::string(40, 'x') + "...", std::nullopt},
    {"NulBytesNamedInFull", std::string(3, '\0') + "7\r\n", std::string(3, '\0') + "7", std::nullopt},
    // The longest line read is still a record; the first byte past it makes the line no record at all.
    {"LongestLineReadIsARecord", longestLineRead + "\r\n", shownCut(longestLineRead), 42},
    {"OneBlankMoreIsCut", " " + longestLineRead + "\r\n", std::string(40, ' ') + "...", std::nullopt},
    {"ZerosUpToTheLimitThenAFive", std::string(RecordLineLimit, '0') + "5\r\n", std::string(40, '0') + "...",
     std::nullopt},
    {"TenMegabyteLine", std::string(TenMegabytes, ' ') + "42\r\n", std::string(40, ' ') + "...",
     std::nullopt},
    {"TenMegabyteNumber", "1" + std::string(TenMegabytes, '0') + "\r\n", "1" + std::string(39, '0') + "...",
     std::nullopt},
};

class ReadRecordTable : public RecordTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadRecordTable, ShowsTheLineAsReadUpToFortyCharactersThenConvertsIt) {
    const ReadCase& c = GetParam();
    WriteFile(recordPath, c.contents);

    const std::string outcome = Start();

    ASSERT_TRUE(shown);
    EXPECT_TRUE(*shown == c.line) << Visible(shown->substr(0, 40));
    EXPECT_EQ(best, c.best);
    if (c.best) {
        EXPECT_EQ(outcome, "ok");
    } else {
        EXPECT_TRUE(outcome == conversionMessage(c.line)) << Visible(outcome.substr(0, 60));
    }
}

INSTANTIATE_TEST_SUITE_P(RecordFiles, ReadRecordTable, ::testing::ValuesIn(readCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Files of any size or kind: bounded reading, no waiting ----

constexpr std::size_t FiveMegabytes = 5 * 1024 * 1024;
constexpr off_t HalfAGigabyte = 500 * 1024 * 1024;
// Far more than the line limit and one buffer, far less than any of the files below.
constexpr std::uint64_t ReadAllowance = 64 * 1024;

void fiveMegabytesOfDigits() {
    WriteFile(recordPath, std::string(FiveMegabytes, '7'));
}
void sparseHalfGigabyte() {
    WriteFile(recordPath, "");
    ASSERT_EQ(::truncate(recordPath.c_str(), HalfAGigabyte), 0);
}
void linkToAnEndlessDevice() {
    std::filesystem::create_symlink("/dev/zero", recordPath);
}
void fifoWithoutWriter() {
    ASSERT_EQ(::mkfifo(recordPath.c_str(), 0644), 0);
}
void socketFile() {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    recordPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(socket); // the socket file stays
}

struct HugeCase {
    const char* name;
    void (*make)();
    std::optional<std::string> shown; // nothing: refused before anything is shown
    std::string message;
};

void PrintTo(const HugeCase& c, std::ostream* out) {
    *out << c.name;
}

const HugeCase hugeCases[] = {
    {"FiveMegabytesOfDigits", fiveMegabytesOfDigits, shownCut(std::string(50, '7')),
     conversionMessage(shownCut(std::string(50, '7')))},
    {"SparseHalfGigabyte", sparseHalfGigabyte, shownCut(std::string(50, '\0')),
     conversionMessage(shownCut(std::string(50, '\0')))},
    {"LinkToAnEndlessDevice", linkToAnEndlessDevice, std::nullopt, "File access denied"},
    {"FifoWithoutWriter", fifoWithoutWriter, std::nullopt, "File access denied"},
    {"Socket", socketFile, std::nullopt, "File access denied"},
};

class HugeRecordTable : public RecordTest, public ::testing::WithParamInterface<HugeCase> {};

TEST_P(HugeRecordTable, ReadsAFewKilobytesAtMostAndNeverWaits) {
    const HugeCase& c = GetParam();
    c.make();
    const testing::HangGuard hangGuard(testing::HangAllowanceSeconds);
    const std::uint64_t before = testing::BytesReadSoFar();

    const std::string outcome = Start();

    EXPECT_LT(testing::BytesReadSoFar() - before, ReadAllowance);
    EXPECT_TRUE(outcome == c.message) << Visible(outcome);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(best, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(RecordFiles, HugeRecordTable, ::testing::ValuesIn(hugeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Failures with real files, in this process ----

enum class Step { Read, Save };

struct FileFailureCase {
    const char* name;
    void (*arrange)();
    Step step;
    const char* message;
};

void PrintTo(const FileFailureCase& c, std::ostream* out) {
    *out << c.name;
}

void noRecordFile() {}
void noImagesFolder() {
    std::filesystem::remove("Images");
}
void imagesIsAFile() {
    std::filesystem::remove("Images");
    WriteFile("Images", "not a folder");
}
void recordIsAFolder() {
    std::filesystem::create_directory(recordPath);
}

const FileFailureCase fileFailureCases[] = {
    {"MissingFileRead", noRecordFile, Step::Read, "File not found"},
    {"MissingFolderRead", noImagesFolder, Step::Read, "Invalid filename"},
    {"MissingFolderSave", noImagesFolder, Step::Save, "Invalid filename"},
    {"FolderIsAFileRead", imagesIsAFile, Step::Read, "Invalid filename"},
    {"FolderIsAFileSave", imagesIsAFile, Step::Save, "Invalid filename"},
    {"RecordIsAFolderRead", recordIsAFolder, Step::Read, "File access denied"},
    {"RecordIsAFolderSave", recordIsAFolder, Step::Save, "File access denied"},
};

class FileFailureTable : public RecordTest, public ::testing::WithParamInterface<FileFailureCase> {};

TEST_P(FileFailureTable, ReportsTheFailureAndChangesNothing) {
    const FileFailureCase& c = GetParam();
    c.arrange();
    const std::string before = FolderEntries(".") + " / " + FolderEntries("Images");

    EXPECT_EQ(c.step == Step::Read ? Start() : saved(500), c.message);

    EXPECT_EQ(shown, std::nullopt);
    EXPECT_EQ(best, std::nullopt);
    EXPECT_EQ(FolderEntries(".") + " / " + FolderEntries("Images"), before);
}

INSTANTIATE_TEST_SUITE_P(RecordFiles, FileFailureTable, ::testing::ValuesIn(fileFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordTest, AfterAFailedStartTheFirstSaveCreatesTheFile) {
    const std::pair<void (*)(), const char*> starts[] = {
        {noRecordFile, "File not found"},
        {noImagesFolder, "Invalid filename"}, // the folder comes back during the run
    };
    for (const auto& [arrange, message] : starts) {
        SCOPED_TRACE(message);
        std::filesystem::remove_all("Images");
        std::filesystem::create_directory("Images");
        arrange();
        EXPECT_EQ(Start(), message);

        std::filesystem::create_directory("Images");
        EXPECT_EQ(saved(30), "ok");
        EXPECT_EQ(ReadFile(recordPath), "30\r\n");
        EXPECT_EQ(FolderEntries("Images"), "Rec.txt") << "nothing to keep";
        EXPECT_EQ(Outcome(CloseRecordFile), "ok");
    }
}

// ---- Saving ----

TEST_F(RecordTest, SaveWritesDigitsAndCrLfToTheDiskAtOnceAndReadsBack) {
    WriteFile(recordPath, "123456789\r\nnotes of the player\r\n");
    ASSERT_EQ(::chmod(recordPath.c_str(), 0640), 0);
    const std::pair<std::int32_t, const char*> saves[] = {
        {150, "150\r\n"},
        {0, "0\r\n"},
        {-5, "-5\r\n"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647\r\n"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648\r\n"},
    };
    for (const auto& [score, bytes] : saves) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(Start(), "ok");
        ASSERT_EQ(saved(score), "ok");
        // Before any close: a killed program must not take the record with it.
        EXPECT_EQ(ReadFile(recordPath), bytes);
        EXPECT_EQ(FolderEntries("Images"), "Rec.txt");
        EXPECT_EQ(Outcome(CloseRecordFile), "ok");

        EXPECT_EQ(Start(), "ok"); // the next start
        EXPECT_EQ(shown, std::to_string(score));
        EXPECT_EQ(best, score);
        EXPECT_EQ(Outcome(CloseRecordFile), "ok");
    }
    struct stat status {};
    ASSERT_EQ(::stat(recordPath.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST_F(RecordTest, CloseWithNothingOpenIsQuiet) {
    EXPECT_EQ(Outcome(CloseRecordFile), "ok");
    EXPECT_EQ(Outcome(CloseRecordFile), "ok");
    WriteFile(recordPath, "5\r\n");
    EXPECT_EQ(Start(), "ok");
    EXPECT_EQ(Outcome(CloseRecordFile), "ok");
    EXPECT_EQ(Outcome(CloseRecordFile), "ok");
}

// ---- A record that could not be read is kept ----

using std::filesystem::file_type;

struct BackupCase {
    const char* name;
    void (*arrange)();
    file_type kept;                       // what Rec.txt.bak is after the first save
    std::optional<std::string> keptBytes; // a kept regular file's bytes
    bool keptIsTheOldRecord;              // the very entry, not a copy of it
};

void PrintTo(const BackupCase& c, std::ostream* out) {
    *out << c.name;
}

void goodRecord() {
    WriteFile(recordPath, "150\r\n");
}
void loneLfFromAnEditor() {
    WriteFile(recordPath, "150\n");
}
void trailingBlank() {
    WriteFile(recordPath, "150 \r\n");
}
void emptyFile() {
    WriteFile(recordPath, "");
}
void olderBackupAndAnUnreadRecord() {
    WriteFile("Images/Rec.txt.bak", "older\r\n");
    WriteFile(recordPath, "abc\r\n");
}
void olderBackupAndAGoodRecord() {
    WriteFile("Images/Rec.txt.bak", "older\r\n");
    WriteFile(recordPath, "150\r\n");
}

const BackupCase backupCases[] = {
    {"GoodRecord", goodRecord, file_type::not_found, std::nullopt, false},
    {"MissingRecord", noRecordFile, file_type::not_found, std::nullopt, false},
    {"LoneLfFromALinuxEditor", loneLfFromAnEditor, file_type::regular, "150\n", true},
    {"TrailingBlank", trailingBlank, file_type::regular, "150 \r\n", true},
    {"EmptyFile", emptyFile, file_type::regular, "", true},
    {"FiveMegabytes", fiveMegabytesOfDigits, file_type::regular, std::string(FiveMegabytes, '7'), true},
    {"FifoKeptAsItIs", fifoWithoutWriter, file_type::fifo, std::nullopt, true},
    {"LinkKeptAsALink", linkToAnEndlessDevice, file_type::symlink, std::nullopt, true},
    {"OlderBackupReplaced", olderBackupAndAnUnreadRecord, file_type::regular, "abc\r\n", true},
    {"OlderBackupLeftAloneForAGoodRecord", olderBackupAndAGoodRecord, file_type::regular, "older\r\n", false},
};

// The backup's identity on the disk and its first bytes, or "none".
std::string backupState() {
    const std::filesystem::path backup = "Images/Rec.txt.bak";
    struct stat status {};
    if (::lstat(backup.c_str(), &status) != 0) {
        return "none";
    }
    const std::string start = S_ISREG(status.st_mode) ? Visible(ReadFile(backup).substr(0, 40)) : "";
    return "inode " + std::to_string(status.st_ino) + " " + start;
}

class BackupTable : public RecordTest, public ::testing::WithParamInterface<BackupCase> {};

TEST_P(BackupTable, TheFirstSaveKeepsAnUnreadRecordOnceAndNothingElse) {
    const BackupCase& c = GetParam();
    c.arrange();
    struct stat old {};
    ::lstat(recordPath.c_str(), &old);
    Start();

    ASSERT_EQ(saved(900), "ok");

    EXPECT_EQ(ReadFile(recordPath), "900\r\n");
    std::error_code error;
    EXPECT_EQ(std::filesystem::symlink_status("Images/Rec.txt.bak", error).type(), c.kept);
    if (c.keptBytes) {
        EXPECT_TRUE(ReadFile("Images/Rec.txt.bak") == *c.keptBytes);
    }
    if (c.keptIsTheOldRecord) {
        struct stat kept {};
        ASSERT_EQ(::lstat("Images/Rec.txt.bak", &kept), 0);
        EXPECT_EQ(kept.st_ino, old.st_ino) << "kept as it was, not copied";
    }
    EXPECT_EQ(FolderEntries("Images"), c.kept == file_type::not_found ? "Rec.txt" : "Rec.txt Rec.txt.bak");

    // Once only: the record is readable now, in this run and the next.
    const std::string backup = backupState();
    EXPECT_EQ(saved(1000), "ok");
    EXPECT_EQ(backupState(), backup);
    EXPECT_EQ(Outcome(CloseRecordFile), "ok");
    EXPECT_EQ(Start(), "ok");
    EXPECT_EQ(best, 1000);
    EXPECT_EQ(saved(1100), "ok");
    EXPECT_EQ(backupState(), backup);
}

INSTANTIATE_TEST_SUITE_P(RecordFiles, BackupTable, ::testing::ValuesIn(backupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A system call failing at a chosen step of a save ----

// What the file and its backup hold, as Visible shows them.
constexpr const char* Five = "5<CR><LF>";
constexpr const char* Saved = "900<CR><LF>";
constexpr const char* Unread = "abc<CR><LF>";
constexpr const char* NoBackup = "(missing)";

struct FaultCase {
    const char* name;
    std::string old; // "abc" and CR LF does not convert: the save keeps it
    std::vector<Fault> faults;
    const char* outcome;
    const char* fileAfter;   // as Visible shows it
    const char* backupAfter; // likewise
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

// The calls of a save in a writable folder, each counted from 1 by kind:
//   openat 1 the old file (to learn whether it may be written), openat 2 the new file;
//   fsync 1 the new file, [fsync 2 the old file once linked, fsync 3 the folder after keeping it,]
//   then the folder after the rename; in place: a longer text first ftruncate 1 to grow the file,
//   fsync 1; then pwrite 1 the text, fsync 1 (2); a shorter one then ftruncate 1 the cut, fsync 2.
const FaultCase faultCases[] = {
    {"FlushOfTheNewFileFails", "5\r\n", {{Call::Fsync, 1, EIO}}, "I/O error 1005", Five, NoBackup},
    {"RenameFails", "5\r\n", {{Call::Renameat, 1, EIO}}, "I/O error 1005", Five, NoBackup},
    {"FolderFlushAfterTheRenameFails",
     "5\r\n",
     {{Call::Fsync, 2, EIO}},
     "in place, I/O error 1005",
     Saved,
     NoBackup},
    // The folder refuses the new file: only a refusal for want of permission falls back to the file.
    {"FolderRefusesNewFilesSavedInPlace", "5\r\n", {{Call::Openat, 2, EACCES}}, "ok", Saved, NoBackup},
    {"FolderForbiddingNewEntriesSavedInPlace", "5\r\n", {{Call::Openat, 2, EPERM}}, "ok", Saved, NoBackup},
    {"FullDiskTakesNoFallback", "5\r\n", {{Call::Openat, 2, ENOSPC}}, "I/O error 112", Five, NoBackup},
    {"InPlaceWriteFails",
     "5\r\n",
     {{Call::Openat, 2, EACCES}, {Call::Pwrite, 1, EIO}},
     "I/O error 1005",
     Five,
     NoBackup},
    // Until the cut the old line's end follows the new line, which alone counts.
    {"InPlaceCutFails",
     "123456789\r\n",
     {{Call::Openat, 2, EACCES}, {Call::Ftruncate, 1, EIO}},
     "in place, I/O error 1005",
     "900<CR><LF>6789<CR><LF>",
     NoBackup},
    // A failed flush of the text stops before the cut, which could otherwise reach the disk alone.
    {"InPlaceFlushFails",
     "123456789\r\n",
     {{Call::Openat, 2, EACCES}, {Call::Fsync, 1, EIO}},
     "in place, I/O error 1005",
     "900<CR><LF>6789<CR><LF>",
     NoBackup},
    {"InPlaceFlushAfterTheCutFails",
     "123456789\r\n",
     {{Call::Openat, 2, EACCES}, {Call::Fsync, 2, EIO}},
     "in place, I/O error 1005",
     Saved,
     NoBackup},
    // A longer text grows the file first; a failure before the text is written takes the growth back.
    {"InPlaceGrowthFails",
     "5\r\n",
     {{Call::Openat, 2, EACCES}, {Call::Ftruncate, 1, ENOSPC}},
     "I/O error 112",
     Five,
     NoBackup},
    {"InPlaceFlushOfTheGrownFileFails",
     "5\r\n",
     {{Call::Openat, 2, EACCES}, {Call::Fsync, 1, EIO}},
     "I/O error 1005",
     Five,
     NoBackup},
    {"UnreadRecordKeptByALink", "abc\r\n", {}, "ok", Saved, Unread},
    {"UnreadRecordCopiedWithoutHardLinks", "abc\r\n", {{Call::Linkat, 1, EPERM}}, "ok", Saved, Unread},
    {"UnreadRecordCannotBeKept", "abc\r\n", {{Call::Linkat, 1, EIO}}, "I/O error 1005", Unread, NoBackup},
    {"FlushOfTheLinkedRecordFails", "abc\r\n", {{Call::Fsync, 2, EIO}}, "I/O error 1005", Unread, NoBackup},
    {"FlushOfTheKeptRecordFails", "abc\r\n", {{Call::Fsync, 3, EIO}}, "I/O error 1005", Unread, Unread},
    {"UnreadRecordNeverOverwrittenInPlace",
     "abc\r\n",
     {{Call::Openat, 2, EACCES}},
     "File access denied",
     Unread,
     NoBackup},
    {"FolderFlushAfterTheRenameFailsWithARecordKept",
     "abc\r\n",
     {{Call::Fsync, 4, EIO}},
     "in place, I/O error 1005",
     Saved,
     Unread},
};

class FaultTable : public RecordTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultTable, TheRecordIsInPlaceOrUntouchedAndTheNextSaveWorks) {
    const FaultCase& c = GetParam();
    WriteFile(recordPath, c.old);
    Start();

    std::string outcome;
    {
        FailingCalls failing(c.faults);
        outcome = saved(900);
        for (const Fault& fault : c.faults) {
            EXPECT_GE(failing.Count(fault.call), fault.nth) << "the fault was never reached";
        }
    }

    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(Visible(ReadFile(recordPath)), c.fileAfter);
    EXPECT_EQ(Visible(ReadFile("Images/Rec.txt.bak")), c.backupAfter);
    EXPECT_EQ(RecFile.Mode(), TextFileMode::Closed);
    for (const auto& entry : std::filesystem::directory_iterator("Images")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "Rec.txt" || name == "Rec.txt.bak") << name << " left behind";
    }
    EXPECT_EQ(saved(901), "ok");
    EXPECT_EQ(ReadFile(recordPath), "901\r\n");
}

INSTANTIATE_TEST_SUITE_P(RecordFiles, FaultTable, ::testing::ValuesIn(faultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Two running copies ----

// A second copy that starts while this one runs and tries to save. The parent's state it was forked
// with is let go first, as a separate program would not have it.
std::string saveFromAnotherCopy() {
    return RunInChild([] {
        CloseRecordFile();
        return saved(300);
    });
}

TEST_F(RecordTest, FolderIsHeldFromReadToCloseWhateverTheReadFound) {
    const std::pair<const char*, std::optional<std::string>> starts[] = {
        {"a record", "150\r\n"},
        {"a line that does not convert", "abc\r\n"},
        {"no record file", std::nullopt},
    };
    for (const auto& [name, contents] : starts) {
        SCOPED_TRACE(name);
        std::filesystem::remove(recordPath);
        if (contents) {
            WriteFile(recordPath, *contents);
        }
        Start();
        EXPECT_EQ(saveFromAnotherCopy(), "I/O error 32");
        EXPECT_EQ(ReadFile(recordPath), contents.value_or("(missing)"));

        EXPECT_EQ(Outcome(CloseRecordFile), "ok");
        EXPECT_EQ(saveFromAnotherCopy(), "ok");
        EXPECT_EQ(ReadFile(recordPath), "300\r\n");
    }
}

TEST_F(RecordTest, TwoCopiesBothReadNeitherSavesAndAKilledCopyBlocksNothing) {
    WriteFile(recordPath, "150\r\n");
    {
        testing::OtherCopy other([] { return Outcome(ReadRecord); });
        ASSERT_EQ(other.StartOutcome(), "ok");

        EXPECT_EQ(Start(), "ok");
        EXPECT_EQ(best, 150);
        EXPECT_EQ(saved(200), "I/O error 32");
        EXPECT_EQ(saved(200), "I/O error 32");
        EXPECT_EQ(ReadFile(recordPath), "150\r\n");
        EXPECT_EQ(FolderEntries("Images"), "Rec.txt");
    }
    // This copy still holds the folder after its failed saves ...
    EXPECT_EQ(saveFromAnotherCopy(), "I/O error 32");
    // ... and, the other copy gone, saves afresh.
    EXPECT_EQ(saved(200), "ok");
    EXPECT_EQ(ReadFile(recordPath), "200\r\n");
}

// ---- Denials the test process cannot arrange for itself ----

// Root ignores file modes, so the child takes the identity of nobody for the step.
constexpr mode_t ReadOnlyFile = 0444;
constexpr mode_t ReadOnlyFolder = 0555;
constexpr mode_t NoAccess = 0;
constexpr mode_t WriteOnlyFile = 0200;
constexpr mode_t PlainFile = 0644;
constexpr mode_t WritableByAll = 0666;
constexpr mode_t OpenFolder = 0777;

std::string becomeNobody() {
    return testing::DropPrivileges();
}

void becomeSelfAgain() {
    testing::RegainPrivileges();
}

std::string denyReadOnlyMount() {
    if (std::string why = testing::EnterPrivateMounts(); !why.empty()) {
        return why;
    }
    if (::mount("Images", "Images", nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, "Images", nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        return "cannot bind-mount a folder read-only";
    }
    return "";
}
void allowReadOnlyMount() {
    // Lazily: the folder lock keeps a descriptor of the read-only view open.
    ::umount2("Images", MNT_DETACH);
}

std::string denyReadOnlyFile() {
    ::chmod("Images", OpenFolder);
    ::chmod("Images/Rec.txt", ReadOnlyFile);
    return becomeNobody();
}
std::string denyUnreadableFile() {
    ::chmod("Images/Rec.txt", NoAccess);
    return becomeNobody();
}
void allowByModes() {
    becomeSelfAgain();
    ::chmod("Images", OpenFolder);
    ::chmod("Images/Rec.txt", PlainFile);
}

constexpr const char* FullDiskSize = "size=64k";
constexpr std::size_t FillerChunk = 4096;

std::string denyFullDisk() {
    if (std::string why = testing::EnterPrivateMounts(); !why.empty()) {
        return why;
    }
    if (::mount("pellora-full", "Images", "tmpfs", 0, FullDiskSize) != 0) {
        return "cannot mount a small tmpfs";
    }
    WriteFile(recordPath, "5\r\n");
    const int filler = ::open("Images/filler", O_WRONLY | O_CREAT | O_CLOEXEC, PlainFile);
    const std::string chunk(FillerChunk, 'f');
    while (::write(filler, chunk.data(), chunk.size()) > 0) {
    }
    const int error = errno;
    ::close(filler);
    return error == ENOSPC ? "" : "the tmpfs did not fill up";
}
void allowFullDisk() {
    std::filesystem::remove("Images/filler");
}

rlimit openFilesLimit{};

std::string denyDescriptors() {
    ::getrlimit(RLIMIT_NOFILE, &openFilesLimit);
    // Every descriptor below the lowest free one is in use, so that becomes the limit.
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(lowestFree);
    rlimit tight = openFilesLimit;
    tight.rlim_cur = static_cast<rlim_t>(lowestFree);
    return ::setrlimit(RLIMIT_NOFILE, &tight) == 0 ? "" : "cannot lower the open files limit";
}
void allowDescriptors() {
    ::setrlimit(RLIMIT_NOFILE, &openFilesLimit);
}

struct DenialCase {
    const char* name;
    std::string (*deny)(); // "" or why the machine cannot arrange it
    void (*allow)();
    Step step;
    const char* message;
};

void PrintTo(const DenialCase& c, std::ostream* out) {
    *out << c.name;
}

const DenialCase denialCases[] = {
    {"ReadOnlyMountSave", denyReadOnlyMount, allowReadOnlyMount, Step::Save, "File access denied"},
    {"ReadOnlyFileSave", denyReadOnlyFile, allowByModes, Step::Save, "File access denied"},
    {"UnreadableFileRead", denyUnreadableFile, allowByModes, Step::Read, "File access denied"},
    {"FullDiskSave", denyFullDisk, allowFullDisk, Step::Save, "I/O error 112"},
    {"NoFreeDescriptorRead", denyDescriptors, allowDescriptors, Step::Read, "Too many open files"},
};

class DenialTable : public RecordTest, public ::testing::WithParamInterface<DenialCase> {};

// In a child: the denial, the step, the record and folder as the failure left them, then the same
// step again once the denial is lifted, within the same run.
TEST_P(DenialTable, FailsWithItsMessageKeepsTheRecordAndTheNextTryWorks) {
    const DenialCase& c = GetParam();
    WriteFile(recordPath, "5\r\n");
    const auto step = [&c] { return c.step == Step::Read ? Outcome(ReadRecord) : saved(900); };

    const std::string report = RunInChild([&c, step] {
        if (std::string why = c.deny(); !why.empty()) {
            return "skip: " + why;
        }
        const std::string denied = step();
        c.allow();
        const std::string left = Visible(ReadFile(recordPath)) + " / " + FolderEntries("Images");
        const std::string again = step();
        return denied + "\n" + left + "\n" + again + "\n" + Visible(ReadFile(recordPath));
    });

    if (report.starts_with("skip: ")) {
        GTEST_SKIP() << "this machine cannot arrange it: " << report.substr(6);
    }
    const std::string expected = std::string(c.message) + "\n" + "5<CR><LF> / Rec.txt\n" + "ok\n" +
                                 (c.step == Step::Save ? "900<CR><LF>" : "5<CR><LF>");
    EXPECT_EQ(report, expected);
}

INSTANTIATE_TEST_SUITE_P(RecordFiles, DenialTable, ::testing::ValuesIn(denialCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A record its owner may write but not read is kept all the same when a save replaces it: linked,
// and, since it cannot be opened to be flushed on its own, flushed with the whole file system.
TEST_F(RecordTest, RecordItsOwnerMayNotReadIsKeptWhenReplaced) {
    ::chmod("Images", OpenFolder);
    const std::string report = RunInChild([] {
        if (std::string why = becomeNobody(); !why.empty()) {
            return "skip: " + why;
        }
        WriteFile(recordPath, "150\r\n");
        ::chmod(recordPath.c_str(), WriteOnlyFile);
        const std::string read = Outcome(ReadRecord);
        const std::string outcome = saved(900);
        ::chmod("Images/Rec.txt.bak", PlainFile);
        becomeSelfAgain();
        return read + "\n" + outcome + "\n" + Visible(ReadFile(recordPath)) + " / " +
               Visible(ReadFile("Images/Rec.txt.bak"));
    });
    if (report.starts_with("skip: ")) {
        GTEST_SKIP() << "this machine cannot arrange it: " << report.substr(6);
    }
    EXPECT_EQ(report, "File access denied\nok\n900<CR><LF> / 150<CR><LF>");
}

// ---- A folder that takes no new file ----

struct ReadOnlyFolderCase {
    const char* name;
    std::string old;
    mode_t recordMode;
    const char* outcome;
    const char* fileAfter; // as Visible shows it
};

void PrintTo(const ReadOnlyFolderCase& c, std::ostream* out) {
    *out << c.name;
}

const ReadOnlyFolderCase readOnlyFolderCases[] = {
    {"WritableRecordSavedInPlace", "5\r\n", WritableByAll, "ok", "900<CR><LF>"},
    {"LongerRecordCutToTheNewOne", "123456789\r\nnotes\r\n", WritableByAll, "ok", "900<CR><LF>"},
    {"ReadOnlyRecordKept", "5\r\n", ReadOnlyFile, "File access denied", "5<CR><LF>"},
    // The unread record could only be kept in a new file, which the folder does not take.
    {"UnreadRecordNeverOverwritten", "5\n", WritableByAll, "File access denied", "5<LF>"},
};

class ReadOnlyFolderTable : public RecordTest, public ::testing::WithParamInterface<ReadOnlyFolderCase> {};

// In a child, as a player who may not write the folder.
TEST_P(ReadOnlyFolderTable, SavesInPlaceOnlyWhatItMayWriteAndNeedNotKeep) {
    const ReadOnlyFolderCase& c = GetParam();
    WriteFile(recordPath, c.old);

    const std::string report = RunInChild([&c] {
        ::chmod("Images/Rec.txt", c.recordMode);
        ::chmod("Images", ReadOnlyFolder);
        if (std::string why = becomeNobody(); !why.empty()) {
            return "skip: " + why;
        }
        Outcome(ReadRecord);
        const std::string outcome = saved(900);
        const std::string after = Visible(ReadFile(recordPath)) + " / " + FolderEntries("Images");
        struct stat status {};
        ::stat(recordPath.c_str(), &status);
        becomeSelfAgain();
        return outcome + "\n" + after + "\n" + std::to_string(status.st_mode & 0777);
    });
    ::chmod("Images", OpenFolder);

    if (report.starts_with("skip: ")) {
        GTEST_SKIP() << "this machine cannot arrange it: " << report.substr(6);
    }
    EXPECT_EQ(report,
              std::string(c.outcome) + "\n" + c.fileAfter + " / Rec.txt\n" + std::to_string(c.recordMode));
}

INSTANTIATE_TEST_SUITE_P(RecordFiles, ReadOnlyFolderTable, ::testing::ValuesIn(readOnlyFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pellora
