// Child processes with a disk of their own, another user or a forbidden system call.
#include "support/Confined.h"

#include "support/Files.h"

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kUnavailable = 77;
constexpr unsigned kTimeLimit = 20;

// Runs `body` in a child and reads its exit: 0 held, kUnavailable, anything else failed.
Confined InChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(kTimeLimit);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return Confined::Failed;
    }
    switch (WEXITSTATUS(status)) {
    case 0:
        return Confined::Held;
    case kUnavailable:
        return Confined::Unavailable;
    default:
        return Confined::Failed;
    }
}

// A mount namespace of the process's own, with root's rights inside it where the process had
// none; nothing mounted in it reaches the rest of the machine.
bool OwnMounts() {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0) {
            return false;
        }
    } else if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
               !WriteBytes("/proc/self/setgroups", "deny") ||
               !WriteBytes("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
               !WriteBytes("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
        return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Runs `check` in a child in which the system answers the system call numbered `call` with
// `answer`, a seccomp action.
Confined Filtering(long call, __u32 answer, const std::function<bool()>& check) {
    return InChild([&] {
        // The call's number alone decides, whatever the calling convention: a test has no
        // use for the calls of another one.
        sock_filter rules[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(call), 0, 1),
            BPF_STMT(BPF_RET | BPF_K, answer),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog program{static_cast<unsigned short>(std::size(rules)), rules};
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
            return kUnavailable;
        }
        return check() ? 0 : 1;
    });
}

} // namespace

Confined OnSmallDisk(const std::string& folder, std::size_t bytes,
                     const std::function<bool()>& check, std::size_t inodes) {
    return InChild([&] {
        std::string options = "size=" + std::to_string(bytes);
        if (inodes != 0) {
            options += ",nr_inodes=" + std::to_string(inodes);
        }
        if (!OwnMounts() || ::mount("none", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            return kUnavailable;
        }
        return check() ? 0 : 1;
    });
}

void FillDisk(const std::string& folder) {
    const std::string path = folder + "/filler";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const std::vector<char> block(4096, 'f');
    // Whole pages first, then single bytes for whatever the last page leaves.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

Confined AsUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups,
                const std::function<bool()>& check) {
    return InChild([&] {
        if (::getuid() != 0 || ::setgroups(groups.size(), groups.data()) != 0 ||
            ::setgid(gid) != 0 || ::setuid(uid) != 0) {
            return kUnavailable;
        }
        return check() ? 0 : 1;
    });
}

Confined AsOrdinaryUser(const std::function<bool()>& check) {
    constexpr uid_t kNobody = 65534;
    return AsUser(kNobody, kNobody, {}, check);
}

Confined Forbidding(long call, const std::function<bool()>& check) {
    return Filtering(call, SECCOMP_RET_KILL_PROCESS, check);
}

Confined Refusing(long call, int error, const std::function<bool()>& check) {
    return Filtering(call, SECCOMP_RET_ERRNO | (static_cast<__u32>(error) & SECCOMP_RET_DATA),
                     check);
}
