#include "main_window/EmbeddedPictures.h"

#include "platform/ResourcePicture.h"

#include <QPainter>
#include <QPixmap>
#include <array>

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
        return {":/pictures/Background.png", {500, 339}, QColor(120, 70, 40)};
    case EmbeddedPicture::Restart:
        return {":/pictures/Restart.png", {60, 60}, QColor(60, 140, 60)};
    case EmbeddedPicture::Help:
        return {":/pictures/Help.png", {60, 60}, QColor(60, 90, 160)};
    case EmbeddedPicture::Quit:
        return {":/pictures/Quit.png", {60, 60}, QColor(150, 60, 40)};
    }
    return {"", {1, 1}, QColor()};
}

constexpr std::array<const char*, 2> IconResources{":/pictures/Icon32.png", ":/pictures/Icon256.png"};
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
    QIcon icon;
    for (const char* resource : IconResources) {
        const QPixmap pixmap = QPixmap::fromImage(ReadResourcePicture(QString::fromLatin1(resource)));
        if (!pixmap.isNull()) {
            icon.addPixmap(pixmap);
        }
    }
    if (icon.isNull()) {
        QPixmap disc(StandInIconSize, StandInIconSize);
        disc.fill(Qt::transparent);
        QPainter painter(&disc);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(StandInIconColour);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(disc.rect());
        painter.end();
        icon.addPixmap(disc);
    }
    return icon;
}

} // namespace pellora
