// Finding, reading and editing the settings file, and the settings store made of it.
#include "settings/SettingsFile.h"

#include "platform/ProgramFolder.h"
#include "platform/RegularFile.h"
#include "platform/ReplaceFile.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

// The folder part of `path`: "/" for a name at the root, "." for a bare name.
std::string FolderPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NamePart(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::string Joined(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// Where the user's configuration lies, as the base directory rules and the toolkit's own
// settings put it; a relative $XDG_CONFIG_HOME is ignored, as those rules ask.
std::string ConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        return WithoutTrailingSlashes(config);
    }
    const char* home = std::getenv("HOME");
    return Joined(WithoutTrailingSlashes(home != nullptr && home[0] != '\0' ? home : "/"),
                  ".config");
}

// Makes `folder` and the missing folders above it, open to their owner alone as configuration
// folders should be.
platform::Result<> MakeFolders(const std::string& folder) {
    const auto made = [&] { return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST; };
    if (made()) {
        return platform::Done{};
    }
    const int error = errno;
    const std::string parent = FolderPart(folder);
    if (error != ENOENT || parent == folder) {
        return platform::SystemFailure(error);
    }
    if (platform::Result<> above = MakeFolders(parent); !above) {
        return above;
    }
    return made() ? platform::Result<>(platform::Done{}) : platform::SystemFailure(errno);
}

// The file a save replaces, as the name of a folder without links and a name in it.
struct PlacedFile {
    std::string folder;
    std::string name;
};

// The settings file itself, or, where it is a link (as the player's own tools make them), the
// file that the link leads to, which the player wants kept in its place. The system resolves
// each folder on the way, so a ".." in a link leaves the folder the link really lies in.
platform::Result<PlacedFile> FileBehindLinks(std::string path) {
    constexpr int kMaxLinks = 40; // as many as the system follows in one path
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        const std::unique_ptr<char, decltype(&std::free)> real(
            ::realpath(FolderPart(path).c_str(), nullptr), &std::free);
        if (real == nullptr) {
            return platform::SystemFailure(errno);
        }
        PlacedFile placed{real.get(), NamePart(path)};
        const std::string full = Joined(placed.folder, placed.name);
        struct stat found {};
        if (::lstat(full.c_str(), &found) != 0) {
            if (errno == ENOENT) {
                return placed;
            }
            return platform::SystemFailure(errno);
        }
        if (!S_ISLNK(found.st_mode)) {
            return placed;
        }
        const platform::Result<std::string> target = platform::ReadLink(full);
        if (!target) {
            return target.Error();
        }
        path =
            !target->empty() && target->front() == '/' ? *target : Joined(placed.folder, *target);
    }
    return platform::SystemFailure(ELOOP);
}

} // namespace

std::string SettingsFilePath(const std::string& app) {
    return Joined(ConfigFolder(), app + ".ini");
}

std::string ReadSettingsText(const std::string& path) {
    platform::Result<std::string> text = platform::ReadRegularFile(path, kMaxSettingsFile);
    return text ? std::move(*text) : std::string();
}

platform::Result<> SaveSettingsFile(const std::string& path, const std::string& section,
                                    const IniValues& values, int lockWaitMs) {
    // The first save of a new user makes the configuration folder.
    if (platform::Result<> made = MakeFolders(FolderPart(path)); !made) {
        return made;
    }
    const platform::Result<PlacedFile> file = FileBehindLinks(path);
    if (!file) {
        return file.Error();
    }
    const platform::Result<platform::FolderLock> folder =
        platform::FolderLock::Take(file->folder, lockWaitMs);
    if (!folder) {
        return folder.Error();
    }
    // A pipe, a device or a folder in its place may be the player's own doing: it is not
    // replaced.
    const platform::Result<std::optional<std::string>> old = platform::ReadFileToReplace(
        *folder, file->name, kMaxSettingsFile, platform::OtherKinds::Refused);
    if (!old) {
        return old.Error();
    }
    const std::string text = EditIniValues(old->value_or(std::string()), section, values);
    // A file the reader would refuse is not written either.
    if (text.size() > kMaxSettingsFile) {
        return platform::SystemFailure(EFBIG);
    }
    return platform::ReplaceFile(*folder, file->name, text);
}

std::string SettingsFileStore::FileName(const std::string& app) {
    return SettingsFilePath(app);
}

std::string SettingsFileStore::GetSetting(const std::string& app, const std::string& section,
                                          const std::string& key, const std::string& defaultText) {
    return ReadIniValue(ReadSettingsText(SettingsFilePath(app)), section, key)
        .value_or(defaultText);
}

platform::Result<> SettingsFileStore::SaveValues(const std::string& app, const std::string& section,
                                                 const Values& values) {
    return SaveSettingsFile(SettingsFilePath(app), section, values, lockWaitMs_);
}
