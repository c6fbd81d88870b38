// Play on the main window: the board's picks and the two animation timers, handed to the rules.
#include "main_window/Unit1.h"

namespace pellora {

void TForm1::DrawGrid1SelectCell(int col, int row, bool&) {
    PickCell(col, row);
    noteUnanswered(col, row);
}

void TForm1::Timer1Timer() {
    PulseStep();
}

void TForm1::Timer2Timer() {
    WalkStep();
}

} // namespace pellora
