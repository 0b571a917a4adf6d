#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>

#include "byte_builder.h"
#include "full_disk.h"
#include "engine/binary_file.h"
#include "engine/card_drawing.h"
#include "engine/foundation.h"
#include "engine/solitaire_game.h"
#include "game_builder.h"
#include "pile_kinds.h"
#include "platform/messages.h"

namespace {
// Used as the caption for failed loads as well as failed saves; the message text is then the file
// name.
constexpr const char *CANT_OPEN = "Can't Open Save File";
constexpr const char *DAMAGED = "Damaged game file";

// A fixed 80-byte text field of old files.
std::string Text80(const std::string &s)
{
    // Longer text is cut and shorter text padded with NULs: "rules.hlp" gives 9 bytes and 71 NULs.
    // Text of exactly 80 bytes has no end mark.
    std::string field = s.substr(0, 80);
    field.resize(80, '\0');
    return field;
}

// The header of a version-23 file up to the pile count, with one four-suit deck.
BYTES &Header23(BYTES &b, std::int64_t piles, const std::string &description = "x")
{
    // In order: version, description, help file, help entry, extraFlag, allCardsToWin, cardsToWin,
    // mustPlayFromStock, standard-deck flag, number of decks, pile count. The count is not tied to
    // what the caller appends, so a test can announce more piles than follow.
    return b.i16(23).str(description).str("").str("").u8(1).u8(1).i32(48).u8(0).i32(1).i32(1).i32(piles);
}

// A waste at (x, 0) in a version-23 file, announcing dealRules deal rules and holding none.
BYTES &Waste23(BYTES &b, std::int64_t kindCode = KIND_WASTE, int x = 0, std::int64_t dealRules = 0)
{
    // Only x and y matter in the location. Edges and size stay 0 because loading works them out
    // again.
    b.i32(kindCode).i32(x).i32(0).i32(0).i32(0).i32(0).i32(0);   // kind, location
    b.i32(3).i32(GROW_RIGHT).i32(0).i32(0).i32(1).i32(0);         // visible, grow, top only, fill, overlap, accept
    // The rules themselves are never written, so a count above 0 makes the reader take the last 6
    // bytes of this record for the start of a rule.
    return b.i32(dealRules).u8(0).u8(0).i32(1);                   // deal list, all available, top card available
}

// A game with one pile of each of the first `piles` kinds of the table, every setting away from
// its default, and cards in each pile (which the file does not keep).
std::unique_ptr<SOLITAIRE_GAME> SampleGame(std::size_t piles = PileKinds().size())
{
    auto game = std::make_unique<SOLITAIRE_GAME>();
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the "c" of "cial" would become part of the escape. The byte E9 also checks that text outside
    // ASCII survives.
    game->description = "Sp\xE9" "cial game";
    game->rulesHelpFile = "games.hlp";
    game->rulesHelpEntry = "Spider";
    game->extraFlag = 0;
    game->allCardsToWin = false;
    game->cardsToWin = 77;
    game->mustPlayFromStock = true;
    game->deck.SetSuits(5);
    game->deck.SetNumberOfDecks(3);
    for (std::size_t i = 0; i < piles; ++i) {
        // Each pile gets a place of its own, so mixed-up records show: index 2 stands at (190,
        // 22). The pile belongs to the game from here on, and only the returned pointer is used.
        SOLITAIRE_OBJECT *pile = game->AddObject(VariedPile(PileKinds()[i], 10 + 90 * int(i), 20 + int(i)));
        // Gives the round-trip test something to miss: loaded piles must come back empty.
        pile->cards = Cards("KS QH JC");
    }
    return game;
}

// Yields in memory the bytes a save puts on disk, so tests can measure them, cut them or compare
// them with a file.
std::string Bytes(const SOLITAIRE_GAME &game)
{
    BINARY_FILE out;
    game.Write(out);
    return out.Written();
}

// The test framework makes a new fixture for each test, so each starts with an empty folder and no
// messages. The folder is deleted together with the fixture.
struct GameFileTest : ::testing::Test {
    QTemporaryDir dir;
    RECORDING_MESSAGE_SINK sink;

    // Games hold file names as system bytes, so the Qt path is encoded here, and the other helpers
    // decode it again. An empty name gives the folder itself.
    std::string Path(const std::string &name) const
    {
        return QFile::encodeName(dir.filePath(QString::fromStdString(name))).toStdString();
    }
    // Replaces a file that already has this name. The QFile closes on return, so the bytes are on
    // disk before the caller uses the path.
    std::string Spill(const std::string &name, const std::string &bytes) const
    {
        const std::string path = Path(name);
        QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
        return path;
    }
    static std::string Slurp(const std::string &path)
    {
        QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
        // A readable marker, so that a missing file cannot pass for an empty one in a comparison.
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        return file.readAll().toStdString();
    }
    static bool Exists(const std::string &path) { return QFile::exists(QFile::decodeName(QByteArray::fromStdString(path))); }

    // Loads the bytes, written to a file, into the game.
    bool LoadBytes(SOLITAIRE_GAME &game, const std::string &bytes, const std::string &name = "game.tsl")
    {
        return game.Load(Spill(name, bytes));
    }
    void ExpectMessages(const std::vector<std::pair<std::string, std::string>> &expected) const
    {
        // The list must match in full and in order. A wrong size leaves this helper before the
        // loop could index past the end, but the calling test carries on.
        ASSERT_EQ(sink.messages.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(sink.messages[i].text, expected[i].first) << i;
            EXPECT_EQ(sink.messages[i].caption, expected[i].second) << i;
            EXPECT_EQ(sink.messages[i].buttons, BUTTONS_OK) << i;
        }
    }
};
} // namespace

TEST_F(GameFileTest, AnEmptyGameIsSavedAsHeaderDeckAndNoPiles)
{
    SOLITAIRE_GAME game;
    game.fileName = Spill("empty.tsl", "an older file, to be replaced");
    // Starts as true so that the check after saving shows the save cleared it; the loaded game
    // below does the same for loading.
    game.modified = true;
    EXPECT_TRUE(game.Save());
    ExpectMessages({{game.fileName, "File Saved"}});
    EXPECT_FALSE(game.modified);
    BYTES expected;
    // Each text has a 4-byte length before it, so this comes to 41 bytes: 2 for the version, 12 +
    // 4 + 4 for the texts, 1 + 1 + 4 + 1 for the flags and target, 4 + 4 for the deck and 4 for
    // the pile count.
    expected.i16(23).str("New Game").str("").str("").u8(1).u8(1).i32(48).u8(0).i32(1).i32(1).i32(0);
    EXPECT_EQ(Slurp(game.fileName), expected.str());

    SOLITAIRE_GAME loaded;
    loaded.modified = true;
    EXPECT_TRUE(loaded.Load(game.fileName));
    EXPECT_TRUE(loaded.objects.empty());
    EXPECT_FALSE(loaded.modified);
}

TEST_F(GameFileTest, SavingAndLoadingGivesBackEveryFieldOfEveryKind)
{
    std::unique_ptr<SOLITAIRE_GAME> game = SampleGame();
    game->fileName = Path("first.tsl");
    game->modified = true;
    ASSERT_TRUE(game->Save());
    EXPECT_FALSE(game->modified);

    SOLITAIRE_GAME loaded;
    ASSERT_TRUE(loaded.Load(game->fileName));
    // The one message comes from the save; a load that succeeds says nothing.
    ExpectMessages({{game->fileName, "File Saved"}});
    EXPECT_EQ(loaded.fileName, game->fileName);
    EXPECT_EQ(loaded.description, game->description);
    EXPECT_EQ(loaded.rulesHelpFile, "games.hlp");
    EXPECT_EQ(loaded.rulesHelpEntry, "Spider");
    EXPECT_EQ(loaded.extraFlag, 0);
    EXPECT_FALSE(loaded.allCardsToWin);
    EXPECT_EQ(loaded.cardsToWin, 77);
    EXPECT_TRUE(loaded.mustPlayFromStock);
    // The file holds a standard-deck flag and no suit count, so the 5 suits below follow from this
    // flag being false.
    EXPECT_FALSE(loaded.deck.standardDeck);
    EXPECT_EQ(loaded.deck.numberOfSuits, 5);
    EXPECT_EQ(loaded.deck.numberOfDecks, 3);

    ASSERT_EQ(loaded.objects.Count(), int(PileKinds().size()));
    for (int i = 0; i < loaded.objects.Count(); ++i) {
        // SampleGame added the piles in table order and loading must keep that order, so one index
        // fits the table and both games.
        const KIND_CASE &k = PileKinds()[std::size_t(i)];
        SCOPED_TRACE(k.name);
        const SOLITAIRE_OBJECT *was = game->objects.At(i), *is = loaded.objects.At(i);
        ASSERT_EQ(is->Kind(), k.kind);
        EXPECT_EQ(k.settings(*is), k.settings(*was));
        EXPECT_EQ(BaseSettings(*is), BaseSettings(*was));
        EXPECT_EQ(is->dealList, was->dealList);
        // The back pointer has to name the game that was loaded, not the one that was saved.
        EXPECT_EQ(is->game, &loaded);
        EXPECT_TRUE(is->IsEmpty());
        // Every setting took a value of its own, so none can have come back by default.
        const std::unique_ptr<SOLITAIRE_OBJECT> fresh = k.make();
        const SETTINGS own = k.settings(*is), defaults = k.settings(*fresh);
        // The two lists may differ in length, so only the settings both have are compared.
        for (std::size_t f = 0; f < std::min(own.size(), defaults.size()); ++f)
            EXPECT_NE(own[f], defaults[f]) << "setting " << f;
    }

    // A new name keeps the first file for comparison. Equal bytes from the second save also cover
    // anything the field checks above leave out.
    loaded.fileName = Path("second.tsl");
    ASSERT_TRUE(loaded.Save());
    EXPECT_EQ(Slurp(loaded.fileName), Slurp(game->fileName));
}

namespace {
// What one old version of the file holds, as far as the header and the base pile record go.
struct OLD_FORMAT {
    int version;
    int width;          // integers and flags
    bool strings;       // texts as strings and header flags as single bytes, not text80 and flag(w)
    bool help;          // rules help file and entry
    bool win;           // allCardsToWin and cardsToWin
    bool mustPlay;      // mustPlayFromStock
    // Where it is absent, piles load with FILL_FROM_ANY.
    bool fillFrom;
    // Where it is absent, piles load as overlapped, which also changes their height.
    bool overlapped;
    // Absence loads as ACCEPT_YES. The flag form turns 0 into ACCEPT_NO and 1 into ACCEPT_YES.
    int accept;         // 0 absent, 1 a flag, 2 an ACCEPT_FROM_STOCK value
    bool deals;         // the deal list
    bool kings;         // its kingsToBottom byte
    bool allCards;      // allCardsAvailable
};

// Neighbouring rows show where the layout changes: 13 to 14 widens integers from 2 to 4 bytes, 15
// to 16 adds the winning rule, and 19 to 20 turns fixed text fields into strings. Rows 18 and 19
// describe the same bytes here, as do 22 and 23, apart from the version number.
const OLD_FORMAT OldFormats[] = {
    // v   w  str    help   win    must   fill   overl  acc deals  kings  all
    {3, 2, false, false, false, false, false, false, 0, false, false, false},
    {4, 2, false, false, false, false, true, false, 0, false, false, false},
    {9, 2, false, true, false, false, true, false, 0, false, false, false},
    {11, 2, false, true, false, false, true, true, 0, false, false, false},
    {13, 2, false, true, false, false, true, true, 1, false, false, false},
    {14, 4, false, true, false, false, true, true, 1, false, false, false},
    {15, 4, false, true, false, false, true, true, 2, false, false, false},
    {16, 4, false, true, true, false, true, true, 2, false, false, false},
    {17, 4, false, true, true, false, true, true, 2, true, false, false},
    {18, 4, false, true, true, false, true, true, 2, true, true, false},
    {19, 4, false, true, true, false, true, true, 2, true, true, false},
    {20, 4, true, true, true, false, true, true, 2, true, true, false},
    {21, 4, true, true, true, false, true, true, 2, true, true, true},
    {22, 4, true, true, true, true, true, true, 2, true, true, true},
    {23, 4, true, true, true, true, true, true, 2, true, true, true},
};

const std::string LongEntry(80, 'E'); // fills a text80 field with no NUL at all

// A file laid out as that version did it: the header, a five-suit double deck and two wastes,
// every field the version has holding a value other than what its absence gives.
std::string OldWasteGame(const OLD_FORMAT &f)
{
    BYTES b;
    const int w = f.width;
    // Both helpers append to b in the form this version used. A flag takes 4 bytes in version 19
    // but 1 byte in version 20, so a wrong choice would shift every field after it.
    const auto text = [&](const std::string &s) { f.strings ? b.str(s) : b.raw(Text80(s)); };
    const auto flag = [&](int v) { f.strings ? b.u8(v) : b.iw(w, v); };
    // The version has 2 bytes in every layout, since a reader must know it before it can tell how
    // wide the rest is.
    b.i16(f.version);
    text("Old game");
    if (f.help) {
        text("rules.hlp");
        // With no NUL to stop at, a reader has to end at 80 bytes; running on would swallow the
        // flag that comes next.
        text(LongEntry);
    }
    flag(0); // extraFlag
    if (f.win) {
        flag(0); // allCardsToWin
        b.i32(30);
    }
    if (f.mustPlay)
        b.u8(1);
    b.iw(w, 0).iw(w, 2); // deck: not standard, two decks
    // The pile count, in the width of the version like the deck fields before it.
    b.iw(w, 2);
    for (int i = 0; i < 2; ++i) {
        b.iw(w, KIND_WASTE);
        b.iw(w, 100 + 100 * i).iw(w, 50).iw(w, 999).iw(w, 998).iw(w, 7).iw(w, 8); // edges and size give way
        b.iw(w, 4).iw(w, GROW_DOWN).iw(w, 0);
        if (f.fillFrom)
            b.iw(w, FILL_FROM_RESERVE_THEN_ANY);
        // Written as 0 because a missing field loads as true; a reader that skipped it would be
        // noticed.
        if (f.overlapped)
            b.iw(w, 0);
        if (f.accept == 1)
            b.iw(w, i); // takes cards from a stock: no, then yes
        if (f.accept == 2)
            b.iw(w, i == 0 ? ACCEPT_WHEN_EMPTY : ACCEPT_NO);
        if (f.deals) {
            b.i32(1);                                                             // one rule:
            b.i32(1).i32(DEAL_CARDS_DOWN).iw(w, RANK_ANY).iw(w, SUIT_CLUBS); // one card down, a Club
            if (f.kings)
                b.u8(1);
        }
        if (f.allCards)
            b.u8(1);
        // Fields belonging to one kind of pile come after the base record. The two piles differ
        // here, so a value that is merely a default cannot satisfy both.
        b.iw(w, i); // the waste's topCardAvailable
    }
    return b.str();
}
} // namespace

TEST_F(GameFileTest, ReadsEveryOldLayoutWithItsDefaultsForWhatItLacks)
{
    for (const OLD_FORMAT &f : OldFormats) {
        SCOPED_TRACE("version " + std::to_string(f.version));
        sink.messages.clear();
        SOLITAIRE_GAME game;
        game.modified = true;
        // On failure, the caption of the first message is printed to show why this version was
        // turned down.
        ASSERT_TRUE(LoadBytes(game, OldWasteGame(f))) << (sink.messages.empty() ? "" : sink.messages[0].caption);
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_FALSE(game.modified);

        EXPECT_EQ(game.description, "Old game");
        EXPECT_EQ(game.rulesHelpFile, f.help ? "rules.hlp" : "");
        EXPECT_EQ(game.rulesHelpEntry, f.help ? LongEntry : "");
        EXPECT_EQ(game.extraFlag, 0);
        // The file says false and a missing field gives true, so the expected value is the
        // opposite of f.win.
        EXPECT_EQ(game.allCardsToWin, !f.win);
        EXPECT_EQ(game.cardsToWin, f.win ? 30 : 48);
        EXPECT_EQ(game.mustPlayFromStock, f.mustPlay);
        EXPECT_EQ(game.deck.numberOfSuits, 5);
        EXPECT_EQ(game.deck.numberOfDecks, 2);

        ASSERT_EQ(game.objects.Count(), 2);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE("pile " + std::to_string(i));
            const auto *waste = static_cast<const WASTE *>(game.objects.At(i));
            ASSERT_EQ(waste->Kind(), KIND_WASTE);
            EXPECT_EQ(waste->location.x, 100 + 100 * i);
            EXPECT_EQ(waste->location.y, 50);
            EXPECT_EQ(waste->location.width, CARD_WIDTH);
            // Four cards are visible. Side by side they take four full card heights; overlapped
            // they take one card and three fan steps.
            EXPECT_EQ(waste->location.height, f.overlapped ? 4 * CARD_HEIGHT : CARD_HEIGHT + 3 * FAN_STEP);
            // The right edge is inclusive and worked out from x and the card width; the 999 in the
            // file is ignored.
            EXPECT_EQ(waste->location.right, 100 + 100 * i + CARD_WIDTH - 1);
            EXPECT_EQ(waste->visibleCount, 4);
            EXPECT_EQ(waste->grow, GROW_DOWN);
            EXPECT_FALSE(waste->onlyTopCardVisible);
            EXPECT_EQ(waste->fillFrom, f.fillFrom ? FILL_FROM_RESERVE_THEN_ANY : FILL_FROM_ANY);
            EXPECT_EQ(waste->overlapped, !f.overlapped);
            // Without the field both piles accept. As a flag, the values 0 and 1 give no and yes;
            // as an ACCEPT_FROM_STOCK value, the two written constants come back as they are.
            const int accept = f.accept == 0 ? ACCEPT_YES
                               : f.accept == 1 ? (i == 0 ? ACCEPT_NO : ACCEPT_YES)
                                               : (i == 0 ? ACCEPT_WHEN_EMPTY : ACCEPT_NO);
            EXPECT_EQ(waste->acceptFromStock, accept);
            if (f.deals) {
                ASSERT_EQ(waste->dealList.Count(), 1);
                EXPECT_EQ(waste->dealList.items[0],
                          DEAL_OBJECT(1, CARD{RANK_ANY, SUIT_CLUBS, false, false}, DEAL_CARDS_DOWN));
            } else {
                EXPECT_EQ(waste->dealList.Count(), 0);
            }
            EXPECT_EQ(waste->dealList.kingsToBottom, f.kings);
            EXPECT_EQ(waste->allCardsAvailable, f.allCards);
            EXPECT_EQ(waste->topCardAvailable, i == 1);
        }
    }
}

TEST_F(GameFileTest, AVersion3GameTurnsOldDealCountsIntoDealRules)
{
    BYTES b;
    b.i16(3).raw(Text80("Klondike"));
    b.i16(1);          // extraFlag
    b.i16(1).i16(1);   // one standard deck
    b.i16(2);
    // A tableau: base part, then its old counts (3 down, 1 up, one unused) and its rules.
    b.i16(KIND_TABLEAU).i16(10).i16(20).i16(0).i16(0).i16(0).i16(0).i16(10).i16(GROW_DOWN).i16(0);
    // The first two counts each become a deal rule, cards down before cards up; the third is read
    // past and dropped.
    b.i16(3).i16(1).i16(7);
    b.i16(EMPTY_CHOSEN_RANK).i16(RANK_KING);
    b.i16(BUILD_DOWN).i16(1).i16(0).i16(BUILD_ALTERNATING_COLOR);
    // With this flag set the record holds no move sequence of its own, so the loaded one must
    // equal the build sequence.
    b.i16(1);                  // moving follows the build rule
    b.i16(0).i16(0).i16(1);    // top card, whole pile, build sequence
    // A reserve showing only its top card, with an old count of 5 and nothing else.
    b.i16(KIND_RESERVE).i16(100).i16(20).i16(0).i16(0).i16(0).i16(0).i16(1).i16(GROW_DOWN).i16(1);
    // A single count here: of the 5 cards, 4 are dealt down and the last one up.
    b.i16(5);

    SOLITAIRE_GAME game;
    ASSERT_TRUE(LoadBytes(game, b.str()));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(game.description, "Klondike");
    EXPECT_EQ(game.deck.numberOfSuits, 4);
    ASSERT_EQ(game.objects.Count(), 2);

    const auto *tableau = static_cast<const TABLEAU *>(game.objects.At(0));
    ASSERT_EQ(tableau->Kind(), KIND_TABLEAU);
    EXPECT_EQ(tableau->dealList.items, (std::vector<DEAL_OBJECT>{DEAL_OBJECT(3, ANY_CARD, DEAL_CARDS_DOWN),
                                                                 DEAL_OBJECT(1, ANY_CARD, DEAL_CARDS_UP)}));
    EXPECT_EQ(tableau->emptySpaceRule, EMPTY_CHOSEN_RANK);
    EXPECT_EQ(tableau->buildSequence, (BUILD_RANKSUIT{BUILD_DOWN, 1, false, BUILD_ALTERNATING_COLOR}));
    EXPECT_EQ(tableau->moveSequence, tableau->buildSequence);
    EXPECT_TRUE(tableau->moveBuildSequence);
    EXPECT_EQ(tableau->fillFrom, FILL_FROM_ANY);
    EXPECT_TRUE(tableau->overlapped);
    EXPECT_EQ(tableau->acceptFromStock, ACCEPT_YES);
    // Ten cards are visible, which makes one full card and nine fan steps.
    EXPECT_EQ(tableau->location.height, CARD_HEIGHT + 9 * FAN_STEP);

    // The reserve's own deal rules give way to the converted count.
    const auto *reserve = static_cast<const RESERVE *>(game.objects.At(1));
    ASSERT_EQ(reserve->Kind(), KIND_RESERVE);
    EXPECT_EQ(reserve->dealList.items, (std::vector<DEAL_OBJECT>{DEAL_OBJECT(4, ANY_CARD, DEAL_CARDS_DOWN),
                                                                 DEAL_OBJECT(1, ANY_CARD, DEAL_CARDS_UP)}));
    EXPECT_FALSE(reserve->canPlayTo);
}

TEST_F(GameFileTest, RefusesVersionsItCannotRead)
{
    const struct {
        int version;
        const char *caption;
    } cases[] = {{2, "Unsupported OLD version."},
                 {0, "Unsupported OLD version."},
                 {-1, "Unsupported OLD version."},
                 {24, "need newer version of program to load"},
                 {SHRT_MAX, "need newer version of program to load"}};
    // Versions 3 to 23 are readable, so 2 and 24 are the nearest refused values on either side.
    // Zero, a negative number and the largest 16-bit number must not slip through.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        sink.messages.clear();
        BYTES b;
        // A complete version-23 body whose values differ from the defaults, so anything read after
        // the refusal would show in the game.
        b.i16(c.version).str("Not read").str("").str("").u8(0).u8(0).i32(0).u8(0).i32(1).i32(1).i32(0);
        SOLITAIRE_GAME game;
        game.modified = true;
        EXPECT_FALSE(LoadBytes(game, b.str(), "refused.tsl"));
        ExpectMessages({{Path("refused.tsl"), c.caption}});
        // The file name is taken over even when the load is refused, while the contents and the
        // modified flag stay as they were.
        EXPECT_EQ(game.fileName, Path("refused.tsl"));
        EXPECT_EQ(game.description, "New Game");
        EXPECT_EQ(game.extraFlag, 1);
        EXPECT_TRUE(game.modified);
    }
}

// A loaded game starts afresh: its play state is cleared by a whole load, and left as it was
// when a load fails.
TEST_F(GameFileTest, OnlyAWholeLoadClearsThePlayState)
{
    BYTES whole, cut;
    Header23(whole, 1);
    Waste23(whole);
    Header23(cut, 2);
    Waste23(cut);
    const CARD first{RANK_7, SUIT_HEARTS, true, false};
    for (const auto &[bytes, loads] : {std::pair{cut.str(), false}, std::pair{std::string("\x18\x00", 2), false},
                                       std::pair{whole.str(), true}}) {
        SOLITAIRE_GAME game;
        game.playState.FoundationFirstCard = first;
        game.playState.DiscardedCards = Cards("AS");
        game.playState.PyramidDiscards = Cards("2S 3S");
        EXPECT_EQ(LoadBytes(game, bytes), loads);
        EXPECT_EQ(game.playState.FoundationFirstCardRecorded(), !loads);
        EXPECT_EQ(Codes(game.playState.DiscardedCards), loads ? "" : "AS");
        EXPECT_EQ(Codes(game.playState.PyramidDiscards), loads ? "" : "2S 3S");
    }
    SOLITAIRE_GAME game;
    game.playState.FoundationFirstCard = first;
    EXPECT_FALSE(game.Load(Path("missing.tsl")));
    EXPECT_TRUE(game.playState.FoundationFirstCardRecorded());
}

TEST_F(GameFileTest, AFileThatCannotBeOpenedIsNotLoaded)
{
    // A missing file, an empty name and the folder itself, which exists but cannot be read as a
    // file.
    for (const std::string &name : {Path("missing.tsl"), std::string(), Path("")}) {
        SCOPED_TRACE(name);
        sink.messages.clear();
        SOLITAIRE_GAME game;
        EXPECT_FALSE(game.Load(name));
        ExpectMessages({{name, CANT_OPEN}});
        EXPECT_EQ(game.fileName, name);
    }
}

TEST_F(GameFileTest, ASaveThatCannotBeOpenedChangesNothing)
{
    // A folder under the name of the game file, so the last case has a target that exists but
    // cannot be written.
    QDir(dir.path()).mkdir("folder.tsl");
    for (const std::string &name : {std::string(), Path("no/such/folder/game.tsl"), Path("folder.tsl")}) {
        SCOPED_TRACE(name);
        sink.messages.clear();
        std::unique_ptr<SOLITAIRE_GAME> game = SampleGame(2);
        game->fileName = name;
        game->modified = true;
        EXPECT_FALSE(game->Save());
        ExpectMessages({{name, CANT_OPEN}});
        EXPECT_TRUE(game->modified);
    }
    // Saving must not create missing folders on the way to its file.
    EXPECT_FALSE(Exists(Path("no")));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(Path("folder.tsl"))).isDir());
}

TEST_F(GameFileTest, ASaveThatFailsOnTheWayToTheDiskKeepsTheOldFile)
{
    QDir(dir.path()).mkdir("games");
    const std::string old = Spill("games/game.tsl", "the old game");
    std::unique_ptr<SOLITAIRE_GAME> game = SampleGame(2);
    game->fileName = old;
    game->modified = true;

    // SaveTo takes a file that is already open, which lets the test step in between opening and
    // closing; Save offers no such gap.
    BINARY_FILE file;
    ASSERT_TRUE(file.OpenWrite(old));
    // The folder goes away between opening and closing: the new file cannot be put in place.
    ASSERT_TRUE(QDir(dir.path()).rename("games", "moved"));
    EXPECT_FALSE(game->SaveTo(file));
    // The message is the same as for a file that would not open, although opening succeeded here.
    ExpectMessages({{old, CANT_OPEN}});
    EXPECT_TRUE(game->modified);
    // The old file moved along with its folder. Its contents are unchanged, so the new bytes never
    // went over them.
    EXPECT_EQ(Slurp(Path("moved/game.tsl")), "the old game");
    EXPECT_FALSE(Exists(old));
}

TEST_F(GameFileTest, AnUnknownKindEndsTheLoadKeepingThePilesBeforeIt)
{
    BYTES b;
    Header23(b, 3);
    Waste23(b, 0x100 + KIND_WASTE, 10); // only the low byte of a kind code counts
    Waste23(b, KIND_WASTE, 20);
    Waste23(b, CODE_OF_NO_KIND, 30);
    SOLITAIRE_GAME game;
    game.modified = true;
    EXPECT_FALSE(LoadBytes(game, b.str()));
    ExpectMessages({{"Couldn't make new object", "#" + std::to_string(CODE_OF_NO_KIND)}, {"Can't load object", ""}});
    ASSERT_EQ(game.objects.Count(), 2);
    EXPECT_EQ(game.objects.At(0)->Kind(), KIND_WASTE);
    EXPECT_EQ(game.objects.At(0)->location.x, 10);
    EXPECT_EQ(game.objects.At(1)->location.x, 20);
    EXPECT_EQ(game.description, "x");
    EXPECT_TRUE(game.modified);
}

TEST_F(GameFileTest, AFileCutShortAnywhereFailsAsDamaged)
{
    const std::unique_ptr<SOLITAIRE_GAME> sample = SampleGame();
    const std::string whole = Bytes(*sample);
    const std::size_t piles = PileKinds().size();
    // Where each pile's record ends: the file of a game with only the piles before it.
    std::vector<std::size_t> pileEnds;
    // The pile count has a fixed width, so a game of k piles is exactly as long as the whole file
    // up to the end of record k.
    for (std::size_t k = 1; k <= piles; ++k)
        pileEnds.push_back(Bytes(*SampleGame(k)).size());
    ASSERT_EQ(pileEnds.back(), whole.size());
    // Version, length and text: with this 12-byte description it ends at byte 18. A cut at 17
    // leaves "New Game", a cut at 18 keeps the text.
    const std::size_t descriptionEnd = 2 + 4 + sample->description.size();

    // Tries every length from 0 to one byte short; the full length is left out because it loads.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        sink.messages.clear();
        SOLITAIRE_GAME game;
        // Bytes from memory bring no file name, so the message shows the name set here.
        game.fileName = "cut.tsl";
        game.modified = true;
        SIZED_INT_BINARY_FILE file;
        file.OpenBytes(whole.substr(0, cut));
        ASSERT_FALSE(game.Read(file));
        ExpectMessages({{"cut.tsl", DAMAGED}});
        EXPECT_TRUE(game.modified);
        // What was read before the cut stays; a pile read only in part is not kept.
        EXPECT_EQ(game.description, cut >= descriptionEnd ? sample->description : "New Game");
        const auto whole_piles = std::size_t(std::count_if(pileEnds.begin(), pileEnds.end(),
                                                           [cut](std::size_t end) { return end <= cut; }));
        // At most, not exactly: the reader may give up at the pile count when too few bytes follow
        // for the piles announced, and then keeps none of them.
        ASSERT_LE(std::size_t(game.objects.Count()), whole_piles);
        for (int i = 0; i < game.objects.Count(); ++i)
            EXPECT_EQ(game.objects.At(i)->Kind(), PileKinds()[std::size_t(i)].kind);
    }

    // Cut inside the last pile: all the others are there.
    SOLITAIRE_GAME game;
    SIZED_INT_BINARY_FILE file;
    file.OpenBytes(whole.substr(0, whole.size() - 1));
    EXPECT_FALSE(game.Read(file));
    // With just one byte gone the count is still believed, so here the exact number is known: all
    // piles but the last.
    EXPECT_EQ(std::size_t(game.objects.Count()), piles - 1);
}

TEST_F(GameFileTest, CountsAndLengthsTheFileCannotHoldAreDamage)
{
    // One complete waste follows whatever the two counts claim. Three announced piles therefore
    // fail with none kept, not even the complete one. One announced rule needs 16 bytes, but only
    // 6 are left.
    const auto withWaste = [](std::int64_t piles, std::int64_t dealRules) {
        BYTES b;
        Header23(b, piles);
        Waste23(b, KIND_WASTE, 0, dealRules);
        return b.str();
    };
    BYTES hugeString, negativeString;
    // A length of nearly 2 GB with 3 bytes behind it.
    hugeString.i16(23).i32(0x7FFFFFF0).raw("abc");
    // A negative length counts as damage and not as an empty text, unlike a negative pile count,
    // which is read as no piles.
    negativeString.i16(23).i32(-1).raw("abc");
    const struct {
        const char *name;
        std::string bytes;
        int piles;
        const char *description;
    } cases[] = {
        {"pile count far beyond the file", withWaste(INT32_MAX, 0), 0, "x"},
        {"more piles than the file holds", withWaste(3, 0), 0, "x"},
        {"deal rules far beyond the file", withWaste(1, 0x40000000), 0, "x"},
        {"one deal rule more than the file holds", withWaste(1, 1), 0, "x"},
        {"description longer than the file", hugeString.str(), 0, "New Game"},
        {"description of negative length", negativeString.str(), 0, "New Game"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        sink.messages.clear();
        SOLITAIRE_GAME game;
        EXPECT_FALSE(LoadBytes(game, c.bytes, "absurd.tsl"));
        ExpectMessages({{Path("absurd.tsl"), DAMAGED}});
        EXPECT_EQ(game.objects.Count(), c.piles);
        EXPECT_EQ(game.description, c.description);
    }
}

TEST_F(GameFileTest, ANegativePileCountIsAGameWithoutPiles)
{
    BYTES b;
    // Nothing follows the count, so the file also ends exactly where a game without piles should.
    Header23(b, -5);
    SOLITAIRE_GAME game;
    EXPECT_TRUE(LoadBytes(game, b.str()));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(game.objects.empty());
}

TEST_F(GameFileTest, AGameIsSavedAndLoadedUnderANameThatIsNoText)
{
    // The bytes of the name go to the system as they are, not through any text encoding.
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/\xFE";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::string name = folder + "/game\xFF.tsl";
    std::unique_ptr<SOLITAIRE_GAME> game = SampleGame();
    game->fileName = name;
    ASSERT_TRUE(game->Save());
    // The message reads the bytes that are no UTF-8 as Latin-1 (message text is UTF-8).
    ExpectMessages({{(dir.path() + QString::fromUtf8("/\u00FE/game\u00FF.tsl")).toStdString(), "File Saved"}});
    EXPECT_EQ(DirectoryEntries(folder), std::vector<std::string>{"game\xFF.tsl"});
    EXPECT_EQ(ReadBytes(name), Bytes(*game));

    sink.messages.clear();
    SOLITAIRE_GAME back;
    ASSERT_TRUE(back.Load(name));
    ExpectMessages({});
    EXPECT_EQ(back.fileName, name);
    EXPECT_EQ(Bytes(back), Bytes(*game));

    // A name the file system reads as text is shown as it reads.
    sink.messages.clear();
    game->fileName = QFile::encodeName(dir.path() + QString::fromUtf8("/\u0141\u00F3d\u017A.tsl")).toStdString();
    ASSERT_TRUE(game->Save());
    ExpectMessages({{game->fileName, "File Saved"}});
    EXPECT_EQ((QString::fromStdString(sink.messages.at(0).text)).right(8), QString::fromUtf8("\u0141\u00F3d\u017A.tsl"));
}

// Values outside their tables, as a file may hold them: each is kept as read, does in play what
// such a value does, and comes back unchanged when the game is saved again.
TEST_F(GameFileTest, ValuesOutsideTheirTablesAreKeptPlayedAndSavedBackByteForByte)
{
    SOLITAIRE_GAME made;
    made.extraFlag = 7;
    // Squeezed into a single byte, 257 would become 1, so it also shows that the full width is
    // kept.
    made.deck.numberOfDecks = 257;
    STOCK *stock = AddPile<STOCK>(made, 10, 10);
    stock->turnTo = 9;
    ROW_COLUMN *row = AddPile<ROW_COLUMN>(made, 10, 130);
    row->dealFrom = 2;
    COLLECTOR *suit9 = AddPile<COLLECTOR>(made, 90, 10);
    // Switched off so that the start suit below counts; with any suit allowed, the value 9 would
    // have no effect.
    suit9->anySuitStart = false;
    suit9->startSuit = 9;
    suit9->dropCondition = 9;
    suit9->dropCount = 5;
    COLLECTOR *rank99 = AddPile<COLLECTOR>(made, 170, 10);
    rank99->bySuit = false;
    rank99->byRank = true;
    rank99->startRank = 99;
    rank99->dropCondition = COLLECT_ANY;
    COLLECTOR *anything = AddPile<COLLECTOR>(made, 250, 10);
    anything->bySuit = false;
    anything->dropCondition = 100;
    anything->dropCount = 3;
    POPPER *popper = AddPile<POPPER>(made, 330, 10);
    popper->rankToAccept = 99;
    TABLEAU *tableau = AddPile<TABLEAU>(made, 410, 10);
    tableau->fillFrom = 9;
    tableau->acceptFromStock = 9;
    tableau->emptySpaceRule = 9;
    tableau->buildSequence = BUILD_RANKSUIT{99, 1, false, 99};
    // The unknown action asks for three cards and the known one for a single card, so the pile's
    // count after dealing shows which rule worked.
    tableau->dealList.items = {DEAL_OBJECT(3, ANY_CARD, 99), DEAL_OBJECT(1, ANY_CARD, DEAL_CARDS_UP)};
    TABLEAU *laidOut = AddPile<TABLEAU>(made, 490, 10);
    laidOut->grow = 9;
    // Loading works out edges and size again. They must fit the changed grow value before writing,
    // or the final byte comparison would fail.
    laidOut->RecalcSize();
    PYRAMID *pyramid = AddPile<PYRAMID>(made, 10, 300);
    pyramid->pairRankRelation = 99;
    pyramid->pairSuitRelation = 99;
    DISCARDER *discarder = AddPile<DISCARDER>(made, 300, 300);
    discarder->rules.items = {DISCARD_RULE(99, 2, 13, ANY_CARD, BUILD_RANKSUIT{}, true)};
    // Taken before any play, as the reference for the file saved at the end.
    const std::string stored = Bytes(made);

    SOLITAIRE_GAME game;
    ASSERT_TRUE(LoadBytes(game, stored, "outside.tsl"));
    ASSERT_EQ(game.objects.Count(), made.objects.Count());
    EXPECT_EQ(game.extraFlag, 7);
    EXPECT_EQ(game.deck.numberOfDecks, 257);
    const auto at = [&game](int i) { return game.objects.At(i); };
    EXPECT_EQ(static_cast<STOCK *>(at(0))->turnTo, 9);
    EXPECT_EQ(static_cast<ROW_COLUMN *>(at(1))->dealFrom, 2);
    EXPECT_EQ(static_cast<COLLECTOR *>(at(2))->startSuit, 9);
    EXPECT_EQ(static_cast<COLLECTOR *>(at(2))->dropCondition, 9);
    EXPECT_EQ(static_cast<COLLECTOR *>(at(3))->startRank, 99);
    EXPECT_EQ(static_cast<COLLECTOR *>(at(4))->dropCondition, 100);
    EXPECT_EQ(static_cast<POPPER *>(at(5))->rankToAccept, 99);
    const auto *t = static_cast<TABLEAU *>(at(6));
    EXPECT_EQ(t->fillFrom, 9);
    EXPECT_EQ(t->acceptFromStock, 9);
    EXPECT_EQ(t->emptySpaceRule, 9);
    EXPECT_EQ(t->buildSequence, (BUILD_RANKSUIT{99, 1, false, 99}));
    EXPECT_EQ(t->dealList.items[0].action, 99);
    EXPECT_EQ(at(7)->grow, 9);
    EXPECT_EQ(static_cast<PYRAMID *>(at(8))->pairRankRelation, 99);
    EXPECT_EQ(static_cast<DISCARDER *>(at(9))->rules.items[0].action, 99);

    // In play: no more decks are built than the bound, a row that deals from neither end is
    // dealt nothing, a deal rule of no known action deals nothing, a start suit or rank or a
    // rank to accept that names no card takes no card, an unknown condition takes any card.
    game.Deal();
    long long cards = 0;
    for (SOLITAIRE_OBJECT *p : game.objects)
        cards += p->RealCardCount();
    // A standard deck has 52 cards. The 257 is kept as a setting, but no more than MAX_DECKS decks
    // are built.
    EXPECT_EQ(cards, MAX_DECKS * 52);
    EXPECT_TRUE(at(1)->cards.empty());
    // The rule with action 99 dealt none of its three cards; the rule after it still dealt its
    // one.
    EXPECT_EQ(at(6)->Count(), 1);
    for (int rank = RANK_ACE; rank <= RANK_KING; ++rank) {
        for (int suit = SUIT_SPADES; suit <= SUIT_DIAMONDS; ++suit) {
            // Each of the 52 cards is offered alone and face up, so a refusal comes from the
            // pile's own setting and not from a particular card.
            const CARD_LIST card{CARD{rank, suit, true, false}};
            EXPECT_FALSE(at(2)->CanAccept(card, game.objects));
            EXPECT_FALSE(at(3)->CanAccept(card, game.objects));
            EXPECT_TRUE(at(4)->CanAccept(card, game.objects));
            EXPECT_FALSE(at(5)->CanAccept(card, game.objects));
        }
    }
    EXPECT_FALSE(game.MoveCards(at(0), at(0), 0, 0)) << "a stock turning to no known kind of pile turns nothing";
    // No result is checked for automatic play; these calls only have to get through piles holding
    // such values.
    game.AutoMove();
    for (SOLITAIRE_OBJECT *p : game.objects)
        game.PlayToBestPile(p);

    game.fileName = Path("saved.tsl");
    ASSERT_TRUE(game.Save());
    // Equal bytes show that neither loading, dealing nor playing corrected a stored setting. The
    // cards that moved do not matter, as the file does not hold them.
    EXPECT_EQ(Slurp(game.fileName), stored);
}
