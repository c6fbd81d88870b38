// TMemo: a read-only text box of many lines with a vertical scroll bar; long lines wrap at its width.
// Its text can be selected and scrolled but not changed; Tab moves the focus on. Assistive
// technologies read its text and its lines as shown (see AccessibleMemo).
#pragma once

#include <QPlainTextEdit>

namespace pellora {

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent);

    // Replaces the text with these lines, each kept exactly, leading and trailing blanks included.
    void SetLines(const QStringList& lines);
};

} // namespace pellora
