// TImage: shows a picture, at its own size from the top-left corner or stretched to fill the control,
// and reports clicks on it. It keeps its picture compact (TBitmap::Compact) from the next turn of the
// event loop on: the pictures it shows are large and seldom drawn.
#pragma once

#include "platform/Bitmap.h"

#include <QKeySequence>
#include <QWidget>
#include <functional>
#include <string>

class QKeyEvent;
class QShortcut;

namespace pellora {

enum class ImageFit { OwnSize, Stretch };

// Space, Return or Enter with no modifier (the keypad's Enter too): the keys that click what has the
// keys, as a press of the mouse would.
bool IsClickKey(const QKeyEvent& event);

class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(QWidget* parent, ImageFit fit);

    // Shows a copy of `picture`; the control keeps its own.
    void SetPicture(const TBitmap& picture);
    // Shows the BMP file at `spelledPath` (see TBitmap::LoadFromFile). On failure it throws and goes on
    // showing what it showed before.
    void LoadFromFile(const std::string& spelledPath);
    // The same, with the file's picture at the screen's density where `art` allows (TBitmap).
    void LoadFromFile(const std::string& spelledPath, const DenseArt& art);
    const TBitmap& Picture() const { return picture_; }
    ImageFit Fit() const { return fit_; }

    // A picture that is a command: assistive technologies see a button, Tab reaches it (a press does
    // not give it the focus), it shows a focus rectangle while it has the focus, and Space, Return or
    // Enter on it clicks it.
    void SetButton(bool button);
    bool IsButton() const { return button_; }
    // `keys` click the picture wherever the focus is in its window, while that window is active; they
    // are told to assistive technologies as the shortcut of its Press. Empty keys: none.
    void SetShortcut(const QKeySequence& keys);
    QKeySequence Shortcut() const;
    // What a click does: OnClick, guarded.
    void Click();

    // A left press and a left release, both over the control. The second press of a double-click is
    // no press, so a double-click is one click.
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A stretched picture covers the whole control with opaque pixels, so nothing behind it need be
    // painted first.
    void showPicture();

    TBitmap picture_;
    ImageFit fit_;
    QShortcut* shortcut_ = nullptr;
    bool leftPressed_ = false;
    bool button_ = false;
};

} // namespace pellora
