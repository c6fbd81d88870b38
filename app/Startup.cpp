#include "app/Startup.h"

#include "main_window/Unit1.h"
#include "side_windows/Unit2.h"
#include "side_windows/Unit3.h"
#include "side_windows/Unit4.h"

namespace pellora {

void StartPellora(Application& application) {
    // The windows' application id on Wayland, where a window has no icon of its own: the compositor
    // shows the icon of the desktop entry of that name.
    QGuiApplication::setDesktopFileName(QStringLiteral(PELLORA_APP_ID));
    // The first window made is the main window. Its creation sets up the whole game, so it must not
    // reach for the side windows: they do not exist yet. They are handed to it once they do.
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    application.CreateForm(Form3);
    application.CreateForm(Form4);
    Form1->SetGameOverWindow(Form4);
    Form1->SetHelpWindow(Form3);

    // The logo, then the tutorial, before the board is ever seen. The splash is not shown again: the
    // window system need not keep its window for the rest of the run.
    Form2->ShowModal();
    Form2->ReleaseWindowSystemResources();
}

} // namespace pellora
