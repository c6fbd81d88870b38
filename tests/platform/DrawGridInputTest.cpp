// The board grid's input: which presses and keys ask to select which cell, and where the current cell
// goes afterwards.
#include "platform/DrawGrid.h"
#include "tests/support/Printers.h"
#include "tests/support/Windows.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace pellora {
namespace {

constexpr int Pitch = TDrawGrid::Pitch;

// A nine-by-nine grid of the board's size beside a text box that can take the focus from it.
class GridInput : public ::testing::Test {
protected:
    // The window stays hidden here; only the focus test shows it.
    GridInput() {
        window.resize(500, 400);
        // 371 pixels on each side: nine cells of Pitch end at 368, which leaves pixels 369 and 370
        // as a margin where a press selects nothing.
        grid->setGeometry(10, 15, 371, 371);
        box->setGeometry(400, 15, 80, 22);
        // The handler logs each requested cell and answers with allowSelection, so a test can
        // refuse a selection by clearing that flag before the event.
        grid->OnSelectCell = [this](int col, int row, bool& canSelect) {
            calls.push_back({col, row});
            canSelect = allowSelection;
        };
    }

    // Makes `cell` current by a press, then forgets the call.
    void moveCurrentTo(GridCell cell) {
        // A press on the centre of CellRect(cell) sets the current cell, and the same press also
        // brings the reading cursor to it, which the reading tests rely on.
        QTest::mouseClick(grid, Qt::LeftButton, {}, TDrawGrid::CellRect(cell).center());
        // The test stops here if the press was refused or missed, since every later expectation is
        // measured from this cell; allowSelection must be true when this is called.
        ASSERT_EQ(grid->CurrentCell(), cell);
        // Dropping the set-up request leaves calls holding only what the gesture under test asked
        // for.
        calls.clear();
    }

    QWidget window;
    // Nine columns by nine rows; the window is the parent of both children and deletes them with
    // itself.
    TDrawGrid* grid = new TDrawGrid(&window, 9, 9);
    QLineEdit* box = new QLineEdit(&window);
    // Each OnSelectCell request in order as (col, row), with repeats kept.
    std::vector<GridCell> calls;
    // Read at the moment of each request, so changing it between events changes only the later
    // answers.
    bool allowSelection = true;
};

// ReleaseOnly sends a release with no press before it.
enum class Gesture { Click, DoubleClick, Drag, ReleaseOnly };

struct MouseCase {
    const char* name;
    Gesture gesture;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    QPoint position;
    // Expected requests; when empty, the current cell must stay at (6, 6).
    std::vector<GridCell> calls;
};

TEST_F(GridInput, MouseSelectsOnEveryLeftPressWithoutShiftAndOnNothingElse) {
    // The cases take Pitch as 41: a point selects (x / 41, y / 41), with the line after a cell
    // counted in it. So 4 * 41 + 40 = 204 lies on a line yet is column 4, y 100 is row 2, and 368,
    // the last line, is still (8, 8), while 369 and 370 are margin. A left press with or without
    // Ctrl asks, Shift or another button asks nothing, a double-click asks once, and a drag asks
    // only for the pressed cell.
    const MouseCase cases[] = {
        {"inside a cell", Gesture::Click, Qt::LeftButton, {}, {3 * Pitch + 20, 2 * Pitch + 20}, {{3, 2}}},
        {"on the current cell", Gesture::Click, Qt::LeftButton, {}, {6 * Pitch + 1, 6 * Pitch + 1}, {{6, 6}}},
        {"on a vertical line", Gesture::Click, Qt::LeftButton, {}, {4 * Pitch + 40, 100}, {{4, 2}}},
        {"on a horizontal line", Gesture::Click, Qt::LeftButton, {}, {10, 5 * Pitch + 40}, {{0, 5}}},
        {"on the last crossing of lines", Gesture::Click, Qt::LeftButton, {}, {368, 368}, {{8, 8}}},
        {"in the right margin", Gesture::Click, Qt::LeftButton, {}, {369, 10}, {}},
        {"in the corner of the margins", Gesture::Click, Qt::LeftButton, {}, {370, 370}, {}},
        {"in the bottom margin", Gesture::Click, Qt::LeftButton, {}, {10, 369}, {}},
        {"with Ctrl", Gesture::Click, Qt::LeftButton, Qt::ControlModifier, {60, 60}, {{1, 1}}},
        {"with Shift", Gesture::Click, Qt::LeftButton, Qt::ShiftModifier, {60, 60}, {}},
        {"right button", Gesture::Click, Qt::RightButton, {}, {60, 60}, {}},
        {"middle button", Gesture::Click, Qt::MiddleButton, {}, {60, 60}, {}},
        {"double-click", Gesture::DoubleClick, Qt::LeftButton, {}, {2 * Pitch + 5, 2 * Pitch + 5}, {{2, 2}}},
        {"drag to another cell", Gesture::Drag, Qt::LeftButton, {}, {Pitch + 5, Pitch + 5}, {{1, 1}}},
        {"release alone", Gesture::ReleaseOnly, Qt::LeftButton, {}, {60, 60}, {}},
    };
    for (const MouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from (6, 6); the "on the current cell" case presses there and still
        // expects a request, so a press on the current cell is not skipped.
        moveCurrentTo({6, 6});
        switch (c.gesture) {
        case Gesture::Click:
            QTest::mouseClick(grid, c.button, c.modifiers, c.position);
            break;
        case Gesture::DoubleClick:
            // The real order: press, release, then the second press comes as a double-click.
            QTest::mouseClick(grid, c.button, c.modifiers, c.position);
            // Only one request is expected for the whole double-click, so the double-click event
            // must not ask again after the first press did.
            QTest::mouseDClick(grid, c.button, c.modifiers, c.position);
            QTest::mouseRelease(grid, c.button, c.modifiers, c.position);
            break;
        case Gesture::Drag:
            QTest::mousePress(grid, c.button, c.modifiers, c.position);
            // The move and release land 3 columns right and 2 rows down, in (4, 3); expecting only
            // (1, 1) means neither moving nor releasing selects.
            QTest::mouseMove(grid, c.position + QPoint(3 * Pitch, 2 * Pitch));
            QTest::mouseRelease(grid, c.button, c.modifiers, c.position + QPoint(3 * Pitch, 2 * Pitch));
            break;
        case Gesture::ReleaseOnly:
            QTest::mouseRelease(grid, c.button, c.modifiers, c.position);
            break;
        }
        EXPECT_EQ(calls, c.calls);
        // Every request is granted here, so the current cell ends on the last requested cell, or
        // stays at (6, 6) if none was made.
        EXPECT_EQ(grid->CurrentCell(), c.calls.empty() ? (GridCell{6, 6}) : c.calls.back());
    }
}

// (0, 0) is current at the start. The press at (100, 100) falls in (2, 2), since 100 / 41 = 2; it
// is reported, refused, and (0, 0) stays current.
TEST_F(GridInput, ARefusedSelectionKeepsTheCurrentCell) {
    allowSelection = false;
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(calls, (std::vector<GridCell>{{2, 2}}));
    EXPECT_EQ(grid->CurrentCell(), (GridCell{0, 0}));
}

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    GridCell from;
    std::optional<GridCell> to; // nothing: no call, the current cell stays
};

TEST_F(GridInput, KeysMoveTheCurrentCellAndCallOnlyWhenItMoves) {
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // Arrows move one cell, Home and End go to the row's ends, PageUp and PageDown go to the
    // column's ends, and Ctrl with Left or Right acts as Home or End. Ctrl+Home and Ctrl+End reach
    // the corners, while Shift, Ctrl on PageUp/PageDown and the keypad flag change nothing.
    // Ctrl+Up, Ctrl+Down, Alt and A move nothing, and a key that would leave the cell in place,
    // such as Left at column 0, makes no request.
    const KeyCase cases[] = {
        {Qt::Key_Left, none, {4, 4}, GridCell{3, 4}},
        {Qt::Key_Left, shift, {4, 4}, GridCell{3, 4}},
        {Qt::Key_Left, none, {0, 4}, std::nullopt},
        {Qt::Key_Right, none, {4, 4}, GridCell{5, 4}},
        {Qt::Key_Right, none, {8, 4}, std::nullopt},
        {Qt::Key_Up, none, {4, 4}, GridCell{4, 3}},
        {Qt::Key_Up, none, {4, 0}, std::nullopt},
        {Qt::Key_Down, shift, {4, 4}, GridCell{4, 5}},
        {Qt::Key_Down, none, {4, 8}, std::nullopt},
        {Qt::Key_Home, none, {4, 4}, GridCell{0, 4}},
        {Qt::Key_Home, none, {0, 4}, std::nullopt},
        {Qt::Key_End, none, {4, 4}, GridCell{8, 4}},
        {Qt::Key_PageUp, none, {4, 4}, GridCell{4, 0}},
        {Qt::Key_PageDown, none, {4, 4}, GridCell{4, 8}},
        {Qt::Key_PageDown, none, {4, 8}, std::nullopt},
        {Qt::Key_Left, ctrl, {4, 4}, GridCell{0, 4}},
        {Qt::Key_Right, ctrl, {4, 4}, GridCell{8, 4}},
        {Qt::Key_Right, ctrl | shift, {4, 4}, GridCell{8, 4}},
        {Qt::Key_Up, ctrl, {4, 4}, std::nullopt},
        {Qt::Key_Down, ctrl, {4, 4}, std::nullopt},
        {Qt::Key_PageUp, ctrl, {4, 4}, GridCell{4, 0}},
        {Qt::Key_PageDown, ctrl, {4, 4}, GridCell{4, 8}},
        {Qt::Key_Home, ctrl, {4, 4}, GridCell{0, 0}},
        {Qt::Key_Home, ctrl, {0, 0}, std::nullopt},
        {Qt::Key_End, ctrl, {4, 4}, GridCell{8, 8}},
        {Qt::Key_End, ctrl | shift, {4, 4}, GridCell{8, 8}},
        {Qt::Key_Left, Qt::KeypadModifier, {4, 4}, GridCell{3, 4}},
        {Qt::Key_Left, Qt::AltModifier, {4, 4}, std::nullopt},
        {Qt::Key_A, none, {4, 4}, std::nullopt},
    };
    for (const KeyCase& c : cases) {
        // The key as text, plus the start cell, names the failing case, since several cases share
        // a key.
        SCOPED_TRACE(QKeySequence(QKeyCombination(c.modifiers, c.key)).toString().toStdString());
        SCOPED_TRACE(::testing::Message() << "from " << c.from.col << "," << c.from.row);
        // The press's own request is cleared here, so only the key's request is compared.
        moveCurrentTo(c.from);
        QTest::keyClick(grid, c.key, c.modifiers);
        // Exactly one request when the cell moves, none otherwise.
        EXPECT_EQ(calls, c.to ? std::vector<GridCell>{*c.to} : std::vector<GridCell>{});
        // Requests are granted, so the cell ends at `to`, or stays at `from` when none came.
        EXPECT_EQ(grid->CurrentCell(), c.to.value_or(c.from));
    }
}

struct ReadingKeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    GridCell from; // the current cell, where the reading cursor starts
    GridCell to;   // where the reading cursor goes
};

TEST_F(GridInput, KeysWithAltMoveTheReadingCursorAsThePlainKeysMoveTheCurrentCellAndSelectNothing) {
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    // This ctrl already holds Alt, so these cases are Ctrl+Alt and move the reading cursor as
    // plain Ctrl moves the current cell, Ctrl+Up included.
    const Qt::KeyboardModifiers ctrl = Qt::AltModifier | Qt::ControlModifier;
    // The reading cursor stops at the edges as the current cell does: Alt+Left from column 0 and
    // Alt+Right from column 8 leave it in place. Shift and the keypad flag are ignored, and Alt+A
    // moves nothing.
    const ReadingKeyCase cases[] = {
        {Qt::Key_Left, alt, {4, 4}, {3, 4}},
        {Qt::Key_Left, alt, {0, 4}, {0, 4}},
        {Qt::Key_Right, alt | Qt::ShiftModifier, {4, 4}, {5, 4}},
        {Qt::Key_Right, alt, {8, 4}, {8, 4}},
        {Qt::Key_Up, alt, {4, 4}, {4, 3}},
        {Qt::Key_Down, alt | Qt::KeypadModifier, {4, 4}, {4, 5}},
        {Qt::Key_Home, alt, {4, 4}, {0, 4}},
        {Qt::Key_End, alt, {4, 4}, {8, 4}},
        {Qt::Key_PageUp, alt, {4, 4}, {4, 0}},
        {Qt::Key_PageDown, alt, {4, 4}, {4, 8}},
        {Qt::Key_Left, ctrl, {4, 4}, {0, 4}},
        {Qt::Key_Right, ctrl, {4, 4}, {8, 4}},
        {Qt::Key_Up, ctrl, {4, 4}, {4, 4}},
        {Qt::Key_Home, ctrl, {4, 4}, {0, 0}},
        {Qt::Key_End, ctrl, {4, 4}, {8, 8}},
        {Qt::Key_A, alt, {4, 4}, {4, 4}},
    };
    for (const ReadingKeyCase& c : cases) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(c.modifiers, c.key)).toString().toStdString());
        SCOPED_TRACE(::testing::Message() << "from " << c.from.col << "," << c.from.row);
        // The press puts the reading cursor on `from` too, so each case starts with both cursors
        // together.
        moveCurrentTo(c.from);
        QTest::keyClick(grid, c.key, c.modifiers);
        // An Alt key never asks to select and never moves the current cell; only ReadingCell
        // changes.
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(grid->CurrentCell(), c.from);
        EXPECT_EQ(grid->ReadingCell(), c.to);
    }

    // Each key goes on from where the reading cursor stands, not from the current cell.
    moveCurrentTo({4, 4});
    QTest::keyClick(grid, Qt::Key_Right, alt);
    QTest::keyClick(grid, Qt::Key_Right, alt);
    QTest::keyClick(grid, Qt::Key_Down, alt);
    // From (4, 4), two Alt+Right reach (5, 4) and then (6, 4), and Alt+Down reaches (6, 5);
    // starting each key from the current cell would have ended at (4, 5).
    EXPECT_EQ(grid->ReadingCell(), (GridCell{6, 5}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(GridInput, TheReadingCursorJoinsTheCurrentCellWhenItMovesOrIsPressedAndAltReturnSelectsUnderIt) {
    // allowed is the answer given to the action's request; current and reading are where the two
    // cursors must end.
    struct Case {
        const char* name;
        std::function<void()> act;
        bool allowed;
        std::vector<GridCell> calls;
        GridCell current;
        GridCell reading;
    };
    // Before each: the current cell at (0, 4), the reading cursor two cells to its right.
    const Case cases[] = {
        {"Alt+Return",
         [&] { QTest::keyClick(grid, Qt::Key_Return, Qt::AltModifier); },
         true,
         {{2, 4}},
         {2, 4},
         {2, 4}},
        {"Alt+Enter on the keypad",
         [&] { QTest::keyClick(grid, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier); },
         true,
         {{2, 4}},
         {2, 4},
         {2, 4}},
        {"Alt+Return refused",
         [&] { QTest::keyClick(grid, Qt::Key_Return, Qt::AltModifier); },
         false,
         {{2, 4}},
         {0, 4},
         {2, 4}},
        {"plain Return", [&] { QTest::keyClick(grid, Qt::Key_Return); }, true, {}, {0, 4}, {2, 4}},
        {"Ctrl+Alt+Return",
         [&] { QTest::keyClick(grid, Qt::Key_Return, Qt::AltModifier | Qt::ControlModifier); },
         true,
         {},
         {0, 4},
         {2, 4}},
        {"a plain key", [&] { QTest::keyClick(grid, Qt::Key_Down); }, true, {{0, 5}}, {0, 5}, {0, 5}},
        {"a plain key that leads nowhere",
         [&] { QTest::keyClick(grid, Qt::Key_Left); },
         true,
         {},
         {0, 4},
         {0, 4}},
        {"a press elsewhere",
         [&] {
             QTest::mouseClick(grid, Qt::LeftButton, {}, TDrawGrid::CellRect({7, 7}).center());
         },
         true,
         {{7, 7}},
         {7, 7},
         {7, 7}},
        {"a press on the current cell",
         [&] {
             // A press on the current cell still asks to select it and pulls the reading cursor
             // back from (2, 4).
             QTest::mouseClick(grid, Qt::LeftButton, {}, TDrawGrid::CellRect({0, 4}).center());
         },
         true,
         {{0, 4}},
         {0, 4},
         {0, 4}},
        {"the cell pressed for the grid",
         [&] {
             // Ends like a press: one request, and both cursors go to the cell.
             grid->PressCell({5, 1});
         },
         true,
         {{5, 1}},
         {5, 1},
         {5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before the set-up because a refusing case leaves false behind, and moveCurrentTo
        // needs its press granted.
        allowSelection = true;
        moveCurrentTo({0, 4});
        // Two Alt+Right carry the reading cursor from (0, 4) to (2, 4) while the current cell
        // stays.
        QTest::keyClick(grid, Qt::Key_Right, Qt::AltModifier);
        QTest::keyClick(grid, Qt::Key_Right, Qt::AltModifier);
        ASSERT_EQ(grid->ReadingCell(), (GridCell{2, 4}));
        // Set only now, so a refusal applies to the action alone. Alt+Return, or keypad Alt+Enter,
        // asks for the cell under the reading cursor and moves the current cell there if granted;
        // if refused, both cursors stay. Plain Return and Ctrl+Alt+Return ask nothing. A plain
        // arrow brings the reading cursor back to the current cell even when, like Left at column
        // 0, it moves nothing.
        allowSelection = c.allowed;
        c.act();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(grid->CurrentCell(), c.current);
        EXPECT_EQ(grid->ReadingCell(), c.reading);
    }
}

TEST_F(GridInput, APressTakesTheFocusAndTabPassesItOnWithoutMovingTheCell) {
    // Focus needs a shown, active window; the test stops if ShowActive could not get one.
    ASSERT_TRUE(testing::ShowActive(window));
    box->setFocus();
    // (45, 45) lies in (1, 1), since 45 / 41 = 1, and the press moves the focus from the box to
    // the grid.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(45, 45));
    EXPECT_TRUE(grid->hasFocus());
    calls.clear();
    // Tab is not a move key: it hands the focus on to the box and makes no request.
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(grid->CurrentCell(), (GridCell{1, 1}));
}

} // namespace
} // namespace pellora
