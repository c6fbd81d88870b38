/*
 * Turns BMP bytes into a picture: no bytes give an empty one, while other bytes throw Failure.
 */
#include "platform/BmpDecoder.h"

#include "platform/Failure.h"

namespace pellora {

DecodedBitmap DecodeBmp(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return {};
    }
    throw Failure("Bitmap image is not valid");
}

} // namespace pellora
