// The timer's two switches mapped onto one QTimer.
#include "platform/qt/QtTimer.h"

QtTimer::QtTimer(QObject* parent, bool enabled, int32_t interval, std::function<void()> onTick)
    : QObject(parent), enabled_(enabled), interval_(interval) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, std::move(onTick));
    Update();
}

void QtTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    sleeping_ = false;
    Update();
}

void QtTimer::SetInterval(int32_t ms) {
    interval_ = ms;
    sleeping_ = false;
    Update();
}

void QtTimer::Sleep() {
    sleeping_ = true;
    timer_.stop();
}

void QtTimer::Wake() {
    if (sleeping_) {
        sleeping_ = false;
        Update();
    }
}

void QtTimer::Update() {
    if (enabled_ && interval_ > 0 && !sleeping_) {
        // Setting the interval restarts the count, as a change of a running timer should.
        timer_.start(interval_);
    } else {
        timer_.stop();
    }
}
