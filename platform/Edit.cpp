#include "platform/Edit.h"

namespace pellora {

TEdit::TEdit(QWidget* parent, const QString& text) : QLineEdit(text, parent) {
    setReadOnly(true);
    setFrame(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TEdit::SetColors(QColor background, QColor text) {
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, background);
        colours.setColor(group, QPalette::Text, text);
    }
    setPalette(colours);
}

} // namespace pellora
