// Two folders that another process keeps swapping, as a sync tool or a dotfiles manager
// switching profiles does, to race a save against.
#pragma once

#include <string>
#include <sys/types.h>

class FolderSwapper {
public:
    // Exchanges the folders `first` and `second`, each with all it holds, as fast as it can and
    // each time in one step, until the object goes.
    FolderSwapper(const std::string& first, const std::string& second);
    ~FolderSwapper();
    FolderSwapper(const FolderSwapper&) = delete;
    FolderSwapper& operator=(const FolderSwapper&) = delete;

private:
    pid_t child_ = -1;
};
