/*
 * Checks how integers, flags and strings pass between raw bytes and the binary file classes. The
 * reading tests lay out their bytes with BYTES, open them through OpenIn, and then look at the
 * returned value, the output variable, Damaged and Remaining. The last two tests work on real
 * paths, where a save takes effect at Close.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "byte_builder.h"
#include "engine/binary_file.h"

TEST(BinaryFile, WritesLittleEndianFieldsAndStrings)
{
    BINARY_FILE out;
    out.WriteInt32(0x01020304);
    out.WriteInt16(-2);
    out.WriteByte(1);
    out.WriteString("");
    out.WriteString("ab");
    // The length is given because the text holds NUL bytes, where a conversion from a bare literal
    // would stop: 4 + 2 + 1, then 4 for the empty string's length, then 4 + 2 for "ab" make 17.
    EXPECT_EQ(out.Written(), std::string("\x04\x03\x02\x01"
                                         "\xFE\xFF"
                                         "\x01"
                                         "\0\0\0\0"
                                         "\x02\0\0\0"
                                         "ab",
                                         17));
}

TEST(BinaryFile, StringEndsAtNulButConsumesAllBytes)
{
    SIZED_INT_BINARY_FILE in;
    // The 77 stands right behind the five string bytes, so it reads back correctly only if the
    // bytes after the NUL were consumed too.
    BYTES().str(std::string("ab\0cd", 5)).i32(77).OpenIn(in);
    std::string s;
    EXPECT_TRUE(in.ReadString(s));
    EXPECT_EQ(s, "ab");
    std::int32_t next;
    EXPECT_TRUE(in.ReadInt32(next));
    EXPECT_EQ(next, 77);
    EXPECT_FALSE(in.Damaged());
}

TEST(BinaryFile, NarrowWidthReadsSignExtendedIntegersAndFlags)
{
    SIZED_INT_BINARY_FILE in;
    BYTES().u8(0xFF).u8(0xFF).u8(0x01).u8(0x00).OpenIn(in, 2);
    int v;
    bool flag;
    in.ReadInt(v);
    EXPECT_EQ(v, -1);
    EXPECT_EQ(in.ReadBool(flag), 2);
    EXPECT_TRUE(flag);
    EXPECT_FALSE(in.Damaged());
}

TEST(BinaryFile, ReadsAtEndOfFileYieldZeroAndMarkTheFileDamaged)
{
    SIZED_INT_BINARY_FILE in;
    // One byte is too short for an integer. The preset 5, true and "x" show that a failed read
    // overwrites its output instead of leaving the old value.
    BYTES().u8(7).OpenIn(in);
    int v = 5;
    bool flag = true;
    std::string s = "x";
    EXPECT_FALSE(in.ReadInt(v));
    EXPECT_EQ(v, 0);
    in.ReadBool(flag);
    EXPECT_FALSE(flag);
    EXPECT_FALSE(in.ReadString(s));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(in.Damaged());
}

TEST(BinaryFile, StringLengthBeyondTheFileIsRefusedWithoutReading)
{
    struct CASE {
        std::int64_t length;
        const char *why;
    } cases[] = {{5, "one byte more than is left"}, {-1, "negative"}, {0x7FFFFFFF, "huge"}};
    for (const CASE &c : cases) {
        SIZED_INT_BINARY_FILE in;
        // Four bytes follow the length, so 5 just misses. The refusal also gives up those four,
        // which leaves Remaining at 0.
        BYTES().i32(c.length).raw("abcd").OpenIn(in);
        std::string s;
        EXPECT_FALSE(in.ReadString(s)) << c.why;
        EXPECT_EQ(s, "") << c.why;
        EXPECT_TRUE(in.Damaged()) << c.why;
        EXPECT_EQ(in.Remaining(), 0u) << c.why;
    }
}

TEST(BinaryFile, Text80StopsAtNulAndNeverExceeds80Characters)
{
    SIZED_INT_BINARY_FILE in;
    std::string field(80, 'x');
    field[3] = '\0';
    BYTES().raw(field).raw(std::string(80, 'y')).OpenIn(in);
    std::string s;
    in.ReadText80(s);
    EXPECT_EQ(s, "xxx");
    in.ReadText80(s);
    EXPECT_EQ(s, std::string(80, 'y'));
}

TEST(BinaryFile, SaveReplacesTheFileOnlyWhenClosedSuccessfully)
{
    QTemporaryDir dir;
    QString path = dir.filePath("game.tsl");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    {
        BINARY_FILE out;
        ASSERT_TRUE(out.OpenWrite(path));
        out.WriteInt32(1);
        // destroyed without Close: the save is abandoned
    }
    SIZED_INT_BINARY_FILE in;
    ASSERT_TRUE(in.OpenRead(path));
    // Three bytes are still "old"; the abandoned integer would have made four.
    EXPECT_EQ(in.Remaining(), 3u);

    BINARY_FILE out;
    ASSERT_TRUE(out.OpenWrite(path));
    out.WriteInt32(42);
    EXPECT_TRUE(out.Close());
    ASSERT_TRUE(in.OpenRead(path));
    std::int32_t v;
    in.ReadInt32(v);
    EXPECT_EQ(v, 42);
}

TEST(BinaryFile, OpenFailuresAreReported)
{
    QTemporaryDir dir;
    BINARY_FILE f;
    EXPECT_FALSE(f.OpenRead(dir.filePath("missing.tsl")));
    EXPECT_FALSE(f.OpenRead(QString()));
    EXPECT_FALSE(f.OpenRead(dir.path())); // a directory is no file to read
    EXPECT_FALSE(f.OpenRead(QStringLiteral("/dev/zero"))); // nor is a device that never ends
    EXPECT_FALSE(f.OpenWrite(dir.filePath("no/such/dir/x.tsl")));
    EXPECT_FALSE(f.IsOpen());
}
