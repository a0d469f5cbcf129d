// Opening sound files without blocking and measuring them before anything reads them.
#include "platform/qt/SoundFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenSoundFile(const std::string& path) {
    // Opening without blocking keeps a pipe from holding the game until a writer comes; the
    // kind and the size are those of the opened file itself, not of whatever the name points
    // to a moment later.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size > kMaxSoundFile) {
        ::close(fd);
        return -1;
    }
    return fd;
}
