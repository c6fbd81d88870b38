// The text file layer under the record: its line rule, its rewrites that never expose half a file,
// and the messages its failures carry.
#include "platform/core/TextFile.h"

#include "tests/support/Scratch.h"
#include "platform/core/IoError.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace pellora {
namespace {

using testing::FolderEntries;
using testing::ReadFile;
using testing::ScratchFolder;
using testing::WriteFile;

// Gives each test a fresh ScratchFolder. The tests create and list files by relative names and
// expect to see only their own.
class TextFileTest : public ::testing::Test {
protected:
    ScratchFolder scratch;
};

// More than any line below.
constexpr std::size_t AnyLength = 1 << 20;

// Reads one line with a limit no line in these tests reaches, fails the test if the line came back
// cut, and returns its text.
std::string nextLine(TextFile& file) {
    const TextLine line = file.ReadLine(AnyLength);
    EXPECT_FALSE(line.cut);
    return line.text;
}

// Trace: the text splits at the lone CR ("one\ntwo"), at CR LF ("three"), at the empty CR LF line
// (""), and at Ctrl-Z ("four"). After Ctrl-Z every read gives "", so "five" is never seen.
TEST_F(TextFileTest, ReadsLineAfterLineUnderTheLineRule) {
    // The literal is split after \x1a because a hex escape takes every hex digit that follows.
    // "\x1afive" would read the 'f' into the escape.
    WriteFile("notes.txt", "one\ntwo\rthree\r\n\r\nfour\x1a"
                           "five\r\n");
    TextFile file("notes.txt");
    file.Reset();
    EXPECT_EQ(nextLine(file), "one\ntwo"); // a lone LF belongs to the line
    EXPECT_EQ(nextLine(file), "three");    // CR ends it, with or without LF
    EXPECT_EQ(nextLine(file), "");
    EXPECT_EQ(nextLine(file), "four"); // Ctrl-Z ends the text ...
    EXPECT_EQ(nextLine(file), "");     // ... for good
    EXPECT_EQ(nextLine(file), "");
    file.Close();
}

// The first line is BufferSize - 1 bytes, so its CR is the last byte of the first buffer and its
// LF the first byte of the next. If the LF were not passed over with the CR, the second line would
// come back as "\nsecond", since a lone LF belongs to a line.
TEST_F(TextFileTest, LineEndSplitAcrossTwoBuffersIsPassedOverWhole) {
    const std::string first(TextFile::BufferSize - 1, 'x');
    WriteFile("split.txt", first + "\r\nsecond\r\n");
    TextFile file("split.txt");
    file.Reset();
    EXPECT_EQ(nextLine(file), first);
    EXPECT_EQ(nextLine(file), "second");
}

// Trace with limit 5: "12345" fits exactly and is whole. "123456" comes back as "12345" marked
// cut, and the next read returns the leftover "6" whole. The long line is then read with
// BufferSize + 1, which must span a buffer refill and still stop at exactly that many bytes.
TEST_F(TextFileTest, ALineLongerThanAskedIsCutThereAndTheRestLeftUnread) {
    const std::string longLine(3 * TextFile::BufferSize, 'x');
    WriteFile("lines.txt", "12345\r\n123456\r\n" + longLine + "\r\nlast\r\n");
    TextFile file("lines.txt");
    file.Reset();
    constexpr std::size_t limit = 5;
    const TextLine exactly = file.ReadLine(limit);
    EXPECT_EQ(exactly.text, "12345");
    EXPECT_FALSE(exactly.cut) << "a line of exactly the length asked is whole";
    const TextLine oneMore = file.ReadLine(limit);
    EXPECT_EQ(oneMore.text, "12345");
    EXPECT_TRUE(oneMore.cut);
    EXPECT_EQ(nextLine(file), "6") << "the rest of a cut line comes next";

    // A limit that crosses a refill of the buffer.
    const TextLine crossing = file.ReadLine(TextFile::BufferSize + 1);
    EXPECT_EQ(crossing.text, longLine.substr(0, TextFile::BufferSize + 1));
    EXPECT_TRUE(crossing.cut);
}

// The file is constructed but never opened. Close, ReadLine and Write each throw an IoFailure
// whose text is the generic "I/O error N" form, since IoErrorMessage names none of 103, 104 and
// 105.
TEST_F(TextFileTest, OperationsOnAFileThatIsNotOpenCarryTheirCodes) {
    TextFile file("never.txt");
    const std::pair<void (*)(TextFile&), const char*> cases[] = {
        {[](TextFile& f) { f.Close(); }, "I/O error 103"},
        {[](TextFile& f) { f.ReadLine(1); }, "I/O error 104"},
        {[](TextFile& f) { f.Write("1"); }, "I/O error 105"},
    };
    // The same file object serves all three cases, so each failing operation must leave it still
    // not open.
    for (const auto& [operation, message] : cases) {
        try {
            operation(file);
            // Reached only when the operation returned without throwing.
            ADD_FAILURE() << "no failure, expected " << message;
        } catch (const IoFailure& failure) {
            EXPECT_STREQ(failure.what(), message);
        }
    }
}

// Writing three buffers' worth forces some bytes out before Close, yet the file's name still shows
// the old content. After Close the new content is there whole, and the folder holds no other
// entry.
TEST_F(TextFileTest, RewriteShowsNothingUntilClosedThenAllAtOnce) {
    WriteFile("best.txt", "old\r\n");
    TextFile file("best.txt");
    file.Rewrite();
    file.Write(std::string(3 * TextFile::BufferSize, '7')); // some of it already written out
    file.WriteLineEnd();
    EXPECT_EQ(ReadFile("best.txt"), "old\r\n");
    file.Close();
    EXPECT_EQ(ReadFile("best.txt"), std::string(3 * TextFile::BufferSize, '7') + "\r\n");
    // FolderEntries gives the names separated by single spaces, as the listing at the end of the
    // next test but one shows.
    EXPECT_EQ(FolderEntries("."), "best.txt");
}

// Two ways of giving up a rewrite: destroying the object mid-rewrite, and calling Reset on one.
// Both leave the old line readable and no extra file behind.
TEST_F(TextFileTest, AbandonedRewriteLeavesTheOldContentAndNoTrace) {
    WriteFile("best.txt", "old\r\n");
    {
        TextFile dropped("best.txt");
        dropped.Rewrite();
        dropped.Write("new");
    }
    TextFile reopened("best.txt");
    reopened.Rewrite();
    reopened.Write("newer");
    reopened.Reset(); // a new open gives up the rewrite under way
    EXPECT_EQ(nextLine(reopened), "old");
    EXPECT_EQ(FolderEntries("."), "best.txt");
}

// Only the leftover with the exact name, ".new-" and a six-character suffix, is removed. A shorter
// suffix, an added extension and another file's leftover all stay.
TEST_F(TextFileTest, LeftoversOfKilledRewritesAreDiscardedAndNothingElse) {
    WriteFile("best.txt", "5\r\n");
    WriteFile("best.txt.new-Ab3dE9", "6"); // what a killed rewrite leaves
    WriteFile("best.txt.new-AB", "kept");
    WriteFile("best.txt.new-Ab3dE9.txt", "kept");
    WriteFile("other.txt.new-Ab3dE9", "kept");
    TextFile("best.txt").DiscardUnfinishedRewrites();
    EXPECT_EQ(FolderEntries("."), "best.txt best.txt.new-AB best.txt.new-Ab3dE9.txt other.txt.new-Ab3dE9");
}

// Codes with a name of their own get it. Every other code, including 103 from the not-open test,
// falls back to "I/O error " and the number.
TEST(IoErrorMessage, NamesEachCodeAsThePlayerHasAlwaysReadIt) {
    const std::pair<int, const char*> cases[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {32, "I/O error 32"},
        {103, "I/O error 103"},
        {112, "I/O error 112"},
        {1005, "I/O error 1005"},
    };
    for (const auto& [code, message] : cases) {
        EXPECT_EQ(IoErrorMessage(code), message) << code;
    }
}

} // namespace
} // namespace pellora
