// The game-over window: closed by one click or by Return, Enter or Space, the same picture at every
// end of a game, and a click that still closes it when its picture could not be loaded.
#include "ModalPlay.h"
#include "side_windows/Unit4.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedErrors.h"
#include "tests/support/WorkingFolder.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace pellora {
namespace {

using testing::CentrePixel;
using testing::ColourName;
using testing::FilledImage;
using testing::PictureFile;
using testing::PlayModal;

// The two colours differ, so the centre pixel shows which file's picture is on screen.
constexpr QRgb GameOverColour = 0xFF208040;
constexpr QRgb LaterFileColour = 0xFFE0E020;

void click(TForm4& form) {
    // The click goes to Image1, the 320 × 240 picture inside the window.
    QTest::mouseClick(form.Image1, Qt::LeftButton);
}

TEST(GameOverWindow, ClosesAtOneClickAndShowsThePictureLoadedAtStartEveryTime) {
    const testing::WorkingFolder folder;
    // The picture is written before the form is created, because the window reads it at creation.
    folder.WriteBmp(PictureFile(pictures::GameOverFile), FilledImage(4, 3, QColor(GameOverColour)));
    const auto form = CreateForm<TForm4>();
    EXPECT_EQ(form->size(), QSize(330, 251));
    EXPECT_EQ(form->Image1->size(), QSize(320, 240));
    // Whatever happens to the file later, the window keeps the picture it was created with.
    folder.WriteBmp(PictureFile(pictures::GameOverFile), FilledImage(4, 3, QColor(LaterFileColour)));

    // The same form is shown for three ends of a game; each time one click closes it and the first
    // file's picture is still shown.
    for (int game = 1; game <= 3; ++game) {
        SCOPED_TRACE(game);
        const ModalResult result = PlayModal(*form, [](TForm4& gameOver) {
            EXPECT_EQ(ColourName(CentrePixel(*gameOver.Image1)), ColourName(GameOverColour));
            click(gameOver);
            EXPECT_FALSE(gameOver.isVisible());
        });
        // A window closed by a click returns Cancel.
        EXPECT_EQ(result, ModalResult::Cancel);
    }
}

TEST(GameOverWindow, ReturnEnterOrSpaceClosesItAndOtherKeysDoNot) {
    const testing::WorkingFolder folder;
    folder.WriteBmp(PictureFile(pictures::GameOverFile), FilledImage(4, 3, QColor(GameOverColour)));
    const auto form = CreateForm<TForm4>();
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"Return", Qt::Key_Return, {}},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Space", Qt::Key_Space, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ModalResult result = PlayModal(*form, [&c](TForm4& gameOver) {
            // Keys go to the focused widget, or to the window itself when nothing has focus.
            QWidget* target =
                QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &gameOver;
            // Return with Alt, Space with Shift, Tab and Q must all leave the window open.
            for (const QKeyCombination other : {Qt::ALT | Qt::Key_Return, Qt::SHIFT | Qt::Key_Space,
                                                QKeyCombination(Qt::Key_Tab), QKeyCombination(Qt::Key_Q)}) {
                QTest::keyClick(target, other.key(), other.keyboardModifiers());
            }
            EXPECT_TRUE(gameOver.isVisible());
            // Enter is the keypad key, so it is sent with KeypadModifier.
            QTest::keyClick(target, c.key, c.modifiers);
            EXPECT_FALSE(gameOver.isVisible());
        });
        EXPECT_EQ(result, ModalResult::Cancel);
    }
}

TEST(GameOverWindow, ReportsAMissingPictureAtCreationAndStillClosesAtAClick) {
    const testing::WorkingFolder folder;
    // The Images folder exists but GO.bmp does not.
    folder.MakeFolder("Images");
    const testing::RecordedErrors errors;

    const auto form = CreateForm<TForm4>();
    // The error is reported once, when the form is created, with this exact text.
    EXPECT_EQ(errors.Texts(), QStringList{"Cannot open file Images\\GO.bmp."});

    PlayModal(*form, [](TForm4& gameOver) {
        // The picture stays empty, but a click on it must still close the window.
        EXPECT_TRUE(gameOver.Image1->Picture().Empty());
        click(gameOver);
    });
    EXPECT_FALSE(form->isVisible());
    // Showing the window adds no second report; the only one comes from creation.
    EXPECT_EQ(errors.Reports().size(), 1u);
}

} // namespace
} // namespace pellora
