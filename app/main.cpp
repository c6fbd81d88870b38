// Pellora's entry point: the windows are made and the splash is shown, then the event loop runs until
// the main window closes. The command line is not read.
#include "app/Startup.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    pellora::Application application(argc, argv);
    pellora::StartPellora(application);
    application.Run();
    // Closing the main window is the only way out of the loop, and a close that failed has been told
    // to the player already: the run ended as it should.
    return 0;
}
