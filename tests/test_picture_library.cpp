/*
 * Checks the reader of bitmap resources in Windows modules at two levels: DecodeDib on single
 * pictures, and PICTURE_LIBRARY on whole modules. Good input is compared pixel by pixel with the
 * tables below. Damaged input is made by patching a few bytes of a good picture or module, at
 * offsets found by the small parser here, and must give a null image, a null library or a list
 * without the damaged entry. The module tests run on a 64-bit and a 32-bit library. The last
 * groups cover finding files by name and the program's own card pictures.
 */
#include "platform/picture_library.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// The fixture pictures (tests/fixtures/pictures/make_fixtures.py draws the same pixels) and the
// names pictures.rc gives them in the test libraries.

struct PICTURE {
    const char *file;
    RESOURCE_NAME name;
    int width;
    int height;
    std::vector<QRgb> pixels; // top row first, 0xRRGGBB
};

RESOURCE_NAME Id(std::uint16_t id) { return {true, id, {}}; }
RESOURCE_NAME Named(const char *name) { return {false, 0, name}; }

// Six different colours in rows of three, so a swapped channel, a flipped picture or a shifted row
// changes the result. At 24 bits a row is 9 bytes, padded to 12.
const std::vector<QRgb> SMALL = {0xFF0000, 0x00FF00, 0x0000FF,
                                 0xFFFFFF, 0x000000, 0x808040};
// Four pixels of 24 bits fill 12 bytes exactly, so these rows have no padding, unlike those of
// SMALL.
const std::vector<QRgb> SQUARE = {0x102030, 0x405060, 0x708090, 0xA0B0C0,
                                  0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00,
                                  0x00FFFF, 0xFF00FF, 0x123456, 0x654321,
                                  0x000000, 0xFFFFFF, 0x7F7F7F, 0x808080};
const std::vector<QRgb> MONO = {0xC0D0E0, 0x203040, 0xC0D0E0,
                                0x203040, 0xC0D0E0, 0xC0D0E0};

const std::vector<PICTURE> &Pictures()
{
    // Fewer bits per channel change the colours. In 5-6-5 form 0x808040 comes back as 0x848242:
    // red keeps 16 of 31, which scales to 132 (0x84), green 32 of 63, or 130 (0x82), and blue 8 of
    // 31, or 66 (0x42). With five green bits green is 0x84 as well.
    static const std::vector<PICTURE> pictures = {
        {"pal8_3x2.bmp", Id(300), 3, 2, SMALL},
        {"rgb24_topdown_3x2.bmp", Id(7), 3, 2, SMALL},
        {"rgb24_4x4.bmp", Id(12), 4, 4, SQUARE},
        {"mono1_3x2.bmp", Named("ZEBRA"), 3, 2, MONO},
        {"pal4_3x2.bmp", Named("APPLE"), 3, 2,
         {0x11D2D2, 0xFF0000, 0x777878, 0x00E1E1, 0x995A5A, 0xAA4B4B}},
        {"rgb32_4x4.bmp", Id(20), 4, 4, SQUARE},
        {"bitfields565_3x2.bmp", Id(1), 3, 2,
         {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x848242}},
        {"rgb555_3x2.bmp", Id(44), 3, 2,
         {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x848442}},
        {"v5_bitfields_4x4.bmp", Id(65535), 4, 4, SQUARE},
        {"core8_3x2.bmp", Named("CARD_BACK2"), 3, 2, SMALL},
        // Pixels the run-length stream skips are black.
        {"rle8_4x4.bmp", Id(45), 4, 4,
         {0x000000, 0x000000, 0x808040, 0x808040,
          0x000000, 0x000000, 0x000000, 0x000000,
          0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000,
          0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000}},
        {"rle4_5x2.bmp", Id(46), 5, 2,
         {0x0000FF, 0xFFFFFF, 0x808040, 0x123456, 0x654321,
          0xFF0000, 0x00FF00, 0xFF0000, 0x00FF00, 0xFF0000}},
    };
    return pictures;
}

// The bitmaps of pictures.rc in the order the system lists them.
std::vector<RESOURCE_NAME> ExpectedList()
{
    // Text names come first in alphabetical order, then ids in rising order. Tests rely on these
    // places: ZEBRA is at 2, ids 1 and 7 at 3 and 4, id 12 at 6. Id 8 has no entry in Pictures()
    // because it is stored in two languages.
    return {Named("APPLE"), Named("CARD_BACK2"), Named("ZEBRA"), Id(1), Id(7), Id(8), Id(12),
            Id(20), Id(44), Id(45), Id(46), Id(300), Id(65535)};
}

// Gives names a text form, "#12" for an id, so that lists can be compared and a failure prints
// readable values.
std::string Describe(const RESOURCE_NAME &n)
{
    return n.isId ? "#" + std::to_string(n.id) : n.name;
}

std::vector<std::string> Describe(const std::vector<RESOURCE_NAME> &names)
{
    std::vector<std::string> out;
    for (const RESOURCE_NAME &n : names)
        out.push_back(Describe(n));
    return out;
}

// Empty when the image shows exactly the expected pixels, else what differs first.
std::string Differences(const QImage &image, int width, int height, const std::vector<QRgb> &pixels)
{
    if (image.isNull())
        return "null image";
    // Format and size are checked before the pixels, so the loops below stay inside both the image
    // and the expected list.
    if (image.format() != QImage::Format_RGB32)
        return "format " + std::to_string(int(image.format()));
    if (image.width() != width || image.height() != height)
        return "size " + std::to_string(image.width()) + "x" + std::to_string(image.height());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A Format_RGB32 pixel reads back with 0xFF in its top byte, which the expected tables
            // leave out. Row y starts at y * width: (1, 2) in a picture 4 wide is entry 9.
            const QRgb want = 0xFF000000u | pixels[std::size_t(y * width + x)];
            if (image.pixel(x, y) != want) {
                char text[80];
                std::snprintf(text, sizeof text, "pixel (%d, %d) is %08X, not %08X", x, y,
                              image.pixel(x, y), want);
                return text;
            }
        }
    }
    return {};
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened looks like an empty one, so callers check for emptiness before
    // they use the bytes.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString FixturePath(const char *file)
{
    return QStringLiteral(CARDWRIGHT_FIXTURES "/pictures/") + QLatin1String(file);
}

QString TestLibraryPath(const char *file)
{
    return QStringLiteral(CARDWRIGHT_TEST_PICTURES "/") + QLatin1String(file);
}

// A fixture as it sits in a bitmap resource: the BMP file without its 14-byte file header.
QByteArray FixtureDib(const char *file) { return ReadAll(FixturePath(file)).mid(14); }

// Passes the exact size, so the decoder is told of no byte beyond the array.
QImage Decode(const QByteArray &dib) { return DecodeDib(dib.constData(), std::size_t(dib.size())); }

// The caller must make sure that four bytes lie at the offset. Copying with memcpy allows offsets
// that are not multiples of four, which occur in these formats.
std::uint32_t Get32(const QByteArray &b, qsizetype at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, b.constData() + at, 4); // the tests run on little-endian machines
    return v;
}
std::uint16_t Get16(const QByteArray &b, qsizetype at)
{
    std::uint16_t v = 0;
    std::memcpy(&v, b.constData() + at, 2);
    return v;
}
// The non-const data() gives the array its own storage first, so patching a copy leaves the array
// it was copied from unchanged.
void Put32(QByteArray &b, qsizetype at, std::uint32_t v) { std::memcpy(b.data() + at, &v, 4); }
void Put16(QByteArray &b, qsizetype at, std::uint16_t v) { std::memcpy(b.data() + at, &v, 2); }

QByteArray Le32(std::uint32_t v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); }

// Where things lie in a test library, found from its section table and directory by hand so the
// damage tests do not depend on the reader they test.
struct LAYOUT {
    qsizetype optionalHeader = 0;
    qsizetype resourceDirectoryEntry = 0; // data directory entry 2 in the optional header
    qsizetype rsrc = 0;                   // file offset of the resource root
    // The address of the section once loaded. Data entries hold such addresses, so a file offset
    // is address - rsrcRva + rsrc.
    std::uint32_t rsrcRva = 0;
};

LAYOUT Layout(const QByteArray &dll)
{
    LAYOUT l;
    // The header's position is stored at 0x3C. A 4-byte signature and a 20-byte file header come
    // before the optional header, hence the 24 below.
    const qsizetype pe = Get32(dll, 0x3C);
    const int sections = Get16(dll, pe + 6);
    const int optionalSize = Get16(dll, pe + 20);
    l.optionalHeader = pe + 24;
    // The 64-bit form has wider fields, so its data directories begin 16 bytes later. The final 16
    // skips entries 0 and 1, of 8 bytes each.
    const bool plus = Get16(dll, l.optionalHeader) == 0x20B;
    l.resourceDirectoryEntry = l.optionalHeader + (plus ? 112 : 96) + 16;
    for (int i = 0; i < sections; ++i) {
        // Section headers are 40 bytes each and follow the optional header, whose length must be
        // read from the file because it differs between the two forms.
        const qsizetype s = l.optionalHeader + optionalSize + 40 * i;
        if (dll.mid(s, 8).startsWith(".rsrc")) {
            l.rsrcRva = Get32(dll, s + 12);
            l.rsrc = Get32(dll, s + 20);
        }
    }
    return l;
}

// The file offset of the 8-byte entry with integer name id in the directory at dirOffset
// (relative to the resource root), or -1.
qsizetype DirectoryEntry(const QByteArray &dll, const LAYOUT &l, std::uint32_t dirOffset,
                         std::uint32_t id)
{
    const qsizetype dir = l.rsrc + dirOffset;
    // Named entries and id entries are counted separately but stored in one run after the 16-byte
    // directory header.
    const int count = Get16(dll, dir + 12) + Get16(dll, dir + 14);
    for (int i = 0; i < count; ++i) {
        const qsizetype e = dir + 16 + 8 * i;
        // The first field of a named entry has its top bit set, so a small id cannot match one by
        // accident.
        if (Get32(dll, e) == id)
            return e;
    }
    return -1;
}

std::uint32_t SubdirectoryOf(const QByteArray &dll, qsizetype entry)
{
    // The top bit marks a subdirectory; the remaining 31 bits are its offset from the resource
    // root.
    return Get32(dll, entry + 4) & 0x7FFFFFFFu;
}

// A 1-bit picture of black pixels with a two-colour table.
QByteArray OneBitDib(std::int32_t width, std::int32_t height)
{
    // The 40-byte header is followed by two 4-byte colours. Both stay zero, so index 0 is black.
    QByteArray dib(40 + 8, '\0');
    Put32(dib, 0, 40);
    Put32(dib, 4, std::uint32_t(width));
    Put32(dib, 8, std::uint32_t(height));
    Put16(dib, 12, 1);
    Put16(dib, 14, 1);
    // Rows are padded to whole 32-bit units: a width of 1 takes 4 bytes, 16384 takes 2048 and
    // 16385 takes 2052.
    const qsizetype stride = (qsizetype(width) + 31) / 32 * 4;
    // A negative height means top row first; the amount of data depends on its size alone.
    dib.append(stride * std::abs(qsizetype(height)), '\0');
    return dib;
}

// Everything a caller can do with a library, so a damaged one is walked completely.
void UseEverything(const PICTURE_LIBRARY &library)
{
    for (const RESOURCE_NAME &n : library.Bitmaps()) {
        // A null image is an acceptable answer for a damaged entry. What counts is that the walk
        // ends and that an image which is returned has a real size.
        const QImage image = library.LoadBitmap(n);
        if (!image.isNull()) {
            EXPECT_GT(image.width(), 0);
            EXPECT_GT(image.height(), 0);
        }
    }
}

class PictureLibraryDll : public ::testing::TestWithParam<const char *> {
protected:
    // Runs before each test on a new fixture object, so a test may patch bytes without affecting
    // the next one. Layout finds the resource section here, and an offset of 0 means there is
    // none.
    void SetUp() override
    {
        bytes = ReadAll(TestLibraryPath(GetParam()));
        ASSERT_FALSE(bytes.isEmpty()) << "missing " << GetParam();
        layout = Layout(bytes);
        ASSERT_NE(layout.rsrc, 0);
    }

    // The file offset of the resource data entry of a picture, found through its bytes.
    qsizetype DataEntryOf(const char *file) const
    {
        const QByteArray dib = FixtureDib(file);
        const qsizetype at = bytes.indexOf(dib);
        if (at < 0)
            return -1;
        // A distance from the start of the section is the same in the file and in memory, so it
        // only needs the section's address added.
        const std::uint32_t rva = std::uint32_t(at - layout.rsrc) + layout.rsrcRva;
        // A data entry begins with the address and the size, so these eight bytes together locate
        // it. The picture must be stored once only, or the first copy found might belong to
        // another entry.
        return bytes.indexOf(Le32(rva) + Le32(std::uint32_t(dib.size())));
    }

    qsizetype TypeDirectory() const
    {
        // Type 2 is the bitmap type; its entry in the root directory leads to the directory of
        // bitmap names.
        return SubdirectoryOf(bytes, DirectoryEntry(bytes, layout, 0, 2));
    }

    QByteArray bytes;
    LAYOUT layout;
};

// ---------------------------------------------------------------------------------------------

TEST(PictureLibraryDib, DecodesEveryStorageForm)
{
    for (const PICTURE &p : Pictures()) {
        const QByteArray dib = FixtureDib(p.file);
        ASSERT_FALSE(dib.isEmpty()) << p.file;
        EXPECT_EQ(Differences(Decode(dib), p.width, p.height, p.pixels), "") << p.file;
    }
}

TEST(PictureLibraryDib, IndexPastTheColourTableIsBlack)
{
    // The 8-bit picture has six colours; its first stored row is the bottom one.
    QByteArray dib = FixtureDib("pal8_3x2.bmp");
    // Offset 64 is the first pixel byte, after a 40-byte header and six 4-byte colours. It is the
    // left pixel of the bottom row, so entry 1 * 3 + 0 = 3 of the top-first list turns black.
    dib[40 + 6 * 4] = char(200);
    std::vector<QRgb> want = SMALL;
    want[3] = 0x000000;
    EXPECT_EQ(Differences(Decode(dib), 3, 2, want), "");
}

TEST(PictureLibraryDib, RefusesInconsistentHeaders)
{
    struct CASE {
        const char *what;
        const char *file;
        // Offsets count from the start of the bitmap header: 4 is the width, 8 the height, 12 the
        // planes, 14 the bits per pixel, 16 the compression and 32 the number of colours. The
        // short core header has its bits at 10.
        qsizetype offset;
        int bytes; // 2 or 4
        std::uint32_t value;
    };
    // Each case changes one field of a good picture. Some miss by very little: a width of 5 at 24
    // bits needs four rows of 16 bytes, 64 in all, where the file has 48. A seventh colour moves
    // the pixels on by 4 bytes and leaves 4 of the 8 they need.
    const CASE cases[] = {
        {"header size 0", "rgb24_4x4.bmp", 0, 4, 0},
        {"header size 64", "rgb24_4x4.bmp", 0, 4, 64},
        {"header size past the data", "rgb24_4x4.bmp", 0, 4, 0xFFFFFFF0u},
        {"width 0", "rgb24_4x4.bmp", 4, 4, 0},
        {"negative width", "rgb24_4x4.bmp", 4, 4, std::uint32_t(-4)},
        {"width above 16384", "mono1_3x2.bmp", 4, 4, 16385},
        {"huge width", "rgb24_4x4.bmp", 4, 4, 0x7FFFFFFF},
        {"height 0", "rgb24_4x4.bmp", 8, 4, 0},
        {"huge height", "rgb24_4x4.bmp", 8, 4, 0x7FFFFFFF},
        {"huge top-down height", "rgb24_4x4.bmp", 8, 4, std::uint32_t(-100000)},
        {"most negative height", "rgb24_4x4.bmp", 8, 4, 0x80000000u},
        {"one pixel wider than the data", "rgb24_4x4.bmp", 4, 4, 5},
        {"one row more than the data", "rgb24_4x4.bmp", 8, 4, 5},
        {"two planes", "rgb24_4x4.bmp", 12, 2, 2},
        {"2 bits", "pal4_3x2.bmp", 14, 2, 2},
        {"0 bits", "rgb24_4x4.bmp", 14, 2, 0},
        {"JPEG", "rgb24_4x4.bmp", 16, 4, 4},
        {"RLE8 of 4 bits", "rle4_5x2.bmp", 16, 4, 1},
        {"bit fields of 24 bits", "rgb24_4x4.bmp", 16, 4, 3},
        {"a mask with a gap", "bitfields565_3x2.bmp", 40, 4, 0xF0F0},
        {"colour table past the data", "pal8_3x2.bmp", 32, 4, 0x40000000},
        {"colour table of 2^32-1", "pal8_3x2.bmp", 32, 4, 0xFFFFFFFFu},
        {"one colour more than there is room for", "pal8_3x2.bmp", 32, 4, 7},
        {"true-colour table past the data", "rgb24_4x4.bmp", 32, 4, 1000},
        {"core header of 16 bits", "core8_3x2.bmp", 10, 2, 16},
        {"top-down run-length", "rle8_4x4.bmp", 8, 4, std::uint32_t(-4)},
    };
    for (const CASE &c : cases) {
        QByteArray dib = FixtureDib(c.file);
        ASSERT_FALSE(dib.isEmpty()) << c.file;
        // The write must be as wide as the field: four bytes at offset 14 would also change the
        // compression at 16 and blur what the case tests.
        if (c.bytes == 2)
            Put16(dib, c.offset, std::uint16_t(c.value));
        else
            Put32(dib, c.offset, c.value);
        EXPECT_TRUE(Decode(dib).isNull()) << c.what;
    }
}

TEST(PictureLibraryDib, CutPicturesGiveNullNeverGarbage)
{
    for (const PICTURE &p : Pictures()) {
        const QByteArray dib = FixtureDib(p.file);
        // True for names that begin with "rle". Such a stream may stop early and still give a
        // picture, so for these a cut may yield an image, but only one of full size.
        const bool runLength = std::string(p.file).rfind("rle", 0) == 0;
        for (qsizetype n = 0; n < dib.size(); ++n) {
            // Each cut is a fresh allocation of exactly n bytes, so a read past it shows.
            const QByteArray cut(dib.constData(), n);
            const QImage image = Decode(cut);
            if (!runLength) {
                EXPECT_TRUE(image.isNull()) << p.file << " cut at " << n;
            } else if (!image.isNull()) {
                EXPECT_EQ(image.size(), QSize(p.width, p.height)) << p.file << " cut at " << n;
            }
        }
    }
    // A null pointer is refused even when the size claims there is data.
    EXPECT_TRUE(DecodeDib(nullptr, 100).isNull());
}

TEST(PictureLibraryDib, RunLengthStreamsStayInsideThePicture)
{
    // The 4 x 4 run-length picture's header and colours with other streams.
    const QByteArray head = FixtureDib("rle8_4x4.bmp").left(40 + 6 * 4);
    // Adds the given codes to a copy of the header and colours, so each call decodes a picture of
    // its own.
    auto stream = [&](std::initializer_list<unsigned char> codes) {
        QByteArray dib = head;
        for (unsigned char c : codes)
            dib.append(char(c));
        return Decode(dib);
    };
    // Lines are drawn from the bottom up, so the first run fills the last row of the expected
    // list. Colour 1 is red and 4 is white. Apart from the first run, cut to four pixels, and the
    // two white pixels, nothing may show; the closing 5, 5 comes after the end of the picture.
    const QImage image = stream({
        255, 1,          // a run far longer than the row: cut off at its end
        0, 2, 200, 0,    // a delta far to the right
        3, 2,            // a run beyond the right edge: nothing
        0, 3, 2, 3, 4, 0, // an absolute run beyond the right edge: nothing
        0, 0,            // end of line
        2, 4,            // two white pixels on the second row from the bottom
        0, 2, 0, 200,    // a delta far above the top ends the picture
        5, 5,
    });
    EXPECT_EQ(Differences(image, 4, 4,
                          {0, 0, 0, 0,
                           0, 0, 0, 0,
                           0xFFFFFF, 0xFFFFFF, 0, 0,
                           0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000}),
              "");
    // An absolute run that claims more bytes than the stream has ends it.
    EXPECT_EQ(Differences(stream({1, 1, 0, 255, 1, 2}), 4, 4,
                          {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF0000, 0, 0, 0}),
              "");
    // So does a delta without its two bytes, and a stream without an end.
    EXPECT_FALSE(stream({1, 1, 0, 2}).isNull());
    EXPECT_FALSE(stream({}).isNull());
}

TEST(PictureLibraryDib, SidesUpTo16384)
{
    // The data is complete for each size here, so a refusal can only come from the limit and not
    // from missing bytes.
    EXPECT_EQ(Decode(OneBitDib(16384, 1)).size(), QSize(16384, 1));
    EXPECT_EQ(Decode(OneBitDib(1, -16384)).size(), QSize(1, 16384));
    EXPECT_TRUE(Decode(OneBitDib(16385, 1)).isNull());
    EXPECT_TRUE(Decode(OneBitDib(1, 16385)).isNull());
    EXPECT_TRUE(Decode(OneBitDib(1, -16385)).isNull());
    // Each side allowed, but more than 16M pixels in all, though the data holds them.
    EXPECT_TRUE(Decode(OneBitDib(16384, 1025)).isNull());
    // A run-length picture needs no data for its pixels, so only that limit holds it back.
    QByteArray rle = FixtureDib("rle8_4x4.bmp");
    // 16384 x 1024 is 16777216 pixels, exactly the limit, and is accepted. One more row makes
    // 16793600 and is refused. The few bytes of stream stay the same in both cases.
    Put32(rle, 4, 16384);
    Put32(rle, 8, 1025);
    EXPECT_TRUE(Decode(rle).isNull());
    Put32(rle, 8, 1024);
    EXPECT_EQ(Decode(rle).size(), QSize(16384, 1024));
}

// ---------------------------------------------------------------------------------------------

TEST_P(PictureLibraryDll, ListsBitmapsInTheSystemsOrder)
{
    const auto library = PICTURE_LIBRARY::FromBytes(bytes);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(Describe(library->Bitmaps()), Describe(ExpectedList()));
    // A library made from bytes has no file behind it.
    EXPECT_TRUE(library->FilePath().isEmpty());
}

TEST_P(PictureLibraryDll, LoadsEveryPictureByItsName)
{
    const auto library = PICTURE_LIBRARY::FromBytes(bytes);
    ASSERT_NE(library, nullptr);
    for (const PICTURE &p : Pictures()) {
        EXPECT_EQ(Differences(library->LoadBitmap(p.name), p.width, p.height, p.pixels), "")
            << p.file;
        // The overloads for a plain id and for plain text must find the same picture as the one
        // that takes a RESOURCE_NAME.
        const QImage direct = p.name.isId ? library->LoadBitmap(p.name.id)
                                          : library->LoadBitmap(p.name.name);
        EXPECT_EQ(Differences(direct, p.width, p.height, p.pixels), "") << p.file;
    }
}

TEST_P(PictureLibraryDll, TakesTheFirstLanguageOfAName)
{
    // Id 8 is stored in German (first) and English; the German one is the 1-bit picture.
    const auto library = PICTURE_LIBRARY::FromBytes(bytes);
    ASSERT_NE(library, nullptr);
    // The cast selects the overload for integer ids.
    EXPECT_EQ(Differences(library->LoadBitmap(std::uint16_t(8)), 3, 2, MONO), "");
}

TEST_P(PictureLibraryDll, NamesIgnoreCase)
{
    const auto library = PICTURE_LIBRARY::FromBytes(bytes);
    ASSERT_NE(library, nullptr);
    for (const char *name : {"apple", "Apple", "APPLE", "aPpLe"})
        EXPECT_FALSE(library->LoadBitmap(std::string(name)).isNull()) << name;
    EXPECT_EQ(Differences(library->LoadBitmap(std::string("card_Back2")), 3, 2, SMALL), "");
    EXPECT_EQ(Differences(library->LoadBitmap(std::string("zebra")), 3, 2, MONO), "");
    // "#n" names the integer id n.
    EXPECT_EQ(Differences(library->LoadBitmap(std::string("#300")), 3, 2, SMALL), "");
}

TEST_P(PictureLibraryDll, MissingNamesGiveNullImages)
{
    const auto library = PICTURE_LIBRARY::FromBytes(bytes);
    ASSERT_NE(library, nullptr);
    // Besides 0, these are gaps between ids that exist and close neighbours of 300 and 65535, so a
    // search that settles for the nearest id fails.
    for (std::uint16_t id : {0, 2, 6, 299, 301, 65534})
        EXPECT_TRUE(library->LoadBitmap(id).isNull()) << id;
    // MOON is a resource, but not a bitmap; the others are no resource at all.
    for (const char *name : {"MOON", "APPL", "APPLES", "", "#", "#0", "#65536", "#3x"})
        EXPECT_TRUE(library->LoadBitmap(std::string(name)).isNull()) << name;
    // A default RESOURCE_NAME holds an empty text name, which matches no bitmap.
    EXPECT_TRUE(library->LoadBitmap(RESOURCE_NAME{}).isNull());
}

TEST_P(PictureLibraryDll, NamesAreTurnedToLatin1)
{
    // ZEBRA becomes e-acute, a CJK character, a surrogate pair, then "A".
    const QByteArray zebra("Z\0E\0B\0R\0A\0", 10);
    // The name is stored with two bytes per character. Its length is given as 10 because the
    // literal contains zero bytes.
    const qsizetype at = bytes.indexOf(zebra);
    ASSERT_GE(at, 0);
    // Five stored units become four characters: 0xE9 exists in Latin-1 and is kept, 0x4E2D becomes
    // "?", the surrogate pair becomes one "?", and the fifth unit is the untouched "A".
    Put16(bytes, at, 0x00E9);
    Put16(bytes, at + 2, 0x4E2D);
    Put16(bytes, at + 4, 0xD83D);
    Put16(bytes, at + 6, 0xDE00);
    const auto library = PICTURE_LIBRARY::FromBytes(bytes);
    ASSERT_NE(library, nullptr);
    const std::string name = "\xE9??A";
    // Still the third entry: the order comes from the directory and is not worked out again from
    // the changed name.
    EXPECT_EQ(library->Bitmaps()[2].name, name);
    EXPECT_EQ(Differences(library->LoadBitmap(std::string("\xE9??a")), 3, 2, MONO), "");
    // Only ASCII letters are compared without case.
    EXPECT_TRUE(library->LoadBitmap(std::string("\xC9??A")).isNull());
}

TEST_P(PictureLibraryDll, ModulesCutShortAreNoLibraries)
{
    // The resource section runs to the end of the file, so every cut leaves a section that
    // runs past the end.
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        const QByteArray cut(bytes.constData(), n);
        EXPECT_EQ(PICTURE_LIBRARY::FromBytes(cut), nullptr) << "cut at " << n;
    }
    // The uncut file opens, so the refusals above come from the cuts.
    EXPECT_NE(PICTURE_LIBRARY::FromBytes(bytes), nullptr);

    // A whole file whose section table claims more raw data than the file holds, for the
    // resource section and for one before it.
    const qsizetype pe = Get32(bytes, 0x3C);
    // The section table begins after the optional header, whose size stands at pe + 20.
    const qsizetype table = pe + 24 + Get16(bytes, pe + 20);
    for (int section = 0; section < Get16(bytes, pe + 6); ++section) {
        const qsizetype header = table + 40 * section;
        QByteArray damaged = bytes;
        const std::uint32_t rawAt = Get32(damaged, header + 20);
        // Makes the section end one byte past the file. In a file of 1000 bytes with raw data at
        // 600 the size becomes 401, and 600 + 401 = 1001.
        Put32(damaged, header + 16, std::uint32_t(bytes.size()) - rawAt + 1);
        EXPECT_EQ(PICTURE_LIBRARY::FromBytes(damaged), nullptr) << "section " << section;
        // With the largest size, offset plus size does not fit in 32 bits; a wrapped sum would
        // look small and pass a simple comparison.
        Put32(damaged, header + 16, 0xFFFFFFFFu);
        EXPECT_EQ(PICTURE_LIBRARY::FromBytes(damaged), nullptr) << "section " << section;
        // Puts the true size back, so that the offset alone is wrong in the next check.
        Put32(damaged, header + 16, Get32(bytes, header + 16));
        Put32(damaged, header + 20, 0xFFFFFE00u);
        EXPECT_EQ(PICTURE_LIBRARY::FromBytes(damaged), nullptr) << "section " << section;
    }

    // Bytes after the last section (an installer's appended data) do no harm.
    const auto padded = PICTURE_LIBRARY::FromBytes(bytes + QByteArray(1000, '\x5A'));
    ASSERT_NE(padded, nullptr);
    EXPECT_EQ(Describe(padded->Bitmaps()), Describe(ExpectedList()));
}

TEST_P(PictureLibraryDll, ListsBitmapsInTheDirectorysOwnOrder)
{
    // Ids 1 and 7 swapped in the stored directory are listed swapped, and still load.
    const std::uint32_t types = std::uint32_t(TypeDirectory());
    const qsizetype one = DirectoryEntry(bytes, layout, types, 1);
    const qsizetype seven = DirectoryEntry(bytes, layout, types, 7);
    ASSERT_GE(one, 0);
    ASSERT_GE(seven, 0);
    // An entry is an id together with the offset of its subdirectory. Moving all 8 bytes keeps
    // each id with its picture, so only the order changes.
    const QByteArray first = bytes.mid(one, 8), second = bytes.mid(seven, 8);
    bytes.replace(one, 8, second);
    bytes.replace(seven, 8, first);
    const auto library = PICTURE_LIBRARY::FromBytes(bytes);
    ASSERT_NE(library, nullptr);
    std::vector<RESOURCE_NAME> want = ExpectedList();
    // Places 3 and 4 are ids 1 and 7.
    std::swap(want[3], want[4]);
    EXPECT_EQ(Describe(library->Bitmaps()), Describe(want));
    for (const PICTURE &p : Pictures())
        EXPECT_EQ(Differences(library->LoadBitmap(p.name), p.width, p.height, p.pixels), "") << p.file;
}

TEST_P(PictureLibraryDll, RefusesDamagedHeaders)
{
    struct CASE {
        const char *what;
        qsizetype offset;
        int bytes; // 2 or 4
        std::uint32_t value;
    };
    // Offsets that depend on the module are taken from the good file, and each case then damages
    // one field in a fresh copy. An optional header of 90 bytes is too short because the
    // directories start at 96 in the 32-bit form and at 112 in the other.
    const qsizetype pe = Get32(bytes, 0x3C);
    const CASE cases[] = {
        {"no MZ", 0, 2, 0x4E5A},
        {"PE header past the end", 0x3C, 4, 0x7FFFFFF0u},
        {"PE header offset wrapping", 0x3C, 4, 0xFFFFFFFFu},
        {"no PE signature", pe, 4, 0x00004551u},
        {"section table past the end", pe + 6, 2, 0xFFFF},
        {"optional header past the end", pe + 20, 2, 0xFFFF},
        {"optional header too short for its directories", pe + 20, 2, 90},
        {"unknown optional header", layout.optionalHeader, 2, 0x10C},
        {"resource directory past the end", layout.resourceDirectoryEntry, 4, 0x7FFFFFF0u},
        {"resource directory outside the sections", layout.resourceDirectoryEntry, 4, 0x10},
    };
    for (const CASE &c : cases) {
        QByteArray damaged = bytes;
        if (c.bytes == 2)
            Put16(damaged, c.offset, std::uint16_t(c.value));
        else
            Put32(damaged, c.offset, c.value);
        EXPECT_EQ(PICTURE_LIBRARY::FromBytes(damaged), nullptr) << c.what;
    }
    // Input shorter than the fixed headers must be refused before fields are read from it.
    EXPECT_EQ(PICTURE_LIBRARY::FromBytes(QByteArray()), nullptr);
    EXPECT_EQ(PICTURE_LIBRARY::FromBytes(QByteArray("MZ")), nullptr);
}

TEST_P(PictureLibraryDll, AModuleWithoutResourcesHasNoBitmaps)
{
    // Address and size of zero mean that the module has no resources. That is a valid state, so
    // the library opens and is empty, unlike one whose directory address is wrong.
    Put32(bytes, layout.resourceDirectoryEntry, 0);
    Put32(bytes, layout.resourceDirectoryEntry + 4, 0);
    const auto library = PICTURE_LIBRARY::FromBytes(bytes);
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->Bitmaps().empty());
    EXPECT_TRUE(library->LoadBitmap(std::uint16_t(7)).isNull());
}

TEST_P(PictureLibraryDll, DataOutsideTheFileGivesANullImage)
{
    // The picture of id 300 is stored once only, so its bytes lead to its data entry.
    const qsizetype entry = DataEntryOf("pal8_3x2.bmp");
    ASSERT_GE(entry, 0);
    // Two addresses near the upper ends of the unsigned and signed ranges, and one 1 MiB past the
    // start of the resource section.
    for (std::uint32_t rva : {0xFFFFFF00u, 0x7FFFFFFFu, layout.rsrcRva + 0x100000u}) {
        QByteArray damaged = bytes;
        Put32(damaged, entry, rva);
        const auto library = PICTURE_LIBRARY::FromBytes(damaged);
        ASSERT_NE(library, nullptr);
        // The bitmap stays in the list although its data cannot be reached; the failure shows when
        // it is loaded, and other pictures still load.
        EXPECT_EQ(Describe(library->Bitmaps()), Describe(ExpectedList()));
        EXPECT_TRUE(library->LoadBitmap(std::uint16_t(300)).isNull()) << std::hex << rva;
        EXPECT_EQ(Differences(library->LoadBitmap(std::uint16_t(12)), 4, 4, SQUARE), "");
    }
    // The second field of the data entry is the size. Zero is refused as well, since it leaves no
    // room for a header.
    for (std::uint32_t size : {0xFFFFFFFFu, 0x80000000u, 0u}) {
        QByteArray damaged = bytes;
        Put32(damaged, entry + 4, size);
        const auto library = PICTURE_LIBRARY::FromBytes(damaged);
        ASSERT_NE(library, nullptr);
        EXPECT_TRUE(library->LoadBitmap(std::uint16_t(300)).isNull()) << std::hex << size;
    }
}

TEST_P(PictureLibraryDll, DirectoriesThatPointBackDoNotLoop)
{
    const std::uint32_t types = std::uint32_t(TypeDirectory());
    const qsizetype name12 = DirectoryEntry(bytes, layout, types, 12);
    ASSERT_GE(name12, 0);
    // An offset from the resource root, so the file position of the first language entry is
    // languages + layout.rsrc + 16, past the directory header.
    const std::uint32_t languages = SubdirectoryOf(bytes, name12);

    struct CASE {
        const char *what;
        qsizetype entry;
        std::uint32_t target;
    };
    // The tree has three levels: type, name, language. The top bit in a target says "directory",
    // so the first four cases lead back to a level already visited, and a reader that follows them
    // without limit would not end. The last target has that bit clear and is taken as a data entry
    // beyond the end.
    const CASE cases[] = {
        {"a name pointing at its own directory", name12, 0x80000000u | types},
        {"a name pointing at the root", name12, 0x80000000u},
        {"a language pointing at its own directory", languages + layout.rsrc + 16, 0x80000000u | languages},
        {"the bitmap type pointing at the root", DirectoryEntry(bytes, layout, 0, 2), 0x80000000u},
        {"a name pointing past the end", name12, 0xFFFFFFFFu},
        {"a language pointing past the end", languages + layout.rsrc + 16, 0x7FFFFFF0u},
    };
    for (const CASE &c : cases) {
        QByteArray damaged = bytes;
        Put32(damaged, c.entry + 4, c.target);
        const auto library = PICTURE_LIBRARY::FromBytes(damaged);
        ASSERT_NE(library, nullptr) << c.what;
        UseEverything(*library);
        // The damaged entry is left out; its neighbours are untouched.
        EXPECT_TRUE(library->LoadBitmap(std::uint16_t(12)).isNull()) << c.what;
        // The case that redirects the whole bitmap type changes more than one name, so the
        // neighbours are compared only when the damage lies at id 12 or below it.
        if (c.entry == name12 || c.entry == languages + layout.rsrc + 16) {
            std::vector<RESOURCE_NAME> want = ExpectedList();
            // Id 12 stands at place 6: three text names, then ids 1, 7 and 8 come before it.
            want.erase(want.begin() + 6);
            EXPECT_EQ(Describe(library->Bitmaps()), Describe(want)) << c.what;
            EXPECT_EQ(Differences(library->LoadBitmap(std::uint16_t(20)), 4, 4, SQUARE), "")
                << c.what;
        }
    }
}

TEST_P(PictureLibraryDll, HostileCountsAndNamesAreRefusedOrSkipped)
{
    const std::uint32_t types = std::uint32_t(TypeDirectory());
    const qsizetype typeDir = layout.rsrc + types;
    {
        // More entries than the section holds.
        QByteArray damaged = bytes;
        // The two counts add up to 131070 entries, which at 8 bytes each would need about 1 MB. A
        // directory that cannot be whole makes the library fail, not just an entry.
        Put16(damaged, typeDir + 14, 0xFFFF);
        Put16(damaged, typeDir + 12, 0xFFFF);
        EXPECT_EQ(PICTURE_LIBRARY::FromBytes(damaged), nullptr);
    }
    {
        // A name whose length runs past the end, and one pointing outside the directory.
        QByteArray damaged = bytes;
        // The first entry is APPLE. Its first field is the offset of the name with the top bit
        // set, and at that offset stands the length, which is overwritten here.
        const qsizetype apple = typeDir + 16;
        const std::uint32_t nameAt = Get32(damaged, apple) & 0x7FFFFFFFu;
        Put16(damaged, layout.rsrc + nameAt, 0xFFFF);
        // The second entry, CARD_BACK2, now points to a name far outside the section. Both entries
        // drop out of the list and the rest remains.
        Put32(damaged, typeDir + 16 + 8, 0xFFFFFFFFu);
        const auto library = PICTURE_LIBRARY::FromBytes(damaged);
        ASSERT_NE(library, nullptr);
        std::vector<RESOURCE_NAME> want = ExpectedList();
        want.erase(want.begin(), want.begin() + 2);
        EXPECT_EQ(Describe(library->Bitmaps()), Describe(want));
    }
    {
        // A bitmap type that is not a directory.
        QByteArray damaged = bytes;
        // Without the top bit the target counts as a data entry, so there is no directory of names
        // to read and the library is refused.
        Put32(damaged, DirectoryEntry(damaged, layout, 0, 2) + 4, types);
        EXPECT_EQ(PICTURE_LIBRARY::FromBytes(damaged), nullptr);
    }
}

// Runs each TEST_P above once for the 64-bit and once for the 32-bit module. Both hold the same
// pictures, so the same expected lists serve for both.
INSTANTIATE_TEST_SUITE_P(PictureLibrary, PictureLibraryDll,
                         ::testing::Values("pictures64.dll", "pictures32.dll"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             // Test names may not contain a dot, so the file name itself cannot be
                             // used.
                             return std::string(info.param).find("64") != std::string::npos
                                        ? std::string("Pe32Plus")
                                        : std::string("Pe32");
                         });

// ---------------------------------------------------------------------------------------------

TEST(PictureLibraryFromZero, ABitmapOfIdZeroIsListedAndLoads)
{
    const auto library = PICTURE_LIBRARY::Open(TestLibraryPath("fromzero.dll"));
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(Describe(library->Bitmaps()),
              (std::vector<std::string>{"#0", "#1", "#2", "#3", "#4", "#10"}));
    // Asked for by listed name and by plain number, id 0 must lead to the same picture.
    EXPECT_EQ(Differences(library->LoadBitmap(library->Bitmaps()[0]), 3, 2, SMALL), "");
    EXPECT_EQ(Differences(library->LoadBitmap(std::uint16_t(0)), 3, 2, SMALL), "");
    // Every later picture keeps its own place.
    EXPECT_EQ(Differences(library->LoadBitmap(library->Bitmaps()[1]), 4, 4, SQUARE), "");
    EXPECT_EQ(Differences(library->LoadBitmap(library->Bitmaps()[2]), 3, 2, MONO), "");
    EXPECT_EQ(Differences(library->LoadBitmap(library->Bitmaps()[5]), 3, 2, SMALL), "");
}

// Makes a directory the working directory for one test.
class WORKING_DIRECTORY {
public:
    // The old directory is stored before the change, since initialisers run ahead of the body.
    explicit WORKING_DIRECTORY(const QString &dir) : old(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~WORKING_DIRECTORY() { QDir::setCurrent(old); }

private:
    QString old;
};

bool CopyTo(const QString &from, const QString &to) { return QFile::copy(from, to); }

TEST(PictureLibraryFind, FindsTheFileWithoutRegardToCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(CopyTo(TestLibraryPath("pictures64.dll"), dir.filePath("pictures64.dll")));
    // The canonical path has the file's real spelling and no links, so the comparisons below also
    // check that the search returns the name as it is on disk.
    const QString real = QFileInfo(dir.filePath("pictures64.dll")).canonicalFilePath();
    // Declared after dir and so destroyed first: the working directory is left before dir is
    // removed.
    WORKING_DIRECTORY cwd(dir.path());

    EXPECT_EQ(FindLibraryFile("PICTURES64.DLL"), real);
    EXPECT_EQ(FindLibraryFile("pictures64.dll"), real);
    EXPECT_EQ(FindLibraryFile("Pictures64.Dll"), real);
    const auto library = PICTURE_LIBRARY::Open("PICTURES64.DLL");
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->FilePath(), real);
    EXPECT_EQ(Describe(library->Bitmaps()), Describe(ExpectedList()));

    EXPECT_TRUE(FindLibraryFile("pictures65.dll").isEmpty());
    EXPECT_TRUE(FindLibraryFile("").isEmpty());
    EXPECT_EQ(PICTURE_LIBRARY::Open("pictures65.dll"), nullptr);
}

TEST(PictureLibraryFind, ANameWithADirectoryIsLookedUpThereOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("empty"));
    ASSERT_TRUE(CopyTo(TestLibraryPath("pictures32.dll"), dir.filePath("sub/Pictures32.dll")));
    // A second copy in the working directory. A search that fell back to it would wrongly find a
    // file for "empty/pictures32.dll".
    ASSERT_TRUE(CopyTo(TestLibraryPath("pictures32.dll"), dir.filePath("pictures32.dll")));
    const QString inSub = QFileInfo(dir.filePath("sub/Pictures32.dll")).canonicalFilePath();
    WORKING_DIRECTORY cwd(dir.path());

    EXPECT_EQ(FindLibraryFile(dir.filePath("sub/PICTURES32.DLL")), inSub);
    EXPECT_EQ(FindLibraryFile("sub/pictures32.DLL"), inSub);
    EXPECT_EQ(FindLibraryFile("sub\\pictures32.dll"), inSub); // as a Windows settings file has it
    EXPECT_TRUE(FindLibraryFile("empty/pictures32.dll").isEmpty());
    EXPECT_TRUE(FindLibraryFile(dir.filePath("nowhere/pictures32.dll")).isEmpty());
    // A path that ends in a separator has no file name to look for.
    EXPECT_TRUE(FindLibraryFile("sub/").isEmpty());
}

TEST(PictureLibraryFind, OpenRefusesWhatIsNoModule)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WORKING_DIRECTORY cwd(dir.path());
    {
        // The inner block closes the file, so its contents are written out before the library is
        // opened.
        QFile text(dir.filePath("notes.dll"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("MZ but nothing else\n");
    }
    // The search goes by name and does not look at the contents; it is Open that rejects the file.
    EXPECT_FALSE(FindLibraryFile("NOTES.DLL").isEmpty());
    EXPECT_EQ(PICTURE_LIBRARY::Open("NOTES.DLL"), nullptr);

    // A directory of the name is no library.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dll"));
    EXPECT_TRUE(FindLibraryFile("folder.dll").isEmpty());

    // Nor is a file too large to be one: a valid module followed by a sparse tail.
    ASSERT_TRUE(CopyTo(TestLibraryPath("pictures64.dll"), dir.filePath("huge.dll")));
    {
        QFile huge(dir.filePath("huge.dll"));
        // One byte more than 64 MiB (67108864 + 1). Extra bytes after a module are otherwise
        // accepted, as the padding check above shows, so the size alone must cause the refusal.
        ASSERT_TRUE(huge.resize((qint64(64) << 20) + 1));
    }
    EXPECT_EQ(PICTURE_LIBRARY::Open("huge.dll"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The program's own picture libraries, when the build has made them.

#ifdef CARDWRIGHT_CARD_PICTURES_DIR
std::unique_ptr<PICTURE_LIBRARY> OpenCardPictures(const char *file)
{
    return PICTURE_LIBRARY::Open(QStringLiteral(CARDWRIGHT_CARD_PICTURES_DIR "/") + QLatin1String(file));
}
#endif

TEST(PictureLibraryCards, EveryFaceIsACard)
{
#ifndef CARDWRIGHT_CARD_PICTURES_DIR
    GTEST_SKIP() << "the build makes no card pictures";
#else
    const auto deck = OpenCardPictures("DECK.DLL");
    // A library that is not built skips the test instead of failing it.
    if (!deck)
        GTEST_SKIP() << "DECK.DLL is not built yet";
    // Seven bases with 13 ranks each give 91 pictures, with ids 1 to 13, 101 to 113 and so on up
    // to 613.
    for (int suitBase : {0, 100, 200, 300, 400, 500, 600}) {
        for (int rank = 1; rank <= 13; ++rank) {
            const QImage face = deck->LoadBitmap(std::uint16_t(suitBase + rank));
            // A missing picture gives a null image of size 0 x 0, so this check also catches gaps
            // in the numbering.
            EXPECT_EQ(face.size(), QSize(71, 96)) << suitBase + rank;
        }
    }
#endif
}

TEST(PictureLibraryCards, TheDefaultBacksAreCards)
{
#ifndef CARDWRIGHT_CARD_PICTURES_DIR
    GTEST_SKIP() << "the build makes no card pictures";
#else
    const auto backs = OpenCardPictures("cardback.dll");
    if (!backs)
        GTEST_SKIP() << "cardback.dll is not built yet";
    // The size loop would pass on an empty list, so the number of backs is checked first.
    EXPECT_GE(backs->Bitmaps().size(), 6u);
    for (const RESOURCE_NAME &n : backs->Bitmaps())
        EXPECT_EQ(backs->LoadBitmap(n).size(), QSize(71, 96)) << Describe(n);
#endif
}

} // namespace
