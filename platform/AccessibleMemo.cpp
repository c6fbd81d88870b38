/*
 * Exposes a TMemo as read-only multi-line text with a real caret and selection taken from the
 * widget's QTextCursor. Offsets are positions in the plain text, and offsets from a client pass
 * through PlaceInText before they reach a cursor. Word, sentence and character items come from
 * TextItemStarts. Lines and paragraphs are read from the document's blocks and layouts by
 * memoItemStarts, and TextItems answers At, Before and After from those starts. Screen geometry
 * comes from the viewport's cursor rectangles, mapped to global coordinates.
 */
#include "platform/AccessibleMemo.h"

#include "platform/TextItems.h"

#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace pellora {

namespace {

// Where each of a memo's items of `kind` starts, and the end of its text, `text`: lines as laid out
// on the screen (a line of the memo before it is first laid out), paragraphs as the memo's lines.
std::vector<int> memoItemStarts(const QPlainTextEdit& memo, const QString& text,
                                QAccessible::TextBoundaryType kind) {
    // Items other than lines and paragraphs do not depend on layout, so they come from the text
    // alone.
    if (kind != QAccessible::LineBoundary && kind != QAccessible::ParagraphBoundary) {
        return TextItemStarts(text, kind);
    }
    const int length = static_cast<int>(text.size());
    std::vector<int> starts;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        // Each block, which is one line of the memo, starts both a paragraph and its first screen
        // line.
        starts.push_back(block.position());
        const QTextLayout* layout = block.layout();
        // Wrapped lines after the first add their starts. textStart is relative to the block, so a
        // line at 15 in a block at 10 starts at 25. A block with no lines laid out adds only its
        // start.
        if (kind == QAccessible::LineBoundary && layout != nullptr) {
            for (int line = 1; line < layout->lineCount(); ++line) {
                starts.push_back(block.position() + layout->lineAt(line).textStart());
            }
        }
    }
    // The last paragraph's end is the text's; an empty last line after a line break is no item.
    std::erase_if(starts, [length](int start) { return start >= length; });
    // 0 is always the first start, even for an empty text: "" gives {0}, and "ab\n" gives {0, 3}.
    if (starts.empty() || starts.front() != 0) {
        starts.insert(starts.begin(), 0);
    }
    // The text's end closes the last item; an empty text has only its start.
    if (length > 0) {
        starts.push_back(length);
    }
    return starts;
}

} // namespace

AccessibleMemo::AccessibleMemo(TMemo* memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

QString AccessibleMemo::text(QAccessible::Text type) const {
    // The Value text is the whole plain text; every other text, such as the name, is Qt's.
    return type == QAccessible::Value ? memo()->toPlainText() : QAccessibleWidget::text(type);
}

QAccessible::State AccessibleMemo::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    // Text counts as selectable because the selection methods below move the memo's real cursor.
    state.selectableText = true;
    return state;
}

void* AccessibleMemo::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int AccessibleMemo::placeOf(int offset) const {
    // A client's offset goes through PlaceInText with the text's length before any cursor is
    // moved.
    return PlaceInText(offset, characterCount());
}

void AccessibleMemo::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const QTextCursor cursor = memo()->textCursor();
    // There is at most one selection, index 0, and only while the cursor has one; otherwise the
    // answer is 0 to 0.
    const bool selected = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = selected ? cursor.selectionStart() : 0;
    *endOffset = selected ? cursor.selectionEnd() : 0;
}

int AccessibleMemo::selectionCount() const {
    return memo()->textCursor().hasSelection() ? 1 : 0;
}

void AccessibleMemo::addSelection(int startOffset, int endOffset) {
    // Adding replaces the one selection, since a QTextCursor holds only one.
    setSelection(0, startOffset, endOffset);
}

void AccessibleMemo::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        QTextCursor cursor = memo()->textCursor();
        cursor.clearSelection();
        // textCursor gives a copy, so a change takes effect only once it is set back on the memo.
        memo()->setTextCursor(cursor);
    }
}

void AccessibleMemo::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) {
        return;
    }
    QTextCursor cursor = memo()->textCursor();
    // The anchor goes to the start, then the position moves to the end with KeepAnchor. A start
    // after the end therefore gives a backward selection with the caret at the end.
    cursor.setPosition(placeOf(startOffset));
    cursor.setPosition(placeOf(endOffset), QTextCursor::KeepAnchor);
    memo()->setTextCursor(cursor);
}

int AccessibleMemo::cursorPosition() const {
    // This is the caret, which is the moving end of the selection when there is one.
    return memo()->textCursor().position();
}

void AccessibleMemo::setCursorPosition(int position) {
    QTextCursor cursor = memo()->textCursor();
    cursor.setPosition(placeOf(position));
    memo()->setTextCursor(cursor);
}

QString AccessibleMemo::text(int startOffset, int endOffset) const {
    const QString whole = memo()->toPlainText();
    const int from = PlaceInText(startOffset, static_cast<int>(whole.size()));
    // max keeps the end no earlier than the start, so a reversed range gives an empty text.
    const int to = std::max(from, PlaceInText(endOffset, static_cast<int>(whole.size())));
    return whole.mid(from, to - from);
}

QString AccessibleMemo::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                     int* endOffset) const {
    const QString whole = memo()->toPlainText();
    // The starts are worked out on every call from the current text and layout.
    return TextItems(whole, memoItemStarts(*memo(), whole, boundaryType), boundaryType)
        .At(offset, startOffset, endOffset);
}

QString AccessibleMemo::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    const QString whole = memo()->toPlainText();
    return TextItems(whole, memoItemStarts(*memo(), whole, boundaryType), boundaryType)
        .Before(offset, startOffset, endOffset);
}

QString AccessibleMemo::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    const QString whole = memo()->toPlainText();
    return TextItems(whole, memoItemStarts(*memo(), whole, boundaryType), boundaryType)
        .After(offset, startOffset, endOffset);
}

int AccessibleMemo::characterCount() const {
    // The document counts the end of its last paragraph as a character, which the text has not.
    return memo()->document()->characterCount() - 1;
}

QRect AccessibleMemo::characterRect(int offset) const {
    // Qt's bridge asks this of every offset in a range a client names, however long: an offset with
    // no character costs nothing.
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    QTextCursor cursor(memo()->document());
    cursor.setPosition(offset);
    // cursorRect gives the caret at the offset in viewport coordinates: its left edge is the
    // character's, and its height is the line's.
    const QRect caret = memo()->cursorRect(cursor);
    const QChar character = memo()->document()->characterAt(offset);
    const int width =
        character == QChar::ParagraphSeparator ? 0 : memo()->fontMetrics().horizontalAdvance(character);
    return {memo()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height())};
}

int AccessibleMemo::offsetAtPoint(const QPoint& point) const {
    const QPoint inside = memo()->viewport()->mapFromGlobal(point);
    // A point outside the visible viewport gives -1 rather than the nearest character that
    // cursorForPosition would give.
    if (!memo()->viewport()->rect().contains(inside)) {
        return -1;
    }
    return memo()->cursorForPosition(inside).position();
}

QString AccessibleMemo::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace pellora
