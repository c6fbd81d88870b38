/*
 * Gives a test an empty temporary folder as its working directory, then restores the previous
 * directory and deletes the folder. Small helpers write, read and list files there, and spell out
 * line-ending bytes for messages. The destructor changes directory before removing, so the removal
 * does not delete the folder the process is standing in.
 */
#include "tests/support/Scratch.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace pellora::testing {

// previous is read in the initializer list, before the body changes the working directory.
ScratchFolder::ScratchFolder() : previous(std::filesystem::current_path()) {
    // mkdtemp overwrites the trailing six X characters in place, so it needs the writable buffer
    // of pattern.
    std::string pattern = (std::filesystem::temp_directory_path() / "pellora-record-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path = pattern;
    std::filesystem::current_path(path);
}

ScratchFolder::~ScratchFolder() {
    // The error_code overloads keep the destructor from throwing; any failure is ignored.
    std::error_code ignored;
    std::filesystem::current_path(previous, ignored);
    std::filesystem::remove_all(path, ignored);
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Writing to a stream that failed to open sets its failbit, so a failed open also ends up in
    // this throw.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return "(missing)";
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error_code form, a missing folder yields an empty string instead of throwing, and
    // listing stops at the first error.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified, so the names are sorted: entries b and a give "a b".
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const auto& name : names) {
        joined += (joined.empty() ? "" : " ") + name;
    }
    return joined;
}

// Every other byte passes unchanged, so "a\r\n" becomes "a<CR><LF>".
std::string Visible(const std::string& bytes) {
    std::string shown;
    for (const char c : bytes) {
        switch (c) {
        case '\r':
            shown += "<CR>";
            break;
        case '\n':
            shown += "<LF>";
            break;
        case '\x1a':
            shown += "<^Z>";
            break;
        default:
            shown += c;
        }
    }
    return shown;
}

} // namespace pellora::testing
