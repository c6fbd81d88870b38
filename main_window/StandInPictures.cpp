#include "main_window/StandInPictures.h"

#include "main_window/PictureFiles.h"

#include <QPainter>

namespace pellora {

namespace {

constexpr int CellPictureSize = pictures::CellPictureSize;
constexpr int StatusPictureSize = pictures::StatusPictureSize;
// Disc radius for each pulse frame, indexed by `frame`; at() throws std::out_of_range for a frame
// outside 0..2.
constexpr std::array<int, FrameCount> DiscRadius{15, 17, 13};
// Drawn as Latin-1 text, untranslated, in StatusPicture order.
constexpr std::array<const char*, 3> StatusNames{"Pick", "Going", "Picked"};
constexpr int StatusTextPixels = 24;

QImage filled(int size, QColor colour) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

QImage StandInClear() {
    return filled(CellPictureSize, StandInClearColour);
}

QImage StandInBallFrame(int color, int frame) {
    QImage image = StandInClear();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(StandInBallColours.at(static_cast<std::size_t>(color)));
    // Halving as a double keeps the disc centred even for an odd cell size.
    const QPointF centre(CellPictureSize / 2.0, CellPictureSize / 2.0);
    const qreal radius = DiscRadius.at(static_cast<std::size_t>(frame));
    painter.drawEllipse(centre, radius, radius);
    return image;
}

QImage StandInStatus(StatusPicture status) {
    const auto index = static_cast<std::size_t>(status);
    // at() throws for a status outside the three panels, before anything is drawn.
    QImage image = filled(StatusPictureSize, StandInStatusColours.at(index));
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(StatusTextPixels);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromLatin1(StatusNames.at(index)));
    return image;
}

} // namespace pellora
