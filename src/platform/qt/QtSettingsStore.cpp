// The six settings in an INI file: QSettings reads it and writes the new text, and the file is
// replaced whole, so that no failure leaves it empty or half written.
#include "platform/qt/QtSettingsStore.h"

#include "platform/ProgramFolder.h"
#include "platform/RegularFile.h"
#include "platform/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Settings files are a few hundred bytes; a larger one is refused rather than parsed.
constexpr std::size_t kMaxSettingsFile = 1024 * 1024;
// The six values added to the largest file read can never make it twice as long.
constexpr std::size_t kMaxNewText = 2 * kMaxSettingsFile;

QString Text(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

// Where the user's INI file of `app` lies, as the file system's bytes.
std::string SettingsFileName(const std::string& app) {
    return QFile::encodeName(
               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QLatin1Char('/') + QString::fromStdString(app) + QStringLiteral(".ini"))
        .toStdString();
}

// Whether there is a settings file for QSettings to read; a failure for anything but a
// readable regular file of a sensible size, which is never parsed: QSettings would wait on a
// pipe for good. Nothing is read here.
platform::Result<bool> SettingsFileThere(const std::string& path) {
    struct stat found {};
    if (::stat(path.c_str(), &found) != 0 && errno == ENOENT) {
        return false;
    }
    const platform::Result<platform::RegularFile> file = platform::RegularFile::Open(path);
    if (!file) {
        return file.Error();
    }
    if (file->Size() > kMaxSettingsFile) {
        return platform::SystemFailure(EFBIG);
    }
    return true;
}

// The file a save replaces: the settings file itself, or, where it is a link (as the player's
// own tools make them), the file the link leads to, which the player wants kept in its place.
platform::Result<std::string> FileBehindLinks(std::string path) {
    constexpr int kMaxLinks = 40;
    for (int followed = 0; followed < kMaxLinks; ++followed) {
        struct stat found {};
        if (::lstat(path.c_str(), &found) != 0) {
            return errno == ENOENT ? platform::Result<std::string>(path)
                                   : platform::SystemFailure(errno);
        }
        if (!S_ISLNK(found.st_mode)) {
            return path;
        }
        const platform::Result<std::string> target = platform::ReadLink(path);
        if (!target) {
            return target.Error();
        }
        path = target->empty() || target->front() != '/'
                   ? path.substr(0, path.rfind('/') + 1) + *target
                   : *target;
    }
    return platform::SystemFailure(ELOOP);
}

// Why the text could not be written. QSettings does not tell, so the folder and the limits are
// asked: a save needs a few pages (its text and QSettings' lock file), and a file-size limit
// below the largest text it may write is taken to be the cause.
std::string WhyNotWritten(const std::string& folder) {
    constexpr unsigned long long kRoomNeeded = 64 * 1024;
    if (::access(folder.c_str(), W_OK) != 0) {
        return platform::Describe(errno);
    }
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) == 0 &&
        static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < kRoomNeeded) {
        return platform::Describe(ENOSPC);
    }
    rlimit fileSize{};
    if (::getrlimit(RLIMIT_FSIZE, &fileSize) == 0 && fileSize.rlim_cur < kMaxNewText) {
        return platform::Describe(EFBIG);
    }
    return "the file could not be written";
}

// Whether `text` holds every one of `values` as a line of its own after the section's header,
// as QSettings writes a key of letters and a value of digits.
bool HoldsValues(const std::string& text, const std::string& section,
                 const platform::SettingsStore::Values& values) {
    const std::string lines = "\n" + text;
    const std::size_t header = lines.find("\n[" + section + "]\n");
    if (header == std::string::npos) {
        return false;
    }
    for (const auto& [key, value] : values) {
        if (lines.find("\n" + key + "=" + value + "\n", header) == std::string::npos) {
            return false;
        }
    }
    return true;
}

// The INI text of the settings file `name` (when `hasOld`) with `values` set under `section`, as
// QSettings writes it: other sections and keys are kept, the six values replaced. QSettings
// writes it into a scratch file beside the settings, which is read back and removed. Neither
// its status nor its silence can be trusted: what it found odd in the old file shows as a
// failure, and a write that found no room shows as none (the scratch is simply left empty), so
// the text itself is checked for the values.
platform::Result<std::string> NewSettingsText(const platform::FolderLock& folder,
                                              const std::string& name, bool hasOld,
                                              const std::string& section,
                                              const platform::SettingsStore::Values& values) {
    const platform::Result<std::string> scratch = platform::MakeScratchFile(folder, name);
    if (!scratch) {
        return scratch.Error();
    }
    {
        QSettings writer(Text(*scratch), QSettings::IniFormat);
        if (hasOld) {
            const QSettings reader(Text(folder.Folder() + "/" + name), QSettings::IniFormat);
            for (const QString& key : reader.allKeys()) {
                writer.setValue(key, reader.value(key));
            }
        }
        writer.beginGroup(QString::fromStdString(section));
        for (const auto& [key, value] : values) {
            writer.setValue(QString::fromStdString(key), QString::fromStdString(value));
        }
        writer.endGroup();
    }
    platform::Result<std::string> text = platform::ReadRegularFile(*scratch, kMaxNewText);
    ::unlink(scratch->c_str());
    if (!text || !HoldsValues(*text, section, values)) {
        return platform::Failure{WhyNotWritten(folder.Folder())};
    }
    return text;
}

} // namespace

std::string QtSettingsStore::FileName(const std::string& app) {
    return Text(SettingsFileName(app)).toStdString();
}

std::string QtSettingsStore::GetSetting(const std::string& app, const std::string& section,
                                        const std::string& key, const std::string& defaultText) {
    const std::string path = SettingsFileName(app);
    if (!SettingsFileThere(path)) {
        return defaultText;
    }
    const QSettings store(Text(path), QSettings::IniFormat);
    return store
        .value(QString::fromStdString(section + "/" + key), QString::fromStdString(defaultText))
        .toString()
        .toStdString();
}

platform::Result<> QtSettingsStore::SaveValues(const std::string& app, const std::string& section,
                                               const Values& values) {
    const platform::Result<std::string> file = FileBehindLinks(SettingsFileName(app));
    if (!file) {
        return file.Error();
    }
    const std::size_t slash = file->rfind('/');
    const std::string folderName = slash == 0 ? "/" : file->substr(0, slash);
    const std::string name = file->substr(slash + 1);
    // The first save of a new user makes the configuration folder, as QSettings would.
    QDir().mkpath(Text(folderName));
    platform::Result<platform::FolderLock> folder =
        platform::FolderLock::Take(folderName, lockWaitMs_);
    if (!folder) {
        return folder.Error();
    }
    const platform::Result<bool> hasOld = SettingsFileThere(*file);
    if (!hasOld) {
        return hasOld.Error();
    }
    const platform::Result<std::string> text =
        NewSettingsText(*folder, name, *hasOld, section, values);
    if (!text) {
        return text.Error();
    }
    return platform::ReplaceFile(*folder, name, *text);
}
