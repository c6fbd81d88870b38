// The build renders the files it lists itself (CMake cannot read the header); the game reads the files
// main_window/PictureFiles.h names. A file only the header names would be missing from a fresh build;
// one only the build names would never be rendered again when it goes missing.
#include "main_window/PictureFiles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> buildImageNames() {
    std::vector<std::string> names;
    std::istringstream list(PELLORA_BUILD_IMAGE_NAMES);
    for (std::string name; std::getline(list, name, ',');) {
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PictureFiles, TheBuildRendersExactlyTheFilesTheGameReads) {
    EXPECT_EQ(sorted(buildImageNames()), sorted(pellora::pictures::AllFiles()));
}

TEST(PictureFiles, TheBuildDrawsInEveryLanguageExactlyThePicturesWithWords) {
    std::vector<std::string> names;
    std::istringstream list(PELLORA_BUILD_WORD_PICTURE_NAMES);
    for (std::string name; std::getline(list, name, ',');) {
        names.push_back(name);
    }
    const auto& words = pellora::pictures::WordPictureFiles;
    EXPECT_EQ(sorted(names), sorted(std::vector<std::string>(words.begin(), words.end())));
}

TEST(PictureFiles, EveryPictureHasAFileOfItsOwn) {
    const std::vector<std::string> files = pellora::pictures::AllFiles();
    EXPECT_EQ(files.size(), 28u);
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), files.size());
}

} // namespace
