// TImage: shows a picture, at its own size from the top-left corner or stretched to fill the control,
// and reports clicks on it. It keeps its picture compact (TBitmap::Compact) from the next turn of the
// event loop on: the pictures it shows are large and seldom drawn.
#pragma once

#include "platform/Bitmap.h"

#include <QWidget>
#include <functional>
#include <string>

namespace pellora {

enum class ImageFit { OwnSize, Stretch };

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

    // A picture that is a command: assistive technologies see a button.
    void SetButton(bool button) { button_ = button; }
    bool IsButton() const { return button_; }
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

private:
    // A stretched picture covers the whole control with opaque pixels, so nothing behind it need be
    // painted first.
    void showPicture();

    TBitmap picture_;
    ImageFit fit_;
    bool leftPressed_ = false;
    bool button_ = false;
};

} // namespace pellora
