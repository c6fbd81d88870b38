// The three command pictures on a real main window, with the real help and game-over windows: the
// answers to the question, a double click, a restart over a record or during a move, the help window
// through its picture, the end of a game shown from the move's tick, and the commands by their keys.
#include "platform/MessageDialog.h"
#include "platform/core/Random.h"
#include "record/Record.h"
#include "side_windows/Unit3.h"
#include "side_windows/Unit4.h"
#include "tests/main_window/MainWindowFixture.h"
#include "tests/side_windows/ModalPlay.h"
#include "tests/support/Children.h"
#include "tests/support/FailingCalls.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedErrors.h"

#include <QAccessible>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <cerrno>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace pellora::testing {
namespace {

// What a command may change, and what nothing but a Yes may change.
struct GameState {
    std::string board; // row by row, '.' empty or the ball's colour
    std::int32_t score = 0;
    bool selected = false;
    std::int32_t selCol = 0;
    std::int32_t selRow = 0;
    bool moving = false;
    QString scoreText;
    QString recordText;

    // The defaulted comparison covers every field, the two box texts included, so one EXPECT_EQ
    // between two snapshots catches any change to the board, the score, the selection, the
    // movement or what the boxes show.
    friend bool operator==(const GameState&, const GameState&) = default;
};

// clang-format off
void PrintTo(const GameState& state, std::ostream* out) {
    *out << "\n";
    // Cuts the board string into BoardSize slices of BoardSize characters each, which relies on
    // State() appending the cells row by row. A failed comparison then prints the board as a grid
    // rather than as one long line.
    for (int row = 0; row < BoardSize; ++row) {
        *out << "  " << state.board.substr(static_cast<std::size_t>(row * BoardSize), BoardSize) << "\n";
    }
    *out << "  score " << state.score << (state.selected ? ", selected (" : ", not selected (")
         << state.selCol << ", " << state.selRow << ")" << (state.moving ? ", moving" : "") << ", boxes \""
         << state.scoreText.toStdString() << "\" \"" << state.recordText.toStdString() << "\"";
}

// Four balls: colour 2 at (0, 0), 5 at (3, 3), 1 at (5, 5) and 6 at (8, 8). The tests pick the 5
// at (3, 3) so that a selection is present and must survive any answer other than Yes.
const BoardText PlainBoard{"2........",
                           ".........",
                           ".........",
                           "...5.....",
                           ".........",
                           ".....1...",
                           ".........",
                           ".........",
                           "........6"};
// clang-format on

class Commands : public MainWindowTest {
protected:
    // Every test starts with a shown, active main window. Tests that loop over cases close it and
    // open a fresh one themselves, after ResetGame(), so that one case's game cannot leak into the
    // next.
    Commands() { OpenMainWindow(); }

    void OpenMainWindow() {
        CreateMainWindow();
        EXPECT_TRUE(ShowActive(*form));
    }

    // Reads the game's shared globals plus the two box texts into a value that can be compared
    // later. This lets a test prove that an answer left everything exactly as it was.
    GameState State() const {
        GameState state;
        for (int row = 0; row < BoardSize; ++row) {
            for (int col = 0; col < BoardSize; ++col) {
                // Balls is dereferenced only for occupied cells. The colour becomes one digit
                // character, so colour 5 gives '5'; this matches the digits of the board texts
                // only while colours stay below 10.
                state.board += Occupied[col][row] ? static_cast<char>('0' + Balls[col][row]->Color) : '.';
            }
        }
        state.score = Score;
        state.selected = Selected;
        state.selCol = SelCol;
        state.selRow = SelRow;
        state.moving = Moving;
        state.scoreText = form->Edit1->Text();
        state.recordText = form->Edit2->Text();
        return state;
    }

    // Clicks 20 pixels into the cell from its top-left corner, inside the picture and away from
    // the grid lines that follow each cell. Pick(3, 3) clicks at (3 * Pitch + 20, 3 * Pitch + 20).
    // The click goes through the window, so it takes the same path a player's click takes.
    void Pick(int col, int row) {
        ClickThroughWindow(*form->DrawGrid1,
                           QPoint(col * TDrawGrid::Pitch + 20, row * TDrawGrid::Pitch + 20));
    }

    // Sets both the global and the box. GameState compares both, and a test that set only Score
    // would leave the box showing the previous text.
    void SetScore(std::int32_t score) {
        Score = score;
        form->SetScoreText(std::to_string(score));
    }

    // Restart and every end of a game are expected to put the first status picture back; the check
    // compares pixels with that stored picture.
    bool ShowsStatusPick() const {
        return form->Image1->Picture().Image() == form->Pictures().StatusPictures[0]->Image();
    }

    // The record is stored as decimal text ending in CRLF, for example "150\r\n". Tests compare
    // the raw bytes, so a change in the line ending would show up.
    QByteArray RecordFileBytes() const { return folder.ReadFile("Images/Rec.txt"); }
};

// picture is a pointer to a member, applied to whatever form is current. The cases stay valid
// after the window is closed and a new one is created.
struct CommandCase {
    const char* name;
    TImage* TForm1::*picture;
    const char* question;
};

// give performs the answer on the dialog as shown. yes says whether that answer must count as Yes.
struct AnswerCase {
    const char* name;
    std::function<void(TConfirmationDialog&)> give;
    bool yes;
};

TEST_F(Commands, RestartAndQuitActOnYesAloneAndLeaveTheGameAsItWasOtherwise) {
    const CommandCase commands[] = {
        {"restart", &TForm1::Image2, "Do you really want to restart game?"},
        {"quit", &TForm1::Image4, "Do you really want to quit?"},
    };
    // Enter on a fresh question counts as Yes, so Yes must hold the default when the question
    // opens. Closing the question from its title bar counts as No.
    const AnswerCase answers[] = {
        {"Yes clicked", [](TConfirmationDialog& question) { ClickThroughWindow(*question.YesButton()); },
         true},
        {"Enter on the fresh question", [](TConfirmationDialog&) { PressKey(Qt::Key_Return); }, true},
        {"No clicked", [](TConfirmationDialog& question) { ClickThroughWindow(*question.NoButton()); },
         false},
        {"Esc", [](TConfirmationDialog&) { PressKey(Qt::Key_Escape); }, false},
        {"closed from the title bar", [](TConfirmationDialog& question) { question.windowHandle()->close(); },
         false},
    };
    // Two commands times five answers gives ten runs. Each run starts from a fresh window and
    // game, because a Yes to quit closes and releases the window and a Yes to restart replaces the
    // board.
    for (const CommandCase& command : commands) {
        for (const AnswerCase& answer : answers) {
            SCOPED_TRACE(::testing::Message() << command.name << ", " << answer.name);
            CloseMainWindow();
            ResetGame();
            OpenMainWindow();
            SetBoard(PlainBoard);
            SetScore(37);
            Pick(3, 3);
            ASSERT_TRUE(Selected);
            const GameState before = State();
            // The picture is taken with the ball picked, so it can be compared after the question
            // closes.
            const QImage boardBefore = GrabBoard();

            QString caption;
            QString question;
            // The handler is registered before the click because the question runs modally inside
            // the click's handling. It reads the caption and text before answering, while the
            // dialog still exists.
            PlayNextModal<TConfirmationDialog>([&](TConfirmationDialog& shown) {
                caption = shown.windowTitle();
                question = shown.QuestionLabel()->text();
                answer.give(shown);
            });
            ClickThroughWindow(*(form.get()->*command.picture));

            EXPECT_EQ(caption, "Confirm");
            EXPECT_EQ(question, command.question);
            // Only a Yes combined with the matching picture may act; every other combination must
            // leave the game untouched.
            const bool restarted = answer.yes && command.picture == &TForm1::Image2;
            const bool quit = answer.yes && command.picture == &TForm1::Image4;
            EXPECT_EQ(form->isVisible(), !quit);
            // The pictures are released exactly when the window closes for a quit, and never on a
            // No or on a restart.
            EXPECT_EQ(form->Pictures().Released(), quit) << "the close handler runs with the close";
            if (restarted) {
                const GameState after = State();
                EXPECT_EQ(BallCount(), 5);
                EXPECT_EQ(after.score, 0);
                EXPECT_EQ(after.scoreText, "0");
                EXPECT_FALSE(after.selected);
                EXPECT_FALSE(after.moving);
                // A restart clears the score but never touches the record line.
                EXPECT_EQ(after.recordText, before.recordText);
                EXPECT_TRUE(ShowsStatusPick());
            } else {
                // For a non-Yes answer the whole snapshot must match, the selection of (3, 3)
                // included.
                EXPECT_EQ(State(), before);
                if (!quit) {
                    // Back in the main window with the keys: the board's focus rectangle shows again.
                    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
                    EXPECT_TRUE(form->DrawGrid1->hasFocus());
                    EXPECT_EQ(GrabBoard(), boardBefore);
                }
            }
        }
    }
}

struct ShortcutCase {
    const char* name;
    QKeyCombination keys;
    TImage* TForm1::*picture;
    const char* question;  // the question asked; none: the help window opens
    const char* announced; // the third key binding field screen readers read
};

// Three commands, each reachable by a key. announced is compared with the third entry of the press
// action's key bindings.
const ShortcutCase Shortcuts[] = {
    {"Ctrl+N", Qt::CTRL | Qt::Key_N, &TForm1::Image2, "Do you really want to restart game?", "<Control>n"},
    {"F1", QKeyCombination(Qt::Key_F1), &TForm1::Image3, nullptr, "F1"},
    {"Ctrl+Q", Qt::CTRL | Qt::Key_Q, &TForm1::Image4, "Do you really want to quit?", "<Control>q"},
};

// Sends the keys to the widget that has the focus, as a real keyboard would. A failing ASSERT here
// only returns from this helper.
void pressKeys(QKeyCombination keys) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, keys.key(), keys.keyboardModifiers());
}

TEST_F(Commands, EachShortcutDoesWhatAClickOnItsPictureDoesWhereverTheFocusIsInTheWindow) {
    // The form is given this help window, so the F1 case can check that the window shown is this
    // very instance.
    TForm3 help;
    form->SetHelpWindow(&help);
    // A key goes to the focused widget first: none of them may keep the shortcut from the window.
    const std::pair<const char*, std::function<QWidget*()>> focusPlaces[] = {
        {"the board", [this] { return static_cast<QWidget*>(form->DrawGrid1); }},
        {"the score box", [this] { return static_cast<QWidget*>(form->Edit1); }},
        {"the record box", [this] { return static_cast<QWidget*>(form->Edit2); }},
        {"the help picture", [this] { return static_cast<QWidget*>(form->Image3); }},
        {"the quit picture", [this] { return static_cast<QWidget*>(form->Image4); }},
    };
    for (const ShortcutCase& shortcut : Shortcuts) {
        // value(2) gives an empty string when fewer than three bindings are reported. The check
        // then fails instead of reading past the list.
        const QStringList bindings = QAccessible::queryAccessibleInterface(form.get()->*shortcut.picture)
                                         ->actionInterface()
                                         ->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(bindings.value(2), QString::fromLatin1(shortcut.announced)) << shortcut.name;
        // Three shortcuts times five focus places gives fifteen runs. The board and the pick are
        // set up again in each run, since a run may move the focus or disturb the game.
        for (const auto& [place, widget] : focusPlaces) {
            SCOPED_TRACE(::testing::Message() << shortcut.name << " on " << place);
            SetBoard(PlainBoard);
            Pick(3, 3);
            // Giving the focus with the tab reason makes the widget behave as it does when the
            // player tabs to it.
            widget()->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(widget()->hasFocus());
            const GameState before = State();

            QString question;
            bool helpShown = false;
            if (shortcut.question != nullptr) {
                PlayNextModal<TConfirmationDialog>([&](TConfirmationDialog& shown) {
                    question = shown.QuestionLabel()->text();
                    // Escape answers No, so the snapshot taken before must still match afterwards.
                    PressKey(Qt::Key_Escape);
                });
            } else {
                PlayNextModal<TForm3>([&](TForm3& shown) {
                    helpShown = &shown == &help;
                    ClickThroughWindow(*shown.BitBtn1);
                });
            }
            pressKeys(shortcut.keys);
            // Lets the focus return to the main window after the modal closes, before the focus is
            // checked.
            QCoreApplication::processEvents();

            if (shortcut.question != nullptr) {
                EXPECT_EQ(question, shortcut.question);
            } else {
                EXPECT_TRUE(helpShown);
            }
            EXPECT_EQ(State(), before);
            EXPECT_TRUE(form->isVisible());
            EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
            EXPECT_TRUE(widget()->hasFocus()) << "the keys come back where they were";
        }
    }
}

// Return on the question opened by a shortcut must act: the first Yes restarts the game (five
// balls, score 0), and the second Yes quits.
TEST_F(Commands, AYesToAShortcutsQuestionActsAsAYesToTheClicksQuestion) {
    SetBoard(PlainBoard);
    SetScore(37);
    form->DrawGrid1->setFocus();
    PlayNextModal<TConfirmationDialog>([](TConfirmationDialog&) { PressKey(Qt::Key_Return); });
    pressKeys(Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(BallCount(), 5);
    EXPECT_EQ(Score, 0);
    EXPECT_TRUE(form->isVisible());

    // pressKeys sends to the focused widget, so the window must be active again before the second
    // shortcut.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    PlayNextModal<TConfirmationDialog>([](TConfirmationDialog&) { PressKey(Qt::Key_Return); });
    pressKeys(Qt::CTRL | Qt::Key_Q);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->Pictures().Released());
}

TEST_F(Commands, TabReachesTheCommandsAfterTheBoxesAndReturnOrSpaceOnOneIsItsClick) {
    TForm3 help;
    form->SetHelpWindow(&help);
    SetBoard(PlainBoard);
    form->DrawGrid1->setFocus();
    // The restart picture is grabbed without the focus. Later grabs compare against it to show
    // whether the focus is drawn.
    const QImage restartUnfocused = Grab(*form->Image2);
    // From the board, six Tabs visit the two boxes, the three pictures, and then the board again.
    // The last Tab proves the order wraps around.
    const std::vector<QWidget*> order{form->Edit1,  form->Edit2,  form->Image2,
                                      form->Image3, form->Image4, form->DrawGrid1};
    for (QWidget* next : order) {
        SCOPED_TRACE(next->accessibleName().toStdString());
        PressKey(Qt::Key_Tab);
        EXPECT_TRUE(next->hasFocus());
        if (next == form->Image2) {
            EXPECT_FALSE(Grab(*form->Image2) == restartUnfocused) << "the focus shows";
        }
    }
    // After the wrap the restart picture must look as it did before it had the focus.
    EXPECT_TRUE(Grab(*form->Image2) == restartUnfocused);

    // Every press below is answered with Escape or closed from the title bar, so the game must
    // stay as it was.
    const GameState before = State();
    const struct {
        TImage* TForm1::*picture;
        Qt::Key key;
        const char* question;
    } presses[] = {
        {&TForm1::Image2, Qt::Key_Return, "Do you really want to restart game?"},
        {&TForm1::Image3, Qt::Key_Space, nullptr},
        {&TForm1::Image4, Qt::Key_Space, "Do you really want to quit?"},
    };
    // Return on restart and Space on help and quit: either key must act as a click on the focused
    // picture.
    for (const auto& press : presses) {
        TImage* picture = form.get()->*press.picture;
        SCOPED_TRACE(picture->accessibleName().toStdString());
        picture->setFocus(Qt::TabFocusReason);
        QString question;
        bool helpShown = false;
        if (press.question != nullptr) {
            PlayNextModal<TConfirmationDialog>([&](TConfirmationDialog& shown) {
                question = shown.QuestionLabel()->text();
                PressKey(Qt::Key_Escape);
            });
        } else {
            PlayNextModal<TForm3>([&](TForm3& shown) {
                helpShown = true;
                shown.windowHandle()->close();
            });
        }
        PressKey(press.key);
        QCoreApplication::processEvents();
        // For the help picture no question is asked, so the captured text must stay empty.
        EXPECT_EQ(question, press.question != nullptr ? QString::fromLatin1(press.question) : QString());
        EXPECT_EQ(helpShown, press.question == nullptr);
        EXPECT_EQ(State(), before);
    }
}

TEST_F(Commands, ADoubleClickOnAPictureOpensOneWindow) {
    TForm3 help;
    form->SetHelpWindow(&help);
    SetBoard(PlainBoard);
    const struct {
        const char* name;
        TImage* TForm1::*picture;
    } pictures[] = {{"restart", &TForm1::Image2}, {"help", &TForm1::Image3}, {"quit", &TForm1::Image4}};
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        // Every window that opens is counted and closed from its title bar, which does nothing.
        int opened = 0;
        // An interval of 0 fires on each pass of the event loop, nested modal loops included.
        // Every visible modal is counted and closed, so if the second click of the double click
        // opened another window, opened would reach 2.
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [&opened] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal->isVisible()) {
                ++opened;
                modal->windowHandle()->close();
            }
        });
        closer.start();
        DoubleClickThroughWindow(*(form.get()->*picture.picture));
        QCoreApplication::processEvents();
        // Stopped before the next case, so it cannot count a window opened by something else.
        closer.stop();
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(Commands, ARestartDropsAScoreAboveTheRecordUnsaved) {
    // The folder starts with a record of 150. The restart must not save the score of 400, neither
    // at once nor later, when the window closes.
    ASSERT_EQ(RecordFileBytes(), "150\r\n");
    SetBoard(PlainBoard);
    SetScore(400);
    PlayNextModal<TConfirmationDialog>([](TConfirmationDialog&) { PressKey(Qt::Key_Return); });
    ClickThroughWindow(*form->Image2);

    EXPECT_EQ(Score, 0);
    EXPECT_EQ(BestScore, 150);
    EXPECT_EQ(form->Edit2->Text(), "Record: 150");
    EXPECT_EQ(RecordFileBytes(), "150\r\n");
    CloseMainWindow();
    EXPECT_EQ(RecordFileBytes(), "150\r\n") << "nothing was left to reach the disk at the close";
}

TEST_F(Commands, ARestartDrawsOnFromTheRunsSequenceWithoutSeedingAgain) {
    SetRandomSource({});
    // Answers Yes to a restart and returns the new board, whose balls come from the generator.
    const auto restart = [this] {
        PlayNextModal<TConfirmationDialog>([](TConfirmationDialog&) { PressKey(Qt::Key_Return); });
        ClickThroughWindow(*form->Image2);
        return State().board;
    };
    // A known point of the one generator of the run; from here its draws can be played again.
    constexpr std::uint32_t KnownState = 4242;
    // Seeding twice at the same state and restarting twice each time must give the same two
    // boards. That holds only if restart draws on without seeding again.
    RandSeed(KnownState);
    const std::string first = restart();
    const std::string second = restart();
    RandSeed(KnownState);
    EXPECT_EQ(restart(), first) << "a restart does not seed the generator";
    EXPECT_EQ(restart(), second);
    // The two boards differ, so the second game continued the sequence the first one left.
    EXPECT_NE(first, second) << "each new game draws on where the last one stopped";
}

TEST_F(Commands, AMoveWalksOnBehindTheRestartQuestionAndOnlyYesStopsIt) {
    const struct {
        const char* answer;
        Qt::Key key;
        bool stops;
    } cases[] = {{"Yes", Qt::Key_Return, true}, {"No", Qt::Key_Escape, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        SetBoard(PlainBoard);
        Pick(0, 0);
        // The path goes (0,0), (0,1), (0,2), (1,2), (2,2), (3,2).
        Pick(3, 2); // five steps: six ticks to land
        ASSERT_TRUE(Moving);
        // One tick before the question opens. The handler adds two more, so three ticks have run
        // while the question is up, and the ball is drawn at (0, 2).
        form->Timer2->Tick();

        std::string walkedTo;
        bool movingBehindTheQuestion = false;
        PlayNextModal<TConfirmationDialog>([&](TConfirmationDialog&) {
            form->Timer2->Tick();
            form->Timer2->Tick();
            movingBehindTheQuestion = Moving;
            walkedTo = CellColour(GrabBoard(), 0, 2);
            PressKey(c.key);
        });
        ClickThroughWindow(*form->Image2);
        EXPECT_TRUE(movingBehindTheQuestion);
        EXPECT_EQ(walkedTo, ColourName(FrameColour(2, 0).rgb())) << "the ball walked on to its third cell";

        const GameState afterAnswer = State();
        // Three more ticks make six in all, enough for the move to land if it was not stopped.
        for (int tick = 0; tick < 3; ++tick) {
            form->Timer2->Tick();
        }
        if (c.stops) {
            EXPECT_EQ(State(), afterAnswer) << "no landing after the restart";
            // After a Yes the restart's fresh game, with five balls, is left as it is by the
            // remaining ticks.
            EXPECT_EQ(BallCount(), 5);
        } else {
            EXPECT_FALSE(Moving);
            ASSERT_EQ(Occupied[3][2], 1);
            EXPECT_EQ(Balls[3][2]->Color, 2);
            // The four balls of the board, one of them moved, plus three added after a landing
            // that made no line.
            EXPECT_EQ(BallCount(), 4 + 3);
        }
    }
}

TEST_F(Commands, TheHelpPictureShowsTheHelpWindowModallyEachTimeAsItWasLeft) {
    TForm3 help;
    form->SetHelpWindow(&help);
    SetBoard(PlainBoard);
    Pick(3, 3);

    int scrolledTo = 0;
    int phaseInsideHelp = 0;
    PlayNextModal<TForm3>([&](TForm3& shown) {
        EXPECT_EQ(&shown, &help);
        // Timer1 still runs while the help window is modal: one tick takes the picked ball's pulse
        // to phase 2.
        form->Timer1->Tick();
        phaseInsideHelp = Balls[3][3]->Phase;
        // The click puts the focus in the text so that PageDown scrolls it.
        ClickThroughWindow(*shown.Memo2->viewport());
        PressKey(Qt::Key_PageDown);
        scrolledTo = shown.Memo2->verticalScrollBar()->value();
        ClickThroughWindow(*shown.BitBtn1);
    });
    ClickThroughWindow(*form->Image3);
    EXPECT_EQ(phaseInsideHelp, 2) << "the picked ball pulses on behind the help window";
    EXPECT_FALSE(help.isVisible());
    ASSERT_GT(scrolledTo, 0);

    int scrolledToAtSecondShowing = 0;
    PlayNextModal<TForm3>([&](TForm3& shown) {
        scrolledToAtSecondShowing = shown.Memo2->verticalScrollBar()->value();
        shown.windowHandle()->close();
    });
    ClickThroughWindow(*form->Image3);
    // The same TForm3 instance is shown again, so its scroll position is kept between showings.
    EXPECT_EQ(scrolledToAtSecondShowing, scrolledTo);
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(Selected) << "help changes nothing in the game";
}

TEST_F(Commands, EveryEndOfAGameShowsTheSameGameOverPictureFromTheTickThenANewGame) {
    constexpr QRgb GameOverColour = 0xFF208040;
    // The game-over window takes its picture when it is created. The file is then overwritten in
    // yellow, so the green shown at every end of a game proves the picture is not read again.
    folder.WriteBmp(PictureFile(pictures::GameOverFile), FilledImage(4, 3, QColor(GameOverColour)));
    const auto gameOver = CreateForm<TForm4>();
    folder.WriteBmp(PictureFile(pictures::GameOverFile), FilledImage(4, 3, Qt::yellow));
    form->SetGameOverWindow(gameOver.get());

    // The record starts at 150. 90 leaves it, 200 beats it and is saved, a second 200 only equals
    // it and is not saved, and 0 leaves 200.
    const struct {
        std::int32_t finalScore;
        const char* recordText;
        const char* recordFile;
    } games[] = {
        {90, "Record: 150", "150\r\n"},
        {200, "Record: 200", "200\r\n"},
        {200, "Record: 200", "200\r\n"}, // equal is not beaten
        {0, "Record: 200", "200\r\n"},
    };
    int game = 0;
    for (const auto& g : games) {
        SCOPED_TRACE(::testing::Message() << "game " << ++game);
        SetBoard(AlmostFullBoard);
        SetScore(g.finalScore);
        // Moves the ball at (7, 8) to (8, 8); one tick starts the walk and the next one lands it.
        Pick(7, 8);
        Pick(8, 8);
        form->Timer2->Tick();

        bool tickReturned = false;
        bool shownFromTheTick = false;
        QString recordTextMeanwhile;
        std::string shownColour;
        PlayNextModal<TForm4>([&](TForm4& shown) {
            // True only if the window shown is this one, shown while the landing tick is still
            // running and after the move has ended.
            shownFromTheTick = &shown == gameOver.get() && !tickReturned && !Moving;
            recordTextMeanwhile = form->Edit2->Text();
            shownColour = ColourName(CentrePixel(*shown.Image1));
            // Clicking the picture dismisses the window, which lets the tick finish and start the
            // new game.
            ClickThroughWindow(*shown.Image1);
        });
        form->Timer2->Tick(); // the landing: two cells free, the game is over
        tickReturned = true;

        EXPECT_TRUE(shownFromTheTick);
        EXPECT_EQ(shownColour, ColourName(GameOverColour));
        EXPECT_EQ(recordTextMeanwhile, g.recordText) << "a beaten record is saved before the picture";
        EXPECT_FALSE(gameOver->isVisible());
        EXPECT_EQ(BallCount(), 5);
        EXPECT_EQ(Score, 0);
        EXPECT_EQ(form->Edit1->Text(), "0");
        EXPECT_EQ(form->Edit2->Text(), g.recordText);
        EXPECT_EQ(RecordFileBytes(), g.recordFile);
        EXPECT_TRUE(ShowsStatusPick());
    }
}

// Another running copy of the game, started before this one's main window: it holds the folder, so
// this copy cannot save while it runs.
std::unique_ptr<OtherCopy> startAnotherCopy() {
    // The outcome of starting the copy is read through StartOutcome(); the test checks it is "ok"
    // before opening the main window.
    return std::make_unique<OtherCopy>([] {
        // A separate program would not hold what this process holds.
        CloseRecordFile();
        return Outcome(ReadRecord);
    });
}

TEST_F(Commands, AFailedSaveAtTheEndOfAGameIsToldThenTheGameGoesOnShowingOnlyTheSavedRecord) {
    folder.WriteBmp(PictureFile(pictures::GameOverFile), FilledImage(4, 3, Qt::green));
    const auto gameOver = CreateForm<TForm4>();
    // Each case gives the report expected at the first end of a game. It also gives the record
    // line and file expected after a game of 200 and after a later game of 180, and the reports
    // the later game adds.
    const struct {
        const char* name;
        bool anotherCopy;
        std::vector<Fault> faults;
        const char* report;
        // After the game that beats the record of 150 with 200, and after the next one, with 180.
        const char* recordText;
        const char* recordFile;
        QStringList laterReports;
    } cases[] = {
        // Not saved: the box keeps the saved record, and the next end of a game tries again.
        {"another copy holds the folder",
         true,
         {},
         "I/O error 32.",
         "Record: 150",
         "150\r\n",
         {"I/O error 32."}},
        // Saved, though perhaps not for a power loss: the box shows it, and 180 does not replace it.
        {"the folder cannot be flushed after the rename",
         false,
         {{Call::Fsync, 2, EIO}},
         "I/O error 1005.",
         "Record: 200",
         "200\r\n",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseMainWindow();
        ResetGame();
        folder.WriteFile("Images/Rec.txt", "150\r\n");
        // Only the first case starts another copy. It keeps running for the whole case, so the
        // second game's save fails in the same way.
        std::unique_ptr<OtherCopy> other = c.anotherCopy ? startAnotherCopy() : nullptr;
        ASSERT_EQ(other ? other->StartOutcome() : "ok", "ok");
        OpenMainWindow();
        form->SetGameOverWindow(gameOver.get());
        // Collects the error reports shown from here on, in order, with their captions.
        RecordedErrors errors;

        // Returns the reports already told when the game-over window appears. This shows the error
        // comes from the tick, before the picture.
        const auto playToTheEnd = [&](std::int32_t finalScore) {
            SetBoard(AlmostFullBoard);
            SetScore(finalScore);
            Pick(7, 8);
            Pick(8, 8);
            form->Timer2->Tick();
            QStringList toldBeforeTheGameOver;
            PlayNextModal<TForm4>([&](TForm4& shown) {
                toldBeforeTheGameOver = errors.Texts();
                ClickThroughWindow(*shown.Image1);
            });
            form->Timer2->Tick(); // the landing: two cells free, the game is over
            return toldBeforeTheGameOver;
        };

        // The faults are active only during the first game. The second game of the fsync case runs
        // without them; its 180 is below the saved 200, so nothing is tried.
        std::optional<FailingCalls> failing;
        failing.emplace(c.faults);
        const QStringList toldBeforeTheGameOver = playToTheEnd(200);
        failing.reset();

        EXPECT_EQ(toldBeforeTheGameOver, QStringList{c.report})
            << "told from the tick, then the game is over";
        EXPECT_EQ(errors.Texts(), QStringList{c.report});
        EXPECT_EQ(errors.Reports().front().caption, RunningApplicationTitle());
        EXPECT_EQ(BallCount(), 5) << "a new game";
        EXPECT_EQ(Score, 0);
        EXPECT_EQ(form->Edit1->Text(), "0");
        EXPECT_TRUE(ShowsStatusPick());
        EXPECT_EQ(form->Edit2->Text(), c.recordText);
        EXPECT_EQ(RecordFileBytes(), c.recordFile);

        playToTheEnd(180);
        // Only the reports after the first one are compared. In the first case the record is still
        // 150, so 180 tries again and fails again.
        EXPECT_EQ(errors.Texts().mid(1), c.laterReports);
        EXPECT_EQ(form->Edit2->Text(), c.recordText);
        EXPECT_EQ(RecordFileBytes(), c.recordFile);
    }
}

} // namespace
} // namespace pellora::testing
