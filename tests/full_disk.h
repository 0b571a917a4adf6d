#pragma once
// Helpers for the tests of writes that fail on the way to the disk: a real, full file system
// (a small tmpfs, which only the superuser may mount) and a limit on the size of the files the
// test process writes (which binds everyone), plus byte-exact file access by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The file's bytes, or "<no file>".
inline std::string ReadBytes(const std::string &path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<no file>";
    std::string bytes;
    char piece[4096];
    for (ssize_t n; (n = read(fd, piece, sizeof piece)) > 0;)
        bytes.append(piece, std::size_t(n));
    close(fd);
    return bytes;
}

inline bool WriteBytes(const std::string &path, const std::string &bytes)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    return close(fd) == 0 && ok;
}

// The names in the directory, sorted, without "." and "..".
inline std::vector<std::string> DirectoryEntries(const std::string &path)
{
    std::vector<std::string> names;
    if (DIR *dir = opendir(path.c_str())) {
        while (const dirent *entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A 64 KiB tmpfs mounted on a directory of its own while this lives.
class FULL_DISK {
public:
    FULL_DISK()
    {
        char pattern[] = "/tmp/cardwright-full-XXXXXX";
        if (!mkdtemp(pattern))
            return;
        root = pattern;
        if (geteuid() == 0 && mount("tmpfs", root.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") == 0)
            mounted = true;
    }
    ~FULL_DISK()
    {
        if (mounted)
            umount2(root.c_str(), MNT_DETACH);
        if (!root.empty())
            rmdir(root.c_str());
    }
    FULL_DISK(const FULL_DISK &) = delete;
    FULL_DISK &operator=(const FULL_DISK &) = delete;

    bool Mounted() const { return mounted; }
    std::string Path(const std::string &name) const { return root + "/" + name; }
    const std::string &Root() const { return root; }

    // Takes up every byte left, with the file "filler".
    void Fill() const
    {
        const int fd = open(Path("filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'f');
        while (write(fd, block.data(), block.size()) > 0) {
        }
        while (write(fd, "f", 1) > 0) { // the rest of a page
        }
        EXPECT_EQ(errno, ENOSPC);
        close(fd);
    }

private:
    std::string root;
    bool mounted = false;
};

// Every file this process writes is limited to `bytes` while this lives: a longer write
// fails as on a full disk (with EFBIG, the signal that would end the process ignored).
class FILE_SIZE_LIMIT {
public:
    explicit FILE_SIZE_LIMIT(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old);
        oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old;
        limit.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FILE_SIZE_LIMIT()
    {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
    }
    FILE_SIZE_LIMIT(const FILE_SIZE_LIMIT &) = delete;
    FILE_SIZE_LIMIT &operator=(const FILE_SIZE_LIMIT &) = delete;

    bool Active() const { return active; }

private:
    rlimit old{};
    void (*oldSignal)(int) = SIG_DFL;
    bool active = false;
};
