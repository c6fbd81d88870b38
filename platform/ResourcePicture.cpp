#include "platform/ResourcePicture.h"

#include <QImageReader>

namespace pellora {

QImage ReadResourcePicture(const QString& resourcePath) {
    QImageReader reader(resourcePath, "png");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

} // namespace pellora
