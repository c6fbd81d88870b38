// What assistive technologies see of the platform's memos: their text, read and answered as the
// boxes' is.
#pragma once

#include "platform/Memo.h"

#include <QAccessibleWidget>

namespace pellora {

// A TMemo: a read-only text of many lines, which can be selected and scrolled. Qt's own object for
// it answers a question about an offset outside the text with the text at the caret, and the items
// after and before an offset with the one at it; this one answers as a box does (see AccessibleBox),
// a line being a line as laid out on the screen and a paragraph one of the memo's lines.
class AccessibleMemo : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleMemo(TMemo* memo);

    // The value is the whole text.
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // ---- QAccessibleTextInterface: offsets outside the text stand for its start or its end ----
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    int characterCount() const override;
    // On the screen; empty for an offset with no character.
    QRect characterRect(int offset) const override;
    // -1 for a point outside the text's area.
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    // No attributes, over the whole text as one run, as a box's.
    QString attributes(int, int* startOffset, int* endOffset) const override;

private:
    TMemo* memo() const { return static_cast<TMemo*>(widget()); }
    // `offset` as a place in the text: -1 its end, others before or past it its start or its end.
    int placeOf(int offset) const;
};

} // namespace pellora
