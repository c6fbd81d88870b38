// The real game, splash and tutorial first, over a board set by hand and a generator with a fixed
// seed: the end-to-end screen reader test reaches a line, three new balls and the end of a game in
// three moves, where a random start would need a whole game of play.
//
// Nothing else differs from the program the player runs: the same start-up, windows and event loop.
// It writes to its standard output what the test holds the screen reader's side against: the board,
// and where the cells are in the main window.
#include "app/Startup.h"
#include "main_window/Unit1Layout.h"
#include "platform/Application.h"
#include "platform/core/CellGeometry.h"
#include "platform/core/Random.h"
#include "rules/Game.h"
#include "rules/tools/BoardText.h"

#include <cstdint>
#include <iostream>
#include <string>

namespace {

// Every cell holds a ball but (4, 0), and no two neighbours have one colour except along the top row,
// where four balls of colour 0 wait for the fifth: (4, 1) moved up onto (4, 0) takes the row off. The
// next move, (5, 0) one cell left, can take nothing off whatever the new balls are, since a line needs
// five balls in a row and the rest of the board never has two alike side by side. After it three
// cells are left free, so the move after that brings the three balls that fill the board.
// clang-format off
constexpr pellora::BoardText StagedBoard{"0000.5601",
                                         "345601234",
                                         "601234560",
                                         "234560123",
                                         "560123456",
                                         "123456012",
                                         "456012345",
                                         "012345601",
                                         "345601234"};
// clang-format on
constexpr std::uint32_t StagedSeed = 20;

} // namespace

int main(int argc, char** argv) {
    pellora::Application application(argc, argv);
    pellora::StartPellora(application);
    pellora::placeBoard(StagedBoard);
    for (const std::string& row : pellora::boardRows()) {
        std::cout << row << '\n';
    }
    const QPoint cells = pellora::Unit1Layout::DrawGrid1Rect.topLeft();
    std::cout << "cells at " << cells.x() << ' ' << cells.y() << ", " << pellora::CellPixels
              << " pixels at a pitch of " << pellora::CellPitch << std::endl;
    pellora::RandSeed(StagedSeed);
    pellora::View().RepaintBoard();
    application.Run();
    return 0;
}
