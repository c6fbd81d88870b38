/*
 * Sets up a raised one-pixel frame whose background Qt fills itself.
 */
#include "platform/Panel.h"

namespace pellora {

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

} // namespace pellora
