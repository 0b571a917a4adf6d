/*
 * Checks what a canvas paints on a QImage, down to single pixels. A test makes a small image,
 * gives it to a CANVAS, sets brush, pen or copy mode, draws, and then reads the image itself.
 * Drawing must have reached the image by then, so the canvas is flushed or goes out of scope
 * before the pixels are compared. Expected results come from hand-counted rectangles, from
 * pictures whose pixel colours encode their position, or, for text, from a second painter that
 * draws straight on another image. Right and bottom coordinates are exclusive throughout, and a
 * large table of cases repeats the drawing calls close to the int limits.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "platform/canvas.h"

namespace {

// qRgb gives opaque values, and pixel() on a Format_RGB32 image reports an opaque alpha too, so
// the two can be compared with == directly.
const QRgb WHITE = qRgb(255, 255, 255);
const QRgb RED = qRgb(255, 0, 0);
const QRgb BLUE = qRgb(0, 0, 255);

QImage Blank(int width, int height, QRgb fill = WHITE)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Each pixel its own colour, so a misplaced pixel shows.
QImage Numbered(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red encodes the column and green the row: pixel (2, 1) is (50, 30, 99). qRgb keeps the low
    // eight bits of a part, so values wrap from column or row 13 on and repeat after 64: in an
    // image 110 wide, columns 0 and 64 look alike. The fixed blue of 99 keeps these pixels apart
    // from WHITE, RED and BLUE.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(10 + x * 20, 10 + y * 20, 99));
    return image;
}

QRgb Inverted(QRgb pixel)
{
    // Written out by hand so the expectation does not rest on the canvas. A blue of 99 becomes
    // 156, so an inverted pixel of a Numbered image differs from the one before.
    return qRgb(255 - qRed(pixel), 255 - qGreen(pixel), 255 - qBlue(pixel));
}

// True when exactly the pixels of area have that colour.
::testing::AssertionResult ExactlyCovers(const QImage &image, QRgb colour, const QRect &area)
{
    // Comparing two truth values catches both errors at once: the colour missing inside area and
    // the colour present outside it. An empty area contains no pixel, so QRect() demands that the
    // colour appears nowhere. Pixels outside may have any other colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) == colour) != area.contains(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is "
                                                     << std::hex << image.pixel(x, y);
    return ::testing::AssertionSuccess();
}

// True when the images differ only inside area.
::testing::AssertionResult SameOutside(const QImage &a, const QImage &b, const QRect &area)
{
    // The loop takes its bounds from a, so b must be at least as large. With an empty area nothing
    // is skipped and the whole images are compared.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!area.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") changed";
    return ::testing::AssertionSuccess();
}

TEST(CanvasTest, ColoursAreBlueGreenRed)
{
    // Red sits in the lowest byte and blue in the third, the reverse of QRgb: 0x00112233 has red
    // 0x33, green 0x22 and blue 0x11.
    EXPECT_EQ(ToQColor(0x00112233), QColor(0x33, 0x22, 0x11));
    EXPECT_EQ(FromQColor(QColor(0x33, 0x22, 0x11)), COLOR(0x00112233));
    EXPECT_EQ(FromQColor(ToQColor(MakeColor(1, 2, 3))), MakeColor(1, 2, 3));
    EXPECT_EQ(ToQColor(0xFF000080), QColor(0x80, 0, 0)); // the top byte means nothing
}

TEST(CanvasTest, FillRectExcludesRightAndBottom)
{
    // The width is right minus left: 2 to 5 covers columns 2, 3 and 4. In the case from INT_MIN to
    // INT_MAX that difference is 2^32 - 1, more than an int holds, so clipping has to come before
    // any such subtraction in int.
    const struct {
        int left, top, right, bottom;
        QRect filled;
    } cases[] = {
        {2, 3, 5, 7, QRect(2, 3, 3, 4)},
        {4, 4, 5, 5, QRect(4, 4, 1, 1)},
        {5, 5, 5, 9, QRect()},   // no width
        {5, 5, 3, 9, QRect()},   // right before left
        {-5, -5, 3, 2, QRect(0, 0, 3, 2)}, // clipped at the top left
        {8, 8, 100, 100, QRect(8, 8, 2, 2)},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, QRect(0, 0, 10, 10)},
        {INT_MAX, 0, INT_MIN, 10, QRect()},
    };
    for (const auto &c : cases) {
        QImage image = Blank(10, 10);
        {
            // No Flush here: the image is read after this scope has ended the canvas, so the end
            // of its life must also finish the drawing.
            CANVAS canvas(image);
            canvas.SetBrushColor(MakeColor(255, 0, 0));
            canvas.FillRect(c.left, c.top, c.right, c.bottom);
        }
        EXPECT_TRUE(ExactlyCovers(image, RED, c.filled)) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    }
}

TEST(CanvasTest, RectangleWithSolidPenOutlinesTheOuterPixels)
{
    QImage image = Blank(10, 10);
    CANVAS canvas(image);
    canvas.SetBrushColor(MakeColor(255, 0, 0));
    canvas.SetPenColor(MakeColor(0, 0, 255));
    // The outer pixels are columns 2 to 6 and rows 2 to 5. The pen takes the rim, which leaves
    // columns 3 to 5 and rows 3 to 4 to the brush.
    canvas.Rectangle(2, 2, 7, 6);
    canvas.Flush();
    EXPECT_TRUE(ExactlyCovers(image, RED, QRect(3, 3, 3, 2)));
    int outline = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            bool edge = QRect(2, 2, 5, 4).contains(x, y) && (x == 2 || x == 6 || y == 2 || y == 5);
            EXPECT_EQ(image.pixel(x, y) == BLUE, edge) << x << "," << y;
            outline += edge;
        }
    // 5 x 4 outer pixels less the 3 x 2 filled ones.
    EXPECT_EQ(outline, 14);
}

TEST(CanvasTest, RectangleWithClearPenFillsOnePixelShort)
{
    QImage image = Blank(10, 10);
    CANVAS canvas(image);
    canvas.SetBrushColor(MakeColor(255, 0, 0));
    canvas.SetPenColor(MakeColor(0, 0, 255));
    canvas.SetPenStyle(PEN_CLEAR);
    // Without an outline the last column and row inside the bounds stay unpainted: the fill ends
    // at column 5 and row 4, where a solid pen would have drawn column 6 and row 5.
    canvas.Rectangle(2, 2, 7, 6);
    canvas.Flush();
    EXPECT_TRUE(ExactlyCovers(image, RED, QRect(2, 2, 4, 3)));

    // The usual way to fill exactly an area: pass one more on the right and bottom.
    QImage exact = Blank(10, 10);
    CANVAS again(exact);
    again.SetBrushColor(MakeColor(255, 0, 0));
    again.SetPenStyle(PEN_CLEAR);
    again.Rectangle(0, 0, 11, 11);
    again.Flush();
    EXPECT_TRUE(ExactlyCovers(exact, RED, QRect(0, 0, 10, 10)));
}

TEST(CanvasTest, PatternedPenLeavesGapsOnTheOutlineOnly)
{
    for (PEN_STYLE style : {PEN_DASH, PEN_DOT}) {
        QImage image = Blank(60, 40);
        CANVAS canvas(image);
        canvas.SetBrushColor(MakeColor(255, 0, 0));
        canvas.SetPenColor(MakeColor(0, 0, 255));
        canvas.SetPenStyle(style);
        // The outer pixels run to column 54 and row 34. The sides are long enough for several
        // dashes, so both pen pixels and gaps must turn up.
        canvas.Rectangle(5, 5, 55, 35);
        canvas.Flush();
        const QRect outer(5, 5, 50, 30);
        int pen = 0, gaps = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                const bool edge = outer.contains(x, y) && (x == 5 || x == 54 || y == 5 || y == 34);
                const QRgb pixel = image.pixel(x, y);
                if (edge) {
                    pen += pixel == BLUE;
                    // A gap shows the image as it was, not the brush: the fill stays one pixel
                    // inside the outline even where the pen leaves a hole.
                    gaps += pixel == WHITE;
                    EXPECT_TRUE(pixel == BLUE || pixel == WHITE) << x << "," << y;
                } else {
                    EXPECT_EQ(pixel, outer.adjusted(1, 1, -1, -1).contains(x, y) ? RED : WHITE) << x << "," << y;
                }
            }
        EXPECT_EQ(image.pixel(5, 5), BLUE) << "patterns start with a dash";
        EXPECT_GT(pen, 0);
        EXPECT_GT(gaps, 0);
    }
}

TEST(CanvasTest, CopyRectCopiesPixelForPixel)
{
    const QImage picture = Numbered(4, 3);
    QImage image = Blank(12, 12);
    CANVAS canvas(image);
    // Source and destination are both 2 x 2, so picture pixel (1, 1) lands on (5, 6) and pixel (2,
    // 2) on (6, 7).
    canvas.CopyRect(5, 6, 7, 8, picture, 1, 1, 3, 3);
    canvas.Flush();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(image.pixel(5 + x, 6 + y), picture.pixel(1 + x, 1 + y));
    EXPECT_TRUE(SameOutside(image, Blank(12, 12), QRect(5, 6, 2, 2)));
}

TEST(CanvasTest, CopyRectLeavesWhatLiesOffThePicture)
{
    const QImage picture = Numbered(4, 3);
    QImage image = Blank(12, 12);
    CANVAS canvas(image);
    // One pixel before the picture on the left and top, two past it on the right and bottom.
    canvas.CopyRect(2, 2, 9, 8, picture, -1, -1, 6, 5);
    canvas.Flush();
    // Source column -1 belongs to destination column 2, so the picture's column 0 lands on column
    // 3. Its 4 x 3 pixels then cover columns 3 to 6 and rows 3 to 5, and the rest of the 7 x 6
    // destination keeps its white.
    const QRect copied(3, 3, 4, 3);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(image.pixel(x, y), copied.contains(x, y) ? picture.pixel(x - 3, y - 3) : WHITE) << x << "," << y;
}

TEST(CanvasTest, StretchDrawDoublesEveryPixel)
{
    const QImage picture = Numbered(3, 2);
    QImage image = Blank(12, 12);
    CANVAS canvas(image);
    // The 3 x 2 picture fills 6 x 4 pixels, so integer division by two leads from a destination
    // pixel back to its source: columns 4 and 5 both show column 0.
    canvas.StretchDraw(4, 4, 10, 8, picture);
    canvas.Flush();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(image.pixel(4 + x, 4 + y), picture.pixel(x / 2, y / 2)) << x << "," << y;
    EXPECT_TRUE(SameOutside(image, Blank(12, 12), QRect(4, 4, 6, 4)));
}

TEST(CanvasTest, StretchDrawShrinksAndClips)
{
    const QImage picture = Numbered(8, 8);
    QImage image = Blank(6, 6);
    CANVAS canvas(image);
    canvas.StretchDraw(-2, -2, 2, 2, picture); // half size, half of it off the image
    canvas.Flush();
    // The visible quarter shows the picture's lower right quarter, from its own pixels.
    EXPECT_EQ(image.pixel(0, 0), picture.pixel(5, 5));
    // A destination pixel takes the picture pixel under its centre. Image column 1 is the fourth
    // of the stretched columns, and (3 + 0.5) * 2 = 7; column 0 is the third, and (2 + 0.5) * 2 =
    // 5. Sampling at the left edge would give 6 and 4.
    EXPECT_EQ(image.pixel(1, 1), picture.pixel(7, 7));
    EXPECT_TRUE(SameOutside(image, Blank(6, 6), QRect(0, 0, 2, 2)));
}

TEST(CanvasTest, DestinationInvertIgnoresTheSource)
{
    const QImage before = Numbered(10, 10);
    const QImage picture = Blank(3, 3, RED);
    for (bool stretch : {false, true}) {
        QImage image = before;
        CANVAS canvas(image);
        // Inverting works on the destination alone, so the size of the picture must not limit it:
        // the whole 6 x 6 area changes although the picture has 3 x 3 pixels.
        canvas.SetCopyMode(COPY_DEST_INVERT);
        if (stretch)
            canvas.StretchDraw(2, 3, 8, 9, picture);
        else
            canvas.CopyRect(2, 3, 8, 9, picture, 0, 0, 6, 6); // the source is only 3 x 3
        canvas.Flush();
        const QRect area(2, 3, 6, 6);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const QRgb expected = area.contains(x, y) ? Inverted(before.pixel(x, y)) : before.pixel(x, y);
                EXPECT_EQ(image.pixel(x, y), expected) << (stretch ? "stretch " : "copy ") << x << "," << y;
            }
        // Drawing leaves the copy mode set; a caller who wants plain copies afterwards has to
        // change it back.
        EXPECT_EQ(canvas.CopyMode(), COPY_DEST_INVERT);
    }
}

TEST(CanvasTest, InvertingTwiceRestores)
{
    const QImage before = Numbered(10, 10);
    QImage image = before;
    CANVAS canvas(image);
    canvas.SetCopyMode(COPY_DEST_INVERT);
    // A null picture will do, as this mode takes nothing from the source. Two equal calls cancel
    // out, since 255 - (255 - v) = v, and both are cut off at the image's corner in the same way.
    canvas.CopyRect(-3, -3, 5, 5, QImage(), 0, 0, 8, 8);
    canvas.CopyRect(-3, -3, 5, 5, QImage(), 0, 0, 8, 8);
    canvas.Flush();
    EXPECT_EQ(image, before);
}

TEST(CanvasTest, TextOutPaintsItsBoxOnly)
{
    QImage image = Blank(80, 30);
    CANVAS canvas(image);
    canvas.SetBrushColor(MakeColor(255, 255, 0));
    const QSize extent = canvas.TextExtent("Stock");
    ASSERT_GT(extent.width(), 0);
    ASSERT_GT(extent.height(), 0);
    canvas.TextOut(3, 4, "Stock");
    canvas.Flush();
    // QRect's right() and bottom() are the last pixels inside the box, hence the <= in the loops
    // below.
    const QRect box(QPoint(3, 4), extent);
    int black = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            EXPECT_NE(image.pixel(x, y), WHITE) << "the background is opaque: " << x << "," << y;
            // Exact black counts, so at least part of the text must be drawn without blending into
            // the yellow.
            black += image.pixel(x, y) == qRgb(0, 0, 0);
        }
    EXPECT_GT(black, 0);
    EXPECT_EQ(image.pixel(3, 4), qRgb(255, 255, 0));
    EXPECT_TRUE(SameOutside(image, Blank(80, 30), box));
}

TEST(CanvasTest, TextOutShowsBytesAsLatin1)
{
    QImage image = Blank(40, 20);
    CANVAS canvas(image);
    // Two Latin-1 characters, not one UTF-8 character.
    EXPECT_GT(canvas.TextExtent("\xC3\xA9").width(), canvas.TextExtent("\xE9").width());
    // Empty text has no height either, so it has no background box to paint.
    EXPECT_EQ(canvas.TextExtent(""), QSize(0, 0));
    // The explicit length keeps the zero byte and what follows it; a plain literal would end the
    // string after the a. These two calls state no pixels, they just have to run through.
    canvas.TextOut(0, 0, std::string("a\0\xFF", 3));
    canvas.TextOut(-1000, -1000, "off the image");
    canvas.Flush();
}

// Text drawn in place, as TextOut once drew every text: the box filled with the brush, then the
// text in black clipped to the box.
void ReferenceTextOut(QImage &image, int x, int y, const std::string &text, COLOR brush)
{
    // Length and Latin-1 decoding are given explicitly, so a text with a zero byte or bytes above
    // 0x7F keeps one character per byte.
    const QString shown = QString::fromLatin1(text.data(), qsizetype(text.size()));
    const QFontMetrics metrics(CanvasFont(), &image);
    // The metrics are taken for this image, so its resolution counts. Cutting the box to the image
    // leaves it empty for text wholly outside, and then nothing is painted.
    const QRect box = QRect(x, y, metrics.horizontalAdvance(shown), metrics.height()) & image.rect();
    if (box.isEmpty())
        return;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    // Source mode writes the brush colour over the old pixels as it is. The text needs SourceOver
    // again, so that the pixels around the glyphs keep that background.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(box, ToQColor(brush));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Overhanging glyphs such as f or j may reach past their advance width; the clip cuts them off
    // at the box.
    p.setClipRect(box);
    p.setFont(CanvasFont());
    p.setPen(Qt::black);
    // drawText places the baseline, not the top, so the ascent is added to bring the top of the
    // text to y.
    p.drawText(QPoint(x, y + metrics.ascent()), shown);
}

TEST(CanvasTest, TextOutShowsWhatDrawingInPlaceShows)
{
    // Texts with overhanging glyphs, accents above the capitals and a descender, at places on the
    // image and over each of its edges, on two backgrounds; each drawn twice.
    const std::string texts[] = {"Tableau", "Foundation", "12", "\xC5ngstr\xF6m j", "Wf/j_", "Tableau"};
    const QPoint places[] = {{5, 5}, {-7, -3}, {95, 20}, {30, 54}, {60, 30}};
    const COLOR brushes[] = {COLOR_WHITE_RGB, MakeColor(200, 30, 60)};
    for (const COLOR brush : brushes) {
        for (int round = 0; round < 2; ++round) {
            QImage image = Numbered(110, 60);
            QImage expected = image;
            CANVAS canvas(image);
            canvas.SetBrushColor(brush);
            for (std::size_t i = 0; i < std::size(texts); ++i) {
                // Six texts share five places: index 5 wraps round to place 0, so the second
                // Tableau is painted over the first within one image.
                const QPoint at = places[i % std::size(places)];
                canvas.TextOut(at.x(), at.y(), texts[i]);
                // Same order as on the canvas, because later boxes may cover earlier ones.
                ReferenceTextOut(expected, at.x(), at.y(), texts[i], brush);
            }
            canvas.Flush();
            EXPECT_EQ(image, expected) << "brush " << brush << " round " << round;
        }
    }
}

// A board whose every pixel has its own colour, so a pixel changed anywhere shows.
QImage Board()
{
    // The parts run from 150 to 240, so nothing wraps, and with a blue of 240 no pixel equals red,
    // blue, black or a colour of the Numbered pictures. An unpainted pixel can't pass for a
    // painted one.
    QImage image(10, 10, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(150 + x * 10, 150 + y * 10, 240));
    return image;
}

void Fill(QImage &image, const QRect &area, QRgb colour)
{
    // Nothing is clipped here, so area must lie within the image. An empty area changes nothing.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            image.setPixel(x, y, colour);
}

// Drawing at coordinates near the int limits, and the board as it must be after it.
struct EXTREME_CASE {
    // Names the case in the failure message.
    std::string what;
    std::function<void(CANVAS &)> draw;
    // Changes the board as the drawing must; left out where nothing may change.
    std::function<void(QImage &)> expect;
};

// Every edge computation near the int limits: none overflows, each draws exactly the part of
// its rectangle that lies on the image, and nothing else of the image changes.
TEST(CanvasTest, NothingBreaksAtExtremeCoordinates)
{
    const QImage picture = Numbered(4, 4);
    const QImage row = Numbered(4, 1);
    // The returned function keeps its own copy of the colour, as it is called long after all() has
    // returned.
    const auto all = [](QRgb colour) { return [colour](QImage &image) { Fill(image, image.rect(), colour); }; };
    const auto invertAll = [](QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, Inverted(image.pixel(x, y)));
    };
    std::vector<EXTREME_CASE> cases;
    const std::pair<PEN_STYLE, const char *> pens[] = {
        {PEN_SOLID, "solid"}, {PEN_DASH, "dashed"}, {PEN_CLEAR, "clear"}};
    for (const auto &[style, name] : pens) {
        // C++17 does not let a lambda capture a structured binding by name, hence the copy under a
        // new name. The cases below copy pen itself, since they run after this loop has ended.
        const auto pen = [penStyle = style](CANVAS &c) {
            c.SetPenStyle(penStyle);
            c.SetBrushColor(MakeColor(255, 0, 0));
        };
        // the outline lies off the image on every side: the fill covers it all
        cases.push_back({std::string("rectangle over the whole range, ") + name + " pen",
                         [pen](CANVAS &c) {
                             pen(c);
                             c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
                         },
                         all(RED)});
        cases.push_back({std::string("rectangle from INT_MAX to INT_MIN, ") + name + " pen",
                         [pen](CANVAS &c) {
                             pen(c);
                             c.Rectangle(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
                         },
                         nullptr});
        // right and bottom at INT_MIN: the clear pen's fill, one pixel short, ends before it
        cases.push_back({std::string("rectangle from (0, 0) to INT_MIN, ") + name + " pen",
                         [pen](CANVAS &c) {
                             pen(c);
                             c.Rectangle(0, 0, INT_MIN, INT_MIN);
                         },
                         nullptr});
    }
    cases.push_back({"solid rectangle from far left and far below to (5, 2)",
                     [](CANVAS &c) {
                         c.SetBrushColor(MakeColor(255, 0, 0));
                         c.Rectangle(INT_MIN, 2, 5, INT_MAX);
                     },
                     [](QImage &image) {
                         // The fill takes columns 0 to 3 from row 3 down, as the left and bottom
                         // edges lie off the image. The expected outline is black because this
                         // case sets no pen colour.
                         Fill(image, QRect(0, 3, 4, 7), RED);
                         Fill(image, QRect(0, 2, 5, 1), qRgb(0, 0, 0)); // top edge
                         Fill(image, QRect(4, 2, 1, 8), qRgb(0, 0, 0)); // right edge
                     }});
    // the dash pattern runs from the left edge far off the image: 18 on, 6 off, and
    // 2^31 - 12 is 20 into a period, so x 0 to 3 fall in a gap
    cases.push_back({"dashed rectangle from far left",
                     [](CANVAS &c) {
                         c.SetPenStyle(PEN_DASH);
                         c.SetBrushColor(MakeColor(255, 0, 0));
                         c.Rectangle(INT_MIN + 12, 0, 10, 10);
                     },
                     [](QImage &image) {
                         Fill(image, QRect(0, 1, 9, 8), RED);
                         // Column 4 is where the next period starts, and its dash of 18 reaches
                         // beyond column 9. Columns 0 to 3 of the top and bottom rows keep the
                         // board's own pixels.
                         Fill(image, QRect(4, 0, 6, 1), qRgb(0, 0, 0)); // top edge
                         Fill(image, QRect(4, 9, 6, 1), qRgb(0, 0, 0)); // bottom edge
                         // Unbroken, because its ten rows are shorter than one dash.
                         Fill(image, QRect(9, 0, 1, 10), qRgb(0, 0, 0)); // right edge
                     }});
    cases.push_back({"fill over the whole range",
                     [](CANVAS &c) {
                         c.SetBrushColor(MakeColor(0, 0, 255));
                         c.FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
                     },
                     all(BLUE)});
    cases.push_back({"fill from INT_MAX to INT_MIN",
                     [](CANVAS &c) { c.FillRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN); }, nullptr});
    // Image column 0 lies 2^31 pixels into a width of 2^32 - 1, just past the middle. Times 4 that
    // is slightly above 2, and the nine columns after it hardly move the result, so column 2 and
    // likewise row 2 fill the board.
    cases.push_back({"picture stretched over the whole range",
                     [&picture](CANVAS &c) { c.StretchDraw(INT_MIN, INT_MIN, INT_MAX, INT_MAX, picture); },
                     all(picture.pixel(2, 2))});
    cases.push_back({"picture stretched one pixel wide at INT_MAX - 1",
                     [&picture](CANVAS &c) { c.StretchDraw(INT_MAX - 1, 0, INT_MAX, 10, picture); }, nullptr});
    // the five columns on the image are the last 5 of 2^31 + 5: each shows the last column
    cases.push_back({"row stretched from far left to x = 5",
                     [&row](CANVAS &c) { c.StretchDraw(INT_MIN, 0, 5, 10, row); },
                     [&row](QImage &image) { Fill(image, QRect(0, 0, 5, 10), row.pixel(3, 0)); }});
    // source and destination start alike: the picture lands on the image's corner
    cases.push_back({"copy of the whole range",
                     [&picture](CANVAS &c) {
                         c.CopyRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, picture, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
                     },
                     [&picture](QImage &image) {
                         // Both ranges start at INT_MIN, so the offset between them is 0 and
                         // picture pixel (x, y) goes to board pixel (x, y). The board outside
                         // these 4 x 4 pixels stays.
                         for (int y = 0; y < 4; ++y)
                             for (int x = 0; x < 4; ++x)
                                 image.setPixel(x, y, picture.pixel(x, y));
                     }});
    cases.push_back({"copy from far off the picture",
                     [&picture](CANVAS &c) {
                         // The destination is ten wide but the source begins at INT_MAX - 2: the
                         // source column for destination column 9 would be INT_MAX + 7, which an
                         // int can't hold.
                         c.CopyRect(0, 0, 10, 10, picture, INT_MAX - 2, INT_MAX - 2, INT_MAX, INT_MAX);
                     },
                     nullptr});
    cases.push_back({"text at INT_MAX, INT_MIN", [](CANVAS &c) { c.TextOut(INT_MAX, INT_MIN, "x"); }, nullptr});
    cases.push_back({"text at INT_MIN, INT_MAX", [](CANVAS &c) { c.TextOut(INT_MIN, INT_MAX, "x"); }, nullptr});
    cases.push_back({"inverting stretch over the whole range",
                     [&picture](CANVAS &c) {
                         c.SetCopyMode(COPY_DEST_INVERT);
                         c.StretchDraw(INT_MIN, INT_MIN, INT_MAX, INT_MAX, picture);
                     },
                     invertAll});
    cases.push_back({"inverting copy over the whole range",
                     [&picture](CANVAS &c) {
                         c.SetCopyMode(COPY_DEST_INVERT);
                         // The source rectangle is 4 x 4 against a destination of the whole range;
                         // in this mode the difference must not matter.
                         c.CopyRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, picture, 0, 0, 4, 4);
                     },
                     invertAll});
    cases.push_back({"inverting stretch from INT_MAX to INT_MIN",
                     [&picture](CANVAS &c) {
                         c.SetCopyMode(COPY_DEST_INVERT);
                         c.StretchDraw(INT_MAX, INT_MAX, INT_MIN, INT_MIN, picture);
                     },
                     nullptr});
    for (const EXTREME_CASE &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh board and a fresh canvas for each case, so no pen, brush or copy mode carries
        // over to the next.
        QImage image = Board();
        {
            CANVAS canvas(image);
            c.draw(canvas);
        }
        QImage expected = Board();
        // A case given nullptr holds an empty function, which tests false. The expected board then
        // stays as it was made.
        if (c.expect)
            c.expect(expected);
        // The empty rectangle excludes no pixel, so the whole boards must agree.
        EXPECT_TRUE(SameOutside(image, expected, QRect()));
        EXPECT_EQ(image.size(), QSize(10, 10));
    }
}

TEST(CanvasTest, StretchOverTheWholeRangeShowsThePictureMiddle)
{
    const QImage picture = Numbered(4, 4);
    QImage image = Blank(10, 10);
    CANVAS canvas(image);
    // On a blank image, so the single colour can be checked as covering it exactly; why it is
    // pixel (2, 2) follows from the same midpoint sum as in the table of extreme cases.
    canvas.StretchDraw(INT_MIN, INT_MIN, INT_MAX, INT_MAX, picture);
    canvas.Flush();
    EXPECT_TRUE(ExactlyCovers(image, picture.pixel(2, 2), QRect(0, 0, 10, 10)));
}

TEST(CanvasTest, NullImageAndPictureAreHarmless)
{
    QImage none;
    CANVAS canvas(none);
    canvas.FillRect(0, 0, 10, 10);
    canvas.Rectangle(0, 0, 10, 10);
    canvas.TextOut(0, 0, "x");
    canvas.StretchDraw(0, 0, 10, 10, Numbered(2, 2));
    canvas.CopyRect(0, 0, 10, 10, Numbered(2, 2), 0, 0, 2, 2);
    canvas.Flush();
    // Drawing on a null image must not give it a size or memory.
    EXPECT_TRUE(none.isNull());

    QImage image = Blank(4, 4);
    CANVAS drawing(image);
    // In the default copy mode a null picture has no pixels to give, so the destination stays
    // white.
    drawing.StretchDraw(0, 0, 4, 4, QImage());
    drawing.CopyRect(0, 0, 4, 4, QImage(), 0, 0, 4, 4);
    drawing.Flush();
    EXPECT_EQ(image, Blank(4, 4));
}

TEST(CanvasTest, DrawingGoesOnAfterFlush)
{
    QImage image = Blank(4, 4);
    CANVAS canvas(image);
    canvas.SetBrushColor(MakeColor(255, 0, 0));
    canvas.FillRect(0, 0, 1, 1);
    canvas.Flush();
    EXPECT_EQ(image.pixel(0, 0), RED);
    // The brush is not set again: Flush brings the pixels to the image but keeps the canvas and
    // its colours in use.
    canvas.FillRect(3, 3, 4, 4);
    canvas.Flush();
    EXPECT_EQ(image.pixel(3, 3), RED);
    EXPECT_EQ(image.pixel(1, 1), WHITE);
}

} // namespace
