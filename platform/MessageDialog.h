// The confirmation dialog: a question with Yes and No.
//
// Laid out by the game itself rather than by a platform button box: desktops order and align a button
// box's buttons in their own ways (GNOME puts No first), and a player who clicks where Yes was the
// last time must not get the opposite answer.
#pragma once

#include "platform/ModalResult.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace pellora {

inline constexpr char ConfirmationCaption[] = QT_TRANSLATE_NOOP("Questions", "Confirm");

class TConfirmationDialog : public QDialog {
    Q_OBJECT
public:
    // Built hidden and captioned "Confirm": the question icon at the top left, `question` right of it,
    // word-wrapped to at most half the width of the screen, and "&Yes" then "&No" side by side, centred
    // below; left to right whatever the layout direction of the application. Yes has the focus and is
    // the default button.
    explicit TConfirmationDialog(const QString& question);

    // Shows the dialog modally, centred on the screen, until it is answered. Returns Yes (the Yes button,
    // Enter on it, Y or Alt+Y), No (the No button, Esc, N or Alt+N), or Cancel when the dialog was closed
    // from its title bar. Timers keep ticking while it waits.
    ModalResult Ask();

    QLabel* IconLabel() const { return icon_; }
    QLabel* QuestionLabel() const { return question_; }
    QPushButton* YesButton() const { return yes_; }
    QPushButton* NoButton() const { return no_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeOnScreen();
    void answer(ModalResult result);

    QLabel* icon_ = nullptr;
    QLabel* question_ = nullptr;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    ModalResult answer_ = ModalResult::Cancel;
};

// Asks `question` in a TConfirmationDialog and returns its answer. Afterwards the window that was
// active before is active again if it is still shown.
ModalResult AskConfirmation(const QString& question);

} // namespace pellora
