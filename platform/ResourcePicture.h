// Pictures stored with the program (Qt resources), PNG or BMP.
#pragma once

#include <QImage>
#include <QString>

namespace pellora {

// Reads the picture at `resourcePath` (":/pictures/…"); a null image when it is missing or unreadable.
// Reads it in the format its name ends in (".bmp" is BMP, anything else PNG), both built into Qt:
// guessing the format would make Qt load every image plugin it has, which costs start-up time and
// memory for nothing.
QImage ReadResourcePicture(const QString& resourcePath);

} // namespace pellora
