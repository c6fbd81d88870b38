#include "platform/Bitmap.h"

#include "platform/BmpDecoder.h"
#include "platform/Failure.h"
#include "platform/Paths.h"

#include <QPainter>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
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

QImage toImage(const DecodedBitmap& decoded) {
    if (decoded.empty()) {
        return {};
    }
    QImage image(decoded.width, decoded.height, QImage::Format_RGB32);
    for (int y = 0; y < decoded.height; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        const std::uint32_t* source = decoded.pixels.data() + static_cast<std::size_t>(y) * decoded.width;
        for (int x = 0; x < decoded.width; ++x) {
            line[x] = source[x] | OpaqueAlpha;
        }
    }
    return image;
}

} // namespace

TBitmap::TBitmap(QImage image) {
    Assign(image);
}

void TBitmap::SetSize(int width, int height) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
}

void TBitmap::LoadFromFile(const std::string& spelledPath) {
    const std::vector<std::uint8_t> bytes = readWholeFile(spelledPath);
    image_ = toImage(DecodeBmp(bytes));
}

void TBitmap::Assign(const QImage& image) {
    image_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

void TBitmap::Draw(QPainter& painter, QPoint topLeft) const {
    if (!image_.isNull()) {
        painter.drawImage(topLeft, image_);
    }
}

} // namespace pellora
