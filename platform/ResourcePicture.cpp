/*
 * Reads a resource picture as BMP or PNG, chosen by its name's ending.
 */
#include "platform/ResourcePicture.h"

#include <QImageReader>

namespace pellora {

QImage ReadResourcePicture(const QString& resourcePath) {
    const QByteArray format = resourcePath.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ? "bmp" : "png";
    QImageReader reader(resourcePath, format);
    // With both off, content in a format other than the one its name gives reads as a null image.
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

} // namespace pellora
