// What every rules test stands on: a view that records each call in order, boards written as nine
// strings of nine characters (rules/tools/BoardText.h), and a generator that follows a script draw by
// draw.
#pragma once

#include "rules/Game.h"
#include "rules/tools/BoardText.h"
#include "rules/tools/ReferenceSearch.h"

#include <array>
#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pellora::test {

// Stand-ins for the ball pictures and the empty cell: distinct addresses that are compared, never read.
const TBitmap* fakeFrame(std::int32_t color, std::int32_t frame);
const TBitmap* fakeEmptyCell();
// "c<colour>f<frame>" for a fake frame, "empty" for the empty cell, "none" for no picture.
std::string pictureName(const TBitmap* picture);

// Records every call as a short line ("repaint", "draw 4,3 c2f0", "score 10", "record 150",
// "status Going", "game over", "save 50"), the board at every repaint, and every moment at which
// the board named a ball that was gone or kept one on an empty cell. Built on GameView itself, not
// on the silent view, so that a new view operation cannot go unrecorded.
class RecordingView final : public GameView {
public:
    void RepaintBoard() override;
    void DrawCellPicture(std::int32_t col, std::int32_t row, const TBitmap* picture) override;
    void SetScoreText(const std::string& text) override;
    void SetRecordText(const std::string& text) override;
    void SetStatusPicture(StatusPicture picture) override;
    void ShowGameOver() override;
    // Logged as "save <record>"; reports a failure (returns false) when failSave is set.
    bool SaveRecord(std::int32_t record) override;
    // Kept in `reports`, apart from `calls`: the call lists pin what is drawn, and a report draws
    // nothing. `callsBeforeReport` holds how many calls came before each, `boardsAtReport` the board.
    void ReportTurn(const TurnReport& report) override;

    void clear();

    bool failSave = false;
    std::vector<std::string> calls;
    std::vector<std::vector<std::string>> repaintedBoards;
    std::vector<std::string> inconsistencies;
    std::vector<TurnReport> reports;
    std::vector<std::size_t> callsBeforeReport;
    std::vector<std::vector<std::string>> boardsAtReport;

private:
    void checkBoard(const std::string& during);
};

// The cell of a call "draw <col>,<row> <picture>" of the recording view.
Cell drawnCell(const std::string& call);

// Replaces the game's generator for its lifetime. Every Random(n) takes the next scripted value
// (which must lie in 0..n - 1) and is logged with its n; running out of script throws, so a test
// that draws more than it planned fails instead of looping.
class ScriptedRandom {
public:
    ScriptedRandom();
    ~ScriptedRandom();
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void set(std::vector<std::int32_t> script);
    // Installs the script as the generator again after something else replaced it.
    void install();

    std::vector<std::int32_t> drawnRanges; // the n of every draw, in order
    std::size_t remaining() const { return script_.size() - next_; }

private:
    std::vector<std::int32_t> script_;
    std::size_t next_ = 0;
};

// Everything of the game state a failed move or a refused route must leave as it was.
struct GameSnapshot {
    std::vector<std::string> board;
    std::int32_t score = 0;
    std::int32_t bestScore = 0;
    std::int32_t turnScore = 0;
    bool selected = false;
    std::int32_t selCol = 0;
    std::int32_t selRow = 0;
    bool moving = false;
    std::int32_t pathCount = 0;
    RouteArray pathX{};
    RouteArray pathY{};
    std::int32_t lastCol = 0;
    std::int32_t lastRow = 0;
    bool lineRemoved = false;

    bool operator==(const GameSnapshot&) const = default;
};
GameSnapshot takeSnapshot();
void PrintTo(const GameSnapshot& snapshot, std::ostream* out);

std::vector<std::string> rowsOf(const BoardText& board);

// A fresh game state with fake pictures lent to the rules, the recording view and the scripted
// generator.
class RulesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Back to an empty board and a clean log, as between the rows of a table.
    void startOver();
    // Puts the balls of `board` on the board without drawing from the script (pellora::placeBoard).
    void placeBoard(const BoardText& board);

    RecordingView view;
    ScriptedRandom random;
};

} // namespace pellora::test

namespace pellora {

// A report as the cells of its lines and its new balls, for the messages of failed expectations.
void PrintTo(const TurnReport& report, std::ostream* out);

} // namespace pellora
