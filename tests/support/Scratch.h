// A fresh working folder for each test, since the record lives at a path relative to it, and small
// helpers to look at the files in it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pellora::testing {

// Creates an empty temporary folder and makes it the working directory; restores the previous
// working directory and removes the folder when it goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path previous;
    std::filesystem::path path;
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// The file's bytes, or "(missing)" when there is no such file.
std::string ReadFile(const std::filesystem::path& path);

// The names in `folder`, sorted, joined by blanks.
std::string FolderEntries(const std::filesystem::path& folder);

// `bytes` with CR, LF and Ctrl-Z spelled out, for messages and comparisons that must show them.
std::string Visible(const std::string& bytes);

} // namespace pellora::testing
