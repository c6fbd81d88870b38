// The error box: its text and caption rules, the guarded call, and the real box once.
#include "platform/ErrorReport.h"

#include "platform/Guarded.h"
#include "platform/Language.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedErrors.h"
#include "tests/support/Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <stdexcept>

namespace pellora {
namespace {

TEST(ErrorBoxText, AddsAFullStopOnlyAfterACharacterAboveTheFullStop) {
    struct Case {
        const char* message;
        const char* text;
    };
    // A full stop follows only when the last character's code is above that of ".", 0x2E: "1" and
    // "/" qualify, while "-", ")" and a trailing blank are below and "." is equal. A byte above
    // 127 counts as above, and an empty message stays empty.
    const Case cases[] = {
        {"x", "x."},
        {"1", "1."},
        {".", "."},
        {")", ")"},
        {"-", "-"},   // the character just below "."
        {"/", "/."},  // the character just above "."
        {"a ", "a "}, // a blank is below "."
        {"File not found", "File not found."},
        {"Cannot open file Images\\Clear.bmp", "Cannot open file Images\\Clear.bmp."},
        {"'\xE9' is not a valid integer value", "'\xE9' is not a valid integer value."},
        {"Record \xE9", "Record \xE9."}, // a single-byte character above 127
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // fromLatin1 turns each byte into one character, so a byte above 127 is one character
        // above the full stop.
        EXPECT_EQ(ErrorBoxText(QString::fromLatin1(c.message)), QString::fromLatin1(c.text));
    }
}

TEST(TranslatedErrorText, SaysEachFailureInThePlayersLanguageKeepingWhatVaries) {
    struct Case {
        const char* box;
        const char* german;
    };
    // Each known box text has a German form that carries over the file name, error number or
    // quoted value; an unknown text and the empty one pass through unchanged.
    const Case cases[] = {
        {"File not found.", "Datei nicht gefunden."},
        {"Cannot open file Images\\GO.bmp.", "Die Datei Images\\GO.bmp kann nicht geöffnet werden."},
        {"I/O error 32.", "Ein-/Ausgabefehler 32."},
        {"'1 2\n%2' is not a valid integer value.", "„1 2\n%2“ ist keine gültige Ganzzahl."},
        {"std::bad_alloc", "std::bad_alloc"}, // a message the game does not know stays as it is
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // With no catalogue installed, the text must pass through as it is.
        EXPECT_EQ(TranslatedErrorText(QString::fromUtf8(c.box)), QString::fromUtf8(c.box)) << "no catalogue";
        ASSERT_TRUE(InstallCatalogue(QStringLiteral("de")));
        EXPECT_EQ(TranslatedErrorText(QString::fromUtf8(c.box)), QString::fromUtf8(c.german));
        // Removing the catalogue again lets the next case's first check run without it.
        InstallCatalogue(QString());
    }
}

TEST(ApplicationTitle, IsTheFileNameCutAtItsFirstDotWithLaterLettersLowered) {
    struct Case {
        const char* programPath;
        const char* title;
    };
    // The title is the part after the last slash, cut at its first dot, with the first letter kept
    // and later ones lowered, so "PELLORA.bin" gives "Pellora"; a name starting with a dot gives
    // nothing.
    const Case cases[] = {
        {"pellora", "pellora"},
        {"PELLORA.bin", "Pellora"},
        {"my.game.exe", "my"},
        {"/usr/games/PeLLoRa", "Pellora"},
        {"./build.d/pellora.x86_64", "pellora"}, // a dot in a folder does not cut
        {"/opt/.pellora", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.programPath);
        EXPECT_EQ(ApplicationTitle(QString::fromUtf8(c.programPath)), QString::fromUtf8(c.title));
    }
    // Lowering applies to letters outside ASCII as well.
    EXPECT_EQ(ApplicationTitle(QStringLiteral("/games/ÉCOLE.EXE")), QStringLiteral("École"));
}

TEST(RunGuarded, ReportsWhateverAHandlerThrowsAndTellsWhetherItFinished) {
    struct Case {
        const char* name;
        void (*handler)();
        const char* report; // nullptr: none
    };
    // A Failure, a standard exception and any other thrown value each give one report with a full
    // stop added, the last with a fixed text; a handler that returns gives none.
    const Case cases[] = {
        {"a failure", [] { throw Failure("Stream read error"); }, "Stream read error."},
        {"a standard exception", [] { throw std::out_of_range("Index out of range"); },
         "Index out of range."},
        {"anything else", [] { throw 42; }, "Unknown failure."},
        {"nothing", [] {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made inside the loop, so each case sees only its own reports.
        testing::RecordedErrors errors;
        const bool finished = RunGuarded(c.handler);
        // True only when the handler returned normally.
        EXPECT_EQ(finished, c.report == nullptr);
        if (c.report == nullptr) {
            EXPECT_TRUE(errors.Reports().empty());
        } else {
            ASSERT_EQ(errors.Reports().size(), 1u);
            EXPECT_EQ(errors.Reports()[0].text, QString::fromLatin1(c.report));
            EXPECT_EQ(errors.Reports()[0].caption, RunningApplicationTitle());
        }
    }
}

TEST(RunGuarded, ReportingLaterWaitsForTheNextTurnOfTheLoop) {
    testing::RecordedErrors errors;
    // Returns false at once, but the report is only posted.
    EXPECT_FALSE(RunGuardedReportingLater([] { throw Failure("Bitmap image is not valid"); }));
    EXPECT_TRUE(errors.Reports().empty());
    // Delivering the posted events makes the report, full stop added.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(errors.Texts(), QStringList{"Bitmap image is not valid."});
}

TEST(ErrorBox, IsAModalStopBoxWithTheTitleAndOneOkButton) {
    // With an empty reporter ReportFailure shows a real message box; the previous reporter is kept
    // to put back.
    const ErrorReporter testReporter = SetErrorReporter({});
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool modal = false;
    // ReportFailure waits on the modal box, so its fields are read from the loop it runs, and any
    // open modal widget is closed so the call returns.
    testing::WhenLoopTurns([&] {
        QWidget* active = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(active)) {
            text = box->text();
            caption = box->windowTitle();
            icon = box->icon();
            modal = box->isModal();
            for (QAbstractButton* button : box->buttons()) {
                // Compared by role, since the Ok button's text can vary with the language.
                buttons << (box->standardButton(button) == QMessageBox::Ok ? QStringLiteral("Ok")
                                                                           : button->text());
            }
        }
        if (active != nullptr) {
            active->close();
        }
    });
    // Given without a full stop; the box adds it.
    ReportFailure("Cannot open file Images\\GO.bmp");
    // Puts back the reporter that was in place before.
    SetErrorReporter(testReporter);

    EXPECT_EQ(text, QStringLiteral("Cannot open file Images\\GO.bmp."));
    EXPECT_EQ(caption, RunningApplicationTitle());
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QStringList{"Ok"});
    EXPECT_TRUE(modal);
}

} // namespace
} // namespace pellora
