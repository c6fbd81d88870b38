#include "platform/AccessibleControls.h"

#include <QPointer>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace pellora {

namespace {

// The character, word, sentence, line or paragraph at, before and after an offset: Qt's own answers
// loop for ever when asked for a word or a sentence at the end of a text (QTextBoundaryFinder gives
// -1 there, which its loop takes for a place still inside), so the boxes and memos work them out
// themselves, from the places where the items of a kind start.

// The offset that stands for the end of a text.
constexpr int EndOfText = -1;

// `offset` as a place in a text of `length` characters: -1 stands for the end, as the interface
// has it, and others before the start or past the end for the start or the end.
int placeIn(int offset, int length) {
    return offset == EndOfText ? length : std::clamp(offset, 0, length);
}

// Where each item of `kind` starts, in order, followed by the end of the text: {0} for an empty
// text. A text of one line is one line and one paragraph.
std::vector<int> itemStarts(const QString& text, QAccessible::TextBoundaryType kind) {
    const int length = static_cast<int>(text.size());
    std::vector<int> starts{0};
    if (length == 0) {
        return starts;
    }
    QTextBoundaryFinder::BoundaryType finderKind = QTextBoundaryFinder::Grapheme;
    switch (kind) {
    case QAccessible::CharBoundary:
        break;
    case QAccessible::WordBoundary:
        finderKind = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        finderKind = QTextBoundaryFinder::Sentence;
        break;
    default:
        // One line: a line, a paragraph and the text without boundaries are all of it.
        starts.push_back(length);
        return starts;
    }
    QTextBoundaryFinder finder(finderKind, text);
    // The finder's places only grow and end at the text's end; the bound keeps it so whatever it does.
    for (int place = finder.toNextBoundary(); place > starts.back() && place < length;
         place = finder.toNextBoundary()) {
        // A word's place counts where a word starts; the blanks and marks after a word belong to it.
        if (kind != QAccessible::WordBoundary ||
            finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem)) {
            starts.push_back(place);
        }
    }
    starts.push_back(length);
    return starts;
}

// An item found in a text: its place and its text.
struct TextItem {
    int start = 0;
    int end = 0;

    QString Answer(const QString& text, int* startOffset, int* endOffset) const {
        *startOffset = start;
        *endOffset = end;
        return text.mid(start, end - start);
    }
};

// The items of one kind in a text, and the one each offset falls in.
class TextItems {
public:
    // `starts`: where each item starts, in order, and the text's end, as itemStarts gives them.
    TextItems(const QString& text, std::vector<int> starts, QAccessible::TextBoundaryType kind)
        : text_(text), starts_(std::move(starts)), kind_(kind) {}
    TextItems(const QString& text, QAccessible::TextBoundaryType kind)
        : TextItems(text, itemStarts(text, kind), kind) {}

    QString At(int offset, int* startOffset, int* endOffset) const {
        return item(indexAt(offset)).Answer(text_, startOffset, endOffset);
    }
    QString Before(int offset, int* startOffset, int* endOffset) const {
        return item(indexAt(offset) - 1).Answer(text_, startOffset, endOffset);
    }
    QString After(int offset, int* startOffset, int* endOffset) const {
        return item(indexAt(offset) + 1).Answer(text_, startOffset, endOffset);
    }

private:
    int count() const { return static_cast<int>(starts_.size()) - 1; }
    int length() const { return starts_.back(); }

    // The index of the item that holds `offset`; count() for a character at the end of the text,
    // which holds none.
    int indexAt(int offset) const {
        const int place = placeIn(offset, length());
        const int index =
            static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), place) - starts_.begin()) - 1;
        return kind_ == QAccessible::CharBoundary ? index : std::min(index, count() - 1);
    }
    // The item of that index; before the first one, an empty one at the text's start, and after the
    // last one, an empty one at its end.
    TextItem item(int index) const {
        if (index < 0) {
            return {};
        }
        if (index >= count()) {
            return {length(), length()};
        }
        return {starts_[static_cast<std::size_t>(index)], starts_[static_cast<std::size_t>(index) + 1]};
    }

    const QString& text_;
    std::vector<int> starts_;
    QAccessible::TextBoundaryType kind_;
};

// Where each of a memo's items of `kind` starts, and the end of its text, `text`: lines as laid out
// on the screen (a line of the memo before it is first laid out), paragraphs as the memo's lines.
std::vector<int> memoItemStarts(const QPlainTextEdit& memo, const QString& text,
                                QAccessible::TextBoundaryType kind) {
    if (kind != QAccessible::LineBoundary && kind != QAccessible::ParagraphBoundary) {
        return itemStarts(text, kind);
    }
    const int length = static_cast<int>(text.size());
    std::vector<int> starts;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        starts.push_back(block.position());
        const QTextLayout* layout = block.layout();
        if (kind == QAccessible::LineBoundary && layout != nullptr) {
            for (int line = 1; line < layout->lineCount(); ++line) {
                starts.push_back(block.position() + layout->lineAt(line).textStart());
            }
        }
    }
    // The last paragraph's end is the text's; an empty last line after a line break is no item.
    std::erase_if(starts, [length](int start) { return start >= length; });
    if (starts.empty() || starts.front() != 0) {
        starts.insert(starts.begin(), 0);
    }
    if (length > 0) {
        starts.push_back(length);
    }
    return starts;
}

} // namespace

AccessibleBox::AccessibleBox(TEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

QAccessible::State AccessibleBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

void* AccessibleBox::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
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
    return value ? QVariant(*value) : QVariant();
}

AccessibleMemo::AccessibleMemo(TMemo* memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

QString AccessibleMemo::text(QAccessible::Text type) const {
    return type == QAccessible::Value ? memo()->toPlainText() : QAccessibleWidget::text(type);
}

QAccessible::State AccessibleMemo::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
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
    return placeIn(offset, characterCount());
}

void AccessibleMemo::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const QTextCursor cursor = memo()->textCursor();
    const bool selected = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = selected ? cursor.selectionStart() : 0;
    *endOffset = selected ? cursor.selectionEnd() : 0;
}

int AccessibleMemo::selectionCount() const {
    return memo()->textCursor().hasSelection() ? 1 : 0;
}

void AccessibleMemo::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void AccessibleMemo::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        QTextCursor cursor = memo()->textCursor();
        cursor.clearSelection();
        memo()->setTextCursor(cursor);
    }
}

void AccessibleMemo::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) {
        return;
    }
    QTextCursor cursor = memo()->textCursor();
    cursor.setPosition(placeOf(startOffset));
    cursor.setPosition(placeOf(endOffset), QTextCursor::KeepAnchor);
    memo()->setTextCursor(cursor);
}

int AccessibleMemo::cursorPosition() const {
    return memo()->textCursor().position();
}

void AccessibleMemo::setCursorPosition(int position) {
    QTextCursor cursor = memo()->textCursor();
    cursor.setPosition(placeOf(position));
    memo()->setTextCursor(cursor);
}

QString AccessibleMemo::text(int startOffset, int endOffset) const {
    const QString whole = memo()->toPlainText();
    const int from = placeIn(startOffset, static_cast<int>(whole.size()));
    const int to = std::max(from, placeIn(endOffset, static_cast<int>(whole.size())));
    return whole.mid(from, to - from);
}

QString AccessibleMemo::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                     int* endOffset) const {
    const QString whole = memo()->toPlainText();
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
    const QRect caret = memo()->cursorRect(cursor);
    const QChar character = memo()->document()->characterAt(offset);
    const int width =
        character == QChar::ParagraphSeparator ? 0 : memo()->fontMetrics().horizontalAdvance(character);
    return {memo()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height())};
}

int AccessibleMemo::offsetAtPoint(const QPoint& point) const {
    const QPoint inside = memo()->viewport()->mapFromGlobal(point);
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

AccessiblePicture::AccessiblePicture(TImage* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

QAccessible::Role AccessiblePicture::role() const {
    return picture()->IsButton() ? QAccessible::Button : QAccessible::Graphic;
}

QStringList AccessiblePicture::actionNames() const {
    return picture()->OnClick ? QStringList{pressAction()} : QStringList{};
}

void AccessiblePicture::doAction(const QString& actionName) {
    if (actionName != pressAction() || !picture()->OnClick) {
        return;
    }
    QTimer::singleShot(0, picture(), [target = QPointer<TImage>(picture())] {
        if (target) {
            target->Click();
        }
    });
}

} // namespace pellora
