// Which pictures the program carries for each file of the Images folder: drawn at twice the size, and
// the pictures with words drawn in the player's language.
#pragma once

#include "main_window/PictureFiles.h"
#include "platform/Bitmap.h"
#include "platform/Language.h"

#include <QFile>
#include <string>
#include <string_view>

namespace pellora {

// The art of `file` ("Clear.bmp") at twice the size, and the digest of the file it was drawn beside.
// While a catalogue is installed whose language the program has `file` drawn in, that drawing instead,
// at twice the size and at the file's own.
inline DenseArt DenseArtOf(std::string_view file) {
    DenseArt art{pictures::DenseArtResource(file), pictures::DenseArtDigestResource(file), {}};
    const std::string language = CatalogueLanguage().toStdString();
    if (!language.empty()) {
        std::string plain = pictures::TranslatedArtResource(language, file, false);
        if (QFile::exists(QString::fromStdString(plain))) {
            art.picture = pictures::TranslatedArtResource(language, file, true);
            art.plain = std::move(plain);
        }
    }
    return art;
}

} // namespace pellora
