// Keys as the window system hands them to a window, with the time stamps that tell a held
// key's repeats from fresh presses.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest>

// One press or release of `key` delivered to `window` as from the window system: the window
// gives it to the control that has the focus. `marked` is the toolkit's own repeat flag.
inline void SendKey(QWidget* window, QEvent::Type type, Qt::Key key, quint64 timestamp,
                    bool marked = false) {
    const char ascii = QTest::keyToAscii(key);
    QKeyEvent event(type, key, Qt::NoModifier,
                    ascii != 0 ? QString(QChar::fromLatin1(ascii)) : QString(), marked);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

// A key held down, as the X server repeats it: a release and a press with one time stamp,
// which the toolkit marks as a repeat only when it sees the press coming in time.
inline void SendRepeat(QWidget* window, Qt::Key key, quint64 timestamp, bool marked) {
    SendKey(window, QEvent::KeyRelease, key, timestamp, marked);
    SendKey(window, QEvent::KeyPress, key, timestamp, marked);
}
