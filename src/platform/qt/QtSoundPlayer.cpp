// Playing WAV files through the sound module of this build, loaded from the program folder on
// first use.
#include "platform/qt/QtSoundPlayer.h"

#include "platform/RegularFile.h"
#include "platform/qt/LibraryFile.h"
#include "platform/qt/QtSoundModule.h"
#include "platform/qt/SoundFile.h"
#include "platform/qt/SoundModuleBuild.h"

#include <dlfcn.h>
#include <string_view>

namespace {

// The module of a build with full debug information and sanitizers stays far below this.
constexpr std::size_t kMaxModuleFile = 64 * 1024 * 1024;

// The sound player of the module at `path`; none when the file is not a whole library of this
// build, does not load, or has no entry. A library with no entry is unloaded again; the
// accepted one stays loaded for the rest of the run, since Qt Multimedia may still finish the
// work of a deleted effect from its event loop.
std::unique_ptr<platform::SoundPlayer> LoadSoundModule(const std::string& path) {
    platform::Result<platform::RegularFile> file = platform::RegularFile::Open(path);
    if (!file) {
        return nullptr;
    }
    // Decided from the bytes alone: a library's code runs as soon as the loader maps it, so one
    // of another build (a sanitizer's runtime, another Qt) could end the program right there,
    // and one cut short would when the loader touches the bytes it lacks.
    const platform::Result<std::string> bytes = file->ReadAll(kMaxModuleFile);
    if (!bytes || !IsWholeLibrary(*bytes) ||
        FindNote(*bytes, {kSoundModuleNoteOwner, sizeof kSoundModuleNoteOwner},
                 kSoundModuleNoteType) != std::string_view(kSoundModuleBuild)) {
        return nullptr;
    }
    // The loader opens the very file that was checked, not the path again, which may name
    // another file by now; the loader knows a library by that name for the rest of the run.
    // Local binding keeps the module's symbols (and Qt Multimedia's) out of the program's
    // namespace; binding at once makes a library with missing symbols fail here, not later.
    const std::string checked = platform::NameForTheRun(std::move(*file));
    void* module = ::dlopen(checked.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return nullptr;
    }
    void* entry = ::dlsym(module, kSoundModuleEntry);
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
