#include "platform/bounded_read.h"

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

READ_FILE_RESULT ReadRegularFile(const std::string &path, std::size_t limit, std::string &bytes)
{
    struct stat seen;
    return ReadRegularFile(path, limit, bytes, seen);
}

READ_FILE_RESULT ReadRegularFile(const std::string &path, std::size_t limit, std::string &bytes, struct stat &seen)
{
    bytes.clear();
    seen = {};
    if (path.empty() || path.find('\0') != std::string::npos)
        return READ_FILE_MISSING;
    // What is no regular file is not even opened (a pipe's writer would take the opening for
    // a reader); what is opened is checked again, in case the name changed in between.
    if (stat(path.c_str(), &seen) != 0) {
        seen = {};
        return errno == ENOENT || errno == ENOTDIR ? READ_FILE_MISSING : READ_FILE_FAILED;
    }
    if (!S_ISREG(seen.st_mode) || seen.st_size < 0 || std::uintmax_t(seen.st_size) > limit)
        return READ_FILE_REFUSED;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? READ_FILE_MISSING : READ_FILE_FAILED;
    if (fstat(fd, &seen) != 0) {
        close(fd);
        return READ_FILE_FAILED;
    }
    if (!S_ISREG(seen.st_mode) || seen.st_size < 0 || std::uintmax_t(seen.st_size) > limit) {
        close(fd);
        return READ_FILE_REFUSED;
    }
    std::string data(std::size_t(seen.st_size), '\0');
    std::size_t got = 0;
    while (got < data.size()) {
        const ssize_t n = read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    close(fd);
    if (got != data.size())
        return READ_FILE_FAILED; // the file shrank while it was read
    bytes = std::move(data);
    return READ_FILE_OK;
}
