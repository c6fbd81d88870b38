// The game spells its file names as "Images\Clear.bmp": backslash and exact letter case. Messages
// keep that spelling; the file system gets the same path with forward slashes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pellora {

inline std::filesystem::path NativePath(std::string_view spelled) {
    std::string native(spelled);
    for (char& c : native) {
        if (c == '\\') {
            c = '/';
        }
    }
    return std::filesystem::path(native);
}

} // namespace pellora
