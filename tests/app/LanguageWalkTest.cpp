// The whole game in each language the program carries: a run started as the program starts, with the
// language the player's locale variables name, walked through every window (the error box, the
// splash, the tutorial, the main window, the help, both questions and the game over), every text
// read off the widgets as the player sees them. No English may be left, every text must fit its
// place, and a player whose language the game does not speak sees exactly the English of old.
#include "app/Startup.h"
#include "main_window/Unit1.h"
#include "main_window/Unit1Layout.h"
#include "main_window/PictureFiles.h"
#include "platform/Language.h"
#include "platform/MessageDialog.h"
#include "side_windows/Unit2.h"
#include "side_windows/Unit3.h"
#include "side_windows/Unit4.h"
#include "tests/main_window/MainWindowFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/Windows.h"
#include "tests/support/WorkingFolder.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pellora::testing {
namespace {

// The locale variables of one player.
struct Locale {
    const char* language; // LANGUAGE
    const char* lang;     // LANG
};

// Every text of a run, by where it was seen ("help: heading").
using Texts = std::map<std::string, QString>;

// The record a test shows: as wide as the record box must take in any language.
constexpr char WideRecord[] = "2147483647";

class LocaleVariables {
public:
    explicit LocaleVariables(const Locale& locale) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* value = std::getenv(name)) {
                saved_[name] = value;
            }
            unsetenv(name);
        }
        if (locale.language != nullptr) {
            setenv("LANGUAGE", locale.language, 1);
        }
        if (locale.lang != nullptr) {
            setenv("LANG", locale.lang, 1);
        }
    }
    ~LocaleVariables() {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            unsetenv(name);
        }
        for (const auto& [name, value] : saved_) {
            setenv(name.c_str(), value.c_str(), 1);
        }
    }

private:
    std::map<std::string, std::string> saved_;
};

// Where a text fails to fit, or nothing: a text wider than the room it has.
void checkFits(const std::string& where, const QString& text, int width, int room, std::vector<std::string>& cut) {
    if (width > room) {
        cut.push_back(where + " \"" + text.toStdString() + "\" is " + std::to_string(width) + " px for " +
                      std::to_string(room));
    }
}

// One whole run in the language the environment names: every text, and every text that was cut.
class LanguageRun {
public:
    explicit LanguageRun(const WorkingFolder& folder) : folder_(folder) {}

    Texts texts;
    std::vector<std::string> cut;
    QString language;
    // The board as the player sees it, a full one; and the direction the question and the help read in.
    QImage board;
    Qt::LayoutDirection questionDirection = Qt::LeftToRight;
    Qt::LayoutDirection helpDirection = Qt::LeftToRight;
    bool yesRightOfNo = false;
    bool aboutHeadingOnTheRight = false;
    // The splash, tutorial and game-over pictures as shown, in WordPictureFiles' order.
    std::map<std::string, QImage> pictures;

    void Play() {
        ResetGame();
        // Without a record file every run starts with an error box.
        QFile::remove(folder_.Path() + "/Images/Rec.txt");
        int argc = 1;
        std::string name = "pellora";
        char* argv[] = {name.data(), nullptr};
        Application application(argc, argv);
        language = CatalogueLanguage();
        QTimer modalWatch;
        modalWatch.setInterval(0);
        QObject::connect(&modalWatch, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal->isVisible() && QTest::qWaitForWindowActive(modal)) {
                playModal(*modal);
            }
        });
        modalWatch.start();

        StartPellora(application);
        WhenLoopTurns([this] {
            if (!QTest::qWaitForWindowActive(Form1)) {
                ADD_FAILURE() << "the main window never became active";
                QCoreApplication::exit(1);
                return;
            }
            walkMainWindow();
        });
        application.Run();
        modalWatch.stop();
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        Form4 = nullptr;
        ResetGame();
    }

private:
    void walkMainWindow() {
        texts["main: record box"] = Form1->Edit2->Text();
        const std::pair<const char*, QWidget*> named[] = {
            {"board", Form1->DrawGrid1}, {"restart", Form1->Image2}, {"help", Form1->Image3},
            {"quit", Form1->Image4},     {"score", Form1->Edit1},    {"record", Form1->Edit2},
            {"status", Form1->Image1}};
        for (const auto& [which, widget] : named) {
            texts[std::string("main: name of ") + which] = widget->accessibleName();
        }
        texts["main: restart tooltip"] = Form1->Image2->toolTip();
        // The widest record any file can hold, in the box's own font.
        Form1->SetRecordText(WideRecord);
        const QString wide = Form1->Edit2->Text();
        checkFits("record box", wide, QFontMetrics(Form1->Edit2->font()).horizontalAdvance(wide),
                  Form1->Edit2->contentsRect().width(), cut);

        ClickThroughWindow(*Form1->Image3); // the help, played by playModal
        questionAnswer_ = ModalResult::No;
        ClickThroughWindow(*Form1->Image2); // restart? no
        PutBoard(*Form1, AlmostFullBoard);
        board = Grab(*Form1->DrawGrid1);
        ClickThroughWindow(*Form1->DrawGrid1, QPoint(7 * TDrawGrid::Pitch + 20, 8 * TDrawGrid::Pitch + 20));
        texts["main: picked status"] = Form1->Image1->accessibleName();
        ClickThroughWindow(*Form1->DrawGrid1, QPoint(8 * TDrawGrid::Pitch + 20, 8 * TDrawGrid::Pitch + 20));
        Form1->Timer2->Tick();
        Form1->Timer2->Tick(); // the landing fills the board: game over, played by playModal
        questionAnswer_ = ModalResult::Yes;
        ClickThroughWindow(*Form1->Image4); // quit? yes
    }

    void playModal(QWidget& window) {
        if (auto* box = qobject_cast<QMessageBox*>(&window)) {
            texts["error box: text"] = box->text();
            texts["error box: button"] = box->buttons().front()->text();
            ClickThroughWindow(*box->buttons().front());
        } else if (auto* question = qobject_cast<TConfirmationDialog*>(&window)) {
            playQuestion(*question);
        } else if (auto* splash = qobject_cast<TForm2*>(&window)) {
            texts["splash: picture"] = splash->Image1->accessibleDescription();
            pictures[std::string(pictures::LogoFile)] = shown(*splash->Image1);
            ClickThroughWindow(*splash->Image1, QPoint(100, 100));
            pictures[std::string(pictures::TutorialFile)] = shown(*splash->Image1);
            texts["tutorial: title"] = splash->Image1->accessibleName();
            texts["tutorial: picture"] = splash->Image1->accessibleDescription();
            ClickThroughWindow(*splash->Image1, QPoint(200, 150));
        } else if (auto* help = qobject_cast<TForm3*>(&window)) {
            playHelp(*help);
        } else if (auto* gameOver = qobject_cast<TForm4*>(&window)) {
            texts["game over: title"] = gameOver->Image1->accessibleName();
            texts["game over: picture"] = gameOver->Image1->accessibleDescription();
            texts["game over: score"] = gameOver->accessibleDescription();
            pictures[std::string(pictures::GameOverFile)] = shown(*gameOver->Image1);
            ClickThroughWindow(*gameOver->Image1);
        } else {
            ADD_FAILURE() << "unexpected " << window.metaObject()->className();
            window.close();
        }
    }

    void playQuestion(TConfirmationDialog& question) {
        const std::string which = questionAnswer_ == ModalResult::No ? "restart" : "quit";
        texts[which + " question: caption"] = question.windowTitle();
        texts[which + " question: text"] = question.QuestionLabel()->text();
        const QScreen* screen = question.screen();
        for (QPushButton* button : question.findChildren<QPushButton*>()) {
            texts[which + " question: button " + std::to_string(texts.size())] = button->text();
            checkFits(which + " question button", button->text(), button->sizeHint().width(), button->width(), cut);
        }
        checkFits(which + " question", question.QuestionLabel()->text(), question.width(),
                  screen->availableGeometry().width(), cut);
        checkFits(which + " question caption", question.windowTitle(),
                  QFontMetrics(question.font()).horizontalAdvance(question.windowTitle()),
                  question.width(), cut);
        questionDirection = question.layoutDirection();
        yesRightOfNo = question.YesButton()->mapToGlobal(QPoint()).x() > question.NoButton()->mapToGlobal(QPoint()).x();
        (questionAnswer_ == ModalResult::Yes ? question.YesButton() : question.NoButton())->click();
    }

    void playHelp(TForm3& help) {
        texts["help: caption"] = help.windowTitle();
        texts["help: about heading"] = help.Label1->text();
        texts["help: help heading"] = help.Label2->text();
        texts["help: about text"] = help.Memo1->toPlainText();
        texts["help: help text"] = help.Memo2->toPlainText();
        texts["help: button"] = help.BitBtn1->text();
        // The about heading stands above its text, left of the picture; the help heading spans the window.
        checkFits("help's about heading", help.Label1->text(), help.Label1->sizeHint().width(),
                  help.width() - help.Label1->x(), cut);
        checkFits("help's help heading", help.Label2->text(), help.Label2->sizeHint().width(), help.width(), cut);
        checkFits("help's button", help.BitBtn1->text(), help.BitBtn1->sizeHint().width(), help.BitBtn1->width(), cut);
        checkFits("help's caption", help.windowTitle(),
                  QFontMetrics(QApplication::font()).horizontalAdvance(help.windowTitle()),
                  help.width(), cut);
        helpDirection = help.layoutDirection();
        // Left to right it starts a few pixels in from the left edge; right to left it ends as far from the right.
        aboutHeadingOnTheRight = help.Label1->x() > help.width() / 4;
        help.BitBtn1->click();
    }

    static QImage shown(const TImage& image) { return image.Picture().Image().convertToFormat(QImage::Format_RGB32); }

    const WorkingFolder& folder_;
    ModalResult questionAnswer_ = ModalResult::No;
};

// A text that is the same in every language: the game's name, numbers, signs and "OK".
bool sameInEveryLanguage(const QString& english) {
    static const QRegularExpression neutral(QStringLiteral("^(Pellora|OK|pellora|[\\d\\s.,:;!?%+-]*)$"));
    return neutral.match(english).hasMatch();
}

// A single word may be the same word in another language ("Score" in French, "No" in Spanish); a
// text of more words never is.
bool oneWord(const QString& english) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    int words = 0;
    for (QRegularExpressionMatchIterator match = word.globalMatch(english); match.hasNext(); match.next()) {
        ++words;
    }
    return words <= 1;
}

class LanguageWalk : public ::testing::Test {
protected:
    // The test's flat pictures for the board, and the build's own pictures with words.
    LanguageWalk() {
        WriteImagesFolder(folder);
        for (const std::string_view file : pictures::WordPictureFiles) {
            const QString name = QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size()));
            QFile::remove(folder.Path() + "/Images/" + name);
            EXPECT_TRUE(QFile::copy(QStringLiteral(PELLORA_IMAGES_DIR "/") + name, folder.Path() + "/Images/" + name));
        }
    }

    // The picture the program carries for `file` in `language`, at layout density.
    static QImage carried(const QString& language, std::string_view file) {
        const QImage image(QString::fromStdString(pictures::TranslatedArtResource(language.toStdString(), file, false)));
        return image.convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<LanguageRun> Walk(const Locale& locale) {
        const LocaleVariables variables(locale);
        auto run = std::make_unique<LanguageRun>(folder);
        run->Play();
        return run;
    }

    WorkingFolder folder;
};

TEST_F(LanguageWalk, EveryCarriedLanguageLeavesNoEnglishAndCutsNoText) {
    const std::unique_ptr<LanguageRun> english = Walk({nullptr, "C"});
    ASSERT_EQ(english->language, "");
    ASSERT_GE(english->texts.size(), 25u) << "the walk reached every window";
    EXPECT_EQ(english->cut, std::vector<std::string>{});

    const QStringList languages = CarriedCatalogues();
    ASSERT_TRUE(languages.contains(QStringLiteral("en_XA"))) << "the pseudo-language is always carried";
    for (const QString& code : languages) {
        SCOPED_TRACE(code.toStdString());
        const std::string lang = code.toStdString() + ".UTF-8";
        const std::unique_ptr<LanguageRun> run = Walk({nullptr, lang.c_str()});
        EXPECT_EQ(run->language, code) << "LANG=" << lang << " chose its catalogue";
        EXPECT_EQ(run->cut, std::vector<std::string>{});
        for (const auto& [where, text] : english->texts) {
            ASSERT_TRUE(run->texts.contains(where)) << where << " was not reached";
            // The pseudo-language changes every letter: any text it leaves as it was escaped translation.
            if (!sameInEveryLanguage(text) && (code == "en_XA" || !oneWord(text))) {
                EXPECT_NE(run->texts.at(where), text) << where << " is still English";
            }
        }
        EXPECT_EQ(run->board, english->board) << "a board is the same board in every language";
        for (const std::string_view file : pictures::WordPictureFiles) {
            const QImage& picture = run->pictures[std::string(file)];
            EXPECT_NE(picture, english->pictures[std::string(file)]) << file << " still has English words";
            EXPECT_EQ(picture, carried(code, file)) << file << " is not the language's own";
        }
        const bool rightToLeft = QLocale(code).textDirection() == Qt::RightToLeft;
        EXPECT_EQ(run->questionDirection, rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(run->helpDirection, rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(run->yesRightOfNo, rightToLeft) << "Yes comes first in the reading direction";
        EXPECT_EQ(run->aboutHeadingOnTheRight, rightToLeft) << "the help's text starts where it is read from";
    }
}

TEST_F(LanguageWalk, APlayersOwnPictureIsShownAsItIsInAnyLanguage) {
    const QImage own = FilledImage(320, 240, Qt::darkCyan).convertToFormat(QImage::Format_RGB32);
    folder.WriteBmp(PictureFile(pictures::LogoFile), own);
    const std::unique_ptr<LanguageRun> german = Walk({nullptr, "de_DE.UTF-8"});
    ASSERT_EQ(german->language, "de");
    EXPECT_EQ(german->pictures[std::string(pictures::LogoFile)], own);
    EXPECT_EQ(german->pictures[std::string(pictures::TutorialFile)], carried("de", pictures::TutorialFile))
        << "the build's own tutorial file next to it is still the language's";
}

TEST_F(LanguageWalk, APlayerWhoseLanguageTheGameDoesNotSpeakSeesTheEnglishOfOld) {
    const std::unique_ptr<LanguageRun> reference = Walk({nullptr, nullptr});
    const Texts& texts = reference->texts;
    EXPECT_EQ(texts.at("main: record box"), "Record: 0");
    EXPECT_EQ(texts.at("quit question: caption"), "Confirm");
    EXPECT_EQ(texts.at("quit question: text"), "Do you really want to quit?");
    EXPECT_EQ(texts.at("error box: text"), "File not found.");
    EXPECT_EQ(texts.at("help: caption"), "Help / About authors");
    EXPECT_TRUE(texts.at("help: help text").startsWith("     When you start game on the plaing groun appear \n"));
    EXPECT_TRUE(texts.at("help: help text").endsWith("Good luck!\n  "));
    for (const std::string_view file : pictures::WordPictureFiles) {
        const QString name = QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size()));
        EXPECT_EQ(reference->pictures[std::string(file)],
                  QImage(QStringLiteral(PELLORA_IMAGES_DIR "/") + name).convertToFormat(QImage::Format_RGB32))
            << file << " is the file itself";
    }

    const Locale cases[] = {
        {nullptr, "C"},
        {nullptr, "POSIX"},
        {nullptr, "en_US.UTF-8"},
        {nullptr, "en_GB.UTF-8"},
        {"en_GB:de", "en_GB.UTF-8"}, // English first, before a language the game speaks
        {"de", "C"},                 // LANGUAGE is not heeded under the C locale
        {nullptr, "xx_YY.UTF-8"},    // a language no one carries
        {"kl:xx", "kl_GL.UTF-8"},
    };
    for (const Locale& locale : cases) {
        SCOPED_TRACE(std::string(locale.language ? locale.language : "") + " / " + (locale.lang ? locale.lang : ""));
        const std::unique_ptr<LanguageRun> run = Walk(locale);
        EXPECT_EQ(run->language, "");
        EXPECT_EQ(run->texts, texts);
        EXPECT_EQ(run->board, reference->board);
        EXPECT_EQ(run->pictures, reference->pictures);
        EXPECT_EQ(run->cut, reference->cut);
    }
}

} // namespace
} // namespace pellora::testing
