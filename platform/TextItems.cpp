#include "platform/TextItems.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>

namespace pellora {

namespace {

// The offset that stands for the end of a text.
constexpr int EndOfText = -1;

} // namespace

int PlaceInText(int offset, int length) {
    return offset == EndOfText ? length : std::clamp(offset, 0, length);
}

std::vector<int> TextItemStarts(const QString& text, QAccessible::TextBoundaryType kind) {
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

TextItems::TextItems(const QString& text, std::vector<int> starts, QAccessible::TextBoundaryType kind)
    : text_(text), starts_(std::move(starts)), kind_(kind) {}

TextItems::TextItems(const QString& text, QAccessible::TextBoundaryType kind)
    : TextItems(text, TextItemStarts(text, kind), kind) {}

QString TextItems::At(int offset, int* startOffset, int* endOffset) const {
    return answer(item(indexAt(offset)), startOffset, endOffset);
}

QString TextItems::Before(int offset, int* startOffset, int* endOffset) const {
    return answer(item(indexAt(offset) - 1), startOffset, endOffset);
}

QString TextItems::After(int offset, int* startOffset, int* endOffset) const {
    return answer(item(indexAt(offset) + 1), startOffset, endOffset);
}

int TextItems::indexAt(int offset) const {
    const int place = PlaceInText(offset, length());
    const int index =
        static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), place) - starts_.begin()) - 1;
    return kind_ == QAccessible::CharBoundary ? index : std::min(index, count() - 1);
}

TextItems::Item TextItems::item(int index) const {
    if (index < 0) {
        return {};
    }
    if (index >= count()) {
        return {length(), length()};
    }
    return {starts_[static_cast<std::size_t>(index)], starts_[static_cast<std::size_t>(index) + 1]};
}

QString TextItems::answer(Item item, int* startOffset, int* endOffset) const {
    *startOffset = item.start;
    *endOffset = item.end;
    return text_.mid(item.start, item.end - item.start);
}

} // namespace pellora
