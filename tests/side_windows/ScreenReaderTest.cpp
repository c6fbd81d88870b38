// The side windows as a screen reader meets them: each picture says what it shows and has a Press
// that is a click, each window says its picture once it is up, and the help window's text boxes are
// named by their headings and answer every question about their text at once.
#include "ModalPlay.h"
#include "side_windows/Unit2.h"
#include "side_windows/Unit3.h"
#include "side_windows/Unit4.h"
#include "tests/platform/TextAnswers.h"
#include "tests/support/AccessibleEvents.h"
#include "tests/support/WorkingFolder.h"

#include <QTest>
#include <gtest/gtest.h>

namespace pellora {
namespace {

using testing::AccessibleEvents;
using testing::FilledImage;
using testing::PictureFile;
using testing::PlayModal;

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

void press(QWidget* picture) {
    accessible(picture)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The click comes from the event loop, and what it brings is said at the turn after.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

class SideWindowsSpoken : public ::testing::Test {
protected:
    SideWindowsSpoken() {
        for (const std::string_view file : {pictures::LogoFile, pictures::TutorialFile, pictures::GameOverFile}) {
            folder.WriteBmp(PictureFile(file), FilledImage(4, 3, Qt::darkGreen));
        }
    }

    testing::WorkingFolder folder;
    AccessibleEvents events;
};

TEST_F(SideWindowsSpoken, TheSplashSaysTheGameAndThenTheTutorialsStepsAndIsPlayedByPress) {
    const auto form = CreateForm<TForm2>();
    PlayModal(*form, [&](TForm2& splash) {
        QCoreApplication::processEvents();
        EXPECT_EQ(accessible(&splash)->role(), QAccessible::Window);
        EXPECT_EQ(accessible(&splash)->text(QAccessible::Name), QStringLiteral("Pellora"));
        QAccessibleInterface* picture = accessible(splash.Image1);
        EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("Pellora"));
        EXPECT_EQ(picture->text(QAccessible::Description), QStringLiteral("Click to continue."));
        EXPECT_EQ(picture->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        EXPECT_EQ(events.Announcements(), std::vector<QString>{QStringLiteral("Pellora. Click to continue.")});

        events.Clear();
        press(splash.Image1);
        EXPECT_EQ(splash.ClickCount, 1);
        EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("How to play"));
        const QString steps = QStringLiteral("1. Click a ball. 2. Click where it goes. 3. Five in a row: score! "
                                             "4. No line? 3 new balls. Click to play.");
        EXPECT_EQ(picture->text(QAccessible::Description), steps);
        EXPECT_EQ(events.Announcements(), std::vector<QString>{QStringLiteral("How to play. ") + steps});

        press(splash.Image1);
        EXPECT_FALSE(splash.isVisible());
    });
    EXPECT_EQ(form->ClickCount, 2);
}

TEST_F(SideWindowsSpoken, TheGameOverWindowSaysItWithTheScoreItWasGivenAndClosesByPress) {
    const auto form = CreateForm<TForm4>();
    for (const int score : {30, 12}) {
        // As the main window gives it before each showing.
        form->setAccessibleDescription(QStringLiteral("Score %1").arg(score));
        events.Clear();
        const ModalResult result = PlayModal(*form, [&](TForm4& gameOver) {
            QCoreApplication::processEvents();
            EXPECT_EQ(accessible(&gameOver)->text(QAccessible::Name), QStringLiteral("Game over"));
            EXPECT_EQ(accessible(gameOver.Image1)->text(QAccessible::Name), QStringLiteral("Game over"));
            EXPECT_EQ(events.Announcements(),
                      std::vector<QString>{QStringLiteral("Game over. Score %1. Click for a new game.").arg(score)});
            press(gameOver.Image1);
        });
        EXPECT_EQ(result, ModalResult::Cancel);
        EXPECT_FALSE(form->isVisible());
    }
}

TEST_F(SideWindowsSpoken, TheHelpWindowsTextBoxesAreNamedByTheirHeadingsAndAnswerAboutTheirText) {
    const auto form = CreateForm<TForm3>();
    // Its controls are made at its first showing.
    PlayModal(*form, [](TForm3& help) {
        const std::pair<TMemo*, TLabel*> boxes[] = {{help.Memo1, help.Label1}, {help.Memo2, help.Label2}};
        for (const auto& [memo, heading] : boxes) {
            QAccessibleInterface* box = accessible(memo);
            EXPECT_EQ(box->text(QAccessible::Name), heading->text());
            EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()), memo->toPlainText());
            const std::vector<std::string> faults = testing::FaultsInTextAnswers(box, false);
            EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        }
        EXPECT_EQ(accessible(help.Memo2)->text(QAccessible::Name), QStringLiteral("Help for the game:"));
        help.Close();
    });
}

} // namespace
} // namespace pellora
