// Pellora's entry point: the windows are made in a fixed order, then the event loop runs until the
// main window closes.
#include "main_window/Unit1.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    pellora::Application application(argc, argv);

    // The first window made is the main window. Its creation sets up the whole game, before any window
    // is shown.
    application.CreateForm(pellora::Form1);

    // The side windows come next: the splash, the help window and the game-over window, then the
    // splash is shown modally.

    application.Run();
    return 0;
}
