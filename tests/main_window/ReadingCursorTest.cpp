// The board read with the reading cursor on a real main window: the keys with Alt walk it without
// touching the game or a pixel of the board, its ring shows where it stands apart, Alt+Return plays the
// cell under it exactly as a press of the mouse, and Alt+R and Alt+C say its row and its column.
#include "tests/main_window/MainWindowFixture.h"
#include "tests/support/AccessibleEvents.h"
#include "tests/support/Printers.h"

#include <QTest>
#include <ostream>
#include <string>
#include <vector>

namespace pellora::testing {
namespace {

// What the game is: the board, the pick, the move, the score.
std::string gameState() {
    std::string state;
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            state += Occupied[col][row] ? static_cast<char>('0' + Balls[col][row]->Color) : '.';
        }
        state += '\n';
    }
    state += "score " + std::to_string(Score) + (Selected ? ", selected " : ", not selected ") +
             std::to_string(SelCol) + "," + std::to_string(SelRow) + (Moving ? ", moving" : "");
    return state;
}

class ReadingCursor : public PlayedMainWindowTest {
protected:
    void Place(const BoardText& rows) {
        SetBoard(rows);
        form->SetStatusPicture(StatusPicture::Pick);
        QCoreApplication::processEvents();
        events.Clear();
    }

    void AltKey(Qt::Key key, Qt::KeyboardModifiers more = {}) {
        QTest::keyClick(form->DrawGrid1, key, Qt::AltModifier | more);
        QCoreApplication::processEvents();
    }

    // Walks the reading cursor to `cell` from the top-left corner, with the keys a player would use.
    void ReadTo(GridCell cell) {
        AltKey(Qt::Key_Home, Qt::ControlModifier);
        for (int col = 0; col < cell.col; ++col) {
            AltKey(Qt::Key_Right);
        }
        for (int row = 0; row < cell.row; ++row) {
            AltKey(Qt::Key_Down);
        }
        ASSERT_EQ(form->DrawGrid1->ReadingCell(), cell);
    }

    // The board's pixels outside `cell`, which the ring leaves alone.
    QImage BoardWithout(GridCell cell) {
        QImage board = GrabBoard();
        QPainter painter(&board);
        painter.fillRect(TDrawGrid::CellRect(cell), Qt::magenta);
        return board;
    }

    AccessibleEvents events;
};

// clang-format off
const BoardText SurveyBoard{"1.......2",
                            ".........",
                            "..3......",
                            ".........",
                            "....4....",
                            ".........",
                            "......5..",
                            ".........",
                            "0.......6"};
// clang-format on

bool showsRing(const QImage& board, GridCell cell) {
    const QRect rect = TDrawGrid::CellRect(cell);
    constexpr int Edge = TDrawGrid::RingEdgeWidth;
    constexpr int Band = TDrawGrid::RingBandWidth;
    const QRgb outer = TDrawGrid::RingEdgeColor.rgb();
    const QRgb band = TDrawGrid::RingColor.rgb();
    // On each side: the outer edge, the band, the inner edge; the middle of the cell as it was.
    const QPoint middle = rect.center();
    const std::vector<std::pair<QPoint, QRgb>> expected{
        {{rect.left(), middle.y()}, outer},
        {{rect.left() + Edge, middle.y()}, band},
        {{rect.left() + Edge + Band, middle.y()}, outer},
        {{rect.right(), middle.y()}, outer},
        {{rect.right() - Edge, middle.y()}, band},
        {{middle.x(), rect.top() + Edge + Band - 1}, band},
        {{middle.x(), rect.bottom() - Edge - Band}, outer},
        {{middle.x(), rect.bottom()}, outer},
    };
    for (const auto& [pixel, colour] : expected) {
        if (board.pixel(pixel) != colour) {
            return false;
        }
    }
    return true;
}

TEST_F(ReadingCursor, ASurveyOfEveryCellChangesNoGameStateAndLeavesEveryPixelOnceBack) {
    Place(SurveyBoard);
    Pick(4, 4); // the picked ball is the current cell, with the focus rectangle on it
    const std::string state = gameState();
    const QImage before = GrabBoard();
    events.Clear();

    // Row by row, to and fro, each key one step onto a cell not yet read.
    ReadTo({0, 0});
    int cellsSeen = 0;
    for (int row = 0; row < BoardSize; ++row) {
        const bool rightwards = row % 2 == 0;
        for (int step = 0; step < BoardSize; ++step) {
            if (step > 0) {
                AltKey(rightwards ? Qt::Key_Right : Qt::Key_Left);
            }
            const GridCell cell{rightwards ? step : BoardSize - 1 - step, row};
            SCOPED_TRACE(::testing::Message() << "at " << cell.col << "," << cell.row);
            ASSERT_EQ(form->DrawGrid1->ReadingCell(), cell);
            ++cellsSeen;
            const QImage board = GrabBoard();
            const bool apart = cell != GridCell{4, 4};
            EXPECT_EQ(showsRing(board, cell), apart);
            QImage expected = before;
            QPainter(&expected).fillRect(TDrawGrid::CellRect(cell), Qt::magenta);
            EXPECT_EQ(BoardWithout(cell), expected) << "the ring changes its own cell alone";
            if (!apart) {
                EXPECT_EQ(board, before) << "on the current cell nothing is drawn";
            }
        }
        if (row + 1 < BoardSize) {
            AltKey(Qt::Key_Down);
        }
    }
    EXPECT_EQ(cellsSeen, BoardSize * BoardSize);
    EXPECT_EQ(gameState(), state);
    EXPECT_TRUE(events.Announcements().empty())
        << "the cursor's cells are told as the focus, nothing is said";
    EXPECT_EQ(events.OfType(QAccessible::Focus).size(), static_cast<std::size_t>(BoardSize * BoardSize))
        << "each cell told once as the cursor reaches it";

    ReadTo({4, 4});
    EXPECT_EQ(GrabBoard(), before);
    EXPECT_EQ(gameState(), state);
    // Back by a plain key instead: the cursor rejoins the current cell, and the game goes on as before.
    ReadTo({7, 2});
    Key(Qt::Key_Up);
    EXPECT_EQ(form->DrawGrid1->ReadingCell(), (GridCell{4, 3}));
    EXPECT_FALSE(showsRing(GrabBoard(), {7, 2}));
}

TEST_F(ReadingCursor, TheRingStaysOverABallThatWalksUnderItAndLeavesWhatTheWalkDrew) {
    Place(SurveyBoard);
    Pick(0, 0);
    Pick(3, 0); // three steps right along the top row
    ASSERT_TRUE(Moving);
    ReadTo({1, 0});
    form->Timer2->Tick(); // the ball shows its first frame on its cell
    form->Timer2->Tick(); // ... then on (1, 0), under the ring
    QImage board = GrabBoard();
    EXPECT_TRUE(showsRing(board, {1, 0}));
    EXPECT_EQ(CellColour(board, 1, 0), ColourName(FrameColour(1, 0).rgb()));

    AltKey(Qt::Key_Left); // the ring onto the cell the ball left
    board = GrabBoard();
    EXPECT_FALSE(showsRing(board, {1, 0}));
    EXPECT_EQ(CellColour(board, 1, 0), ColourName(FrameColour(1, 0).rgb())) << "the walk's drawing is kept";
    EXPECT_TRUE(showsRing(board, {0, 0}));
    EXPECT_EQ(CellColour(board, 0, 0), ColourName(ClearColour.rgb()));

    TicksToLand();
    EXPECT_EQ(Occupied[3][0], 1);
    EXPECT_TRUE(showsRing(GrabBoard(), {0, 0})) << "the repaint at the landing keeps the ring";
}

struct Step {
    GridCell cell;
    const char* what; // what the step is in the game
};

// Each step once by the mouse on one game and once by the reading keys alone on the same game played
// again: the same game, the same words said and the same pixels once the cursor has joined.
TEST_F(ReadingCursor, AltReturnPlaysTheCellUnderTheCursorExactlyAsAPress) {
    const Step steps[] = {
        {{2, 2}, "a pick"},
        {{8, 0}, "another ball picked instead"},
        {{5, 5}, "a move"},
        {{0, 8}, "a pick after the landing"},
        {{0, 0}, "a pick of another ball"},
        {{1, 0}, "a move of one step"},
    };
    struct Seen {
        std::string state;
        std::vector<QString> said;
        QImage board;
        GridCell current;
    };
    const auto play = [&](bool byReadingKeys) {
        std::vector<Seen> seen;
        CloseMainWindow();
        ResetGame();
        UseFixedDraws();
        CreateMainWindow();
        EXPECT_TRUE(ShowActive(*form));
        Place(SurveyBoard);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            events.Clear();
            if (byReadingKeys) {
                ReadTo(step.cell);
                AltKey(Qt::Key_Return);
            } else {
                Pick(step.cell.col, step.cell.row);
            }
            TicksToLand();
            QCoreApplication::processEvents();
            seen.push_back(
                {gameState(), events.Announcements(), GrabBoard(), form->DrawGrid1->CurrentCell()});
            EXPECT_EQ(form->DrawGrid1->ReadingCell(), form->DrawGrid1->CurrentCell());
        }
        return seen;
    };
    const std::vector<Seen> byMouse = play(false);
    const std::vector<Seen> byKeys = play(true);
    ASSERT_EQ(byKeys.size(), byMouse.size());
    for (std::size_t index = 0; index < byMouse.size(); ++index) {
        SCOPED_TRACE(steps[index].what);
        EXPECT_EQ(byKeys[index].state, byMouse[index].state);
        EXPECT_EQ(byKeys[index].said, byMouse[index].said);
        EXPECT_TRUE(byKeys[index].board == byMouse[index].board);
        EXPECT_EQ(byKeys[index].current, byMouse[index].current);
    }
    EXPECT_EQ(byMouse[2].state[5 * (BoardSize + 1) + 5], '2') << "the move took place";
}

TEST_F(ReadingCursor, AltReturnOnAnEmptyCellWithNoWayToItSaysSo) {
    // clang-format off
    Place({"1.1......",
           ".1.......",
           ".........",
           ".........",
           ".........",
           ".....3...",
           ".........",
           ".........",
           "........."});
    // clang-format on
    Pick(5, 5);
    events.Clear();
    ReadTo({0, 0});
    AltKey(Qt::Key_Down);
    AltKey(Qt::Key_Up);
    ReadTo({1, 0});
    AltKey(Qt::Key_Return);
    EXPECT_EQ(events.Announcements(), std::vector<QString>{QStringLiteral("No way to row 1, column 2.")});
    EXPECT_FALSE(Moving);
    EXPECT_TRUE(Selected);
    EXPECT_EQ(form->DrawGrid1->CurrentCell(), (GridCell{1, 0}));
}

struct LineCase {
    const char* name;
    BoardText board;
    GridCell pick;   // a ball picked first, or the cell clicked to make it current
    GridCell cursor; // where the reading cursor reads from
    Qt::Key key;
    const char* sentence;
};

TEST_F(ReadingCursor, AltRAndAltCSayTheCursorsRowAndColumnInOneSentence) {
    // clang-format off
    const BoardText board{"1.2......",
                          ".........",
                          ".1.......",
                          ".........",
                          "......6..",
                          ".........",
                          ".........",
                          ".........",
                          "345601234"};
    const LineCase cases[] = {
        {"a row with a ball among empty cells", board, {8, 8}, {1, 2}, Qt::Key_R,
         "Row 3: empty, column 1; red ball, heart, column 2; empty to column 9."},
        {"a row of empty cells", board, {8, 8}, {4, 3}, Qt::Key_R, "Row 4: empty to column 9."},
        {"a row that starts with a ball", board, {8, 8}, {0, 0}, Qt::Key_R,
         "Row 1: red ball, heart, column 1; empty, column 2; yellow ball, star, column 3; empty to column 9."},
        {"a full row", board, {0, 0}, {3, 8}, Qt::Key_R,
         "Row 9: green ball, plus, column 1; cyan ball, diamond, column 2; dark blue ball, moon, column 3; "
         "violet ball, triangle, column 4; blue ball, ring, column 5; red ball, heart, column 6; "
         "yellow ball, star, column 7; green ball, plus, column 8; cyan ball, diamond, column 9."},
        {"the picked ball", board, {0, 0}, {5, 0}, Qt::Key_R,
         "Row 1: red ball, heart, picked, column 1; empty, column 2; yellow ball, star, column 3; empty to column 9."},
        {"a column", board, {8, 8}, {1, 5}, Qt::Key_C,
         "Column 2: empty to row 2; red ball, heart, row 3; empty to row 8; cyan ball, diamond, row 9."},
        {"a column with a ball in the middle", board, {8, 8}, {6, 0}, Qt::Key_C,
         "Column 7: empty to row 4; violet ball, triangle, row 5; empty to row 8; yellow ball, star, row 9."},
        {"the current cell's column", board, {4, 8}, {4, 8}, Qt::Key_C,
         "Column 5: empty to row 8; blue ball, ring, picked, row 9."},
    };
    // clang-format on
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.board);
        Pick(c.pick.col, c.pick.row);
        const std::string state = gameState();
        const QImage board = GrabBoard();
        if (c.cursor != c.pick) {
            ReadTo(c.cursor);
        }
        const QImage boardWithCursor = GrabBoard();
        events.Clear();
        AltKey(c.key);
        EXPECT_EQ(events.Announcements(), std::vector<QString>{QString::fromUtf8(c.sentence)});
        EXPECT_TRUE(events.OfType(QAccessible::Focus).empty());
        EXPECT_EQ(gameState(), state);
        EXPECT_EQ(GrabBoard(), boardWithCursor);
        if (c.cursor == c.pick) {
            EXPECT_EQ(GrabBoard(), board);
        }
    }
}

TEST_F(ReadingCursor, TheRowAndColumnKeysBelongToTheBoardAlone) {
    Place(SurveyBoard);
    form->Edit1->setFocus();
    QTest::keyClick(form->Edit1, Qt::Key_R, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(events.Announcements().empty());
}

} // namespace
} // namespace pellora::testing
