// Whole runs of the game in one process: start-up through StartPellora, the event loop, and the ways a
// run ends. Every window that comes up is logged as it shows and played as the player would: the
// error box and the question by their buttons and keys, the splash by two clicks.
#include "app/Startup.h"
#include "main_window/Unit1.h"
#include "platform/ErrorReport.h"
#include "platform/core/IoError.h"
#include "platform/MessageDialog.h"
#include "platform/core/Random.h"
#include "record/Record.h"
#include "side_windows/Unit2.h"
#include "side_windows/Unit3.h"
#include "side_windows/Unit4.h"
#include "tests/main_window/MainWindowFixture.h"
#include "tests/support/Children.h"
#include "tests/support/Printers.h"
#include "tests/support/Windows.h"
#include "tests/support/WorkingFolder.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace pellora::testing {
namespace {

// The words a dialog shows: its first label that has any.
QString messageOf(const QWidget& dialog) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            return label->text();
        }
    }
    return {};
}

// A dialog's button as the player finds it, by its caption; none when it has no such button.
QPushButton* buttonCalled(QWidget& dialog, const char* caption) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String(caption)) {
            return button;
        }
    }
    return nullptr;
}

bool isQuestion(const QWidget& window) {
    return window.windowTitle() == QLatin1String(ConfirmationCaption);
}

// Every window that shows, in order: a dialog by its caption and text, a form by its class.
class ShowingLog : public QObject {
public:
    ShowingLog() { qApp->installEventFilter(this); }
    ~ShowingLog() override { qApp->removeEventFilter(this); }

    QStringList Showings;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow()) {
            if (qobject_cast<QDialog*>(widget) != nullptr) {
                Showings << widget->windowTitle() + ": " + messageOf(*widget);
            } else {
                Showings << QString::fromLatin1(widget->metaObject()->className());
            }
        }
        return false;
    }
};

// Plays each modal window when its loop turns and it has become the active window.
class ModalWindows {
public:
    explicit ModalWindows(std::function<void(QWidget&)> play) : play_(std::move(play)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) {
                return;
            }
            if (!QTest::qWaitForWindowActive(modal)) {
                ADD_FAILURE() << "a modal window never became active";
                modal->close();
                return;
            }
            play_(*modal);
        });
        timer_.start();
    }

private:
    std::function<void(QWidget&)> play_;
    QTimer timer_;
};

// The descriptor this process holds on `path`, if any.
std::optional<int> descriptorOn(const std::filesystem::path& path) {
    const std::filesystem::path target = std::filesystem::canonical(path);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) == target && !error) {
            return std::stoi(entry.path().filename().string());
        }
    }
    return std::nullopt;
}

// A ball with an empty cell to its right or below: a move of one step that always has a route.
std::optional<std::pair<GridCell, GridCell>> oneStepMove() {
    for (int col = 0; col < BoardSize; ++col) {
        for (int row = 0; row < BoardSize; ++row) {
            if (Occupied[col][row] == 0) {
                continue;
            }
            if (col + 1 < BoardSize && Occupied[col + 1][row] == 0) {
                return std::pair{GridCell{col, row}, GridCell{col + 1, row}};
            }
            if (row + 1 < BoardSize && Occupied[col][row + 1] == 0) {
                return std::pair{GridCell{col, row}, GridCell{col, row + 1}};
            }
        }
    }
    return std::nullopt;
}

void pick(GridCell cell) {
    ClickThroughWindow(*Form1->DrawGrid1,
                       QPoint(cell.col * TDrawGrid::Pitch + 20, cell.row * TDrawGrid::Pitch + 20));
}

// Ends the game under way with `finalScore`: the last move on a board with two cells free.
void playToTheEndWith(std::int32_t finalScore) {
    PutBoard(*Form1, AlmostFullBoard);
    Score = finalScore;
    Form1->SetScoreText(std::to_string(finalScore));
    pick({7, 8});
    pick({8, 8});
    Form1->Timer2->Tick();
    Form1->Timer2->Tick(); // the landing
}

int ballsOnTheBoard() {
    int balls = 0;
    for (const auto& column : Occupied) {
        for (const std::uint8_t cell : column) {
            balls += cell;
        }
    }
    return balls;
}

// Another copy of the game, already running in the same folder: it has read the record and holds the
// folder until it is killed.
std::unique_ptr<OtherCopy> startAnotherCopy() {
    return std::make_unique<OtherCopy>([] {
        // A separate program would not hold what this process holds.
        CloseRecordFile();
        return Outcome(ReadRecord);
    });
}

class Run : public ::testing::Test {
protected:
    Run() {
        ResetGame();
        WriteImagesFolder(folder);
        folder.WriteBmp(PictureFile(pictures::LogoFile), FilledImage(4, 3, Qt::red));
        folder.WriteBmp(PictureFile(pictures::TutorialFile), FilledImage(4, 3, Qt::blue));
        folder.WriteBmp(PictureFile(pictures::GameOverFile), FilledImage(4, 3, Qt::green));
    }

    ~Run() override {
        windows.reset();
        log.reset();
        application.reset();
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        Form4 = nullptr;
        ResetGame();
    }

    // A fresh application, as the program makes it from a command line of the program's name and
    // `arguments`, with every window logged and played from here on.
    void MakeApplication(const std::vector<std::string>& arguments = {}) {
        commandLine = {"pellora"};
        commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
        argv.clear();
        for (std::string& argument : commandLine) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        argc = static_cast<int>(commandLine.size());
        application = std::make_unique<Application>(argc, argv.data());
        log = std::make_unique<ShowingLog>();
        windows = std::make_unique<ModalWindows>([this](QWidget& window) { play(window); });
    }

    // Runs the event loop with `act` done from inside it once the main window is active. A run that
    // `act` leaves going fails the test and is ended, so it cannot hang.
    void RunPlaying(const std::function<void()>& act) {
        WhenLoopTurns([act] {
            if (!QTest::qWaitForWindowActive(Form1)) {
                ADD_FAILURE() << "the main window never became active";
            } else {
                act();
            }
            WhenLoopTurns([] {
                ADD_FAILURE() << "the run went on";
                QCoreApplication::exit(1);
            });
        });
        application->Run();
    }

    QByteArray RecordFileBytes() const { return folder.ReadFile("Images/Rec.txt"); }

    std::function<void(QWidget&)> answerQuestion = [](QWidget&) { PressKey(Qt::Key_Return); };

    WorkingFolder folder;
    std::unique_ptr<Application> application;
    std::unique_ptr<ShowingLog> log;
    std::unique_ptr<ModalWindows> windows;

private:
    void play(QWidget& window) {
        if (isQuestion(window)) {
            if (answerQuestion) {
                answerQuestion(window);
            } else {
                ADD_FAILURE() << "unexpected question";
                window.close();
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(&window)) {
            ClickThroughWindow(*box->buttons().front());
        } else if (auto* splash = qobject_cast<TForm2*>(&window)) {
            // Two single clicks, apart: not a double click.
            ClickThroughWindow(*splash->Image1, QPoint(100, 100));
            ClickThroughWindow(*splash->Image1, QPoint(200, 150));
        } else if (auto* gameOver = qobject_cast<TForm4*>(&window)) {
            ClickThroughWindow(*gameOver->Image1);
        } else {
            ADD_FAILURE() << "unexpected " << window.metaObject()->className();
            window.close();
        }
    }

    // The command line the application is made from: it must outlive the application.
    std::vector<std::string> commandLine;
    std::vector<char*> argv;
    int argc = 0;
};

TEST_F(Run, AMissingRecordFileIsReportedBeforeTheSplashAndThePlayStillFollows) {
    ASSERT_TRUE(QFile::remove(folder.Path() + "/Images/Rec.txt"));
    MakeApplication();

    StartPellora(*application);
    EXPECT_EQ(log->Showings, (QStringList{"pellora: File not found.", "pellora::TForm2"}));
    EXPECT_EQ(Form2->ClickCount, 2);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form1->isVisible()) << "the loop shows the main window";
    EXPECT_EQ(application->MainForm(), Form1);

    RunPlaying([] {
        EXPECT_EQ(ballsOnTheBoard(), 5);
        EXPECT_EQ(Form1->Edit2->Text(), "Record: 0");
        ClickThroughWindow(*Form1->Image4);
    });
    EXPECT_EQ(log->Showings, (QStringList{"pellora: File not found.", "pellora::TForm2", "pellora::TForm1",
                                          "Confirm: Do you really want to quit?"}));
    EXPECT_FALSE(QFile::exists(folder.Path() + "/Images/Rec.txt")) << "nothing was saved";
}

TEST_F(Run, EndsWhenTheMainWindowClosesWithNothingOfTheGameAfterIt) {
    const std::string closeFailure =
        ErrorBoxText(QString::fromStdString(IoErrorMessage(IoCodeFromErrno(EBADF, "Images/Rec.txt"))))
            .toStdString();
    const struct {
        const char* way;
        bool duringAMove;
        std::function<void()> close;
        std::function<void(QWidget&)> answer;
        QStringList showings; // after the main window's
    } ways[] = {
        {"quit, Enter",
         false,
         [] { ClickThroughWindow(*Form1->Image4); },
         [](QWidget&) { PressKey(Qt::Key_Return); },
         {"Confirm: Do you really want to quit?"}},
        {"quit during a move, Yes clicked",
         true,
         [] { ClickThroughWindow(*Form1->Image4); },
         [](QWidget& question) { ClickThroughWindow(*buttonCalled(question, "&Yes")); },
         {"Confirm: Do you really want to quit?"}},
        {"title bar during a move", true, [] { Form1->windowHandle()->close(); }, {}, {}},
        // The record file's descriptor gone from under it: its close fails, as a failing disk can make
        // it. Nothing opens a file between taking it away and the close, so no other file takes its
        // number meanwhile.
        {"title bar, the record file's close failing",
         false,
         [] {
             const std::optional<int> descriptor = descriptorOn("Images/Rec.txt");
             ASSERT_TRUE(descriptor.has_value()) << "the record file is held open for the run";
             ::close(*descriptor);
             Form1->windowHandle()->close();
         },
         {},
         {QString::fromStdString("pellora: " + closeFailure)}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        ResetGame();
        MakeApplication();
        answerQuestion = way.answer;
        StartPellora(*application);
        log->Showings.clear();

        std::optional<std::pair<GridCell, GridCell>> move;
        RunPlaying([&] {
            if (way.duringAMove) {
                move = oneStepMove();
                ASSERT_TRUE(move.has_value());
                pick(move->first);
                pick(move->second);
                ASSERT_TRUE(Moving);
            }
            way.close();
        });

        EXPECT_EQ(log->Showings, QStringList{"pellora::TForm1"} + way.showings);
        EXPECT_FALSE(Form1->isVisible());
        EXPECT_TRUE(Form1->Pictures().Released());
        const auto occupied = Occupied;
        Form1->Timer1->Tick();
        Form1->Timer2->Tick();
        Form1->Timer2->Tick();
        EXPECT_EQ(Occupied, occupied) << "no landing after the close";
        EXPECT_EQ(RecordFileBytes(), "150\r\n");

        windows.reset();
        log.reset();
        application.reset();
    }
}

TEST_F(Run, NoArgumentChangesTheGame) {
    const QString styleSheet = folder.Path() + "/restyle.qss";
    folder.WriteFile("restyle.qss", "QWidget { background: green; color: white; font-size: 30px; }");
    struct Seen {
        QImage mainWindow;
        QImage question;
        bool yesLeftOfNo = false;
    };
    const auto runWith = [this](const std::vector<std::string>& arguments) {
        Seen seen;
        ResetGame();
        // The same board in every run, so that the windows can be compared pixel for pixel.
        SetRandomSource([engine = std::mt19937(7)](std::int32_t n) mutable {
            return static_cast<std::int32_t>(engine() % static_cast<std::uint32_t>(n));
        });
        MakeApplication(arguments);
        answerQuestion = [&seen](QWidget& question) {
            const QPushButton* yes = buttonCalled(question, "&Yes");
            const QPushButton* no = buttonCalled(question, "&No");
            seen.yesLeftOfNo = yes != nullptr && no != nullptr &&
                               yes->mapToGlobal(QPoint(0, 0)).x() < no->mapToGlobal(QPoint(0, 0)).x();
            seen.question = Grab(question);
            PressKey(Qt::Key_Return);
        };
        StartPellora(*application);
        RunPlaying([&seen] {
            seen.mainWindow = Grab(*Form1);
            ClickThroughWindow(*Form1->Image4);
        });
        windows.reset();
        log.reset();
        application.reset();
        SetRandomSource({});
        return seen;
    };
    const Seen plain = runWith({});
    ASSERT_TRUE(plain.yesLeftOfNo);
    const struct {
        const char* name;
        std::vector<std::string> arguments;
    } cases[] = {
        {"-reverse", {"-reverse"}},
        {"-stylesheet", {"-stylesheet", styleSheet.toStdString()}},
        {"-style", {"-style", "windows"}},
        {"all of them", {"-reverse", "-style=windows", "-stylesheet=" + styleSheet.toStdString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Seen seen = runWith(c.arguments);
        EXPECT_TRUE(seen.yesLeftOfNo);
        EXPECT_TRUE(seen.question == plain.question) << "the question looks as without arguments";
        EXPECT_TRUE(seen.mainWindow == plain.mainWindow) << "the main window looks as without arguments";
    }
}

// Two copies in one folder: the second beats the record while the first runs, and saves it when its
// main window is closed from the title bar after the first has ended.
TEST_F(Run, ARecordBeatenWhileAnotherCopyRunsIsSavedAtTheCloseOnceThatCopyHasEnded) {
    std::unique_ptr<OtherCopy> first = startAnotherCopy();
    ASSERT_EQ(first->StartOutcome(), "ok");
    MakeApplication();
    StartPellora(*application);
    log->Showings.clear();

    RunPlaying([&] {
        playToTheEndWith(200);
        EXPECT_EQ(log->Showings,
                  (QStringList{"pellora::TForm1", "pellora: I/O error 32.", "pellora::TForm4"}));
        EXPECT_EQ(ballsOnTheBoard(), 5) << "a new game";
        EXPECT_EQ(Score, 0);
        EXPECT_EQ(Form1->Edit2->Text(), "Record: 150");
        EXPECT_EQ(RecordFileBytes(), "150\r\n");

        first.reset(); // the first copy ends
        Form1->windowHandle()->close();
    });

    EXPECT_EQ(log->Showings.size(), 3) << "nothing more to tell";
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(RecordFileBytes(), "200\r\n");
}

TEST_F(Run, ARecordThatCannotBeSavedIsTriedAtEveryEndOfAGameAndToldOnceAtTheCloseAndTheProgramEnds) {
    const std::unique_ptr<OtherCopy> other = startAnotherCopy();
    ASSERT_EQ(other->StartOutcome(), "ok");
    MakeApplication();
    StartPellora(*application);
    log->Showings.clear();

    RunPlaying([] {
        playToTheEndWith(200);
        // Below the record, but the pending 200 is tried again.
        playToTheEndWith(90);
        Form1->windowHandle()->close();
    });

    EXPECT_EQ(log->Showings,
              (QStringList{"pellora::TForm1", "pellora: I/O error 32.", "pellora::TForm4",
                           "pellora: I/O error 32.", "pellora::TForm4", "pellora: I/O error 32."}));
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(Form1->Pictures().Released());
    EXPECT_EQ(RecordFileBytes(), "150\r\n");
}

} // namespace
} // namespace pellora::testing
