// TForm: a top-level window of the game with a fixed client size.
//
// A form is built hidden. Its creation handler runs once, right after the form's components are built
// (CreateForm below, or Application::CreateForm). It is shown centred on the screen, or at a designed
// place, either modelessly (show()) or modally (ShowModal()).
#pragma once

#include "platform/ModalResult.h"

#include <QIcon>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QEventLoop;

namespace pellora {

enum class FormBorder {
    Dialog, // title bar with system menu and close button; no minimise or maximise; not resizable
    None,   // no title bar and no frame at all
};

class TForm : public QWidget {
    Q_OBJECT
public:
    TForm(QSize clientSize, FormBorder border);
    ~TForm() override;

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetIcon(const QIcon& icon) { setWindowIcon(icon); }
    // Shown with its top-left corner at this place of the screen instead of centred.
    void SetDesignedPosition(QPoint topLeft) { designedPosition_ = topLeft; }

    // Runs OnCreate through the guarded call: a failure is reported and the form exists all the same.
    void DoCreate();

    // Shows the form modally and runs a nested event loop (timers keep ticking) until it closes. Returns
    // the result set by SetModalResult, or Cancel when it was closed otherwise. The form is hidden again
    // afterwards, and the window that was active before is active again if it is still shown. Requires
    // the form to be hidden.
    ModalResult ShowModal();

    // Closes the form: OnClose runs (guarded) and the form hides; nothing can keep it open. A modal
    // showing ends with Cancel unless a result was set.
    void Close() { close(); }

    // Ends a modal showing with `result` (closing the form); on a form shown modelessly it only closes.
    void SetModalResult(ModalResult result);

    void setVisible(bool visible) override;

    // Gives back what the window system holds for the hidden form (its window and the image of its
    // pixels) when it will not be shown for a long time or never again. Showing it again makes them anew.
    void ReleaseWindowSystemResources();

    std::function<void()> OnCreate;
    std::function<void()> OnClose;

signals:
    // After the form has closed and OnClose has run.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter presses the form's default button, wherever the focus is.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeOnScreen();

    std::optional<QPoint> designedPosition_;
    ModalResult modalResult_ = ModalResult::None;
    QEventLoop* modalLoop_ = nullptr;
};

// Builds a form and runs its creation handler, as the application does for its forms.
template <typename Form, typename... Arguments> std::unique_ptr<Form> CreateForm(Arguments&&... arguments) {
    auto form = std::make_unique<Form>(std::forward<Arguments>(arguments)...);
    form->DoCreate();
    return form;
}

} // namespace pellora
