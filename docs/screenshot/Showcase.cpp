// The main window over a board of the middle of a game, for the picture at the top of the README.
//
// It is the real window, with the real pictures, on a fixed board that shows all seven colours; a
// random start rarely does.
#include "main_window/Unit1.h"
#include "platform/Application.h"
#include "rules/Game.h"
#include "rules/tools/BoardText.h"

#include <string_view>

namespace {

constexpr pellora::BoardText ShowcaseBoard{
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
    placeBoard(ShowcaseBoard);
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
