#include "platform/BitBtn.h"

#include <QCoreApplication>

#include "platform/Form.h"
#include "platform/Guarded.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

namespace pellora {

namespace {

constexpr int GlyphSize = 16;
constexpr qreal GlyphScale = 2.0; // drawn at twice its size, so it stays sharp on HiDPI screens
constexpr QColor GlyphGreen{0, 128, 0};
constexpr qreal GlyphStroke = 2.5;

// The green tick of an OK button. Drawn here rather than taken from the style: the style's icon is a
// file whose format Qt guesses by loading every image plugin it has, slowing the start of the game.
QIcon okGlyph() {
    QPixmap pixmap(GlyphSize * GlyphScale, GlyphSize * GlyphScale);
    pixmap.setDevicePixelRatio(GlyphScale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(GlyphGreen, GlyphStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(3, 8.5);
    tick.lineTo(6.5, 12);
    tick.lineTo(13, 4);
    painter.drawPath(tick);
    return QIcon(pixmap);
}

} // namespace

TBitBtn::TBitBtn(QWidget* parent, ModalResult result) : QPushButton(parent), result_(result) {
    setText(QCoreApplication::translate("Buttons", "OK"));
    setIcon(okGlyph());
    connect(this, &QPushButton::clicked, this, &TBitBtn::onClicked);
}

void TBitBtn::onClicked() {
    RunGuarded([this] {
        if (OnClick) {
            OnClick();
        }
    });
    if (result_ == ModalResult::None) {
        return;
    }
    if (auto* form = qobject_cast<TForm*>(window())) {
        form->SetModalResult(result_);
    }
}

} // namespace pellora
