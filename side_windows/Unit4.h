// TForm4: the game-over window, shown modally at the end of every game and closed by one click on its
// picture. Its picture is loaded once, when the window is created, and shown at every end of a game.
#pragma once

#include "side_windows/PictureForm.h"

namespace pellora {

class TForm4 : public TPictureForm {
    Q_OBJECT
public:
    // Builds the window hidden, borderless, centred when shown, with an empty picture. FormCreate runs
    // when the window is created through CreateForm.
    TForm4();

    // Loads "Images\GO.bmp" into Image1. A failed load throws; the picture stays empty and a click
    // still closes the window.
    void FormCreate() override;

    // Closes the window, ending its modal showing; it keeps its picture for the next showing.
    void Image1Click() override;
};

// The game-over window, set when the application creates it; valid until the program ends.
extern TForm4* Form4;

} // namespace pellora
