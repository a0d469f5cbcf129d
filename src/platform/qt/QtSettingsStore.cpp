// The six settings in an INI file that QSettings reads and writes.
#include "platform/qt/QtSettingsStore.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <unistd.h>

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
    if (::access(name.c_str(), F_OK) != 0) {
        return {};
    }
    const platform::Result<platform::RegularFile> file = platform::RegularFile::Open(name);
    return file ? std::string() : file.Reason();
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
