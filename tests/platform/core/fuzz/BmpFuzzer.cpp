// libFuzzer entry for the BMP decoder: any bytes must give a picture that keeps the decoder's
// promises or one of its two failures, and nothing else: no crash, no other exception, no read or
// write outside the buffers (the sanitizers watch those).
#include "platform/core/BmpDecoder.h"
#include "platform/core/Failure.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// The game's limit lets one input ask for 64 MiB, which the sanitizers then allocate and fill, and a
// run would spend its time in the allocator once it finds such headers. This one still admits every
// uncompressed picture an input of libFuzzer's default length (4 KiB) holds at 1 bit a pixel, so the
// whole format stays in reach; the game's own limit has its tests at its edges.
constexpr std::uint64_t FuzzPixelBytes = 4096 * 8 * sizeof(std::uint32_t);

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const pellora::DecodedBitmap picture = pellora::DecodeBmp({data, size}, FuzzPixelBytes);
        if (size == 0) {
            require(picture.empty() && picture.pixels.empty());
            return 0;
        }
        require(picture.width > 0 && picture.height > 0);
        require(picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height);
        require(picture.pixels.size() * sizeof(std::uint32_t) <= FuzzPixelBytes);
    } catch (const pellora::Failure& failure) {
        const std::string_view message = failure.what();
        require(message == "Bitmap image is not valid" || message == "Stream read error");
    }
    return 0;
}
