#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "engine/solitaire_game.h"
#include "full_disk.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/replace_file.h"

namespace {

constexpr const char *OLD = "the old contents\n";

// Each replacing write of the engine and the platform, each writing far more than a few bytes.
struct WRITER {
    const char *what;
    bool (*write)(const std::string &path);
};

const WRITER WRITERS[] = {
    {"game file",
     [](const std::string &path) {
         SOLITAIRE_GAME game;
         game.description = std::string(300, 'g');
         game.fileName = path;
         return game.Save();
     }},
    {"settings file",
     [](const std::string &path) {
         return PROFILE(QFile::decodeName(QByteArray::fromStdString(path))).WriteString("Options", "Name", std::string(300, 's'));
     }},
    {"any file", [](const std::string &path) { return ReplaceFile(path, std::string(300, 'r')); }},
};

std::string FileName(const WRITER &writer)
{
    return std::string(writer.what).replace(std::string(writer.what).find(' '), 1, "_");
}

// Every write fails, keeps the old file byte for byte and leaves nothing behind; a game says so
// with the failure, never with "File Saved".
void ExpectEveryWriteFails(const std::string &directory, const std::vector<std::string> &otherEntries)
{
    RECORDING_MESSAGE_SINK sink;
    std::vector<std::string> entries = otherEntries;
    for (const WRITER &writer : WRITERS) {
        SCOPED_TRACE(writer.what);
        const std::string path = directory + "/" + FileName(writer);
        EXPECT_FALSE(writer.write(path));
        EXPECT_EQ(ReadBytes(path), OLD);
        entries.push_back(FileName(writer));
    }
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(DirectoryEntries(directory), entries);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, directory + "/game_file");
    EXPECT_EQ(sink.messages[0].caption, "Can't Open Save File");
}

void WriteOldFiles(const std::string &directory)
{
    for (const WRITER &writer : WRITERS)
        ASSERT_TRUE(WriteBytes(directory + "/" + FileName(writer), OLD));
}

void ExpectEveryWriteSucceeds(const std::string &directory)
{
    RECORDING_MESSAGE_SINK sink;
    for (const WRITER &writer : WRITERS) {
        SCOPED_TRACE(writer.what);
        EXPECT_TRUE(writer.write(directory + "/" + FileName(writer)));
        EXPECT_NE(ReadBytes(directory + "/" + FileName(writer)), OLD);
    }
}

} // namespace

TEST(ReplacingWrites, OnAFullDiskKeepTheOldFiles)
{
    FULL_DISK disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system needs the superuser";
    WriteOldFiles(disk.Root());
    disk.Fill();
    ExpectEveryWriteFails(disk.Root(), {"filler"});
    // Room again: the same writes go through.
    ASSERT_EQ(unlink(disk.Path("filler").c_str()), 0);
    ExpectEveryWriteSucceeds(disk.Root());
}

TEST(ReplacingWrites, AWriteThatFailsPartWayKeepsTheOldFiles)
{
    QTemporaryDir dir;
    const std::string directory = QFile::encodeName(dir.path()).toStdString();
    WriteOldFiles(directory);
    {
        FILE_SIZE_LIMIT limit(64);
        ASSERT_TRUE(limit.Active());
        ExpectEveryWriteFails(directory, {});
    }
    ExpectEveryWriteSucceeds(directory);
}

TEST(ReplacingWrites, KeepPermissionsLinksAndTheirRefusals)
{
    QTemporaryDir dir;
    const std::string root = QFile::encodeName(dir.path()).toStdString();

    // A replaced file keeps its permissions; a new one gets those any new file would get.
    ASSERT_TRUE(WriteBytes(root + "/private", OLD));
    ASSERT_EQ(chmod((root + "/private").c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFile(root + "/private", "new"));
    struct stat info;
    ASSERT_EQ(stat((root + "/private").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    const mode_t mask = umask(022);
    umask(mask);
    ASSERT_TRUE(ReplaceFile(root + "/fresh", "new"));
    ASSERT_EQ(stat((root + "/fresh").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666u & ~mask);

    // Through a symbolic link the file it names is replaced and the link stays.
    ASSERT_EQ(symlink("private", (root + "/link").c_str()), 0);
    ASSERT_TRUE(ReplaceFile(root + "/link", "through the link"));
    EXPECT_EQ(ReadBytes(root + "/private"), "through the link");
    ASSERT_EQ(lstat((root + "/link").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));

    // Neither a directory nor an empty name is replaced.
    ASSERT_EQ(mkdir((root + "/folder").c_str(), 0755), 0);
    EXPECT_FALSE(ReplaceFile(root + "/folder", "x"));
    EXPECT_FALSE(ReplaceFile("", "x"));
    // A write cancelled (or never committed) leaves nothing behind.
    {
        REPLACING_FILE file(root + "/private");
        ASSERT_TRUE(file.Open());
        EXPECT_TRUE(file.Write("abandoned"));
    }
    EXPECT_EQ(ReadBytes(root + "/private"), "through the link");
    EXPECT_EQ(DirectoryEntries(root), (std::vector<std::string>{"folder", "fresh", "link", "private"}));
}

// Under a file-size limit the kernel ends a process that writes past it, unless the program
// ignores the signal at start as it does: then the save fails as on a full disk and says so.
TEST(ReplacingWrites, ASavePastTheFileSizeLimitFailsAndTheProgramGoesOn)
{
    QTemporaryDir dir;
    const std::string directory = QFile::encodeName(dir.path()).toStdString();
    const std::string path = directory + "/game.tsl";
    ASSERT_TRUE(WriteBytes(path, OLD));
    const auto saveUnderTheLimit = [&] {
        std::signal(SIGXFSZ, SIG_DFL); // as a process starts
        IgnoreFileSizeSignal();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 64;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(2);
        RECORDING_MESSAGE_SINK sink;
        SOLITAIRE_GAME game;
        game.description = std::string(300, 'g');
        game.fileName = path;
        const bool saved = game.Save();
        const bool told = sink.messages.size() == 1 && sink.messages[0].text == path &&
                          sink.messages[0].caption == "Can't Open Save File";
        _exit(!saved && told ? 0 : 1);
    };
    EXPECT_EXIT(saveUnderTheLimit(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadBytes(path), OLD);
    EXPECT_EQ(DirectoryEntries(directory), std::vector<std::string>{"game.tsl"});
}
