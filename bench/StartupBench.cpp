// pellora_bench_startup: start-up, memory and idle processor time of the game in a real X server,
// next to an empty Qt window (pellora_empty_window) measured in the same run. Prints figures only;
// it never fails on speed.
//
//   pellora_bench_startup GAME EMPTY_WINDOW [runs] [idle seconds]    (defaults 20 and 30)
//
// Needs an X server in DISPLAY (make bench starts one with xvfb-run); GAME runs in the working
// directory, which must hold its Images folder. Both programs are started with QT_QPA_PLATFORM=xcb and
// the rest of this program's environment, QT_SCALE_FACTOR included.
//
// 1. Start-up: from starting the process to the mapping of its first window (for the game, the
//    splash window), the median of `runs` starts of each, taken in turns after one unmeasured start
//    of each; resident memory (VmRSS) at that moment. Goals: at most 1.25 times the empty window's
//    start-up, at most 10 MiB more memory.
// 2. Idle: processor time used by all threads of the process over `idle seconds` once its main
//    window is up and nothing happens, as a share of one core, against the empty window running two
//    100 ms timers that do nothing. The game's splash window is clicked away first (two clicks,
//    through XTEST); its main window is the next window it maps. Goal: under 0.5 %. Resident memory is
//    printed again at the end, when the main window's fonts are loaded too. Goal: at most 6 MiB more
//    than the empty window's.
//
// Windows are told apart by the _NET_WM_PID property Qt puts on them. The program watches the
// server for every window mapped on the root window, so nothing is polled.
#include "Arguments.h"
#include "XServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using pellora::xserver::BetweenClicks;
using pellora::xserver::Clock;
using pellora::xserver::milliseconds;
using pellora::xserver::Started;
using pellora::xserver::Window;
using MapWatcher = pellora::xserver::Server;

// Starts take a few milliseconds more or less on a shared machine: the median of twenty holds still.
constexpr int DefaultRuns = 20;
constexpr int DefaultIdleSeconds = 30;
constexpr auto MapTimeout = std::chrono::seconds(30);
constexpr auto SecondWindowTimeout = std::chrono::seconds(10);
// Lets the first paints and the font cache settle before idling is measured.
constexpr auto SettleTime = std::chrono::seconds(2);
constexpr double StartupGoalRatio = 1.25;
constexpr double MemoryGoalMiB = 10.0;
constexpr double IdleGoalPercent = 0.5;
constexpr double MainWindowMemoryGoalMiB = 6.0;
constexpr double KiBPerMiB = 1024.0;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double residentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            return std::strtod(line.c_str() + 6, nullptr) / KiBPerMiB;
        }
    }
    return 0.0;
}

// Nanoseconds all threads of `pid` have run, from the scheduler's own count.
double cpuNanoseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0.0;
    struct CloseFolder {
        void operator()(DIR* folder) const { ::closedir(folder); }
    };
    const std::unique_ptr<DIR, CloseFolder> folder(::opendir(tasks.c_str()));
    if (!folder) {
        return total;
    }
    while (const dirent* entry = ::readdir(folder.get())) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        double onCpu = 0.0;
        if (schedstat >> onCpu) {
            total += onCpu;
        }
    }
    return total;
}

struct StartFigures {
    double milliseconds = 0.0;
    double residentMiB = 0.0;
};

std::optional<StartFigures> startOnce(MapWatcher& watcher, const std::string& program) {
    Started started(program, {});
    const auto window = watcher.nextMapOf(started.pid, started.start + MapTimeout);
    if (!window) {
        return std::nullopt;
    }
    return StartFigures{milliseconds(Clock::now() - started.start), residentMiB(started.pid)};
}

void click(MapWatcher& server, const Window& window) {
    server.pointTo(window, window.width / 2, window.height / 2);
    server.clickHere();
}

struct IdleFigures {
    double percent = 0.0;     // of one core
    double residentMiB = 0.0; // at the end, with the main window's fonts loaded
};

// The share of one core `program` uses over `seconds` once its main window is up.
std::optional<IdleFigures> idleFigures(MapWatcher& watcher, const std::string& program,
                                  const std::vector<std::string>& arguments, bool clickSplashAway,
                                  int seconds) {
    Started started(program, arguments);
    const auto first = watcher.nextMapOf(started.pid, started.start + MapTimeout);
    if (!first) {
        return std::nullopt;
    }
    IdleFigures figures;
    if (clickSplashAway) {
        click(watcher, *first);
        std::this_thread::sleep_for(BetweenClicks);
        click(watcher, *first);
        if (!watcher.nextMapOf(started.pid, Clock::now() + SecondWindowTimeout)) {
            std::printf(
                "  (no second window after two clicks: the first window is taken as the main window)\n");
        }
    }
    std::this_thread::sleep_for(SettleTime);
    const double before = cpuNanoseconds(started.pid);
    const Clock::time_point from = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double used = cpuNanoseconds(started.pid) - before;
    const double elapsed = std::chrono::duration<double, std::nano>(Clock::now() - from).count();
    figures.percent = 100.0 * used / elapsed;
    figures.residentMiB = residentMiB(started.pid);
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    char usage[256];
    std::snprintf(usage, sizeof usage, "usage: %s GAME EMPTY_WINDOW [runs] [idle seconds]\n", argv[0]);
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    const std::string game = argv[1];
    const std::string empty = argv[2];
    const int runs = argc > 3 ? pellora::wholeNumberArgument(argv[3], 1, 1000, usage) : DefaultRuns;
    const int idleSeconds = argc > 4 ? pellora::wholeNumberArgument(argv[4], 1, 3600, usage) : DefaultIdleSeconds;

    MapWatcher watcher;
    if (!watcher.canClick()) {
        std::fprintf(stderr, "the X server has no XTEST extension: nothing can be clicked\n");
        return 1;
    }
    std::vector<double> gameStart;
    std::vector<double> emptyStart;
    std::vector<double> gameMemory;
    std::vector<double> emptyMemory;
    // One unmeasured start of each fills the page cache and the font cache.
    for (int run = -1; run < runs; ++run) {
        const auto gameFigures = startOnce(watcher, game);
        const auto emptyFigures = startOnce(watcher, empty);
        if (!gameFigures || !emptyFigures) {
            std::fprintf(stderr, "%s mapped no window within %lld s\n",
                         gameFigures ? empty.c_str() : game.c_str(),
                         static_cast<long long>(MapTimeout.count()));
            return 1;
        }
        if (run >= 0) {
            gameStart.push_back(gameFigures->milliseconds);
            emptyStart.push_back(emptyFigures->milliseconds);
            gameMemory.push_back(gameFigures->residentMiB);
            emptyMemory.push_back(emptyFigures->residentMiB);
        }
    }
    // Both programs inherit the screen's scale; make bench runs this at device pixel ratio 1 and 2.
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    std::printf("Device pixel ratio %s (QT_SCALE_FACTOR)\n",
                scale != nullptr && *scale != '\0' ? scale : "1");
    std::printf("Start-up to the first window mapped, median of %d starts each:\n", runs);
    std::printf("  %-34s %8.1f ms   resident %6.1f MiB\n", "the game (its splash window)", median(gameStart),
                median(gameMemory));
    std::printf("  %-34s %8.1f ms   resident %6.1f MiB\n", "baseline: an empty Qt window", median(emptyStart),
                median(emptyMemory));
    std::printf("  ratio %.2f (goal at most %.2f); %+.1f MiB (goal at most %+.0f MiB)\n",
                median(gameStart) / median(emptyStart), StartupGoalRatio,
                median(gameMemory) - median(emptyMemory), MemoryGoalMiB);

    std::printf("\nIdle: processor time over %d s once the main window is up, share of one core:\n",
                idleSeconds);
    const auto gameIdle = idleFigures(watcher, game, {}, true, idleSeconds);
    const auto emptyIdle = idleFigures(watcher, empty, {"--timers"}, false, idleSeconds);
    if (!gameIdle || !emptyIdle) {
        std::fprintf(stderr, "a window did not come up for the idle figure\n");
        return 1;
    }
    std::printf("  %-34s %8.3f %%   resident %6.1f MiB\n", "the game, both timers ticking", gameIdle->percent,
                gameIdle->residentMiB);
    std::printf("  %-34s %8.3f %%   resident %6.1f MiB\n", "baseline: empty window, 2 timers",
                emptyIdle->percent, emptyIdle->residentMiB);
    std::printf("  goal under %.1f %%; resident %+.1f MiB with the main window up (goal at most %+.0f MiB)\n",
                IdleGoalPercent, gameIdle->residentMiB - emptyIdle->residentMiB, MainWindowMemoryGoalMiB);

    return 0;
}
