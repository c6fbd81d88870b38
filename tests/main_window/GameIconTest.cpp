// The game's icon: the sizes it offers the window system, and the picture it gives for each size asked.
#include "main_window/EmbeddedPictures.h"
#include "platform/ResourceIcon.h"
#include "platform/ResourcePicture.h"
#include "tests/support/Printers.h"

#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace pellora {
namespace {

// The two resources the icon carries; their 32 and 256 pixel sizes are the list that
// OffersTheSizesItCarries expects.
const QString SmallIcon = QStringLiteral(":/pictures/Icon32.png");
const QString LargeIcon = QStringLiteral(":/pictures/Icon256.png");

// Both sides go to premultiplied ARGB, so that QImage equality compares pixels and not the formats
// a pixmap or a reader happened to produce.
QImage asArgb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage pictureAt(const QString& resource) {
    return ReadResourcePicture(resource).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(GameIcon, OffersTheSizesItCarries) {
    const QIcon icon = GameIcon();
    // QList equality also checks order: the small size must be offered before the large one.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{32, 32}, {256, 256}}));
}

// The window system asks for each offered size; a panel or a task switcher asks for others.
TEST(GameIcon, GivesTheBestPictureForEachSize) {
    const QIcon icon = GameIcon();
    const QImage small = pictureAt(SmallIcon);
    const QImage large = pictureAt(LargeIcon);
    EXPECT_EQ(asArgb(icon.pixmap(QSize(32, 32))), small);
    EXPECT_EQ(asArgb(icon.pixmap(QSize(256, 256))), large);
    // Sizes between or beyond those carried: 16 comes from the 32 picture scaled down smoothly, 48
    // from the 256 picture, since 32 is smaller than asked, and 512 is the 256 picture itself, not
    // enlarged.
    const struct {
        QSize asked;
        QImage shown;
    } scaled[] = {
        {{16, 16}, small.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation)},
        {{48, 48}, large.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation)},
        {{512, 512}, large},
    };
    for (const auto& size : scaled) {
        SCOPED_TRACE(size.asked.width());
        EXPECT_EQ(asArgb(icon.pixmap(size.asked)), size.shown);
    }
}

TEST(GameIcon, CopiesShareNothingThatBreaks) {
    QIcon copy;
    {
        const QIcon icon = GameIcon();
        copy = icon;
        QIcon detached = icon;
        detached.addPixmap(QPixmap(8, 8)); // makes Qt clone the engine
        EXPECT_FALSE(detached.pixmap(QSize(32, 32)).isNull());
    }
    // The copy is read only after the original and its detached clone are gone, so its pictures
    // must outlive both.
    EXPECT_EQ(asArgb(copy.pixmap(QSize(32, 32))), pictureAt(SmallIcon));
}

TEST(ResourceIcon, APictureThatCannotBeReadDrawsNothing) {
    // A resource that does not exist still gives a non-null icon; only its pixmap is null, and
    // painting it leaves the white canvas untouched, while an empty list gives a null icon.
    const QIcon icon = ResourceIcon({{QStringLiteral(":/pictures/Missing.png"), QSize(32, 32)}});
    EXPECT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.pixmap(QSize(32, 32)).isNull());
    QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    icon.paint(&painter, canvas.rect());
    painter.end();
    QImage white(32, 32, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    EXPECT_EQ(canvas, white);
    EXPECT_TRUE(ResourceIcon({}).isNull());
}

} // namespace
} // namespace pellora
