// The main window over a board of the middle of a game, for the picture at the top of the README.
//
// It is the real window, with the real pictures, on a fixed board that shows all seven colours; a
// random start rarely does.
#include "main_window/Unit1.h"
#include "platform/Application.h"
#include "rules/Game.h"

#include <array>
#include <memory>
#include <string_view>

namespace {

// '.' an empty cell, a digit the colour of the ball standing there.
constexpr std::array<std::string_view, pellora::BoardSize> ShowcaseBoard{
    "..5......",
    ".1...4...",
    "....33...",
    "2..3.....",
    "..3...6..",
    "......6.0",
    ".4..1.6..",
    "0.....6.2",
    "...5.....",
};
constexpr std::string_view ShowcaseScore = "86";

void placeShowcaseBoard() {
    using namespace pellora;
    for (int col = 0; col < BoardSize; ++col) {
        for (int row = 0; row < BoardSize; ++row) {
            Occupied[col][row] = 0;
            Balls[col][row].reset();
            const char cell = ShowcaseBoard[row][col];
            if (cell == '.') {
                continue;
            }
            auto ball = std::make_unique<TBall>();
            ball->Color = cell - '0';
            ball->Picture = BallFrames[ball->Color][0];
            ball->Phase = 1;
            Balls[col][row] = std::move(ball);
            Occupied[col][row] = 1;
        }
    }
    Score = 86;
    View().SetScoreText(std::string(ShowcaseScore));
    View().RepaintBoard();
}

} // namespace

int main(int argc, char** argv) {
    pellora::Application application(argc, argv);
    application.CreateForm(pellora::Form1);
    placeShowcaseBoard();
    application.Run();
    return 0;
}
