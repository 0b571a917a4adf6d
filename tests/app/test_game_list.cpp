#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "app/game_list.h"
#include "byte_builder.h"
#include "engine/binary_file.h"
#include "full_disk.h"
#include "platform/messages.h"

namespace {
// A working directory of its own for the list file and the games.
struct GameListTest : ::testing::Test {
    QTemporaryDir dir;
    // Initialised when the fixture is constructed, thus before SetUp changes the current
    // directory.
    QString oldDir = QDir::currentPath();
    // A fatal failure here keeps the test body from running, so no test writes into the directory
    // the program was started from.
    void SetUp() override { ASSERT_TRUE(QDir::setCurrent(dir.path())); }
    // Leaves the temporary directory before dir is destroyed and deletes it, as some systems
    // refuse to remove a current directory.
    void TearDown() override { QDir::setCurrent(oldDir); }

    static void WriteFile(const QString &name, const std::string &bytes)
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), qint64(bytes.size()));
    }
    // A game file's header as far as the list reads it.
    static std::string Header(int version, const std::string &description)
    {
        BYTES b;
        b.i16(version);
        // From version 20 the description is a counted string; before that it is a fixed field of
        // 80 bytes. Appending 80 zeros and cutting at 80 always gives that width: "Old Patience"
        // becomes 12 characters and 68 zeros.
        if (version >= 20)
            b.str(description);
        else
            b.raw((description + std::string(80, '\0')).substr(0, 80));
        return b.str();
    }
    // Puts order and number into one comparable string; the bar after each entry makes even an
    // empty description visible.
    static std::string Descriptions(const GAME_LIST &list)
    {
        std::string s;
        for (const FILE_DESCRIPTOR &e : list.games)
            s += e.description + "|";
        return s;
    }
};
} // namespace

TEST_F(GameListTest, WrittenAndReadBack)
{
    GAME_LIST list;
    list.games.push_back({"Klondike", "/games/klondike.tsl", true});
    list.games.push_back({"FreeCell", "freecell.tsl", false});
    list.highScoreCount = 2;
    list.highScores[0] = {"Ann", 52};
    list.highScores[1] = {"Bob", 40};
    list.highScores[9] = {"", 7}; // an unused record keeps its score
    ASSERT_TRUE(list.Save());

    GAME_LIST back;
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.games.Count(), 2);
    EXPECT_EQ(back.games[0], list.games[0]);
    EXPECT_EQ(back.games[1], list.games[1]);
    EXPECT_EQ(back.highScoreCount, 2);
    // Compares the whole table, not just the two records in use, because unused records are stored
    // as well.
    for (int i = 0; i < GAME_LIST::HIGH_SCORES; ++i)
        EXPECT_EQ(back.highScores[i], list.highScores[i]) << i;
}

TEST_F(GameListTest, AnEmptyListOnDisk)
{
    GAME_LIST list;
    list.highScores[3].score = 9;
    ASSERT_TRUE(list.Save());
    QFile f(GAME_LIST::FILE_NAME);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    BYTES expected;
    // After the leading 1 come the number of games and the number of high scores, both zero here.
    // The high-score table follows at full length whatever its count says, each record a name and
    // then a score.
    expected.i32(1).i32(0).i32(0);
    for (int i = 0; i < GAME_LIST::HIGH_SCORES; ++i)
        expected.str("").i32(i == 3 ? 9 : 0);
    EXPECT_EQ(f.readAll().toStdString(), expected.str());

    GAME_LIST missing; // no file: nothing read, nothing changed
    QFile::remove(GAME_LIST::FILE_NAME);
    EXPECT_FALSE(missing.Load());
    EXPECT_TRUE(missing.games.empty());
}

TEST_F(GameListTest, AddGameReadsTheDescriptionByVersion)
{
    // 19 is the last version with the fixed field, so this sits right at the edge of the format
    // change.
    WriteFile("old.tsl", Header(19, "Old Patience"));
    WriteFile("new.tsl", Header(23, "New Patience"));
    WriteFile("future.tsl", Header(30, "From The Future")); // the version is not checked
    GAME_LIST list;
    EXPECT_TRUE(list.AddGame("old.tsl", false));
    EXPECT_TRUE(list.AddGame("new.tsl", false));
    EXPECT_TRUE(list.AddGame("future.tsl", false));
    // A file that cannot be opened adds no entry, as the joined descriptions below confirm.
    EXPECT_FALSE(list.AddGame("missing.tsl", true));
    EXPECT_EQ(Descriptions(list), "Old Patience|New Patience|From The Future|");
    EXPECT_FALSE(list.games[0].inTourney);
    // 0x17 is version 23, so a counted description is expected; its length of 0x40 announces 64
    // bytes, but the file ends there.
    WriteFile("cut.tsl", std::string("\x17\x00\x40\x00", 4)); // a description longer than the file
    EXPECT_FALSE(list.AddGame("cut.tsl", false));
    EXPECT_EQ(list.games.Count(), 3);
}

TEST_F(GameListTest, ScanAddsWhatIsNewAndSortsStably)
{
    WriteFile("b.tsl", Header(23, "Same"));
    WriteFile("a.tsl", Header(23, "Same"));
    WriteFile("c.tsl", Header(23, "Alpha"));
    WriteFile("notes.txt", "x");
    GAME_LIST list;
    // Scanning compares stored names without regard to case but does not resolve paths. The full
    // path therefore fails to match c.tsl, while B.TSL matches b.tsl and keeps its own
    // description, "Known".
    list.games.push_back({"Zeta", QDir::current().filePath("c.tsl").toStdString(), false}); // a full path
    list.games.push_back({"Known", "B.TSL", false});                                        // other case
    list.ScanForGames();
    // c.tsl comes again under its bare name; b.tsl is known; equal descriptions keep their order
    EXPECT_EQ(Descriptions(list), "Alpha|Known|Same|Zeta|");
    EXPECT_EQ(list.games[2].fileName, "a.tsl");
    // Two entries plus a.tsl and the bare c.tsl make four; a second scan finds all the names
    // present and adds none.
    list.ScanForGames();
    EXPECT_EQ(list.games.Count(), 4);
}

TEST_F(GameListTest, RemoveAsksBeforeDeletingTheFile)
{
    WriteFile("a.tsl", Header(23, "A"));
    GAME_LIST list;
    ASSERT_TRUE(list.AddGame("a.tsl", false));
    RECORDING_MESSAGE_SINK messages;
    // Cancelling the prompt must leave both the list entry and the file in place.
    messages.answer = RESULT_CANCEL;
    EXPECT_FALSE(list.RemoveGame(0, true));
    EXPECT_EQ(list.games.Count(), 1);
    EXPECT_TRUE(QFile::exists("a.tsl"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "A\na.tsl"); // the description and the file
    EXPECT_EQ(messages.messages[0].caption, "Delete File From Hard Drive?");
    messages.answer = RESULT_OK;
    EXPECT_TRUE(list.RemoveGame(0, true));
    EXPECT_FALSE(QFile::exists("a.tsl"));
    // The list is empty by now, so index 0 is already out of range, just as -1 is.
    EXPECT_FALSE(list.RemoveGame(0, false));
    EXPECT_FALSE(list.RemoveGame(-1, false));
}

TEST_F(GameListTest, TourneyGamesAndHighScores)
{
    GAME_LIST list;
    list.games.push_back({"A", "a.tsl", true});
    list.games.push_back({"B", "b.tsl", false});
    list.games.push_back({"C", "c.tsl", true});
    std::string name = "unchanged";
    // The index counts tourney games only: A is 0, B is skipped and C is 1. Index 2 finds nothing
    // and leaves name as it was.
    EXPECT_TRUE(list.GetTourneyGame(1, name));
    EXPECT_EQ(name, "c.tsl");
    EXPECT_FALSE(list.GetTourneyGame(2, name));
    EXPECT_EQ(name, "c.tsl");

    list.highScoreCount = 1;
    list.highScores[0] = {"Ann", 52};
    // Clearing resets the count and the names but leaves the scores, so the 52 stays in a record
    // that is no longer in use.
    list.ClearHighScores();
    EXPECT_EQ(list.highScoreCount, 0);
    EXPECT_EQ(list.highScores[0].name, "");
    EXPECT_EQ(list.highScores[0].score, 52);
}

TEST_F(GameListTest, DamagedListsNeverReadPastTheFileOrTheTable)
{
    GAME_LIST list;
    list.games.push_back({"Klondike", "klondike.tsl", true});
    list.highScoreCount = 1;
    ASSERT_TRUE(list.Save());
    QFile f(GAME_LIST::FILE_NAME);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string whole = f.readAll().toStdString();
    f.close();
    // Tries every proper prefix of a valid file, from empty to one byte short. A game read before
    // the cut may remain in the list, but the high-score count has to stay 0 even where the cut
    // comes after the stored count of 1.
    for (std::size_t keep = 0; keep < whole.size(); ++keep) {
        WriteFile(GAME_LIST::FILE_NAME, whole.substr(0, keep));
        GAME_LIST back;
        EXPECT_FALSE(back.Load()) << keep;
        EXPECT_LE(back.games.Count(), 1);
        EXPECT_EQ(back.highScoreCount, 0);
    }
    // a count no file can hold, and a high-score count beyond the table
    WriteFile(GAME_LIST::FILE_NAME, BYTES().i32(1).i32(0x7FFFFFFF).str());
    // The file is 8 bytes long yet announces 2147483647 games, so Load has to fail when the data
    // runs out.
    GAME_LIST huge;
    EXPECT_FALSE(huge.Load());
    BYTES tooMany;
    // Announces 500 high scores but holds only the full table. Load accepts the file and limits
    // the count to the table size, so later loops over the count stay inside the array.
    tooMany.i32(1).i32(0).i32(500);
    for (int i = 0; i < GAME_LIST::HIGH_SCORES; ++i)
        tooMany.str("x").i32(i);
    WriteFile(GAME_LIST::FILE_NAME, tooMany.str());
    GAME_LIST capped;
    EXPECT_TRUE(capped.Load());
    EXPECT_EQ(capped.highScoreCount, GAME_LIST::HIGH_SCORES);
}

namespace {
// A list with enough in it that its file is far more than a few bytes.
GAME_LIST SomeList()
{
    GAME_LIST list;
    // The descriptions alone come to 130 bytes, well over the 64-byte limit used below.
    for (int i = 0; i < 20; ++i)
        list.games.push_back({"Game " + std::to_string(i), "game" + std::to_string(i) + ".tsl", i % 2 == 0});
    list.highScoreCount = 1;
    list.highScores[0] = {"Ann", 52};
    return list;
}
} // namespace

TEST_F(GameListTest, ASaveThatCannotReachTheDiskKeepsTheOldList)
{
    const std::string old = "the old list, byte for byte";
    // A failed save must report false, leave the old bytes alone and leave no extra file behind,
    // which is why the directory listing is compared too.
    const auto expectKept = [&](const std::string &directory, std::vector<std::string> entries) {
        EXPECT_FALSE(SomeList().Save(directory + "/gamelist.dat"));
        EXPECT_EQ(ReadBytes(directory + "/gamelist.dat"), old);
        EXPECT_EQ(DirectoryEntries(directory), entries);
    };
    // A write that fails part way, as on a full disk.
    {
        // The old file is written before the limit is set, and the inner scope ends the limit's
        // lifetime before the full-disk part begins.
        const std::string here = QFile::encodeName(dir.path()).toStdString();
        ASSERT_TRUE(WriteBytes(here + "/gamelist.dat", old));
        FILE_SIZE_LIMIT limit(64);
        // Without an active limit the save could succeed and the checks would say nothing about
        // failed writes.
        ASSERT_TRUE(limit.Active());
        expectKept(here, {"gamelist.dat"});
    }
    // A real full disk.
    FULL_DISK disk;
    // Skipping leaves the test here, after the size-limit half has already run.
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system needs the superuser";
    // The old list has to be in place before Fill takes up the remaining space.
    ASSERT_TRUE(WriteBytes(disk.Path("gamelist.dat"), old));
    disk.Fill();
    expectKept(disk.Root(), {"filler", "gamelist.dat"});
    // Deleting the filler frees the space, and the same save now works, which ties the earlier
    // failure to the full disk.
    ASSERT_EQ(unlink(disk.Path("filler").c_str()), 0);
    EXPECT_TRUE(SomeList().Save(disk.Path("gamelist.dat")));
    GAME_LIST back;
    ASSERT_TRUE(back.Load(disk.Path("gamelist.dat")));
    EXPECT_EQ(back.games.Count(), 20);
}

TEST_F(GameListTest, FileNamesAreBytesFromScanToRemoval)
{
    // A name that is no text, beside the name it would be mangled into, and a name that is text.
    const std::string raw = "\xFFodd.tsl", mangled = "\xEF\xBF\xBDodd.tsl", text = "caf\xC3\xA9.TSL";
    ASSERT_TRUE(WriteBytes(raw, Header(23, "Raw")));
    ASSERT_TRUE(WriteBytes(mangled, Header(23, "Mangled")));
    ASSERT_TRUE(WriteBytes(text, Header(23, "Text")));
    // Lacks the .tsl ending, so the scan must pass it over.
    ASSERT_TRUE(WriteBytes("hidden\xFF", Header(23, "Not a game")));
    GAME_LIST list;
    // C3 89 and C3 A9 are the UTF-8 forms of the capital and small accented e. Matching them shows
    // that case is ignored beyond ASCII, so "Text" is not added a second time.
    list.games.push_back({"Known", "CAF\xC3\x89.tsl", false}); // the text name in other case
    list.ScanForGames();
    EXPECT_EQ(Descriptions(list), "Known|Mangled|Raw|");
    // FF is not valid UTF-8, and EF BF BD encodes the replacement character that decoding puts in
    // its place. Passing names through text would turn both files into this one name.
    EXPECT_EQ(list.games[1].fileName, mangled);
    EXPECT_EQ(list.games[2].fileName, raw);

    // The list keeps the names byte for byte, in a folder whose own name is no text.
    ASSERT_EQ(mkdir("\xFE", 0755), 0);
    ASSERT_TRUE(list.Save("\xFE/gamelist.dat"));
    GAME_LIST back;
    ASSERT_TRUE(back.Load("\xFE/gamelist.dat"));
    ASSERT_EQ(back.games.Count(), 3);
    EXPECT_EQ(back.games[2].fileName, raw);

    // Removing deletes that file and no other.
    RECORDING_MESSAGE_SINK messages;
    // Entry 2 is the raw name. Had it been converted on the way, the deletion would hit the
    // mangled file instead, so that file's content is checked afterwards.
    ASSERT_TRUE(back.RemoveGame(2, true));
    EXPECT_EQ(ReadBytes(raw), "<no file>");
    EXPECT_EQ(ReadBytes(mangled), Header(23, "Mangled"));
    EXPECT_EQ(ReadBytes(text), Header(23, "Text"));
}

// A list that was not read whole is kept as "<list>.bak" before it is first written over, and
// the player is told once, by both names; a list read whole, or none at all, leaves no copy.
TEST_F(GameListTest, ADamagedListIsKeptBeforeItIsWrittenOver)
{
    ASSERT_TRUE(SomeList().Save());
    const std::string whole = ReadBytes(GAME_LIST::FILE_NAME);
    const struct {
        const char *name;
        std::string bytes;
    } cases[] = {
        {"cut short in an entry", whole.substr(0, 100)},
        {"cut short in the high scores", whole.substr(0, whole.size() - 3)},
        {"a count no file can hold", BYTES().i32(1).i32(1000000).str() + whole.substr(8)},
        {"a negative count", BYTES().i32(1).i32(-1).str() + whole.substr(8)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        unlink("gamelist.dat.bak");
        ASSERT_TRUE(WriteBytes(GAME_LIST::FILE_NAME, c.bytes));
        RECORDING_MESSAGE_SINK messages;
        GAME_LIST list;
        EXPECT_FALSE(list.Load());
        EXPECT_TRUE(messages.messages.empty()); // reading says nothing
        list.games.push_back({"New", "new.tsl", false});
        ASSERT_TRUE(list.Save());
        EXPECT_EQ(ReadBytes("gamelist.dat.bak"), c.bytes);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].caption, "Damaged game list");
        EXPECT_EQ(messages.messages[0].text, "gamelist.dat is kept as gamelist.dat.bak");
        // The next write goes over the list just written: no copy, nothing said.
        list.games.push_back({"Newer", "newer.tsl", false});
        ASSERT_TRUE(list.Save());
        EXPECT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(ReadBytes("gamelist.dat.bak"), c.bytes);
        GAME_LIST back;
        EXPECT_TRUE(back.Load());
        EXPECT_EQ(back.games.Count(), list.games.Count());
    }
    for (bool present : {true, false}) {
        SCOPED_TRACE(present ? "read whole" : "no list");
        unlink("gamelist.dat.bak");
        if (present)
            ASSERT_TRUE(SomeList().Save());
        else
            unlink(GAME_LIST::FILE_NAME);
        RECORDING_MESSAGE_SINK messages;
        GAME_LIST list;
        EXPECT_EQ(list.Load(), present);
        ASSERT_TRUE(list.Save());
        EXPECT_EQ(ReadBytes("gamelist.dat.bak"), "<no file>");
        EXPECT_TRUE(messages.messages.empty());
    }
}

// When the copy cannot be made the damaged list is not written over: the save fails and says
// which file it could not write, and leaves no part of the copy; once the copy can be made, it is.
TEST_F(GameListTest, ADamagedListWhoseCopyFailsIsNotWrittenOver)
{
    // A count no file can hold, so that nothing of it is read: the new list is far shorter.
    const std::string damaged = BYTES().i32(1).i32(1000000).str() + std::string(292, 'x');
    ASSERT_TRUE(WriteBytes(GAME_LIST::FILE_NAME, damaged));
    RECORDING_MESSAGE_SINK messages;
    GAME_LIST list;
    EXPECT_FALSE(list.Load());
    list.games.push_back({"New", "new.tsl", false});
    {
        // The new list would fit; its copy does not.
        FILE_SIZE_LIMIT limit(200);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(list.Save());
    }
    EXPECT_EQ(ReadBytes(GAME_LIST::FILE_NAME), damaged);
    EXPECT_EQ(DirectoryEntries("."), std::vector<std::string>{GAME_LIST::FILE_NAME});
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "Can't Write File");
    EXPECT_EQ(messages.messages[0].text, "gamelist.dat.bak");

    messages.messages.clear();
    EXPECT_TRUE(list.Save());
    EXPECT_EQ(ReadBytes("gamelist.dat.bak"), damaged);
    EXPECT_LT(ReadBytes(GAME_LIST::FILE_NAME).size(), 200u);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "Damaged game list");
}

namespace {
// A list file that Load cannot read whole, of either kind: one that is damaged, and one too
// large to read at all (a sparse file just over the limit, which begins with a good list).
struct UNREAD_KIND {
    const char *name;
    bool tooLarge;
    const char *caption; // of the message that says where it went
};

const UNREAD_KIND UNREAD_KINDS[] = {
    {"damaged", false, "Damaged game list"},
    {"too large to read", true, "Game list too large to read"},
};

// Such a list, written as "gamelist.dat" in the working directory.
struct UNREAD_FILE {
    explicit UNREAD_FILE(const UNREAD_KIND &kind) : tooLarge(kind.tooLarge) {}

    void Write()
    {
        ASSERT_TRUE(SomeList().Save());
        begins = ReadBytes(GAME_LIST::FILE_NAME);
        if (tooLarge) {
            ASSERT_EQ(truncate(GAME_LIST::FILE_NAME, off_t(BINARY_FILE::MAX_READ_SIZE) + 1), 0);
        } else {
            damaged = begins.substr(0, begins.size() - 3);
            ASSERT_TRUE(WriteBytes(GAME_LIST::FILE_NAME, damaged));
        }
        ASSERT_EQ(stat(GAME_LIST::FILE_NAME, &written), 0);
    }
    // Whether the file at the name holds that list: the damaged bytes, or the large file itself.
    ::testing::AssertionResult KeptAt(const std::string &name) const
    {
        struct stat kept;
        if (lstat(name.c_str(), &kept) != 0 || !S_ISREG(kept.st_mode))
            return ::testing::AssertionFailure() << "no file " << name;
        if (tooLarge) {
            if (kept.st_ino != written.st_ino || kept.st_size != written.st_size)
                return ::testing::AssertionFailure() << name << " is not the large list";
        } else if (ReadBytes(name) != damaged) {
            return ::testing::AssertionFailure() << name << " does not hold the damaged list";
        }
        return ::testing::AssertionSuccess();
    }

    bool tooLarge;
    struct stat written {};
    std::string begins; // the good list it was made from
    std::string damaged;
};

// The first bytes of a file.
std::string FirstBytes(const std::string &name, std::size_t count)
{
    std::string bytes(count, '\0');
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t n = fd < 0 ? -1 : read(fd, bytes.data(), count);
    if (fd >= 0)
        close(fd);
    return n < 0 ? std::string("<no file>") : bytes.substr(0, std::size_t(n));
}

std::string Link(const std::string &name)
{
    char target[256];
    const ssize_t n = readlink(name.c_str(), target, sizeof target);
    return n < 0 ? std::string("<no link>") : std::string(target, std::size_t(n));
}
} // namespace

// Nothing that has the backup's name is written over or through: the list goes to the first
// free name, and the message says which.
TEST_F(GameListTest, ATakenBackupNameIsNeverWrittenOverOrThrough)
{
    const struct {
        const char *name;
        std::function<void()> take;
        std::function<void()> check; // that what was there is as it was
        const char *keptAs;
    } cases[] = {
        {"a file", [] { ASSERT_TRUE(WriteBytes("gamelist.dat.bak", "an older backup")); },
         [] { EXPECT_EQ(ReadBytes("gamelist.dat.bak"), "an older backup"); }, "gamelist.dat.1.bak"},
        {"a link to a file",
         [] {
             ASSERT_TRUE(WriteBytes("precious.txt", "precious"));
             ASSERT_EQ(symlink("precious.txt", "gamelist.dat.bak"), 0);
         },
         [] {
             EXPECT_EQ(Link("gamelist.dat.bak"), "precious.txt");
             EXPECT_EQ(ReadBytes("precious.txt"), "precious");
         },
         "gamelist.dat.1.bak"},
        {"a link to nowhere", [] { ASSERT_EQ(symlink("nowhere.txt", "gamelist.dat.bak"), 0); },
         [] {
             EXPECT_EQ(Link("gamelist.dat.bak"), "nowhere.txt");
             EXPECT_EQ(ReadBytes("nowhere.txt"), "<no file>");
         },
         "gamelist.dat.1.bak"},
        {"a folder", [] { ASSERT_EQ(mkdir("gamelist.dat.bak", 0755), 0); },
         [] { EXPECT_EQ(DirectoryEntries("gamelist.dat.bak"), std::vector<std::string>{}); }, "gamelist.dat.1.bak"},
        {"two names",
         [] {
             ASSERT_TRUE(WriteBytes("gamelist.dat.bak", "first"));
             ASSERT_TRUE(WriteBytes("gamelist.dat.1.bak", "second"));
         },
         [] {
             EXPECT_EQ(ReadBytes("gamelist.dat.bak"), "first");
             EXPECT_EQ(ReadBytes("gamelist.dat.1.bak"), "second");
         },
         "gamelist.dat.2.bak"},
    };
    for (const UNREAD_KIND &kind : UNREAD_KINDS) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", the backup's name taken by " + c.name);
            QTemporaryDir folder;
            ASSERT_TRUE(QDir::setCurrent(folder.path()));
            UNREAD_FILE file(kind);
            file.Write();
            c.take();
            std::vector<std::string> before = DirectoryEntries(".");
            GAME_LIST list;
            RECORDING_MESSAGE_SINK messages;
            EXPECT_FALSE(list.Load());
            messages.messages.clear();
            list.games.push_back({"New", "new.tsl", false});
            ASSERT_TRUE(list.Save());
            c.check();
            EXPECT_TRUE(file.KeptAt(c.keptAs));
            before.push_back(c.keptAs);
            std::sort(before.begin(), before.end());
            EXPECT_EQ(DirectoryEntries("."), before);
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].caption, kind.caption);
            EXPECT_EQ(messages.messages[0].text, std::string("gamelist.dat is kept as ") + c.keptAs);
            GAME_LIST back;
            EXPECT_TRUE(back.Load());
            EXPECT_EQ(Descriptions(back), Descriptions(list));
        }
    }
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
}

// Two game lists (two copies of the program) on one list file that neither could read whole:
// each keeps the list as it found it; the second never takes the first one's new list for the
// damaged one.
TEST_F(GameListTest, TwoListsOnOneUnreadFileKeepWhatEachFound)
{
    for (const UNREAD_KIND &kind : UNREAD_KINDS) {
        SCOPED_TRACE(kind.name);
        QTemporaryDir folder;
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        UNREAD_FILE file(kind);
        file.Write();
        RECORDING_MESSAGE_SINK messages;
        GAME_LIST first, second;
        EXPECT_FALSE(first.Load());
        EXPECT_FALSE(second.Load());
        messages.messages.clear();

        first.games.push_back({"First", "first.tsl", false});
        ASSERT_TRUE(first.Save());
        EXPECT_TRUE(file.KeptAt("gamelist.dat.bak"));
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, "gamelist.dat is kept as gamelist.dat.bak");

        messages.messages.clear();
        second.games.push_back({"Second", "second.tsl", false});
        ASSERT_TRUE(second.Save());
        EXPECT_TRUE(file.KeptAt("gamelist.dat.bak"));
        if (kind.tooLarge) {
            // It holds no bytes of its own, and the file it found is kept already.
            EXPECT_TRUE(messages.messages.empty());
            EXPECT_EQ(DirectoryEntries("."), (std::vector<std::string>{"gamelist.dat", "gamelist.dat.bak"}));
        } else {
            // What it read, under a name of its own.
            EXPECT_TRUE(file.KeptAt("gamelist.dat.1.bak"));
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].text, "gamelist.dat is kept as gamelist.dat.1.bak");
            EXPECT_EQ(DirectoryEntries("."),
                      (std::vector<std::string>{"gamelist.dat", "gamelist.dat.1.bak", "gamelist.dat.bak"}));
        }
        GAME_LIST back;
        EXPECT_TRUE(back.Load());
        EXPECT_EQ(Descriptions(back), Descriptions(second));
    }
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
}

// A list too large to read is said so when it is read; it is kept aside before the first write,
// which then succeeds, and every later write too.
TEST_F(GameListTest, AListTooLargeToReadIsSaidAtLoadAndKeptAside)
{
    UNREAD_FILE large(UNREAD_KINDS[1]);
    large.Write();
    RECORDING_MESSAGE_SINK messages;
    GAME_LIST list;
    EXPECT_FALSE(list.Load());
    EXPECT_TRUE(list.games.empty());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "Game list too large to read");
    EXPECT_EQ(messages.messages[0].text, "gamelist.dat");

    messages.messages.clear();
    list.games.push_back({"New", "new.tsl", false});
    ASSERT_TRUE(list.Save());
    EXPECT_TRUE(large.KeptAt("gamelist.dat.bak"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "Game list too large to read");
    EXPECT_EQ(messages.messages[0].text, "gamelist.dat is kept as gamelist.dat.bak");
    // What it held is there still: the good list it began with.
    EXPECT_EQ(FirstBytes("gamelist.dat.bak", large.begins.size()), large.begins);

    messages.messages.clear();
    list.games.push_back({"Newer", "newer.tsl", false});
    ASSERT_TRUE(list.Save());
    EXPECT_TRUE(messages.messages.empty());
    GAME_LIST back;
    EXPECT_TRUE(back.Load());
    EXPECT_EQ(Descriptions(back), "New|Newer|");
}

// A list that cannot be written says so, naming the file, and keeps the old one.
TEST_F(GameListTest, ASaveThatFailsSaysWhichFile)
{
    const std::string old = "the old list";
    ASSERT_TRUE(WriteBytes(GAME_LIST::FILE_NAME, old));
    RECORDING_MESSAGE_SINK messages;
    {
        FILE_SIZE_LIMIT limit(8);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(SomeList().Save());
    }
    EXPECT_EQ(ReadBytes(GAME_LIST::FILE_NAME), old);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "Can't Write File");
    EXPECT_EQ(messages.messages[0].text, "gamelist.dat");
}

namespace {
// Whether the scan took a folder's file for a game it lists already, as it always has: names
// that are both text compare as text without regard to case; any other pair byte for byte,
// its ASCII letters without regard to case.
bool SameGameFile(const std::string &a, const std::string &b)
{
    const auto isText = [](const std::string &s) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(QByteArrayView(s.data(), qsizetype(s.size())));
        return !decoder.hasError();
    };
    if (isText(a) && isText(b))
        return QString::fromUtf8(a.data(), qsizetype(a.size()))
                   .compare(QString::fromUtf8(b.data(), qsizetype(b.size())), Qt::CaseInsensitive) == 0;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}
} // namespace

// The scan adds exactly the files it added when it compared each with every entry: folders of
// names that differ only in case, in letters beyond ASCII (one beyond the 16-bit range), in
// bytes that are no text, with entries listed before and files that are no game.
TEST_F(GameListTest, TheScanAddsWhatComparingWithEveryEntryAdded)
{
    const std::vector<std::string> pieces = {
        "a", "A", "\xC3\x9F", "\xE1\xBA\x9E", "ss", "\xCE\xA3", "\xCF\x83", "\xCF\x82", "\xC4\xB0", "i", "I",
        "\xC4\xB1", "\xE2\x84\xAA", "k", "K", "\xC3\xA9", "\xC3\x89", "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8",
        "\xFF", "\xE9", "\xC9"};
    const std::vector<std::string> endings = {".tsl", ".TSL", ".Tsl"};
    std::mt19937 random(20261221u);
    int known = 0; // files taken for listed games: the rounds must meet some
    const auto pick = [&](const std::vector<std::string> &from) { return from[random() % from.size()]; };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir folder;
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        GAME_LIST list;
        std::vector<std::string> files;
        for (int i = 0; i < 30; ++i) {
            std::string name = pick(pieces) + pick(pieces) + pick(endings);
            if (std::find(files.begin(), files.end(), name) != files.end())
                continue;
            files.push_back(name);
            // A few files are no game (too short to hold a header) and are not added.
            ASSERT_TRUE(WriteBytes(name, random() % 8 == 0 ? std::string("x") : Header(23, "G" + std::to_string(i))));
            if (random() % 4 == 0) // known already, under this or another spelling
                list.games.push_back({"Known", pick(pieces) + pick(pieces) + pick(endings), false});
        }
        GAME_LIST expected = list;
        std::vector<std::string> sorted = files;
        std::sort(sorted.begin(), sorted.end());
        for (const std::string &name : sorted) {
            if (std::any_of(expected.games.begin(), expected.games.end(),
                            [&](const FILE_DESCRIPTOR &e) { return SameGameFile(e.fileName, name); }))
                ++known;
            else
                expected.AddGame(name, false);
        }
        expected.Sort();
        list.ScanForGames();
        ASSERT_EQ(list.games.Count(), expected.games.Count());
        for (int i = 0; i < list.games.Count(); ++i)
            EXPECT_EQ(list.games[i], expected.games[i]) << i;
    }
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_GT(known, 40);
}
