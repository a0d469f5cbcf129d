// The system's words for an error number.
#include "platform/Result.h"

#include <cerrno>
#include <system_error>

namespace platform {

std::string Describe(int error) {
    // The category's message, unlike strerror, is safe on any thread.
    return std::generic_category().message(error != 0 ? error : EIO);
}

} // namespace platform
