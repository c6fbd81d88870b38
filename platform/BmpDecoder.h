// A strict decoder of Windows BMP files, free of any window toolkit.
//
// It exists because the game must name exactly what is wrong with a picture file, and no library
// reports those failures the way the player is told them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pellora {

// A decoded picture: width × height pixels, rows top-down, each pixel 0xAARRGGBB.
// An empty picture (from a file of 0 bytes) has width and height 0 and no pixels.
struct DecodedBitmap {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint32_t> pixels;

    bool empty() const { return width == 0 || height == 0; }
};

// The most pixel memory one picture may ask for; larger headers are refused before allocating.
inline constexpr std::uint64_t MaxBitmapBytes = 64ull * 1024 * 1024;

// Decodes the whole content of a BMP file. 0 bytes give an empty picture.
// Throws Failure("Bitmap image is not valid") for a missing "BM", planes other than 1, or a header
// no sound decoder accepts; Failure("Stream read error") when the data ends before the colour table
// or pixels its header announces.
DecodedBitmap DecodeBmp(std::span<const std::uint8_t> bytes);

} // namespace pellora
