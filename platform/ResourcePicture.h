// Pictures stored with the program (Qt resources), all PNG.
#pragma once

#include <QImage>
#include <QString>

namespace pellora {

// Reads the PNG picture at `resourcePath` (":/pictures/…"); a null image when it is missing or
// unreadable. Reads it as PNG only: guessing the format would make Qt load every image plugin it has,
// which costs start-up time and memory for nothing.
QImage ReadResourcePicture(const QString& resourcePath);

} // namespace pellora
