// The score box on the screen: the score timer repaints the box alone, and only when the
// digits it shows change or the box was wiped under them.
#include "GameFixture.h"
#include "vocabulary/basCommon.h"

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
