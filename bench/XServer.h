// What the benchmarks that run the game in a real X server share: starting a program there, hearing
// of the windows it maps, reading a window's pixels back from the server and clicking into it the way
// a mouse would (through the XTEST extension, so the server sees a real button press).
#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

extern char** environ;

namespace pellora::xserver {

using Clock = std::chrono::steady_clock;

// Longer than a double click, so that two clicks on one place count as two.
inline constexpr auto BetweenClicks = std::chrono::milliseconds(700);

inline double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

struct Window {
    xcb_window_t id = 0;
    int width = 0;
    int height = 0;
};

template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPointer<Reply> owned(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

// A connection to the X server in DISPLAY that hears of every window mapped on the root window.
// Ends the program with a message when there is no server.
class Server {
public:
    Server() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_) != 0) {
            std::fprintf(stderr, "cannot reach the X server in DISPLAY\n");
            std::exit(1);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        const char name[] = "_NET_WM_PID";
        const auto atom = owned(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr));
        pidAtom_ = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
        xcb_flush(connection_);
    }
    ~Server() { xcb_disconnect(connection_); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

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

    // The pixels of `width` × `height` at (x, y) of `window` as the server shows them, 4 bytes each;
    // empty when the server cannot give them.
    std::vector<std::uint8_t> pixels(const Window& window, int x, int y, int width, int height) {
        const auto reply = owned(xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window.id, static_cast<std::int16_t>(x),
                          static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                          static_cast<std::uint16_t>(height), ~0u),
            nullptr));
        if (!reply) {
            return {};
        }
        const std::uint8_t* data = xcb_get_image_data(reply.get());
        return {data, data + xcb_get_image_data_length(reply.get())};
    }

    // Moves the pointer to (x, y) of `window` and waits until the server has done it.
    void pointTo(const Window& window, int x, int y) {
        const auto place = owned(xcb_translate_coordinates_reply(
            connection_,
            xcb_translate_coordinates(connection_, window.id, root_, static_cast<std::int16_t>(x),
                                      static_cast<std::int16_t>(y)),
            nullptr));
        if (!place) {
            return;
        }
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, place->dst_x,
                            place->dst_y, 0);
        roundTrip();
    }

    // Presses and releases the left button where the pointer is; returns once both have left for the
    // server, without waiting for the server to answer.
    void clickHere() {
        constexpr std::uint8_t LeftButton = 1;
        xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, LeftButton, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, LeftButton, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(connection_);
    }

    // True when the server offers XTEST, without which nothing can be clicked.
    bool canClick() {
        const auto version =
            owned(xcb_test_get_version_reply(connection_, xcb_test_get_version(connection_, 2, 2), nullptr));
        return version != nullptr;
    }

    // Returns once the server has handled every request sent before.
    void roundTrip() {
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

private:
    std::optional<pid_t> pidOf(xcb_window_t window) {
        const auto reply = owned(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(std::uint32_t)) {
            return std::nullopt;
        }
        return static_cast<pid_t>(*static_cast<std::uint32_t*>(xcb_get_property_value(reply.get())));
    }

    Window describe(xcb_window_t window) {
        const auto geometry =
            owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        return {window, geometry ? geometry->width : 0, geometry ? geometry->height : 0};
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};

// One started program, ended with SIGTERM when this goes. It runs on Qt's xcb platform, whatever the
// environment says.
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

} // namespace pellora::xserver
