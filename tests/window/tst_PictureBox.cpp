// A picture button clicks as any button does: the left button pressed and released over it,
// once for a double click, never for another button or a release elsewhere.
#include "platform/qt/PictureBox.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

// Each test row gets a fresh window holding one button from init, and cleanup destroys the window,
// so click counts never carry over from one row to the next.
class tst_PictureBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        window = std::make_unique<QWidget>();
        window->resize(200, 100);
        button = new PictureBox(window.get(), false);
        // The button covers x 50 to 109 and y 20 to 59 in window coordinates, so its centre is
        // (79, 39), while the point (150, 80) used by gestures lies outside it.
        button->setGeometry(50, 20, 60, 40);
        window->show();
        // Synthetic mouse events are only delivered once the window is mapped, so each row waits
        // for it to be exposed.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void gestures_data() {
        // Steps, one a word: click, dclick, rightclick, middleclick, press (left, over the
        // button), release (over it), releaseoutside (left, beside it).
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("clicks");
        QTest::newRow("click") << "click" << 1;
        QTest::newRow("two clicks") << "click click" << 2;
        // A double click sends a press, a release and a double-click event, yet the row expects
        // only one click.
        QTest::newRow("double click") << "dclick" << 1;
        QTest::newRow("double click, then a click") << "dclick click" << 2;
        QTest::newRow("right button") << "rightclick" << 0;
        QTest::newRow("middle button") << "middleclick" << 0;
        QTest::newRow("press, no release yet") << "press" << 0;
        QTest::newRow("press and release") << "press release" << 1;
        QTest::newRow("released beside it") << "press releaseoutside" << 0;
        QTest::newRow("released beside it, then a click") << "press releaseoutside click" << 1;
    }
    void gestures() {
        QFETCH(QString, steps);
        QFETCH(int, clicks);
        // The spy records every Click emission made during the steps below, and only its total is
        // checked at the end.
        QSignalSpy spy(button, &PictureBox::Click);
        // Events go to the native window, and since the button is a direct child, its geometry
        // centre is already in that window's coordinates.
        QWindow* shown = window->windowHandle();
        const QPoint over = button->geometry().center();
        const QPoint beside(150, 80);
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("click")) {
                QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier, over);
            } else if (step == QLatin1String("dclick")) {
                QTest::mouseDClick(shown, Qt::LeftButton, Qt::NoModifier, over);
            } else if (step == QLatin1String("rightclick")) {
                QTest::mouseClick(shown, Qt::RightButton, Qt::NoModifier, over);
            } else if (step == QLatin1String("middleclick")) {
                QTest::mouseClick(shown, Qt::MiddleButton, Qt::NoModifier, over);
            } else if (step == QLatin1String("press")) {
                QTest::mousePress(shown, Qt::LeftButton, Qt::NoModifier, over);
            } else if (step == QLatin1String("release")) {
                QTest::mouseRelease(shown, Qt::LeftButton, Qt::NoModifier, over);
            } else if (step == QLatin1String("releaseoutside")) {
                // The pointer is moved first so the release happens beside the button and not as a
                // jump from over it.
                QTest::mouseMove(shown, beside);
                QTest::mouseRelease(shown, Qt::LeftButton, Qt::NoModifier, beside);
            } else {
                // An unknown word fails the row here, so a mistyped step cannot pass silently as
                // zero clicks.
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            }
        }
        QCOMPARE(spy.count(), clicks);
    }

private:
    std::unique_ptr<QWidget> window;
    PictureBox* button = nullptr;
};

QTEST_MAIN(tst_PictureBox)
#include "tst_PictureBox.moc"
