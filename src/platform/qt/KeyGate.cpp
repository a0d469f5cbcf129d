// Keeping keys held from the game, and Enter or Space pressed too soon, out of a window.
#include "platform/qt/KeyGate.h"

#include <QKeyEvent>
#include <QWidget>

KeyGate::KeyGate(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        control->installEventFilter(this);
    }
    TakeKeysFromNow();
}

void KeyGate::TakeKeysFromNow() {
    pressedHere_.clear();
    appeared_.start();
}

bool KeyGate::Takes(const QKeyEvent& key) {
    const int code = key.key();
    // A time stamp of 0 is no time at all (events made by a program carry it): it never
    // pairs a press with a release.
    if (key.type() == QEvent::KeyRelease) {
        if (key.timestamp() != 0) {
            releasedAt_.insert(code, key.timestamp());
        }
        return pressedHere_.contains(code);
    }
    const bool repeat = key.isAutoRepeat() ||
                        (key.timestamp() != 0 && releasedAt_.value(code, 0) == key.timestamp());
    if (repeat) {
        return pressedHere_.contains(code);
    }
    const bool closes = code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Space;
    if (closes && appeared_.elapsed() < kSettleMs) {
        return false;
    }
    pressedHere_.insert(code);
    return true;
}

bool KeyGate::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return !Takes(static_cast<const QKeyEvent&>(*event));
    case QEvent::Show:
    case QEvent::WindowActivate:
        // Until the window is active its keys go to the window below, so the half second
        // runs from whichever comes later.
        if (watched == window_) {
            TakeKeysFromNow();
        }
        return false;
    default:
        return false;
    }
}
