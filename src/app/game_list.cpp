#include "app/game_list.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <QFile>
#include <QString>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/binary_file.h"
#include "platform/bounded_read.h"
#include "platform/file_names.h"
#include "platform/messages.h"
#include "platform/replace_file.h"

GAME_LIST GameList;

namespace {
constexpr std::int32_t FORMAT = 1;
// The fewest bytes an entry takes: two empty strings and the mark.
constexpr std::size_t SMALLEST_ENTRY = 4 + 4 + 1;
constexpr const char *DAMAGED_LIST = "Damaged game list";
constexpr const char *LIST_TOO_LARGE = "Game list too large to read";
// How many backup names are tried before a list is given up as not keepable.
constexpr int BACKUP_NAMES = 1000;

// "<list>.bak", then "<list>.1.bak", "<list>.2.bak", ...
std::string BackupName(const std::string &list, int n)
{
    return n == 0 ? list + ".bak" : list + "." + std::to_string(n) + ".bak";
}

enum KEEP_RESULT { KEPT, NAME_TAKEN, NOTHING_TO_KEEP, NOT_KEPT };

// Gives the list file that Load found but did not read a further name, the backup's (a hard
// link: the write that follows then replaces only its old name, and a name that exists is never
// replaced). Where the file system has no hard links the file itself moves to the backup's
// name, by a rename that refuses to replace. Kept only while the name still holds the file Load
// found: one that another writer has put in its place since is no list this run has seen.
KEEP_RESULT KeepFoundFile(const std::string &list, std::uint64_t device, std::uint64_t inode,
                          const std::string &backup)
{
    const auto found = [&](const struct stat &now) {
        return std::uint64_t(now.st_dev) == device && std::uint64_t(now.st_ino) == inode;
    };
    if (linkat(AT_FDCWD, list.c_str(), AT_FDCWD, backup.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        struct stat kept;
        if (lstat(backup.c_str(), &kept) == 0 && found(kept))
            return KEPT;
        unlink(backup.c_str()); // the name just made, for another writer's list
        return NOTHING_TO_KEEP;
    }
    if (errno == EEXIST)
        return NAME_TAKEN;
    if (errno == ENOENT)
        return NOTHING_TO_KEEP;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != EXDEV && errno != ENOSYS)
        return NOT_KEPT;
    struct stat now;
    if (lstat(list.c_str(), &now) != 0)
        return NOTHING_TO_KEEP;
    if (!S_ISREG(now.st_mode))
        return NOT_KEPT; // a link to the list: its file cannot move without a hard link
    if (!found(now))
        return NOTHING_TO_KEEP;
    if (renameat2(AT_FDCWD, list.c_str(), AT_FDCWD, backup.c_str(), RENAME_NOREPLACE) == 0)
        return KEPT;
    return errno == EEXIST ? NAME_TAKEN : NOT_KEPT;
}

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool EndsWithoutCase(const std::string &name, std::string_view suffix)
{
    if (name.size() < suffix.size())
        return false;
    const std::size_t start = name.size() - suffix.size();
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (LowerAscii(name[start + i]) != suffix[i])
            return false;
    return true;
}

// The names of the game files ("*.tsl", without regard to case) of the working directory,
// as the system holds them, in byte order. Hidden files are not game files.
std::vector<std::string> GameFilesHere()
{
    std::vector<std::string> names;
    DIR *dir = opendir(".");
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.' || !EndsWithoutCase(name, ".tsl"))
            continue;
        struct stat info;
        if (stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

bool GAME_LIST::Load(const std::string &path)
{
    std::string bytes;
    struct stat seen;
    const READ_FILE_RESULT result = ReadRegularFile(path, BINARY_FILE::MAX_READ_SIZE, bytes, seen);
    if (result == READ_FILE_MISSING)
        return false;
    SIZED_INT_BINARY_FILE file;
    file.OpenBytes(bytes);
    const bool whole = result == READ_FILE_OK && Read(file);
    // Only a regular file holds a list that a write could lose (a write never replaces
    // anything else).
    if (whole || !S_ISREG(seen.st_mode))
        return whole;
    const bool tooLarge = result == READ_FILE_REFUSED;
    if (tooLarge)
        ShowMessage(FileNameForMessage(path), LIST_TOO_LARGE);
    unreadList = UNREAD_LIST{path,
                             result == READ_FILE_OK,
                             result == READ_FILE_OK ? std::move(bytes) : std::string(),
                             std::uint64_t(seen.st_dev),
                             std::uint64_t(seen.st_ino),
                             unsigned(seen.st_mode & 0666),
                             tooLarge ? LIST_TOO_LARGE : DAMAGED_LIST};
    return false;
}

bool GAME_LIST::Read(SIZED_INT_BINARY_FILE &file)
{
    std::int32_t format, count;
    file.ReadInt32(format);
    file.ReadInt32(count);
    if (file.Damaged() || count < 0 || std::size_t(count) > file.Remaining() / SMALLEST_ENTRY)
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        FILE_DESCRIPTOR entry;
        file.ReadString(entry.description);
        file.ReadString(entry.fileName);
        file.ReadByteBool(entry.inTourney);
        if (file.Damaged())
            return false; // the entries read before the damage stay
        games.push_back(entry);
    }
    std::int32_t used;
    file.ReadInt32(used);
    if (file.Damaged())
        return false;
    HIGH_SCORE_ENTRY table[HIGH_SCORES];
    for (HIGH_SCORE_ENTRY &entry : table) {
        file.ReadString(entry.name);
        file.ReadInt32(entry.score);
    }
    if (file.Damaged())
        return false;
    std::copy(std::begin(table), std::end(table), highScores);
    highScoreCount = std::clamp<std::int32_t>(used, 0, HIGH_SCORES);
    return true;
}

bool GAME_LIST::KeepUnreadList()
{
    const UNREAD_LIST &list = unreadList;
    for (int n = 0; n < BACKUP_NAMES; ++n) {
        const std::string backup = BackupName(list.path, n);
        // The bytes that were read go to a new file of their own; a list that was not read
        // keeps its own file.
        KEEP_RESULT result;
        if (list.read) {
            const NEW_FILE_RESULT written = WriteNewFile(backup, list.bytes, list.mode);
            result = written == NEW_FILE_WRITTEN ? KEPT : written == NEW_FILE_NAME_TAKEN ? NAME_TAKEN : NOT_KEPT;
        } else {
            result = KeepFoundFile(list.path, list.device, list.inode, backup);
        }
        if (result == NAME_TAKEN && n + 1 < BACKUP_NAMES)
            continue;
        if (result == NAME_TAKEN || result == NOT_KEPT) {
            ShowMessage(FileNameForMessage(backup), CANT_WRITE_FILE);
            return false;
        }
        if (result == KEPT)
            ShowMessage(FileNameForMessage(list.path) + " is kept as " + FileNameForMessage(backup), list.caption);
        unreadList = UNREAD_LIST();
        return true;
    }
    return false;
}

bool GAME_LIST::Save(const std::string &path)
{
    if (!unreadList.path.empty() && path == unreadList.path && !KeepUnreadList())
        return false;
    BINARY_FILE file;
    bool saved = file.OpenWrite(path);
    if (saved) {
        file.WriteInt32(FORMAT);
        file.WriteInt32(games.Count());
        for (const FILE_DESCRIPTOR &entry : games) {
            file.WriteString(entry.description);
            file.WriteString(entry.fileName);
            file.WriteBool(entry.inTourney);
        }
        file.WriteInt32(highScoreCount);
        for (const HIGH_SCORE_ENTRY &entry : highScores) {
            file.WriteString(entry.name);
            file.WriteInt32(entry.score);
        }
        saved = file.Close();
    }
    if (!saved)
        ShowMessage(FileNameForMessage(path), CANT_WRITE_FILE);
    return saved;
}

bool GAME_LIST::AddGame(const std::string &fileName, bool sort)
{
    SIZED_INT_BINARY_FILE file;
    if (!file.OpenRead(fileName))
        return false;
    std::int16_t version;
    file.ReadInt16(version);
    FILE_DESCRIPTOR entry;
    if (version < 20)
        file.ReadText80(entry.description);
    else
        file.ReadString(entry.description);
    if (file.Damaged())
        return false;
    entry.fileName = fileName;
    games.push_back(entry);
    if (sort)
        Sort();
    return true;
}

void GAME_LIST::ScanForGames()
{
    // Each file of the folder is looked up among the names listed so far, those it adds included.
    std::unordered_set<std::string> listed;
    listed.reserve(games.size());
    for (const FILE_DESCRIPTOR &entry : games)
        listed.insert(FileNameKey(entry.fileName));
    for (const std::string &name : GameFilesHere()) {
        std::string key = FileNameKey(name);
        if (!listed.contains(key) && AddGame(name, false))
            listed.insert(std::move(key));
    }
    Sort();
}

bool GAME_LIST::RemoveGame(int index, bool deleteFile)
{
    if (!games.ValidIndex(index))
        return false;
    if (deleteFile) {
        const std::string &fileName = games[index].fileName;
        const std::string &description = games[index].description;
        const std::string text =
            QString::fromLatin1(description.data(), qsizetype(description.size())).toStdString() + "\n" +
            FileNameForMessage(fileName);
        if (ShowMessage(text, "Delete File From Hard Drive?",
                        BUTTONS_OK_CANCEL) != RESULT_OK)
            return false;
        // By the name as stored, byte for byte. Only a game file goes: never a folder or a
        // device, and a file that stays keeps its entry. A file that is gone already leaves
        // nothing to delete.
        struct stat link, target;
        const bool named = !fileName.empty() && fileName.find('\0') == std::string::npos;
        if (named && lstat(fileName.c_str(), &link) == 0) {
            if (stat(fileName.c_str(), &target) != 0 || !S_ISREG(target.st_mode) || unlink(fileName.c_str()) != 0) {
                ShowMessage(FileNameForMessage(fileName), "Can't Delete File");
                return false;
            }
        }
    }
    games.RemoveAt(index);
    return true;
}

bool GAME_LIST::GetTourneyGame(int n, std::string &fileName) const
{
    int seen = 0;
    for (const FILE_DESCRIPTOR &entry : games) {
        if (!entry.inTourney)
            continue;
        if (seen++ == n) {
            fileName = entry.fileName;
            return true;
        }
    }
    return false;
}

void GAME_LIST::ClearHighScores()
{
    highScoreCount = 0;
    for (HIGH_SCORE_ENTRY &entry : highScores)
        entry.name.clear();
}

void GAME_LIST::Sort()
{
    std::stable_sort(games.begin(), games.end(), [](const FILE_DESCRIPTOR &a, const FILE_DESCRIPTOR &b) {
        return std::lexicographical_compare(
            a.description.begin(), a.description.end(), b.description.begin(), b.description.end(),
            [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
    });
}
