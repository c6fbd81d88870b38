// TEdit: a one-line read-only text box with the style's sunken frame. It takes the keyboard focus when
// tabbed to or clicked, and its text can be selected, but no typing changes it.
#pragma once

#include <QColor>
#include <QLineEdit>

namespace pellora {

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    TEdit(QWidget* parent, const QString& text);

    // The box's background and text colours, focused or not.
    void SetColors(QColor background, QColor text);
};

} // namespace pellora
