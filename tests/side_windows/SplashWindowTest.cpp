// The splash window: the logo, the tutorial after the first click, closed by the second; a double
// click is one click; Return, Enter and Space are clicks; a tutorial that cannot be loaded leaves the
// logo and the splash still closes; the player's own pictures are shown as they are in any language.
#include "ModalPlay.h"
#include "platform/Language.h"
#include "side_windows/Unit2.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedErrors.h"
#include "tests/support/WorkingFolder.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace pellora {
namespace {

using testing::CentrePixel;
using testing::ColourName;
using testing::FilledImage;
using testing::Grab;
using testing::PictureFile;
using testing::PlayModal;

constexpr QRgb LogoColour = 0xFFC03020;
constexpr QRgb TutorialColour = 0xFF2040C0;

// Pictures far smaller than the window: a colour reaching the picture's far corner shows it stretched.
class SplashWindow : public ::testing::Test {
protected:
    SplashWindow() {
        folder.WriteBmp(PictureFile(pictures::LogoFile), FilledImage(4, 3, QColor(LogoColour)));
        folder.WriteBmp(PictureFile(pictures::TutorialFile), FilledImage(4, 3, QColor(TutorialColour)));
    }

    static std::string shown(TForm2& form) { return ColourName(CentrePixel(*form.Image1)); }
    static std::string shownInFarCorner(TForm2& form) {
        return ColourName(Grab(*form.Image1).pixel(form.Image1->width() - 1, form.Image1->height() - 1));
    }

    testing::WorkingFolder folder;
};

void click(TForm2& form) {
    QTest::mouseClick(form.Image1, Qt::LeftButton);
}

// Through the window system, as a mouse does it: press, release, press, release in quick succession,
// the second press arriving as a double click.
void doubleClick(TForm2& form) {
    const QPoint centre = form.Image1->mapTo(&form, form.Image1->rect().center());
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, centre);
}

TEST_F(SplashWindow, ShowsTheTutorialAtTheFirstClickAndClosesAtTheSecond) {
    const auto form = CreateForm<TForm2>();
    EXPECT_EQ(form->ClickCount, 0);
    EXPECT_EQ(form->size(), QSize(331, 251));
    EXPECT_EQ(form->Image1->size(), QSize(320, 240));

    const ModalResult result = PlayModal(*form, [](TForm2& splash) {
        EXPECT_EQ(shownInFarCorner(splash), ColourName(LogoColour));
        click(splash);
        EXPECT_TRUE(splash.isVisible());
        EXPECT_EQ(shown(splash), ColourName(TutorialColour));
        EXPECT_EQ(shownInFarCorner(splash), ColourName(TutorialColour));
        click(splash);
        EXPECT_FALSE(splash.isVisible());
    });

    EXPECT_EQ(result, ModalResult::Cancel);
    EXPECT_EQ(form->ClickCount, 2);
}

TEST_F(SplashWindow, CountsADoubleClickOnce) {
    const auto form = CreateForm<TForm2>();

    PlayModal(*form, [](TForm2& splash) {
        doubleClick(splash);
        EXPECT_EQ(splash.ClickCount, 1);
        EXPECT_TRUE(splash.isVisible());
        EXPECT_EQ(shown(splash), ColourName(TutorialColour));
        click(splash);
    });

    EXPECT_EQ(form->ClickCount, 2);
}

// A key as the window system delivers it to the splash, which has no focused control.
void pressKey(TForm2& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form,
                            &press);
}

TEST_F(SplashWindow, ReturnEnterAndSpaceEachClickThePictureAndOtherKeysDoNothing) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } clickKeys[] = {
        {"Return", Qt::Key_Return, {}},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Space", Qt::Key_Space, {}},
    };
    for (const auto& c : clickKeys) {
        SCOPED_TRACE(c.name);
        const auto form = CreateForm<TForm2>();
        PlayModal(*form, [&c](TForm2& splash) {
            pressKey(splash, Qt::Key_Return, Qt::AltModifier);
            pressKey(splash, Qt::Key_Space, Qt::ControlModifier);
            pressKey(splash, Qt::Key_A);
            EXPECT_EQ(splash.ClickCount, 0);
            EXPECT_EQ(shown(splash), ColourName(LogoColour));

            pressKey(splash, c.key, c.modifiers);
            EXPECT_EQ(splash.ClickCount, 1);
            EXPECT_EQ(shown(splash), ColourName(TutorialColour));
            // A key held from the first press must not skip the tutorial unread.
            pressKey(splash, c.key, c.modifiers, true);
            EXPECT_TRUE(splash.isVisible());
            pressKey(splash, c.key, c.modifiers);
            EXPECT_FALSE(splash.isVisible());
        });
        EXPECT_EQ(form->ClickCount, 2);
    }
}

// A language the build draws its pictures in, installed for one test.
class InBuildLanguage {
public:
    InBuildLanguage() { InstallCatalogue(Code()); }
    ~InBuildLanguage() { InstallCatalogue({}); }
    InBuildLanguage(const InBuildLanguage&) = delete;
    InBuildLanguage& operator=(const InBuildLanguage&) = delete;
    static QString Code() { return QString::fromUtf8(PELLORA_LANGUAGES).split(QLatin1Char(',')).value(0); }
};

TEST_F(SplashWindow, ShowsThePlayersOwnLogoAndTutorialInAnyLanguage) {
    if (InBuildLanguage::Code().isEmpty()) {
        GTEST_SKIP() << "the build has no catalogue";
    }
    const InBuildLanguage language;
    const auto form = CreateForm<TForm2>();
    PlayModal(*form, [](TForm2& splash) {
        EXPECT_EQ(shownInFarCorner(splash), ColourName(LogoColour));
        click(splash);
        EXPECT_EQ(shownInFarCorner(splash), ColourName(TutorialColour));
        click(splash);
    });
}

TEST_F(SplashWindow, KeepsTheLogoWhenTheTutorialIsMissingAndStillClosesAtTheSecondClick) {
    ASSERT_TRUE(QFile::remove(folder.Path() + "/" + PictureFile(pictures::TutorialFile)));
    const testing::RecordedErrors errors;
    const auto form = CreateForm<TForm2>();
    ASSERT_TRUE(errors.Reports().empty());

    PlayModal(*form, [&errors](TForm2& splash) {
        click(splash);
        EXPECT_EQ(errors.Texts(), QStringList{"Cannot open file Images\\Tutorial.bmp."});
        EXPECT_TRUE(splash.isVisible());
        EXPECT_EQ(shown(splash), ColourName(LogoColour));
        click(splash);
    });

    EXPECT_EQ(errors.Reports().size(), 1u);
    EXPECT_FALSE(form->isVisible());
}

} // namespace
} // namespace pellora
