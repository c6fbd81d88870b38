#include "platform/Edit.h"

#include "platform/Accessibility.h"
#include "platform/FittedFont.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace pellora {

namespace {

// A line edit keeps its text two pixels in from either side of its frame; the box matches it pixel
// for pixel.
constexpr int TextSideMargin = 2;
constexpr char16_t Blank = u' ';
constexpr char16_t Tab = u'\t';
constexpr char16_t FirstPrintable = u' ';

// A line break or other control character would otherwise start a second line in a one-line box.
QString shownOnOneLine(QString text) {
    for (QChar& character : text) {
        if (character.unicode() < FirstPrintable && character.unicode() != Tab) {
            character = QChar(Blank);
        }
    }
    return text;
}

} // namespace

TEdit::TEdit(QWidget* parent, const QString& text) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setForegroundRole(QPalette::Text);
    setFocusPolicy(Qt::StrongFocus);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    setContentsMargins(frame + TextSideMargin, frame, frame + TextSideMargin, frame);
    SetText(text);
    InstallAccessibleInterfaces();
    RenewAccessibleObject(this);
}

void TEdit::SetText(const QString& text, std::optional<double> value) {
    const QString before = ShownText();
    const bool newValue = value != value_;
    text_ = text;
    value_ = value;
    if (shown_) {
        showText();
    }
    if (!QAccessible::isActive()) {
        return;
    }
    if (const QString after = ShownText(); after != before) {
        QAccessibleTextUpdateEvent event(this, 0, before, after);
        QAccessible::updateAccessibility(&event);
    }
    if (newValue && value) {
        QAccessibleValueChangeEvent event(this, *value);
        QAccessible::updateAccessibility(&event);
    }
}

QString TEdit::ShownText() const {
    return shownOnOneLine(text_);
}

void TEdit::FitTextsToWidth() {
    fittedFrom_ = font();
    if (shown_) {
        showText();
    }
}

void TEdit::showText() {
    if (fittedFrom_) {
        setFont(FittedFont(*fittedFrom_, shownOnOneLine(text_), contentsRect().width()));
    }
    if (selectable_) {
        setText(shownOnOneLine(text_));
        return;
    }
    // A label that can take the focus makes its text document the moment it is given a text; without
    // the focus policy for that moment it keeps to a plain text.
    setFocusPolicy(Qt::NoFocus);
    setText(shownOnOneLine(text_));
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

void TEdit::showEvent(QShowEvent* event) {
    if (!shown_) {
        shown_ = true;
        showText();
    }
    QLabel::showEvent(event);
}

void TEdit::focusInEvent(QFocusEvent* event) {
    if (!selectable_) {
        // Selecting by mouse only keeps the caret away, as in a read-only line edit; Ctrl+A and
        // Ctrl+C still work. Switching it on resets the focus policy, so that is set again.
        selectable_ = true;
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setFocusPolicy(Qt::StrongFocus);
    }
    QLabel::focusInEvent(event);
}

void TEdit::paintEvent(QPaintEvent* event) {
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    {
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    }
    QLabel::paintEvent(event);
}

} // namespace pellora
