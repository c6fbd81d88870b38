// The program-wide board model and game state, the pictures lent to the rules, and the view the rules
// talk to.
#include "rules/Game.h"

#include "rules/SilentView.h"

namespace pellora {

std::array<std::array<std::uint8_t, BoardSize>, BoardSize> Occupied{};
std::array<std::array<std::unique_ptr<TBall>, BoardSize>, BoardSize> Balls{};
std::int32_t Score = 0;
std::int32_t BestScore = 0;
std::optional<std::int32_t> PendingRecord;
std::int32_t TurnScore = 0;
bool Selected = false;
std::int32_t SelCol = 0;
std::int32_t SelRow = 0;
bool Moving = false;
std::int32_t PathCount = 0;
RouteArray PathX{};
RouteArray PathY{};
std::int32_t LastCol = 0;
std::int32_t LastRow = 0;
std::array<std::uint8_t, BoardSize> LineMarks{};
bool LineRemoved = false;
BallFrameTable BallFrames{};
const TBitmap* EmptyCellPicture = nullptr;

namespace {

// Until the main window sets itself, nothing is shown and nothing is written.
SilentView silentView;
GameView* currentView = &silentView;

} // namespace

void ResetGame() {
    for (std::int32_t col = 0; col < BoardSize; ++col) {
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            // Cleared before the release, as everywhere, so a repaint never meets a dangling ball.
            Occupied[col][row] = 0;
            Balls[col][row].reset();
        }
    }
    Score = 0;
    BestScore = 0;
    PendingRecord.reset();
    TurnScore = 0;
    Selected = false;
    SelCol = 0;
    SelRow = 0;
    Moving = false;
    PathCount = 0;
    PathX = {};
    PathY = {};
    LastCol = 0;
    LastRow = 0;
    LineMarks = {};
    LineRemoved = false;
}

void SetCellPictures(const TBitmap* emptyCell, const BallFrameTable& ballFrames) {
    EmptyCellPicture = emptyCell;
    BallFrames = ballFrames;
}

void WithdrawCellPictures(const TBitmap* emptyCell, const BallFrameTable& ballFrames) {
    if (EmptyCellPicture == emptyCell) {
        EmptyCellPicture = nullptr;
    }
    for (std::size_t color = 0; color < BallFrames.size(); ++color) {
        for (std::size_t frame = 0; frame < BallFrames[color].size(); ++frame) {
            if (BallFrames[color][frame] == ballFrames[color][frame]) {
                BallFrames[color][frame] = nullptr;
            }
        }
    }
}

void SetBestScore(std::int32_t record) {
    BestScore = record;
}

void SetView(GameView* view) {
    currentView = view != nullptr ? view : &silentView;
}

GameView& View() {
    return *currentView;
}

} // namespace pellora
