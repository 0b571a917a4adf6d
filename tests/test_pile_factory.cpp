/*
 * Checks how piles are created by kind code and duplicated from an existing pile. The kind table
 * drives the first tests: a created pile is compared with a default one built directly, and a
 * clone with a source whose settings were varied first. Failures are read from a recording message
 * sink, which must stay empty when creation or cloning succeeds. The last test follows a clone
 * from the game it was copied from into another one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/options.h"
#include "engine/pile_factory.h"
#include "engine/pile_kinds.h"
#include "engine/solitaire_game.h"
#include "game_builder.h"
#include "pile_kinds.h"
#include "platform/messages.h"
#include "test_pile.h"

namespace {
// Runs a test at a scale other than 100 %, so that scaling shows.
struct PileFactoryTest : ::testing::Test {
    // Member initialisers run before SetUp, so this holds the scale from before the test changed
    // it.
    float savedScale = Options.scale;
    RECORDING_MESSAGE_SINK sink;
    SOLITAIRE_GAME game;

    void SetUp() override { Options.scale = 1.5f; }
    void TearDown() override { Options.scale = savedScale; }
};
} // namespace

TEST_F(PileFactoryTest, MakesEachKindWithItsDefaultsSizedAndScaledForTheGame)
{
    for (const KIND_CASE &k : PileKinds()) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<SOLITAIRE_OBJECT> pile = CreateObject(&game, k.kind);
        ASSERT_NE(pile, nullptr);
        EXPECT_EQ(pile->Kind(), k.kind);
        EXPECT_EQ(pile->KindName(), k.name);
        EXPECT_EQ(pile->game, &game);

        std::unique_ptr<SOLITAIRE_OBJECT> fresh = k.make();
        EXPECT_EQ(k.settings(*pile), k.settings(*fresh));
        EXPECT_EQ(pile->dealList, fresh->dealList);
        // The expected rectangle is built by hand: size from the kind's defaults first, then the
        // fixture's scale of 1.5. Comparing whole locations therefore also covers the scaled
        // fields.
        fresh->RecalcSize();
        fresh->location.SetScale(1.5f);
        EXPECT_EQ(pile->location, fresh->location);
        EXPECT_EQ(pile->location.x, -1);
        EXPECT_EQ(pile->location.y, -1);
        EXPECT_EQ(pile->location.scale, 1.5f);
        EXPECT_TRUE(pile->IsEmpty());
    }
    EXPECT_TRUE(game.objects.empty()); // the caller places the pile
    EXPECT_TRUE(sink.messages.empty());
}

// The tests' kinds are the kinds of the program's table, each once, and each row is found by
// its code; the codes of no kind find none.
TEST_F(PileFactoryTest, TheTestsCoverEveryKindOfTheTable)
{
    // Equal sizes, plus exactly one test case per row below, leave no room for a test kind outside
    // the table. The pointer comparison also rules out two rows sharing a code, since the lookup
    // could return only one of them.
    ASSERT_EQ(PileKinds().size(), std::size(PILE_KINDS));
    for (const PILE_KIND &row : PILE_KINDS) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FindPileKind(row.code), &row);
        EXPECT_EQ(std::count_if(PileKinds().begin(), PileKinds().end(),
                                [&row](const KIND_CASE &k) { return k.kind == row.code; }),
                  1);
    }
    for (const int code : {int(KIND_NONE), int(KIND_COUNT), -1, 127})
        EXPECT_EQ(FindPileKind(code), nullptr) << code;
}

TEST_F(PileFactoryTest, ACodeOfNoKindMakesNothingAndSaysSo)
{
    // The caption is "#" and the code as a signed decimal number: 200 held in a signed 8-bit char
    // is 200 - 256 = -56.
    const struct {
        char code;
        std::string caption;
    } cases[] = {{0, "#0"},
                 {CODE_OF_NO_KIND, "#" + std::to_string(CODE_OF_NO_KIND)},
                 {static_cast<char>(200), "#-56"},
                 {-1, "#-1"},
                 {127, "#127"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        // Cleared for each case, so that the count of one below belongs to this call alone.
        sink.messages.clear();
        EXPECT_EQ(CreateObject(&game, c.code), nullptr);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Couldn't make new object");
        EXPECT_EQ(sink.messages[0].caption, c.caption);
        EXPECT_EQ(sink.messages[0].buttons, BUTTONS_OK);
    }
}

TEST_F(PileFactoryTest, ACloneCopiesEverySettingButNoCards)
{
    for (const KIND_CASE &k : PileKinds()) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<SOLITAIRE_OBJECT> source = VariedPile(k, 40, 60);
        source->game = &game;
        // A rectangle no recomputation would give: the clone keeps it as it stands.
        source->location.SetSize(333, 222);
        // Differs from the 1.5 in Options, so a clone rescaled to the current setting would fail
        // the location comparison.
        source->location.SetScale(0.75f);
        source->cards = Cards("AS 2H 3c");
        source->SetDirty(true, -1);

        std::unique_ptr<SOLITAIRE_OBJECT> copy = Clone(source.get());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Kind(), k.kind);
        EXPECT_EQ(k.settings(*copy), k.settings(*source));
        // Without this, a source left at its defaults would let a clone that copied nothing pass
        // the check above.
        EXPECT_NE(k.settings(*copy), k.settings(*k.make())); // the varied values really travelled
        EXPECT_EQ(BaseSettings(*copy), BaseSettings(*source));
        EXPECT_EQ(copy->location, source->location);
        EXPECT_EQ(copy->dealList, source->dealList);
        EXPECT_EQ(copy->game, &game);
        EXPECT_TRUE(copy->IsEmpty());
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(PileFactoryTest, APileOfNoKnownKindIsNotDuplicated)
{
    // TEST_PILE reports whatever code its kind field holds, so it can pose as a pile the table
    // doesn't know.
    TEST_PILE none;
    none.kind = KIND_NONE;
    TEST_PILE beyond;
    beyond.kind = CODE_OF_NO_KIND;
    const SOLITAIRE_OBJECT *const piles[] = {&none, &beyond, nullptr};
    for (const SOLITAIRE_OBJECT *pile : piles) {
        sink.messages.clear();
        EXPECT_EQ(Clone(pile), nullptr);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Couldn't Duplicate object");
        EXPECT_EQ(sink.messages[0].caption, "");
    }
}

TEST_F(PileFactoryTest, AClonePlacedInAnotherGameBelongsToThatGame)
{
    // Held by pointer so that the game can be destroyed halfway through the test.
    auto other = std::make_unique<SOLITAIRE_GAME>();
    TABLEAU *source = AddPile<TABLEAU>(*other, 10, 10);
    std::unique_ptr<SOLITAIRE_OBJECT> copy = Clone(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->game, other.get());
    // The game it was copied from is replaced; the copy, pasted into the new one, is its own.
    other.reset();
    // Until this call the copy still points at the destroyed game, so its game must not be
    // followed before then. The move empties copy, which is why the checks go through the returned
    // pointer.
    SOLITAIRE_OBJECT *placed = game.AddObject(std::move(copy));
    EXPECT_EQ(placed->game, &game);
    EXPECT_EQ(game.objects.back(), placed);
}
