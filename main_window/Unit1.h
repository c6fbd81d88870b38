// TForm1, the main window: the board, the score and record boxes, the status picture and the command
// pictures over the stone wall. It is the rules' view: everything the rules show goes through the
// GameView operations below, each done before it returns. It changes no game state itself: its
// handlers hand each pick and tick to the rules.
//
// Where TForm1 lives:
//   Unit1.cpp         the components built and laid out, the start of a run (FormCreate) and its end
//   Unit1Layout.h     every position, size, colour and text of the layout
//   Play.cpp          the picks on the board and the two animation timers, forwarded to rules/Pick.cpp
//   BoardView.cpp     the cells painted from the model, and the view operations the rules call
//   Commands.cpp      the three command pictures: restart, help, quit, and their keys
//   Spoken.cpp        what the board's cells and each turn say to screen readers
//   Reading.cpp       the board's rows and columns read out, at the reading cursor
//   PictureSet.h      the pictures of the Images folder, lent to the rules for the cells, with their
//                     stand-ins (StandInPictures.h); the wall and command pictures built into the
//                     program (EmbeddedPictures.h)
#pragma once

#include "main_window/PictureSet.h"
#include "platform/Announcer.h"
#include "platform/Bevel.h"
#include "platform/DrawGrid.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Timer.h"
#include "rules/Game.h"

#include <QPointer>
#include <optional>

namespace pellora {

class TForm1 : public TForm, public GameView {
    Q_OBJECT
public:
    // Builds every component of the layout; the game is set up by FormCreate (run by CreateForm).
    TForm1();
    ~TForm1() override;

    // Shown modally at the end of each game; none (or a window since destroyed) shows nothing.
    void SetGameOverWindow(TForm* window) { gameOverWindow_ = window; }
    // Shown modally by the help picture; none (or a window since destroyed) shows nothing.
    void SetHelpWindow(TForm* window) { helpWindow_ = window; }

    const PictureSet& Pictures() const { return pictures_; }

    // ---- GameView ----
    void RepaintBoard() override;
    void DrawCellPicture(std::int32_t col, std::int32_t row, const TBitmap* picture) override;
    void SetScoreText(const std::string& text) override;
    void SetRecordText(const std::string& text) override;
    void SetStatusPicture(StatusPicture picture) override;
    // Kept to be said with the next status or the end of the game; a landing that ends the game has
    // its new balls drawn here, so that the board under the game-over window shows every ball.
    void ReportTurn(const TurnReport& report) override;
    void ShowGameOver() override;
    // Saves through the record file; a failure is shown in the error box before it returns.
    bool SaveRecord(std::int32_t record) override;

    // The components, in the order the window declares them; Qt owns them through their parent.
    TDrawGrid* DrawGrid1 = nullptr; // the 9 × 9 board: its cells, the current cell, the picks
    TBevel* Bevel1 = nullptr;       // the sunken frame around the board
    TTimer* Timer1 = nullptr;       // the pulse of the picked ball
    TTimer* Timer2 = nullptr;       // the walk of a moving ball
    TEdit* Edit1 = nullptr;         // the score box
    TBevel* Bevel2 = nullptr;       // the sunken frame around the right-hand column
    TImage* Image1 = nullptr;       // the status picture: Pick, Going or Picked
    TImage* Image2 = nullptr;       // the restart command
    TImage* Image3 = nullptr;       // the help command
    TImage* Image4 = nullptr;       // the quit command
    TImage* Image5 = nullptr;       // the stone wall behind everything
    TEdit* Edit2 = nullptr;         // the record box

protected:
    // The first showing puts the stone wall and the command pictures in place.
    void showEvent(QShowEvent* event) override;

private:
    // Sets up a game before the window is first shown. A step that fails does not stop the ones after
    // it: a record that cannot be read counts as 0, a picture that cannot be loaded gets its stand-in,
    // so the window is always playable. The first failure is thrown at the end, for the error box.
    void FormCreate();
    // Releases the pictures, saves a record still pending (a failure is reported, and the program
    // ends all the same) and closes the record file. From its start on nothing of the game runs.
    void FormClose();
    // Paints a cell from the board model: its ball's picture or the empty cell, at (41·col, 41·row),
    // and the focus rectangle when it is focused.
    void DrawGrid1DrawCell(int col, int row, const QRect& rect, GridDrawState state);
    // A pick on the board, handed to the rules (PickCell). The current cell follows it whatever the
    // rules make of it, also during a move, when they ignore it.
    void DrawGrid1SelectCell(int col, int row, bool& canSelect);
    // The pulse of the picked ball (PulseStep).
    void Timer1Timer();
    // The walk of a moving ball and its landing (WalkStep).
    void Timer2Timer();
    // The command pictures: restart and quit after the player confirms, help at once.
    void Image2Click();
    void Image3Click();
    void Image4Click();
    // Ctrl+N, F1 and Ctrl+Q click the command pictures from anywhere in the window.
    void giveCommandsKeys();

    void buildLayout();
    // The pictures stored with the program. Nothing of them can fail, and the player sees them only
    // with the window, which shows after the splash: read before it, they would hold the splash up.
    void showEmbeddedPictures();
    void connectHandlers();
    // Names for screen readers on the board, the command pictures and the boxes, and the command
    // pictures seen as buttons; tooltips on the command pictures alone.
    void nameForScreenReaders();
    bool canDraw() const { return !pictures_.Released(); }

    // ---- What screen readers hear (Spoken.cpp) ----
    // A cell in words: "empty" or its ball ("red ball, heart", and "picked" for the picked one), then
    // where it is, counted from 1.
    QString cellWords(int col, int row) const;
    // What a cell holds, in the words of cellWords without its place.
    QString cellContentWords(int col, int row) const;
    // What the status picture now shows, with the landing and the record not yet said, said once.
    void announceStatus(StatusPicture picture);
    // Says the landing not yet said, a new record and `closing`, in one sentence, when the window is
    // up; then forgets them.
    void announceNews(const QString& closing);
    void noteRecord(const std::string& text);
    // A pick the rules did nothing with: an empty cell with no route to it.
    void noteUnanswered(int col, int row);

    std::optional<TurnReport> landing_; // the last landing, until it is said
    std::optional<QString> newRecord_;  // the record box's new text, until it is said

    // ---- Reading the board (Reading.cpp) ----
    // Alt+R and Alt+C on the board say the reading cursor's row or column.
    void connectReadingKeys();
    // A row or a column in one sentence, each ball with its place and each run of empty cells once:
    // "Row 3: red ball, heart, column 2; empty to column 9."
    QString rowWords(int row) const;
    QString columnWords(int col) const;
    std::optional<StatusPicture> saidStatus_;
    TAnnouncer announcer_{this};

    PictureSet pictures_;
    QPointer<TForm> gameOverWindow_;
    QPointer<TForm> helpWindow_;
    bool closed_ = false;
    bool embeddedPicturesShown_ = false;
};

// The main window of the run, set when the application creates it.
extern TForm1* Form1;

} // namespace pellora
