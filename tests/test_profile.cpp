#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include "platform/messages.h"
#include "platform/profile.h"

namespace {

using namespace std::string_literals;

class ProfileTest : public ::testing::Test {
protected:
    // Removes the directory and what is in it when the fixture is destroyed, so it has to be a
    // member that lives as long as the test.
    QTemporaryDir dir;
    QString path;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("tessel.ini");
    }

    // Opening with WriteOnly truncates, so the file holds just these bytes, and without the Text
    // flag CRLF and LF go out unchanged. A failed ASSERT leaves only this helper: the calling test
    // is marked as failed but runs on.
    void WriteFile(const std::string &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

    std::string ReadFile() const
    {
        QFile file(path);
        // The marker text keeps a missing file apart from an empty one in a comparison.
        if (!file.open(QIODevice::ReadOnly))
            return "<no file>";
        QByteArray data = file.readAll();
        return std::string(data.constData(), std::size_t(data.size()));
    }
};

struct READ_CASE {
    const char *what;
    // A std::string, since some cases contain NUL bytes. Their literals carry the s suffix, which
    // keeps the full length; a plain literal would be cut at the first NUL.
    std::string file;
    const char *section;
    const char *key;
    std::optional<std::string> value; // none: the key is absent
};

TEST_F(ProfileTest, ReadsValuesAsTheClassicFunctionsDo)
{
    // Blanks around a value are trimmed before one pair of quotes is removed, so the blanks inside
    // the quotes survive. The search ends with the first section of a matching name: j=3 under a
    // second [a] is not found. A line such as "[unclosed" starts no section, so the k=4 after it
    // still belongs to A.
    const READ_CASE cases[] = {
        {"names without case", "[Options]\nScale=150\n", "OPTIONS", "scale", "150"},
        {"names and value trimmed", "  [ Screen ]  \n\t Chop \t=  1 2 \t\n", "screen", " CHOP ", "1 2"},
        {"one pair of quotes removed", "[A]\nk=  \"  x y \"  \n", "A", "k", "  x y "},
        {"a lone quote stays", "[A]\nk=\"\n", "A", "k", "\""},
        {"inner quotes stay", "[A]\nk=\"\"a\"\"\n", "A", "k", "\"a\""},
        {"empty value is present", "[A]\nk=\n", "A", "k", ""},
        {"first key wins", "[A]\nk=1\nK=2\n", "A", "k", "1"},
        {"first section wins", "[A]\nk=1\n[a]\nk=2\nj=3\n", "A", "k", "1"},
        {"only the first section is searched", "[A]\nk=1\n[a]\nj=3\n", "A", "j", std::nullopt},
        {"key of another section", "[A]\n[B]\nk=1\n", "A", "k", std::nullopt},
        {"key before any section", "k=1\n[A]\nx=2\n", "A", "k", std::nullopt},
        {"key before any section, empty section", "k=1\n[A]\n", "", "k", std::nullopt},
        {"comment is no key", "[A]\n;k=1\n  ; k=2\nk=3\n", "A", "k", "3"},
        {"junk and open bracket lines kept out", "[A]\njunk line\n[unclosed\nk=4\n", "A", "k", "4"},
        {"text after a section header", "[A] ; the first\nk=5\n", "A", "k", "5"},
        {"value holds '='", "[A]\nk=a=b\n", "A", "k", "a=b"},
        {"CRLF line ends", "[A]\r\nk=v\r\n", "A", "k", "v"},
        {"no line end at the end", "[A]\nk=v", "A", "k", "v"},
        {"byte order mark", "\xEF\xBB\xBF[A]\nk=v\n", "A", "k", "v"},
        {"NUL bytes", "[A\0]\n[A]\nk=a\0b\n"s, "A", "k", "a\0b"s},
        {"empty file", "", "A", "k", std::nullopt},
        {"empty key name never matches", "[A]\n=1\n", "A", "", std::nullopt},
    };
    for (const READ_CASE &c : cases) {
        WriteFile(c.file);
        PROFILE profile(path);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(profile.HasKey(c.section, c.key), c.value.has_value());
        // An absent key must give the default passed in, while a key with an empty value must give
        // the empty string.
        EXPECT_EQ(profile.GetString(c.section, c.key, "<default>"), c.value.value_or("<default>"));
    }
}

TEST_F(ProfileTest, LongLinesAreRead)
{
    // The comment line and the value are 1,048,576 characters each, so the file is a little over 2
    // MiB, well below the 17 MiB that FailedWriteKeepsTheOldFile expects to be refused.
    const std::string longValue(1 << 20, 'x');
    WriteFile("[A]\n" + std::string(1 << 20, ';') + "\nk=" + longValue + "\n");
    PROFILE profile(path);
    EXPECT_EQ(profile.GetString("A", "k", ""), longValue);
    ASSERT_TRUE(profile.WriteString("A", "k", "short"));
    EXPECT_EQ(profile.GetString("A", "k", ""), "short");
}

TEST(ProfileIntTest, ParsesLeadingSignedDecimalDigits)
{
    // One sign may come first and a digit must follow it at once, so "+-5" and "- 5" give 0. Large
    // numbers wrap modulo 2^32 instead of stopping at the limit: 4294967297 is 2^32 + 1 and gives
    // 1, and 2147483648 wraps to INT_MIN.
    const struct {
        const char *text;
        int value;
    } cases[] = {
        {"12abc", 12},
        {"-7", -7},
        {" +3", 3},
        {"\t 42 ", 42},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"+-5", 0},
        {"- 5", 0},
        {"0x10", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MIN},
        {"4294967297", 1},
        {"99999999999999999999", 1661992959},
        {"-99999999999999999999", -1661992959},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseProfileInt(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(ProfileTest, IntegerDefaultOnlyWhenAbsent)
{
    WriteFile("[A]\nempty=\nword=abc\nmixed= 12abc\nquoted=\"-3\"\n");
    PROFILE profile(path);
    // The key is present, so its empty value is parsed and gives 0; the default 5 is for a key or
    // section that is not there.
    EXPECT_EQ(profile.GetInt("A", "empty", 5), 0);
    EXPECT_EQ(profile.GetInt("A", "word", 5), 0);
    EXPECT_EQ(profile.GetInt("a", "MIXED", 5), 12);
    EXPECT_EQ(profile.GetInt("A", "quoted", 5), -3);
    EXPECT_EQ(profile.GetInt("A", "missing", 5), 5);
    EXPECT_EQ(profile.GetInt("B", "empty", 5), 5);
}

TEST_F(ProfileTest, ReadsNeverCreateTheFile)
{
    PROFILE profile(path);
    EXPECT_EQ(profile.GetInt("A", "k", 9), 9);
    EXPECT_EQ(profile.GetString("A", "k", "d"), "d");
    EXPECT_FALSE(profile.HasKey("A", "k"));
    EXPECT_FALSE(QFileInfo::exists(path));
}

struct WRITE_CASE {
    const char *what;
    std::optional<std::string> before; // none: no file
    const char *section;
    const char *key;
    const char *value;
    std::string after;
};

TEST_F(ProfileTest, WritesKeepEveryOtherByte)
{
    // A write in place replaces the value and leaves the key's spelling and the blanks around it.
    // A new key goes after the section's last line that is not blank, and a new section is set off
    // by one blank line, reusing one already there. Added lines take the file's own line ends. A
    // missing last line end is supplied only when something is added after it: "[A]\nk=1" becomes
    // "[A]\nk=22" in place, but "[A]\nk=1\nnew=v\n" with a new key.
    const WRITE_CASE cases[] = {
        {"new file", std::nullopt, "OPTIONS", "SCALE", "150", "[OPTIONS]\nSCALE=150\n"},
        {"names written trimmed", std::nullopt, " S ", " k ", "v", "[S]\nk=v\n"},
        {"in place keeps spelling, blanks, comments and CRLF",
         "; top\r\n[Options]\r\n  Scale = 100 \r\nother=1\r\n\r\n[Next]\r\nx=2\r\n", "OPTIONS", "scale", "150",
         "; top\r\n[Options]\r\n  Scale = 150 \r\nother=1\r\n\r\n[Next]\r\nx=2\r\n"},
        {"in place replaces the quotes", "[A]\nk=\"old\"\n", "A", "k", "new", "[A]\nk=new\n"},
        {"in place on an empty value", "[A]\nk=   \nj=1", "A", "k", "v", "[A]\nk=v\nj=1"},
        {"in place keeps a missing last line end", "[A]\nk=1", "A", "k", "22", "[A]\nk=22"},
        {"in place to an empty value", "[A]\nk=1\n", "A", "k", "", "[A]\nk=\n"},
        {"in place keeps the byte order mark", "\xEF\xBB\xBF[A]\nk=1\n", "a", "K", "2", "\xEF\xBB\xBF[A]\nk=2\n"},
        {"in place in the first of two sections", "[A]\nk=1\n[A]\nk=2\n", "A", "k", "3", "[A]\nk=3\n[A]\nk=2\n"},
        {"appended after the section's last line", "[A]\nk=1\n\n[B]\nx=2\n", "A", "new", "v",
         "[A]\nk=1\nnew=v\n\n[B]\nx=2\n"},
        {"appended after a comment", "[A]\nk=1\n; note\n\n\n", "A", "new", "v", "[A]\nk=1\n; note\nnew=v\n\n\n"},
        {"appended in CRLF style", "[A]\r\nk=1\r\n\r\n", "A", "new", "v", "[A]\r\nk=1\r\nnew=v\r\n\r\n"},
        {"appended to a last line without line end", "[A]\nk=1", "A", "new", "v", "[A]\nk=1\nnew=v\n"},
        {"appended to a bare header", "[A]", "A", "new", "v", "[A]\nnew=v\n"},
        {"new section at the end", "[A]\nk=1\n", "B", "k", "v", "[A]\nk=1\n\n[B]\nk=v\n"},
        {"new section after a blank line", "[A]\nk=1\n\n", "B", "k", "v", "[A]\nk=1\n\n[B]\nk=v\n"},
        {"new section in CRLF style", "[A]\r\nk=1", "B", "k", "v", "[A]\r\nk=1\r\n\r\n[B]\r\nk=v\r\n"},
        {"new section after sectionless keys", "k=1\n", "S", "k", "2", "k=1\n\n[S]\nk=2\n"},
        {"empty file", "", "S", "k", "v", "[S]\nk=v\n"},
        {"file of a byte order mark", "\xEF\xBB\xBF", "S", "k", "v", "\xEF\xBB\xBF[S]\nk=v\n"},
        {"NUL bytes kept", "[A]\nj=\0\nk=1\n"s, "A", "k", "2", "[A]\nj=\0\nk=2\n"s},
    };
    for (const WRITE_CASE &c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the file of the previous case would still be there for the cases that
        // start with no file.
        QFile::remove(path);
        if (c.before)
            WriteFile(*c.before);
        PROFILE profile(path);
        ASSERT_TRUE(profile.WriteString(c.section, c.key, c.value));
        EXPECT_EQ(ReadFile(), c.after);
        EXPECT_EQ(profile.GetString(c.section, c.key, "<default>"), c.value);
    }
}

TEST_F(ProfileTest, WriteIntWritesDecimal)
{
    PROFILE profile(path);
    ASSERT_TRUE(profile.WriteInt("A", "k", -42));
    // INT_MIN is the edge case: its magnitude, 2147483648, does not fit an int, so a conversion
    // that negated it as an int would overflow.
    ASSERT_TRUE(profile.WriteInt("A", "j", INT_MIN));
    EXPECT_EQ(ReadFile(), "[A]\nk=-42\nj=-2147483648\n");
    EXPECT_EQ(profile.GetInt("A", "j", 0), INT_MIN);
}

TEST_F(ProfileTest, RefusesWhatWouldBreakTheFile)
{
    const std::string before = "[A]\nk=1\n";
    WriteFile(before);
    PROFILE profile(path);
    // Each of these would read back as something else. Key "a=b" with value 1 would become key a
    // with value "b=1", a leading ';' would make a comment, and a line break would split the entry
    // in two.
    const struct {
        const char *section;
        const char *key;
        const char *value;
    } cases[] = {
        {"A", "k", "two\nlines"}, {"A", "k", "cr\r"}, {"A", "a\nb", "1"}, {"A", "a=b", "1"}, {"A", "", "1"},
        {"A", ";c", "1"},         {"A", "[x", "1"},   {"A]", "k", "1"},   {"A\n", "k", "1"},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(profile.WriteString(c.section, c.key, c.value)) << c.section << " " << c.key;
        EXPECT_EQ(ReadFile(), before);
    }
}

TEST_F(ProfileTest, FailedWriteKeepsTheOldFile)
{
    // No such directory: false, and nothing appears.
    PROFILE missingDir(dir.filePath("no/such/dir/tessel.ini"));
    EXPECT_FALSE(missingDir.WriteString("A", "k", "1"));
    // Checks the topmost missing directory, so a failed write that created part of the path would
    // show too.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("no")));

    // The settings path is a directory.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    PROFILE folder(dir.filePath("folder.ini"));
    EXPECT_FALSE(folder.WriteString("A", "k", "1"));
    EXPECT_TRUE(QFileInfo(dir.filePath("folder.ini")).isDir());
    EXPECT_EQ(folder.GetInt("A", "k", 7), 7);

    // A file far too large to be a settings file is neither read nor replaced.
    std::string huge = "[A]\nk=1\n" + std::string(17 * 1024 * 1024, ';');
    // The valid k=1 stands at the very start, so getting the default 7 below shows that not even
    // the beginning of the file was used.
    WriteFile(huge);
    PROFILE large(path);
    EXPECT_EQ(large.GetInt("A", "k", 7), 7);
    EXPECT_FALSE(large.WriteString("A", "k", "2"));
    EXPECT_EQ(QFileInfo(path).size(), qint64(huge.size()));
}

TEST_F(ProfileTest, WriteInReadOnlyDirectoryFails)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    WriteFile("[A]\nk=1\n");
    // Only the directory loses write permission; the file keeps its own. The failure expected
    // below therefore means that WriteString has to create or replace an entry in the directory,
    // not overwrite the file where it is.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    PROFILE profile(path);
    EXPECT_FALSE(profile.WriteString("A", "k", "2"));
    // Write permission has to come back so that QTemporaryDir can delete the file. The check above
    // is an EXPECT, not an ASSERT, so this line is reached even when it fails.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(ReadFile(), "[A]\nk=1\n");
}

// However many writes fail, the report is one message naming the file; a report with no failed
// write since the last one says nothing.
TEST_F(ProfileTest, FailedWritesAreReportedOnce)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    RECORDING_MESSAGE_SINK messages;
    PROFILE good(dir.filePath("tessel.ini")), bad(dir.filePath("folder.ini"));
    EXPECT_TRUE(good.WriteString("A", "k", "1"));
    good.ReportFailedWrites();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(bad.WriteString("A", "k", "1"));
    EXPECT_FALSE(bad.WriteInt("A", "j", 2));
    EXPECT_FALSE(bad.WriteString("A", "i", "3"));
    bad.ReportFailedWrites();
    bad.ReportFailedWrites();
    QDir::setCurrent(before);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "Can't Write File");
    EXPECT_EQ(messages.messages[0].text, "folder.ini");
}

// One command's writes, gathered: the file is replaced once, with exactly the bytes the same
// writes one by one give, and reads in between see them; one write that fails leaves the file
// as it was, and the failure is reported once.
TEST_F(ProfileTest, GatheredWritesReplaceTheFileOnceOrNotAtAll)
{
    const std::string old = "; settings\r\n[A]\r\nk=1\r\n";
    WriteFile(old);
    PROFILE oneByOne(dir.filePath("one.ini"));
    {
        QFile one(dir.filePath("one.ini"));
        ASSERT_TRUE(one.open(QIODevice::WriteOnly));
        one.write(old.data(), qint64(old.size()));
    }
    PROFILE gathered(path);
    gathered.BeginWrites();
    for (PROFILE *profile : {&oneByOne, &gathered}) {
        EXPECT_TRUE(profile->WriteString("A", "k", "2"));
        EXPECT_TRUE(profile->WriteInt("B", "j", 3));
        EXPECT_TRUE(profile->WriteString("a", "K", "4"));
    }
    EXPECT_EQ(ReadFile(), old);
    EXPECT_EQ(gathered.GetInt("A", "k", 0), 4);
    EXPECT_TRUE(gathered.HasKey("B", "j"));
    EXPECT_TRUE(gathered.CommitWrites());
    QFile one(dir.filePath("one.ini"));
    ASSERT_TRUE(one.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadFile(), one.readAll().toStdString());
    const std::string written = ReadFile();

    RECORDING_MESSAGE_SINK messages;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    gathered.BeginWrites();
    EXPECT_TRUE(gathered.WriteString("A", "k", "5"));
    EXPECT_FALSE(gathered.WriteString("A", "bad=key", "6"));
    EXPECT_FALSE(gathered.WriteString("A", "m", "7"));
    EXPECT_FALSE(gathered.CommitWrites());
    gathered.ReportFailedWrites();
    QDir::setCurrent(before);
    EXPECT_EQ(ReadFile(), written);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "Can't Write File");
    EXPECT_EQ(messages.messages[0].text, "tessel.ini");
    // Nothing gathered: nothing written.
    gathered.BeginWrites();
    EXPECT_TRUE(gathered.CommitWrites());
    EXPECT_EQ(ReadFile(), written);
}

TEST_F(ProfileTest, SettingsFileIsInTheCurrentDirectory)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString found = SettingsFile().Path();
    // The current directory belongs to the whole process, so it is restored before any check. A
    // relative path in found would now resolve against the old directory and fail the comparison.
    QDir::setCurrent(before);
    // Both sides are made canonical because the temporary directory may be reached through a
    // symbolic link, which would make equal directories differ as text.
    EXPECT_EQ(QFileInfo(QFileInfo(found).path()).canonicalFilePath(), QFileInfo(dir.path()).canonicalFilePath());
    EXPECT_EQ(QFileInfo(found).fileName(), "tessel.ini");
    EXPECT_TRUE(QFileInfo(found).isAbsolute());
}

} // namespace
