// The view the turn-playing benchmarks give the rules: it shows nothing and counts the games that end.
#pragma once

#include "rules/SilentView.h"

namespace pellora {

class CountingView final : public SilentView {
public:
    void ShowGameOver() override { ++gamesOver; }

    int gamesOver = 0;
};

} // namespace pellora
