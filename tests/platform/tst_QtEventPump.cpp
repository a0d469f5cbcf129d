// The game's Qt event pump: a wait sleeps until something arrives and runs it; DoEvents only
// runs what is pending and returns at once.
#include "platform/qt/QtServices.h"

#include <QTimer>
#include <QtTest>

class tst_QtEventPump : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aWaitReturnsOnceATimerTickHasRun() {
        QtEventPump pump;
        bool ticked = false;
        QTimer::singleShot(50, this, [&] { ticked = true; });
        // A wait that returned without sleeping would use up these calls long before the tick.
        for (int call = 0; call < 10 && !ticked; ++call) {
            pump.WaitForEvents();
        }
        QVERIFY(ticked);
    }

    void doEventsRunsWhatIsPendingAndDoesNotWaitForATimer() {
        QtEventPump pump;
        bool posted = false;
        bool ticked = false;
        QMetaObject::invokeMethod(
            this, [&] { posted = true; }, Qt::QueuedConnection);
        QTimer::singleShot(5000, this, [&] { ticked = true; });
        pump.DoEvents();
        QVERIFY(posted);
        QVERIFY(!ticked);
    }
};

QTEST_MAIN(tst_QtEventPump)
#include "tst_QtEventPump.moc"
