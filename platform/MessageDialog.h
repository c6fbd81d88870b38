// The confirmation dialog: a question with Yes and No.
#pragma once

#include "platform/ModalResult.h"

#include <QString>

namespace pellora {

inline constexpr char ConfirmationCaption[] = "Confirm";

// Asks `question` in a modal dialog captioned "Confirm" with the question icon and the buttons "&Yes"
// and "&No". Enter answers Yes (it has the focus), Esc answers No. Returns Yes, No, or Cancel when the
// dialog was closed from its title bar. Timers keep ticking while it waits.
ModalResult AskConfirmation(const QString& question);

} // namespace pellora
