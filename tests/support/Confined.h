// Checks that need the machine's limits set otherwise: a small disk of their own, a user who
// is not root, or a system call forbidden or refused. Each runs in a child process with a time
// limit, so the machine itself and the test process are never touched.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

enum class Confined { Held, Failed, Unavailable };

// Runs `check` in a child process in which `folder` is a new, empty memory disk of `bytes`
// bytes, with room for `inodes` files and folders (0: the system's own number), mounted where
// only that child sees it. Unavailable where the system allows no such mount.
Confined OnSmallDisk(const std::string& folder, std::size_t bytes,
                     const std::function<bool()>& check, std::size_t inodes = 0);

// Fills the disk that holds `folder` until no byte more fits.
void FillDisk(const std::string& folder);

// Runs `check` in a child process as a user without privileges, who may write only what is
// open to everyone. Unavailable unless the tests run as root.
Confined AsOrdinaryUser(const std::function<bool()>& check);

// Runs `check` in a child process as the user `uid` with the group `gid` and the further
// `groups`; the ids need no entry in the system's user list. Unavailable unless the tests run
// as root.
Confined AsUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups,
                const std::function<bool()>& check);

// Runs `check` in a child process that the system ends the moment it makes the system call
// numbered `call`, which counts as failed. Unavailable where the system allows no such filter.
Confined Forbidding(long call, const std::function<bool()>& check);

// Runs `check` in a child process in which the system call numbered `call` always fails with
// the error number `error`, as a system that does not allow it would answer. Unavailable where
// the system allows no such filter.
Confined Refusing(long call, int error, const std::function<bool()>& check);
