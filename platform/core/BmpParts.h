// The pieces the BMP decoder's sources share: a bounded byte reader, the palette lookup and the
// run-length decoder. Internal to the decoder; the game uses platform/core/BmpDecoder.h.
#pragma once

#include "platform/core/BmpDecoder.h"
#include "platform/core/Failure.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace pellora::bmp {

// The two failures a picture file can give once it has been opened.
inline const std::string NotValidMessage = "Bitmap image is not valid";
inline const std::string ReadErrorMessage = "Stream read error";

[[noreturn]] inline void failNotValid() {
    throw Failure(NotValidMessage);
}
[[noreturn]] inline void failReadError() {
    throw Failure(ReadErrorMessage);
}

// Reads forward from a position inside the file. Every read past the end throws
// Failure("Stream read error") and leaves the position where it was.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes, std::size_t position = 0)
        : bytes_(bytes), position_(position) {}

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return position_ <= bytes_.size() ? bytes_.size() - position_ : 0; }

    // Throws unless count more bytes can be read from here.
    void require(std::size_t count) const {
        if (count > remaining()) {
            failReadError();
        }
    }

    void skip(std::size_t count) {
        require(count);
        position_ += count;
    }

    // The next count bytes, consumed.
    std::span<const std::uint8_t> take(std::size_t count) {
        require(count);
        std::span<const std::uint8_t> result = bytes_.subspan(position_, count);
        position_ += count;
        return result;
    }

    std::uint8_t readU8() {
        require(1);
        return bytes_[position_++];
    }

    std::uint16_t readU16() {
        require(2);
        const auto value = static_cast<std::uint16_t>(bytes_[position_] | (bytes_[position_ + 1] << 8));
        position_ += 2;
        return value;
    }

    std::uint32_t readU32() {
        require(4);
        const std::uint32_t value = static_cast<std::uint32_t>(bytes_[position_]) |
                                    static_cast<std::uint32_t>(bytes_[position_ + 1]) << 8 |
                                    static_cast<std::uint32_t>(bytes_[position_ + 2]) << 16 |
                                    static_cast<std::uint32_t>(bytes_[position_ + 3]) << 24;
        position_ += 4;
        return value;
    }

    std::int32_t readI32() { return static_cast<std::int32_t>(readU32()); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

// The colour of a palette index; an index beyond the palette gives OutOfPaletteColour.
inline std::uint32_t paletteColour(std::span<const std::uint32_t> palette, std::uint32_t index) {
    return index < palette.size() ? palette[index] : OutOfPaletteColour;
}

enum class RunLengthKind { Rle8, Rle4 };

// Decodes a run-length stream that starts at the cursor into picture, whose pixels already hold the
// colour of skipped pixels. Rows run bottom-up. Runs past the right edge are clipped; a delta that leaves
// the picture ends it. Throws Failure("Stream read error") when the stream ends before the picture is
// complete and no end-of-bitmap code came.
void decodeRunLength(ByteCursor& in, RunLengthKind kind, std::span<const std::uint32_t> palette,
                     DecodedBitmap& picture);

} // namespace pellora::bmp
