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

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const pellora::DecodedBitmap picture = pellora::DecodeBmp({data, size});
        if (size == 0) {
            require(picture.empty() && picture.pixels.empty());
            return 0;
        }
        require(picture.width > 0 && picture.height > 0);
        require(picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height);
        require(picture.pixels.size() * sizeof(std::uint32_t) <= pellora::MaxBitmapBytes);
    } catch (const pellora::Failure& failure) {
        const std::string_view message = failure.what();
        require(message == "Bitmap image is not valid" || message == "Stream read error");
    }
    return 0;
}
