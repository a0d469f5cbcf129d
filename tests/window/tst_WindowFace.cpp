// The main window's face as the screen shows it: the background picture centred at its own
// pixels, and everything beside, above and below it in the colours of the picture's nearest
// edge, after a resize and after a new background alike.
#include "window/frmMain.h"

#include <QScreen>
#include <QtTest>
#include <algorithm>

namespace {

constexpr int kPictureWidth = 1280;
constexpr int kPictureHeight = 1024;
// The edge bands of the test picture: deeper than any margin colour looks into the picture.
constexpr int kBand = 64;

// The colours of the test picture's edge bands: one a row for the sides, one a column for the
// top and bottom, each different from its neighbours. `shade` tells two pictures apart.
QRgb LeftColour(int row, int shade) {
    return qRgb(row & 0xFF, 40 + (row >> 8) * 50, shade);
}
QRgb RightColour(int row, int shade) {
    return qRgb(shade, 255 - (row & 0xFF), 30 + (row >> 8) * 50);
}
QRgb TopColour(int column, int shade) {
    return qRgb(20 + (column >> 8) * 40, shade, column & 0xFF);
}
QRgb BottomColour(int column, int shade) {
    return qRgb(column & 0xFF, shade, 250 - (column >> 8) * 40);
}

// A background whose inner pixels tell their own position, with bands along its edges in the
// colours above: the side bands run the whole height, the top and bottom ones lie between
// them. A star sits in the left band and a lit window in the bottom one, brighter than anything
// around them; neither may reach the margins.
QImage EdgePicture(int shade) {
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            QRgb colour = qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
            if (x < kBand) {
                colour = LeftColour(y, shade);
            } else if (x >= kPictureWidth - kBand) {
                colour = RightColour(y, shade);
            } else if (y < kBand) {
                colour = TopColour(x, shade);
            } else if (y >= kPictureHeight - kBand) {
                colour = BottomColour(x, shade);
            }
            picture.setPixel(x, y, colour);
        }
    }
    for (int x = 0; x < 11; ++x) {
        picture.setPixel(x, 500, qRgb(255, 255, 255));
    }
    for (int y = 499; y <= 501; ++y) {
        for (int x = 4; x <= 6; ++x) {
            picture.setPixel(x, y, qRgb(255, 255, 255));
        }
    }
    for (int y = kPictureHeight - 14; y < kPictureHeight - 2; ++y) {
        for (int x = 600; x < 604; ++x) {
            picture.setPixel(x, y, qRgb(255, 200, 80));
        }
    }
    return picture;
}

// What the face of a window of `size` should show with `picture` at `at`: the picture's own
// pixels where it lies; beside it the colour of its side band at that row, or at the nearest
// corner's row above and below it; above and below it the colour of its top or bottom band
// at that column. Pixels above or below the side bands are left out (alpha 0): their colour
// comes from a band that changes along the margin's depth, and is not pinned here.
QImage ExpectedFace(QSize size, QPoint at, const QImage& picture, int shade) {
    QImage face(size, QImage::Format_ARGB32);
    face.fill(Qt::transparent);
    for (int y = 0; y < size.height(); ++y) {
        const int row = std::clamp(y - at.y(), 0, kPictureHeight - 1);
        for (int x = 0; x < size.width(); ++x) {
            const int column = x - at.x();
            const bool besideBands = column >= kBand && column < kPictureWidth - kBand;
            if (column < 0) {
                face.setPixel(x, y, LeftColour(row, shade));
            } else if (column >= kPictureWidth) {
                face.setPixel(x, y, RightColour(row, shade));
            } else if (y - at.y() < 0 && besideBands) {
                face.setPixel(x, y, TopColour(column, shade));
            } else if (y - at.y() >= kPictureHeight && besideBands) {
                face.setPixel(x, y, BottomColour(column, shade));
            } else if (y - at.y() >= 0 && y - at.y() < kPictureHeight) {
                face.setPixel(x, y, picture.pixel(column, row));
            }
        }
    }
    return face;
}

// The window as the screen shows it, once the paints it asked for are done.
QImage Screen(frmMain& window) {
    QCoreApplication::sendPostedEvents();
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The first pixel where the screen differs from what is expected, where something is expected
// and no control lies; empty when there is none.
QString FirstDifference(frmMain& window, const QImage& expected) {
    const QImage shown = Screen(window);
    if (shown.size() != expected.size()) {
        return QStringLiteral("the screen shows %1 by %2").arg(shown.width()).arg(shown.height());
    }
    QRegion controls;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isVisible()) {
            controls += control->geometry();
        }
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            if (qAlpha(want) == 0 || controls.contains(QPoint(x, y))) {
                continue;
            }
            if (shown.pixel(x, y) != (want | 0xFF000000U)) {
                return QStringLiteral("at %1,%2 the screen shows %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(shown.pixel(x, y)).name(), QColor(want).name());
            }
        }
    }
    return {};
}

} // namespace

class tst_WindowFace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFaceAfterAResizeAndANewBackground_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("wide screen") << QSize(1920, 1080) << QPoint(320, 28);
        QTest::newRow("wide, lower screen") << QSize(1366, 768) << QPoint(43, -128);
        QTest::newRow("tall window") << QSize(1024, 1600) << QPoint(-128, 288);
        QTest::newRow("wider and taller") << QSize(1600, 1200) << QPoint(160, 88);
        // Halving an odd excess truncates toward zero: one column of margin on either side.
        QTest::newRow("two columns wider") << QSize(1282, 1024) << QPoint(1, 0);
        QTest::newRow("one column wider") << QSize(1281, 1024) << QPoint(0, 0);
        QTest::newRow("within the picture") << QSize(1000, 800) << QPoint(-140, -112);
    }
    void theFaceAfterAResizeAndANewBackground() {
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        frmMain window;
        const QImage first = EdgePicture(90);
        window.picBG2->SetPicture(first);
        // A smaller face first, so that nothing of it may stay at the edges of the larger one.
        window.resize(1000, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(size);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window.size(), size);
        QCOMPARE(FirstDifference(window, ExpectedFace(size, at, first, 90)), QString());

        // A new skin puts its picture in and lays the window out again.
        const QImage second = EdgePicture(200);
        window.picBG2->SetPicture(second);
        window.Form_Resize();
        QCOMPARE(FirstDifference(window, ExpectedFace(size, at, second, 200)), QString());
    }
};

QTEST_MAIN(tst_WindowFace)
#include "tst_WindowFace.moc"
