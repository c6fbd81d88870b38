// The main window as a screen reader meets it: the board as a table of cells in words, a Press on a
// cell that plays exactly as a press of the mouse, and what is told as a turn goes on: the focus on
// the current cell, the cells whose words change, one sentence after each step, and the boxes.
#include "platform/Language.h"
#include "platform/core/Random.h"
#include "tests/main_window/MainWindowFixture.h"
#include "tests/support/AccessibleEvents.h"
#include "tests/support/Printers.h"

#include <QTest>
#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace pellora::testing {
namespace {

// A fixture over the played main window that reaches the board through its accessible table,
// presses cells through the accessibility Press action, and records the accessible events the
// window sends, so each test can clear the record before the step it checks and read only what
// that step told.
class ScreenReader : public PlayedMainWindowTest {
protected:
    // The board as the test writes it, shown and told as the start of a turn.
    void Place(const BoardText& rows) {
        SetBoard(rows);
        // The status picture is set to Pick, so every placed board starts as a fresh turn whatever
        // the previous case left there.
        form->SetStatusPicture(StatusPicture::Pick);
        // Updates queued by setting the board are delivered here, so the Clear below drops them
        // and later checks see only the step under test.
        QCoreApplication::processEvents();
        events.Clear();
    }

    QAccessibleInterface* Board() const { return QAccessible::queryAccessibleInterface(form->DrawGrid1); }
    // The table asks for the row first and the column second, while these helpers take the column
    // first. For example, Cell(3, 5) asks cellAt(5, 3), and that cell is named "row 6, column 4".
    QAccessibleInterface* Cell(int col, int row) const { return Board()->tableInterface()->cellAt(row, col); }
    QString Words(int col, int row) const { return Cell(col, row)->text(QAccessible::Name); }

    // The cell's Press action, then a turn of the event loop, when what it brought is said.
    void Press(int col, int row) {
        // The Press goes through the cell's accessible action interface, not through a mouse event
        // on the grid, which is the path a screen reader takes.
        Cell(col, row)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Without this turn of the loop, what the Press queued would not yet be in the record when
        // the test reads it.
        QCoreApplication::processEvents();
    }

    // The cells, in order, whose names changed, and where the focus went.
    static std::vector<GridCell> CellsOf(const std::vector<AccessibleEventRecord>& records) {
        std::vector<GridCell> cells;
        for (const AccessibleEventRecord& record : records) {
            // Records with no target, or whose target is not a table cell, such as the score box
            // or the status picture, are skipped. The order and any repeats of the cells are kept.
            if (record.target != nullptr && record.target->tableCellInterface() != nullptr) {
                cells.push_back({record.target->tableCellInterface()->columnIndex(),
                                 record.target->tableCellInterface()->rowIndex()});
            }
        }
        return cells;
    }
    // Collected into a set, so a cell renamed twice in one step counts once and the order is lost;
    // tests compare it with sets for that reason.
    std::set<std::pair<int, int>> Renamed() const {
        std::set<std::pair<int, int>> cells;
        for (const GridCell cell : CellsOf(events.OfType(QAccessible::NameChanged))) {
            cells.insert({cell.col, cell.row});
        }
        return cells;
    }

    // The recorder is cleared by Place and by the tests themselves, so it holds only what was sent
    // since the last Clear.
    AccessibleEvents events;
};

// One board to read. picked names a cell to pick first, or is empty for no pick. words pairs a
// cell, given column first, with the exact name it must have.
struct WordsCase {
    const char* name;
    BoardText board;
    std::optional<GridCell> picked;
    std::vector<std::pair<GridCell, const char*>> words;
};

TEST_F(ScreenReader, TheBoardIsATableOfNineByNineCellsEachSayingWhatItHoldsAndWhere) {
    // The board is one table named Board, with 81 children: one for each cell of the nine by nine
    // grid.
    EXPECT_EQ(Board()->text(QAccessible::Name), QStringLiteral("Board"));
    EXPECT_EQ(Board()->role(), QAccessible::Table);
    EXPECT_EQ(Board()->tableInterface()->rowCount(), 9);
    EXPECT_EQ(Board()->tableInterface()->columnCount(), 9);
    EXPECT_EQ(Board()->childCount(), 81);
    // clang-format off
    const WordsCase cases[] = {
        {"empty", EmptyBoard, std::nullopt,
         {{{0, 0}, "empty, row 1, column 1"}, {{8, 8}, "empty, row 9, column 9"},
          {{3, 5}, "empty, row 6, column 4"}}},
        {"every colour", {"0123456..",
                          ".........",
                          ".........",
                          ".........",
                          ".........",
                          ".........",
                          ".........",
                          ".........",
                          "........6"}, std::nullopt,
         {{{0, 0}, "blue ball, ring, row 1, column 1"}, {{1, 0}, "red ball, heart, row 1, column 2"},
          {{2, 0}, "yellow ball, star, row 1, column 3"}, {{3, 0}, "green ball, plus, row 1, column 4"},
          {{4, 0}, "cyan ball, diamond, row 1, column 5"}, {{5, 0}, "dark blue ball, moon, row 1, column 6"},
          {{6, 0}, "violet ball, triangle, row 1, column 7"}, {{7, 0}, "empty, row 1, column 8"},
          {{8, 8}, "violet ball, triangle, row 9, column 9"}}},
        {"picked", {".........",
                    ".........",
                    ".........",
                    "..1......",
                    ".........",
                    ".....1...",
                    ".........",
                    ".........",
                    "........."}, GridCell{2, 3},
         {{{2, 3}, "red ball, heart, picked, row 4, column 3"}, {{5, 5}, "red ball, heart, row 6, column 6"}}},
    };
    // clang-format on
    for (const WordsCase& test : cases) {
        // Failures name the case, since all three run in the same test.
        SCOPED_TRACE(test.name);
        Place(test.board);
        if (test.picked) {
            // In the picked case both red balls hold the same colour, but only the picked one at
            // column 3, row 4 gains the word "picked".
            Pick(test.picked->col, test.picked->row);
        }
        for (const auto& [cell, words] : test.words) {
            // The cell is printed with a failure, so a wrong name shows which cell it came from.
            EXPECT_EQ(Words(cell.col, cell.row), QString::fromLatin1(words)) << ::testing::PrintToString(cell);
        }
    }
}

// What the player sees and what the rules hold after each step, once played by the mouse and once by
// the cells' Press actions.
struct Step {
    // The colour name of the status picture's top-left pixel, which is how the step reads what the
    // picture shows.
    std::string status;
    bool selected;
    GridCell picked;
    bool moving;
    std::vector<std::string> board;
    std::int32_t score;
    bool boardHasFocus;
    // A grab of the board, compared pixel for pixel between the two runs.
    QImage pixels;
};

TEST_F(ScreenReader, APressOnACellPicksAndMovesExactlyAsALeftPressOfTheMouse) {
    // clang-format off
    constexpr BoardText Start{"2........",
                              "....3....",
                              "....3....",
                              "....3....",
                              "....3....",
                              "3........",
                              ".........",
                              "........1",
                              ".......1."};
    // clang-format on
    // A move that brings three new balls, another ball picked, a cell it cannot reach, then a line.
    const std::vector<GridCell> presses{{0, 0}, {0, 2}, {0, 5}, {8, 8}, {4, 5}};
    // Both runs go through the same steps from the same state. ResetGame and UseFixedDraws come
    // first in each run, so the new balls brought by the second press fall alike, and only the way
    // of pressing differs.
    const auto play = [&](const std::function<void(GridCell)>& press) {
        std::vector<Step> steps;
        ResetGame();
        UseFixedDraws();
        Place(Start);
        form->Edit1->setFocus(); // the press itself must bring the focus to the board
        for (const GridCell cell : presses) {
            press(cell);
            // A move started by the press runs to its landing here, so the recorded step shows the
            // finished turn.
            TicksToLand();
            steps.push_back({ColourName(form->Image1->Picture().Image().pixel(0, 0)), Selected,
                             {SelCol, SelRow}, Moving, boardRows(), Score, form->DrawGrid1->hasFocus(),
                             GrabBoard()});
        }
        return steps;
    };
    const std::vector<Step> byMouse = play([&](GridCell cell) { Pick(cell.col, cell.row); });
    const std::vector<Step> byPress = play([&](GridCell cell) { Press(cell.col, cell.row); });
    // Checked before the loop indexes both runs by the same step.
    ASSERT_EQ(byPress.size(), byMouse.size());
    for (std::size_t step = 0; step < byMouse.size(); ++step) {
        const Step& mouse = byMouse[step];
        const Step& pressed = byPress[step];
        SCOPED_TRACE("after press " + std::to_string(step + 1));
        EXPECT_EQ(pressed.status, mouse.status);
        EXPECT_EQ(pressed.selected, mouse.selected);
        EXPECT_EQ(pressed.picked, mouse.picked);
        EXPECT_EQ(pressed.moving, mouse.moving);
        EXPECT_EQ(pressed.board, mouse.board);
        EXPECT_EQ(pressed.score, mouse.score);
        EXPECT_EQ(pressed.boardHasFocus, mouse.boardHasFocus);
        EXPECT_TRUE(pressed.pixels == mouse.pixels);
    }
    // Tracing the presses: the blue-red pair at column 1, row 1 is picked and sent down, cell (8,
    // 8) is shut in by two balls and cannot be reached, and the last press sends the ball from
    // column 1, row 6 to column 5, row 6, under four like balls, which makes a column of five for
    // 10 points.
    EXPECT_EQ(byPress.back().score, 10) << "the line of five";
    EXPECT_TRUE(byPress.back().boardHasFocus);
}

TEST_F(ScreenReader, TheFocusFollowsTheCurrentCellAndAPickRenamesItsCellAndIsSaid) {
    // clang-format off
    Place({".1.......",
           ".........",
           ".........",
           ".........",
           ".........",
           ".........",
           ".........",
           ".........",
           "........."});
    // clang-format on
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    // The current cell is already on the top row, so this press moves nothing and sends no focus
    // event; the list below holds only two cells.
    Key(Qt::Key_Up); // nowhere to go
    // Focus goes first to column 1, row 2, then back to column 1, row 1, one event per real move.
    EXPECT_EQ(CellsOf(events.OfType(QAccessible::Focus)), (std::vector<GridCell>{{0, 1}, {0, 0}}));
    EXPECT_TRUE(Renamed().empty());
    EXPECT_TRUE(events.Announcements().empty()) << "moving over the board says only the cells";

    events.Clear();
    Key(Qt::Key_Right); // onto the ball: the move picks it
    EXPECT_EQ(CellsOf(events.OfType(QAccessible::Focus)), (std::vector<GridCell>{{1, 0}}));
    // Only the newly current cell changes its name, since only it gains the word "picked".
    EXPECT_EQ(Renamed(), (std::set<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(Words(1, 0), QStringLiteral("red ball, heart, picked, row 1, column 2"));
    EXPECT_EQ(events.Announcements(), std::vector<QString>{QStringLiteral("Ball picked, red ball, heart.")});
    // The status picture's accessible name follows the sentence's opening words.
    EXPECT_EQ(form->Image1->accessibleName(), QStringLiteral("Ball picked"));

    events.Clear();
    // Timer1 drives the pulse of the picked ball; four of its ticks must send no event at all.
    for (int tick = 0; tick < 4; ++tick) {
        form->Timer1->Tick();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(events.All().empty()) << "the pulse says nothing";
}

TEST_F(ScreenReader, AMoveIsSaidWhenItStartsAndWhatItBroughtWhenItLands) {
    // clang-format off
    Place({"3........",
           ".........",
           ".........",
           ".........",
           ".........",
           ".........",
           ".........",
           ".........",
           "........."});
    // clang-format on
    Pick(0, 0);
    events.Clear();
    Pick(0, 3);
    EXPECT_EQ(events.Announcements(), std::vector<QString>{QStringLiteral("Ball moving.")});
    // The start cell loses "picked" when the move begins; the goal is not renamed until the ball
    // arrives.
    EXPECT_EQ(Renamed(), (std::set<std::pair<int, int>>{{0, 0}})) << "no longer picked";
    EXPECT_EQ(form->Image1->accessibleName(), QStringLiteral("Ball moving"));

    events.Clear();
    form->Timer2->Tick();
    form->Timer2->Tick();
    form->Timer2->Tick();
    QCoreApplication::processEvents();
    // Three ticks of Timer2 must leave the ball still on its way, or the silence checked below
    // would prove nothing.
    ASSERT_TRUE(Moving);
    EXPECT_TRUE(events.All().empty()) << "the walk says nothing on its way";

    const std::vector<std::string> before = boardRows();
    TicksToLand();
    std::set<std::pair<int, int>> arrived;
    const std::vector<std::string> after = boardRows();
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            // A new ball is a cell that was empty before and holds a ball after. The goal at
            // column 1, row 4 is left out, since the moved ball fills it, and the emptied start
            // was never empty before.
            if (before[row][col] == '.' && after[row][col] != '.' && !(col == 0 && row == 3)) {
                arrived.insert({col, row});
            }
        }
    }
    ASSERT_EQ(arrived.size(), 3u);
    // The expected renames are the three new balls plus the start and the goal of the move.
    std::set<std::pair<int, int>> renamed = arrived;
    renamed.insert({0, 0});
    renamed.insert({0, 3});
    EXPECT_EQ(Renamed(), renamed);
    EXPECT_EQ(Words(0, 0), QStringLiteral("empty, row 1, column 1"));
    EXPECT_EQ(Words(0, 3), QStringLiteral("green ball, plus, row 4, column 1"));
    const std::vector<QString> said = events.Announcements();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("New balls: "))) << said[0].toStdString();
    EXPECT_TRUE(said[0].endsWith(QStringLiteral(". Pick a ball."))) << said[0].toStdString();
    for (const auto& [col, row] : arrived) {
        // Each new ball's own cell name appears inside the sentence, so the sentence uses the same
        // words as the cells.
        EXPECT_TRUE(said[0].contains(Words(col, row))) << said[0].toStdString();
    }
    // No line was made, so the score box sends no text update.
    EXPECT_TRUE(events.OfType(QAccessible::TextUpdated).empty()) << "no points, no new score";
}

TEST_F(ScreenReader, ALineIsSaidWithItsPointsAndTheScoreBoxTellsItsNewTextAndValue) {
    // clang-format off
    Place({".........",
           "22.22....",
           ".........",
           "..2......",
           "..2......",
           "..2......",
           "..2......",
           ".........",
           "........."});
    // clang-format on
    Pick(2, 3);
    // The picked ball fills the gap at column 3, row 2, which makes five in a row across columns 1
    // to 5. The three balls left below it in column 3 make no line.
    Pick(2, 1);
    events.Clear();
    TicksToLand();
    EXPECT_EQ(events.Announcements(),
              std::vector<QString>{QStringLiteral(
                  "Line of 5 taken off, row 2, columns 1 to 5. 10 points. Score 10. Pick a ball.")});
    // The ball left its cell and stood on its goal, then the line left the board, and with it the ball
    // that made it.
    EXPECT_EQ(Renamed(), (std::set<std::pair<int, int>>{{2, 3}, {2, 1}, {0, 1}, {1, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(Words(2, 1), QStringLiteral("empty, row 2, column 3"));

    const auto texts = events.OfType(QAccessible::TextUpdated);
    // The score box sends exactly one text update and exactly one value change, both carrying 10.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("10"));
    EXPECT_EQ(texts[0].name, QStringLiteral("Score"));
    const auto values = events.OfType(QAccessible::ValueChanged);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].value.toDouble(), 10.0);

    QAccessibleInterface* score = QAccessible::queryAccessibleInterface(form->Edit1);
    EXPECT_EQ(score->text(QAccessible::Name), QStringLiteral("Score"));
    EXPECT_EQ(score->textInterface()->text(0, -1), QStringLiteral("10"));
    EXPECT_EQ(score->valueInterface()->currentValue().toDouble(), 10.0);
    // The score box is read-only, so a screen reader shows it as a value to read and not as a
    // field to type in.
    EXPECT_TRUE(score->state().readOnly);
}

// A landing's sentence, from a move played by the mouse to its last tick. The generator follows
// `draws` (the landing's own colour draw, then column, row and colour of each new ball) and then the
// fixture's fixed draws for a new game.
struct LandingCase {
    const char* name;
    BoardText board;
    GridCell from;
    GridCell to;
    // The score before the landing. The cases show 10 points for a line of five, 12 for a line of
    // six, so 30 becomes 42, and 60 for two fives crossing.
    std::int32_t score;
    // Tracing the case of three new balls: 0 is the landing's draw, then 4, 4, 0 puts a blue ball
    // at row 5, column 5. The next 4, 4 hits that taken cell, so a new place 5, 5 is drawn before
    // its colour 1, which gives red at row 6, column 6. Last, 6, 6, 2 gives yellow at row 7,
    // column 7.
    std::vector<std::int32_t> draws;
    // The one sentence the landing must send, word for word.
    const char* said;
};

// clang-format off
const LandingCase landingCases[] = {
    {"a line along a row",
     {".........",
      "22.22....",
      ".........",
      "..2......",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     {2, 3}, {2, 1}, 0, {0},
     "Line of 5 taken off, row 2, columns 1 to 5. 10 points. Score 10. Pick a ball."},
    {"a line down a column",
     {".........",
      "...4.....",
      "...4.....",
      ".........",
      "...4.....",
      "...4.....",
      ".........",
      ".........",
      "4........"},
     {0, 8}, {3, 3}, 0, {0},
     "Line of 5 taken off, column 4, rows 2 to 6. 10 points. Score 10. Pick a ball."},
    {"a falling diagonal, said from its top",
     {"5........",
      ".5.......",
      ".........",
      "...5.....",
      "....5....",
      ".........",
      ".........",
      ".........",
      "........5"},
     {8, 8}, {2, 2}, 0, {0},
     "Line of 5 taken off, row 1, column 1 to row 5, column 5. 10 points. Score 10. Pick a ball."},
    {"a rising diagonal of six, said from its top",
     {".........",
      "........6",
      ".......6.",
      "......6..",
      ".........",
      "....6....",
      "...6.....",
      ".........",
      "6........"},
     {0, 8}, {5, 4}, 30, {0},
     "Line of 6 taken off, row 2, column 9 to row 7, column 4. 12 points. Score 42. Pick a ball."},
    {"two lines crossing at the moved ball are two lines of five",
     {"1111.....",
      "....1....",
      "....1....",
      "....1....",
      "....1....",
      ".........",
      ".........",
      ".........",
      "........1"},
     {8, 8}, {4, 0}, 0, {0},
     "Line of 5 taken off, row 1, columns 1 to 5. Line of 5 taken off, column 5, rows 1 to 5. "
     "60 points. Score 60. Pick a ball."},
    {"no line: three new balls, one drawn again on a taken cell",
     {"1........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     {0, 0}, {1, 0}, 0, {0, 4, 4, 0, 4, 4, 5, 5, 1, 6, 6, 2},
     "New balls: blue ball, ring, row 5, column 5; red ball, heart, row 6, column 6; "
     "yellow ball, star, row 7, column 7. Pick a ball."},
    {"a line made by a new ball: the ball is named as gone",
     {"33.33....",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "1........"},
     {0, 8}, {1, 8}, 0, {0, 2, 0, 3, 8, 8, 5, 7, 7, 6},
     "Line of 5 taken off, row 1, columns 1 to 5, made by a new ball. 10 points. Score 10. "
     "New balls: green ball, plus, row 1, column 3, made a line and left; dark blue ball, moon, row 9, column 9; "
     "violet ball, triangle, row 8, column 8. Pick a ball."},
    {"the last new balls fill the board and end the game",
     {"012345601",
      "234560123",
      "456012345",
      "601234560",
      "1234.6012",
      "345601234",
      "560123456",
      "012345601",
      ".3456012."},
     {5, 4}, {4, 4}, 30, {0, 0, 0, 5, 4, 2, 0, 8, 4, 8, 8, 1},
     "New balls: yellow ball, star, row 5, column 6; cyan ball, diamond, row 9, column 1; "
     "red ball, heart, row 9, column 9. Game over, score 30. Pick a ball."},
    {"the game ends on a beaten record",
     {"012345601",
      "234560123",
      "456012345",
      "601234560",
      "1234.6012",
      "345601234",
      "560123456",
      "012345601",
      ".3456012."},
     {5, 4}, {4, 4}, 200, {0, 0, 0, 5, 4, 2, 0, 8, 4, 8, 8, 1},
     "New record 200. New balls: yellow ball, star, row 5, column 6; cyan ball, diamond, row 9, column 1; "
     "red ball, heart, row 9, column 9. Game over, score 200. Pick a ball."},
};
// clang-format on

// The player's language for one test, and the game's own English again after it.
class SpokenIn {
public:
    // Records whether the catalogue for the given code could be installed; the test asserts this
    // before checking any translated words.
    explicit SpokenIn(const char* code) { installed_ = InstallCatalogue(QString::fromLatin1(code)); }
    // Installing an empty code when the object goes out of scope brings back the game's English,
    // which the check after the German block relies on.
    ~SpokenIn() { InstallCatalogue(QString()); }
    bool Installed() const { return installed_; }

private:
    bool installed_ = false;
};

TEST_F(ScreenReader, ACellIsNamedAndATurnIsToldInThePlayersLanguage) {
    // clang-format off
    Place({".1.......",
           "22.22....",
           ".........",
           "..2......",
           "..2......",
           "..2......",
           "..2......",
           ".........",
           "........."});
    // clang-format on
    {
        const SpokenIn german("de");
        // Without the catalogue the German checks below would fail on English words; asserting
        // first stops the test with a clearer reason.
        ASSERT_TRUE(german.Installed());
        EXPECT_EQ(Words(1, 0), QStringLiteral("rote Kugel mit Herz, Zeile 1, Spalte 2"));
        EXPECT_EQ(Words(2, 1), QStringLiteral("leer, Zeile 2, Spalte 3"));
    }
    EXPECT_EQ(Words(1, 0), QStringLiteral("red ball, heart, row 1, column 2")) << "English again";

    // The Japanese catalogue stays installed until the end of the test, when this object's
    // destructor brings back English.
    const SpokenIn japanese("ja");
    ASSERT_TRUE(japanese.Installed());
    Pick(2, 3);
    // The same move as in the line test, so the sentence below is the Japanese form of "Line of 5
    // taken off, row 2, columns 1 to 5".
    Pick(2, 1);
    events.Clear();
    TicksToLand();
    EXPECT_EQ(events.Announcements(),
              std::vector<QString>{QStringLiteral("2行目の1列から5列で5個並びのラインが消えました。10点獲得。"
                                                  "スコアは10点。ボールを選んでください。")});
}

TEST_F(ScreenReader, ALandingIsSaidFromWhatItDidWithEachLineAndWhereItWas) {
    for (const LandingCase& row : landingCases) {
        SCOPED_TRACE(row.name);
        ResetGame();
        // The score is set before the move, so the sentence's total is this score plus the line's
        // points.
        Score = row.score;
        // A record of 150 lets the end-of-game case with 200 beat it, while the case with 30 does
        // not.
        BestScore = 150;
        Place(row.board);
        Pick(row.from.col, row.from.row);
        Pick(row.to.col, row.to.row);
        ASSERT_TRUE(Moving);
        std::size_t next = 0;
        std::mt19937 afterwards(1);
        // The landing takes the listed draws in order. Any draw beyond them comes from a generator
        // seeded with 1, reduced modulo n, so the run is repeatable. The source refers to next and
        // afterwards, which live only in this loop pass.
        SetRandomSource([&](std::int32_t n) {
            return next < row.draws.size()
                       ? row.draws[next++]
                       : static_cast<std::int32_t>(afterwards() % static_cast<std::uint32_t>(n));
        });
        events.Clear();
        TicksToLand();
        // Fixed draws come back before the loop pass ends, so the source no longer refers to the
        // pass's local next and afterwards.
        UseFixedDraws();
        // Every listed draw was taken, so the case's draws match what the landing asked for.
        EXPECT_EQ(next, row.draws.size());
        EXPECT_EQ(events.Announcements(), std::vector<QString>{QString::fromLatin1(row.said)});
    }
}

TEST_F(ScreenReader, TheRecordBoxKeepsItsNameAndGivesItsTextAndItsNumber) {
    QAccessibleInterface* record = QAccessible::queryAccessibleInterface(form->Edit2);
    EXPECT_EQ(record->text(QAccessible::Name), QStringLiteral("Record"));
    // The text is read over its full character count here, and with -1 as its end further down;
    // both read the whole box.
    EXPECT_EQ(record->textInterface()->text(0, record->textInterface()->characterCount()),
              QStringLiteral("Record: 150"));
    // The value is the number within the text, 150.
    EXPECT_EQ(record->valueInterface()->currentValue().toDouble(), 150.0);
    form->SetRecordText("no number");
    EXPECT_EQ(record->textInterface()->text(0, -1), QStringLiteral("Record: no number"));
    // Once the text holds no number, the box offers no value interface at all, not a value of
    // zero.
    EXPECT_EQ(record->valueInterface(), nullptr) << "a text that spells no number has no value";
}

TEST_F(ScreenReader, TheEndOfAGameIsSaidWithItsScoreAndTheNextGameStartsFresh) {
    // Moving the ball from column 8 to column 9 of the last row lets the new balls fill the board,
    // so the landing ends the game.
    Place(AlmostFullBoard);
    Pick(7, 8);
    Pick(8, 8);
    events.Clear();
    TicksToLand();
    // Without a game-over window the main window says it; the new game's balls are no news.
    EXPECT_EQ(events.Announcements(), std::vector<QString>{QStringLiteral("Game over, score 0. Pick a ball.")});
}

TEST_F(ScreenReader, TheWindowIsAFrameNamedPelloraAndItsCommandsAreButtonsPressedLater) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Pellora"));
    // With no move under way, the status picture is named for the start of a turn.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Image1)->text(QAccessible::Name),
              QStringLiteral("Pick a ball"));

    // A help window must be set before the Help command is pressed, or the Press would have no
    // window to open.
    TForm help(QSize(100, 100), FormBorder::Dialog);
    form->SetHelpWindow(&help);
    const std::pair<TImage*, const char*> commands[] = {
        {form->Image2, "Restart"}, {form->Image3, "Help"}, {form->Image4, "Quit"}};
    for (const auto& [picture, name] : commands) {
        QAccessibleInterface* command = QAccessible::queryAccessibleInterface(picture);
        EXPECT_EQ(command->role(), QAccessible::Button) << name;
        EXPECT_EQ(command->text(QAccessible::Name), QString::fromLatin1(name));
        // Each command offers exactly one action, Press.
        EXPECT_EQ(command->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }
    // The help window is modal: the Press returns first, and the window opens from the event loop.
    bool shown = false;
    QAccessible::queryAccessibleInterface(form->Image3)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    // The Press has returned and the modal help window is not yet shown.
    EXPECT_FALSE(help.isVisible());
    WhenLoopTurns([&] {
        // The inner check is queued from inside the outer one, so it runs one turn later, after
        // the help window has opened. It reads whether the window is visible and closes it, so the
        // modal call returns and the test can go on.
        WhenLoopTurns([&] {
            shown = help.isVisible();
            help.Close();
        });
    });
    QCoreApplication::processEvents();
    // These turns of the loop run the two queued callbacks; without them shown would stay false.
    QTest::qWait(0);
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace pellora::testing
