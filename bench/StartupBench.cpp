// pellora_bench_startup: start-up, memory and idle processor time of the game in a real X server,
// next to an empty Qt window (pellora_empty_window) measured in the same run. Prints figures only;
// it never fails on speed.
//
//   pellora_bench_startup GAME EMPTY_WINDOW [runs] [idle seconds]    (defaults 10 and 30)
//
// Needs an X server in DISPLAY (make bench starts one with xvfb-run); GAME runs in the working
// directory, which must hold its Images folder. Both programs are started with QT_QPA_PLATFORM=xcb.
//
// 1. Start-up: from starting the process to the mapping of its first window (for the game, the
//    splash window), the median of `runs` starts of each, taken in turns after one unmeasured start
//    of each; resident memory (VmRSS) at that moment. Goals: at most 1.5 times the empty window's
//    start-up, at most 10 MiB more memory.
// 2. Idle: processor time used by all threads of the process over `idle seconds` once its main
//    window is up and nothing happens, as a share of one core, against the empty window running two
//    100 ms timers that do nothing. The game's splash window is clicked away first (two clicks,
//    through xdotool); its main window is the next window it maps. Goal: under 0.5 %. Resident memory is
//    printed again at the end, when the main window's fonts are loaded too.
//
// Windows are told apart by the _NET_WM_PID property Qt puts on them. The program watches the
// server for every window mapped on the root window, so nothing is polled.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DefaultRuns = 10;
constexpr int DefaultIdleSeconds = 30;
constexpr auto MapTimeout = std::chrono::seconds(30);
constexpr auto SecondWindowTimeout = std::chrono::seconds(10);
// Longer than a double click, so that two clicks count as two.
constexpr auto BetweenClicks = std::chrono::milliseconds(700);
// Lets the first paints and the font cache settle before idling is measured.
constexpr auto SettleTime = std::chrono::seconds(2);
constexpr double StartupGoalRatio = 1.5;
constexpr double MemoryGoalMiB = 10.0;
constexpr double IdleGoalPercent = 0.5;
constexpr double KiBPerMiB = 1024.0;

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Window {
    xcb_window_t id = 0;
    int width = 0;
    int height = 0;
};

// A connection to the X server that hears of every window mapped on the root window.
class MapWatcher {
public:
    MapWatcher() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_) != 0) {
            std::fprintf(stderr, "cannot reach the X server in DISPLAY\n");
            std::exit(1);
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &events);
        const char name[] = "_NET_WM_PID";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name),
                                  nullptr),
            &std::free);
        pidAtom_ = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
        xcb_flush(connection_);
    }
    ~MapWatcher() { xcb_disconnect(connection_); }
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    // The next window `pid` maps, or nothing by `deadline`.
    std::optional<Window> nextMapOf(pid_t pid, Clock::time_point deadline) {
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
                const xcb_window_t window =
                    mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
                std::free(event);
                if (mapped && pidOf(window) == pid) {
                    return describe(window);
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                return std::nullopt;
            }
            pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
            ::poll(&descriptor, 1, static_cast<int>(left.count()));
        }
    }

private:
    std::optional<pid_t> pidOf(xcb_window_t window) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
                nullptr),
            &std::free);
        if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(std::uint32_t)) {
            return std::nullopt;
        }
        return static_cast<pid_t>(*static_cast<std::uint32_t*>(xcb_get_property_value(reply.get())));
    }

    Window describe(xcb_window_t window) {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr), &std::free);
        return {window, geometry ? geometry->width : 0, geometry ? geometry->height : 0};
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};

// One started program, ended with SIGTERM when this goes.
class Started {
public:
    Started(const std::string& program, const std::vector<std::string>& arguments) {
        std::vector<std::string> environment{"QT_QPA_PLATFORM=xcb"};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0) {
                environment.emplace_back(*entry);
            }
        }
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        start = Clock::now();
        if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
            std::fprintf(stderr, "cannot start %s\n", program.c_str());
            std::exit(1);
        }
    }
    ~Started() {
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    pid_t pid = -1;
    Clock::time_point start;
};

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

void click(const Window& window) {
    const std::string command = "xdotool mousemove --window " + std::to_string(window.id) + " " +
                                std::to_string(window.width / 2) + " " + std::to_string(window.height / 2) +
                                " click 1";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "xdotool could not click; is it installed?\n");
    }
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
        click(*first);
        std::this_thread::sleep_for(BetweenClicks);
        click(*first);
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

int numberFrom(const char* text, int least, int most, const char* usage) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < least || value > most) {
        std::fprintf(stderr, "%s", usage);
        std::exit(2);
    }
    return static_cast<int>(value);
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
    const int runs = argc > 3 ? numberFrom(argv[3], 1, 1000, usage) : DefaultRuns;
    const int idleSeconds = argc > 4 ? numberFrom(argv[4], 1, 3600, usage) : DefaultIdleSeconds;

    MapWatcher watcher;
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
    std::printf("Start-up to the first window mapped, median of %d starts each:\n", runs);
    std::printf("  %-34s %8.1f ms   resident %6.1f MiB\n", "the game (its splash window)", median(gameStart),
                median(gameMemory));
    std::printf("  %-34s %8.1f ms   resident %6.1f MiB\n", "baseline: an empty Qt window", median(emptyStart),
                median(emptyMemory));
    std::printf("  ratio %.2f (goal at most %.1f); %+.1f MiB (goal at most %+.0f MiB)\n",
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
    std::printf("  goal under %.1f %%\n", IdleGoalPercent);

    return 0;
}
