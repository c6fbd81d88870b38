// Pellora's entry point: the windows are made in a fixed order, the splash is shown, then the event
// loop runs until the main window closes.
#include "main_window/Unit1.h"
#include "platform/Application.h"
#include "side_windows/Unit2.h"
#include "side_windows/Unit3.h"
#include "side_windows/Unit4.h"

int main(int argc, char** argv) {
    pellora::Application application(argc, argv);

    // The first window made is the main window. Its creation sets up the whole game before any window
    // is shown, so it must not reach for the side windows: they do not exist yet.
    application.CreateForm(pellora::Form1);
    application.CreateForm(pellora::Form2);
    application.CreateForm(pellora::Form3);
    application.CreateForm(pellora::Form4);
    pellora::Form1->SetGameOverWindow(pellora::Form4);
    pellora::Form1->SetHelpWindow(pellora::Form3);

    // The logo, then the tutorial, before the board is ever seen.
    pellora::Form2->ShowModal();

    application.Run();
    return 0;
}
