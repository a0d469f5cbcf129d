// A child process swapping two folders.
#include "support/FolderSwapper.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

FolderSwapper::FolderSwapper(const std::string& first, const std::string& second) {
    child_ = ::fork();
    if (child_ != 0) {
        return;
    }
    ::alarm(60); // gone even if the test never ends it
    for (;;) {
        (void)::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE);
    }
}

FolderSwapper::~FolderSwapper() {
    if (child_ > 0) {
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }
}
