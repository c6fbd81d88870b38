/*
 * Label setters that resize the label to fit after each change of text or font.
 */
#include "platform/Label.h"

namespace pellora {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    adjustSize();
}

void TLabel::SetFont(const QFont& font) {
    setFont(font);
    adjustSize();
}

} // namespace pellora
