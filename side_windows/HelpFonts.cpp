#include "side_windows/HelpFonts.h"

#include <QFontInfo>
#include <QString>
#include <QStringList>

namespace pellora {

namespace {

const QString WindowFace = QStringLiteral("MS Sans Serif");
// Nimbus Sans keeps close to the old face's width, so the help lines wrap where they were written
// to; DejaVu Sans is wider but installed almost everywhere.
const QStringList WindowFaces{WindowFace, QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};

const QString HeadingFace = QStringLiteral("Wide Latin");
// Bold DejaVu Serif at 18 pixels measures a 21-pixel line, the height the headings were laid out
// with, so they stay clear of the text boxes below them; stretched to half as wide again, its
// wedge-like serifs give the broad, heavy look of the face it stands in for.
const QString HeadingStandIn = QStringLiteral("DejaVu Serif");
constexpr int HeadingStandInStretch = QFont::ExtraExpanded;

} // namespace

QFont HelpWindowFont(int pixelSize) {
    QFont font;
    font.setFamilies(WindowFaces);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

QFont HelpHeadingFont(int pixelSize) {
    QFont font;
    font.setFamilies(QStringList{HeadingFace, HeadingStandIn});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    // The real face is already as wide and heavy as it should be; only the stand-in is made so.
    if (QFontInfo(font).family() != HeadingFace) {
        font.setWeight(QFont::Bold);
        font.setStretch(HeadingStandInStretch);
    }
    return font;
}

} // namespace pellora
