// TForm3: the help and about window. It tells who made the game and how it is played, in two
// read-only text boxes under two headings, beside a picture, above an OK button.
//
// It was laid out for a screen of 120 dots per inch and is fitted to the screen it is built for as
// DesignScale.h describes. It is created once and only hidden when closed, so each showing finds the
// text boxes scrolled, the text selected and the focus where the last one left them.
//
// The window is created at start-up with the others, but its controls are built when it is first
// shown: fitting it to the screen measures its font, and its text boxes lay out their text as they are
// made, which wakes the font database. The splash window, shown first, has no text at all.
#pragma once

#include "platform/BitBtn.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "side_windows/DesignScale.h"

namespace pellora {

class TForm3 : public TForm {
    Q_OBJECT
public:
    // To be fitted to the primary screen's logical density.
    TForm3();
    // To be fitted to a screen of `logicalDpi` dots per inch; 0 or less stands for the design density.
    explicit TForm3(int logicalDpi);

    // Builds, fits and fills in the controls, once; showing the window does it first. Until then the
    // controls below are null and the window has its design size.
    void Build();

    // How much the window was scaled from its design once built; 1 at 120 dots per inch.
    ScaleFactor Scale() const { return scale_; }

    void setVisible(bool visible) override;

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TImage* Image1 = nullptr;
    // OK: closes the window with the OK result. The default button, first in tab order, and the
    // control with the focus when the window is first shown. Esc closes nothing.
    TBitBtn* BitBtn1 = nullptr;
    TMemo* Memo1 = nullptr;
    TMemo* Memo2 = nullptr;

private:
    void fitToScreen();
    void makeControls();
    void layOut();
    void fillIn();
    void mirrorForRightToLeft();

    int logicalDpi_;
    ScaleFactor scale_;
};

// The help window, set when the application creates it; valid until the program ends.
extern TForm3* Form3;

} // namespace pellora
