#include <gtest/gtest.h>

#include "game_builder.h"
#include "picture_env.h"
#include "platform/canvas.h"
#include "platform/debug_log.h"
#include "platform/messages.h"

namespace {
// The alpha byte is FF because QImage::pixel returns it so for Format_RGB32; without it no
// comparison would succeed.
constexpr QRgb BOARD = 0xFF102030;

// A working directory holding the program's card faces and backs, and a board to draw on.
struct CardDrawingTest : ::testing::Test {
    PICTURE_ENV env;
    QImage board{300, 300, QImage::Format_RGB32};
    // Collects the messages, so a test can count them and read their text and caption.
    RECORDING_MESSAGE_SINK messages;

    void SetUp() override
    {
        // The image starts with undefined pixels, and the tests recognise untouched board by this
        // colour.
        board.fill(BOARD);
        // The scale outlives a test. CardDrawScale, for one, ends at 0.01, where a card is 0 x 0.
        CARD::SetDrawScale(1.0f, true);
    }
    // Done here and not at the end of the test, because a failed ASSERT returns early and would
    // leave the mode on.
    void TearDown() override { DebugMode = false; }
    static QImage Face(int id)
    {
        // CardFaceLibrary() is null until a face has been loaded, so call this after drawing a
        // face-up card. The conversion matches the board's format, which operator== on images
        // needs.
        return CardFaceLibrary()->LoadBitmap(std::uint16_t(id)).convertToFormat(QImage::Format_RGB32);
    }
    // The part of the board that a card drawn at (x, y) of the given size covers.
    QImage Drawn(int x, int y, int w, int h) const { return board.copy(x, y, w, h); }
};

CARD Up(int rank, int suit, bool selected = false)
{
    return CARD{rank, suit, true, selected};
}
} // namespace

TEST(CardDrawScale, SizesFollowTheScale)
{
    // Sizes are cut down, not rounded: 71 x 0.7 = 49.7 gives 49, and 71 x 1.5 = 106.5 gives 106.
    // At 0.01 both sides become 0.
    struct CASE {
        float scale;
        int w, h;
    } cases[] = {{1.0f, 71, 96}, {0.5f, 35, 48}, {0.7f, 49, 67}, {1.5f, 106, 144}, {0.01f, 0, 0}};
    for (const CASE &c : cases)
        for (bool stretch : {true, false}) {
            CARD::SetDrawScale(c.scale, stretch);
            EXPECT_EQ(DrawWidth, c.w) << c.scale;
            EXPECT_EQ(DrawHeight, c.h) << c.scale;
            EXPECT_EQ(StretchCards, stretch);
        }
}

TEST(CardDrawScale, FaceIdsForFourAndFiveSuits)
{
    // The hundreds choose the suit and the rest counts the rank from ace 1 to king 13. The number
    // of suits changes the mapping: clubs use 2xx with four suits and 4xx with five.
    SuitsInPlay = 4;
    EXPECT_EQ(FaceBitmapId(RANK_QUEEN, SUIT_CLUBS), 212);
    EXPECT_EQ(FaceBitmapId(RANK_ACE, SUIT_SPADES), 1);
    EXPECT_EQ(FaceBitmapId(RANK_KING, SUIT_DIAMONDS), 313);
    SuitsInPlay = 5;
    EXPECT_EQ(FaceBitmapId(RANK_QUEEN, SUIT_CLUBS), 412);
    EXPECT_EQ(FaceBitmapId(RANK_5, SUIT_MOONS), 605);
    EXPECT_EQ(FaceBitmapId(RANK_2, SUIT_HEARTS), 102);
    // Later tests expect the queen of clubs under id 212, which holds for four suits.
    SuitsInPlay = 4;
}

TEST_F(CardDrawingTest, AFaceIsDrawnPixelForPixelAtFullSize)
{
    CANVAS canvas(board);
    EXPECT_TRUE(Up(RANK_QUEEN, SUIT_CLUBS).Draw(canvas, 10, 20));
    canvas.Flush();
    EXPECT_EQ(Drawn(10, 20, 71, 96), Face(212));
    // 81 is 10 + 71 and 116 is 20 + 96: the first column and row past the card must still be
    // board.
    EXPECT_EQ(board.pixel(81, 20), BOARD);
    EXPECT_EQ(board.pixel(10, 116), BOARD);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CardDrawingTest, SelectedCardsAreInvertedInBothModes)
{
    for (bool stretch : {true, false}) {
        board.fill(BOARD);
        CARD::SetDrawScale(1.0f, stretch);
        CANVAS canvas(board);
        EXPECT_TRUE(Up(RANK_7, SUIT_HEARTS, true).Draw(canvas, 0, 0));
        canvas.Flush();
        QImage expected = Face(107);
        // invertPixels leaves alpha alone by default, so the result can equal the opaque board
        // pixels.
        expected.invertPixels();
        EXPECT_EQ(Drawn(0, 0, 71, 96), expected) << stretch;
    }
}

TEST_F(CardDrawingTest, ChopCutsThePictureAndStretchScalesIt)
{
    {
        // Each half has its own scope, so the first canvas is gone before the board is filled
        // again and a second one opens on it.
        CARD::SetDrawScale(0.5f, false);
        CANVAS canvas(board);
        Up(RANK_ACE, SUIT_SPADES).Draw(canvas, 5, 5);
        canvas.Flush();
        // Chopping keeps the top left 35 x 48 pixels of the face at their own size.
        EXPECT_EQ(Drawn(5, 5, 35, 48), Face(1).copy(0, 0, 35, 48));
        EXPECT_EQ(board.pixel(5 + 35, 5), BOARD);
        EXPECT_EQ(board.pixel(5, 5 + 48), BOARD);
    }
    {
        board.fill(BOARD);
        CARD::SetDrawScale(1.5f, true);
        CANVAS canvas(board);
        Up(RANK_KING, SUIT_HEARTS).Draw(canvas, 5, 5);
        canvas.Flush();
        QImage face = Face(113);
        // the corners and the middle of the picture land at the corners and middle of 106 x 144
        EXPECT_EQ(board.pixel(5, 5), face.pixel(0, 0));
        // A card pixel shows the source pixel under its centre: column 105 gives 211 * 71 / 212 =
        // 70 and row 143 gives 287 * 96 / 288 = 95, the last ones of the picture.
        EXPECT_EQ(board.pixel(5 + 105, 5 + 143), face.pixel(70, 95));
        // In the same way column 53 gives 107 * 71 / 212 = 35 and row 72 gives 145 * 96 / 288 =
        // 48.
        EXPECT_EQ(board.pixel(5 + 53, 5 + 72), face.pixel(35, 48));
        EXPECT_EQ(board.pixel(5 + 106, 5), BOARD);
        EXPECT_EQ(board.pixel(5, 5 + 144), BOARD);
    }
}

TEST_F(CardDrawingTest, FaceDownCardsShowTheCurrentBack)
{
    CANVAS canvas(board);
    CARD down{RANK_2, SUIT_SPADES, false, false};
    EXPECT_FALSE(down.Draw(canvas, 0, 0)); // no back library: nothing
    ASSERT_TRUE(CardBacks.Load("cardback.dll", 1));
    EXPECT_TRUE(down.Draw(canvas, 0, 0));
    canvas.Flush();
    EXPECT_EQ(Drawn(0, 0, 71, 96), CardBacks.GetBitmap().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(CardFaceLibrary(), nullptr); // backs never load the faces
}

TEST_F(CardDrawingTest, BlankCardsDrawNothingAndLoadNothing)
{
    CANVAS canvas(board);
    // False means that nothing was drawn. It is no error here, so no message may appear and no
    // library may be loaded.
    EXPECT_FALSE(BLANK_CARD.Draw(canvas, 0, 0));
    canvas.Flush();
    EXPECT_EQ(CardFaceLibrary(), nullptr);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(board.pixel(30, 30), BOARD);
}

TEST_F(CardDrawingTest, AMissingFaceLibraryIsReportedForEveryFaceUpCard)
{
    // The file has to go before the first face-up draw, because a library already loaded would
    // still serve.
    ASSERT_TRUE(QFile::remove(env.Path("DECK.DLL")));
    CANVAS canvas(board);
    EXPECT_FALSE(Up(RANK_2, SUIT_SPADES).Draw(canvas, 0, 0));
    EXPECT_FALSE(Up(RANK_3, SUIT_SPADES).Draw(canvas, 0, 0));
    // A failed load is not remembered: each of the two draws tries again and reports again.
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].text, "DECK.DLL");
    EXPECT_EQ(messages.messages[0].caption, "Can't Find");

    // once the library is back the next face-up card loads it
    ASSERT_TRUE(QFile::copy(QString(CARDWRIGHT_CARD_PICTURES_DIR) + "/DECK.DLL", env.Path("deck.dll")));
    EXPECT_TRUE(Up(RANK_3, SUIT_SPADES).Draw(canvas, 0, 0));
    EXPECT_NE(CardFaceLibrary(), nullptr);
    ReleaseCardFaceLibrary();
    EXPECT_EQ(CardFaceLibrary(), nullptr);
    // After a release the next face-up card loads the library anew, without a message, so the
    // count stays at two.
    EXPECT_TRUE(Up(RANK_3, SUIT_SPADES).Draw(canvas, 0, 0));
    EXPECT_EQ(messages.messages.size(), 2u);
}

// A board drawing tells of a missing library once, however many faces it draws, and the next
// drawing looks for the library again.
TEST_F(CardDrawingTest, ABoardDrawingReportsAMissingFaceLibraryOnce)
{
    ASSERT_TRUE(QFile::remove(env.Path("DECK.DLL")));
    SOLITAIRE_GAME game;
    for (int i = 0; i < 3; ++i)
        AddTableau(game, 10 + 80 * i, 10, 0, 0)->cards = Cards("AS 2H 3C 4D");
    CANVAS canvas(board);
    for (bool force : {true, false, true}) {
        messages.messages.clear();
        game.InvalidateAll();
        game.DrawAll(canvas, force, false);
        ASSERT_EQ(messages.messages.size(), 1u) << force;
        EXPECT_EQ(messages.messages[0].text, "DECK.DLL");
        EXPECT_EQ(messages.messages[0].caption, "Can't Find");
    }
    // Drawings inside one are part of it; a card drawn outside any still tells.
    messages.messages.clear();
    {
        BOARD_DRAWING outer;
        game.DrawAll(canvas, true, false);
        game.DrawAll(canvas, true, false);
    }
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_FALSE(Up(RANK_2, SUIT_SPADES).Draw(canvas, 0, 0));
    EXPECT_EQ(messages.messages.size(), 2u);

    ASSERT_TRUE(QFile::copy(QString(CARDWRIGHT_CARD_PICTURES_DIR) + "/DECK.DLL", env.Path("DECK.DLL")));
    game.DrawAll(canvas, true, false);
    EXPECT_NE(CardFaceLibrary(), nullptr);
    EXPECT_EQ(messages.messages.size(), 2u);
}

TEST_F(CardDrawingTest, AFaceLibraryCutShortIsReportedAsMissing)
{
    QFile deck(env.Path("DECK.DLL"));
    ASSERT_TRUE(deck.resize(deck.size() / 2));
    CANVAS canvas(board);
    EXPECT_FALSE(Up(RANK_2, SUIT_SPADES).Draw(canvas, 0, 0));
    // A library that fails to load must not stay behind half usable. The pointer is null, just as
    // when the file is absent.
    EXPECT_EQ(CardFaceLibrary(), nullptr);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "DECK.DLL");
    EXPECT_EQ(messages.messages[0].caption, "Can't Find");
    canvas.Flush();
    EXPECT_EQ(board.pixel(30, 30), BOARD);
}

TEST_F(CardDrawingTest, BlankFillsCoverExactlyTheirArea)
{
    struct CASE {
        int which; // 0 whole, 1 lower half, 2 top-left, 3 top-right
        // The width 71 is odd, so the halves are unequal: the left covers columns 0 to 34, which
        // is 35, and the right 35 to 70, which is 36. The height splits evenly into rows 0 to 47
        // and 48 to 95.
        int left, top, right, bottom; // inclusive, relative to the card's corner
    } cases[] = {
        {0, 0, 0, 70, 95},
        {1, 0, 48, 70, 95},
        {2, 0, 0, 34, 47},
        {3, 35, 0, 70, 47},
    };
    const int x = 100, y = 100;
    for (const CASE &c : cases) {
        board.fill(BOARD);
        CANVAS canvas(board);
        canvas.SetBrushColor(MakeColor(255, 0, 0));
        switch (c.which) {
        case 0: CARD::DrawBlank(canvas, x, y, false); break;
        case 1: CARD::DrawBlank(canvas, x, y, true); break;
        case 2: CARD::DrawBlankTopLeft(canvas, x, y); break;
        case 3: CARD::DrawBlankTopRight(canvas, x, y); break;
        }
        canvas.Flush();
        // The scan starts two pixels before the card and goes four past it on the right and
        // bottom, so a fill that is too large is caught as well.
        for (int py = y - 2; py < y + 100; ++py)
            for (int px = x - 2; px < x + 75; ++px) {
                bool inside = px >= x + c.left && px <= x + c.right && py >= y + c.top && py <= y + c.bottom;
                // ASSERT stops at the first wrong pixel; a shifted fill would otherwise print
                // hundreds of failures.
                ASSERT_EQ(board.pixel(px, py) == qRgb(255, 0, 0), inside)
                    << "fill " << c.which << " at " << px - x << "," << py - y;
            }
        // The fills leave the pen clear, so code that draws an outline afterwards must set its pen
        // style again.
        EXPECT_EQ(canvas.PenStyle(), PEN_CLEAR);
    }
}

TEST_F(CardDrawingTest, DebugLinesWhileDebugModeIsSet)
{
    DebugMode = true;
    // The log is shared and may hold lines from earlier tests, so the test compares with the count
    // before it.
    std::size_t before = DebugLog().Lines().size();
    CANVAS canvas(board);
    CARD::DrawBlank(canvas, 3, 4, false);
    CARD::DrawBlank(canvas, 3, 4, true); // only the whole fill writes
    Up(RANK_ACE, SUIT_HEARTS).Draw(canvas, 1, 2);
    const auto &lines = DebugLog().Lines();
    // Four lines come from the whole fill and two from Draw. The log keeps at most MAX_LINES, so a
    // full one does not grow, and the new lines are found from the end.
    ASSERT_EQ(lines.size(), std::min<std::size_t>(before + 6, DEBUG_LOG::MAX_LINES));
    std::vector<std::string> last(lines.end() - 6, lines.end());
    EXPECT_EQ(last[0], "blank x = 3");
    EXPECT_EQ(last[1], "y = 4");
    EXPECT_EQ(last[2], "drawWidth = 71");
    EXPECT_EQ(last[3], "drawHeight = 96");
    // The second corner is 1 + 71 and 2 + 96, so right and bottom are excluded.
    EXPECT_EQ(last[4], "rr=(1,2)(72,98)");
    // rfind with position 0 tests for a prefix. The number after it is not compared.
    EXPECT_EQ(last[5].rfind("card_bitmap = 0x", 0), 0u);
}

namespace {
// A card drawn the straightforward way, as the drawing once did at every draw: the picture
// scaled pixel by pixel into the card rectangle (each pixel taking the source pixel under its
// centre) or cut at the card size, then the whole card rectangle inverted when selected.
void ReferenceDraw(QImage &board, const QImage &picture, int x, int y, bool selected)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const int w = DrawWidth, h = DrawHeight;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int bx = x + i, by = y + j;
            // Must come before any pixel access, since QImage has no valid pixel off its edges.
            if (bx < 0 || by < 0 || bx >= board.width() || by >= board.height())
                continue;
            if (StretchCards) {
                // The factor 2 puts the sample at the pixel's centre without fractions. From 71 to
                // 35 columns, column 0 takes 71 / 70 = 1 and column 34 takes 69 * 71 / 70 = 69.
                const int sx = std::min((2 * i + 1) * source.width() / (2 * w), source.width() - 1);
                const int sy = std::min((2 * j + 1) * source.height() / (2 * h), source.height() - 1);
                board.setPixel(bx, by, source.pixel(sx, sy));
            } else if (i < source.width() && j < source.height()) {
                board.setPixel(bx, by, source.pixel(i, j));
            }
            // Comes after the copy and covers the whole card rectangle, so when a chopped card is
            // larger than its picture, the board around the picture is inverted too.
            if (selected) {
                const QRgb p = board.pixel(bx, by);
                board.setPixel(bx, by, qRgb(255 - qRed(p), 255 - qGreen(p), 255 - qBlue(p)));
            }
        }
}

std::string Setting(float scale, bool stretch, bool selected)
{
    return std::to_string(int(scale * 100)) + "% " + (stretch ? "stretched" : "chopped")
           + (selected ? " selected" : "");
}

// Serves below both as back library and as face library. Its pictures are not of the card size.
const std::string TEST_LIBRARY = std::string(CARDWRIGHT_TEST_PICTURES) + "/fromzero.dll";
} // namespace

// Cards in the middle of the board and over each of its edges, face up and face down, drawn at
// the current size: what shows equals the straightforward drawing pixel for pixel.
struct CardDrawingMatchTest : CardDrawingTest {
    void ExpectSameAsReference(const std::string &what)
    {
        // Two of the cards are face down, so the caller must have loaded a back first. The
        // selected ones, one face up and one face down, cover inversion for both kinds.
        const CARD cards[] = {Up(RANK_QUEEN, SUIT_CLUBS), Up(RANK_ACE, SUIT_SPADES, true),
                              CARD{RANK_2, SUIT_HEARTS, false, false},
                              CARD{RANK_3, SUIT_HEARTS, false, true}, Up(RANK_KING, SUIT_DIAMONDS)};
        const QPoint places[] = {{12, 7}, {-20, -15}, {board.width() - 40, 60}, {90, board.height() - 30},
                                 {140, 100}};
        board.fill(BOARD);
        QImage expected = board;
        {
            CANVAS canvas(board);
            for (std::size_t i = 0; i < std::size(cards); ++i) {
                const QImage picture = cards[i].GetBitmap();
                // ASSERT leaves just this helper, not the test that called it, so the calls after
                // it still run.
                ASSERT_FALSE(picture.isNull()) << what;
                EXPECT_TRUE(cards[i].Draw(canvas, places[i].x(), places[i].y())) << what;
                // Drawn in the same order as on the canvas, because cards overlap at the larger
                // scales and the last one must win.
                ReferenceDraw(expected, picture, places[i].x(), places[i].y(), cards[i].selected);
            }
        }
        ASSERT_EQ(board, expected) << what;
    }
};

TEST_F(CardDrawingMatchTest, EveryScaleStretchedAndChopped)
{
    ASSERT_TRUE(CardBacks.Load("cardback.dll", 1));
    for (float scale : {0.5f, 1.0f, 1.5f, 2.0f})
        for (bool stretch : {true, false}) {
            CARD::SetDrawScale(scale, stretch);
            // twice: the second drawing uses what the first one kept
            ExpectSameAsReference(Setting(scale, stretch, false));
            ExpectSameAsReference(Setting(scale, stretch, false) + " again");
        }
    // Back to a size drawn before, and over a board drawn at another size.
    CARD::SetDrawScale(0.5f, true);
    ExpectSameAsReference("50% after 200%");
}

TEST_F(CardDrawingMatchTest, AfterTheBackOrALibraryChanges)
{
    ASSERT_TRUE(CardBacks.Load("cardback.dll", 1));
    CARD::SetDrawScale(1.5f, true);
    ExpectSameAsReference("first back");
    // The card size stays the same while the picture changes, so a scaled back kept under its size
    // alone would show the old one.
    ASSERT_TRUE(CardBacks.Next());
    ExpectSameAsReference("next back");
    ASSERT_TRUE(CardBacks.SelectByIndex(0));
    ExpectSameAsReference("first back again");

    // Another back library, whose pictures are not of the card size, also at 100 %.
    CardBacks.Unload();
    ASSERT_TRUE(CardBacks.Load(TEST_LIBRARY, 1));
    ExpectSameAsReference("other back library");
    // At 100 % a picture of another size still needs scaling, so the scale alone does not tell
    // whether a card can be copied as it is.
    CARD::SetDrawScale(1.0f, true);
    ExpectSameAsReference("other back library at 100%");

    // The face library released and replaced by one with other pictures under the same ids.
    CARD::SetDrawScale(1.5f, true);
    ExpectSameAsReference("faces before the reload");
    // Needed before the file is swapped: a library already loaded would go on serving the old
    // faces under the same ids.
    ReleaseCardFaceLibrary();
    ASSERT_TRUE(QFile::remove(env.Path("DECK.DLL")));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(TEST_LIBRARY), env.Path("DECK.DLL")));
    const CARD ace = Up(RANK_ACE, SUIT_SPADES);
    CANVAS canvas(board);
    board.fill(BOARD);
    QImage expected = board;
    EXPECT_TRUE(ace.Draw(canvas, 5, 5));
    canvas.Flush();
    ReferenceDraw(expected, ace.GetBitmap(), 5, 5, false);
    // The ace of the replaced library is 4 x 4, which proves that the new pictures are in use and
    // not the old ones.
    EXPECT_EQ(ace.GetBitmap().size(), QSize(4, 4));
    EXPECT_EQ(board, expected);
}
