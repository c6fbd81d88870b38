#include "platform/Bitmap.h"

#include "platform/DensePicture.h"
#include "platform/core/BmpDecoder.h"
#include "platform/core/Failure.h"
#include "platform/core/Paths.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pellora {

namespace {

// More than any sound BMP within the decoder's pixel limit can hold (its pixels, a palette and run-length
// codes); a larger file is read only this far, so a huge file cannot exhaust memory before the decoder
// refuses it.
constexpr std::uintmax_t MaxBmpFileBytes = 4 * MaxBitmapBytes;

// Every BMP pixel is drawn as it is: the alpha bytes some files carry mean nothing to the game.
constexpr std::uint32_t OpaqueAlpha = 0xFF000000u;

struct ClosedAtTheEnd {
    int descriptor;
    ~ClosedAtTheEnd() { ::close(descriptor); }
};

[[noreturn]] void cannotOpen(const std::string& spelledPath) {
    throw Failure("Cannot open file " + spelledPath);
}

std::vector<std::uint8_t> readWholeFile(const std::string& spelledPath) {
    const std::filesystem::path path = NativePath(spelledPath);
    // Opened without waiting, so that a FIFO in place of a picture cannot hold up start-up, then
    // checked: a folder never reads, and a FIFO or a device would stream for ever. To the player none
    // of them is a picture file at all.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) {
        cannotOpen(spelledPath);
    }
    const ClosedAtTheEnd closer{descriptor};
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        cannotOpen(spelledPath);
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min(size, MaxBmpFileBytes)));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    // A file that reads short is judged by the decoder, which names what is missing.
    bytes.resize(filled);
    return bytes;
}

// The decoded pixels become the picture's own, without a copy: made opaque where they lie, then
// handed to the image, which frees them with itself.
QImage toImage(DecodedBitmap decoded) {
    if (decoded.empty()) {
        return {};
    }
    for (std::uint32_t& pixel : decoded.pixels) {
        pixel |= OpaqueAlpha;
    }
    auto pixels = std::make_unique<std::vector<std::uint32_t>>(std::move(decoded.pixels));
    auto* data = reinterpret_cast<uchar*>(pixels->data());
    const auto bytesPerLine =
        static_cast<qsizetype>(decoded.width) * static_cast<qsizetype>(sizeof(std::uint32_t));
    QImage image(
        data, decoded.width, decoded.height, bytesPerLine, QImage::Format_RGB32,
        [](void* owned) { delete static_cast<std::vector<std::uint32_t>*>(owned); }, pixels.get());
    // A picture Qt refused never calls its clean-up: then the pixels are still ours to free.
    if (!image.isNull()) {
        pixels.release();
    }
    return image;
}

// The same picture with a colour table, or nothing when it has more colours than a table holds.
// Colours are found through a small open-addressed table behind a direct-mapped cache of recent
// colours, so most pixels cost one look-up.
std::optional<QImage> withColourTable(const QImage& opaque) {
    constexpr int TableColours = 256;
    constexpr std::size_t Slots = 1024; // a power of two, so that probes stay short
    constexpr int SlotBits = 10;
    constexpr std::uint32_t Spread = 0x9E3779B1u; // Fibonacci hashing
    constexpr std::int16_t NoColour = -1;
    constexpr std::size_t CacheSize = 256;
    std::array<std::uint32_t, Slots> slotColour{};
    std::array<std::int16_t, Slots> slotIndex;
    slotIndex.fill(NoColour);
    // A colour and its index; an entry's colour is never opaque-less, so zero means empty.
    std::array<std::uint32_t, CacheSize> cacheColour{};
    std::array<std::uint8_t, CacheSize> cacheIndex{};
    QList<QRgb> table;
    QImage indexed(opaque.size(), QImage::Format_Indexed8);
    const int width = opaque.width();
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(opaque.constScanLine(y));
        std::uint8_t* line = indexed.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = source[x] | OpaqueAlpha;
            const std::size_t cached = (colour ^ colour >> 8 ^ colour >> 16) & (CacheSize - 1);
            if (cacheColour[cached] == colour) {
                line[x] = cacheIndex[cached];
                continue;
            }
            std::size_t slot = (colour * Spread) >> (32 - SlotBits);
            while (slotIndex[slot] != NoColour && slotColour[slot] != colour) {
                slot = (slot + 1) & (Slots - 1);
            }
            if (slotIndex[slot] == NoColour) {
                if (table.size() == TableColours) {
                    return std::nullopt;
                }
                slotColour[slot] = colour;
                slotIndex[slot] = static_cast<std::int16_t>(table.size());
                table.push_back(colour);
            }
            cacheColour[cached] = colour;
            cacheIndex[cached] = static_cast<std::uint8_t>(slotIndex[slot]);
            line[x] = cacheIndex[cached];
        }
    }
    indexed.setColorTable(table);
    indexed.setDevicePixelRatio(opaque.devicePixelRatio());
    return indexed;
}

QImage opaqueColourTable(QImage image) {
    QList<QRgb> table = image.colorTable();
    for (QRgb& colour : table) {
        colour |= OpaqueAlpha;
    }
    image.setColorTable(table);
    return image;
}

} // namespace

TBitmap::TBitmap(QImage image) {
    Assign(image);
}

void TBitmap::SetSize(int width, int height) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
    compacted_ = false;
}

void TBitmap::LoadFromFile(const std::string& spelledPath) {
    LoadFromFile(spelledPath, DenseArt{});
}

void TBitmap::LoadFromFile(const std::string& spelledPath, const DenseArt& art) {
    const std::vector<std::uint8_t> bytes = readWholeFile(spelledPath);
    image_ = toImage(DecodeBmp(bytes));
    compacted_ = false;
    // On a plain screen with nothing to show in the file's place, nothing more is read, hashed or
    // decoded.
    const qreal density = PictureDensity();
    const std::string& drawing = density > 1.0 ? art.picture : art.plain;
    if (drawing.empty() || image_.isNull() || !DrawnBeside(bytes, QString::fromStdString(art.digest))) {
        return;
    }
    const QImage drawn = DensePicture(QString::fromStdString(drawing), image_.size(), density);
    if (!drawn.isNull()) {
        Assign(drawn);
    }
}

void TBitmap::Assign(const QImage& image) {
    if (image.isNull()) {
        image_ = QImage();
    } else if (image.format() == QImage::Format_Indexed8) {
        image_ = opaqueColourTable(image);
    } else {
        image_ = image.convertToFormat(QImage::Format_RGB32);
    }
    compacted_ = false;
}

void TBitmap::Compact() {
    compacted_ = true;
    if (image_.format() != QImage::Format_RGB32) {
        return;
    }
    if (std::optional<QImage> indexed = withColourTable(image_)) {
        image_ = std::move(*indexed);
    }
}

void TBitmap::Draw(QPainter& painter, QPoint topLeft) const {
    if (!image_.isNull()) {
        painter.drawImage(topLeft, image_);
    }
}

} // namespace pellora
