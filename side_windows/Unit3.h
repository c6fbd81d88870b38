// TForm3: the help and about window. It tells who made the game and how it is played, in two
// read-only text boxes under two headings, beside a picture, above an OK button.
//
// It was laid out for a screen of 120 dots per inch and is fitted to the screen it is built for as
// DesignScale.h describes. It is created once and only hidden when closed, so each showing finds the
// text boxes scrolled, the text selected and the focus where the last one left them.
#pragma once

#include "platform/BitBtn.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "side_windows/DesignScale.h"

#include <QFont>

namespace pellora {

class TForm3 : public TForm {
    Q_OBJECT
public:
    // Fitted to the primary screen's logical density.
    TForm3();
    // Fitted to a screen of `logicalDpi` dots per inch; 0 or less stands for the design density.
    explicit TForm3(int logicalDpi);

    // How much the window was scaled from its design; 1 at 120 dots per inch.
    ScaleFactor Scale() const { return scale_; }

    TLabel* const Label1;
    TLabel* const Label2;
    TImage* const Image1;
    // OK: closes the window with the OK result. The default button, first in tab order, and the
    // control with the focus when the window is first shown. Esc closes nothing.
    TBitBtn* const BitBtn1;
    TMemo* const Memo1;
    TMemo* const Memo2;

private:
    struct Fit {
        QFont windowFont;
        ScaleFactor scale;
    };
    static Fit fitTo(int logicalDpi);
    explicit TForm3(const Fit& fit);

    void layOut();
    void fillIn();

    ScaleFactor scale_;
};

// The help window, set when the application creates it; valid until the program ends.
extern TForm3* Form3;

} // namespace pellora
