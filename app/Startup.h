// The start of a run: the four windows made in their fixed order and wired together, then the
// splash before play. The event loop that follows belongs to the caller.
#pragma once

#include "platform/Application.h"

namespace pellora {

// Creates Form1, Form2, Form3 and Form4 in this order through `application`, so Form1 is the main
// window and its creation sets up the whole game before any other window exists. A failure while a
// window is made is reported in the error box and start-up goes on with the next step. Then gives the
// main window its game-over and help windows and shows the splash modally; returns once the player
// has clicked it away. The main window is still hidden: application.Run() shows it. Before all that it
// names the desktop entry the windows belong to (QGuiApplication::desktopFileName).
void StartPellora(Application& application);

} // namespace pellora
