// The BMP decoder: headers, colour table, masks and uncompressed rows. Run-length streams are
// decoded in BmpRunLength.cpp.
#include "platform/core/BmpDecoder.h"

#include "platform/core/BmpParts.h"

#include <array>
#include <bit>
#include <cstddef>

namespace pellora {
namespace {

using bmp::ByteCursor;
using bmp::failNotValid;
using bmp::failReadError;

constexpr std::size_t FileHeaderSize = 14;
constexpr std::array<std::uint8_t, 2> Magic = {'B', 'M'};

constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t InfoV2HeaderSize = 52; // adds red, green and blue masks
constexpr std::uint32_t InfoV3HeaderSize = 56; // adds the alpha mask
constexpr std::uint32_t Os2V2HeaderSize = 64;
constexpr std::uint32_t V4HeaderSize = 108;
constexpr std::uint32_t V5HeaderSize = 124;

constexpr std::uint32_t CompressionRgb = 0;
constexpr std::uint32_t CompressionRle8 = 1;
constexpr std::uint32_t CompressionRle4 = 2;
constexpr std::uint32_t CompressionBitFields = 3;

constexpr std::uint32_t BytesPerPixel = 4;
constexpr std::uint16_t MaxIndexedBitCount = 8; // deeper pixels hold their colour, not an index
constexpr std::uint32_t MaxPaletteEntries = 256;
constexpr std::size_t CorePaletteEntrySize = 3;
constexpr std::size_t InfoPaletteEntrySize = 4;
constexpr std::size_t MaskCountAfterInfoHeader = 3;
constexpr std::uint32_t OpaqueAlpha = 0xFFu;
constexpr int ChannelBits = 8;
constexpr unsigned RowAlignmentBits = 32;

enum class HeaderKind { Core, Info };

enum class Encoding { Rgb, Rle8, Rle4, BitFields };

struct Masks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    std::uint32_t alpha = 0;
};

// Everything the information header says that decoding needs, after the size checks.
struct Header {
    std::uint32_t size = 0;
    HeaderKind kind = HeaderKind::Info;
    std::int64_t width = 0;
    std::int64_t height = 0; // always positive; topDown tells the row order
    bool topDown = false;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = CompressionRgb;
    std::uint32_t colorsUsed = 0;
    Masks headerMasks; // only meaningful for headers of 52 bytes and more
};

bool isKnownHeaderSize(std::uint32_t size) {
    switch (size) {
    case CoreHeaderSize:
    case InfoHeaderSize:
    case InfoV2HeaderSize:
    case InfoV3HeaderSize:
    case Os2V2HeaderSize:
    case V4HeaderSize:
    case V5HeaderSize:
        return true;
    default:
        return false;
    }
}

Header readHeader(ByteCursor& in) {
    Header header;
    header.size = in.readU32();
    if (!isKnownHeaderSize(header.size)) {
        failNotValid();
    }
    // The whole header must be there before any field is judged: a cut header is a short stream.
    in.require(header.size - sizeof(std::uint32_t));
    const std::size_t headerEnd = in.position() + header.size - sizeof(std::uint32_t);

    if (header.size == CoreHeaderSize) {
        // The core header's sizes are unsigned 16-bit numbers and its rows always bottom-up.
        header.kind = HeaderKind::Core;
        header.width = in.readU16();
        header.height = in.readU16();
        header.planes = in.readU16();
        header.bitCount = in.readU16();
    } else {
        header.kind = HeaderKind::Info;
        header.width = in.readI32();
        const std::int64_t height = in.readI32();
        header.planes = in.readU16();
        header.bitCount = in.readU16();
        header.compression = in.readU32();
        in.skip(3 * sizeof(std::uint32_t)); // image size and resolutions: not needed to draw
        header.colorsUsed = in.readU32();
        in.skip(sizeof(std::uint32_t)); // important colours
        header.topDown = height < 0;
        header.height = height < 0 ? -height : height;
        if (header.size >= InfoV2HeaderSize && header.size != Os2V2HeaderSize) {
            header.headerMasks.red = in.readU32();
            header.headerMasks.green = in.readU32();
            header.headerMasks.blue = in.readU32();
            if (header.size >= InfoV3HeaderSize) {
                header.headerMasks.alpha = in.readU32();
            }
        }
    }
    in.skip(headerEnd - in.position());
    return header;
}

bool isKnownBitCount(std::uint16_t bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
           bitCount == 32;
}

Encoding encodingOf(const Header& header) {
    // The OS/2 2.x header numbers its compressions differently beyond RLE4 (3 is Huffman there).
    const bool bitFieldsAllowed = header.size != Os2V2HeaderSize;
    switch (header.compression) {
    case CompressionRgb:
        return Encoding::Rgb;
    case CompressionRle8:
        if (header.bitCount == 8) {
            return Encoding::Rle8;
        }
        break;
    case CompressionRle4:
        if (header.bitCount == 4) {
            return Encoding::Rle4;
        }
        break;
    case CompressionBitFields:
        if (bitFieldsAllowed && (header.bitCount == 16 || header.bitCount == 32)) {
            return Encoding::BitFields;
        }
        break;
    default:
        break;
    }
    failNotValid();
}

void checkHeader(const Header& header, Encoding encoding, std::uint64_t maxPixelBytes) {
    if (header.planes != 1 || !isKnownBitCount(header.bitCount)) {
        failNotValid();
    }
    if (header.width <= 0 || header.height == 0) {
        failNotValid();
    }
    const bool runLength = encoding == Encoding::Rle8 || encoding == Encoding::Rle4;
    if (runLength && header.topDown) {
        failNotValid();
    }
    // Both factors are below 2^31, so the product cannot overflow 64 bits.
    const auto pixelCount =
        static_cast<std::uint64_t>(header.width) * static_cast<std::uint64_t>(header.height);
    if (pixelCount > maxPixelBytes / BytesPerPixel) {
        failNotValid();
    }
    if (header.bitCount <= MaxIndexedBitCount && header.colorsUsed > MaxPaletteEntries) {
        failNotValid();
    }
}

// One colour channel of a direct-colour pixel: where its bits are and how to widen them to 8.
class Channel {
public:
    Channel() = default;
    explicit Channel(std::uint32_t mask) : mask_(mask) {
        if (mask == 0) {
            return;
        }
        shift_ = std::countr_zero(mask);
        const std::uint32_t run = mask >> shift_;
        // Only one unbroken run of set bits says unambiguously which bits make the value.
        if ((run & (run + 1)) != 0) {
            failNotValid();
        }
        bits_ = std::popcount(run);
    }

    bool present() const { return mask_ != 0; }

    std::uint32_t extract(std::uint32_t pixel) const {
        if (bits_ == 0) {
            return 0;
        }
        const std::uint32_t value = (pixel & mask_) >> shift_;
        if (bits_ >= ChannelBits) {
            return value >> (bits_ - ChannelBits);
        }
        // Repeating the bits maps the largest value to 255, so white stays white and a 1-bit alpha
        // is fully opaque.
        std::uint32_t result = value << (ChannelBits - bits_);
        for (int filled = bits_; filled < ChannelBits; filled *= 2) {
            result |= result >> filled;
        }
        return result & 0xFFu;
    }

private:
    std::uint32_t mask_ = 0;
    int shift_ = 0;
    int bits_ = 0;
};

struct DirectColour {
    Channel red;
    Channel green;
    Channel blue;
    Channel alpha;

    std::uint32_t convert(std::uint32_t pixel) const {
        const std::uint32_t a = alpha.present() ? alpha.extract(pixel) : OpaqueAlpha;
        return a << 24 | red.extract(pixel) << 16 | green.extract(pixel) << 8 | blue.extract(pixel);
    }
};

constexpr Masks Rgb555Masks = {0x7C00u, 0x03E0u, 0x001Fu, 0};
constexpr Masks Rgb888Masks = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0};

DirectColour directColourOf(const Header& header, Encoding encoding, const Masks& fileMasks) {
    Masks masks = header.bitCount == 16 ? Rgb555Masks : Rgb888Masks;
    if (encoding == Encoding::BitFields) {
        masks = fileMasks;
    } else if (header.bitCount == 32) {
        // 32-bit pixels of the longer headers carry alpha when the header names its mask, as the
        // writers that use those headers intend (and as Qt's reader treats them).
        masks.alpha = fileMasks.alpha;
    }
    return {Channel(masks.red), Channel(masks.green), Channel(masks.blue), Channel(masks.alpha)};
}

std::vector<std::uint32_t> readPalette(ByteCursor& in, const Header& header) {
    if (header.bitCount > MaxIndexedBitCount) {
        return {};
    }
    const std::uint32_t count = header.colorsUsed != 0 ? header.colorsUsed : 1u << header.bitCount;
    const std::size_t entrySize =
        header.kind == HeaderKind::Core ? CorePaletteEntrySize : InfoPaletteEntrySize;
    in.require(count * entrySize);
    std::vector<std::uint32_t> palette(count);
    for (std::uint32_t& colour : palette) {
        const std::span<const std::uint8_t> entry = in.take(entrySize);
        colour = OpaqueAlpha << 24 | static_cast<std::uint32_t>(entry[2]) << 16 |
                 static_cast<std::uint32_t>(entry[1]) << 8 | entry[0];
    }
    return palette;
}

std::uint32_t readPixelBits(std::span<const std::uint8_t> row, std::int64_t x, std::uint16_t bitCount) {
    switch (bitCount) {
    case 1:
        return row[static_cast<std::size_t>(x / 8)] >> (7 - x % 8) & 0x1u;
    case 4:
        return row[static_cast<std::size_t>(x / 2)] >> (x % 2 == 0 ? 4 : 0) & 0xFu;
    case 16: {
        const auto at = static_cast<std::size_t>(x) * 2;
        return static_cast<std::uint32_t>(row[at] | row[at + 1] << 8);
    }
    default: { // 32: 8- and 24-bit rows have loops of their own
        const auto at = static_cast<std::size_t>(x) * 4;
        return static_cast<std::uint32_t>(row[at]) | static_cast<std::uint32_t>(row[at + 1]) << 8 |
               static_cast<std::uint32_t>(row[at + 2]) << 16 | static_cast<std::uint32_t>(row[at + 3]) << 24;
    }
    }
}

// The rows most pictures have, each read by a loop of its own: the general one costs a few times as
// much per pixel, and start-up reads a few hundred thousand pixels before the splash can show.
enum class RowShape { Indexed8, Bgr24, Other };

RowShape rowShapeOf(const Header& header) {
    if (header.bitCount == 8) {
        return RowShape::Indexed8;
    }
    // Blue, green and red bytes, opaque: a 24-bit file has no masks, so no alpha either.
    if (header.bitCount == 24) {
        return RowShape::Bgr24;
    }
    return RowShape::Other;
}

// Fills picture.pixels from uncompressed rows, allocating only once the input is known to hold them.
void decodeRows(ByteCursor& in, const Header& header, std::span<const std::uint32_t> palette,
                const DirectColour& direct, DecodedBitmap& picture) {
    // Widths are below 2^31 and bit counts at most 32, so neither product overflows 64 bits; the
    // whole size is checked against the input before any row is read.
    const std::uint64_t stride =
        (static_cast<std::uint64_t>(header.width) * header.bitCount + RowAlignmentBits - 1) /
        RowAlignmentBits * 4;
    const std::uint64_t total = stride * static_cast<std::uint64_t>(header.height);
    if (total > in.remaining()) {
        failReadError();
    }
    picture.pixels.resize(static_cast<std::size_t>(header.width * header.height));
    const bool indexed = header.bitCount <= MaxIndexedBitCount;
    const RowShape shape = rowShapeOf(header);
    // Every index of an 8-bit row has a colour here, those beyond the file's table theirs too.
    std::array<std::uint32_t, MaxPaletteEntries> fullPalette{};
    if (shape == RowShape::Indexed8) {
        for (std::uint32_t index = 0; index < MaxPaletteEntries; ++index) {
            fullPalette[index] = bmp::paletteColour(palette, index);
        }
    }
    for (std::int64_t fileRow = 0; fileRow < header.height; ++fileRow) {
        const std::span<const std::uint8_t> row = in.take(static_cast<std::size_t>(stride));
        const std::int64_t y = header.topDown ? fileRow : header.height - 1 - fileRow;
        std::uint32_t* out = picture.pixels.data() + y * header.width;
        const std::uint8_t* bytes = row.data();
        switch (shape) {
        case RowShape::Indexed8:
            for (std::int64_t x = 0; x < header.width; ++x) {
                out[x] = fullPalette[bytes[x]];
            }
            break;
        case RowShape::Bgr24:
            for (std::int64_t x = 0; x < header.width; ++x) {
                const std::uint8_t* pixel = bytes + x * 3;
                out[x] = OpaqueAlpha << 24 | static_cast<std::uint32_t>(pixel[2]) << 16 |
                         static_cast<std::uint32_t>(pixel[1]) << 8 | pixel[0];
            }
            break;
        case RowShape::Other:
            for (std::int64_t x = 0; x < header.width; ++x) {
                const std::uint32_t bits = readPixelBits(row, x, header.bitCount);
                out[x] = indexed ? bmp::paletteColour(palette, bits) : direct.convert(bits);
            }
            break;
        }
    }
}

} // namespace

DecodedBitmap DecodeBmp(std::span<const std::uint8_t> bytes, std::uint64_t maxPixelBytes) {
    if (bytes.empty()) {
        return {};
    }
    ByteCursor in(bytes);
    // The file header is read whole before its magic is judged: a file cut inside it is a short
    // stream, whatever its first bytes are.
    in.require(FileHeaderSize);
    const std::span<const std::uint8_t> magic = in.take(Magic.size());
    in.skip(2 * sizeof(std::uint32_t)); // file size and reserved words: writers disagree on them
    const std::uint32_t pixelOffset = in.readU32();
    if (magic[0] != Magic[0] || magic[1] != Magic[1]) {
        failNotValid();
    }

    const Header header = readHeader(in);
    const Encoding encoding = encodingOf(header);
    checkHeader(header, encoding, maxPixelBytes);

    Masks fileMasks = header.headerMasks;
    if (encoding == Encoding::BitFields && header.size == InfoHeaderSize) {
        in.require(MaskCountAfterInfoHeader * sizeof(std::uint32_t));
        fileMasks.red = in.readU32();
        fileMasks.green = in.readU32();
        fileMasks.blue = in.readU32();
    }
    const DirectColour direct = directColourOf(header, encoding, fileMasks);
    const std::vector<std::uint32_t> palette = readPalette(in, header);

    if (pixelOffset < in.position()) {
        failNotValid();
    }
    if (pixelOffset > bytes.size()) {
        failReadError();
    }
    ByteCursor pixelsIn(bytes, pixelOffset);

    DecodedBitmap picture;
    picture.width = static_cast<std::int32_t>(header.width);
    picture.height = static_cast<std::int32_t>(header.height);
    if (encoding == Encoding::Rle8 || encoding == Encoding::Rle4) {
        // Nothing tells how long a run-length stream must be, so the picture is allocated up front;
        // checkHeader has bounded it.
        picture.pixels.assign(static_cast<std::size_t>(header.width * header.height),
                              bmp::paletteColour(palette, 0));
        bmp::decodeRunLength(pixelsIn,
                             encoding == Encoding::Rle8 ? bmp::RunLengthKind::Rle8 : bmp::RunLengthKind::Rle4,
                             palette, picture);
    } else {
        decodeRows(pixelsIn, header, palette, direct, picture);
    }
    return picture;
}

} // namespace pellora
