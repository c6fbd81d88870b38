// The items of a text (characters, words, sentences, lines, paragraphs) that an assistive
// technology asks for at, before and after an offset, worked out without Qt's own helper: that one
// loops for ever when asked for a word or a sentence at the end of a text (QTextBoundaryFinder gives
// -1 there, which its loop takes for a place still inside).
#pragma once

#include <QAccessible>
#include <QString>
#include <vector>

namespace pellora {

// `offset` as a place in a text of `length` characters: -1 stands for the end, as the accessibility
// interface has it, and others before the start or past the end for the start or the end.
int PlaceInText(int offset, int length);

// Where each item of `kind` starts, in order, followed by the end of the text: {0} for an empty
// text. A text of one line is one line and one paragraph.
std::vector<int> TextItemStarts(const QString& text, QAccessible::TextBoundaryType kind);

// The items of one kind in a text, and the one each offset falls in. Every answer lies within the
// text: before the first item an empty one at its start, after the last an empty one at its end.
class TextItems {
public:
    // `starts`: where each item starts, in order, and the text's end, as TextItemStarts gives them.
    // `text` must outlive this.
    TextItems(const QString& text, std::vector<int> starts, QAccessible::TextBoundaryType kind);
    TextItems(const QString& text, QAccessible::TextBoundaryType kind);

    QString At(int offset, int* startOffset, int* endOffset) const;
    QString Before(int offset, int* startOffset, int* endOffset) const;
    QString After(int offset, int* startOffset, int* endOffset) const;

private:
    struct Item {
        int start = 0;
        int end = 0;
    };

    int count() const { return static_cast<int>(starts_.size()) - 1; }
    int length() const { return starts_.back(); }
    // The index of the item that holds `offset`; count() for a character at the end of the text,
    // which holds none.
    int indexAt(int offset) const;
    Item item(int index) const;
    QString answer(Item item, int* startOffset, int* endOffset) const;

    const QString& text_;
    std::vector<int> starts_;
    QAccessible::TextBoundaryType kind_;
};

} // namespace pellora
