// Buffered text files, as the game's record needs them: read a file line by line, and replace a
// file's whole content so that it is never seen, nor left behind by a crash, half written.
//
// Every operation runs its own I/O check: when the operating system refuses a step, the operation
// throws IoFailure with the code and message of IoError.h, and nothing after the failed step is done.
#pragma once

#include "platform/core/IoError.h"

#include <cstddef>
#include <filesystem>
#include <memory>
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

// One line as ReadLine found it.
struct TextLine {
    std::string text;
    // The line went on past the length asked for; the rest of it was left unread.
    bool cut = false;
};

// What a rewrite does with the file it replaces.
enum class OldContent {
    Replace,     // it goes
    KeepAsBackup // it stays beside the new one, named after it with BackupSuffix ("Rec.txt.bak")
};

inline constexpr std::string_view BackupSuffix = ".bak";

// Thrown by Close when the new content has taken the old one's place, so that every reader finds it,
// but could not be forced onto the disk afterwards: it may not survive a power loss.
class NotDurable : public IoFailure {
public:
    using IoFailure::IoFailure;
};

// One file, bound for its whole life to one name spelled the game's way ("Images\Rec.txt"), resolved
// against the working directory at each open.
//
// A rewrite never touches the file itself until it is closed: the text goes to a new file beside it
// (named after it, "Rec.txt.new-" and six letters or digits), and Close puts it on the disk and then
// renames it over the file. Another process therefore always reads either the whole old content or
// the whole new one. A process killed during a rewrite leaves the old file as it was and may leave
// that new file behind; DiscardUnfinishedRewrites removes such files.
//
// That holds against a power loss too. Only a folder that takes no new file (one the player may not
// write) holding a file that may be written is rewritten in place; see Rewrite and Close for what
// that keeps.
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

    TextFileMode Mode() const { return mode; }

    // Opens the existing file for reading; other processes may read it and replace it meanwhile.
    // Whatever was open is closed first (an unfinished rewrite discarded). Never waits: a FIFO, a
    // device or a socket under the name is refused before anything is read. Fails with 2 when the
    // file is missing, 3 when its folder is, 5 when it may not be read or is not a regular file.
    void Reset();

    // The rest of the current line under the line rule, at most `maxLength` bytes of it. When the line
    // ends within them, passes over its line end (a CR and an LF right behind it); when it goes on,
    // sets `cut` and leaves the rest unread, so that a line of any length costs at most `maxLength`
    // bytes and one buffer. At the end of the text: the empty line, every time.
    // Fails with 104 when the file is not open for reading, or the code of a failed read; the file
    // stays open for reading.
    TextLine ReadLine(std::size_t maxLength);

    // Starts replacing the file's content: closes whatever is open (an unfinished rewrite is
    // discarded), then creates the new file beside it.
    // When the folder takes no new file for want of permission (EACCES, EPERM, EROFS) but the file is
    // a regular file that may be written, the rewrite goes in place instead: the text is held until
    // Close, which writes it over the start of the file (see there). The old content cannot be kept
    // that way, so with KeepAsBackup this fallback is not taken.
    // Fails, leaving the file closed and the old content as it was, with 5 when the existing file may
    // not be written (a read-only file is kept read-only), is a folder, or the folder may not be
    // written and the fallback cannot be taken; 3 when the folder is missing; or the code of the
    // failed step.
    void Rewrite(OldContent old = OldContent::Replace);

    // Appends text to the rewrite. Fails with 105 when no rewrite is under way, or with the code of
    // a failed write (112 for a full disk); a failed write discards the rewrite, leaving the file
    // closed and the old content as it was.
    void Write(std::string_view text);
    // Appends the line end CR LF.
    void WriteLineEnd();

    // Reading: releases the file.
    // Writing: writes out the text and forces it onto the disk; with KeepAsBackup, keeps the old file
    // under the backup name (replacing an older backup; nothing when there is no old file), its bytes
    // and then the folder forced onto the disk; then renames the new file over the file and forces
    // the folder onto the disk again.
    // In place, each step forced onto the disk before the next: a longer text first grows the file to
    // its length when the old first line ends within the file; then the text goes over the start of
    // the file; a shorter text then has the file cut to its length. Until the cut, the old content's
    // later bytes follow the new text. So for a reader that stops at the first line end, when the
    // text's first line ends, neither a kill nor a power loss shows anything but the old line or the
    // new one, given a disk that writes the text's sector whole. An old line with no end in the file
    // is written over in one call, which holds against a kill only.
    // When a step fails before the new content takes the old one's place, the rewrite is discarded
    // (the new file removed, the old content as it was; a backup already kept stays; in place, a file
    // grown for the text is cut back) and IoFailure thrown. When a step fails after it (forcing the
    // folder after the rename; forcing or cutting the file in place, where a failed flush leaves the
    // cut undone), NotDurable is thrown: the new content is in place, and the old one gone.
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
    void commitInPlace();
    void keepOldAsBackup();

    std::string spelledName;
    TextFileMode mode = TextFileMode::Closed;
    std::unique_ptr<OpenFile> open;
};

} // namespace pellora
