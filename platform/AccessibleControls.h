// What assistive technologies see of the platform's boxes, pictures and windows.
#pragma once

#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Image.h"

#include <QAccessibleWidget>

namespace pellora {

// A TEdit: a read-only text box, its text as text and, when its owner gave one, as a value.
class AccessibleBox : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleValueInterface {
public:
    explicit AccessibleBox(TEdit* box);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // ---- QAccessibleTextInterface: the whole text, nothing selected, the caret at its start ----
    // The text is one line, so a line, a paragraph or no boundary at all is the whole text. Any offset
    // is answered at once: -1 stands for the end of the text, others before its start or past its end
    // for the start or the end. The answer's start and end lie within the text; where there is nothing
    // to give (before the first item, after the last one, a character at the end, an empty text) the
    // answer is empty and starts and ends at the start or at the end of the text. A word runs from
    // one word's start to the next's, as a caret moves by words. At the end of the text a word,
    // sentence or line is the last one, as a caret there reads it.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // No attributes, over the whole text as one run wherever it is asked: a screen reader reads a line
    // run by run, and a run shorter than the text would cut the line short.
    QString attributes(int, int* startOffset, int* endOffset) const override;
    using QAccessibleWidget::text;

    // ---- QAccessibleValueInterface: read only ----
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    TEdit* box() const { return static_cast<TEdit*>(widget()); }
};

// A TImage: a picture, or a button when its owner says so; with a click handler, a Press action that
// clicks it.
class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(TImage* picture);

    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    // The click comes from the event loop, after this returns: a click may open a modal window, and an
    // assistive technology waits for its action to return.
    void doAction(const QString& actionName) override;

private:
    TImage* picture() const { return static_cast<TImage*>(widget()); }
};

} // namespace pellora
