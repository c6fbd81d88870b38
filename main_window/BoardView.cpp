// What the main window shows: the board's cells and the five view operations of the rules.
#include "main_window/Unit1.h"
#include "main_window/Unit1Layout.h"
#include "platform/ErrorReport.h"
#include "record/Record.h"

namespace pellora {

namespace {

QPoint cellCorner(int col, int row) {
    return {col * TDrawGrid::Pitch, row * TDrawGrid::Pitch};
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
}

void TForm1::DrawCellPicture(std::int32_t col, std::int32_t row, const TBitmap* picture) {
    if (canDraw() && picture != nullptr) {
        DrawGrid1->Draw(cellCorner(col, row), *picture);
    }
}

void TForm1::SetScoreText(const std::string& text) {
    Edit1->SetText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void TForm1::SetRecordText(const std::string& text) {
    // The record file's line is shown byte for byte, each byte one character.
    Edit2->SetText(QString::fromLatin1(Unit1Layout::RecordTextPrefix) +
                   QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void TForm1::SetStatusPicture(StatusPicture picture) {
    const auto& status = pictures_.StatusPictures[static_cast<std::size_t>(picture)];
    if (status) {
        Image1->SetPicture(*status);
        // On the screen before the rules go on, as every view operation is: a pick shows Picked at
        // once, not at the next paint.
        Image1->repaint();
    }
}

void TForm1::ShowGameOver() {
    if (gameOverWindow_) {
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
