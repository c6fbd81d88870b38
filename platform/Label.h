// TLabel: a heading that sizes itself to its text.
#pragma once

#include <QLabel>

namespace pellora {

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent);

    // Shows `caption` and fits the label to it.
    void SetCaption(const QString& caption);
    // Changes the font and fits the label to its text again.
    void SetFont(const QFont& font);
};

} // namespace pellora
