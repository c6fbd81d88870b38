// The view the turn-playing benchmarks give the rules: it shows nothing and counts the games that end.
#pragma once

#include "rules/Game.h"

namespace pellora {

class CountingView final : public GameView {
public:
    void RepaintBoard() override {}
    void DrawCellPicture(std::int32_t, std::int32_t, const TBitmap*) override {}
    void SetScoreText(const std::string&) override {}
    void SetRecordText(const std::string&) override {}
    void SetStatusPicture(StatusPicture) override {}
    void ShowGameOver() override { ++gamesOver; }
    bool SaveRecord(std::int32_t) override { return true; }

    int gamesOver = 0;
};

} // namespace pellora
