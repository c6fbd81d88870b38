#include "main_window/EmbeddedPictures.h"

#include "main_window/PictureFiles.h"
#include "platform/DensePicture.h"
#include "platform/ResourceIcon.h"
#include "platform/ResourcePicture.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <vector>

namespace pellora {

namespace {

struct EmbeddedFile {
    const char* name; // under ":/pictures/", and drawn at twice the size under ":/pictures/2x/"
    QSize size;
    QColor standIn;
};

constexpr EmbeddedFile fileOf(EmbeddedPicture picture) {
    switch (picture) {
    case EmbeddedPicture::Background:
        return {"Background.bmp", {500, 339}, QColor(120, 70, 40)};
    case EmbeddedPicture::Restart:
        return {"Restart.bmp", {60, 60}, QColor(60, 140, 60)};
    case EmbeddedPicture::Help:
        return {"Help.bmp", {60, 60}, QColor(60, 90, 160)};
    case EmbeddedPicture::Quit:
        return {"Quit.bmp", {60, 60}, QColor(150, 60, 40)};
    }
    // Reached only for a value outside the four enumerators.
    return {"", {1, 1}, QColor()};
}

struct IconResource {
    const char* resource;
    int size;
};
constexpr std::array<IconResource, 2> IconResources{{{":/pictures/Icon32.png", 32}, {":/pictures/Icon256.png", 256}}};
// The small icon drawn at twice its size: what a dense screen asks for in its place.
constexpr IconResource DenseSmallIcon{":/pictures/Icon64.png", 64};
constexpr int StandInIconSize = 32;
constexpr QColor StandInIconColour{232, 86, 128};

} // namespace

QImage LoadEmbeddedPicture(EmbeddedPicture picture) {
    const EmbeddedFile file = fileOf(picture);
    QImage image;
    // The density is asked for once and used both as the test and as what DensePicture prepares
    // the image for.
    if (const qreal density = PictureDensity(); density > 1.0) {
        image =
            DensePicture(QString::fromStdString(pictures::DenseArtResource(file.name)), file.size, density);
    }
    // Null either because the dense read failed or because it was never tried on a plain screen.
    if (image.isNull()) {
        image = ReadResourcePicture(QStringLiteral(":/pictures/") + QLatin1String(file.name));
    }
    if (image.isNull()) {
        image = QImage(file.size, QImage::Format_RGB32);
        image.fill(file.standIn);
    }
    return image;
}

QIcon GameIcon() {
    std::vector<ResourceIconPicture> pictures;
    std::vector<IconResource> offered(IconResources.begin(), IconResources.end());
    // Offered only on a dense screen, so that a plain one is asked for exactly the pictures it was.
    if (PictureDensity() > 1.0) {
        offered.push_back(DenseSmallIcon);
    }
    for (const IconResource& icon : offered) {
        const QString path = QString::fromLatin1(icon.resource);
        // Only files present are offered, so a build without any icon resources reaches the drawn
        // disc below.
        if (QFile::exists(path)) {
            pictures.push_back({path, QSize(icon.size, icon.size)});
        }
    }
    if (!pictures.empty()) {
        return ResourceIcon(std::move(pictures));
    }
    QIcon icon;
    QPixmap disc(StandInIconSize, StandInIconSize);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(StandInIconColour);
    painter.setPen(Qt::NoPen);
    // A filled circle over the whole 32 × 32 pixmap, with transparent corners.
    painter.drawEllipse(disc.rect());
    painter.end();
    icon.addPixmap(disc);
    return icon;
}

} // namespace pellora
