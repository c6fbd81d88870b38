// The help window: its texts, its layout at the screen's density, how it closes, and what it keeps
// from one showing to the next.
#include "ModalPlay.h"
#include "side_windows/Unit3.h"
#include "tests/support/Printers.h"

#include <QFontMetrics>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWindow>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace pellora {
namespace {

using testing::PlayModal;

// This pairs one line of the help text with its length in characters.
struct HelpLine {
    const char* text;
    int length;
};

// The length column guards the blanks at either end of each line, which the eye does not see.
const HelpLine helpLines[] = {
    {"     When you start game on the plaing groun appear ", 52},
    {"five balls. After every moving of balls on the plaing", 53},
    {"ground appeare three balls of random color and in ", 50},
    {"random place. The main idea of this game is to", 46},
    {" create lines of 5 or more balls with similar color.", 52},
    {"Lines cood be horizontal, vertical, or dioganal. ", 49},
    {"     When you create a line it destroys and your score", 54},
    {"raises. If you destroy two lines during one turn you", 52},
    {"receive increased in three times score of this both ", 52},
    {"lines. Thease are scores for line of:", 37},
    {"               -5 balls-----score 10;", 37},
    {"               -6 balls-----score 12;", 37},
    {"               -7 balls-----score 18;", 37},
    {"               -8 balls-----score 28;", 37},
    {"               -9 balls-----score 42;", 37},
    {"     If plaing ground is full you lose your game. In case ", 58},
    {"your score is more then the record it saves. You ", 49},
    {"have to make the hiest record! Play this game , ", 48},
    {"enjoy and win!", 14},
    {"                                   Good luck!", 45},
    {"  ", 2},
};

QStringList linesOf(const TMemo& memo) {
    QStringList lines;
    // Each block of the memo's document is one line, so every line comes back as its own string
    // with its blanks kept.
    for (QTextBlock block = memo.document()->firstBlock(); block.isValid(); block = block.next()) {
        lines << block.text();
    }
    return lines;
}

// Start-up makes the window but leaves its controls, and the fonts they need, to its first showing;
// every later showing finds the same controls.
TEST(HelpWindow, IsBuiltWhenFirstShown) {
    TForm3 form;
    // Nothing is built before the first showing: no memo and no child widgets.
    EXPECT_EQ(form.Memo2, nullptr);
    EXPECT_TRUE(form.findChildren<QWidget*>().isEmpty());
    // A QPointer becomes null if the memo is destroyed, so a memo destroyed when the window closes
    // fails the check after the first showing.
    QPointer<TMemo> firstHelpText;
    PlayModal(form, [&](TForm3& help) {
        firstHelpText = help.Memo2;
        // Closing through its window handle closes it the way the close box does.
        help.windowHandle()->close();
    });
    ASSERT_NE(firstHelpText, nullptr);
    EXPECT_EQ(form.findChildren<TMemo*>().size(), 2);
    PlayModal(form, [&](TForm3& help) {
        // The second showing must find the same memo object.
        EXPECT_EQ(help.Memo2, firstHelpText);
        help.windowHandle()->close();
    });
    // There are still two memos, so a second showing builds nothing more.
    EXPECT_EQ(form.findChildren<TMemo*>().size(), 2);
}

TEST(HelpWindow, ShowsTheHelpTextLineForLineAndTenLinesAboutItsMakers) {
    TForm3 form;
    // Build is called directly to fill the controls without showing the window.
    form.Build();
    QStringList expected;
    for (const HelpLine& line : helpLines) {
        // The table itself is checked first, so a lost blank at either end of a line fails here
        // rather than in the memo comparison.
        ASSERT_EQ(static_cast<int>(std::strlen(line.text)), line.length) << line.text;
        expected << QString::fromLatin1(line.text);
    }
    EXPECT_EQ(linesOf(*form.Memo2), expected);
    // The plain text is the lines joined by '\n', with nothing after the last line, which is two
    // blanks.
    EXPECT_EQ(form.Memo2->toPlainText(), expected.join('\n'));

    const QStringList about = linesOf(*form.Memo1);
    EXPECT_EQ(about.size(), 10);
    // None of the ten lines about the makers may be blank.
    EXPECT_EQ(about.filter(QRegularExpression("^\\s*$")), QStringList{});

    EXPECT_EQ(form.windowTitle(), "Help / About authors");
    EXPECT_EQ(form.Label1->text(), "About authors:");
    EXPECT_EQ(form.Label2->text(), "Help for the game:");
    EXPECT_EQ(form.BitBtn1->text(), "OK");
    EXPECT_FALSE(form.Image1->Picture().Empty());
}

// The window as designed at 120 dpi: client area and controls, left, top, width, height.
constexpr QSize designedClient{350, 422};
const struct {
    const char* name;
    QRect place;
    // This reads the control from a built form, so one table can serve every form the test makes.
    std::function<QWidget*(const TForm3&)> control;
} designedControls[] = {
    {"Image1", {233, 19, 109, 121}, [](const TForm3& f) { return f.Image1; }},
    {"BitBtn1", {119, 392, 113, 26}, [](const TForm3& f) { return f.BitBtn1; }},
    {"Memo1", {0, 20, 228, 119}, [](const TForm3& f) { return f.Memo1; }},
    {"Memo2", {0, 167, 345, 219}, [](const TForm3& f) { return f.Memo2; }},
};

TEST(HelpWindow, IsLaidOutForTheDensityOfItsScreen) {
    const struct {
        int logicalDpi;
        int windowFontPixels;
    } densities[] = {{120, 13}, {96, 10}, {144, 16}};
    for (const auto& density : densities) {
        SCOPED_TRACE(density.logicalDpi);
        TForm3 form(density.logicalDpi);
        form.Build();
        EXPECT_EQ(form.font().pixelSize(), density.windowFontPixels);

        // At the design density nothing moves; elsewhere everything follows the line the window
        // font measures, against the design's 16.
        const double factor = density.logicalDpi == 120 ? 1.0 : QFontMetrics(form.font()).height() / 16.0;
        // std::lround rounds halves away from zero, as ScaleFactor does.
        const auto scaled = [factor](int pixels) { return static_cast<int>(std::lround(pixels * factor)); };
        EXPECT_EQ(form.size(), QSize(scaled(designedClient.width()), scaled(designedClient.height())));
        for (const auto& designed : designedControls) {
            SCOPED_TRACE(designed.name);
            const QRect place = designed.control(form)->geometry();
            // Edges are compared rather than widths and heights, because each edge is scaled on
            // its own. For example, at 13/16 the OK button's right edge of 232 becomes 188.5 and
            // rounds to 189.
            EXPECT_EQ(place.left(), scaled(designed.place.left()));
            EXPECT_EQ(place.top(), scaled(designed.place.top()));
            EXPECT_EQ(place.x() + place.width(), scaled(designed.place.x() + designed.place.width()));
            EXPECT_EQ(place.y() + place.height(), scaled(designed.place.y() + designed.place.height()));
        }
        // Label1's design top is −2, just above the client area.
        EXPECT_EQ(form.Label1->pos(), QPoint(scaled(4), scaled(-2)));
        EXPECT_EQ(form.Label2->pos(), QPoint(scaled(2), scaled(142)));
        // Both headings are 18 pixels at the design density and scale like everything else.
        EXPECT_EQ(form.Label1->font().pixelSize(), scaled(18));
        EXPECT_EQ(form.Label2->font().pixelSize(), scaled(18));

        // Whatever face stands in for the headings must leave the boxes and the picture readable.
        for (const TLabel* heading : {form.Label1, form.Label2}) {
            SCOPED_TRACE(heading->text().toStdString());
            for (const QWidget* other :
                 std::initializer_list<const QWidget*>{form.Image1, form.Memo1, form.Memo2}) {
                // No heading may overlap the picture or either memo.
                EXPECT_FALSE(heading->geometry().intersects(other->geometry()))
                    << other->objectName().toStdString();
            }
            // No heading may run past the window's right side.
            EXPECT_LE(heading->geometry().right(), form.width());
        }
    }
}

TEST(HelpWindow, OpensAtItsPlaceAndClosesByOkEnterOrTheCloseBoxButNotByEsc) {
    const struct {
        const char* name;
        std::function<void(TForm3&)> act;
        bool closes;
        ModalResult result;
    } ways[] = {
        {"OK clicked", [](TForm3& f) { QTest::mouseClick(f.BitBtn1, Qt::LeftButton); }, true,
         ModalResult::Ok},
        {"Enter in the help text", [](TForm3& f) { QTest::keyClick(f.Memo2, Qt::Key_Return); }, true,
         ModalResult::Ok},
        {"close box", [](TForm3& f) { f.windowHandle()->close(); }, true, ModalResult::Cancel},
        // Left open by Esc, it is closed with OK afterwards.
        {"Esc", [](TForm3& f) { QTest::keyClick(f.focusWidget(), Qt::Key_Escape); }, false, ModalResult::Ok},
    };
    // One form is used for all four ways, so each showing starts from the state the previous one
    // left.
    TForm3 form;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const ModalResult result = PlayModal(form, [&way](TForm3& help) {
            // The window opens at (311, 131) on every showing.
            EXPECT_EQ(help.pos(), QPoint(311, 131));
            way.act(help);
            EXPECT_EQ(!help.isVisible(), way.closes);
            // Only the Esc case is still open here. OK then closes it, which is why its result is
            // Ok.
            if (help.isVisible()) {
                QTest::mouseClick(help.BitBtn1, Qt::LeftButton);
            }
        });
        EXPECT_EQ(result, way.result);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST(HelpWindow, KeepsItsScrollingSelectionAndFocusFromOneShowingToTheNext) {
    TForm3 form;
    int scrolledTo = 0;
    QString selected;

    PlayModal(form, [&](TForm3& help) {
        // At the first showing OK has focus. Tab moves focus to Memo1, then to Memo2.
        EXPECT_TRUE(help.BitBtn1->hasFocus());
        QTest::keyClick(help.BitBtn1, Qt::Key_Tab);
        EXPECT_TRUE(help.Memo1->hasFocus());
        QTest::keyClick(help.Memo1, Qt::Key_Tab);
        ASSERT_TRUE(help.Memo2->hasFocus());
        QTest::keyClick(help.Memo2, Qt::Key_PageDown);
        // PageDown scrolls the help text and Shift+Down selects part of it.
        QTest::keyClick(help.Memo2, Qt::Key_Down, Qt::ShiftModifier);
        scrolledTo = help.Memo2->verticalScrollBar()->value();
        selected = help.Memo2->textCursor().selectedText();
        // Closed from the keyboard: a click on OK would take the focus to it.
        QTest::keyClick(help.Memo2, Qt::Key_Return);
    });
    // Both must be non-empty for the checks at the next showing to mean anything.
    ASSERT_GT(scrolledTo, 0);
    ASSERT_FALSE(selected.isEmpty());

    PlayModal(form, [&](TForm3& help) {
        // The second showing must keep the scrolling, the selection and the focus on the help
        // text.
        EXPECT_EQ(help.Memo2->verticalScrollBar()->value(), scrolledTo);
        EXPECT_EQ(help.Memo2->textCursor().selectedText(), selected);
        EXPECT_TRUE(help.Memo2->hasFocus());
        // A click on OK closes the window this time.
        QTest::mouseClick(help.BitBtn1, Qt::LeftButton);
    });
}

} // namespace
} // namespace pellora
