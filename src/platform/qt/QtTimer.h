// A timer that ticks on the window thread only while it is enabled and its interval is above
// 0; Qt's own interval 0 ("as fast as possible") never gets through.
#pragma once

#include "platform/Platform.h"

#include <QObject>
#include <QTimer>
#include <functional>

class QtTimer : public QObject, public platform::Timer {
    Q_OBJECT
public:
    QtTimer(QObject* parent, bool enabled, int32_t interval, std::function<void()> onTick);

    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;
    int32_t Interval() const override { return interval_; }
    void SetInterval(int32_t ms) override;

    // Holds the ticks back until Wake, leaving the switches as they are: for a timer whose
    // ticks have nothing to do until its owner says so. A change of a switch wakes it too.
    void Sleep();
    void Wake();
    bool Sleeping() const { return sleeping_; }

private:
    void Update();

    QTimer timer_;
    bool sleeping_ = false;
    bool enabled_;
    int32_t interval_;
};
