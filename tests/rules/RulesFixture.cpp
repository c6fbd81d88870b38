// The recording view, the scripted generator and the board written as text.
#include "RulesFixture.h"

#include "platform/core/Failure.h"
#include "platform/core/Random.h"

#include <cstdio>
#include <stdexcept>

namespace pellora::test {
namespace {

// One byte per fake picture, the last for the empty cell; only the addresses matter.
std::array<unsigned char, ColorCount * FrameCount + 1> frameBytes{};

// Names the status picture for the call log. "?" covers any value outside the three listed.
const char* statusName(StatusPicture picture) {
    switch (picture) {
    case StatusPicture::Pick:
        return "Pick";
    case StatusPicture::Going:
        return "Going";
    case StatusPicture::Picked:
        return "Picked";
    }
    return "?";
}

} // namespace

// Each colour and frame pair picks its own byte. For example, colour 2 frame 1 is byte 2 *
// FrameCount + 1, so equal addresses mean equal pictures.
const TBitmap* fakeFrame(std::int32_t color, std::int32_t frame) {
    return reinterpret_cast<const TBitmap*>(
        &frameBytes[static_cast<std::size_t>(color * FrameCount + frame)]);
}

// The last byte lies past every frame index, so the empty cell never shares an address with a
// frame.
const TBitmap* fakeEmptyCell() {
    return reinterpret_cast<const TBitmap*>(&frameBytes.back());
}

// Maps an address back by searching the whole table. Any address not from it is reported as
// "foreign".
std::string pictureName(const TBitmap* picture) {
    if (picture == nullptr) {
        return "none";
    }
    if (picture == fakeEmptyCell()) {
        return "empty";
    }
    for (std::int32_t color = 0; color < ColorCount; ++color) {
        for (std::int32_t frame = 0; frame < FrameCount; ++frame) {
            if (picture == fakeFrame(color, frame)) {
                return "c" + std::to_string(color) + "f" + std::to_string(frame);
            }
        }
    }
    return "foreign";
}

// The board is checked before the call is logged, and the rows of every repaint are kept for
// comparison.
void RecordingView::RepaintBoard() {
    checkBoard("repaint");
    calls.push_back("repaint");
    repaintedBoards.push_back(boardRows());
}

void RecordingView::DrawCellPicture(std::int32_t col, std::int32_t row, const TBitmap* picture) {
    checkBoard("draw");
    calls.push_back("draw " + std::to_string(col) + "," + std::to_string(row) + " " + pictureName(picture));
}

void RecordingView::SetScoreText(const std::string& text) {
    checkBoard("score");
    calls.push_back("score " + text);
}

void RecordingView::SetRecordText(const std::string& text) {
    checkBoard("record");
    calls.push_back("record " + text);
}

void RecordingView::SetStatusPicture(StatusPicture picture) {
    checkBoard("status");
    calls.push_back(std::string("status ") + statusName(picture));
}

void RecordingView::ShowGameOver() {
    checkBoard("game over");
    calls.push_back("game over");
}

// The save is logged without a board check. It returns false only while failSave is set.
bool RecordingView::SaveRecord(std::int32_t record) {
    calls.push_back("save " + std::to_string(record));
    return !failSave;
}

// The number of calls logged so far marks where the report falls in the call order. TurnReportTest
// compares it with the position of "game over".
void RecordingView::ReportTurn(const TurnReport& report) {
    checkBoard("report");
    reports.push_back(report);
    callsBeforeReport.push_back(calls.size());
    boardsAtReport.push_back(boardRows());
}

// {-1, -1} remains when the call does not start with "draw <col>,<row>".
Cell drawnCell(const std::string& call) {
    Cell cell{-1, -1};
    std::sscanf(call.c_str(), "draw %d,%d", &cell.col, &cell.row);
    return cell;
}

// failSave is reset too, so a failing save set for one row does not leak into the next.
void RecordingView::clear() {
    failSave = false;
    calls.clear();
    repaintedBoards.clear();
    inconsistencies.clear();
    reports.clear();
    callsBeforeReport.clear();
    boardsAtReport.clear();
}

// Each cell's Occupied flag must match whether Balls holds a ball there. Each mismatch is logged
// with the call it happened during, e.g. "draw at 3,4".
void RecordingView::checkBoard(const std::string& during) {
    for (std::int32_t col = 0; col < BoardSize; ++col) {
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            const bool occupied = Occupied[col][row] != 0;
            const bool hasBall = Balls[col][row] != nullptr;
            if (occupied != hasBall) {
                inconsistencies.push_back(during + " at " + std::to_string(col) + "," + std::to_string(row));
            }
        }
    }
}

// The script is installed at construction, so the fixture's generator replaces the game's from the
// start.
ScriptedRandom::ScriptedRandom() {
    install();
}

// The lambda refers to this object, so an empty source is set before it goes away.
ScriptedRandom::~ScriptedRandom() {
    SetRandomSource({});
}

// Starts the new script at its first value and forgets the ranges drawn before.
void ScriptedRandom::set(std::vector<std::int32_t> script) {
    script_ = std::move(script);
    next_ = 0;
    drawnRanges.clear();
}

void ScriptedRandom::install() {
    SetRandomSource([this](std::int32_t n) {
        // Running past the script throws, so a test that draws more than it planned fails instead
        // of looping.
        if (next_ >= script_.size()) {
            throw std::logic_error("a draw of Random(" + std::to_string(n) + ") beyond the script");
        }
        const std::int32_t value = script_[next_++];
        // A scripted value outside 0..n - 1 throws; for example, 9 for Random(9).
        if (value < 0 || value >= n) {
            throw std::logic_error("scripted " + std::to_string(value) + " for Random(" + std::to_string(n) +
                                   ")");
        }
        // Only accepted draws are logged.
        drawnRanges.push_back(n);
        return value;
    });
}

GameSnapshot takeSnapshot() {
    return GameSnapshot{boardRows(), Score,     BestScore, TurnScore, Selected, SelCol,  SelRow,
                        Moving,      PathCount, PathX,     PathY,     LastCol,  LastRow, LineRemoved};
}

void PrintTo(const GameSnapshot& snapshot, std::ostream* out) {
    *out << "score " << snapshot.score << ", best " << snapshot.bestScore << ", turn " << snapshot.turnScore
         << ", selected " << snapshot.selected << " at " << snapshot.selCol << "," << snapshot.selRow
         << ", moving " << snapshot.moving << ", path count " << snapshot.pathCount << ", last "
         << snapshot.lastCol << "," << snapshot.lastRow << ", line removed " << snapshot.lineRemoved;
    for (const std::string& row : snapshot.board) {
        *out << "\n  " << row;
    }
}

std::vector<std::string> rowsOf(const BoardText& board) {
    return {board.begin(), board.end()};
}

// The fake pictures and the recording view are installed before startOver resets the game.
void RulesTest::SetUp() {
    BallFrameTable frames{};
    for (std::int32_t color = 0; color < ColorCount; ++color) {
        for (std::int32_t frame = 0; frame < FrameCount; ++frame) {
            frames[color][frame] = fakeFrame(color, frame);
        }
    }
    SetCellPictures(fakeEmptyCell(), frames);
    SetView(&view);
    startOver();
}

// The picture globals are cleared directly, so no fake address remains once the test ends.
void RulesTest::TearDown() {
    ResetGame();
    SetView(nullptr);
    BallFrames = {};
    EmptyCellPicture = nullptr;
}

// An empty script makes any draw throw until the test sets one.
void RulesTest::startOver() {
    ResetGame();
    view.clear();
    random.set({});
}

void RulesTest::placeBoard(const BoardText& board) {
    ASSERT_NO_THROW(pellora::placeBoard(board));
}

} // namespace pellora::test

namespace pellora {

namespace {

void printCell(Cell cell, std::ostream* out) {
    *out << cell.col << "," << cell.row;
}

} // namespace

// gtest uses this through argument-dependent lookup to print reports in failed expectations.
void PrintTo(const TurnReport& report, std::ostream* out) {
    *out << "colour " << report.color << " from ";
    printCell(report.from, out);
    *out << " to ";
    printCell(report.to, out);
    // newBall holds the index of the new ball that made the line. When it has no value, the moved
    // ball made it.
    for (const TakenLine& line : report.lines) {
        *out << "\n  line of colour " << line.color << ", " << line.points << " points, made by "
             << (line.newBall ? "new ball " + std::to_string(*line.newBall) : std::string("the moved ball"))
             << ":";
        for (const Cell cell : line.cells) {
            *out << " ";
            printCell(cell, out);
        }
    }
    for (const NewBall& ball : report.newBalls) {
        *out << "\n  new ball of colour " << ball.color << " on ";
        printCell(ball.cell, out);
        *out << (ball.madeLine ? ", made a line" : "");
    }
    *out << "\n  " << report.points << " points, score " << report.score
         << (report.gameOver ? ", game over" : "");
}

} // namespace pellora
