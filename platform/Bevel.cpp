#include "platform/Bevel.h"

#include <QPainter>

namespace pellora {

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // The light edges own the top-right and bottom-left corners, as lowered frames always have.
    painter.fillRect(0, 0, right, 1, dark);
    painter.fillRect(0, 0, 1, bottom, dark);
    painter.fillRect(right, 0, 1, height(), light);
    painter.fillRect(0, bottom, width(), 1, light);
}

} // namespace pellora
