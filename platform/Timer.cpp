#include "platform/Timer.h"

#include "platform/Guarded.h"

namespace pellora {

namespace {

bool manualTicks = false;

} // namespace

TTimer::TTimer(QObject* parent) : QObject(parent), ticker_(this), standIn_(this) {
    for (QTimer* timer : {&ticker_, &standIn_}) {
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(interval_);
    }
    connect(&ticker_, &QTimer::timeout, this, &TTimer::onTickerTimeout);
    connect(&standIn_, &QTimer::timeout, this, &TTimer::onStandInTimeout);
    if (!manualTicks) {
        ticker_.start();
        standIn_.start();
    }
}

void TTimer::Tick() {
    ++ticksRunning_;
    RunGuarded([this] {
        if (OnTimer) {
            OnTimer();
        }
    });
    --ticksRunning_;
}

void TTimer::SetInterval(std::chrono::milliseconds interval) {
    interval_ = interval;
    ticker_.setInterval(interval);
    standIn_.setInterval(interval);
}

void TTimer::SetManualTicks(bool manual) {
    manualTicks = manual;
}

bool TTimer::ManualTicks() {
    return manualTicks;
}

void TTimer::onTickerTimeout() {
    Tick();
}

void TTimer::onStandInTimeout() {
    if (ticksRunning_ > 0) {
        Tick();
    }
}

} // namespace pellora
