#include "platform/Application.h"

#include "platform/Language.h"

#include <QTimer>
#include <array>
#include <malloc.h>
#include <string>

namespace pellora {

namespace {

// By then the main window has painted itself, with the fonts of its boxes.
constexpr int StartUpSettledMilliseconds = 1000;

// What Qt is given instead of the command line. Qt keeps referring to it for as long as the
// application lives, so it is kept for the whole run.
struct ProgramNameOnly {
    std::string name;
    int argc = 0;
    std::array<char*, 2> argv{};
};

ProgramNameOnly& programNameOnly() {
    static ProgramNameOnly commandLine;
    return commandLine;
}

int& keepProgramNameOnly(int argc, char** argv) {
    ProgramNameOnly& commandLine = programNameOnly();
    const bool named = argc > 0 && argv != nullptr && argv[0] != nullptr;
    commandLine.name = named ? argv[0] : "";
    commandLine.argc = named ? 1 : 0;
    commandLine.argv = {named ? commandLine.name.data() : nullptr, nullptr};
    return commandLine.argc;
}

} // namespace

// The error box's caption is made from the program's name, which Qt keeps as its first argument.
Application::Application(int& argc, char** argv)
    : QApplication(keepProgramNameOnly(argc, argv), programNameOnly().argv.data()) {
    // Only the main window ends the program; a side window closing last must not.
    setQuitOnLastWindowClosed(false);
    // Before any window is made: every word of every window is in the player's language.
    InstallPlayersCatalogue();
}

Application::~Application() {
    while (!forms_.empty()) {
        forms_.pop_back();
    }
}

void Application::adopt(std::unique_ptr<TForm> form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
        // exit() ends every running loop, nested ones too, and closes no other window on its way.
        connect(mainForm_, &TForm::Closed, this, [] { QCoreApplication::exit(0); });
    }
    forms_.push_back(std::move(form));
}

void Application::Run() {
    if (mainForm_ == nullptr) {
        return;
    }
    mainForm_->show();
    // The player starts on the board, keys included. A window manager would usually hand the keyboard
    // to a new window by itself; without one (a kiosk, a bare X server) nobody else does.
    mainForm_->activateWindow();
    // Start-up leaves holes in the heap where its temporaries were (decoded pictures, the font
    // database as it was built); the allocator keeps such pages for the process unless told.
    QTimer::singleShot(StartUpSettledMilliseconds, this, [] { malloc_trim(0); });
    exec();
}

} // namespace pellora
