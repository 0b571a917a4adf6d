#include <gtest/gtest.h>

#include "classic_games.h"
#include "platform/random.h"

namespace {
struct Options_ : ::testing::Test {
    OPTIONS saved = Options;
    void SetUp() override { Options.leftButtonSelectsCard = false; }
    void TearDown() override { Options = saved; }
};
using Klondike = Options_;
using FreeCell = Options_;
using Canfield = Options_;

int TotalCards(const SOLITAIRE_GAME &game)
{
    int n = 0;
    for (SOLITAIRE_OBJECT *p : game.objects)
        n += p->Count();
    return n;
}

// Every foundation holds its suit from the Ace up to the given rank.
template <int N>
void BuildFoundations(FOUNDATION *(&foundations)[N], int upTo, int firstRank = RANK_ACE)
{
    for (int s = 0; s < N; ++s) {
        foundations[s]->cards.clear();
        for (int r = firstRank, i = 0; i < upTo; ++i, r = (r + 1) % RANK_COUNT)
            foundations[s]->cards.push_front(CARD{r, s, true, false});
    }
}
} // namespace

TEST_F(Klondike, DealsAndPlaysByItsRules)
{
    SeedRandom(11);
    KLONDIKE k;
    k.game.Deal();
    EXPECT_EQ(TotalCards(k.game), 52);
    EXPECT_EQ(k.stock->Count(), 24);
    EXPECT_EQ(k.tableaus[6]->Count(), 7);

    // the stock turns one card to the waste
    EXPECT_TRUE(k.game.MoveCards(k.stock, k.stock, 0, 0));
    EXPECT_EQ(k.waste->Count(), 1);
    EXPECT_TRUE(k.waste->cards.front().faceUp);

    // prepared: a red 7 on a black 8, a black 6 on top of a second tableau
    k.tableaus[0]->cards = Cards("7H");
    k.tableaus[1]->cards = Cards("8S 9d");
    k.tableaus[2]->cards = Cards("6C 2h");
    EXPECT_FALSE(k.game.MoveCards(k.tableaus[0], k.tableaus[2], 0, 0)); // 7 on a 6: refused
    EXPECT_TRUE(k.game.MoveCards(k.tableaus[0], k.tableaus[1], 0, 0));
    EXPECT_EQ(Codes(k.tableaus[1]), "7H 8S 9d");
    EXPECT_TRUE(k.tableaus[0]->IsEmpty());
    EXPECT_FALSE(k.game.MoveCards(k.tableaus[2], k.tableaus[0], 1, 0)); // only a King fills a space
    EXPECT_TRUE(k.game.MoveCards(k.tableaus[2], k.tableaus[1], 1, 0));
    EXPECT_EQ(Codes(k.tableaus[2]), "2H"); // the card beneath turns up
    // a waste takes nothing but stock cards
    EXPECT_FALSE(k.game.MoveCards(k.tableaus[2], k.waste, 0, 0));
}

TEST_F(Klondike, IsWonFromAPreparedPosition)
{
    KLONDIKE k;
    for (SOLITAIRE_OBJECT *p : k.game.objects)
        p->cards.clear();
    BuildFoundations(k.foundations, 11); // Ace to Jack of each suit
    k.tableaus[0]->cards = Cards("QS KH");
    k.tableaus[1]->cards = Cards("QH KS");
    k.tableaus[2]->cards = Cards("KD QC");
    k.stock->cards = Cards("kc");
    k.waste->cards = Cards("QD");
    EXPECT_FALSE(k.game.IsWon());
    EXPECT_TRUE(k.game.PlayToBestPile(k.waste)); // the Queen goes home, not to a tableau
    EXPECT_EQ(Codes(k.foundations[3]).substr(0, 2), "QD");
    EXPECT_TRUE(k.game.MoveCards(k.stock, k.stock, 0, 0));
    EXPECT_TRUE(k.game.AutoMove());
    EXPECT_TRUE(k.game.IsWon());
    EXPECT_EQ(k.game.Score(), 52);
}

TEST_F(FreeCell, DealsAndUsesItsCells)
{
    SeedRandom(12);
    FREECELL f;
    f.game.Deal();
    EXPECT_EQ(TotalCards(f.game), 52);
    EXPECT_EQ(f.tableaus[0]->Count(), 7);
    EXPECT_EQ(f.tableaus[7]->Count(), 6);
    for (TABLEAU *t : f.tableaus)
        for (const CARD &c : t->cards)
            EXPECT_TRUE(c.faceUp);

    f.tableaus[0]->cards = Cards("5H 6S");
    f.tableaus[1]->cards = Cards("7D");
    EXPECT_FALSE(f.game.MoveCards(f.tableaus[0], f.tableaus[1], 1, 0)); // one card at a time: 5H on 7D no
    EXPECT_TRUE(f.game.MoveCards(f.tableaus[0], f.cells[0], 1, 0));
    EXPECT_FALSE(f.game.MoveCards(f.tableaus[0], f.cells[0], 0, 0)); // a cell holds one card
    EXPECT_TRUE(f.game.MoveCards(f.tableaus[0], f.tableaus[1], 0, 0)); // 6S on 7D
    EXPECT_FALSE(f.game.MoveCards(f.cells[0], f.cells[1], 0, 0)); // a cell gives to no cell
    EXPECT_TRUE(f.game.MoveCards(f.cells[0], f.tableaus[1], 0, 0)); // 5H on 6S
    EXPECT_EQ(Codes(f.tableaus[1]), "5H 6S 7D");
}

TEST_F(FreeCell, IsWonFromAPreparedPosition)
{
    FREECELL f;
    BuildFoundations(f.foundations, 11);
    // the Kings lie over the Queens: they must wait in the cells
    f.tableaus[0]->cards = Cards("KH QH");
    f.tableaus[1]->cards = Cards("KS QS");
    f.tableaus[2]->cards = Cards("KC QC");
    f.tableaus[3]->cards = Cards("KD QD");
    EXPECT_FALSE(f.game.AutoMove());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(f.game.MoveCards(f.tableaus[i], f.cells[i], 0, 0));
    EXPECT_TRUE(f.game.AutoMove());
    EXPECT_TRUE(f.game.IsWon());
    // and every move of it can be taken back
    while (f.game.Undo()) {
    }
    EXPECT_EQ(Codes(f.tableaus[0]), "KH QH");
    EXPECT_EQ(f.game.Score(), 44);
}

TEST_F(Canfield, TheFirstCardSetsTheFoundationsRank)
{
    SeedRandom(13);
    CANFIELD c;
    c.game.Deal();
    EXPECT_EQ(TotalCards(c.game), 52);
    EXPECT_EQ(c.reserve->Count(), 13);
    EXPECT_TRUE(c.reserve->cards.front().faceUp);
    EXPECT_FALSE(c.reserve->cards[1].faceUp);
    ASSERT_EQ(c.foundations[0]->Count(), 1);
    const int base = c.foundations[0]->cards.front().rank;
    EXPECT_EQ(FoundationFirstCard.rank, base);

    // an empty foundation takes the base rank in any suit, nothing else
    CARD_LIST other{CARD{(base + 1) % 13, SUIT_HEARTS, true, false}};
    CARD_LIST same{CARD{base, SUIT_HEARTS, true, false}};
    EXPECT_FALSE(c.foundations[1]->CanAccept(other, c.game.objects));
    EXPECT_TRUE(c.foundations[1]->CanAccept(same, c.game.objects));

    // an empty tableau is filled from the reserve while the reserve holds cards
    c.tableaus[0]->cards.clear();
    c.waste->cards = Cards("9C");
    EXPECT_FALSE(c.game.MoveCards(c.waste, c.tableaus[0], 0, 0));
    EXPECT_TRUE(c.game.MoveCards(c.reserve, c.tableaus[0], 0, 0));
    EXPECT_TRUE(c.reserve->cards.front().faceUp); // the next reserve card turns up
}

TEST_F(Canfield, IsWonFromAPreparedPosition)
{
    CANFIELD c;
    // foundations from the 5 round the corner to the 3; the 4s wait in the reserve
    BuildFoundations(c.foundations, 12, RANK_5);
    c.reserve->cards = Cards("4S 4h 4c 4d");
    EXPECT_TRUE(c.game.AutoMove());
    EXPECT_TRUE(c.reserve->IsEmpty());
    EXPECT_TRUE(c.game.IsWon());
    EXPECT_EQ(c.game.undoList.Count(), 4);
}
