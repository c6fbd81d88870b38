// What every modal window and dialog of the game leaves behind: the keys back where they were.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace pellora {

// Notes the active window as it is made; as it goes, makes that window active again if it is still
// shown and no longer active. Held around a modal showing, so that the player goes on from the window
// they came from (the board takes the arrow keys again) without clicking it first. A window manager
// would often do this by itself; without one, nothing else does.
class KeysReturn {
public:
    KeysReturn() : window_(QApplication::activeWindow()) {}
    ~KeysReturn() {
        if (window_ != nullptr && window_->isVisible() && !window_->isActiveWindow()) {
            window_->activateWindow();
        }
    }
    KeysReturn(const KeysReturn&) = delete;
    KeysReturn& operator=(const KeysReturn&) = delete;

private:
    QPointer<QWidget> window_;
};

} // namespace pellora
