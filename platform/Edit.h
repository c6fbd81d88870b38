// TEdit: a one-line read-only text box with the style's sunken frame. It takes the keyboard focus when
// tabbed to or clicked, and its text can be selected and copied, but no typing changes it. Text too
// long for the box shows its beginning.
//
// It is a label drawn as a line edit rather than a line edit: a line edit lays its text out the moment
// it is made, which wakes the font database, and the main window is made before the splash window is
// shown. A focusable label lays its text out as soon as it is given one, so the label gets its text
// only when it is first shown; until then the box just holds the text and costs next to nothing. The
// selection comes with the first focus: a selectable label carries a whole text document with it,
// which a box the player never clicks or tabs to does not need.
#pragma once

#include <QColor>
#include <QLabel>
#include <optional>

namespace pellora {

class TEdit : public QLabel {
    Q_OBJECT
public:
    TEdit(QWidget* parent, const QString& text);

    // The text exactly as set. It is shown on one line as a line edit shows it: control characters
    // other than the tab as blanks (QLabel::text() holds that shown form once the box has been shown).
    const QString& Text() const { return text_; }
    // Shows `text`. Assistive technologies read it as the box's text and `value` (none: the box has no
    // value) as its value, and are told of each change.
    void SetText(const QString& text, std::optional<double> value = std::nullopt);
    // The text as the box shows it, on one line.
    QString ShownText() const;
    std::optional<double> Value() const { return value_; }

    // The box's background and text colours, focused or not.
    void SetColors(QColor background, QColor text);
    // From now on a text too wide for the box is shown whole in a smaller font (FittedFont) than its
    // font as it is now; a text that fits keeps that font. For texts in other languages than the
    // game's own: the English box shows its texts as it always has.
    void FitTextsToWidth();

protected:
    void showEvent(QShowEvent* event) override;
    // The focus comes before the press or the key that brought it is handled, so these already select.
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showText();

    QString text_;
    std::optional<double> value_;
    bool shown_ = false;
    std::optional<QFont> fittedFrom_;
    bool selectable_ = false;
};

} // namespace pellora
