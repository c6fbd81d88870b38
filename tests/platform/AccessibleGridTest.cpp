// The grid as assistive technologies see it: a table of its cells with their places, words and
// rectangles, an answer that can be read for any place asked about, a Press action on each cell that
// is a left press, and the events that tell of the current cell moving and of words that change.
#include "platform/AccessibleGrid.h"
#include "tests/support/AccessibleEvents.h"
#include "tests/support/Printers.h"
#include "tests/support/Windows.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace pellora {
namespace {

using testing::AccessibleEvents;

// Not square, so that rows and columns cannot be swapped unseen.
constexpr int Cols = 5;
// 5 * 3 gives 15 cells, which are children 0 to 14 of the table.
constexpr int Rows = 3;

// The fixture is a 5x3 grid at (10, 15) with a line edit to its right that can take the focus
// away. OnSelectCell logs each request and answers with allowSelection, and OnCellWords reads the
// words map.
class AccessibleGridTest : public ::testing::Test {
protected:
    AccessibleGridTest() {
        window.resize(300, 200);
        // Exactly Cols by Rows cells in size, so any point beyond them is outside the grid.
        grid->setGeometry(10, 15, Cols * TDrawGrid::Pitch, Rows * TDrawGrid::Pitch);
        box->setGeometry(250, 15, 40, 22);
        grid->OnSelectCell = [this](int col, int row, bool& canSelect) {
            calls.push_back({col, row});
            canSelect = allowSelection;
        };
        // operator[] yields an empty QString for a place that has no entry.
        grid->OnCellWords = [this](int col, int row) { return words[std::pair(col, row)]; };
        for (int col = 0; col < Cols; ++col) {
            for (int row = 0; row < Rows; ++row) {
                // For example, column 2 of row 1 reads "cell 2 1".
                words[std::pair(col, row)] = QStringLiteral("cell %1 %2").arg(col).arg(row);
            }
        }
    }

    QAccessibleInterface* table() const { return QAccessible::queryAccessibleInterface(grid); }
    // cellAt takes the row first, while GridCell is written column first.
    QAccessibleInterface* cell(GridCell at) const { return table()->tableInterface()->cellAt(at.row, at.col); }
    // Returns nullopt for a null interface or one that is not a table cell, such as the table
    // itself. Otherwise it returns the place as column and row.
    static std::optional<GridCell> placeOf(QAccessibleInterface* target) {
        if (target == nullptr || target->tableCellInterface() == nullptr) {
            return std::nullopt;
        }
        return GridCell{target->tableCellInterface()->columnIndex(), target->tableCellInterface()->rowIndex()};
    }

    // window is declared before grid and box, so it exists when they are created as its children.
    QWidget window;
    TDrawGrid* grid = new TDrawGrid(&window, Cols, Rows);
    QLineEdit* box = new QLineEdit(&window);
    std::vector<GridCell> calls;
    bool allowSelection = true;
    std::map<std::pair<int, int>, QString> words;
};

TEST_F(AccessibleGridTest, IsATableOfItsCellsEachWithItsPlaceWordsRectangleAndPressAction) {
    window.move(70, 40);
    ASSERT_TRUE(testing::ShowActive(window));
    QAccessibleInterface* grid_ = table();
    ASSERT_NE(grid_, nullptr);
    EXPECT_EQ(grid_->role(), QAccessible::Table);
    ASSERT_NE(grid_->tableInterface(), nullptr);
    EXPECT_EQ(grid_->tableInterface()->columnCount(), Cols);
    EXPECT_EQ(grid_->tableInterface()->rowCount(), Rows);
    ASSERT_EQ(grid_->childCount(), Cols * Rows);
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            SCOPED_TRACE(::testing::PrintToString(GridCell{col, row}));
            QAccessibleInterface* found = cell({col, row});
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->role(), QAccessible::Cell);
            EXPECT_EQ(placeOf(found), (GridCell{col, row}));
            EXPECT_EQ(found->text(QAccessible::Name), words[std::pair(col, row)]);
            // CellRect is in grid coordinates. Mapping its top-left corner to the screen gives the
            // 40x40 rectangle that the cell must report.
            const QRect onScreen(grid->mapToGlobal(TDrawGrid::CellRect({col, row}).topLeft()), QSize(40, 40));
            EXPECT_EQ(found->rect(), onScreen);
            // childAt takes screen coordinates, and the centre of each cell must find that same
            // cell.
            EXPECT_EQ(grid_->childAt(onScreen.center().x(), onScreen.center().y()), found);
            // Children count row by row, and each cell finds its way back to its table.
            const int index = row * Cols + col;
            EXPECT_EQ(grid_->child(index), found);
            EXPECT_EQ(grid_->indexOfChild(found), index);
            EXPECT_EQ(found->parent(), grid_);
            EXPECT_EQ(found->tableCellInterface()->table(), grid_);
            ASSERT_NE(found->actionInterface(), nullptr);
            EXPECT_EQ(found->actionInterface()->actionNames(),
                      QStringList{QAccessibleActionInterface::pressAction()});
        }
    }
    // Index 15 is one past the last cell.
    EXPECT_EQ(grid_->child(Cols * Rows), nullptr);
    // Below the last row: the grid's margin, no cell.
    const QPoint margin = grid->mapToGlobal(QPoint(5, Rows * TDrawGrid::Pitch - 1 + 1));
    EXPECT_EQ(grid_->childAt(margin.x(), margin.y()), nullptr);
}

// Qt's bridge reads the cell interface of whatever cellAt answers, unchecked, for a row's or a
// column's extent and for "is selected": every place has an answer that can be read, and one off the
// board spans nothing, is not selected and is no child of the table.
TEST_F(AccessibleGridTest, EveryQuestionAboutAnyRowAndColumnHasAnAnswerThatCanBeRead) {
    ASSERT_TRUE(testing::ShowActive(window));
    // Makes (3, 1) the current cell, so it is the only place that may answer "is selected".
    QTest::mouseClick(grid, Qt::LeftButton, {}, TDrawGrid::CellRect({3, 1}).center());
    QAccessibleInterface* grid_ = table();
    QAccessibleTableInterface* cells = grid_->tableInterface();
    // From -2 to 11 covers places before the board, on it and well beyond its 5 columns and 3
    // rows.
    for (int row = -2; row <= 11; ++row) {
        for (int col = -2; col <= 11; ++col) {
            SCOPED_TRACE(::testing::PrintToString(GridCell{col, row}));
            const bool onBoard = row >= 0 && row < Rows && col >= 0 && col < Cols;
            QAccessibleInterface* found = cells->cellAt(row, col);
            ASSERT_NE(found, nullptr);
            QAccessibleTableCellInterface* place = found->tableCellInterface();
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->rowExtent(), onBoard ? 1 : 0);
            EXPECT_EQ(place->columnExtent(), onBoard ? 1 : 0);
            EXPECT_EQ(place->isSelected(), row == 1 && col == 3);
            // An off-board place reports -1 for its row and column and spans 0 in each direction.
            EXPECT_EQ(place->rowIndex(), onBoard ? row : -1);
            EXPECT_EQ(place->columnIndex(), onBoard ? col : -1);
            EXPECT_TRUE(place->rowHeaderCells().isEmpty());
            EXPECT_TRUE(place->columnHeaderCells().isEmpty());
            EXPECT_EQ(grid_->indexOfChild(found), onBoard ? row * Cols + col : -1);
            EXPECT_EQ(found->text(QAccessible::Name).isEmpty(), !onBoard);
            EXPECT_EQ(found->parent(), grid_);
            EXPECT_EQ(place->table(), grid_);
        }
        // The row loop variable doubles as a column number here, so descriptions and selection are
        // also asked for columns -2 to 11.
        EXPECT_EQ(cells->rowDescription(row), QString());
        EXPECT_EQ(cells->columnDescription(row), QString());
        EXPECT_FALSE(cells->isRowSelected(row));
        EXPECT_FALSE(cells->isColumnSelected(row));
    }
    // From -2 to 17: two indexes below 0, all 15 children and three past them.
    for (int index = -2; index <= Cols * Rows + 2; ++index) {
        const bool onBoard = index >= 0 && index < Cols * Rows;
        QAccessibleInterface* found = grid_->child(index);
        EXPECT_EQ(found != nullptr, onBoard) << index;
        if (onBoard) {
            EXPECT_EQ(grid_->indexOfChild(found), index);
        }
    }
    EXPECT_EQ(grid_->indexOfChild(nullptr), -1);
    // Neither null nor the table itself is one of its children.
    EXPECT_EQ(grid_->indexOfChild(grid_), -1);
    EXPECT_EQ(cells->selectedCells(), QList<QAccessibleInterface*>{cell({3, 1})});
}

TEST_F(AccessibleGridTest, TheCurrentCellIsTheSelectedAndFocusedOne) {
    ASSERT_TRUE(testing::ShowActive(window));
    // The box holds the focus first, so the click must move the focus to the grid.
    box->setFocus();
    QTest::mouseClick(grid, Qt::LeftButton, {}, TDrawGrid::CellRect({3, 1}).center());
    QAccessibleInterface* current = cell({3, 1});
    EXPECT_EQ(table()->focusChild(), current);
    EXPECT_EQ(table()->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{current});
    EXPECT_TRUE(current->tableCellInterface()->isSelected());
    EXPECT_TRUE(current->state().focused);
    EXPECT_FALSE(cell({0, 0})->state().focused);
    EXPECT_FALSE(cell({0, 0})->tableCellInterface()->isSelected());
    box->setFocus();
    // Once the focus leaves the grid, the cell is no longer focused but remains selected.
    EXPECT_FALSE(current->state().focused);
    EXPECT_TRUE(current->state().selected);
}

// The same steps, once by the mouse on one grid and once by the Press action on another.
TEST_F(AccessibleGridTest, PressActionDoesWhatALeftPressDoes) {
    QWidget otherWindow;
    otherWindow.resize(window.size());
    auto* pressed = new TDrawGrid(&otherWindow, Cols, Rows);
    // A twin grid with the same geometry and its own box, driven only through the Press action.
    pressed->setGeometry(grid->geometry());
    auto* otherBox = new QLineEdit(&otherWindow);
    std::vector<GridCell> pressedCalls;
    pressed->OnSelectCell = [&](int col, int row, bool& canSelect) {
        pressedCalls.push_back({col, row});
        canSelect = allowSelection;
    };
    window.show();
    otherWindow.show();
    box->setFocus();
    // Both boxes take the focus, so neither grid starts with it.
    otherBox->setFocus();

    struct Step {
        GridCell cell;
        bool allowed;
    };
    // The steps press a cell twice, press a cell whose move is refused, and then press two allowed
    // cells. After each step, both grids must have seen the same OnSelectCell calls.
    const Step steps[] = {{{2, 1}, true}, {{2, 1}, true}, {{4, 2}, false}, {{0, 2}, true}, {{4, 0}, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::PrintToString(step.cell));
        allowSelection = step.allowed;
        QTest::mouseClick(grid, Qt::LeftButton, {}, TDrawGrid::CellRect(step.cell).center());
        QAccessible::queryAccessibleInterface(pressed)
            ->tableInterface()
            ->cellAt(step.cell.row, step.cell.col)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(pressedCalls, calls);
        EXPECT_EQ(pressed->CurrentCell(), grid->CurrentCell());
        // Compares whether each grid holds its own window's focus, not the two focus widgets
        // themselves.
        EXPECT_EQ(otherWindow.focusWidget() == pressed, window.focusWidget() == grid);
    }
    // The refused press on (4, 2) left the current cell at (2, 1), and the last two presses moved
    // it on to (4, 0).
    EXPECT_EQ(pressed->CurrentCell(), (GridCell{4, 0}));
    EXPECT_EQ(otherWindow.focusWidget(), pressed);
}

TEST_F(AccessibleGridTest, TheFocusFollowsTheCurrentCellWhenItMoves) {
    ASSERT_TRUE(testing::ShowActive(window));
    grid->setFocus();
    AccessibleEvents events;
    struct Step {
        const char* what;
        std::function<void()> act;
        std::optional<GridCell> focused; // the cell the focus goes to; none: no event at all
    };
    // The steps start at (0, 0). Right moves to (1, 0), Up from row 0 goes nowhere, pressing (3,
    // 2) twice tells only the first press, and a refused Home tells nothing.
    const Step steps[] = {
        {"a key", [&] { QTest::keyClick(grid, Qt::Key_Right); }, GridCell{1, 0}},
        {"a key that leads nowhere", [&] { QTest::keyClick(grid, Qt::Key_Up); }, std::nullopt},
        {"a press", [&] { QTest::mouseClick(grid, Qt::LeftButton, {}, TDrawGrid::CellRect({3, 2}).center()); },
         GridCell{3, 2}},
        {"a press on the current cell", [&] { QTest::mouseClick(grid, Qt::LeftButton, {}, TDrawGrid::CellRect({3, 2}).center()); },
         std::nullopt},
        {"a refused move",
         [&] {
             allowSelection = false;
             QTest::keyClick(grid, Qt::Key_Home);
             allowSelection = true;
         },
         std::nullopt},
        {"the Press action", [&] { cell({0, 1})->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); },
         GridCell{0, 1}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        events.Clear();
        step.act();
        // A step that names no cell must raise no event of any type, not merely no Focus event.
        if (!step.focused) {
            EXPECT_TRUE(events.All().empty());
            continue;
        }
        // A move must be told by exactly one Focus event, which names the new cell.
        ASSERT_EQ(events.All().size(), 1u);
        EXPECT_EQ(events.All()[0].type, QAccessible::Focus);
        EXPECT_EQ(placeOf(events.All()[0].target), step.focused);
    }

    // Back to the grid from elsewhere: the grid, then its current cell.
    box->setFocus();
    events.Clear();
    // The tab reason and the processed events let the grid announce itself and then its current
    // cell, the (0, 1) left by the Press action.
    grid->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const auto focus = events.OfType(QAccessible::Focus);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(placeOf(focus.back().target), (GridCell{0, 1}));
}

// The reading cursor is where the player looks: assistive technologies follow it as the focused cell
// while the current cell stays the selected one, and each of its steps is told once.
TEST_F(AccessibleGridTest, TheFocusFollowsTheReadingCursorWhileTheCurrentCellStaysSelected) {
    ASSERT_TRUE(testing::ShowActive(window));
    // Makes (1, 1) the current cell, which stays selected while the Alt steps move only the
    // reading cursor.
    QTest::mouseClick(grid, Qt::LeftButton, {}, TDrawGrid::CellRect({1, 1}).center());
    AccessibleEvents events;
    struct Step {
        const char* what;
        std::function<void()> act;
        std::optional<GridCell> told; // the cell the focus goes to; none: no event at all
        GridCell focused;             // the cell whose state is focused afterwards
        GridCell selected;
    };
    // Alt+Ctrl+End sends the cursor to (4, 2), the last cell. Alt+Down there is the bottom edge
    // and tells nothing. Ctrl+Up moves no cell but brings the cursor back to the current cell.
    // Alt+Return makes the cursor's cell (0, 1) current.
    const Step steps[] = {
        {"Alt+Right",
         [&] { QTest::keyClick(grid, Qt::Key_Right, Qt::AltModifier); },
         GridCell{2, 1},
         {2, 1},
         {1, 1}},
        {"Alt+Ctrl+End",
         [&] { QTest::keyClick(grid, Qt::Key_End, Qt::AltModifier | Qt::ControlModifier); },
         GridCell{4, 2},
         {4, 2},
         {1, 1}},
        {"Alt+Down at the edge",
         [&] { QTest::keyClick(grid, Qt::Key_Down, Qt::AltModifier); },
         std::nullopt,
         {4, 2},
         {1, 1}},
        {"a plain key that leads nowhere joins them",
         [&] { QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier); },
         GridCell{1, 1},
         {1, 1},
         {1, 1}},
        {"Alt+Home",
         [&] { QTest::keyClick(grid, Qt::Key_Home, Qt::AltModifier); },
         GridCell{0, 1},
         {0, 1},
         {1, 1}},
        {"Alt+Return selects it",
         [&] { QTest::keyClick(grid, Qt::Key_Return, Qt::AltModifier); },
         GridCell{0, 1},
         {0, 1},
         {0, 1}},
        {"Alt+Page Up",
         [&] { QTest::keyClick(grid, Qt::Key_PageUp, Qt::AltModifier); },
         GridCell{0, 0},
         {0, 0},
         {0, 1}},
        {"a press on the current cell joins them",
         [&] {
             QTest::mouseClick(grid, Qt::LeftButton, {}, TDrawGrid::CellRect({0, 1}).center());
         },
         GridCell{0, 1},
         {0, 1},
         {0, 1}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        events.Clear();
        step.act();
        if (!step.told) {
            EXPECT_TRUE(events.All().empty());
        } else {
            ASSERT_EQ(events.All().size(), 1u);
            EXPECT_EQ(events.All()[0].type, QAccessible::Focus);
            EXPECT_EQ(placeOf(events.All()[0].target), step.told);
        }
        // After every step exactly one cell is focused and exactly one is selected, and they
        // differ whenever the cursor is apart from the current cell.
        EXPECT_EQ(placeOf(table()->focusChild()), step.focused);
        EXPECT_EQ(table()->tableInterface()->selectedCells(),
                  QList<QAccessibleInterface*>{cell(step.selected)});
        for (int row = 0; row < Rows; ++row) {
            for (int col = 0; col < Cols; ++col) {
                const GridCell at{col, row};
                EXPECT_EQ(cell(at)->state().focused, at == step.focused) << col << "," << row;
                EXPECT_EQ(cell(at)->state().selected, at == step.selected) << col << "," << row;
            }
        }
    }

    // Back to the grid from elsewhere, with the cursor apart: the focus goes to the reading cursor.
    QTest::keyClick(grid, Qt::Key_Right, Qt::AltModifier);
    box->setFocus();
    events.Clear();
    grid->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const auto focus = events.OfType(QAccessible::Focus);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(placeOf(focus.back().target), (GridCell{1, 1}));
}

TEST_F(AccessibleGridTest, ChangedWordsAreToldOncePerCellAndOnlyWhileSomeoneListens) {
    grid->CheckCellWords(); // nobody listens: nothing noted
    AccessibleEvents events;
    // This change comes before the baseline taken by the next call, so it is never told.
    words[std::pair(1, 2)] = QStringLiteral("changed before anyone listened");
    grid->CheckCellWords(); // the words as they are when listening starts
    EXPECT_TRUE(events.All().empty());

    words[std::pair(4, 0)] = QStringLiteral("four");
    words[std::pair(0, 2)] = QStringLiteral("zero");
    // Two cells change. The test expects them in row order: (4, 0) on row 0 is told before (0, 2)
    // on row 2, even though its column comes later.
    grid->CheckCellWords();
    const auto changes = events.OfType(QAccessible::NameChanged);
    ASSERT_EQ(events.All().size(), 2u);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(placeOf(changes[0].target), (GridCell{4, 0}));
    EXPECT_EQ(placeOf(changes[1].target), (GridCell{0, 2}));
    EXPECT_EQ(changes[0].target->text(QAccessible::Name), QStringLiteral("four"));

    events.Clear();
    // Nothing has changed since the last check, so nothing is told.
    grid->CheckCellWords();
    EXPECT_TRUE(events.All().empty());
}

} // namespace
} // namespace pellora
