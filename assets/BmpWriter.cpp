/*
 * Builds BMP files in memory as byte vectors and writes them to disk. Each kind starts with
 * writeHeaders, which lays down the 14-byte file header and the 40-byte information header. The
 * 8-bit kinds then add writeTable's colour table, and the pixels follow. Uncompressed rows are
 * padded to rowStride. Rle8 encodes its pixel stream before the headers are written, so the
 * stream's length is known when the headers need it.
 */
#include "assets/BmpWriter.h"

#include <fstream>
#include <stdexcept>

namespace pellora::art {

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t CompressionNone = 0;
constexpr std::uint32_t CompressionRle8 = 1;
// 96 dots per inch, the density the game's layout is drawn for.
constexpr std::uint32_t PixelsPerMetre = 3780;
constexpr int MaxRun = 255;
// Absolute mode needs at least three pixels: codes 0, 1 and 2 after a zero are escapes.
constexpr int MinLiteral = 3;

// Collects bytes little-endian, the byte order of every BMP field: u32(0x0102) gives 02 01 00 00.
class ByteSink {
public:
    void u8(std::uint32_t v) { bytes.push_back(static_cast<std::uint8_t>(v)); }
    void u16(std::uint32_t v) {
        u8(v & 0xff);
        u8((v >> 8) & 0xff);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    }
    void s32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }

    std::vector<std::uint8_t> bytes;
};

// Bytes per stored row, rounded up to a multiple of four. Example: 41 pixels at 24 bits are 984
// bits; (984 + 31) / 32 = 31 words, so the row takes 124 bytes, one of them padding.
std::uint32_t rowStride(int width, int bitsPerPixel) {
    return ((static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitsPerPixel) + 31) / 32) * 4;
}

void writeHeaders(ByteSink& out, const QImage& image, int bitsPerPixel, std::uint32_t compression,
                  std::uint32_t tableSize, std::uint32_t pixelBytes) {
    // The pixels start after both headers and four bytes per table entry, so a 16-entry table puts
    // them at 14 + 40 + 64 = 118.
    const std::uint32_t pixelOffset = FileHeaderSize + InfoHeaderSize + 4 * tableSize;
    out.u8('B');
    out.u8('M');
    out.u32(pixelOffset + pixelBytes);
    out.u16(0);
    out.u16(0);
    out.u32(pixelOffset);

    // A positive height makes the rows bottom-up. After the compression come the pixel data size,
    // the two densities, the number of table entries used, and 0, which marks all colours as
    // important.
    out.u32(InfoHeaderSize);
    out.s32(image.width());
    out.s32(image.height());
    out.u16(1);
    out.u16(static_cast<std::uint32_t>(bitsPerPixel));
    out.u32(compression);
    out.u32(pixelBytes);
    out.u32(PixelsPerMetre);
    out.u32(PixelsPerMetre);
    out.u32(tableSize);
    out.u32(0);
}

void writeTable(ByteSink& out, const std::vector<QRgb>& palette) {
    for (QRgb c : palette) {
        out.u8(static_cast<std::uint32_t>(qBlue(c)));
        out.u8(static_cast<std::uint32_t>(qGreen(c)));
        out.u8(static_cast<std::uint32_t>(qRed(c)));
        out.u8(0);
    }
}

std::vector<std::uint8_t> encodeRgb24(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t stride = rowStride(image.width(), 24);
    ByteSink out;
    writeHeaders(out, image, 24, CompressionNone, 0, stride * static_cast<std::uint32_t>(image.height()));
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out.u8(static_cast<std::uint32_t>(qBlue(line[x])));
            out.u8(static_cast<std::uint32_t>(qGreen(line[x])));
            out.u8(static_cast<std::uint32_t>(qRed(line[x])));
        }
        // Pads from the bytes written, three a pixel, up to the stride.
        for (std::uint32_t pad = static_cast<std::uint32_t>(image.width()) * 3; pad < stride; ++pad) {
            out.u8(0);
        }
    }
    return out.bytes;
}

std::vector<std::uint8_t> encodeIndexed8(const QImage& image, const IndexedPicture& indexed) {
    const std::uint32_t stride = rowStride(indexed.width, 8);
    ByteSink out;
    // The header takes its size from `image` and the rows from `indexed`, so both must have the
    // same dimensions, as they do when `indexed` is Quantise of `image`.
    writeHeaders(out, image, 8, CompressionNone, static_cast<std::uint32_t>(indexed.palette.size()),
                 stride * static_cast<std::uint32_t>(indexed.height));
    writeTable(out, indexed.palette);
    for (int y = indexed.height - 1; y >= 0; --y) {
        const auto row = indexed.indices.begin() + static_cast<std::ptrdiff_t>(y) * indexed.width;
        for (int x = 0; x < indexed.width; ++x) {
            out.u8(row[x]);
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(indexed.width); pad < stride; ++pad) {
            out.u8(0);
        }
    }
    return out.bytes;
}

// One row: runs of two or more equal pixels in encoded mode, anything else gathered into literals.
void encodeRleRow(ByteSink& out, const std::uint8_t* row, int width) {
    int x = 0;
    while (x < width) {
        int run = 1;
        // A run stops at 255 because its count is a single byte.
        while (x + run < width && run < MaxRun && row[x + run] == row[x]) {
            ++run;
        }
        if (run >= 2) {
            out.u8(static_cast<std::uint32_t>(run));
            out.u8(row[x]);
            x += run;
            continue;
        }
        // A literal stretch ends where a run of two starts.
        int length = 1;
        // Extends the literal while the next two pixels differ; the row's last pixel always joins,
        // since no run of two can start there. Example: 5 5 5 1 2 3 4 4 gives the run 03 05, the
        // literal 00 03 01 02 03 00, then the run 02 04.
        while (x + length < width && length < MaxRun &&
               !(x + length + 1 < width && row[x + length] == row[x + length + 1])) {
            ++length;
        }
        // One or two pixels cannot use absolute mode, so each is written as an encoded run of
        // count 1.
        if (length < MinLiteral) {
            for (int i = 0; i < length; ++i) {
                out.u8(1);
                out.u8(row[x + i]);
            }
        } else {
            out.u8(0);
            out.u8(static_cast<std::uint32_t>(length));
            for (int i = 0; i < length; ++i) {
                out.u8(row[x + i]);
            }
            // Absolute mode must end on a 16-bit boundary, so an odd count gets a zero pad byte.
            if (length % 2 != 0) {
                out.u8(0);
            }
        }
        x += length;
    }
}

} // namespace

std::vector<std::uint8_t> EncodeRle8(const IndexedPicture& indexed) {
    ByteSink out;
    for (int y = indexed.height - 1; y >= 0; --y) {
        encodeRleRow(out, indexed.indices.data() + static_cast<std::ptrdiff_t>(y) * indexed.width,
                     indexed.width);
        // The last row has no end-of-line because end-of-bitmap (00 01) closes it; a picture of
        // height 0 is just 00 01.
        if (y > 0) {
            out.u8(0);
            out.u8(0);
        }
    }
    out.u8(0);
    out.u8(1);
    return out.bytes;
}

QImage AsStored(const QImage& image, BmpKind kind) {
    if (kind == BmpKind::Rgb24) {
        return image.convertToFormat(QImage::Format_RGB32);
    }
    // Quantises to the same limit of 256 colours that EncodeBmp uses for both 8-bit kinds.
    return ToIndexedImage(Quantise(image, 256));
}

std::vector<std::uint8_t> EncodeBmp(const QImage& image, BmpKind kind) {
    switch (kind) {
    case BmpKind::Rgb24:
        return encodeRgb24(image);
    case BmpKind::Indexed8:
        return encodeIndexed8(image, Quantise(image, 256));
    case BmpKind::Rle8: {
        // The stream is encoded first so that its length can fill the image-size and file-size
        // fields.
        const IndexedPicture indexed = Quantise(image, 256);
        const std::vector<std::uint8_t> stream = EncodeRle8(indexed);
        ByteSink out;
        writeHeaders(out, image, 8, CompressionRle8, static_cast<std::uint32_t>(indexed.palette.size()),
                     static_cast<std::uint32_t>(stream.size()));
        writeTable(out, indexed.palette);
        out.bytes.insert(out.bytes.end(), stream.begin(), stream.end());
        return out.bytes;
    }
    }
    throw std::invalid_argument("unknown kind of BMP file");
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer first, so a write that fails only on that flush is still caught
    // by the check below.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace pellora::art
