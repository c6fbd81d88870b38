// The confirmation question: how each answer reaches the game, and where its parts stand on the
// screen. The layout cases also run in a real X server under the GNOME and KDE desktops' settings
// (see CMakeLists.txt), where Qt's own button boxes order and align their buttons differently.
#include "platform/MessageDialog.h"
#include "tests/side_windows/ModalPlay.h"
#include "tests/support/Printers.h"
#include "tests/support/Windows.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace pellora {
namespace {

// Shared by the answer cases and the short-question layout cases.
const QString QuitQuestion = QStringLiteral("Do you really want to quit?");

// Where a widget stands on the screen.
QRect onScreen(const QWidget& widget) {
    // The widget's own rectangle, with no window frame, moved to screen coordinates.
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

// One way of answering: `give` acts on the open dialog, and `result` is what AskConfirmation must
// return for it.
struct AnswerCase {
    const char* answer;
    std::function<void(TConfirmationDialog&)> give;
    ModalResult result;
};

TEST(Confirmation, TellsHowItWasAnswered) {
    using testing::PressKey;
    // The Enter and Tab-then-Enter cases rely on Yes having the focus and being the default when
    // the dialog opens; closing from the title bar is the only case here that gives Cancel.
    const AnswerCase cases[] = {
        {"Enter on the fresh question", [](TConfirmationDialog&) { PressKey(Qt::Key_Return); },
         ModalResult::Yes},
        {"Yes clicked", [](TConfirmationDialog& d) { testing::ClickThroughWindow(*d.YesButton()); },
         ModalResult::Yes},
        {"Y", [](TConfirmationDialog&) { PressKey(Qt::Key_Y); }, ModalResult::Yes},
        {"Esc", [](TConfirmationDialog&) { PressKey(Qt::Key_Escape); }, ModalResult::No},
        {"No clicked", [](TConfirmationDialog& d) { testing::ClickThroughWindow(*d.NoButton()); },
         ModalResult::No},
        {"N", [](TConfirmationDialog&) { PressKey(Qt::Key_N); }, ModalResult::No},
        {"Tab to No, then Enter",
         [](TConfirmationDialog&) {
             PressKey(Qt::Key_Tab);
             PressKey(Qt::Key_Return);
         },
         ModalResult::No},
        {"closed from the title bar", [](TConfirmationDialog& d) { d.windowHandle()->close(); },
         ModalResult::Cancel},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.answer);
        QString caption;
        QString question;
        QImage icon;
        bool yesHasTheFocus = false;
        // The handler reads the dialog and answers it while AskConfirmation is waiting on it,
        // storing what it saw for the checks made after AskConfirmation returns.
        testing::PlayNextModal<TConfirmationDialog>([&](TConfirmationDialog& dialog) {
            caption = dialog.windowTitle();
            question = dialog.QuestionLabel()->text();
            icon = dialog.IconLabel()->pixmap().toImage();
            // Both are needed: Enter goes to the default button, while the focus decides where Tab
            // moves from.
            yesHasTheFocus = dialog.YesButton()->hasFocus() && dialog.YesButton()->isDefault();
            c.give(dialog);
        });
        EXPECT_EQ(AskConfirmation(QuitQuestion), c.result);
        EXPECT_EQ(caption, QStringLiteral("Confirm"));
        EXPECT_EQ(question, QuitQuestion);
        EXPECT_TRUE(yesHasTheFocus);
        // The expected icon is drawn at the style's message-box icon size and at the captured
        // pixmap's device pixel ratio, so the two images are comparable pixel for pixel.
        const int iconSize = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        const QImage questionIcon = QApplication::style()
                                        ->standardIcon(QStyle::SP_MessageBoxQuestion)
                                        .pixmap(QSize(iconSize, iconSize), icon.devicePixelRatio())
                                        .toImage();
        // Checked first, so that two null images cannot pass as equal.
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(icon, questionIcon) << "the system's question-mark icon";
    }
}

// The part of `widget` that is not its background (the colour of its top-left pixel), in its own
// pixels: where its text is written.
QRect inkOf(QWidget& widget) {
    // The background is taken from pixel (0, 0), so the label must have no ink at its top-left
    // corner; if every pixel matches it, the result is an empty rectangle.
    const QImage image = testing::Grab(widget);
    const QRgb background = image.pixel(0, 0);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                // Uniting with each differing pixel grows the rectangle to the smallest one that
                // holds them all.
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// What the player sees of the open question, in screen pixels. Found as the player finds them: the
// buttons by their captions, the question by its words, the icon as the picture beside it.
struct Placement {
    QRect dialog;
    QRect icon;
    QRect question;
    QRect questionInk;
    QRect yes;
    QRect no;
    // The height of one line in the question's font; ink taller than this means the text wrapped.
    int lineSpacing = 0;
};

// Returns the first visible child of type Part that matches, searched through all descendants, or
// null if none does; hidden children are skipped.
template <typename Part> Part* partOf(QWidget& dialog, const std::function<bool(const Part&)>& matches) {
    for (Part* part : dialog.findChildren<Part*>()) {
        if (part->isVisible() && matches(*part)) {
            return part;
        }
    }
    return nullptr;
}

std::optional<Placement> placementOf(QWidget& dialog, const QString& questionText) {
    // The icon is taken to be the one label that carries a pixmap.
    auto* icon = partOf<QLabel>(dialog, [](const QLabel& label) { return !label.pixmap().isNull(); });
    auto* question =
        partOf<QLabel>(dialog, [&](const QLabel& label) { return label.text() == questionText; });
    // The captions include the & mnemonic marker, which makes Y and N the keys for the two
    // buttons.
    auto* yes =
        partOf<QPushButton>(dialog, [](const QPushButton& button) { return button.text() == "&Yes"; });
    auto* no = partOf<QPushButton>(dialog, [](const QPushButton& button) { return button.text() == "&No"; });
    // If any part is missing, the whole placement is absent, and the test reports that as a single
    // failure.
    if (icon == nullptr || question == nullptr || yes == nullptr || no == nullptr) {
        return std::nullopt;
    }
    // The ink is found in the label's own pixels and then moved by the label's screen position, so
    // every rectangle is in screen pixels.
    return Placement{onScreen(dialog),
                     onScreen(*icon),
                     onScreen(*question),
                     inkOf(*question).translated(onScreen(*question).topLeft()),
                     onScreen(*yes),
                     onScreen(*no),
                     QFontMetrics(question->font()).lineSpacing()};
}

// Within a pixel or two: an odd number of spare pixels cannot be split evenly.
constexpr int CentringSlack = 2;

TEST(ConfirmationOnScreen, ShowsYesThenNoCentredBelowTheQuestionInEveryLayoutDirection) {
    // Twelve copies of the question joined by spaces, expected to run wider than the half-screen
    // limit checked below.
    const QString longQuestion = QStringLiteral("Do you really want to quit? ").repeated(12).trimmed();
    const struct {
        const char* name;
        Qt::LayoutDirection direction;
        QString question;
        bool wraps;
    } cases[] = {
        {"left to right", Qt::LeftToRight, QuitQuestion, false},
        {"right to left", Qt::RightToLeft, QuitQuestion, false},
        {"left to right, a long question", Qt::LeftToRight, longQuestion, true},
        {"right to left, a long question", Qt::RightToLeft, longQuestion, true},
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before asking, so the dialog is laid out in this direction; it is reset straight
        // after, so later cases and tests start left to right.
        QGuiApplication::setLayoutDirection(c.direction);
        std::optional<Placement> shown;
        // Runs while AskConfirmation's dialog is open: it measures the dialog and closes it, which
        // lets AskConfirmation return.
        testing::WhenLoopTurns([&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr) {
                ADD_FAILURE() << "no question is open";
                return;
            }
            shown = placementOf(*dialog, c.question);
            dialog->close();
        });
        AskConfirmation(c.question);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);

        ASSERT_TRUE(shown.has_value()) << "an icon, the question, Yes and No";
        const Placement& seen = *shown;
        EXPECT_LT(seen.yes.right(), seen.no.left()) << "Yes left of No";
        EXPECT_EQ(seen.yes.top(), seen.no.top()) << "side by side";
        // Centring is compared as sums: the pair's left plus right equals the dialog's left plus
        // right when their midpoints meet, so the slack is doubled. For a dialog at 100..399 and a
        // pair at 180..319, both sums are 499.
        EXPECT_NEAR(seen.yes.left() + seen.no.right(), seen.dialog.left() + seen.dialog.right(),
                    2 * CentringSlack)
            << "the pair centred in the dialog";
        EXPECT_GT(seen.yes.top(), seen.question.bottom()) << "below the question";
        EXPECT_GT(seen.yes.top(), seen.icon.bottom()) << "below the icon";
        // Checked in both directions, so the icon must stay on the left, and Yes before No, even
        // right to left.
        EXPECT_LT(seen.icon.right(), seen.question.left()) << "the icon left of the question";
        EXPECT_LE(seen.icon.top(), seen.question.top()) << "the icon at the top";
        ASSERT_FALSE(seen.questionInk.isEmpty()) << "the question shows";
        EXPECT_TRUE(seen.question.contains(seen.questionInk));
        // The words may take at most half the screen's width.
        EXPECT_LE(seen.questionInk.width(), screen.width() / 2);
        // Ink taller than one line spacing means more than one line of text.
        EXPECT_EQ(seen.questionInk.height() > seen.lineSpacing, c.wraps) << "wrapped only when too long";
        // The dialog's rectangle excludes its frame and is compared with the centre of the
        // screen's available area.
        EXPECT_NEAR(seen.dialog.center().x(), screen.center().x(), CentringSlack) << "centred on the screen";
        EXPECT_NEAR(seen.dialog.center().y(), screen.center().y(), CentringSlack);
    }
}

} // namespace
} // namespace pellora
