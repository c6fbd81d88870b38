#include "platform/Image.h"

#include "platform/Accessibility.h"
#include "platform/Guarded.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace pellora {

TImage::TImage(QWidget* parent, ImageFit fit) : QWidget(parent), fit_(fit) {
    InstallAccessibleInterfaces();
    RenewAccessibleObject(this);
}

void TImage::SetPicture(const TBitmap& picture) {
    picture_ = picture;
    showPicture();
}

void TImage::LoadFromFile(const std::string& spelledPath) {
    picture_.LoadFromFile(spelledPath);
    showPicture();
}

void TImage::LoadFromFile(const std::string& spelledPath, const DenseArt& art) {
    picture_.LoadFromFile(spelledPath, art);
    showPicture();
}

void TImage::showPicture() {
    setAttribute(Qt::WA_OpaquePaintEvent, fit_ == ImageFit::Stretch && !picture_.Empty());
    update();
    // Once the event loop has a moment: the windows are made, and their pictures loaded, before the
    // splash shows, which must not wait for this. A picture compacted before (the status pictures,
    // set at every turn) is not scanned again.
    if (!picture_.Compacted()) {
        QTimer::singleShot(0, this, [this] { picture_.Compact(); });
    }
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.Empty()) {
        return;
    }
    QPainter painter(this);
    if (fit_ == ImageFit::Stretch) {
        painter.drawImage(rect(), picture_.Image());
    } else {
        picture_.Draw(painter, QPoint(0, 0));
    }
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
    }
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !leftPressed_) {
        return;
    }
    leftPressed_ = false;
    if (rect().contains(event->position().toPoint())) {
        Click();
    }
}

void TImage::Click() {
    RunGuarded([this] {
        if (OnClick) {
            OnClick();
        }
    });
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace pellora
