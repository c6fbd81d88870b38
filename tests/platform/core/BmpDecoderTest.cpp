// Bad BMP files and the decoder's defined results where the format leaves room: each case is a row
// of bytes written here, with the exact failure or the exact pixels it must give.
#include "platform/core/BmpDecoder.h"

#include "BmpFixtures.h"
#include "platform/core/Failure.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace pellora::bmptest {
namespace {

// The two exact texts that a Failure from DecodeBmp carries in these tables: NotValid for headers
// and sizes the decoder refuses, ReadError for a stream that ends before what its header
// announces.
const std::string NotValid = "Bitmap image is not valid";
const std::string ReadError = "Stream read error";

// Where the first colour table entry sits after a 40-byte header.
constexpr std::size_t PaletteAt = FileHeaderBytes + InfoHeader;

// A 2 × 2 24-bit picture: 14 + 40 header bytes, then two rows of 6 pixel bytes and 2 of padding.
Bytes base24() {
    // The file is 70 bytes with pixel data from byte 54, so last_row_padding_missing cuts it to
    // 69, and a pixel offset of PaletteAt + 2, 56, would need bytes up to 72.
    return toBytes(BmpFile().withSize(2, 2).withPixels(packRows(24, {{1, 2}, {3, 4}})));
}

// A 2 × 1 8-bit picture with a 2-colour table.
Bytes base8() {
    return toBytes(BmpFile()
                       .withSize(2, 1)
                       .withBits(8)
                       .withColorsUsed(2)
                       .withPalette(paletteOf(2))
                       .withPixels(packRows(8, {{0, 1}})));
}

// A core header has no colours-used field, so the full 256-entry table is written; the cut at 3 *
// 255 + 2 in cut_in_core_palette falls two bytes into the last of those three-byte entries.
Bytes baseCore() {
    return toBytes(BmpFile()
                       .withSize(2, 1)
                       .withHeader(CoreHeader)
                       .withBits(8)
                       .withPalette(paletteOf(256))
                       .withPixels(packRows(8, {{0, 1}})));
}

// The three 5-6-5 masks follow the 40-byte header at PaletteAt, 4 bytes each, which is why
// mask_with_a_hole writes there and a cut at PaletteAt + 10 falls inside the blue mask.
Bytes baseBitFields() {
    return toBytes(BmpFile()
                       .withSize(1, 1)
                       .withBits(16)
                       .withCompression(BitFields)
                       .withMasks({0xF800, 0x07E0, 0x001F})
                       .withPixels(packRows(16, {{0xFFFF}})));
}

// The fourth mask gives alpha, and the V5 header is long enough that cutting 100 bytes into it
// still leaves it incomplete.
Bytes baseV5() {
    return toBytes(BmpFile()
                       .withSize(1, 1)
                       .withHeader(V5Header)
                       .withBits(32)
                       .withCompression(BitFields)
                       .withMasks({0xFF0000, 0xFF00, 0xFF, 0xFF000000})
                       .withPixels(packRows(32, {{0x80FFFFFF}})));
}

// Any bit count but 8 picks Rle4; the stream goes in unchanged as the pixel bytes after a 4-entry
// table, so indices 0 to 3 are in range.
Bytes rle(std::uint16_t bitCount, std::int32_t width, std::int32_t height, Bytes stream) {
    return toBytes(BmpFile()
                       .withSize(width, height)
                       .withBits(bitCount)
                       .withCompression(bitCount == 8 ? Rle8 : Rle4)
                       .withColorsUsed(4)
                       .withPalette(paletteOf(4))
                       .withPixels(std::move(stream)));
}

// Header only, with no pixel bytes, so a size the decoder accepts ends in ReadError and one it
// refuses ends in NotValid; 4096 × 4096 against 4097 × 4096 shows which check comes first.
Bytes huge(std::int32_t width, std::int32_t height, std::uint16_t bitCount = 32) {
    return toBytes(BmpFile().withSize(width, height).withBits(bitCount));
}

// A file that must fail, with the exact message it must fail with.
struct BadFile {
    std::string name;
    Bytes bytes;
    std::string message;
};

// Lets gtest print the case's name instead of its bytes.
void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.name;
}

// Shortness is judged before the magic: the 5-byte file with a wrong magic is a ReadError, while a
// wrong magic on a whole file is NotValid. cut_before_header_size stops 2 bytes into the header
// size, and cut_in_info_header 26 bytes into the 40-byte header.
std::vector<BadFile> badFiles() {
    // Memory limits count decoded 4-byte pixels, not file bytes: 16 Mi + 1 one-bit pixels need 64
    // MiB + 4, just over MaxBitmapBytes, and a negative, top-down height counts by its size. A
    // run-length picture with a height of -1 is refused.
    return {
        // Cut short in each section: the stream ends before what the header announces.
        {"one_byte", {'B'}, ReadError},
        {"cut_in_file_header", truncated(base24(), 13), ReadError},
        {"short_file_with_wrong_magic", {'X', 'Y', 1, 2, 3}, ReadError},
        {"cut_before_header_size", truncated(base24(), 16), ReadError},
        {"cut_in_info_header", truncated(base24(), 40), ReadError},
        {"cut_in_core_header", truncated(baseCore(), 20), ReadError},
        {"cut_in_v5_header", truncated(baseV5(), FileHeaderBytes + 100), ReadError},
        {"cut_in_masks_after_info_header", truncated(baseBitFields(), PaletteAt + 10), ReadError},
        {"cut_in_palette", truncated(base8(), PaletteAt + 6), ReadError},
        {"cut_in_core_palette", truncated(baseCore(), FileHeaderBytes + CoreHeader + 3 * 255 + 2), ReadError},
        {"no_pixels", truncated(base24(), PaletteAt), ReadError},
        {"last_row_padding_missing", truncated(base24(), base24().size() - 1), ReadError},
        {"pixel_offset_past_end", withU32At(base24(), PixelOffsetAt, 1000), ReadError},
        {"pixel_offset_leaves_too_few_rows", withU32At(base24(), PixelOffsetAt, PaletteAt + 2), ReadError},
        {"rle8_ends_without_end_of_bitmap", rle(8, 2, 2, concat({run(2, 1), endOfLine(), run(1, 2)})),
         ReadError},
        {"rle8_ends_inside_delta", rle(8, 2, 2, {0, 2, 1}), ReadError},
        {"rle8_ends_inside_absolute_run", rle(8, 4, 1, {0, 4, 1, 2}), ReadError},
        {"rle8_ends_before_absolute_padding", rle(8, 4, 1, {0, 3, 1, 2, 3}), ReadError},
        {"rle4_ends_inside_absolute_run", rle(4, 4, 1, {0, 4, 0x12}), ReadError},
        {"rle4_empty_stream", rle(4, 4, 1, {}), ReadError},
        {"largest_picture_without_pixels", huge(4096, 4096), ReadError},

        // Headers no sound decoder accepts.
        {"wrong_magic", withU16At(base24(), 0, 'B' | 'A' << 8), NotValid},
        {"lower_case_magic", withU16At(base24(), 0, 'b' | 'm' << 8), NotValid},
        {"planes_0", withU16At(base24(), PlanesAt, 0), NotValid},
        {"planes_2", withU16At(base24(), PlanesAt, 2), NotValid},
        {"core_planes_2", withU16At(baseCore(), FileHeaderBytes + 8, 2), NotValid},
        {"header_size_0", withU32At(base24(), FileHeaderBytes, 0), NotValid},
        {"header_size_20", withU32At(base24(), FileHeaderBytes, 20), NotValid},
        {"header_size_200_beyond_the_file", withU32At(base24(), FileHeaderBytes, 200), NotValid},
        {"bit_count_0", withU16At(base24(), BitCountAt, 0), NotValid},
        {"bit_count_2", withU16At(base24(), BitCountAt, 2), NotValid},
        {"bit_count_48", withU16At(base24(), BitCountAt, 48), NotValid},
        {"compression_jpeg", withU32At(base24(), CompressionAt, 4), NotValid},
        {"compression_png", withU32At(base24(), CompressionAt, 5), NotValid},
        {"compression_alpha_bit_fields", withU32At(baseBitFields(), CompressionAt, 6), NotValid},
        {"compression_unknown", withU32At(base24(), CompressionAt, 0xFFFFFFFF), NotValid},
        {"rle8_with_4_bits", withU16At(rle(8, 2, 1, endOfBitmap()), BitCountAt, 4), NotValid},
        {"rle4_with_8_bits", withU16At(rle(4, 2, 1, endOfBitmap()), BitCountAt, 8), NotValid},
        {"rle8_with_24_bits", withU32At(base24(), CompressionAt, Rle8), NotValid},
        {"bit_fields_with_24_bits", withU16At(baseBitFields(), BitCountAt, 24), NotValid},
        {"bit_fields_with_8_bits", withU32At(base8(), CompressionAt, BitFields), NotValid},
        {"bit_fields_in_os2_header",
         toBytes(BmpFile()
                     .withHeader(Os2V2Header)
                     .withBits(16)
                     .withCompression(BitFields)
                     .withPixels({0, 0, 0, 0})),
         NotValid},
        {"rle_top_down", withU32At(rle(8, 2, 1, endOfBitmap()), HeightAt, static_cast<std::uint32_t>(-1)),
         NotValid},
        {"width_0", withU32At(base24(), WidthAt, 0), NotValid},
        {"height_0", withU32At(base24(), HeightAt, 0), NotValid},
        {"width_negative", withU32At(base24(), WidthAt, static_cast<std::uint32_t>(-2)), NotValid},
        {"height_most_negative", withU32At(base24(), HeightAt, 0x80000000), NotValid},
        {"width_and_height_largest", huge(0x7FFFFFFF, 0x7FFFFFFF), NotValid},
        {"just_over_the_memory_limit", huge(4097, 4096), NotValid},
        {"memory_limit_by_width_alone", huge(16 * 1024 * 1024 + 1, 1, 1), NotValid},
        {"memory_limit_top_down", huge(4097, -4096), NotValid},
        {"core_largest", toBytes(BmpFile().withSize(0xFFFF, 0xFFFF).withHeader(CoreHeader)), NotValid},
        {"palette_of_257", withU32At(base8(), ColorsUsedAt, 257), NotValid},
        {"mask_with_a_hole", withU32At(baseBitFields(), PaletteAt, 0xF0F0), NotValid},
        {"pixel_offset_inside_header", withU32At(base24(), PixelOffsetAt, 20), NotValid},
        {"pixel_offset_inside_palette", withU32At(base8(), PixelOffsetAt, PaletteAt + 4), NotValid},
    };
}

class BadBmpFile : public ::testing::TestWithParam<BadFile> {};

// Any picture that decodes is a failure, and a Failure must carry exactly the case's text.
TEST_P(BadBmpFile, FailsWithItsExactMessage) {
    const BadFile& file = GetParam();
    try {
        const DecodedBitmap picture = DecodeBmp(file.bytes);
        ADD_FAILURE() << "decoded a " << picture.width << " x " << picture.height << " picture";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.what(), file.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BadBmpFile, ::testing::ValuesIn(badFiles()),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

// Files the format leaves open, with the result this decoder defines for them.
struct DefinedResult {
    std::string name;
    Bytes bytes;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Row-major from the top row, while run-length streams code the bottom row first: in
    // rle8_run_past_row the first run lands in the last three entries.
    std::vector<std::uint32_t> pixels; // top-down
};

void PrintTo(const DefinedResult& result, std::ostream* out) {
    *out << result.name;
}

// Palette entry i of paletteOf, as decoded.
std::uint32_t c(std::size_t i) {
    // Builds a table of i + 1 entries and takes the last one, relying on paletteOf(n) giving the
    // same first entries for every n; opaque turns that entry into its decoded, fully opaque
    // pixel.
    return opaque(paletteOf(i + 1).back());
}

// What an index past the colour table decodes to. When colorsUsed is given it sets the table's
// size: with 3 colours, the 4-bit indices 3 and 15 are Out, and rle4 run(2, 0x1F) alternates its
// nibbles, so index 1 then 15 gives c(1), Out.
constexpr std::uint32_t Out = OutOfPaletteColour;

// A run or absolute run past the right edge is clipped, but its bytes are still consumed so that
// the next end-of-line is found: absolute4 {1, 2, 1, 3, 3} in a 3-wide row keeps 1, 2, 1 and drops
// 3, 3. Without an end-of-line, a following run stays on the same row and is dropped, and pixels
// never written keep index 0.
std::vector<DefinedResult> definedResults() {
    // In rle_delta_past_right_edge, run(1, 3) fills x 0 and delta(5, 0) moves past the 3-pixel
    // row, so run(2, 1) is dropped and the bottom row reads c(3), c(0), c(0). A 10-bit channel
    // keeps its top 8 bits: red 0x3FF gives 0xFF, green 0x200 gives 0x80 and blue 0x07F gives
    // 0x1F, and with no alpha mask alpha is 0xFF.
    return {
        // A palette index beyond the colour table never reads past it.
        {"index_beyond_palette_8bit",
         toBytes(BmpFile()
                     .withSize(4, 1)
                     .withBits(8)
                     .withColorsUsed(2)
                     .withPalette(paletteOf(2))
                     .withPixels(packRows(8, {{0, 1, 2, 255}}))),
         4,
         1,
         {c(0), c(1), Out, Out}},
        {"index_beyond_palette_4bit",
         toBytes(BmpFile()
                     .withSize(3, 1)
                     .withBits(4)
                     .withColorsUsed(3)
                     .withPalette(paletteOf(3))
                     .withPixels(packRows(4, {{2, 3, 15}}))),
         3,
         1,
         {c(2), Out, Out}},
        {"index_beyond_palette_1bit",
         toBytes(BmpFile()
                     .withSize(2, 1)
                     .withBits(1)
                     .withColorsUsed(1)
                     .withPalette(paletteOf(1))
                     .withPixels(packRows(1, {{0, 1}}))),
         2,
         1,
         {c(0), Out}},
        {"rle8_index_beyond_palette",
         rle(8, 3, 1, concat({run(1, 3), run(2, 200), endOfBitmap()})),
         3,
         1,
         {c(3), Out, Out}},
        {"rle4_index_beyond_palette", rle(4, 2, 1, concat({run(2, 0x1F), endOfBitmap()})), 2, 1, {c(1), Out}},

        // Runs past the right edge are clipped there and never spill into the next row.
        {"rle8_run_past_row",
         rle(8, 3, 2, concat({run(5, 1), endOfLine(), run(3, 2), endOfBitmap()})),
         3,
         2,
         {c(2), c(2), c(2), c(1), c(1), c(1)}},
        {"rle8_run_past_row_without_end_of_line",
         rle(8, 2, 2, concat({run(4, 1), run(2, 3), endOfBitmap()})),
         2,
         2,
         {c(0), c(0), c(1), c(1)}},
        {"rle8_absolute_run_past_row_consumes_its_bytes",
         rle(8, 3, 2, concat({absolute8({1, 1, 1, 3, 3}), endOfLine(), run(3, 2), endOfBitmap()})),
         3,
         2,
         {c(2), c(2), c(2), c(1), c(1), c(1)}},
        {"rle4_run_past_row", rle(4, 3, 1, concat({run(6, 0x12), endOfBitmap()})), 3, 1, {c(1), c(2), c(1)}},
        {"rle4_absolute_run_past_row_consumes_its_bytes",
         rle(4, 3, 2, concat({absolute4({1, 2, 1, 3, 3}), endOfLine(), run(3, 0x22), endOfBitmap()})),
         3,
         2,
         {c(2), c(2), c(2), c(1), c(2), c(1)}},
        {"rle_delta_past_right_edge_drops_rest_of_row",
         rle(8, 3, 2, concat({run(1, 3), delta(5, 0), run(2, 1), endOfLine(), run(3, 2), endOfBitmap()})),
         3,
         2,
         {c(2), c(2), c(2), c(3), c(0), c(0)}},

        // Past the last row the picture is complete: whatever follows is never read.
        {"rle_delta_past_last_row_ends_picture",
         rle(8, 2, 2, concat({run(2, 1), delta(0, 5), run(2, 3)})),
         2,
         2,
         {c(0), c(0), c(1), c(1)}},
        {"rle_lines_past_last_row_are_ignored",
         rle(8, 2, 1, concat({run(2, 1), endOfLine(), run(2, 2), endOfLine(), Bytes{0xFF}})),
         2,
         1,
         {c(1), c(1)}},
        {"rle_complete_without_end_of_bitmap",
         rle(4, 2, 2, concat({run(2, 0x11), endOfLine(), run(2, 0x22), endOfLine()})),
         2,
         2,
         {c(2), c(2), c(1), c(1)}},
        {"rle_end_of_bitmap_at_once", rle(8, 2, 2, endOfBitmap()), 2, 2, {c(0), c(0), c(0), c(0)}},

        // Channels wider than 8 bits keep their top bits; a missing colour mask gives 0.
        {"mask_of_10_bits",
         toBytes(BmpFile()
                     .withSize(1, 1)
                     .withHeader(V4Header)
                     .withBits(32)
                     .withCompression(BitFields)
                     .withMasks({0x3FF00000, 0x000FFC00, 0x000003FF})
                     .withPixels(packRows(32, {{0x3FF00000 | 0x200u << 10 | 0x07F}}))),
         1,
         1,
         {0xFFFF801F}},
        {"mask_of_0_for_red",
         toBytes(BmpFile()
                     .withSize(1, 1)
                     .withBits(32)
                     .withCompression(BitFields)
                     .withMasks({0, 0x0000FF00, 0x000000FF})
                     .withPixels(packRows(32, {{0x00ABCDEF}}))),
         1,
         1,
         {0xFF00CDEF}},
        {"palette_larger_than_bit_depth",
         toBytes(BmpFile()
                     .withSize(2, 1)
                     .withBits(1)
                     .withColorsUsed(3)
                     .withPalette(paletteOf(3))
                     .withPixels(packRows(1, {{1, 0}}))),
         2,
         1,
         {c(1), c(0)}},
    };
}

class DefinedBmpResult : public ::testing::TestWithParam<DefinedResult> {};

// Each case must decode without a Failure, to exactly its size and pixels.
TEST_P(DefinedBmpResult, DecodesToItsDefinedPixels) {
    const DefinedResult& result = GetParam();
    const DecodedBitmap picture = DecodeBmp(result.bytes);
    EXPECT_EQ(picture.width, result.width);
    EXPECT_EQ(picture.height, result.height);
    EXPECT_EQ(picture.pixels, result.pixels);
}

INSTANTIATE_TEST_SUITE_P(Table, DefinedBmpResult, ::testing::ValuesIn(definedResults()),
                         [](const ::testing::TestParamInfo<DefinedResult>& info) { return info.param.name; });

// An empty input is an empty picture, not a ReadError as the one-byte file is; this is why the
// prefix test starts at size 1.
TEST(BmpDecoder, EmptyFileIsEmptyPicture) {
    const DecodedBitmap picture = DecodeBmp({});
    EXPECT_TRUE(picture.empty());
    EXPECT_EQ(picture.width, 0);
    EXPECT_EQ(picture.height, 0);
    EXPECT_TRUE(picture.pixels.empty());
}

// The limit is inclusive: a run-length picture of exactly MaxBitmapBytes decodes, one row more does not.
TEST(BmpDecoder, MemoryLimitAdmitsExactlyMaxBitmapBytes) {
    // 4096 × 4096 × 4 bytes is exactly MaxBitmapBytes, 64 MiB.
    constexpr std::int32_t Side = 4096;
    static_assert(std::uint64_t{Side} * Side * 4 == MaxBitmapBytes);
    // A stream of only end-of-bitmap leaves every pixel at index 0.
    const DecodedBitmap picture = DecodeBmp(rle(8, Side, Side, endOfBitmap()));
    EXPECT_EQ(picture.width, Side);
    EXPECT_EQ(picture.height, Side);
    EXPECT_TRUE(std::all_of(picture.pixels.begin(), picture.pixels.end(),
                            [](std::uint32_t pixel) { return pixel == c(0); }));

    try {
        // One more row of 4096 pixels puts the picture 16 KiB over the limit.
        DecodeBmp(rle(8, Side, Side + 1, endOfBitmap()));
        ADD_FAILURE() << "decoded a picture over the limit";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.what(), NotValid);
    }
}

// A caller's own limit is inclusive too, judged from the header alone before any pixel is read, for
// run-length and uncompressed pictures alike.
TEST(BmpDecoder, CallersLimitAdmitsExactlyItsBytes) {
    // The limit is 32 × 32 × 4; the 24-bit file holds only 3072 pixel bytes yet still counts as
    // 4096, because the limit is on decoded 4-byte pixels.
    constexpr std::uint64_t Limit = 4096;
    constexpr std::int32_t Side = 32;
    static_assert(std::uint64_t{Side} * Side * 4 == Limit);
    const Bytes atLimit[] = {rle(8, Side, Side, endOfBitmap()),
                             toBytes(BmpFile()
                                         .withSize(Side, Side)
                                         .withBits(24)
                                         .withPixels(Bytes(static_cast<std::size_t>(Side * Side * 3), 0)))};
    for (const Bytes& bytes : atLimit) {
        const DecodedBitmap picture = DecodeBmp(bytes, Limit);
        EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(Side * Side));
    }
    // The huge() files hold no pixels, so NotValid rather than ReadError shows the limit was
    // judged from the header alone; 32 × -33 at 1 bit is a top-down picture whose 4224 decoded
    // bytes go over the limit.
    const Bytes overLimit[] = {rle(8, Side, Side + 1, endOfBitmap()), huge(Side + 1, Side, 24),
                               huge(Side, -(Side + 1), 1)};
    for (const Bytes& bytes : overLimit) {
        try {
            DecodeBmp(bytes, Limit);
            ADD_FAILURE() << "decoded a picture over the limit";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.what(), NotValid);
        }
    }
}

// Every proper prefix of a good file is a short stream, never a crash and never a picture.
TEST(BmpDecoder, EveryPrefixOfAGoodFileIsAReadError) {
    // Cuts at every size from 1 to one short of the whole file; size 0 is left out because an
    // empty input decodes to an empty picture.
    for (const GoodFixture& fixture : goodFixtures()) {
        for (std::size_t size = 1; size < fixture.bytes.size(); ++size) {
            const Bytes prefix(fixture.bytes.begin(),
                               fixture.bytes.begin() + static_cast<std::ptrdiff_t>(size));
            try {
                DecodeBmp(prefix);
                ADD_FAILURE() << fixture.name << " cut to " << size << " bytes decoded";
            } catch (const Failure& failure) {
                EXPECT_EQ(failure.what(), ReadError) << fixture.name << " cut to " << size << " bytes";
            }
        }
    }
}

} // namespace
} // namespace pellora::bmptest
