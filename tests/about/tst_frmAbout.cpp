// The About window: its controls, its version text, the OK button, the web-site button and
// closing from outside.
#include "about/frmAbout.h"
#include "platform/qt/QtServices.h"
#include "support/Doubles.h"

#include <QFontInfo>
#include <QScreen>
#include <QtTest>
#include <functional>
#include <stdexcept>

namespace {
// A browser whose every request fails with a run-time error.
class FailingBrowser : public platform::WebBrowser {
public:
    bool OpenUrl(const std::string& /*url*/) override {
        ++calls;
        throw std::runtime_error("no browser");
    }
    int calls = 0;
};

// Opens the About window, runs `whileOpen` inside its modal loop and returns once the window
// has closed; a window left open is closed after two seconds and counts as a failure.
bool WithOpenWindow(const std::function<void(frmAbout&)>& whileOpen) {
    bool leftOpen = false;
    // This zero-delay shot runs only once the modal loop of ShowModal below is running, so
    // Current() already names the open window. A failed QVERIFY returns from this lambda alone,
    // leaving the window open for the rescue timer to close.
    QTimer::singleShot(0, [&] {
        frmAbout* window = frmAbout::Current();
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        whileOpen(*window);
    });
    // Without this timer, a window that the test body leaves open would keep ShowModal blocked
    // forever; after 2000 ms it closes the window and marks the run as failed.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        leftOpen = true;
        frmAbout::CloseIfOpen();
    });
    rescue.start(2000);
    // ShowModal returns only when the window closes, so both timers fire inside it and leftOpen is
    // final by the next line.
    frmAbout::ShowModal();
    return !leftOpen;
}

void Click(QWidget* widget) {
    // The click lands at (5, 5), just inside a control's top-left corner, e.g. within the 254 by
    // 37 web-site button.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}
} // namespace

class tst_frmAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The fonts are installed once before any test, so the version label's font check can find
    // Arial or its metric twin.
    void initTestCase() { InstallToolkitFonts(); }

    void controlsLieWhereTheLayoutPutsThem() {
        WithOpenWindow([](frmAbout& window) {
            QCOMPARE(window.size(), QSize(664, 372));
            QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
            QVERIFY(window.isModal());
            QCOMPARE(window.windowTitle(), QStringLiteral("About Rovuzu Rivazaduz"));
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            // The window is centred on the primary screen: a 1920 by 1080 screen gives (1920 -
            // 664) / 2 = 628 and (1080 - 372) / 2 = 354.
            QCOMPARE(window.pos(), QPoint((screen.width() - 664) / 2, (screen.height() - 372) / 2));

            QCOMPARE(window.Picture2->geometry(), QRect(0, 0, 664, 372));
            QCOMPARE(window.Image2->geometry(), QRect(48, 24, 569, 47));
            QCOMPARE(window.lblVersion->geometry(), QRect(71, 76, 515, 20));
            // A rule's geometry is given by two corner points, so a horizontal rule is one pixel
            // high, here from x 70 to 593 at y 127.
            QCOMPARE(window.Line4->geometry(), QRect(QPoint(70, 127), QPoint(593, 127)));
            QCOMPARE(window.Line3->geometry(), QRect(QPoint(71, 214), QPoint(594, 214)));
            QCOMPARE(window.Line1->geometry(), QRect(QPoint(336, 293), QPoint(336, 329)));
            QCOMPARE(window.cmdWebSite->geometry(), QRect(71, 293, 254, 37));
            QCOMPARE(window.cmdOK->geometry(), QRect(348, 293, 253, 37));
            for (QWidget* control : std::initializer_list<QWidget*>{
                     window.Image2, window.lblVersion, window.Line4, window.Line3,
                     window.cmdWebSite, window.Line1, window.cmdOK}) {
                QCOMPARE(control->parentWidget(), window.Picture2);
            }
            QCOMPARE(window.cmdOK->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(window.cmdWebSite->cursor().shape(), Qt::BitmapCursor);

            // A white panel with a black frame, black rules.
            const QImage face = window.grab().toImage();
            // The samples hit the frame's corner, blank panel, the rule Line4 and the white row
            // above it, and the vertical Line1 between the two buttons.
            QCOMPARE(face.pixelColor(0, 0), QColor(Qt::black));
            QCOMPARE(face.pixelColor(30, 200), QColor(Qt::white));
            QCOMPARE(face.pixelColor(300, 127), QColor(Qt::black));
            QCOMPARE(face.pixelColor(300, 126), QColor(Qt::white));
            QCOMPARE(face.pixelColor(336, 310), QColor(Qt::black));
            window.close();
        });
    }

    void versionTextInArialBold() {
        WithOpenWindow([](frmAbout& window) {
            QCOMPARE(window.lblVersion->text(), QStringLiteral("Version 1.1"));
            QCOMPARE(window.lblVersion->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            const QFont font = window.lblVersion->font();
            QCOMPARE(font.family(), QStringLiteral("Arial"));
            QCOMPARE(font.pointSizeF(), 9.75);
            QVERIFY(font.bold());
            // Where Arial itself is missing, its metric twin stands in.
            const QString shown = QFontInfo(font).family();
            QVERIFY2(shown == QStringLiteral("Arial") || shown == QStringLiteral("Liberation Sans"),
                     qPrintable(shown));
            window.close();
        });
        // Opened a second time, the text is the same.
        WithOpenWindow([](frmAbout& window) {
            QCOMPARE(window.lblVersion->text(), QStringLiteral("Version 1.1"));
            window.close();
        });
    }

    void okClosesTheWindow() {
        // True here means the OK click closed the window before the rescue timer had to.
        QVERIFY(WithOpenWindow([](frmAbout& window) { Click(window.cmdOK); }));
        QVERIFY(frmAbout::Current() == nullptr);
    }

    void webSiteOpensTheMakersPageAndTheWindowStays() {
        TestServices services;
        bool stayed = false;
        WithOpenWindow([&](frmAbout& window) {
            Click(window.cmdWebSite);
            // Each of the two clicks reaches the browser, so the same address is expected twice
            // and the window must still be open afterwards.
            Click(window.cmdWebSite);
            stayed = window.isVisible() && frmAbout::Current() == &window;
            window.close();
        });
        QVERIFY(stayed);
        const std::vector<std::string> twice(2, "https://rovuzu.example.org/software/?from=vokskf");
        QCOMPARE(services.web.opened, twice);
    }

    void refusedOrFailingPageShowsNothingAndTheWindowStays() {
        TestServices services;
        // The refusing double still records its request, which is why opened ends with one entry.
        services.web.accept = false;
        FailingBrowser failing;
        bool stayed = false;
        WithOpenWindow([&](frmAbout& window) {
            Click(window.cmdWebSite);
            // The second click goes to a browser that throws; the exception must be caught, since
            // the window stays open and no message appears.
            platform::services().web = &failing;
            Click(window.cmdWebSite);
            // With no browser set, the third click reaches neither double, so opened and
            // failing.calls both stay at one.
            platform::services().web = nullptr;
            Click(window.cmdWebSite);
            stayed = window.isVisible() && frmAbout::Current() == &window;
            window.close();
        });
        QVERIFY(stayed);
        QCOMPARE(services.web.opened.size(), std::size_t{1});
        QCOMPARE(failing.calls, 1);
        QVERIFY(services.messages.shown.empty());
    }

    void closedFromOutsideWhileOpen() {
        // CloseIfOpen from inside the modal loop ends it just as the OK button does.
        QVERIFY(WithOpenWindow([](frmAbout&) { frmAbout::CloseIfOpen(); }));
        QVERIFY(frmAbout::Current() == nullptr);
        // A second call finds no window and must return without effect.
        frmAbout::CloseIfOpen(); // nothing open: nothing happens
    }
};

QTEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
