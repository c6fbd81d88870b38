/*
 * Builds the list of well-formed BMP test cases. Each case is described with chained BmpFile
 * setters, turned into bytes by toBytes when the list is built, and wrapped in a GoodFixture that
 * records the decoded size and how its pixels are judged. exact leaves the Qt check at Exact with
 * no hand-written pixels. significant and byHand start from exact, then switch the check mode and
 * add expected top-down 0xAARRGGBB values. Palettes come from paletteOf, and c turns one palette
 * index into its opaque colour, so expectations for indexed images can name colours by index.
 */
#include "BmpFixtures.h"

namespace pellora::bmptest {

// Each channel is a linear function of i modulo 256, so entries repeat with period 256. Only the
// first 256 are distinct, which covers every palette of at most 8 bits. Entry 0 is 0x11285A, that
// is red 17, green 40 and blue 90.
std::vector<std::uint32_t> paletteOf(std::size_t n) {
    std::vector<std::uint32_t> colours;
    for (std::uint32_t i = 0; i < n; ++i) {
        // Odd multipliers make each channel a permutation of 0..255, so all colours differ.
        colours.push_back(((i * 53 + 17) & 0xFFu) << 16 | ((i * 101 + 40) & 0xFFu) << 8 |
                          ((i * 197 + 90) & 0xFFu));
    }
    return colours;
}

namespace {

// Palettes in the fixture list are the first n entries of paletteOf. Each entry depends only on
// its index, so firstOf(4) is a prefix of firstOf(16).
std::vector<std::uint32_t> firstOf(std::size_t n) {
    return paletteOf(n);
}

// The opaque colour of palette entry i of paletteOf.
std::uint32_t c(std::size_t i) {
    // Rebuilds the palette up to entry i, takes its last entry and sets alpha to 0xFF. For
    // example, c(0) is 0xFF11285A and c(1) is 0xFF468D1F. The decoded colour of index i in any
    // palette built with firstOf therefore equals c(i).
    return opaque(paletteOf(i + 1).back());
}

// A fixture judged against Qt alone: qt keeps its default Exact, precision stays at 8 bits per
// channel and expected stays empty. The bytes are serialised here once, so the fixture holds its
// own copy of the file's layout.
GoodFixture exact(std::string name, const BmpFile& file) {
    GoodFixture fixture;
    fixture.name = std::move(name);
    fixture.bytes = toBytes(file);
    fixture.width = file.width;
    // A negative height marks top-down storage, and the decoded image is as tall as its absolute
    // value, so withSize(3, -2) gives height 2.
    fixture.height = file.height < 0 ? -file.height : file.height;
    return fixture;
}

// Precision is given as alpha, red, green, blue, in the field order of Precision, so {8, 5, 6, 5}
// means full alpha with 565 colour. The expected pixels are hand-written too, which pins the exact
// widened values that a comparison with Qt on significant bits alone would let through.
GoodFixture significant(std::string name, const BmpFile& file, Precision precision,
                        std::vector<std::uint32_t> expected) {
    // Starting from exact fills name, bytes, width and the absolute height the same way for every
    // check mode.
    GoodFixture fixture = exact(std::move(name), file);
    fixture.qt = QtCheck::SignificantBits;
    // Precision only matters in this mode; the other two helpers leave it at the 8-bit default.
    fixture.precision = precision;
    fixture.expected = std::move(expected);
    return fixture;
}

// For bytes Qt cannot be held to. The reason goes into whyNotQt, and the hand-written expected
// pixels are the only reference.
GoodFixture byHand(std::string name, const BmpFile& file, std::string whyNotQt,
                   std::vector<std::uint32_t> expected) {
    GoodFixture fixture = exact(std::move(name), file);
    fixture.qt = QtCheck::NotComparable;
    fixture.whyNotQt = std::move(whyNotQt);
    fixture.expected = std::move(expected);
    return fixture;
}

} // namespace

// Builds a fresh list on every call, and every entry's bytes are already laid out when it is
// returned.
std::vector<GoodFixture> goodFixtures() {
    // Stored bottom row first. info_24bit_top_down lists rgbRowTop first with a negative height,
    // so it decodes to the same image as info_24bit and v4_24bit.
    const std::vector<std::uint32_t> rgbRowBottom = {0x112233, 0x445566, 0x778899};
    const std::vector<std::uint32_t> rgbRowTop = {0xAABBCC, 0xDDEEFF, 0x000000};
    // In the hand-written expectations the skipped pixels take palette entry 0, c(0). Take
    // rle8_delta_and_early_end_of_line, which is 4 by 3. run(1, 1) fills x 0 of the bottom row,
    // and endOfLine moves to row 1. run(1, 2) fills x 0 there, delta(2, 1) moves from x 1 to x 3
    // of row 2, and run(1, 3) fills that pixel. Listed top-down this gives c0 c0 c0 c3, then c2 c0
    // c0 c0, then c1 c0 c0 c0.
    const std::string qtLeavesSkippedPixelsUnset =
        "Qt leaves the pixels a run-length stream skips uninitialised, so they differ run to run";
    // Used for the 52- and 56-byte headers, whose masks toBytes writes inside the header. Their
    // expected values keep the masked alpha as stored, so 0x0000FF00 stays fully transparent and
    // 0x80 alpha stays 0x80.
    const std::string qtReadsUnknownSizesAsCore =
        "Qt takes every header size it does not know for a 12-byte core header";

    // In the expected pixels a narrow channel is widened by copying its high bits into its low
    // ones. In info_16bit_555, 0xC210 holds 16 in each 5-bit channel; 16 << 3 | 16 >> 2 is 0x84,
    // giving 0xFF848484, and the top bit plays no part. Likewise 0x0841 in 565 becomes 0xFF080808.
    // Expected lists run top row first, so that fixture's stored top row 0x03E0, 0x001F, 0xC210
    // comes before 0x7FFF, 0x0000, 0x7C00.
    return {
        // Core headers: 16-bit sizes, 3-byte palette entries.
        exact("core_1bit", BmpFile()
                               .withSize(11, 2)
                               .withHeader(CoreHeader)
                               .withBits(1)
                               .withPalette({0xFFFFFF, 0x204080})
                               .withPixels(packRows(1, {{1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 1},
                                                        {0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0}}))),
        exact("core_4bit", BmpFile()
                               .withSize(3, 2)
                               .withHeader(CoreHeader)
                               .withBits(4)
                               .withPalette(firstOf(16))
                               .withPixels(packRows(4, {{1, 15, 7}, {0, 3, 12}}))),
        exact("core_24bit", BmpFile()
                                .withSize(3, 2)
                                .withHeader(CoreHeader)
                                .withBits(24)
                                .withPixels(packRows(24, {rgbRowBottom, rgbRowTop}))),

        // 40-byte headers, every bit depth; widths chosen so that rows need padding.
        exact("info_1bit", BmpFile()
                               .withSize(9, 3)
                               .withBits(1)
                               .withPalette({0x000000, 0xF0E0D0})
                               .withPixels(packRows(1, {{1, 0, 0, 1, 1, 1, 0, 1, 1},
                                                        {0, 1, 0, 1, 0, 1, 0, 1, 0},
                                                        {1, 1, 1, 1, 1, 1, 1, 1, 0}}))),
        exact("info_4bit", BmpFile()
                               .withSize(5, 2)
                               .withBits(4)
                               .withPalette(firstOf(16))
                               .withPixels(packRows(4, {{0, 1, 2, 3, 15}, {14, 13, 12, 11, 10}}))),
        exact("info_8bit", BmpFile()
                               .withSize(3, 3)
                               .withBits(8)
                               .withPalette(firstOf(256))
                               .withPixels(packRows(8, {{0, 1, 255}, {128, 127, 64}, {7, 200, 33}}))),
        exact("info_8bit_short_palette", BmpFile()
                                             .withSize(3, 2)
                                             .withBits(8)
                                             .withColorsUsed(5)
                                             .withPalette(firstOf(5))
                                             .withPixels(packRows(8, {{0, 1, 2}, {3, 4, 0}}))),
        exact("info_4bit_short_palette", BmpFile()
                                             .withSize(4, 1)
                                             .withBits(4)
                                             .withColorsUsed(3)
                                             .withPalette(firstOf(3))
                                             .withPixels(packRows(4, {{2, 1, 0, 2}}))),
        significant("info_16bit_555",
                    BmpFile().withSize(3, 2).withBits(16).withPixels(
                        packRows(16, {{0x7FFF, 0x0000, 0x7C00}, {0x03E0, 0x001F, 0xC210}})),
                    {8, 5, 5, 5}, {0xFF00FF00, 0xFF0000FF, 0xFF848484, 0xFFFFFFFF, 0xFF000000, 0xFFFF0000}),
        significant("info_16bit_565_bitfields",
                    BmpFile()
                        .withSize(2, 2)
                        .withBits(16)
                        .withCompression(BitFields)
                        .withMasks({0xF800, 0x07E0, 0x001F})
                        .withPixels(packRows(16, {{0xFFFF, 0xF800}, {0x07E0, 0x0841}})),
                    {8, 5, 6, 5}, {0xFF00FF00, 0xFF080808, 0xFFFFFFFF, 0xFFFF0000}),
        exact("info_24bit", BmpFile().withSize(3, 2).withPixels(packRows(24, {rgbRowBottom, rgbRowTop}))),
        exact("info_32bit_rgb_ignores_fourth_byte",
              BmpFile().withSize(2, 1).withBits(32).withPixels(packRows(32, {{0x7F112233, 0x00445566}}))),
        exact("info_32bit_bitfields_swapped", BmpFile()
                                                  .withSize(2, 1)
                                                  .withBits(32)
                                                  .withCompression(BitFields)
                                                  .withMasks({0x000000FF, 0x0000FF00, 0x00FF0000})
                                                  .withPixels(packRows(32, {{0x00112233, 0xFF445566}}))),

        // V4 and V5 headers: masks inside the header, alpha.
        exact("v4_32bit_alpha",
              BmpFile()
                  .withSize(3, 1)
                  .withHeader(V4Header)
                  .withBits(32)
                  .withCompression(BitFields)
                  .withMasks({0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000})
                  .withPixels(packRows(32, {{0x80112233, 0x00445566, 0xFF778899}}))),
        exact("v5_32bit_alpha_in_low_byte",
              BmpFile()
                  .withSize(2, 2)
                  .withHeader(V5Header)
                  .withBits(32)
                  .withCompression(BitFields)
                  .withMasks({0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF})
                  .withPixels(packRows(32, {{0x11223380, 0x44556600}, {0x778899FF, 0xAABBCC40}}))),
        exact("v5_32bit_rgb_with_alpha_mask", BmpFile()
                                                  .withSize(2, 1)
                                                  .withHeader(V5Header)
                                                  .withBits(32)
                                                  .withMasks({0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000})
                                                  .withPixels(packRows(32, {{0x40112233, 0xFF445566}}))),
        significant("v4_16bit_4444",
                    BmpFile()
                        .withSize(2, 1)
                        .withHeader(V4Header)
                        .withBits(16)
                        .withCompression(BitFields)
                        .withMasks({0x0F00, 0x00F0, 0x000F, 0xF000})
                        .withPixels(packRows(16, {{0x4321, 0xF0A5}})),
                    {4, 4, 4, 4}, {0x44332211, 0xFF00AA55}),
        significant("v4_16bit_1555",
                    BmpFile()
                        .withSize(2, 1)
                        .withHeader(V4Header)
                        .withBits(16)
                        .withCompression(BitFields)
                        .withMasks({0x7C00, 0x03E0, 0x001F, 0x8000})
                        .withPixels(packRows(16, {{0xFFFF, 0x7FFF}})),
                    {1, 5, 5, 5}, {0xFFFFFFFF, 0x00FFFFFF}),
        exact("v5_8bit", BmpFile()
                             .withSize(3, 2)
                             .withHeader(V5Header)
                             .withBits(8)
                             .withColorsUsed(4)
                             .withPalette(firstOf(4))
                             .withPixels(packRows(8, {{3, 2, 1}, {0, 1, 3}}))),
        exact("v4_24bit", BmpFile().withSize(3, 2).withHeader(V4Header).withPixels(
                              packRows(24, {rgbRowBottom, rgbRowTop}))),
        exact("os2v2_8bit", BmpFile()
                                .withSize(2, 2)
                                .withHeader(Os2V2Header)
                                .withBits(8)
                                .withColorsUsed(3)
                                .withPalette(firstOf(3))
                                .withPixels(packRows(8, {{0, 1}, {2, 0}}))),

        // Row order and pixel offset.
        exact("info_24bit_top_down",
              BmpFile().withSize(3, -2).withPixels(packRows(24, {rgbRowTop, rgbRowBottom}))),
        exact("info_8bit_top_down", BmpFile()
                                        .withSize(2, -3)
                                        .withBits(8)
                                        .withColorsUsed(6)
                                        .withPalette(firstOf(6))
                                        .withPixels(packRows(8, {{0, 1}, {2, 3}, {4, 5}}))),
        exact("info_24bit_pixel_offset_after_gap",
              BmpFile()
                  .withSize(2, 2)
                  .withGap(Bytes(6, 0xEE))
                  .withPixels(packRows(24, {{0x010203, 0x040506}, {0x070809, 0x0A0B0C}}))),

        // Run-length encoding.
        exact("rle8_runs_and_absolute",
              BmpFile()
                  .withSize(6, 3)
                  .withBits(8)
                  .withCompression(Rle8)
                  .withColorsUsed(10)
                  .withPalette(firstOf(10))
                  .withPixels(concat({run(3, 1), absolute8({2, 3, 4}), endOfLine(), run(6, 2), endOfLine(),
                                      absolute8({0, 5, 6, 7, 8}), run(1, 9), endOfBitmap()}))),
        exact("rle4_runs_and_absolute",
              BmpFile()
                  .withSize(7, 2)
                  .withBits(4)
                  .withCompression(Rle4)
                  .withColorsUsed(10)
                  .withPalette(firstOf(10))
                  .withPixels(concat(
                      {run(7, 0x12), endOfLine(), absolute4({3, 4, 5, 6, 7}), run(2, 0x89), endOfBitmap()}))),
        byHand("rle8_delta_and_early_end_of_line",
               BmpFile()
                   .withSize(4, 3)
                   .withBits(8)
                   .withCompression(Rle8)
                   .withColorsUsed(4)
                   .withPalette(firstOf(4))
                   .withPixels(
                       concat({run(1, 1), endOfLine(), run(1, 2), delta(2, 1), run(1, 3), endOfBitmap()})),
               qtLeavesSkippedPixelsUnset,
               {c(0), c(0), c(0), c(3), //
                c(2), c(0), c(0), c(0), //
                c(1), c(0), c(0), c(0)}),
        byHand("rle4_delta_and_early_end_of_line",
               BmpFile()
                   .withSize(5, 2)
                   .withBits(4)
                   .withCompression(Rle4)
                   .withColorsUsed(4)
                   .withPalette(firstOf(4))
                   .withPixels(concat({delta(1, 0), run(3, 0x12), endOfLine(), run(2, 0x33), endOfBitmap()})),
               qtLeavesSkippedPixelsUnset,
               {c(3), c(3), c(0), c(0), c(0), //
                c(0), c(1), c(2), c(1), c(0)}),

        // The 52- and 56-byte successors of the 40-byte header.
        byHand("info_v2_16bit_565",
               BmpFile()
                   .withSize(2, 1)
                   .withHeader(InfoV2Header)
                   .withBits(16)
                   .withCompression(BitFields)
                   .withMasks({0xF800, 0x07E0, 0x001F})
                   .withPixels(packRows(16, {{0xFFFF, 0x001F}})),
               qtReadsUnknownSizesAsCore, {0xFFFFFFFF, 0xFF0000FF}),
        byHand("info_v3_32bit_alpha",
               BmpFile()
                   .withSize(2, 1)
                   .withHeader(InfoV3Header)
                   .withBits(32)
                   .withCompression(BitFields)
                   .withMasks({0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000})
                   .withPixels(packRows(32, {{0x80FF0000, 0x0000FF00}})),
               qtReadsUnknownSizesAsCore, {0x80FF0000, 0x0000FF00}),
    };
}

} // namespace pellora::bmptest
