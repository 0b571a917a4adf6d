#include "platform/replace_file.h"

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where the name points: a symbolic link is followed, so that the link stays a link.
std::string ResolveTarget(const std::string &path)
{
    struct stat link;
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char *resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return path; // a dangling link: replaced by a file, as a new file would be made
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// A temporary file beside target, made exclusively (never an existing file), or -1.
int MakeTemporary(const std::string &target, mode_t mode, std::string &name)
{
    static std::mt19937_64 names{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + ".";
        for (int i = 0; i < 6; ++i)
            name += letters[names() % (sizeof letters - 1)];
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return -1;
}

} // namespace

REPLACING_FILE::REPLACING_FILE(std::string path) : path(std::move(path)) {}

REPLACING_FILE::~REPLACING_FILE()
{
    Cancel();
}

bool REPLACING_FILE::Open()
{
    Cancel();
    failed = false;
    if (path.empty())
        return false;
    target = ResolveTarget(path);
    struct stat old;
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0))
        return false; // only a regular file that may be written is replaced
    // A new file is made as any new file would be; a replaced one keeps its permissions.
    const mode_t mode = exists ? (old.st_mode & 07777) : 0666;
    descriptor = MakeTemporary(target, mode, temporary);
    if (descriptor < 0)
        return false;
    if (exists && fchmod(descriptor, mode) != 0) {
        Cancel();
        return false;
    }
    return true;
}

bool REPLACING_FILE::Write(std::string_view bytes)
{
    if (descriptor < 0 || failed)
        return false;
    while (!bytes.empty()) {
        const ssize_t done = write(descriptor, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            failed = true;
            return false;
        }
        bytes.remove_prefix(std::size_t(done));
    }
    return true;
}

bool REPLACING_FILE::Commit()
{
    if (descriptor < 0)
        return false;
    // The disk may only report that it is full when the data is flushed: nothing replaces the
    // old file before the flush and the close have both succeeded.
    if (failed || fsync(descriptor) != 0) {
        Cancel();
        return false;
    }
    const int fd = descriptor;
    descriptor = -1;
    if (close(fd) != 0 || rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        temporary.clear();
        return false;
    }
    temporary.clear();
    return true;
}

void REPLACING_FILE::Cancel()
{
    if (descriptor >= 0) {
        close(descriptor);
        descriptor = -1;
    }
    if (!temporary.empty()) {
        unlink(temporary.c_str());
        temporary.clear();
    }
    failed = true;
}

bool ReplaceFile(const std::string &path, std::string_view bytes)
{
    REPLACING_FILE file(path);
    if (!file.Open() || !file.Write(bytes))
        return false;
    return file.Commit();
}

NEW_FILE_RESULT WriteNewFile(const std::string &path, std::string_view bytes, unsigned mode)
{
    if (path.empty() || path.find('\0') != std::string::npos)
        return NEW_FILE_FAILED;
    // Created exclusively: an existing name, a symbolic link of any kind included, is refused.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(mode & 07777));
    if (fd < 0)
        return errno == EEXIST ? NEW_FILE_NAME_TAKEN : NEW_FILE_FAILED;
    bool written = true;
    while (written && !bytes.empty()) {
        const ssize_t done = write(fd, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            written = false;
        else
            bytes.remove_prefix(std::size_t(done));
    }
    written = written && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    if (!written) {
        unlink(path.c_str()); // the file made here, never another
        return NEW_FILE_FAILED;
    }
    return NEW_FILE_WRITTEN;
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
