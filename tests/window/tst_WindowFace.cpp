// The main window's face: inside the background picture it is a view of that picture, not a
// second full-screen copy; a window larger than the picture keeps at its edges what was
// painted there before, as a retained face does.
#include "window/frmMain.h"

#include <QtTest>

namespace {

// A background whose every pixel tells its own position.
QImage PositionPicture() {
    QImage picture(1280, 1024, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8)));
        }
    }
    return picture;
}

bool Within(const uchar* pixels, const QImage& picture) {
    return pixels >= picture.constBits() && pixels < picture.constBits() + picture.sizeInBytes();
}

} // namespace

class tst_WindowFace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aWindowWithinTheBackgroundShowsItWithoutACopy() {
        frmMain window;
        window.picBG2->SetPicture(PositionPicture());
        window.resize(1000, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage& background = window.picBG2->Image();
        QVERIFY(Within(window.Face().constBits(), background));
        QCOMPARE(window.Face(), background.copy(140, 112, 1000, 800));
        // What the player sees where no control lies.
        QCOMPARE(window.grab().toImage().pixel(5, 5), background.pixel(145, 117));

        // A new background is shown as it is; the old one stays whole until then.
        QImage second = PositionPicture().mirrored(true, false);
        window.picBG2->SetPicture(second);
        window.Form_Resize();
        QCOMPARE(window.Face(), second.copy(140, 112, 1000, 800));
    }

    void aWindowLargerThanTheBackgroundKeepsWhatWasPaintedAtItsEdges() {
        frmMain window;
        window.picBG2->SetPicture(PositionPicture());
        const QImage& background = window.picBG2->Image();
        window.resize(1000, 800);
        window.show();
        QCoreApplication::sendPostedEvents();
        window.resize(1600, 1200);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window.Face().size(), QSize(1600, 1200));
        QVERIFY(!Within(window.Face().constBits(), background));
        QCOMPARE(window.Face().pixel(0, 0), background.pixel(140, 112));
        QCOMPARE(QColor(window.Face().pixel(1599, 1199)), kWindowGrey);
        QCOMPARE(window.Face().pixel(160, 88), background.pixel(0, 0));
        QCOMPARE(window.Face().pixel(1439, 1111), background.pixel(1279, 1023));
    }
};

QTEST_MAIN(tst_WindowFace)
#include "tst_WindowFace.moc"
