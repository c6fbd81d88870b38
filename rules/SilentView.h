// A view that shows nothing and saves nothing: the rules' view until the main window sets itself,
// and the base of every view that watches only some of the calls (a benchmark counting the games
// that end overrides ShowGameOver alone).
#pragma once

#include "rules/Game.h"

namespace pellora {

class SilentView : public GameView {
public:
    void RepaintBoard() override {}
    void DrawCellPicture(std::int32_t, std::int32_t, const TBitmap*) override {}
    void SetScoreText(const std::string&) override {}
    void SetRecordText(const std::string&) override {}
    void SetStatusPicture(StatusPicture) override {}
    void ShowGameOver() override {}
    // Nothing is written, and the record counts as saved.
    bool SaveRecord(std::int32_t) override { return true; }
};

} // namespace pellora
