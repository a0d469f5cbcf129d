// The timer's two switches mapped onto one QTimer.
#include "platform/qt/QtTimer.h"

QtTimer::QtTimer(QObject* parent, bool enabled, int32_t interval, std::function<void()> onTick)
    : QObject(parent), enabled_(enabled), interval_(interval), onTick_(std::move(onTick)) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Fire(); });
    Update();
}

void QtTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Update();
}

void QtTimer::SetInterval(int32_t ms) {
    interval_ = ms;
    Update();
}

void QtTimer::Fire() {
    if (onTick_) {
        onTick_();
    }
}

void QtTimer::Update() {
    if (enabled_ && interval_ > 0) {
        // Setting the interval restarts the count, as a change of a running timer should.
        timer_.start(interval_);
    } else {
        timer_.stop();
    }
}
