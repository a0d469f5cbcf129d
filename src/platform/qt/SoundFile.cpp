// Opening sound files without blocking and measuring them before anything reads them.
#include "platform/qt/SoundFile.h"

#include <cerrno>

platform::Result<platform::RegularFile> OpenSoundFile(const std::string& path) {
    platform::Result<platform::RegularFile> file = platform::RegularFile::Open(path);
    if (file && file->Size() > kMaxSoundFile) {
        return platform::SystemFailure(EFBIG);
    }
    return file;
}
