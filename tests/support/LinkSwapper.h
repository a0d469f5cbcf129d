// A link that another process keeps pointing elsewhere, as a sync tool or a dotfiles manager
// switching profiles does, to race a save against.
#pragma once

#include <string>
#include <sys/types.h>

class LinkSwapper {
public:
    // Points `link` at `first` and `second` in turn, as fast as it can, each time replacing
    // the link whole (a new link renamed over it), until the object goes.
    LinkSwapper(const std::string& link, const std::string& first, const std::string& second);
    ~LinkSwapper();
    LinkSwapper(const LinkSwapper&) = delete;
    LinkSwapper& operator=(const LinkSwapper&) = delete;

private:
    pid_t child_ = -1;
};
