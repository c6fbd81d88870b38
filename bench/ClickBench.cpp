// pellora_bench_click: how long a pick takes to show, in a real X server. Prints figures only; it
// never fails on speed.
//
//   pellora_bench_click GAME [picks]    (default 20)
//
// Needs an X server with the XTEST extension in DISPLAY (make bench starts one with xvfb-run); GAME
// runs in the working directory, which must hold its Images folder.
//
// The game is started, its splash clicked away, and then, `picks` times: a ball with an empty
// neighbour is found on the board as the server shows it (the empty cell is the picture most cells
// show), the left button is pressed and released on it through XTEST, and the status picture is read
// back from the server until it has changed from Pick to Picked. The time from sending the click to
// the first read that shows Picked is one figure; a read costs a round trip to the server, which
// bounds how finely it is measured, and is printed too. Then the ball is moved onto its neighbour and
// the next pick waits until the status shows Pick again.
//
// Goal: well under one 100 ms tick of the game's timers, which the pick must not wait for.
#include "Arguments.h"
#include "XServer.h"
#include "main_window/Unit1Layout.h"
#include "platform/core/CellGeometry.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using pellora::xserver::BetweenClicks;
using pellora::xserver::Clock;
using pellora::xserver::milliseconds;
using pellora::xserver::Server;
using pellora::xserver::Started;
using pellora::xserver::Window;
namespace Layout = pellora::Unit1Layout;

constexpr int DefaultPicks = 20;
using pellora::CellPitch;
constexpr int CellSize = pellora::CellPixels;
// Cells are told apart by their middle: the focus rectangle of the current cell runs along its edge.
constexpr int CellInset = 4;
constexpr auto MapTimeout = std::chrono::seconds(30);
// The main window's first paints and its fonts.
constexpr auto SettleTime = std::chrono::seconds(1);
constexpr auto PickedTimeout = std::chrono::seconds(2);
constexpr auto MoveTimeout = std::chrono::seconds(10);
constexpr double Percentile = 0.95;
constexpr double TickMilliseconds = 100.0;

using Pixels = std::vector<std::uint8_t>;

struct Cell {
    int col = 0;
    int row = 0;
};

QPoint cellCentre(Cell cell) {
    return Layout::DrawGrid1Rect.topLeft() +
           QPoint(cell.col * CellPitch + CellSize / 2, cell.row * CellPitch + CellSize / 2);
}

// The board as the server shows it: true where a cell shows something other than the empty cell.
class Board {
public:
    Board(Server& server, const Window& window) {
        const QRect grid = Layout::DrawGrid1Rect;
        const Pixels all = server.pixels(window, grid.x(), grid.y(), grid.width(), grid.height());
        const auto stride = static_cast<std::size_t>(grid.width()) * 4;
        std::array<std::array<Pixels, Layout::BoardCells>, Layout::BoardCells> cells;
        std::map<Pixels, int> counts;
        for (int col = 0; col < Layout::BoardCells; ++col) {
            for (int row = 0; row < Layout::BoardCells; ++row) {
                Pixels& cell = cells[col][row];
                for (int y = CellInset; y < CellSize - CellInset && !all.empty(); ++y) {
                    const std::size_t at = static_cast<std::size_t>(row * CellPitch + y) * stride +
                                           static_cast<std::size_t>(col * CellPitch + CellInset) * 4;
                    cell.insert(cell.end(), all.begin() + static_cast<std::ptrdiff_t>(at),
                                all.begin() +
                                    static_cast<std::ptrdiff_t>(at + (CellSize - 2 * CellInset) * 4));
                }
                ++counts[cell];
            }
        }
        const auto empty = std::max_element(counts.begin(), counts.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
        for (int col = 0; col < Layout::BoardCells; ++col) {
            for (int row = 0; row < Layout::BoardCells; ++row) {
                ball_[col][row] = cells[col][row] != empty->first;
            }
        }
    }

    // A ball and an empty cell beside it, the first such pair from the top-left; none on a board
    // where no ball can take a step.
    std::optional<std::pair<Cell, Cell>> ballWithRoom() const {
        constexpr std::array<std::array<int, 2>, 4> steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        for (int row = 0; row < Layout::BoardCells; ++row) {
            for (int col = 0; col < Layout::BoardCells; ++col) {
                if (!ball_[col][row]) {
                    continue;
                }
                for (const auto& [dc, dr] : steps) {
                    const int c = col + dc;
                    const int r = row + dr;
                    if (c >= 0 && r >= 0 && c < Layout::BoardCells && r < Layout::BoardCells &&
                        !ball_[c][r]) {
                        return std::pair{Cell{col, row}, Cell{c, r}};
                    }
                }
            }
        }
        return std::nullopt;
    }

private:
    std::array<std::array<bool, Layout::BoardCells>, Layout::BoardCells> ball_{};
};

Pixels statusPicture(Server& server, const Window& window) {
    const QRect status = Layout::Image1Rect;
    return server.pixels(window, status.x(), status.y(), status.width(), status.height());
}

void click(Server& server, const Window& window, QPoint point) {
    server.pointTo(window, point.x(), point.y());
    server.clickHere();
}

// Reads the status picture until `done` says yes; the time of the first read that does, or nothing
// by `timeout`.
template <typename Done>
std::optional<Clock::time_point> waitForStatus(Server& server, const Window& window, Clock::duration timeout,
                                               Done&& done) {
    const Clock::time_point deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        const Pixels now = statusPicture(server, window);
        const Clock::time_point seen = Clock::now();
        if (done(now)) {
            return seen;
        }
    }
    return std::nullopt;
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace

int main(int argc, char** argv) {
    char usage[256];
    std::snprintf(usage, sizeof usage, "usage: %s GAME [picks]\n", argv[0]);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    const int picks = argc > 2 ? pellora::wholeNumberArgument(argv[2], 1, 1000, usage) : DefaultPicks;

    Server server;
    if (!server.canClick()) {
        std::fprintf(stderr, "the X server has no XTEST extension: nothing can be clicked\n");
        return 1;
    }
    Started game(argv[1], {});
    const auto splash = server.nextMapOf(game.pid, game.start + MapTimeout);
    if (!splash) {
        std::fprintf(stderr, "the game mapped no window\n");
        return 1;
    }
    click(server, *splash, {splash->width / 2, splash->height / 2});
    std::this_thread::sleep_for(BetweenClicks);
    click(server, *splash, {splash->width / 2, splash->height / 2});
    const auto window = server.nextMapOf(game.pid, Clock::now() + MapTimeout);
    if (!window) {
        std::fprintf(stderr, "no main window after the splash was clicked away\n");
        return 1;
    }
    std::this_thread::sleep_for(SettleTime);

    std::vector<double> latencies;
    std::vector<double> reads;
    for (int pick = 0; pick < picks; ++pick) {
        const auto move = Board(server, *window).ballWithRoom();
        if (!move) {
            std::printf("  (no ball could take a step after %d picks)\n", pick);
            break;
        }
        const Pixels pickStatus = statusPicture(server, *window);
        std::this_thread::sleep_for(BetweenClicks);
        server.pointTo(*window, cellCentre(move->first).x(), cellCentre(move->first).y());
        const Clock::time_point clicked = Clock::now();
        server.clickHere();
        const auto picked = waitForStatus(server, *window, PickedTimeout,
                                          [&](const Pixels& now) { return now != pickStatus; });
        if (!picked) {
            std::fprintf(stderr, "the status picture did not change within %lld s of a click on a ball\n",
                         static_cast<long long>(PickedTimeout.count()));
            return 1;
        }
        latencies.push_back(milliseconds(*picked - clicked));
        const Clock::time_point readFrom = Clock::now();
        statusPicture(server, *window);
        reads.push_back(milliseconds(Clock::now() - readFrom));

        click(server, *window, cellCentre(move->second));
        if (!waitForStatus(server, *window, MoveTimeout,
                           [&](const Pixels& now) { return now == pickStatus; })) {
            std::fprintf(stderr, "the ball did not land within %lld s\n",
                         static_cast<long long>(MoveTimeout.count()));
            return 1;
        }
    }
    if (latencies.empty()) {
        return 1;
    }
    std::printf("Click on a ball to Picked on the screen, real X server, %zu picks:\n", latencies.size());
    std::printf("  median %8.2f ms   95th percentile %8.2f ms   worst %8.2f ms\n", percentile(latencies, 0.5),
                percentile(latencies, Percentile), percentile(latencies, 1.0));
    std::printf("  one read of the status picture from the server (the resolution): median %.2f ms\n",
                percentile(reads, 0.5));
    std::printf("  goal well under one timer tick (%.0f ms)\n", TickMilliseconds);
    return 0;
}
