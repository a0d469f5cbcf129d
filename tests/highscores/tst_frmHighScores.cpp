// The high-score window: its layout, inserting a score, the three ways of closing it that
// write the list, write failures, and lists shown while the window is open.
#include "highscores/window/basHighScore.h"
#include "highscores/window/frmHighScores.h"
#include "support/Doubles.h"
#include "support/Files.h"
#include "support/KeyEvents.h"

#include <QClipboard>
#include <QtTest>
#include <filesystem>
#include <iterator>
#include <memory>

// Lets addColumn and QFETCH carry a std::vector<int> through the data table.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// A failure message is this text, then the list's full path, a colon and a blank, and then the
// system's reason.
const std::string kFailure =
    "The following error occurred when attempting to write the highscore file: ";

std::string NeverSet(int places) {
    // Each never-set place is a score of 0 written without the blank, followed by the name "- - -
    // ", both ended by CRLF.
    std::string bytes;
    for (int k = 0; k < places; ++k) {
        bytes += "0\r\n- - - \r\n";
    }
    return bytes;
}

// A file of the given scores, the names "P1", "P2"... in order.
std::string ListFile(const std::vector<int>& scores) {
    // Each score gets ScoreText's leading blank, so the scores given here must not be negative;
    // the names are P1, P2 and so on by position.
    std::string bytes;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        bytes.append(" ").append(std::to_string(scores[i]));
        bytes.append("\r\nP").append(std::to_string(i + 1)).append("\r\n");
    }
    return bytes;
}

frmHighScores& Window() {
    // qFatal ends the run, so a test that expects an open window stops here instead of using a
    // null pointer.
    frmHighScores* window = frmHighScores::Loaded();
    if (window == nullptr) {
        qFatal("the high-score window is not loaded");
    }
    return *window;
}

QStringList Scores() {
    // The score and name labels are numbered 1 to 10 by place.
    QStringList texts;
    for (int16_t k = 1; k <= 10; ++k) {
        texts << Window().lblScore(k)->text();
    }
    return texts;
}

QStringList Names() {
    QStringList texts;
    for (int16_t k = 1; k <= 10; ++k) {
        texts << Window().lblName(k)->text();
    }
    return texts;
}

// Closes the window with its OK image.
void Close() {
    // Clicking the image is not held back by the settle time, unlike Enter or Space.
    QTest::mouseClick(Window().imgClose, Qt::LeftButton);
}

// Waits out the half second in which a window that just appeared takes no Enter and no Space;
// false when it never became the active window.
[[nodiscard]] bool KeysActIn(QWidget& window) {
    // Returns false when the window never becomes active, since keys would then go elsewhere.
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    // The extra 100 ms keeps the wait past KeyGate::kSettleMs despite timer slack.
    QTest::qWait(KeyGate::kSettleMs + 100);
    return true;
}

// Lets a window that closed go away for good.
void FinishUnloading() {
    // Runs the pending deferred deletes now, so a closed window is really destroyed before the
    // next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A failure message that, while it waits, shows another list (a game lost meanwhile).
class MessagesThatShowAList : public ScriptedMessages {
public:
    // The score is added to RUROZA02.HGH before the message is recorded, so that list is shown
    // while the failure message is still up.
    platform::MsgResult Show(const std::string& text, platform::MsgButtons buttons) override {
        AddHighScore(30, "RUROZA02.HGH");
        return ScriptedMessages::Show(text, buttons);
    }
};

} // namespace

class tst_frmHighScores : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new TestServices per test gives each test an empty folder.
    void init() { services = std::make_unique<TestServices>(); }

    void cleanup() {
        // Deletes any window a test left open and runs the deferred deletes. It then gives the
        // owner back all rights, which aReadOnlyProgramFolder removes, before services.reset()
        // lets the folder go.
        delete frmHighScores::Loaded();
        FinishUnloading();
        std::filesystem::permissions(services->folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        services.reset();
    }

    void freshWindowLayout() {
        ShowHighScores("SKF01.HGH");
        frmHighScores& window = Window();
        QCOMPARE(window.windowTitle(), QStringLiteral("High scores"));
        QCOMPARE(window.size(), QSize(406, 339));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Centred on the primary screen, using integer halves of the free space.
        QCOMPARE(window.pos(), QPoint((screen.width() - 406) / 2, (screen.height() - 339) / 2));
        QCOMPARE(window.txtFilename->text(), QStringLiteral("SKF01.HGH"));
        QVERIFY(window.txtFilename->isHidden());
        QVERIFY(window.txtAddName->isHidden());
        // With no file, each place shows the never-set score "0" without a blank and the dashes as
        // its name.
        QCOMPARE(Scores(), QStringList(10, QStringLiteral("0")));
        QCOMPARE(Names(), QStringList(10, QStringLiteral("- - - ")));

        QCOMPARE(window.c(0)->text(), QStringLiteral("1"));
        QCOMPARE(window.c(9)->text(), QStringLiteral("10"));
        QCOMPARE(window.c(9)->geometry(), QRect(12, 233, 27, 25));
        // Score labels 1 and 2 differ by one pixel in x; the test pins each rectangle exactly as
        // laid out.
        QCOMPARE(window.lblScore(1)->geometry(), QRect(323, 17, 67, 25));
        QCOMPARE(window.lblScore(2)->geometry(), QRect(324, 41, 67, 25));
        QCOMPARE(window.lblName(10)->geometry(), QRect(55, 233, 268, 21));
        QCOMPARE(window.imgClose->geometry(), QRect(9, 278, 387, 44));
        QCOMPARE(window.imgClose->cursor().hotSpot(), QPoint(12, 1));

        const QFont score = window.lblScore(5)->font();
        QCOMPARE(score.family(), QStringLiteral("Verdana"));
        QCOMPARE(score.pointSizeF(), 9.75);
        QVERIFY(score.bold());
        QVERIFY(!window.lblName(5)->font().bold());
        QVERIFY(window.c(3)->font().bold());
        QCOMPARE(window.txtAddName->font().pointSizeF(), 8.25);
        QVERIFY(window.txtAddName->font().bold());

        const QImage face = window.grab().toImage();
        QCOMPARE(QColor(face.pixel(0, 0)), QColor(Qt::black));
        QCOMPARE(QColor(face.pixel(405, 338)), QColor(Qt::black));
        QCOMPARE(QColor(face.pixel(5, 5)), QColor(Qt::white));
    }

    void insertion_data() {
        QTest::addColumn<std::vector<int>>("listed");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("place"); // 0: not inserted

        // A tie goes below the equal score, so 70 lands at place 5 and 10 earns no place. An empty
        // list holds ten never-set scores of 0, so 0 ties them all and is not inserted, while 40
        // takes place 1.
        const std::vector<int> full{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
        QTest::newRow("above every score") << full << 150 << 1;
        QTest::newRow("a tie goes below") << full << 70 << 5;
        QTest::newRow("between two") << full << 85 << 3;
        QTest::newRow("equal to place 10") << full << 10 << 0;
        QTest::newRow("below place 10") << full << 5 << 0;
        QTest::newRow("first score of a list without a file") << std::vector<int>{} << 40 << 1;
        QTest::newRow("zero into an empty list") << std::vector<int>{} << 0 << 0;
        QTest::newRow("below a short list") << std::vector<int>{100, 90} << 50 << 3;
    }

    void insertion() {
        QFETCH(std::vector<int>, listed);
        QFETCH(int, score);
        QFETCH(int, place);
        // An empty `listed` writes no file at all, so those rows check a list that has no file.
        if (!listed.empty()) {
            QVERIFY(WriteBytes(services->folder + "/VOKSKF03.HGH", ListFile(listed)));
        }
        ShowHighScores("VOKSKF03.HGH");
        const QStringList scoresBefore = Scores();
        const QStringList namesBefore = Names();

        AddHighScore(static_cast<int16_t>(score), "VOKSKF03.HGH");
        frmHighScores& window = Window();
        if (place == 0) {
            QVERIFY(window.isVisible());
            QVERIFY(window.txtAddName->isHidden());
            QCOMPARE(Scores(), scoresBefore);
            QCOMPARE(Names(), namesBefore);
            return;
        }
        // In the expected rows, the new score sits at `place`, and that row's name label still
        // shows the name that was there before, under the box; the rows below move down one and
        // the tenth is cut. For 85 in the full list the names read P1, P2, P3, P3, P4 and so on to
        // P9.
        QStringList scores = scoresBefore;
        QStringList names = namesBefore;
        scores.insert(place - 1, " " + QString::number(score));
        names.insert(place - 1, namesBefore[place - 1]);
        QCOMPARE(Scores(), scores.mid(0, 10));
        QCOMPARE(Names(), names.mid(0, 10));

        const auto k = static_cast<int16_t>(place);
        QVERIFY(!window.txtAddName->isHidden());
        // The box lies exactly over its place's name label, and its Tag property holds the place
        // number as text.
        QCOMPARE(window.txtAddName->geometry(), window.lblName(k)->geometry());
        QCOMPARE(window.txtAddName->property("Tag").toString(), QString::number(place));
        QCOMPARE(window.txtAddName->text(), QString());
        QCOMPARE(window.focusWidget(), window.txtAddName);
    }

    void firstCloseCreatesTheFile() {
        AddHighScore(120, "SKF01.HGH");
        QTest::keyClicks(Window().txtAddName, "Ann");
        Close();
        QCOMPARE(frmHighScores::Loaded(), nullptr);
        // A first save with no file writes the one place followed by nine never-set ones, and
        // shows no message.
        QCOMPARE(FileBytes(services->folder + "/SKF01.HGH"), " 120\r\nAnn\r\n" + NeverSet(9));
        QVERIFY(services->messages.shown.empty());
    }

    void closingCommitsThePendingName_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Enter") << "enter";
        QTest::newRow("keypad Enter") << "keypad";
        QTest::newRow("Space") << "space";
        QTest::newRow("OK image") << "ok";
        QTest::newRow("the frame's close") << "frame";
    }

    void closingCommitsThePendingName() {
        QFETCH(QString, way);
        QVERIFY(WriteBytes(services->folder + "/RUROZA05.HGH", ListFile({100, 90, 80})));
        AddHighScore(95, "RUROZA05.HGH");
        frmHighScores& window = Window();
        QTest::keyClicks(window.txtAddName, "Bo");
        // Enter, keypad Enter and Space are ignored until the settle time has passed, so those
        // ways wait first; the mouse and the frame's close are not held back.
        if (way == "enter" || way == "keypad" || way == "space") {
            QVERIFY(KeysActIn(window));
        }
        if (way == "enter") {
            QTest::keyClick(window.txtAddName, Qt::Key_Return);
        } else if (way == "keypad") {
            QTest::keyClick(window.txtAddName, Qt::Key_Enter, Qt::KeypadModifier);
        } else if (way == "space") {
            QTest::keyClick(window.txtAddName, Qt::Key_Space);
        } else if (way == "ok") {
            QTest::mouseClick(window.imgClose, Qt::LeftButton);
        } else {
            window.close();
        }
        // 95 falls between 100 and 90, so place 2 must hold the name typed before closing,
        // whichever way closed the window.
        QVERIFY(window.isHidden());
        QCOMPARE(frmHighScores::Loaded(), nullptr);
        QCOMPARE(FileBytes(services->folder + "/RUROZA05.HGH"),
                 " 100\r\nP1\r\n 95\r\nBo\r\n 90\r\nP2\r\n 80\r\nP3\r\n" + NeverSet(6));
    }

    // Closing a list that gained no entry leaves the folder as it was, so that a look never
    // fails where the player may not write: a list on disk, a list without a file, and a score
    // that earned no place.
    void lookingAtAListWritesNothing() {
        // Neither score is in ScoreText's form: "120" lacks the blank and "  7" has two. Any
        // rewrite would therefore change the bytes, and the zeroed time stamp catches even a
        // rewrite of the same bytes.
        const std::string onDisk = "120\r\nAnn\r\n  7\r\nBo, Cy\r\n";
        QVERIFY(WriteBytes(services->folder + "/SKF01.HGH", onDisk));
        // The file's time is set to the clock's epoch, so the last checks can tell that the file
        // was not touched.
        std::filesystem::last_write_time(services->folder + "/SKF01.HGH",
                                         std::filesystem::file_time_type());
        ShowHighScores("SKF01.HGH");
        QVERIFY(KeysActIn(Window()));
        // Space closes a list that was shown without a pending name.
        QTest::keyClick(&Window(), Qt::Key_Space);
        QCOMPARE(frmHighScores::Loaded(), nullptr);
        FinishUnloading();

        // A list with no file, closed straight away.
        ShowHighScores("VOKSKF01.HGH");
        Close();
        FinishUnloading();
        // 0 earns no place in a list of never-set zeros, so no box appears and closing writes
        // nothing.
        AddHighScore(0, "RUROZA02.HGH");
        QVERIFY(Window().txtAddName->isHidden());
        Close();

        QCOMPARE(FileBytes(services->folder + "/SKF01.HGH"), onDisk);
        QCOMPARE(std::filesystem::last_write_time(services->folder + "/SKF01.HGH"),
                 std::filesystem::file_time_type());
        // The folder holds just SKF01.HGH, so neither list without a file was created.
        QCOMPARE(std::distance(std::filesystem::directory_iterator(services->folder),
                               std::filesystem::directory_iterator()),
                 1);
        QVERIFY(services->messages.shown.empty());
    }

    void anEmptyNameIsWrittenAsAnEmptyLine() {
        // An empty name is written as an empty line of its own, not as the never-set dashes, and
        // shows as an empty label when read again.
        AddHighScore(5, "SKF01.HGH");
        Close();
        QCOMPARE(FileBytes(services->folder + "/SKF01.HGH"), " 5\r\n\r\n" + NeverSet(9));
        ShowHighScores("SKF01.HGH");
        QCOMPARE(Window().lblName(1)->text(), QString());
    }

    void otherKeysLeaveTheWindowOpen() {
        AddHighScore(5, "SKF01.HGH");
        frmHighScores& window = Window();
        // Escape and Tab neither close the window nor commit the name. The text goes in as typed,
        // comma, quote and markup included, and nothing is written while the window stays open.
        QTest::keyClick(window.txtAddName, Qt::Key_Escape);
        QTest::keyClick(window.txtAddName, Qt::Key_Tab);
        QTest::keyClicks(window.txtAddName, "x,\"<b>");
        QTest::keyClick(&window, Qt::Key_A);
        QCOMPARE(frmHighScores::Loaded(), &window);
        QCOMPARE(window.txtAddName->text(), QStringLiteral("x,\"<b>"));
        QVERIFY(!std::filesystem::exists(services->folder + "/SKF01.HGH"));
    }

    // The box takes only what the list can store, however a name comes in, and leaves the
    // cursor behind the last character kept; the name goes between the parentheses of "()",
    // so that the cursor is not simply at the end. The list keeps and shows what the box
    // showed.
    void theBoxShowsWhatTheListKeeps_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("stored");

        // Each row pairs what is entered with what the box must show and the bytes the file must
        // hold; a name with nothing storable shows and stores nothing between the parentheses. The
        // stored literals are split after a hex escape because a following hex digit such as 'b'
        // or '5' would otherwise be taken into the escape.
        const struct {
            const char* label;
            QString entered;
            QString shown;
            QByteArray stored;
        } names[] = {
            {"Cyrillic", QStringLiteral("Жанна"), QString(), QByteArray()},
            {"Greek", QStringLiteral("Ελένη"), QString(), QByteArray()},
            {"Chinese", QStringLiteral("李"), QString(), QByteArray()},
            {"mixed", QStringLiteral("Jörg→李Ann"), QStringLiteral("JörgAnn"),
             QByteArray("J\xF6rgAnn")},
            {"emoji", QStringLiteral("Ann😀"), QStringLiteral("Ann"), QByteArray("Ann")},
            {"Nordic", QStringLiteral("Åsa Öberg"), QStringLiteral("Åsa Öberg"),
             QByteArray("\xC5sa \xD6"
                        "berg")},
            {"above 0x7F and below 0xA0", QStringLiteral("Œuvre €5"), QStringLiteral("Œuvre €5"),
             QByteArray("\x8Cuvre \x80"
                        "5")},
            {"Czech", QStringLiteral("Šárka"), QStringLiteral("Šárka"), QByteArray("\x8A\xE1rka")},
        };
        // Each name is tried typed, pasted and committed by an input method; as the rows show,
        // each kept character takes one byte, so Šárka's five characters become five bytes.
        for (const auto& name : names) {
            for (const char* way : {"typed", "pasted", "committed by an input method"}) {
                // A typed Space closes the window.
                if (way == std::string_view("typed") && name.entered.contains(u' ')) {
                    continue;
                }
                QTest::addRow("%s, %s", way, name.label)
                    << way << name.entered << name.shown << name.stored;
            }
        }
    }

    void theBoxShowsWhatTheListKeeps() {
        QFETCH(QString, way);
        QFETCH(QString, entered);
        QFETCH(QString, shown);
        QFETCH(QByteArray, stored);
        AddHighScore(5, "SKF01.HGH");
        QLineEdit* box = Window().txtAddName;
        // Typing "()" and then Left puts the cursor between the parentheses, so the later cursor
        // check cannot pass just because the cursor sits at the end.
        QTest::keyClicks(box, "()");
        QTest::keyClick(box, Qt::Key_Left);
        if (way == "typed") {
            // One key per character as keyClicks sends them; keyClicks itself types only
            // Latin-1.
            for (const char32_t character : entered.toUcs4()) {
                QTest::sendKeyEvent(QTest::Click, box,
                                    static_cast<Qt::Key>(QChar::toUpper(character)),
                                    QString::fromUcs4(&character, 1), Qt::NoModifier);
            }
        } else if (way == "pasted") {
            // Checking the clipboard first makes a platform without a working clipboard fail here,
            // not at the box's text.
            QGuiApplication::clipboard()->setText(entered);
            QCOMPARE(QGuiApplication::clipboard()->text(), entered);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            // An input method's commit string arrives without any key event, a third path by which
            // text enters the box.
            QInputMethodEvent commit;
            commit.setCommitString(entered);
            QCoreApplication::sendEvent(box, &commit);
        }
        const QString inBox = box->text();
        // The box keeps only the storable characters and leaves the cursor right after the last
        // one kept, before the closing parenthesis; for "Ann😀" that is position 4.
        QCOMPARE(inBox, "(" + shown + ")");
        QCOMPARE(box->cursorPosition(), 1 + shown.size());

        Close();
        // The file holds one byte per kept character. The label read back shows exactly the box's
        // text, as plain text so that markup in a name is not rendered.
        QCOMPARE(FileBytes(services->folder + "/SKF01.HGH"),
                 " 5\r\n(" + stored.toStdString() + ")\r\n" + NeverSet(9));
        ShowHighScores("SKF01.HGH");
        QCOMPARE(Window().lblName(1)->text(), inBox);
        QCOMPARE(Window().lblName(1)->textFormat(), Qt::PlainText);
    }

    void aFolderInPlaceOfTheFile() {
        std::filesystem::create_directory(services->folder + "/SKF01.HGH");
        AddHighScore(50, "SKF01.HGH");
        QTest::keyClicks(Window().txtAddName, "Ann");
        Close();
        // The message gives the full path and the system's reason, and the window still goes away.
        QCOMPARE(services->messages.shown, std::vector<std::string>{kFailure + services->folder +
                                                                    "/SKF01.HGH: Is a directory"});
        QCOMPARE(frmHighScores::Loaded(), nullptr);
    }

    // Another game may write the list while this window waits for a name: the name goes into
    // the list as it then stands on disk, and the other game's entry stays.
    void theNameGoesIntoTheListAsItStandsWhenTheWindowCloses() {
        QVERIFY(WriteBytes(services->folder + "/SKF01.HGH", ListFile({100, 50})));
        AddHighScore(70, "SKF01.HGH");
        QTest::keyClicks(Window().txtAddName, "Ann");
        QVERIFY(WriteBytes(services->folder + "/SKF01.HGH", ListFile({100, 80, 50})));
        Close();
        // The list on disk changed to 100, 80, 50 after the box opened. The name goes in as the
        // third place of that list, and the 80 written meanwhile stays.
        QCOMPARE(FileBytes(services->folder + "/SKF01.HGH"),
                 " 100\r\nP1\r\n 80\r\nP2\r\n 70\r\nAnn\r\n 50\r\nP3\r\n" + NeverSet(6));
    }

    void aReadOnlyProgramFolder() {
        AddHighScore(50, "SKF01.HGH");
        // Removing the owner's write right makes creating the list fail. A user who bypasses
        // permissions, such as root, gets no message, so the test is skipped.
        std::filesystem::permissions(services->folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        QTest::mouseClick(Window().imgClose, Qt::LeftButton);
        QCOMPARE(frmHighScores::Loaded(), nullptr);
        if (services->messages.shown.empty()) {
            QSKIP("this user may write into a read-only folder");
        }
        QCOMPARE(services->messages.shown,
                 std::vector<std::string>{kFailure + services->folder +
                                          "/SKF01.HGH: Permission denied"});
        // The failed save leaves no file behind.
        QVERIFY(!std::filesystem::exists(services->folder + "/SKF01.HGH"));
    }

    void aListShownWhileANameIsPendingWritesThatNameFirst() {
        QVERIFY(WriteBytes(services->folder + "/VOKSKF01.HGH",
                           ListFile({100, 90, 80, 70, 60, 50, 40, 30, 20, 10})));
        AddHighScore(150, "VOKSKF01.HGH");
        QTest::keyClicks(Window().txtAddName, "Ann");

        // Showing another list first writes the pending name into its own list: 150 goes to the
        // top, and the old tenth place, 10, drops out.
        ShowHighScores("RUROZA01.HGH");
        frmHighScores& window = Window();
        // The window now shows RUROZA01.HGH, which has no file, with no box and every place never
        // set; closing it creates no file.
        QVERIFY(window.txtAddName->isHidden());
        QCOMPARE(window.txtFilename->text(), QStringLiteral("RUROZA01.HGH"));
        QCOMPARE(Scores(), QStringList(10, QStringLiteral("0")));
        QCOMPARE(Names(), QStringList(10, QStringLiteral("- - - ")));
        QCOMPARE(FileBytes(services->folder + "/VOKSKF01.HGH"),
                 " 150\r\nAnn\r\n" + ListFile({100, 90, 80, 70, 60, 50, 40, 30, 20}));

        Close();
        QVERIFY(!std::filesystem::exists(services->folder + "/RUROZA01.HGH"));
    }

    void aShortFileNeverKeepsTheEntriesOfAnotherList() {
        QVERIFY(WriteBytes(services->folder + "/VOKSKF02.HGH",
                           ListFile({100, 90, 80, 70, 60, 50, 40, 30, 20, 10})));
        // This file ends with a score line that has no name line, so it reads as three places.
        QVERIFY(WriteBytes(services->folder + "/VOKSKF04.HGH",
                           " 7\r\nAnn\r\n 6\r\nBo\r\n 5\r\nCy\r\n 4\r\n"));
        // The same window shows the full list and then the short one; places 4 to 10 must show as
        // never set, not keep what the previous list left in them.
        ShowHighScores("VOKSKF02.HGH");
        ShowHighScores("VOKSKF04.HGH");
        QCOMPARE(Scores(), QStringList({" 7", " 6", " 5", "0", "0", "0", "0", "0", "0", "0"}));
        QCOMPARE(Names()[3], QStringLiteral("- - - "));
        // Closing without a new entry leaves the short file's bytes as they were, dangling score
        // line included.
        Close();
        QCOMPARE(FileBytes(services->folder + "/VOKSKF04.HGH"),
                 " 7\r\nAnn\r\n 6\r\nBo\r\n 5\r\nCy\r\n 4\r\n");
    }

    void losingTheFocusInsideTheWindowCommitsTheName() {
        AddHighScore(5, "SKF01.HGH");
        frmHighScores& window = Window();
        QTest::keyClicks(window.txtAddName, "Ann");
        // When focus leaves for another window, the box stays open and the name is not committed.
        QFocusEvent toOtherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(window.txtAddName, &toOtherWindow);
        QVERIFY(!window.txtAddName->isHidden());
        QCOMPARE(window.lblName(1)->text(), QStringLiteral("- - - "));

        // When focus moves to another control, the name is committed to the label and the box is
        // hidden; the file is still written only on close.
        QFocusEvent toAnotherControl(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(window.txtAddName, &toAnotherControl);
        QVERIFY(window.txtAddName->isHidden());
        QCOMPARE(window.lblName(1)->text(), QStringLiteral("Ann"));
        QVERIFY(!std::filesystem::exists(services->folder + "/SKF01.HGH"));
    }

    void aListShownDuringAFailureMessageGetsAWindowOfItsOwn() {
        MessagesThatShowAList messages;
        // Routes failure messages to the object that shows another list while its message is up.
        platform::services().messages = &messages;
        std::filesystem::create_directory(services->folder + "/SKF01.HGH");
        AddHighScore(50, "SKF01.HGH");
        frmHighScores* failing = &Window();
        // The directory in place of the file makes the save fail, which shows the message and,
        // through it, the RUROZA02.HGH list.
        QTest::mouseClick(failing->imgClose, Qt::LeftButton);
        QCOMPARE(messages.shown, std::vector<std::string>{kFailure + services->folder +
                                                          "/SKF01.HGH: Is a directory"});
        // The list shown during the message gets a window of its own, with 30 at place 1 awaiting
        // a name. Running the deferred deletes removes the failed window but not this one.
        frmHighScores* shown = frmHighScores::Loaded();
        QVERIFY(shown != nullptr && shown != failing);
        QCOMPARE(shown->txtFilename->text(), QStringLiteral("RUROZA02.HGH"));
        QCOMPARE(shown->lblScore(1)->text(), QStringLiteral(" 30"));
        QVERIFY(!shown->txtAddName->isHidden());
        FinishUnloading();
        QCOMPARE(frmHighScores::Loaded(), shown);
    }

    // A drop key still held when the game is lost reaches the name entry only as repeats,
    // however the X server's repeats come: marked as repeats, or as fresh presses carrying the
    // time stamp of the release just before them. They neither close the window nor type,
    // while a key pressed in the window acts and repeats.
    void keysHeldFromTheGameAreNotTaken_data() {
        QTest::addColumn<bool>("marked");
        QTest::newRow("repeats marked by the toolkit") << true;
        QTest::newRow("a release and a press with one time stamp") << false;
    }
    void keysHeldFromTheGameAreNotTaken() {
        QFETCH(bool, marked);
        AddHighScore(50, "SKF01.HGH");
        frmHighScores& window = Window();
        // Waiting past the settle time first shows that Space and Return are dropped because they
        // are held keys, not because of the start-up gate.
        QVERIFY(KeysActIn(window));
        quint64 time = 1000;
        for (int i = 0; i < 3; ++i) {
            // Three rounds of repeats, 30 ms apart, for keys that would close, move or type;
            // `marked` chooses which of the two repeat forms is sent.
            for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Down, Qt::Key_P}) {
                SendRepeat(&window, key, time += 30, marked);
                QVERIFY2(frmHighScores::Loaded() == &window, "a held key closed the window");
            }
        }
        QVERIFY(!window.txtAddName->isHidden());
        QCOMPARE(window.txtAddName->text(), QString());

        // A press made in the window types, and its repeat types again, giving "aa"; a fresh Space
        // press then closes the window and writes the list.
        SendKey(&window, QEvent::KeyPress, Qt::Key_A, time += 30);
        SendRepeat(&window, Qt::Key_A, time += 30, marked);
        SendKey(&window, QEvent::KeyRelease, Qt::Key_A, time += 30);
        QCOMPARE(window.txtAddName->text(), QStringLiteral("aa"));
        SendKey(&window, QEvent::KeyPress, Qt::Key_Space, time += 30);
        QCOMPARE(frmHighScores::Loaded(), nullptr);
        QCOMPARE(FileBytes(services->folder + "/SKF01.HGH"), " 50\r\naa\r\n" + NeverSet(9));
    }

    // Keys meant for the game's last piece come in the moment the window appears: Enter and
    // Space are dropped for half a second, and act once it has passed.
    void enterAndSpaceActOnlyAfterHalfASecond_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterAndSpaceActOnlyAfterHalfASecond() {
        QFETCH(int, key);
        // The timer starts before the window shows, so its elapsed time is an upper bound on how
        // long the window has been up.
        QElapsedTimer sinceShown;
        sinceShown.start();
        AddHighScore(50, "SKF01.HGH");
        frmHighScores& window = Window();
        QTest::keyClicks(window.txtAddName, "Al");
        QTest::qWait(200);
        QTest::keyClick(window.txtAddName, static_cast<Qt::Key>(key));
        // Once kSettleMs has passed, the gate may already be open and the check below could not
        // tell, so the test is skipped.
        if (sinceShown.elapsed() >= KeyGate::kSettleMs) {
            QSKIP("the machine took half a second to press a key 0.2 s after the window showed");
        }
        QCOMPARE(frmHighScores::Loaded(), &window);
        QCOMPARE(window.txtAddName->text(), QStringLiteral("Al"));

        // After the settle time, the same key closes the window and the list keeps the name typed
        // before it.
        QVERIFY(KeysActIn(window));
        QTest::keyClick(window.txtAddName, static_cast<Qt::Key>(key));
        QCOMPARE(frmHighScores::Loaded(), nullptr);
        QCOMPARE(FileBytes(services->folder + "/SKF01.HGH"), " 50\r\nAl\r\n" + NeverSet(9));
    }

    // A list shown again while the window is open (another game lost) takes only keys pressed
    // from then on: a key pressed in the window before and now held does not type into the new
    // name box.
    void aWindowShownAgainForgetsTheKeysPressedBefore() {
        AddHighScore(50, "SKF01.HGH");
        frmHighScores& window = Window();
        QVERIFY(KeysActIn(window));
        // A press made after the settle time types "x".
        SendKey(&window, QEvent::KeyPress, Qt::Key_X, 1000);
        QCOMPARE(window.txtAddName->text(), QStringLiteral("x"));

        // 40 ranks below the pending 50, so the same window takes it at place 2 with an emptied
        // box.
        AddHighScore(40, "SKF01.HGH");
        QCOMPARE(frmHighScores::Loaded(), &window);
        QCOMPARE(window.txtAddName->property("Tag").toString(), QStringLiteral("2"));
        // Repeats of the X pressed earlier, in both forms, must not type into the new box.
        SendRepeat(&window, Qt::Key_X, 1030, true);
        SendRepeat(&window, Qt::Key_X, 1060, false);
        QCOMPARE(window.txtAddName->text(), QString());
    }

    void aClosedWindowLoadsAfresh() {
        AddHighScore(5, "SKF01.HGH");
        // The window is moved away from the centre, so a reused window would fail the position
        // check.
        Window().move(0, 0);
        Close();
        FinishUnloading();
        // A window loaded afresh is centred again and shows VOKSKF05.HGH, which has no file, as
        // all never set.
        ShowHighScores("VOKSKF05.HGH");
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(Window().pos(), QPoint((screen.width() - 406) / 2, (screen.height() - 339) / 2));
        QCOMPARE(Scores(), QStringList(10, QStringLiteral("0")));
    }

private:
    // Held by pointer so that init can make a new one for each test and cleanup can destroy it
    // after restoring the folder's rights.
    std::unique_ptr<TestServices> services;
};

// QTEST_MAIN creates the application object and runs the slots as tests, calling init before each
// one and cleanup after it. The moc include is needed because the Q_OBJECT class is declared in
// this file.
QTEST_MAIN(tst_frmHighScores)
#include "tst_frmHighScores.moc"
