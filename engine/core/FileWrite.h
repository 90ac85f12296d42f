#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace engine {

// Writes every byte to an open file descriptor, again after short writes and interruptions.
// On false, errno tells why.
inline bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace engine
