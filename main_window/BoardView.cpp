// What the main window shows: the board's cells and the view operations the rules call.
#include "main_window/Unit1.h"
#include "main_window/Unit1Layout.h"
#include "platform/ErrorReport.h"
#include "record/Record.h"

namespace pellora {

namespace {

QPoint cellCorner(int col, int row) {
    return {col * TDrawGrid::Pitch, row * TDrawGrid::Pitch};
}

// The number a box's text spells, as its value for screen readers; none for any other text.
std::optional<double> numberIn(const std::string& text) {
    bool number = false;
    const int value = QString::fromStdString(text).toInt(&number);
    return number ? std::optional<double>(value) : std::nullopt;
}

} // namespace

void TForm1::DrawGrid1DrawCell(int col, int row, const QRect& rect, GridDrawState state) {
    if (canDraw()) {
        const TBitmap* picture =
            Occupied[col][row] == 1 ? Balls[col][row]->Picture : pictures_.ClearPicture.get();
        if (picture != nullptr) {
            DrawGrid1->Draw(cellCorner(col, row), *picture);
        }
    }
    if (state.focused) {
        DrawGrid1->DrawFocusRect(rect);
    }
}

void TForm1::RepaintBoard() {
    DrawGrid1->Refresh();
    DrawGrid1->CheckCellWords();
}

void TForm1::DrawCellPicture(std::int32_t col, std::int32_t row, const TBitmap* picture) {
    if (canDraw() && picture != nullptr) {
        DrawGrid1->Draw(cellCorner(col, row), *picture);
    }
}

void TForm1::SetScoreText(const std::string& text) {
    const std::optional<double> score = numberIn(text);
    Edit1->SetText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), score);
}

void TForm1::SetRecordText(const std::string& text) {
    // The record file's line is shown byte for byte, each byte one character.
    Edit2->SetText(Unit1Layout::MainWindowWords(Unit1Layout::RecordTextPrefix) +
                       QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())),
                   numberIn(text));
    if (isVisible()) {
        noteRecord(text);
    }
}

void TForm1::SetStatusPicture(StatusPicture picture) {
    const auto& status = pictures_.StatusPictures[static_cast<std::size_t>(picture)];
    if (status) {
        Image1->SetPicture(*status);
        // On the screen before the rules go on, as every view operation is: a pick shows Picked at
        // once, not at the next paint.
        Image1->repaint();
    }
    Image1->setAccessibleName(Unit1Layout::MainWindowWords(Unit1Layout::StatusNames[static_cast<std::size_t>(picture)]));
    announceStatus(picture);
    DrawGrid1->CheckCellWords();
}

void TForm1::ReportTurn(const TurnReport& report) {
    // The rules open the game-over window from inside the landing, before the walk's last repaint:
    // without this one the new balls that filled the board would be gaps under the window.
    if (report.gameOver) {
        RepaintBoard();
    }
    landing_ = report;
}

void TForm1::ShowGameOver() {
    DrawGrid1->CheckCellWords();
    // The game-over window says the end itself, with the score it is given here.
    announceNews(gameOverWindow_ ? QString() : QCoreApplication::translate("Spoken", "Game over, score %1").arg(Score));
    if (gameOverWindow_) {
        // The window's picture says "Game over"; the score is the main window's to tell.
        gameOverWindow_->setAccessibleDescription(QCoreApplication::translate("Spoken", "Score %1").arg(Score));
        gameOverWindow_->ShowModal();
    }
}

bool TForm1::SaveRecord(std::int32_t record) {
    const SaveReport report = pellora::SaveRecord(record);
    if (report.failure) {
        ReportFailure(*report.failure);
    }
    return report.recordInPlace;
}

} // namespace pellora
