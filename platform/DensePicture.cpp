/*
 * Gives the density pictures are made for, checks a file's exact bytes against a SHA-256 digest
 * carried as a resource, and reads a resource picture sized for that density.
 * TBitmap::LoadFromFile calls these in that order: the density first, the hash only when there is
 * art to show, then the picture.
 */
#include "platform/DensePicture.h"

#include "platform/ResourcePicture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>

namespace pellora {

qreal PictureDensity() {
    // Before any QGuiApplication exists, pictures are made for a plain screen.
    return qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
}

bool DrawnBeside(std::span<const std::uint8_t> fileBytes, const QString& digestResource) {
    QFile digestFile(digestResource);
    if (!digestFile.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray expected = digestFile.readAll().trimmed();
    const QByteArray actual =
        QCryptographicHash::hash(QByteArrayView(fileBytes.data(), static_cast<qsizetype>(fileBytes.size())),
                                 QCryptographicHash::Sha256)
            .toHex();
    // A digest resource that is empty after trimming matches no file.
    return !expected.isEmpty() && actual == expected;
}

QImage DensePicture(const QString& resource, QSize layoutSize, qreal density) {
    QImage dense = ReadResourcePicture(resource);
    if (dense.isNull()) {
        return {};
    }
    // For example, 20 × 13 at 1.25 gives 25 × 16 pixels, because 16.25 rounds down.
    const QSize screenSize(qRound(layoutSize.width() * density), qRound(layoutSize.height() * density));
    if (dense.size() != screenSize) {
        // Between the densities the program carries (1.25, 1.5, 3…): from the denser art, smoothly, so
        // that no pixel steps appear.
        dense = dense.convertToFormat(QImage::Format_RGB32)
                    .scaled(screenSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Without this the picture would be drawn density times too large.
    dense.setDevicePixelRatio(density);
    return dense;
}

} // namespace pellora
