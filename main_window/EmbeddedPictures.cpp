#include "main_window/EmbeddedPictures.h"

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
    const char* resource;
    QSize size;
    QColor standIn;
};

constexpr EmbeddedFile fileOf(EmbeddedPicture picture) {
    switch (picture) {
    case EmbeddedPicture::Background:
        return {":/pictures/Background.bmp", {500, 339}, QColor(120, 70, 40)};
    case EmbeddedPicture::Restart:
        return {":/pictures/Restart.bmp", {60, 60}, QColor(60, 140, 60)};
    case EmbeddedPicture::Help:
        return {":/pictures/Help.bmp", {60, 60}, QColor(60, 90, 160)};
    case EmbeddedPicture::Quit:
        return {":/pictures/Quit.bmp", {60, 60}, QColor(150, 60, 40)};
    }
    return {"", {1, 1}, QColor()};
}

struct IconResource {
    const char* resource;
    int size;
};
constexpr std::array<IconResource, 2> IconResources{{{":/pictures/Icon32.png", 32}, {":/pictures/Icon256.png", 256}}};
constexpr int StandInIconSize = 32;
constexpr QColor StandInIconColour{232, 86, 128};

} // namespace

QImage LoadEmbeddedPicture(EmbeddedPicture picture) {
    const EmbeddedFile file = fileOf(picture);
    QImage image = ReadResourcePicture(QString::fromLatin1(file.resource));
    if (image.isNull()) {
        image = QImage(file.size, QImage::Format_RGB32);
        image.fill(file.standIn);
    }
    return image;
}

QIcon GameIcon() {
    std::vector<ResourceIconPicture> pictures;
    for (const IconResource& icon : IconResources) {
        const QString path = QString::fromLatin1(icon.resource);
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
    painter.drawEllipse(disc.rect());
    painter.end();
    icon.addPixmap(disc);
    return icon;
}

} // namespace pellora
