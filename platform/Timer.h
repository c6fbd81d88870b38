// TTimer: a tick event every 100 ms from its creation on.
//
// A tick that comes late is not made up: Qt merges missed timeouts into one. Ticks go on inside every
// nested event loop (modal windows, dialogs, the error box), also inside one opened by this timer's own
// tick handler.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace pellora {

class TTimer : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultInterval{100};

    // Starts ticking at once, unless manual ticks are on (then only Tick() ticks it).
    explicit TTimer(QObject* parent);

    // Runs the handler as one tick of the timer, through the guarded call.
    void Tick();

    std::chrono::milliseconds Interval() const { return interval_; }
    // Takes effect at once on a running timer.
    void SetInterval(std::chrono::milliseconds interval);
    bool IsRunning() const { return ticker_.isActive(); }

    // For tests: while on, timers created afterwards never tick by themselves.
    static void SetManualTicks(bool manual);
    static bool ManualTicks();

    std::function<void()> OnTimer;

private:
    void onTickerTimeout();
    void onStandInTimeout();

    std::chrono::milliseconds interval_ = DefaultInterval;
    QTimer ticker_;
    // Qt never delivers a timer's timeout while that timer's own handler is still running, so a tick
    // that opens a modal window would silence its timer until the window closes. The stand-in ticks
    // only in that case.
    QTimer standIn_;
    int ticksRunning_ = 0;
};

} // namespace pellora
