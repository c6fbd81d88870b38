// Writes BMP files byte by byte, so that the decoder's tests and the fuzzer's seed corpus can say
// exactly which bytes a case holds, including the malformed ones no image library would write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace pellora::bmptest {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint32_t CoreHeader = 12;
inline constexpr std::uint32_t InfoHeader = 40;
inline constexpr std::uint32_t InfoV2Header = 52;
inline constexpr std::uint32_t InfoV3Header = 56;
inline constexpr std::uint32_t Os2V2Header = 64;
inline constexpr std::uint32_t V4Header = 108;
inline constexpr std::uint32_t V5Header = 124;

inline constexpr std::uint32_t Rgb = 0;
inline constexpr std::uint32_t Rle8 = 1;
inline constexpr std::uint32_t Rle4 = 2;
inline constexpr std::uint32_t BitFields = 3;

// Offsets of fields that the bad-file cases overwrite.
inline constexpr std::size_t FileHeaderBytes = 14;
inline constexpr std::size_t PixelOffsetAt = 10;
inline constexpr std::size_t WidthAt = 18;
inline constexpr std::size_t HeightAt = 22;
inline constexpr std::size_t PlanesAt = 26;
inline constexpr std::size_t BitCountAt = 28;
inline constexpr std::size_t CompressionAt = 30;
inline constexpr std::size_t ColorsUsedAt = 46;

// One file's content; toBytes lays it out as a writer would.
struct BmpFile {
    std::uint32_t headerSize = InfoHeader;
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = Rgb;
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint32_t> palette; // 0x00RRGGBB; 3 bytes an entry after a core header, else 4
    // Red, green, blue and optionally alpha: inside headers of 52 bytes and more, otherwise written
    // after the 40-byte header (red, green, blue only).
    std::vector<std::uint32_t> masks;
    Bytes gap;                                // bytes between the colour table and the pixels
    Bytes pixels;                             // as stored: bottom row first unless the height is negative
    std::optional<std::uint32_t> pixelOffset; // default: where the pixels really start

    // Chained setters, so that a case names only what it changes.
    BmpFile& withHeader(std::uint32_t size) { return set(headerSize, size); }
    BmpFile& withSize(std::int32_t w, std::int32_t h) {
        width = w;
        return set(height, h);
    }
    BmpFile& withPlanes(std::uint16_t count) { return set(planes, count); }
    BmpFile& withBits(std::uint16_t count) { return set(bitCount, count); }
    BmpFile& withCompression(std::uint32_t kind) { return set(compression, kind); }
    BmpFile& withColorsUsed(std::uint32_t count) { return set(colorsUsed, count); }
    BmpFile& withPalette(std::vector<std::uint32_t> colours) { return set(palette, std::move(colours)); }
    BmpFile& withMasks(std::vector<std::uint32_t> values) { return set(masks, std::move(values)); }
    BmpFile& withGap(Bytes bytes) { return set(gap, std::move(bytes)); }
    BmpFile& withPixels(Bytes bytes) { return set(pixels, std::move(bytes)); }
    BmpFile& withPixelOffset(std::uint32_t offset) { return set(pixelOffset, offset); }

private:
    template <typename Field, typename Value> BmpFile& set(Field& field, Value&& value) {
        field = std::forward<Value>(value);
        return *this;
    }
};

inline void putU16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFFu));
}

inline void putU32(Bytes& out, std::uint32_t value) {
    putU16(out, value & 0xFFFFu);
    putU16(out, value >> 16);
}

inline Bytes toBytes(const BmpFile& file) {
    constexpr std::uint32_t StandardRgbColourSpace = 0x73524742; // 'sRGB'
    const bool core = file.headerSize == CoreHeader;
    const bool masksInHeader = file.headerSize >= InfoV2Header && file.headerSize != Os2V2Header;

    Bytes header;
    putU32(header, file.headerSize);
    if (core) {
        putU16(header, static_cast<std::uint32_t>(file.width));
        putU16(header, static_cast<std::uint32_t>(file.height));
        putU16(header, file.planes);
        putU16(header, file.bitCount);
    } else {
        putU32(header, static_cast<std::uint32_t>(file.width));
        putU32(header, static_cast<std::uint32_t>(file.height));
        putU16(header, file.planes);
        putU16(header, file.bitCount);
        putU32(header, file.compression);
        putU32(header, static_cast<std::uint32_t>(file.pixels.size()));
        putU32(header, 2835); // 72 dots per inch
        putU32(header, 2835);
        putU32(header, file.colorsUsed);
        putU32(header, 0);
        if (masksInHeader) {
            for (std::size_t i = 0; i < 4 && header.size() < file.headerSize; ++i) {
                putU32(header, i < file.masks.size() ? file.masks[i] : 0);
            }
            if (file.headerSize >= V4Header) {
                putU32(header, StandardRgbColourSpace);
            }
        }
        header.resize(file.headerSize, 0);
    }
    if (!masksInHeader && !core) {
        for (std::size_t i = 0; i < file.masks.size() && i < 3; ++i) {
            putU32(header, file.masks[i]);
        }
    }
    for (const std::uint32_t colour : file.palette) {
        header.push_back(static_cast<std::uint8_t>(colour & 0xFFu));
        header.push_back(static_cast<std::uint8_t>(colour >> 8 & 0xFFu));
        header.push_back(static_cast<std::uint8_t>(colour >> 16 & 0xFFu));
        if (!core) {
            header.push_back(0);
        }
    }
    header.insert(header.end(), file.gap.begin(), file.gap.end());

    const auto offset = static_cast<std::uint32_t>(FileHeaderBytes + header.size());
    Bytes out = {'B', 'M'};
    putU32(out, static_cast<std::uint32_t>(offset + file.pixels.size()));
    putU32(out, 0);
    putU32(out, file.pixelOffset.value_or(offset));
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), file.pixels.begin(), file.pixels.end());
    return out;
}

// Uncompressed rows of pixel values in stored order, each row padded to whole 32-bit words.
// Values are palette indices (1, 4, 8 bits) or the stored pixel (16, 24: 0xRRGGBB, 32 bits).
inline Bytes packRows(std::uint16_t bitCount, const std::vector<std::vector<std::uint32_t>>& rows) {
    Bytes out;
    for (const std::vector<std::uint32_t>& row : rows) {
        const std::size_t start = out.size();
        if (bitCount < 8) {
            const std::size_t perByte = 8 / bitCount;
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (i % perByte == 0) {
                    out.push_back(0);
                }
                const auto shift = static_cast<unsigned>(8 - bitCount * (i % perByte + 1));
                out.back() = static_cast<std::uint8_t>(out.back() | row[i] << shift);
            }
        } else {
            for (const std::uint32_t value : row) {
                for (unsigned byte = 0; byte < bitCount / 8u; ++byte) {
                    out.push_back(static_cast<std::uint8_t>(value >> (8 * byte) & 0xFFu));
                }
            }
        }
        while ((out.size() - start) % 4 != 0) {
            out.push_back(0);
        }
    }
    return out;
}

// The pieces of a run-length stream, joined with concat. Malformed streams are written as raw bytes.
inline Bytes run(std::uint8_t count, std::uint8_t value) {
    return {count, value};
}
inline Bytes endOfLine() {
    return {0, 0};
}
inline Bytes endOfBitmap() {
    return {0, 1};
}
inline Bytes delta(std::uint8_t dx, std::uint8_t dy) {
    return {0, 2, dx, dy};
}
// An RLE8 absolute run of at least 3 indices, padded to a whole 16-bit word.
inline Bytes absolute8(const std::vector<std::uint8_t>& indices) {
    Bytes out = {0, static_cast<std::uint8_t>(indices.size())};
    out.insert(out.end(), indices.begin(), indices.end());
    if (indices.size() % 2 != 0) {
        out.push_back(0);
    }
    return out;
}
// An RLE4 absolute run of at least 3 indices, two to a byte, padded to a whole 16-bit word.
inline Bytes absolute4(const std::vector<std::uint8_t>& indices) {
    Bytes out = {0, static_cast<std::uint8_t>(indices.size())};
    for (std::size_t i = 0; i < indices.size(); i += 2) {
        const std::uint8_t low = i + 1 < indices.size() ? indices[i + 1] : 0;
        out.push_back(static_cast<std::uint8_t>(indices[i] << 4 | low));
    }
    if ((out.size() - 2) % 2 != 0) {
        out.push_back(0);
    }
    return out;
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

inline Bytes truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

inline Bytes withU16At(Bytes bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFFu);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8 & 0xFFu);
    return bytes;
}

inline Bytes withU32At(Bytes bytes, std::size_t at, std::uint32_t value) {
    bytes = withU16At(std::move(bytes), at, value & 0xFFFFu);
    return withU16At(std::move(bytes), at + 2, value >> 16);
}

} // namespace pellora::bmptest
