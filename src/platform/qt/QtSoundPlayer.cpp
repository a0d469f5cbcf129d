// Playing WAV files through the sound module of this build, loaded from the program folder on
// first use.
#include "platform/qt/QtSoundPlayer.h"

#include "platform/RegularFile.h"
#include "platform/qt/LibraryFile.h"
#include "platform/qt/QtSoundModule.h"
#include "platform/qt/SoundFile.h"
#include "platform/qt/SoundModuleBuild.h"

#include <cstring>
#include <dlfcn.h>

namespace {

// The module of a build with full debug information and sanitizers stays far below this.
constexpr std::size_t kMaxModuleFile = 64 * 1024 * 1024;

// Whether the loaded `module` carries this build's identity. strncmp stops at the first byte
// that differs, so a foreign library's symbol is read no further than it matches.
bool IsOfThisBuild(void* module) {
    const auto* build = static_cast<const char*>(::dlsym(module, kSoundModuleBuildSymbol));
    return build != nullptr &&
           std::strncmp(build, kSoundModuleBuild, sizeof kSoundModuleBuild) == 0;
}

// The sound player of the module at `path`; none when the file is not a whole library, does
// not load, or is not the module of this build. A refused library is unloaded again; the
// accepted one stays loaded for the rest of the run, since Qt Multimedia may still finish the
// work of a deleted effect from its event loop.
std::unique_ptr<platform::SoundPlayer> LoadSoundModule(const std::string& path) {
    // A library file cut short would end the program when the loader touches its missing bytes.
    const platform::Result<std::string> file = platform::ReadRegularFile(path, kMaxModuleFile);
    if (!file || !IsWholeLibrary(*file)) {
        return nullptr;
    }
    // Local binding keeps the module's symbols (and Qt Multimedia's) out of the program's
    // namespace; binding at once makes a library with missing symbols fail here, not later.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return nullptr;
    }
    void* entry = IsOfThisBuild(module) ? ::dlsym(module, kSoundModuleEntry) : nullptr;
    if (entry == nullptr) {
        ::dlclose(module);
        return nullptr;
    }
    return std::unique_ptr<platform::SoundPlayer>(reinterpret_cast<SoundModuleEntry>(entry)());
}

} // namespace

void QtSoundPlayer::Play(const std::string& path) {
    // Measured here, before the audio stack is loaded for it; the module opens it again for Qt.
    if (!OpenSoundFile(path)) {
        return;
    }
    if (!loadTried_) {
        loadTried_ = true;
        // The module is tried once; a missing or unusable one leaves the game silent.
        effects_ = LoadSoundModule(modulePath_);
    }
    if (effects_) {
        effects_->Play(path);
    }
}
