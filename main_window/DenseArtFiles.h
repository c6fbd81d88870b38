// Which picture the program carries for each file of the Images folder, drawn at twice the size.
#pragma once

#include "main_window/PictureFiles.h"
#include "platform/Bitmap.h"

#include <string_view>

namespace pellora {

// The art of `file` ("Clear.bmp") at twice the size, and the digest of the file it was drawn beside.
inline DenseArt DenseArtOf(std::string_view file) {
    return {pictures::DenseArtResource(file), pictures::DenseArtDigestResource(file)};
}

} // namespace pellora
