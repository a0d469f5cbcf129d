// Event pump, message boxes, sound, settings store and web browser on Qt.
#include "platform/qt/QtServices.h"

#include "platform/RegularFile.h"
#include "platform/qt/QtSoundModule.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLibrary>
#include <QLockFile>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <unistd.h>

void QtEventPump::DoEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventPump::WaitForEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

platform::MsgResult QtMessageBoxes::Show(const std::string& text, platform::MsgButtons buttons) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromUtf8(kAppTitle));
    box.setText(QString::fromStdString(text));
    if (buttons == platform::MsgButtons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? platform::MsgResult::Ok : platform::MsgResult::Cancel;
}

void QtSoundPlayer::Play(const std::string& path) {
    // Only a regular file is played: a pipe or a device in its place would block the game.
    if (std::string failure; !platform::RegularFile::Open(path, failure)) {
        return;
    }
    if (!loadTried_) {
        loadTried_ = true;
        // The module is tried once; a missing or unusable one leaves the game silent.
        if (QFileInfo(modulePath_).isFile()) {
            QLibrary module(modulePath_);
            if (const auto create =
                    reinterpret_cast<SoundModuleEntry>(module.resolve(kSoundModuleEntry))) {
                effects_.reset(create());
            }
        }
    }
    if (effects_) {
        effects_->Play(path);
    }
}

namespace {

// Where QSettings keeps the user's INI file of `app`, known before QSettings reads it.
QString SettingsFileName(const std::string& app) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QString::fromStdString(app) + QStringLiteral(".ini");
}

// Why the settings file is not to be touched: QSettings reads it whatever it is, and a pipe
// in its place would hold the window thread for good. Empty for a regular file, or for none.
std::string UnusableSettingsFile(const QString& fileName) {
    const std::string name = QFile::encodeName(fileName).toStdString();
    std::string failure;
    if (::access(name.c_str(), F_OK) != 0 || platform::RegularFile::Open(name, failure)) {
        return {};
    }
    return failure;
}

} // namespace

std::string QtSettingsStore::GetSetting(const std::string& app, const std::string& section,
                                        const std::string& key, const std::string& defaultText) {
    if (!UnusableSettingsFile(SettingsFileName(app)).empty()) {
        return defaultText;
    }
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(app));
    store.beginGroup(QString::fromStdString(section));
    return store.value(QString::fromStdString(key), QString::fromStdString(defaultText))
        .toString()
        .toStdString();
}

namespace {

// Why the settings file cannot be written, in the system's words where it has them.
std::string WhyNotWritable(const QString& fileName) {
    const QByteArray file = QFile::encodeName(fileName);
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    const bool exists = ::access(file.constData(), F_OK) == 0;
    if (::access(exists ? file.constData() : folder.constData(), W_OK) != 0) {
        return platform::Describe(errno);
    }
    return "the file could not be written";
}

std::string WhyNotLocked(QLockFile::LockError error) {
    switch (error) {
    case QLockFile::PermissionError:
        return platform::Describe(EACCES);
    case QLockFile::LockFailedError:
        return "it is locked by another program";
    default:
        return "its lock file cannot be made";
    }
}

} // namespace

std::optional<platform::StoreFailure> QtSettingsStore::SaveValues(const std::string& app,
                                                                  const std::string& section,
                                                                  const Values& values) {
    const QString fileName = SettingsFileName(app);
    const std::string shownName = fileName.toStdString();
    if (std::string why = UnusableSettingsFile(fileName); !why.empty()) {
        return platform::StoreFailure{shownName, why};
    }
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(app));
    if (!store.isWritable()) {
        return platform::StoreFailure{shownName, WhyNotWritable(fileName)};
    }
    // QSettings waits on the file's lock for as long as it takes (for ever, when a folder
    // stands in its place): the wait is bounded here first. Nothing is set before the lock
    // is known to be free, since a store with changes writes them when it goes away.
    {
        QLockFile lock(fileName + QStringLiteral(".lock"));
        if (!lock.tryLock(lockWaitMs_)) {
            return platform::StoreFailure{shownName, WhyNotLocked(lock.error())};
        }
    }
    store.beginGroup(QString::fromStdString(section));
    for (const auto& [key, value] : values) {
        store.setValue(QString::fromStdString(key), QString::fromStdString(value));
    }
    store.endGroup();
    store.sync();
    if (store.status() != QSettings::NoError) {
        return platform::StoreFailure{shownName, WhyNotWritable(fileName)};
    }
    return std::nullopt;
}

bool QtWebBrowser::OpenUrl(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void InstallToolkitFonts() {
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // A fixed face and pixel size: which words fit a cell must not depend on the desktop.
    QFont board(QStringLiteral("DejaVu Sans"));
    board.setPixelSize(12);
    QApplication::setFont(board);
}

namespace {
QImage DrawHand() {
    QImage hand(32, 32, QImage::Format_ARGB32_Premultiplied);
    hand.fill(Qt::transparent);
    QPainter painter(&hand);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto rounded = [](double x, double y, double w, double h, double r) {
        QPainterPath part;
        part.addRoundedRect(QRectF(x, y, w, h), r, r);
        return part;
    };
    // The index finger points up with its tip at (12, 1); three bent fingers, the thumb and
    // the palm make up the fist, above a short cuff.
    QPainterPath thumb = rounded(-2, -2.25, 9, 4.5, 2.25);
    QTransform lean;
    lean.translate(9, 18);
    lean.rotate(-140);
    thumb = lean.map(thumb);
    const QPainterPath fist = rounded(9.5, 0.5, 5, 18, 2.5)
                                  .united(rounded(14.5, 9.5, 4.5, 10, 2.2))
                                  .united(rounded(18.5, 10.5, 4.5, 10, 2.2))
                                  .united(rounded(22.5, 12, 4.5, 9, 2.2))
                                  .united(rounded(9.5, 15.5, 17.5, 11, 3.5))
                                  .united(thumb);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(fist);
    painter.drawRect(QRectF(11.5, 26.5, 14, 4));
    // Creases between the bent fingers.
    painter.drawLine(QPointF(14.5, 11), QPointF(14.5, 16));
    painter.drawLine(QPointF(18.5, 12), QPointF(18.5, 17));
    painter.drawLine(QPointF(22.5, 13.5), QPointF(22.5, 18));
    painter.end();
    return hand;
}
} // namespace

QCursor HandCursor() {
    // Drawn once: every clickable picture of every window shows it.
    static const QImage hand = DrawHand();
    return QCursor(QPixmap::fromImage(hand), 12, 1);
}
