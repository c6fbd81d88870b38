// The rules of Pellora: the board model, the game state, the balls and the operations of a turn.
//
// One board and one game at a time, held in program-wide variables that every part of the game
// reads and writes directly. Nothing here knows a window toolkit: the rules change what the player
// sees only through the GameView interface at the end of this header, which the main window
// implements and the tests replace with a recorder.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pellora {

// A picture of the picture set. The rules only hand references to pictures around; what a
// picture is belongs to the window layer.
class TBitmap;

inline constexpr int BoardSize = 9;
inline constexpr int CellCount = BoardSize * BoardSize;
inline constexpr int ColorCount = 7;
inline constexpr int FrameCount = 3;

// The longest route a 9 × 9 board allows: every other cell empty and in one winding corridor.
inline constexpr int MaxRouteSteps = CellCount - 1;

// Wave labels: 1 at the start, 2..998 reachable, 999 a ball, 1000 and more cut off.
inline constexpr std::int32_t StartLabel = 1;
inline constexpr std::int32_t ObstacleLabel = 999;

inline constexpr int NewBallsPerTurn = 3;
inline constexpr int BallsAtStart = 5;
inline constexpr int MinRunLength = 5;

// A cell in board coordinates (0..8) or, where a function says so, search coordinates (1..9).
struct Cell {
    std::int32_t col = 0;
    std::int32_t row = 0;
    bool operator==(const Cell&) const = default;
};

// Entries numbered 1..MaxRouteSteps as the route search counts them; entry 0 is never used.
using RouteArray = std::array<std::int32_t, MaxRouteSteps + 1>;

// Wave labels indexed [row][column] in search coordinates 1..BoardSize; index 0 is never used.
using WaveGrid = std::array<std::array<std::int32_t, BoardSize + 1>, BoardSize + 1>;

// One ball. Besides its colour and the picture it shows, it carries the working data of its own
// route search. A ball never changes its cell: a move ends with a new ball on the goal.
class TBall {
public:
    // A new ball of a random colour, showing that colour's first frame (phase 1), its route
    // search data all zero. Draws exactly one number from the generator, Random(7), for the colour.
    TBall();

    // Called on the picked ball at (fromCol, fromRow) with the empty goal (toCol, toRow), board
    // coordinates. Finds the shortest route through empty cells; with one, starts the move: the ball
    // shows its first frame again (phase 1), it is no longer picked but moving, the route becomes the
    // walk's (PathX, PathY and PathCount, the route's length) and the goal the cell whose lines are
    // tested at the landing (LastCol, LastRow), and the status picture shows Going.
    // Routes of up to MaxRouteSteps steps are taken; at a tie the route from the goal steps to the
    // first lower neighbour in the order right, down, left, up.
    // Without a route (goal labelled 999 or more, or the goal is the ball's own cell) only this
    // ball's search fields change: RouteX and RouteY keep their old entries and the game state is
    // untouched.
    void TryMove(std::int32_t fromCol, std::int32_t fromRow, std::int32_t toCol, std::int32_t toRow);

    // Labels Wave from the start (prepared by TryMove: 0 empty, 999 ball, 1 start) pass by pass
    // until no cell holds 0. Afterwards a cell reachable through empty cells holds 1 + its distance
    // from the start, a cut-off empty cell 999 + its distance from the nearest ball through cut-off
    // cells. Also stops when no later pass could label the cells still at 0, which only a Wave
    // not prepared this way can bring about (a region of 0 with no label beside it).
    void SpreadWave();

    // Walks back from (col, row), labelled `label`, along labels falling by one, trying the
    // directions right, down, left, up; the first chain that reaches the start fills RouteX/RouteY
    // (entries 1..RouteLength - 1, goal's end first) and sets RouteFound. A cell labelled 999 or
    // more never leads to the start, so from there it returns at once and writes nothing.
    // `stepsX` and `stepsY` hold the steps of the chain so far, entries 1..RouteLength - label; a
    // search starts from empty ones. Requires a Wave labelled by SpreadWave and RouteLength set to
    // the goal's label.
    void TraceRoute(std::int32_t col, std::int32_t row, std::int32_t label, RouteArray stepsX,
                    RouteArray stepsY);

    std::int32_t Color = 0;
    const TBitmap* Picture = nullptr; // one of BallFrames[Color][0..2], never owned
    std::uint8_t Phase = 0;           // 1..3; Picture is BallFrames[Color][Phase - 1]

    std::int32_t RouteLength = 0;
    std::int32_t StartRow = 0;
    std::int32_t StartCol = 0;
    std::int32_t GoalCol = 0;
    std::int32_t GoalRow = 0;
    RouteArray RouteX{};
    RouteArray RouteY{};
    WaveGrid Wave{};
    bool RouteFound = false;
};

// ---- The board model, indexed [Col][Row], Col and Row 0..8 ----

// 0: the cell is empty; 1: a ball stands on it.
extern std::array<std::array<std::uint8_t, BoardSize>, BoardSize> Occupied;
// The board owns its balls. Read only where Occupied is 1; Occupied is cleared before a ball is
// released, so a repaint in between always finds a consistent board.
extern std::array<std::array<std::unique_ptr<TBall>, BoardSize>, BoardSize> Balls;

// ---- The game state ----

extern std::int32_t Score;     // the current game's score
extern std::int32_t BestScore; // the record, as saved: the record box shows it
// A record beaten in a game whose save failed, above BestScore; saved at the next chance.
extern std::optional<std::int32_t> PendingRecord;
extern std::int32_t TurnScore; // the points of the last CheckLines
extern bool Selected;          // a ball is picked and pulses
extern std::int32_t SelCol;    // the picked ball's cell; during a move, its start cell
extern std::int32_t SelRow;
extern bool Moving;            // a move animation is under way
extern std::int32_t PathCount; // walk ticks still to come in the move under way
// The route of the move under way, as TryMove found it, in search coordinates (board + 1): for a move
// of N steps, entries 1 to N from the goal's neighbour back to the start cell. Only the rules read it.
extern RouteArray PathX;
extern RouteArray PathY;
extern std::int32_t LastCol; // the cell CheckLines tests next
extern std::int32_t LastRow;
extern std::array<std::uint8_t, BoardSize> LineMarks; // marks of the line under test
extern bool LineRemoved;                              // the last CheckLines took a run off

// ---- The pictures of the cells, owned by the picture set and lent to the rules ----

using BallFrameTable = std::array<std::array<const TBitmap*, FrameCount>, ColorCount>;

// The ball pictures, [Color][Frame]: a ball takes its picture from here when it is made.
extern BallFrameTable BallFrames;
// The empty cell, drawn where a walking ball has just been.
extern const TBitmap* EmptyCellPicture;

// Lends the rules the pictures of the cells until WithdrawCellPictures; the caller keeps them alive
// until then. Done before the first ball is made, as a ball made before has no picture.
void SetCellPictures(const TBitmap* emptyCell, const BallFrameTable& ballFrames);
// Takes back the pictures lent by SetCellPictures: each one the rules still hold becomes none (the
// view draws nothing for none). A picture the rules no longer hold is left alone, as another owner
// may have lent its own since.
void WithdrawCellPictures(const TBitmap* emptyCell, const BallFrameTable& ballFrames);

// ---- Operations ----

// Puts a ball of random colour on a random empty cell and tests its lines. Draws Random(9) for the
// column, Random(9) for the row, again both until the cell is empty, then Random(7) for the colour.
// Requires at least one empty cell.
void AddRandomBall();

// The result of ScanMarks: the leftmost run of MinRunLength or more marks in LineMarks.
struct RunInfo {
    bool Found = false;
    std::int32_t First = 0;
    std::int32_t Last = 0;
};

// Points for a run of 5, 6, 7, 8 and 9 balls.
inline constexpr std::array<std::int32_t, 5> RunPoints{10, 12, 18, 28, 42};
inline constexpr std::int32_t ManyLinesFactor = 3;

// Tests the row, column and both diagonals through (LastCol, LastRow), which must hold a ball.
// Takes every run of five or more of that ball's colour off (RemoveRun, one board repaint each),
// then the tested ball itself (one more repaint); adds the points (tripled for two lines or more)
// to Score and shows it. Leaves LineRemoved and TurnScore for the caller. Without a run nothing
// changes and nothing is repainted.
void CheckLines();

// Finds the leftmost run of five or more marks in LineMarks; adds its points to TurnScore.
void ScanMarks(RunInfo& info);

// Takes the balls on the Steps + 1 cells from (FirstCol, FirstRow) by (StepCol, StepRow) off the
// board, all but the tested cell; sets LineRemoved; repaints the board.
void RemoveRun(std::int32_t StepCol, std::int32_t StepRow, std::int32_t FirstCol, std::int32_t FirstRow,
               std::int32_t Steps);

// ---- The turn as the player plays it: picks on the board and the ticks of the two animations ----

// A pick of the cell (col, row), board coordinates, by a press or a key. During a move nothing
// happens: the walk and the landing take the moving ball from (SelCol, SelRow), and a second move
// must not start over the first. A ball becomes the picked one, and the status picture shows
// Picked; the one picked before goes back to its first frame (phase 1), not drawn until its cell is
// next painted. An empty cell, with a ball picked, is the goal of TryMove: the move starts when a
// route leads there, and otherwise nothing changes. An empty cell with nothing picked does nothing.
void PickCell(std::int32_t col, std::int32_t row);

// One tick of the pulse: the picked ball steps to its next frame, 1 → 2 → 3 → 1, and is drawn on
// its cell. Nothing without a picked ball.
void PulseStep();

// One tick of the walk. A move of N steps takes N + 1 ticks: the first draws the ball on its own
// cell, each of the next N - 1 draws it on the next cell of its route and the empty cell where it
// was, and the last draws the empty cell there, lands the ball (FinishMove), repaints the whole
// board and shows Pick. The model keeps the ball on its start cell until the landing. Nothing
// without a move under way, so a move stopped by a new game simply ends.
void WalkStep();

// Lands the moving ball on (LastCol, LastRow): a new ball there with the moving ball's looks, the
// old one released, drawn on the goal, lines tested; then three new balls, or the end of the game
// when too few cells are free. What it did goes to the view (ReportTurn) before the game ends.
// Requires Moving, the moving ball on (SelCol, SelRow), the goal empty.
void FinishMove();

// Saves a beaten record, shows the game-over window and waits, then starts a new game. The record to
// save is the better of Score and PendingRecord, when it is strictly above BestScore. Once it is in
// the record file, BestScore and the record box show it and nothing is pending; when the save fails
// (the view has told the player), BestScore and the record box keep the last saved record and the
// record stays pending. The game goes on either way.
void EndGame();

// Tries once more to save PendingRecord, as EndGame saves a record; nothing to do without one. For
// the main window's close, the last chance a run has.
void SavePendingRecord();

// Clears the board, Score 0 and its text, Moving and Selected false, five new balls, status Pick,
// a full repaint. Leaves the record alone.
void NewGame();

// The first game of a run, set up while its window is not shown yet: Score 0, nothing moving, five
// new balls and the status picture Pick; no text and no repaint, as the window shows them when it
// first paints. After SetCellPictures, as each ball takes its picture when it is made.
void StartFirstGame();

// The record the run starts from: the record file's value, or 0 when it could not be read. Shows
// nothing: the record box is the window's to fill, with the line as read, before this.
void SetBestScore(std::int32_t record);

// Puts the board model and the game state back to their program-start values: every ball released,
// every cell empty, every score, flag, coordinate, route entry and mark zero. The lent pictures and
// the view are left alone: they belong to the picture set and the main window, which set them once.
// For tests and for the start of a run.
void ResetGame();

// ---- What a landing did, told to the view in one value ----

// A run of one colour that left the board.
struct TakenLine {
    // Its cells in order: left to right along a row, top to bottom along a column or a diagonal. The
    // ball that made it is one of them.
    std::vector<Cell> cells;
    std::int32_t color = 0;
    // Its own points from RunPoints; lines made by one ball together count ManyLinesFactor times in
    // the turn's points.
    std::int32_t points = 0;
    // Which ball made it: none for the moved ball, else the index of the new ball in
    // TurnReport::newBalls.
    std::optional<std::size_t> newBall;

    std::int32_t length() const { return static_cast<std::int32_t>(cells.size()); }
    bool operator==(const TakenLine&) const = default;
};

// A ball placed after a landing that took nothing off.
struct NewBall {
    Cell cell;
    std::int32_t color = 0;
    // It completed a line and left the board with it: its cell is empty again.
    bool madeLine = false;

    bool operator==(const NewBall&) const = default;
};

// One landing: the move, the lines taken off (the moved ball's first, then the new balls' in the
// order they arrived; one ball's lines as CheckLines takes them: row, column, falling diagonal, rising
// diagonal), the new balls in the order they were placed, and the score.
struct TurnReport {
    Cell from; // where the moved ball stood
    Cell to;   // where it landed
    std::int32_t color = 0;
    std::vector<TakenLine> lines;
    std::vector<NewBall> newBalls;
    std::int32_t points = 0; // everything the landing added to Score
    std::int32_t score = 0;  // Score after it
    bool gameOver = false;   // the landing ends the game: the game-over window comes next

    bool operator==(const TurnReport&) const = default;
};

// ---- What the rules need from the windows ----

enum class StatusPicture { Pick = 0, Going = 1, Picked = 2 };

// Each operation takes effect before it returns.
class GameView {
public:
    // The whole board repainted from the model now.
    virtual void RepaintBoard() = 0;
    // `picture` drawn with its top-left corner at (41·col, 41·row) of the board, at its own size,
    // without consulting the model.
    virtual void DrawCellPicture(std::int32_t col, std::int32_t row, const TBitmap* picture) = 0;
    // The score box shows `text`.
    virtual void SetScoreText(const std::string& text) = 0;
    // The record box shows "Record: " followed by `text`.
    virtual void SetRecordText(const std::string& text) = 0;
    virtual void SetStatusPicture(StatusPicture picture) = 0;
    // What a landing did, once per landing, after the board model and the score have taken it in and
    // before the game-over window when it ends the game. The new balls are in the model then but not
    // drawn: the repaint that shows them follows the landing, after a game-over window the landing
    // opens. A view with nothing to say or show of a turn leaves it alone.
    virtual void ReportTurn(const TurnReport&) {}
    // Shows the game-over window modally and returns when it is closed.
    virtual void ShowGameOver() = 0;
    // Writes `record` to the record file. Returns whether the file now holds it. Never throws: any
    // failure has been told to the player before it returns, even when the record is in the file.
    virtual bool SaveRecord(std::int32_t record) = 0;

protected:
    ~GameView() = default;
};

// The view the rules talk to. Until one is set, a view that shows nothing and saves nothing.
void SetView(GameView* view);
GameView& View();

} // namespace pellora
