// The score box on the screen: the score timer repaints the box alone, and only when the
// digits it shows change or the box was wiped under them; with no game ticking it sleeps
// until a new game, the P key or a wiped box wakes it.
#include "GameFixture.h"
#include "vocabulary/basCommon.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>
#include <map>

namespace {

// Counts the paint events each watched widget receives.
class PaintCounter : public QObject {
public:
    void Watch(QWidget* widget) { widget->installEventFilter(this); }
    int Paints(QWidget* widget) const {
        const auto found = counts_.find(widget);
        return found == counts_.end() ? 0 : found->second;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++counts_[watched];
        }
        return false;
    }

private:
    std::map<QObject*, int> counts_;
};

// Lets the window system's repaint requests arrive and be painted.
void Settle() {
    QTest::qWait(30);
}

// Runs the event loop as the game does, waiting for events, until `done` holds (false when
// five seconds pass first).
template <typename Condition> bool RunUntil(Condition done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

} // namespace

class tst_ScoreBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theTimerRepaintsTheBoxAloneWhenItsDigitsChange() {
        GameFixture game(3);
        frmMain& form = *game.form;
        // The ticks come from the test alone.
        form.tmrScore->SetEnabled(false);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.tmrScore_Timer();
        Settle();
        const QImage zero = form.picScore->grab().toImage();

        PaintCounter counter;
        counter.Watch(&form);
        counter.Watch(form.picScore);
        counter.Watch(form.Picture1);
        for (int tick = 0; tick < 3; ++tick) {
            form.tmrScore_Timer();
        }
        Settle();
        QCOMPARE(counter.Paints(form.picScore), 0);

        GameBoard.Score = 120;
        form.tmrScore_Timer();
        form.tmrScore_Timer();
        Settle();
        QVERIFY(counter.Paints(form.picScore) >= 1);
        QCOMPARE(counter.Paints(&form), 0);
        QCOMPARE(counter.Paints(form.Picture1), 0);
        QVERIFY(form.picScore->grab().toImage() != zero);
    }

    void withNoGameTickingTheTimerSleepsUntilTheBoxNeedsItsDigits() {
        GameFixture game(3);
        frmMain& form = *game.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(RunUntil([&] { return form.tmrScore->Sleeping(); }));
        QVERIFY(form.tmrScore->Enabled());
        QCOMPARE(form.tmrScore->Interval(), 100);
        const QImage zero = form.picScore->Image();

        // A layout wipes the box; the timer wakes and draws the digits again.
        form.Form_Resize();
        QVERIFY(form.picScore->Image() != zero);
        QVERIFY(RunUntil([&] { return form.picScore->Image() == zero; }));
        QVERIFY(RunUntil([&] { return form.tmrScore->Sleeping(); }));

        // A running game keeps the timer awake.
        form.imgStart_Click();
        QVERIFY(form.Timer1->Enabled());
        QElapsedTimer playing;
        playing.start();
        RunUntil([&] { return playing.elapsed() > 300; });
        QVERIFY(!form.tmrScore->Sleeping());

        // A paused game lets it sleep, and the game going on again wakes it.
        QTest::keyClick(&form, Qt::Key_P);
        QVERIFY(RunUntil([&] { return form.tmrScore->Sleeping(); }));
        QTest::keyClick(&form, Qt::Key_P);
        QVERIFY(form.Timer1->Enabled());
        QVERIFY(!form.tmrScore->Sleeping());

        // So does a new game, whoever starts it: the settings window starts one without the
        // Start button.
        QTest::keyClick(&form, Qt::Key_P);
        QVERIFY(RunUntil([&] { return form.tmrScore->Sleeping(); }));
        form.StartGame();
        QVERIFY(form.Timer1->Enabled());
        QVERIFY(!form.tmrScore->Sleeping());
    }

    void aWipedBoxGetsItsDigitsBackOnTheNextTick() {
        GameFixture game(3);
        frmMain& form = *game.form;
        form.tmrScore->SetEnabled(false);
        GameBoard.Score = 45;
        form.tmrScore_Timer();
        const QImage shown = form.picScore->Image();

        form.Form_Resize(); // paints the backdrop over the box
        QVERIFY(form.picScore->Image() != shown);
        form.tmrScore_Timer();
        QCOMPARE(form.picScore->Image(), shown);
    }
};

QTEST_MAIN(tst_ScoreBox)
#include "tst_ScoreBox.moc"
