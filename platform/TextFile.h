// Buffered text files, as the game's record needs them: read a file line by line, and replace a
// file's whole content so that it is never seen, nor left behind by a crash, half written.
//
// Every operation runs its own I/O check: when the operating system refuses a step, the operation
// throws IoFailure with the code and message of IoError.h, and nothing after the failed step is done.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pellora {

inline constexpr char CarriageReturn = '\r';
inline constexpr char LineFeed = '\n';
inline constexpr char CtrlZ = '\x1a';

// The line rule of text files: a line ends at its first CR or Ctrl-Z, and a Ctrl-Z also ends the
// file's text. A lone LF is part of the line. Returns the position of the first byte of `bytes`
// that ends a line, or std::string_view::npos when none does.
std::size_t FindLineEnd(std::string_view bytes);

enum class TextFileMode { Closed, Reading, Writing };

// One file, bound for its whole life to one name spelled the game's way ("Images\Rec.txt"), resolved
// against the working directory at each open.
//
// A rewrite never touches the file itself until it is closed: the text goes to a new file beside it
// (named after it, "Rec.txt.new-" and six letters or digits), and Close puts it on the disk and then
// renames it over the file. Another process therefore always reads either the whole old content or
// the whole new one. A process killed during a rewrite leaves the old file as it was and may leave
// that new file behind; DiscardUnfinishedRewrites removes such files.
class TextFile {
public:
    // Bytes read from or written to the disk at a time.
    static constexpr std::size_t BufferSize = 4096;

    explicit TextFile(std::string spelledName);
    // Closes whatever is open without reporting; an unfinished rewrite is discarded and the file
    // keeps its old content.
    ~TextFile();

    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    const std::string& Name() const { return spelledName; }
    TextFileMode Mode() const { return mode; }

    // Opens the existing file for reading; other processes may read it and replace it meanwhile.
    // Whatever was open is closed first (an unfinished rewrite discarded). Fails with 2 when the file
    // is missing, 3 when its folder is, 5 when it may not be read.
    void Reset();

    // The rest of the current line under the line rule, then passes over its line end (a CR and an
    // LF right behind it). At the end of the text: the empty string, every time. No length limit.
    // Fails with 104 when the file is not open for reading, or the code of a failed read; the file
    // stays open for reading.
    std::string ReadLine();

    // Starts replacing the file's content: Closes whatever is open (an unfinished rewrite is
    // discarded), then creates the new file beside it. Fails, leaving the file closed and the old
    // content as it was, with 5 when the existing file may not be written (a read-only file is kept
    // read-only) or the folder may not be written, 3 when the folder is missing, or the code of the
    // failed step.
    void Rewrite();

    // Appends text to the rewrite. Fails with 105 when no rewrite is under way, or with the code of
    // a failed write (112 for a full disk); a failed write discards the rewrite, leaving the file
    // closed and the old content as it was.
    void Write(std::string_view text);
    // Appends the line end CR LF.
    void WriteLineEnd();

    // Reading: releases the file. Writing: writes out the text, forces it onto the disk, renames it
    // over the file and forces the folder onto the disk; when one of those steps fails, the rewrite
    // is discarded (the new file removed, the old content as it was) and the failure thrown, except
    // that a failure to force the folder after the rename leaves the new content in place, since the
    // old one no longer exists; it is still thrown, as the new content may not survive a power loss.
    // The file is closed afterwards in every case. Fails with 103 when the file is not open.
    void Close();

    // Removes what rewrites killed before their Close left behind beside the file. Only safe while
    // no other process is rewriting the same file. Never fails: a file it cannot remove stays.
    void DiscardUnfinishedRewrites() const;

private:
    struct OpenFile;

    std::filesystem::path nativePath() const;
    void discardRewrite() noexcept;
    bool fillBuffer();
    void flushBuffer();
    void commitRewrite();

    std::string spelledName;
    TextFileMode mode = TextFileMode::Closed;
    std::unique_ptr<OpenFile> open;
};

} // namespace pellora
