// The message box that says the game is lost opens under the player's fingers: keys meant for
// the game's last piece (Enter or Space in its first half second, a drop key still held) never
// answer it, and a key pressed once the box has had time to be seen does.
#include "platform/qt/KeyGate.h"
#include "platform/qt/QtServices.h"
#include "support/KeyEvents.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// What happened to a box while the player's keys were played against it.
struct Answer {
    bool answered = false; // Show returned before the box had to be closed for the player
    platform::MsgResult result = platform::MsgResult::Cancel;
    bool openAfterPlaying = false;
};

// Shows "GAME OVER!" and, once the box is up, runs `play` with it; a box still open after the
// play and a final fresh Enter is closed after a while, so a fault can never hang the test.
Answer PlayAgainstBox(const std::function<void(QWidget* box)>& play) {
    Answer answer;
    QPointer<QWidget> box;
    QTimer::singleShot(0, [&] {
        box = QApplication::activeModalWidget();
        if (box == nullptr || !QTest::qWaitForWindowActive(box)) {
            return;
        }
        play(box);
        answer.openAfterPlaying = box != nullptr && box->isVisible();
        if (answer.openAfterPlaying) {
            QTest::qWait(KeyGate::kSettleMs + 100);
            SendKey(box, QEvent::KeyPress, Qt::Key_Return, 900000);
            SendKey(box, QEvent::KeyRelease, Qt::Key_Return, 900050);
        }
    });
    bool closedForThePlayer = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (box != nullptr) {
            closedForThePlayer = true;
            box->close();
        }
    });
    guard.start(10000);
    QtMessageBoxes boxes;
    answer.result = boxes.Show("GAME OVER!", platform::MsgButtons::Ok);
    answer.answered = !closedForThePlayer;
    return answer;
}

} // namespace

class tst_QtMessageBoxes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterAndSpaceWaitHalfASecond_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterAndSpaceWaitHalfASecond() {
        QFETCH(int, key);
        QElapsedTimer sinceShown;
        bool early = false;
        sinceShown.start();
        const Answer answer = PlayAgainstBox([&](QWidget* box) {
            QTest::qWait(200);
            SendKey(box, QEvent::KeyPress, static_cast<Qt::Key>(key), 1000);
            SendKey(box, QEvent::KeyRelease, static_cast<Qt::Key>(key), 1080);
            early = sinceShown.elapsed() < KeyGate::kSettleMs;
        });
        if (!early) {
            QSKIP("the machine took half a second to press a key 0.2 s after the box showed");
        }
        QVERIFY2(answer.openAfterPlaying, "a key pressed 0.2 s after the box showed answered it");
        QVERIFY(answer.answered);
        QCOMPARE(answer.result, platform::MsgResult::Ok);
    }

    // Space held down since the game: its repeats come as presses marked as repeats, or as a
    // release and a fresh-looking press with one time stamp; neither they nor letting the key
    // go answer the box.
    void aSpaceHeldFromTheGameNeverAnswers_data() {
        QTest::addColumn<bool>("marked");
        QTest::newRow("repeats marked by the toolkit") << true;
        QTest::newRow("a release and a press with one time stamp") << false;
    }
    void aSpaceHeldFromTheGameNeverAnswers() {
        QFETCH(bool, marked);
        const Answer answer = PlayAgainstBox([&](QWidget* box) {
            QTest::qWait(KeyGate::kSettleMs + 100);
            quint64 time = 5000;
            for (int i = 0; i < 5 && box->isVisible(); ++i) {
                SendRepeat(box, Qt::Key_Space, time += 33, marked);
            }
            SendKey(box, QEvent::KeyRelease, Qt::Key_Space, time += 33);
        });
        QVERIFY2(answer.openAfterPlaying, "a held Space answered the box");
        QVERIFY(answer.answered);
        QCOMPARE(answer.result, platform::MsgResult::Ok);
    }
};

QTEST_MAIN(tst_QtMessageBoxes)
#include "tst_QtMessageBoxes.moc"
