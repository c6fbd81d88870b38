/*
 * Backs the accessible objects of TEdit and TImage. AccessibleBox reads the box's ShownText afresh
 * on every call, so its answers follow the box with no stored copy, and it hands word, sentence
 * and line questions to TextItems. It offers a value interface only while the box's Value holds a
 * number. AccessiblePicture turns a click handler into a Press action, which runs later from the
 * event loop.
 */
#include "platform/AccessibleControls.h"

#include "platform/TextItems.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace pellora {

AccessibleBox::AccessibleBox(TEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

QAccessible::State AccessibleBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Read-only is set on top of whatever state Qt gives the widget.
    state.readOnly = true;
    return state;
}

void* AccessibleBox::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    // The value interface is offered only while Value holds a number, so a box with no value looks
    // like plain text rather than like a value that is empty.
    if (type == QAccessible::ValueInterface && box()->Value()) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleBox::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString AccessibleBox::text(int startOffset, int endOffset) const {
    const QString shown = box()->ShownText();
    // Offsets are clamped into the text, and an end before the start gives an empty text rather
    // than a negative length. For "abc", text(2, 1) clamps the end to 2 and gives "", while
    // text(-5, -1) gives "abc".
    const int from = std::clamp(startOffset, 0, static_cast<int>(shown.size()));
    const int to = endOffset < 0 ? static_cast<int>(shown.size())
                                 : std::clamp(endOffset, from, static_cast<int>(shown.size()));
    return shown.mid(from, to - from);
}

int AccessibleBox::characterCount() const {
    return static_cast<int>(box()->ShownText().size());
}

QString AccessibleBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                    int* endOffset) const {
    const QString shown = box()->ShownText();
    // The items are built from the current text on each call, so no boundaries are kept between
    // calls.
    return TextItems(shown, boundaryType).At(offset, startOffset, endOffset);
}

QString AccessibleBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    const QString shown = box()->ShownText();
    return TextItems(shown, boundaryType).Before(offset, startOffset, endOffset);
}

QString AccessibleBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const {
    const QString shown = box()->ShownText();
    return TextItems(shown, boundaryType).After(offset, startOffset, endOffset);
}

QString AccessibleBox::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QVariant AccessibleBox::currentValue() const {
    const std::optional<double> value = box()->Value();
    // An absent value gives an empty QVariant.
    return value ? QVariant(*value) : QVariant();
}

AccessiblePicture::AccessiblePicture(TImage* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

QAccessible::Role AccessiblePicture::role() const {
    // The role follows IsButton each time it is asked, so a picture made a button later is
    // reported as one without a new object.
    return picture()->IsButton() ? QAccessible::Button : QAccessible::Graphic;
}

QStringList AccessiblePicture::actionNames() const {
    // Press is listed only while OnClick is set; a picture with no handler has no actions.
    return picture()->OnClick ? QStringList{pressAction()} : QStringList{};
}

void AccessiblePicture::doAction(const QString& actionName) {
    if (actionName != pressAction() || !picture()->OnClick) {
        return;
    }
    // The picture is the timer's context, so the call is dropped if the picture is destroyed
    // first; the QPointer checks the same case inside the lambda.
    QTimer::singleShot(0, picture(), [target = QPointer<TImage>(picture())] {
        if (target) {
            target->Click();
        }
    });
}

} // namespace pellora
