// The text of the boxes as assistive technologies read it: every question about its characters,
// words, sentences, lines and paragraphs answered at once at any offset, and a line read in full.
#include "TextAnswers.h"
#include "platform/Edit.h"
#include "platform/Memo.h"
#include "tests/support/AccessibleEvents.h"
#include "tests/support/Windows.h"

#include <gtest/gtest.h>

namespace pellora {
namespace {

using testing::AccessibleEvents;
using testing::FaultsInTextAnswers;
using testing::TextQuestion;

// listening is declared first, so it is constructed before the window and its widgets and
// destroyed after them.
class AccessibleText : public ::testing::Test {
protected:
    AccessibleText() { window.resize(400, 300); }

    // Sets the box's text and an accessible name that quotes it, then returns the box's interface
    // with that text in place.
    QAccessibleInterface* boxShowing(const QString& text) {
        box->SetText(text);
        box->setAccessibleName(QStringLiteral("box showing \"%1\"").arg(text));
        return QAccessible::queryAccessibleInterface(box);
    }

    AccessibleEvents listening;
    QWidget window;
    // Created with an empty text. Each test sets the text it needs through boxShowing.
    TEdit* box = new TEdit(&window, QString());
    TMemo* memo = new TMemo(&window);
};

// The texts the game's boxes show, and the edges of what a one-line box can hold.
const QString BoxTexts[] = {
    QString(),
    QStringLiteral("0"),
    QStringLiteral("10"),
    QStringLiteral("Record: 0"),
    QStringLiteral("Record: 150"),
    QStringLiteral("Record: no number"),
    QStringLiteral("  7  "),
    QStringLiteral("Two sentences. In one line!"),
    QStringLiteral("line\nbreak and\ttab"),
};

TEST_F(AccessibleText, EveryQuestionAboutABoxsTextIsAnsweredAtOnceAndWithinItsText) {
    box->setGeometry(10, 10, 200, 22);
    ASSERT_TRUE(testing::ShowActive(window));
    for (const QString& text : BoxTexts) {
        SCOPED_TRACE(text.toStdString());
        const std::vector<std::string> faults = FaultsInTextAnswers(boxShowing(text), true);
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    }
}

// Offsets from -2 to length + 2. start and end are preset to -5, so an out-parameter left unset
// would show up as -5.
TEST_F(AccessibleText, ABoxsTextIsOneRunOfAttributesWhereverItIsAsked) {
    // A screen reader reads a line run by run: a shorter run cut "10" to "1" and "0" to nothing.
    for (const QString& text : BoxTexts) {
        SCOPED_TRACE(text.toStdString());
        QAccessibleTextInterface* answers = boxShowing(text)->textInterface();
        const int length = answers->characterCount();
        for (int offset = -2; offset <= length + 2; ++offset) {
            int start = -5;
            int end = -5;
            EXPECT_EQ(answers->attributes(offset, &start, &end), QString()) << offset;
            EXPECT_EQ(start, 0) << offset;
            EXPECT_EQ(end, length) << offset;
        }
    }
}

TEST_F(AccessibleText, ABoxAnswersWithTheItemsAScreenReaderExpects) {
    struct Case {
        const char* text;
        TextQuestion question;
        QAccessible::TextBoundaryType boundary;
        int offset;
        const char* answer;
        int start;
        int end;
    };
    using enum TextQuestion;
    // Worked examples for "Record: 20", which is 10 characters long. A word keeps its trailing
    // blanks, so offsets 0 to 7 give "Record: " over [0, 8]. Offsets 10 and -1 both mean the end
    // and give "20" over [8, 10]. A character asked for past the end, as at offset 7 of "10", is
    // empty at [2, 2].
    const Case cases[] = {
        // A line, as read at the caret (at the start) or at the end, is the whole text.
        {"10", At, QAccessible::LineBoundary, 0, "10", 0, 2},
        {"10", At, QAccessible::LineBoundary, 2, "10", 0, 2},
        {"10", At, QAccessible::LineBoundary, -1, "10", 0, 2},
        {"10", At, QAccessible::ParagraphBoundary, 9, "10", 0, 2},
        {"0", At, QAccessible::LineBoundary, 1, "0", 0, 1},
        {"10", Before, QAccessible::LineBoundary, 2, "", 0, 0},
        {"10", After, QAccessible::LineBoundary, 0, "", 2, 2},
        // A word runs to the next word's start; at the end it is the last word.
        {"Record: 20", At, QAccessible::WordBoundary, 0, "Record: ", 0, 8},
        {"Record: 20", At, QAccessible::WordBoundary, 7, "Record: ", 0, 8},
        {"Record: 20", At, QAccessible::WordBoundary, 10, "20", 8, 10},
        {"Record: 20", At, QAccessible::WordBoundary, -1, "20", 8, 10},
        {"Record: 20", After, QAccessible::WordBoundary, 0, "20", 8, 10},
        {"Record: 20", Before, QAccessible::WordBoundary, 9, "Record: ", 0, 8},
        {"Record: 20", After, QAccessible::WordBoundary, 9, "", 10, 10},
        {"Record: 20", At, QAccessible::WordBoundary, -2, "Record: ", 0, 8},
        {"  7", At, QAccessible::WordBoundary, 0, "  ", 0, 2},
        // A character at the end is none; the one before the end is the last.
        {"10", At, QAccessible::CharBoundary, 1, "0", 1, 2},
        {"10", At, QAccessible::CharBoundary, 2, "", 2, 2},
        {"10", Before, QAccessible::CharBoundary, 2, "0", 1, 2},
        {"10", Before, QAccessible::CharBoundary, 0, "", 0, 0},
        {"10", After, QAccessible::CharBoundary, 0, "0", 1, 2},
        {"10", At, QAccessible::CharBoundary, 7, "", 2, 2},
        {"Two sentences. In one line!", At, QAccessible::SentenceBoundary, 27, "In one line!", 15, 27},
        {"Two sentences. In one line!", Before, QAccessible::SentenceBoundary, 20, "Two sentences. ", 0, 15},
        {"", At, QAccessible::WordBoundary, 0, "", 0, 0},
        {"", At, QAccessible::LineBoundary, -1, "", 0, 0},
        {"", After, QAccessible::CharBoundary, 3, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" " << testing::QuestionName(c.question)
                                          << ' ' << testing::BoundaryName(c.boundary) << ' ' << c.offset);
        // Each question is asked through watch.Ask under a label.
        testing::AnswerWatch watch;
        const testing::TextAnswer answer = watch.Ask("the case above", [&] {
            return testing::AskText(*boxShowing(QString::fromUtf8(c.text))->textInterface(), c.question,
                                    c.offset, c.boundary);
        });
        EXPECT_EQ(answer.text, QString::fromUtf8(c.answer));
        EXPECT_EQ(answer.start, c.start);
        EXPECT_EQ(answer.end, c.end);
    }
}

TEST_F(AccessibleText, EveryQuestionAboutAMemosTextIsAnsweredAtOnceAndWithinItsText) {
    memo->setGeometry(10, 40, 200, 120);
    ASSERT_TRUE(testing::ShowActive(window));
    // An empty list, one empty line, one short line, and four lines in which the first wraps, the
    // second is empty and the last ends in blanks.
    const QStringList texts[] = {
        {},
        {QString()},
        {QStringLiteral("One line.")},
        {QStringLiteral(
             "  Leading blanks, a line long enough to wrap at the memo's width, and more words after it."),
         QString(), QStringLiteral("After an empty line. Two sentences!"), QStringLiteral("last  ")},
    };
    for (const QStringList& lines : texts) {
        SCOPED_TRACE(lines.join(QLatin1Char('|')).toStdString());
        memo->SetLines(lines);
        memo->setAccessibleName(QStringLiteral("memo of %1 lines").arg(lines.size()));
        const std::vector<std::string> faults =
            FaultsInTextAnswers(QAccessible::queryAccessibleInterface(memo), false);
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    }
}

TEST_F(AccessibleText, AMemosLinesAreAsShownAndItsParagraphsAreItsLines) {
    memo->setGeometry(10, 40, 200, 120);
    ASSERT_TRUE(testing::ShowActive(window));
    const QString first = QStringLiteral("  Leading blanks, a line long enough to wrap at the memo's width.");
    memo->SetLines({first, QStringLiteral("last  ")});
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(memo)->textInterface();
    const int length = text->characterCount();
    // 7 is the '\n' after the first line plus the six characters of "last  ".
    ASSERT_EQ(length, first.size() + 7);
    testing::AnswerWatch watch;
    const auto ask = [&](TextQuestion question, QAccessible::TextBoundaryType boundary, int offset) {
        return watch.Ask("the memo's items",
                         [&] { return testing::AskText(*text, question, offset, boundary); });
    };
    using enum TextQuestion;

    const testing::TextAnswer paragraph = ask(At, QAccessible::ParagraphBoundary, 3);
    // A paragraph is one line of the memo and includes the newline that ends it.
    EXPECT_EQ(paragraph.text, first + QLatin1Char('\n'));
    EXPECT_EQ(ask(After, QAccessible::ParagraphBoundary, 3).text, QStringLiteral("last  "));
    // An offset of -1 means the end, which lies in the last paragraph.
    EXPECT_EQ(ask(At, QAccessible::ParagraphBoundary, -1).text, QStringLiteral("last  "));
    EXPECT_EQ(ask(Before, QAccessible::ParagraphBoundary, length).text, first + QLatin1Char('\n'));

    // The first line wraps: its first row on the screen is a line, and the next row the next line.
    const testing::TextAnswer line = ask(At, QAccessible::LineBoundary, 0);
    EXPECT_EQ(line.start, 0);
    EXPECT_GT(line.end, 0);
    EXPECT_LT(line.end, first.size());
    // The character at line.end sits on the same screen row as the one after it and lower than the
    // one before it. That makes it the first character of the second row.
    EXPECT_EQ(text->characterRect(line.end).top(), text->characterRect(line.end + 1).top());
    EXPECT_GT(text->characterRect(line.end).top(), text->characterRect(line.end - 1).top());
    EXPECT_EQ(ask(After, QAccessible::LineBoundary, 0).start, line.end);

    EXPECT_EQ(ask(At, QAccessible::WordBoundary, 0).text, QStringLiteral("  "));
    EXPECT_EQ(ask(After, QAccessible::WordBoundary, 0).text, QStringLiteral("Leading "));
    EXPECT_EQ(ask(Before, QAccessible::CharBoundary, 0).text, QString());
    EXPECT_EQ(ask(At, QAccessible::CharBoundary, length).text, QString());
    // With no boundary, the whole text is returned whatever the offset.
    EXPECT_EQ(ask(At, QAccessible::NoBoundary, 5).text, first + QStringLiteral("\nlast  "));
}

} // namespace
} // namespace pellora
