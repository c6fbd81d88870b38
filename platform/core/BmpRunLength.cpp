// Run-length encoded BMP pixels (RLE8 and RLE4).
#include "platform/core/BmpParts.h"

#include <algorithm>

namespace pellora::bmp {
namespace {

constexpr std::uint8_t EscapeCode = 0;
constexpr std::uint8_t EndOfLine = 0;
constexpr std::uint8_t EndOfBitmap = 1;
constexpr std::uint8_t Delta = 2;

// Where the next pixel goes. Positions past the right edge are legal and simply drop their pixels,
// so a long run can never spill into the next row.
class RunWriter {
public:
    RunWriter(std::span<const std::uint32_t> palette, DecodedBitmap& picture)
        : palette_(palette), picture_(picture) {}

    bool finished() const { return y_ >= picture_.height; }

    void put(std::uint32_t index) {
        if (x_ < picture_.width) {
            const std::int64_t row = picture_.height - 1 - y_;
            picture_.pixels[static_cast<std::size_t>(row * picture_.width + x_)] =
                paletteColour(palette_, index);
        }
        ++x_;
    }

    // `count` pixels of one index, as put() would write them one by one.
    void putRepeated(std::uint32_t index, std::size_t count) {
        if (x_ < picture_.width) {
            const std::int64_t row = picture_.height - 1 - y_;
            const std::int64_t shown =
                std::min<std::int64_t>(static_cast<std::int64_t>(count), picture_.width - x_);
            std::uint32_t* start = picture_.pixels.data() + row * picture_.width + x_;
            std::fill_n(start, shown, paletteColour(palette_, index));
        }
        x_ += static_cast<std::int64_t>(count);
    }

    void endLine() {
        x_ = 0;
        ++y_;
    }

    void move(std::uint8_t dx, std::uint8_t dy) {
        x_ += dx;
        y_ += dy;
    }

    void finish() { y_ = picture_.height; }

private:
    std::span<const std::uint32_t> palette_;
    DecodedBitmap& picture_;
    // 64 bits: a stream of runs that all fall past the edge can push x far beyond any width.
    std::int64_t x_ = 0;
    std::int64_t y_ = 0; // counted from the bottom row, as the stream counts
};

// The index of pixel i of a run whose bytes are `data`: RLE4 packs two pixels a byte, high nibble first.
std::uint32_t pixelOfByte(RunLengthKind kind, std::uint8_t data, std::size_t i) {
    if (kind == RunLengthKind::Rle8) {
        return data;
    }
    return i % 2 == 0 ? data >> 4 : data & 0x0Fu;
}

} // namespace

void decodeRunLength(ByteCursor& in, RunLengthKind kind, std::span<const std::uint32_t> palette,
                     DecodedBitmap& picture) {
    RunWriter out(palette, picture);
    while (!out.finished()) {
        const std::uint8_t count = in.readU8();
        const std::uint8_t code = in.readU8();
        if (count != EscapeCode) {
            // An RLE8 run is one colour; an RLE4 run alternates two.
            if (kind == RunLengthKind::Rle8) {
                out.putRepeated(code, count);
                continue;
            }
            for (std::size_t i = 0; i < count; ++i) {
                out.put(pixelOfByte(kind, code, i));
            }
            continue;
        }
        switch (code) {
        case EndOfLine:
            out.endLine();
            break;
        case EndOfBitmap:
            out.finish();
            break;
        case Delta: {
            const std::uint8_t dx = in.readU8();
            const std::uint8_t dy = in.readU8();
            out.move(dx, dy);
            break;
        }
        default: {
            // An absolute run: `code` pixels stored as they are, padded to a whole 16-bit word.
            const std::size_t byteCount = kind == RunLengthKind::Rle8 ? code : (code + 1u) / 2;
            const std::span<const std::uint8_t> data = in.take(byteCount + byteCount % 2);
            for (std::size_t i = 0; i < code; ++i) {
                const std::size_t byteIndex = kind == RunLengthKind::Rle8 ? i : i / 2;
                out.put(pixelOfByte(kind, data[byteIndex], i));
            }
            break;
        }
        }
    }
}

} // namespace pellora::bmp
