// The record file through ReadRecord, SaveRecord and CloseRecordFile, with real files in a fresh
// working folder, and other processes where a second copy of the game or a denial is needed.
#include "record/Record.h"

#include "Children.h"
#include "Scratch.h"
#include "rules/Game.h"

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
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pellora {
namespace {

using testing::FolderEntries;
using testing::Outcome;
using testing::ReadFile;
using testing::RunInChild;
using testing::ScratchFolder;
using testing::Visible;
using testing::WriteFile;

const std::filesystem::path recordPath = "Images/Rec.txt";

// Remembers what the record box was told to show; the rest of the window is not needed here.
class RecordBox final : public GameView {
public:
    void RepaintBoard() override {}
    void DrawCellPicture(std::int32_t, std::int32_t, const TBitmap*) override {}
    void SetScoreText(const std::string&) override {}
    void SetRecordText(const std::string& text) override { texts.push_back(text); }
    void SetStatusPicture(StatusPicture) override {}
    void ShowGameOver() override {}
    void SaveRecord() override {}

    std::vector<std::string> texts;
};

// Set before each read, so that a read that must leave BestScore alone shows it did.
constexpr std::int32_t UntouchedBest = 77;

std::string conversionMessage(const std::string& line) {
    return "'" + line + "' is not a valid integer value";
}

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory("Images");
        SetView(&box);
        Score = 0;
        BestScore = UntouchedBest;
    }
    void TearDown() override {
        Outcome(CloseRecordFile);
        SetView(nullptr);
    }

    ScratchFolder scratch;
    RecordBox box;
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
    {"TenMegabyteLine", std::string(TenMegabytes, ' ') + "42\r\n", std::string(TenMegabytes, ' ') + "42", 42},
    {"TenMegabyteNumber", "1" + std::string(TenMegabytes, '0') + "\r\n", "1" + std::string(TenMegabytes, '0'),
     std::nullopt},
};

class ReadRecordTable : public RecordTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadRecordTable, ShowsTheLineAsReadThenConvertsIt) {
    const ReadCase& c = GetParam();
    WriteFile(recordPath, c.contents);

    const std::string outcome = Outcome(ReadRecord);

    ASSERT_EQ(box.texts.size(), 1u);
    EXPECT_TRUE(box.texts[0] == c.line) << Visible(box.texts[0].substr(0, 40));
    if (c.best) {
        EXPECT_EQ(outcome, "ok");
        EXPECT_EQ(BestScore, *c.best);
    } else {
        EXPECT_TRUE(outcome == conversionMessage(c.line)) << Visible(outcome.substr(0, 60));
        EXPECT_EQ(BestScore, UntouchedBest);
    }
}

INSTANTIATE_TEST_SUITE_P(RecordFiles, ReadRecordTable, ::testing::ValuesIn(readCases),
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
    Score = 500;

    EXPECT_EQ(Outcome(c.step == Step::Read ? ReadRecord : SaveRecord), c.message);

    EXPECT_TRUE(box.texts.empty());
    EXPECT_EQ(BestScore, UntouchedBest);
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
        EXPECT_EQ(Outcome(ReadRecord), message);

        std::filesystem::create_directory("Images");
        Score = 30;
        EXPECT_EQ(Outcome(SaveRecord), "ok");
        EXPECT_EQ(ReadFile(recordPath), "30\r\n");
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
        EXPECT_EQ(Outcome(ReadRecord), "ok");
        Score = score;
        ASSERT_EQ(Outcome(SaveRecord), "ok");
        // Before any close: a killed program must not take the record with it.
        EXPECT_EQ(ReadFile(recordPath), bytes);
        EXPECT_EQ(FolderEntries("Images"), "Rec.txt");
        EXPECT_EQ(Outcome(CloseRecordFile), "ok");

        box.texts.clear();
        EXPECT_EQ(Outcome(ReadRecord), "ok"); // the next start
        EXPECT_EQ(box.texts, std::vector<std::string>{std::to_string(score)});
        EXPECT_EQ(BestScore, score);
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
    EXPECT_EQ(Outcome(ReadRecord), "ok");
    EXPECT_EQ(Outcome(CloseRecordFile), "ok");
    EXPECT_EQ(Outcome(CloseRecordFile), "ok");
}

// ---- Two running copies ----

// A second copy that starts while this one runs and tries to save. The parent's state it was forked
// with is let go first, as a separate program would not have it.
std::string saveFromAnotherCopy() {
    return RunInChild([] {
        CloseRecordFile();
        Score = 300;
        return Outcome(SaveRecord);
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
        Outcome(ReadRecord);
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

        EXPECT_EQ(Outcome(ReadRecord), "ok");
        EXPECT_EQ(BestScore, 150);
        Score = 200;
        EXPECT_EQ(Outcome(SaveRecord), "I/O error 32");
        EXPECT_EQ(Outcome(SaveRecord), "I/O error 32");
        EXPECT_EQ(ReadFile(recordPath), "150\r\n");
        EXPECT_EQ(FolderEntries("Images"), "Rec.txt");
    }
    // This copy still holds the folder after its failed saves ...
    EXPECT_EQ(saveFromAnotherCopy(), "I/O error 32");
    // ... and, the other copy gone, saves afresh.
    EXPECT_EQ(Outcome(SaveRecord), "ok");
    EXPECT_EQ(ReadFile(recordPath), "200\r\n");
}

// ---- Denials the test process cannot arrange for itself ----

// Root ignores file modes, so the child takes the identity of nobody for the step; fsuid follows the
// effective ids, which can be taken back afterwards.
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;
constexpr mode_t ReadOnlyFile = 0444;
constexpr mode_t ReadOnlyFolder = 0555;
constexpr mode_t NoAccess = 0;
constexpr mode_t PlainFile = 0644;
constexpr mode_t WritableByAll = 0666;
constexpr mode_t OpenFolder = 0777;
constexpr mode_t Searchable = 0755;

bool droppedPrivileges = false;

std::string becomeNobody() {
    if (::geteuid() != 0) {
        return ""; // file modes already apply
    }
    if (::chmod(".", Searchable) != 0 || ::setegid(NoGroup) != 0 || ::seteuid(Nobody) != 0) {
        return "cannot take the identity of an unprivileged user";
    }
    droppedPrivileges = true;
    return "";
}

void becomeSelfAgain() {
    if (droppedPrivileges) {
        static_cast<void>(::seteuid(0));
        static_cast<void>(::setegid(0));
    }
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
std::string denyReadOnlyFolder() {
    ::chmod("Images", ReadOnlyFolder);
    ::chmod("Images/Rec.txt", WritableByAll);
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
    {"ReadOnlyFolderSave", denyReadOnlyFolder, allowByModes, Step::Save, "File access denied"},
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
    const auto step = c.step == Step::Read ? ReadRecord : SaveRecord;

    const std::string report = RunInChild([&c, step] {
        if (std::string why = c.deny(); !why.empty()) {
            return "skip: " + why;
        }
        Score = 900;
        const std::string denied = Outcome(step);
        c.allow();
        const std::string left = Visible(ReadFile(recordPath)) + " / " + FolderEntries("Images");
        const std::string again = Outcome(step);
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

} // namespace
} // namespace pellora
