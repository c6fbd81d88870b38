#include "platform/Image.h"

#include "platform/Accessibility.h"
#include "platform/FocusRect.h"
#include "platform/Guarded.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

namespace pellora {

TImage::TImage(QWidget* parent, ImageFit fit) : QWidget(parent), fit_(fit) {
    InstallAccessibleInterfaces();
    RenewAccessibleObject(this);
}

void TImage::SetButton(bool button) {
    button_ = button;
    // Tab only: a player who clicks the picture leaves the focus where it was, on the board.
    setFocusPolicy(button ? Qt::TabFocus : Qt::NoFocus);
}

void TImage::SetShortcut(const QKeySequence& keys) {
    if (shortcut_ == nullptr) {
        shortcut_ = new QShortcut(this);
        shortcut_->setContext(Qt::WindowShortcut);
        connect(shortcut_, &QShortcut::activated, this, [this] { Click(); });
    }
    shortcut_->setKey(keys);
}

QKeySequence TImage::Shortcut() const {
    return shortcut_ != nullptr ? shortcut_->key() : QKeySequence();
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
    QPainter painter(this);
    if (!picture_.Empty()) {
        if (fit_ == ImageFit::Stretch) {
            painter.drawImage(rect(), picture_.Image());
        } else {
            picture_.Draw(painter, QPoint(0, 0));
        }
    }
    if (hasFocus()) {
        PaintFocusFrame(painter, rect());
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

bool IsClickKey(const QKeyEvent& event) {
    const bool clickKey =
        event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return clickKey && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void TImage::keyPressEvent(QKeyEvent* event) {
    if (!button_ || !IsClickKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key is one click: the repeats would open the command's window again behind it.
    if (!event->isAutoRepeat()) {
        Click();
    }
}

void TImage::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void TImage::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

} // namespace pellora
