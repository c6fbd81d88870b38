// A strict decoder of Windows BMP files, free of any window toolkit.
//
// It exists because the game must name exactly what is wrong with a picture file, and no library
// reports those failures the way the player is told them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pellora {

// A decoded picture: width × height pixels, rows top-down, each pixel 0xAARRGGBB with straight
// (not premultiplied) alpha.
// An empty picture (from a file of 0 bytes) has width and height 0 and no pixels.
struct DecodedBitmap {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint32_t> pixels;

    bool empty() const { return width == 0 || height == 0; }
};

// The most pixel memory one picture of the game may ask for; larger headers are refused before
// allocating.
inline constexpr std::uint64_t MaxBitmapBytes = 64ull * 1024 * 1024;

// The colour of a palette index that lies beyond the file's colour table: opaque black.
inline constexpr std::uint32_t OutOfPaletteColour = 0xFF000000u;

// Decodes the whole content of a BMP file. 0 bytes give an empty picture.
//
// Accepted: the 12-byte core header, the 40-byte info header and its 52-, 56-, 64-, 108- and
// 124-byte successors; 1, 4, 8, 16, 24 and 32 bits per pixel; bit-field masks (after a 40-byte
// header, inside longer ones); RLE8 and RLE4; bottom-up rows, and top-down rows (negative height)
// when not run-length encoded. The pixels start at the file header's pixel offset.
//
// Results:
// - Every pixel is opaque (alpha 0xFF) unless the header gives an alpha mask for 16- or 32-bit
//   bit-field pixels or for 32-bit pixels of a 56-byte or longer header; then alpha comes from it.
// - A channel of n < 8 bits is widened by repeating its bits (a 5-bit 31 gives 255); a wider
//   channel keeps its top 8 bits.
// - Palette colours ignore the fourth byte of their entries and are opaque.
// - A palette index beyond the colour table gives OutOfPaletteColour.
// - Run-length pixels: pixels the stream skips (end-of-line, delta, end-of-bitmap) take palette
//   colour 0; a run past the right edge is clipped at the edge (an absolute run still consumes all
//   its bytes); a delta past the right edge drops the rest of that row's pixels; a delta past the
//   last row ends the picture, like an end-of-bitmap code.
//
// Throws Failure("Bitmap image is not valid") for a missing "BM", planes other than 1, or a header
// no sound decoder accepts: an unknown header size, compression or bit count, a compression that
// does not fit the bit count, top-down run-length rows, a width or height of 0, a negative width,
// pixels needing more than maxPixelBytes, more than 256 palette entries for 1 to 8 bits, bit-field
// masks that are not one run of set bits, a pixel offset inside the headers or the colour table.
// Throws Failure("Stream read error") when the data ends before the end of the file header, the
// information header, the masks, the colour table or the pixels its header announces (uncompressed
// rows count with their padding; a run-length stream must reach the last row or an end-of-bitmap).
// Never reads outside bytes.
//
// maxPixelBytes is the pixel memory limit (4 bytes a pixel): the game keeps MaxBitmapBytes; a caller
// that decodes many untrusted files in a row, such as a fuzzer, may set a smaller one.
DecodedBitmap DecodeBmp(std::span<const std::uint8_t> bytes, std::uint64_t maxPixelBytes = MaxBitmapBytes);

} // namespace pellora
