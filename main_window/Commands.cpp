// The three command pictures of the main window: restart, help and quit, each also clicked by its key.
//
// Restart and quit ask first; while the question is open the timers keep ticking, so a move under way
// may land (and even end the game) behind it. The answer is acted on when the question closes, over
// whatever the board has become by then.
#include "main_window/Unit1.h"
#include "platform/MessageDialog.h"

#include <QCoreApplication>

namespace pellora {

namespace {

constexpr char RestartQuestion[] = QT_TRANSLATE_NOOP("Questions", "Do you really want to restart game?");
constexpr char QuitQuestion[] = QT_TRANSLATE_NOOP("Questions", "Do you really want to quit?");

bool playerConfirms(const char* question) {
    return AskConfirmation(QCoreApplication::translate("Questions", question)) == ModalResult::Yes;
}

} // namespace

void TForm1::giveCommandsKeys() {
    // The keys desktop games give these commands, so that a player who knows one game knows them here.
    Image2->SetShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Image3->SetShortcut(QKeySequence(Qt::Key_F1));
    Image4->SetShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void TForm1::Image2Click() {
    // A restart drops the current score unsaved, even one above the record.
    if (playerConfirms(RestartQuestion)) {
        NewGame();
    }
}

void TForm1::Image3Click() {
    if (helpWindow_ != nullptr) {
        helpWindow_->ShowModal();
    }
}

void TForm1::Image4Click() {
    if (playerConfirms(QuitQuestion)) {
        Close();
    }
}

} // namespace pellora
