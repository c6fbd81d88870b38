// Writes pictures as Windows BMP files of the kinds an image editor saves: 24-bit true colour,
// 8-bit with a colour table, and 8-bit run-length encoded.
#pragma once

#include "assets/Quantiser.h"

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace pellora::art {

enum class BmpKind {
    Rgb24,    // 24 bits per pixel, uncompressed
    Indexed8, // 8 bits per pixel with a colour table, uncompressed
    Rle8,     // 8 bits per pixel with a colour table, run-length encoded
};

// The whole file for `image` (alpha is ignored: BMP pictures here are opaque). Rows are stored
// bottom-up behind a 40-byte information header. The 8-bit kinds quantise the picture to at most
// 256 colours first and store only as many table entries as are used.
std::vector<std::uint8_t> EncodeBmp(const QImage& image, BmpKind kind);

// The picture exactly as a BMP file of `kind` holds it: true colour, or the colour table EncodeBmp
// quantises it to (a QImage of format Indexed8). Stored in any lossless form, it shows the same pixels
// as the BMP file.
QImage AsStored(const QImage& image, BmpKind kind);

// The run-length encoded pixel stream for `indexed` (one palette index a pixel, rows top-down):
// the rows bottom-up, each closed by an end-of-line code except the last, then end-of-bitmap.
std::vector<std::uint8_t> EncodeRle8(const IndexedPicture& indexed);

// Writes `bytes` to `path`, replacing any file there. Throws std::runtime_error when it cannot.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace pellora::art
