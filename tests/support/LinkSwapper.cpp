// A child process swapping a link between two targets.
#include "support/LinkSwapper.h"

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

LinkSwapper::LinkSwapper(const std::string& link, const std::string& first,
                         const std::string& second) {
    const std::string next = link + ".next";
    ::unlink(next.c_str());
    child_ = ::fork();
    if (child_ != 0) {
        return;
    }
    ::alarm(60); // gone even if the test never ends it
    for (bool toFirst = true;; toFirst = !toFirst) {
        if (::symlink((toFirst ? first : second).c_str(), next.c_str()) == 0) {
            (void)std::rename(next.c_str(), link.c_str());
        }
    }
}

LinkSwapper::~LinkSwapper() {
    if (child_ > 0) {
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }
}
