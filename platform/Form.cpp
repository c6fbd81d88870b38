/*
 * The game's top-level window: window flags chosen by border style, placement when it is first
 * shown, guarded create and close handlers, and modal showing through a nested QEventLoop.
 * ShowModal keeps its loop in modalLoop_. closeEvent exits that loop, whether reached through
 * SetModalResult, Close or the title bar. ShowModal then turns a result still None into Cancel.
 */
#include "platform/Form.h"

#include "platform/Accessibility.h"
#include "platform/Guarded.h"
#include "platform/KeysReturn.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace pellora {

namespace {

Qt::WindowFlags flagsFor(FormBorder border) {
    if (border == FormBorder::None) {
        return Qt::Window | Qt::FramelessWindowHint;
    }
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

} // namespace

TForm::TForm(QSize clientSize, FormBorder border) : QWidget(nullptr, flagsFor(border)) {
    setFixedSize(clientSize);
    InstallAccessibleInterfaces();
    RenewAccessibleObject(this);
}

TForm::~TForm() = default;

void TForm::DoCreate() {
    RunGuarded([this] {
        if (OnCreate) {
            OnCreate();
        }
    });
}

ModalResult TForm::ShowModal() {
    const KeysReturn keysReturn;
    // Reset so that a result set during an earlier showing is not returned again.
    modalResult_ = ModalResult::None;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    // Set before the visibility check so a close during the wait can reach the loop.
    modalLoop_ = &loop;
    // The form may already have closed while it was being shown (a handler of its own); then there is
    // nothing to wait for.
    if (isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
    modalLoop_ = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return modalResult_ == ModalResult::None ? ModalResult::Cancel : modalResult_;
}

void TForm::SetModalResult(ModalResult result) {
    // Stored before close(), because close() ends the modal loop and ShowModal reads the result
    // right after.
    modalResult_ = result;
    close();
}

void TForm::setVisible(bool visible) {
    // Placed only when becoming visible, so a move made while the form is shown is not undone by a
    // later setVisible(true).
    if (visible && !isVisible()) {
        placeOnScreen();
    }
    QWidget::setVisible(visible);
}

void TForm::closeEvent(QCloseEvent* event) {
    // Nothing may keep a form open: a failing close handler is reported, and the form closes anyway.
    RunGuarded([this] {
        if (OnClose) {
            OnClose();
        }
    });
    event->accept();
    // Null for a form shown modelessly, which has no loop to end.
    if (modalLoop_ != nullptr) {
        modalLoop_->exit();
    }
    emit Closed();
}

void TForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The first visible, enabled default button in findChildren order is clicked; without one
        // the key goes on to QWidget.
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void TForm::placeOnScreen() {
    if (designedPosition_) {
        move(*designedPosition_);
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        // Centre of the available area minus half the form's size: its top-left corner.
        move(available.center() - QPoint(width() / 2, height() / 2));
    }
}

void TForm::ReleaseWindowSystemResources() {
    // A shown form keeps its window.
    if (!isVisible()) {
        destroy();
    }
}

} // namespace pellora
