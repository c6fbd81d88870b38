// TForm2: the splash window, shown once before the main window. It shows the game's logo; the first
// click on it brings the tutorial, the second closes the window.
#pragma once

#include "side_windows/PictureForm.h"

#include <cstdint>

namespace pellora {

class TForm2 : public TPictureForm {
    Q_OBJECT
public:
    // Builds the window hidden, borderless, centred when shown, with an empty picture. FormCreate runs
    // when the window is created through CreateForm.
    TForm2();

    // ClickCount := 0, then loads "Images\LOgo.bmp" into Image1. A failed load throws; the picture
    // stays empty and clicks work all the same.
    void FormCreate() override;

    // Counts the click. The first loads "Images\Tutorial.bmp" into Image1: a failed load throws, the
    // logo stays and the click is counted all the same, so the next click still closes. The second
    // closes the window, ending its modal showing. Later clicks do nothing.
    void Image1Click() override;

    std::int32_t ClickCount = 0;

private:
    // The tutorial's steps in words, numbered as on the picture, then what a click does.
    static QString tutorialText();
};

// The splash window, set when the application creates it; valid until the program ends.
extern TForm2* Form2;

} // namespace pellora
