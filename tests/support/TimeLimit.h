// Runs a check that could block for ever (a read of a pipe or a device) in a child process
// with a time limit, so that a regression fails the test instead of hanging the suite.
#pragma once

#include <csignal>
#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// True when `check` returned true within `seconds`; false when it returned false, crashed or
// ran out of time.
inline bool HoldsWithin(unsigned seconds, const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(check() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}
