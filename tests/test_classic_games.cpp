#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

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
using Pyramid = Options_;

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
// A stock of four cards over an empty waste, clicked through: each click turns `perClick` cards
// onto the waste, one after another, and a click on the empty stock turns the waste over into
// the stock as it was, face down. That is allowed `redeals` times; -1 stands for no limit, which
// is tried five times.
void PlaysItsStock(SOLITAIRE_GAME &game, STOCK *stock, WASTE *waste, int perClick, int redeals)
{
    stock->cards = Cards("as 2s 3s 4s");
    waste->cards.clear();
    const int rounds = redeals < 0 ? 5 : redeals;
    for (int round = 0; round <= rounds; ++round) {
        int turned = 0;
        while (stock->HoldsCards()) {
            ASSERT_TRUE(game.MoveCards(stock, stock, 0, 0));
            turned = std::min(turned + perClick, 4);
            ASSERT_EQ(waste->Count(), turned);
        }
        EXPECT_EQ(Codes(waste), "4S 3S 2S AS");
        if (round == rounds && redeals >= 0) {
            EXPECT_FALSE(game.MoveCards(stock, stock, 0, 0)) << "no redeal is left";
            EXPECT_EQ(Codes(waste), "4S 3S 2S AS");
            return;
        }
        ASSERT_TRUE(game.MoveCards(stock, stock, 0, 0)) << "redeal " << round + 1;
        EXPECT_EQ(Codes(stock), "as 2s 3s 4s");
        EXPECT_TRUE(waste->IsEmpty());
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
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(k.tableaus[i]->Count(), i + 1);
        for (int j = 0; j <= i; ++j)
            EXPECT_EQ(k.tableaus[i]->cards[j].faceUp, j == 0) << "tableau " << i << " card " << j;
    }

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
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(c.reserve->cards[i].faceUp, i == 0);
    for (TABLEAU *t : c.tableaus) {
        ASSERT_EQ(t->Count(), 1);
        EXPECT_TRUE(t->cards.front().faceUp);
    }
    EXPECT_EQ(c.stock->Count(), 34);
    EXPECT_TRUE(c.waste->IsEmpty());
    ASSERT_EQ(c.foundations[0]->Count(), 1);
    const int base = c.foundations[0]->cards.front().rank;
    EXPECT_EQ(c.game.playState.FoundationFirstCard.rank, base);

    // an empty foundation takes the base rank in any suit, nothing else
    CARD_LIST other{CARD{(base + 1) % 13, SUIT_HEARTS, true, false}};
    CARD_LIST same{CARD{base, SUIT_HEARTS, true, false}};
    EXPECT_FALSE(c.foundations[1]->CanAccept(other, c.game.objects));
    EXPECT_TRUE(c.foundations[1]->CanAccept(same, c.game.objects));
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

TEST_F(Klondike, RunsMoveWholeOrFromTheTopAndOnlyKingsFillASpace)
{
    KLONDIKE k;
    TABLEAU **t = k.tableaus;
    // the whole face-up run; the face-down card under it turns up
    t[0]->cards = Cards("5H 6S 7H 8s");
    t[1]->cards = Cards("8C");
    EXPECT_TRUE(k.game.MoveCards(t[0], t[1], 0, 0));
    EXPECT_EQ(Codes(t[1]), "5H 6S 7H 8C");
    EXPECT_EQ(Codes(t[0]), "8S");
    // the top part of a run
    t[2]->cards = Cards("7D");
    EXPECT_TRUE(k.game.MoveCards(t[1], t[2], 0, 0));
    EXPECT_EQ(Codes(t[2]), "5H 6S 7D");
    EXPECT_EQ(Codes(t[1]), "7H 8C");
    // colours alternate
    t[3]->cards = Cards("8D");
    EXPECT_FALSE(k.game.MoveCards(t[1], t[3], 0, 0));

    // an empty pile takes a King or a run whose lowest card is a King, from a tableau or the waste
    t[4]->cards = Cards("JH QS");
    EXPECT_FALSE(k.game.MoveCards(t[4], t[5], 0, 0));
    t[4]->cards = Cards("QH KS 2d");
    EXPECT_TRUE(k.game.MoveCards(t[4], t[5], 0, 0));
    EXPECT_EQ(Codes(t[5]), "QH KS");
    EXPECT_EQ(Codes(t[4]), "2D");
    k.waste->cards = Cards("KD AH");
    EXPECT_TRUE(k.game.MoveCards(k.waste, t[6], 0, 0));
    EXPECT_EQ(Codes(t[6]), "KD");

    // the waste's top card goes home, and a card on a foundation stays there
    EXPECT_TRUE(k.game.MoveCards(k.waste, k.foundations[0], 0, 0));
    t[6]->cards = Cards("2S");
    EXPECT_FALSE(k.game.MoveCards(k.foundations[0], t[6], 0, 0));
    EXPECT_EQ(Codes(k.foundations[0]), "AH");
}

TEST_F(Klondike, TurnsOneCardAtATimeAndRedealsWithoutLimit)
{
    KLONDIKE k;
    PlaysItsStock(k.game, k.stock, k.waste, 1, -1);
}

// Only a tableau's top card moves, however many cells and piles are free, in either left-button
// mode (position 0 presses the lowest card of the pile, so "Selects Card" asks for both).
TEST_F(FreeCell, ATableauGivesOnlyItsTopCardWhateverIsFree)
{
    for (bool selectsCard : {false, true}) {
        SCOPED_TRACE(selectsCard ? "Selects Card" : "Selects Pile");
        Options.leftButtonSelectsCard = selectsCard;
        FREECELL f;
        f.tableaus[0]->cards = Cards("5H 6S");
        f.tableaus[1]->cards = Cards("7D");
        EXPECT_FALSE(f.game.MoveCards(f.tableaus[0], f.tableaus[1], 0, 0));
        EXPECT_EQ(Codes(f.tableaus[0]), "5H 6S");
        EXPECT_TRUE(f.game.MoveCards(f.tableaus[0], f.tableaus[2], 0, 0));
        EXPECT_EQ(Codes(f.tableaus[2]), "5H");
        EXPECT_EQ(Codes(f.tableaus[0]), "6S");
    }
}

TEST_F(FreeCell, ACellsCardGoesHomeOrToATableauAndAnEmptyPileTakesAnyCard)
{
    FREECELL f;
    f.cells[0]->cards = Cards("9C");
    f.cells[1]->cards = Cards("AS");
    f.tableaus[0]->cards = Cards("4D");
    EXPECT_TRUE(f.game.MoveCards(f.cells[0], f.tableaus[1], 0, 0));
    EXPECT_EQ(Codes(f.tableaus[1]), "9C");
    EXPECT_TRUE(f.game.MoveCards(f.cells[1], f.foundations[0], 0, 0));
    EXPECT_TRUE(f.game.MoveCards(f.tableaus[0], f.tableaus[2], 0, 0));
    EXPECT_EQ(Codes(f.tableaus[2]), "4D");
    for (HOLD *cell : f.cells)
        EXPECT_TRUE(cell->IsEmpty());
}

// Nothing fills an emptied tableau by itself. The player fills it: from the reserve while it
// holds cards, then from the waste; never from another tableau.
TEST_F(Canfield, AnEmptyTableauIsFilledByHandFromTheReserveThenTheWaste)
{
    SeedRandom(14);
    CANFIELD c;
    c.game.Deal();
    TABLEAU **t = c.tableaus;
    t[0]->cards = Cards("5S");
    t[1]->cards = Cards("6H");
    t[2]->cards = Cards("TD");
    c.waste->cards = Cards("9C 4S");
    const std::string reserve = Codes(c.reserve);
    ASSERT_TRUE(c.game.MoveCards(t[0], t[1], 0, 0));
    EXPECT_TRUE(t[0]->IsEmpty());
    EXPECT_EQ(Codes(c.reserve), reserve);

    EXPECT_FALSE(c.game.MoveCards(c.waste, t[0], 0, 0));
    EXPECT_FALSE(c.game.MoveCards(t[1], t[0], 0, 0));
    EXPECT_FALSE(c.game.MoveCards(t[2], t[0], 0, 0));
    EXPECT_TRUE(c.game.MoveCards(c.reserve, t[0], 0, 0));
    EXPECT_EQ(Codes(t[0]), reserve.substr(0, 2));
    ASSERT_EQ(c.reserve->Count(), 12);
    EXPECT_TRUE(c.reserve->cards.front().faceUp); // the next reserve card turns up
    // the waste still plays onto a pile that holds cards
    EXPECT_TRUE(c.game.MoveCards(c.waste, t[2], 0, 0));
    EXPECT_EQ(Codes(t[2]), "9C TD");

    c.reserve->cards.clear();
    t[0]->cards.clear();
    c.waste->cards = Cards("JH");
    EXPECT_FALSE(c.game.MoveCards(t[1], t[0], 0, 0));
    EXPECT_TRUE(c.game.MoveCards(c.waste, t[0], 0, 0));
    EXPECT_EQ(Codes(t[0]), "JH");
}

TEST_F(Canfield, TheTableauBuildsDownRoundTheCornerAndMovesRuns)
{
    CANFIELD c;
    TABLEAU **t = c.tableaus;
    t[0]->cards = Cards("AS");
    t[1]->cards = Cards("KH");
    EXPECT_TRUE(c.game.MoveCards(t[1], t[0], 0, 0)); // a King on an Ace
    EXPECT_EQ(Codes(t[0]), "KH AS");
    // a whole pile, then the top part of one
    t[1]->cards = Cards("5D 6C 7D");
    t[2]->cards = Cards("8S");
    EXPECT_TRUE(c.game.MoveCards(t[1], t[2], 0, 0));
    EXPECT_EQ(Codes(t[2]), "5D 6C 7D 8S");
    t[3]->cards = Cards("7H");
    EXPECT_TRUE(c.game.MoveCards(t[2], t[3], 0, 0));
    EXPECT_EQ(Codes(t[3]), "5D 6C 7H");
    EXPECT_EQ(Codes(t[2]), "7D 8S");

    // the reserve's top card plays and the next one turns up; nothing is played to the reserve
    c.reserve->cards = Cards("QS 3h");
    EXPECT_TRUE(c.game.MoveCards(c.reserve, t[0], 0, 0));
    EXPECT_EQ(Codes(t[0]), "QS KH AS");
    EXPECT_EQ(Codes(c.reserve), "3H");
    EXPECT_FALSE(c.game.MoveCards(t[3], c.reserve, 0, 0));
    EXPECT_EQ(Codes(c.reserve), "3H");
}

TEST_F(Canfield, TurnsThreeCardsAtATimeAndRedealsWithoutLimit)
{
    CANFIELD c;
    PlaysItsStock(c.game, c.stock, c.waste, 3, -1);
}

TEST_F(Pyramid, DealsTwentyEightCardsInSevenRows)
{
    SeedRandom(15);
    PYRAMID_GAME p;
    p.game.Deal();
    ASSERT_EQ(p.pyramid->Count(), 28);
    for (int i = 0; i < 28; ++i) {
        EXPECT_TRUE(p.pyramid->cards[i].faceUp);
        EXPECT_EQ(p.pyramid->IsCovered(i), i < 21) << "cell " << i; // the seventh row lies on the rest
    }
    EXPECT_EQ(p.stock->Count(), 24);
    EXPECT_TRUE(p.waste->IsEmpty());
}

// Cells 21 to 27 are the bottom row; cell 15 lies under 21 and 22, cell 16 under 22 and 23.
TEST_F(Pyramid, UncoveredPairsMakingThirteenAndUncoveredKingsAreDiscarded)
{
    SeedRandom(16);
    PYRAMID_GAME p;
    p.game.Deal();
    PYRAMID *pyr = p.pyramid;
    const std::pair<int, const char *> placed[] = {{21, "6H"}, {22, "7S"}, {23, "8C"}, {24, "KD"},
                                                   {25, "7H"}, {15, "6D"}, {16, "KC"}};
    for (auto [cell, card] : placed)
        pyr->cards[cell] = Card(card);

    EXPECT_FALSE(p.game.MoveCards(pyr, pyr, 15, 22)); // a covered card is not dragged
    EXPECT_FALSE(p.game.MoveCards(pyr, pyr, 22, 15)); // nor paired with
    EXPECT_FALSE(p.game.MoveCards(pyr, pyr, 16, 16)); // a covered King stays
    EXPECT_FALSE(p.game.MoveCards(pyr, pyr, 21, 23)); // 6 and 8 make 14
    EXPECT_TRUE(p.game.MoveCards(pyr, pyr, 21, 22));
    EXPECT_TRUE(pyr->cards[21].IsBlank());
    EXPECT_TRUE(pyr->cards[22].IsBlank());
    EXPECT_EQ(p.game.Score(), 2);
    EXPECT_TRUE(p.game.MoveCards(pyr, pyr, 24, 24)); // a King alone, by a click
    EXPECT_EQ(p.game.Score(), 3);
    // cell 15 is uncovered now; cell 16 is still covered by cell 23
    EXPECT_TRUE(p.game.MoveCards(pyr, pyr, 15, 25));
    EXPECT_FALSE(p.game.MoveCards(pyr, pyr, 16, 16));
    EXPECT_EQ(p.game.Score(), 5);
}

// Of the stock and the waste only the waste's top card pairs, dropped on an uncovered card.
TEST_F(Pyramid, TheWastesTopCardPairsWithAnUncoveredCard)
{
    SeedRandom(17);
    PYRAMID_GAME p;
    p.game.Deal();
    PYRAMID *pyr = p.pyramid;
    pyr->cards[26] = Card("QD");
    pyr->cards[27] = Card("5S");
    p.stock->cards = Cards("ac 2c");
    p.waste->cards = Cards("8H");
    EXPECT_FALSE(p.game.MoveCards(pyr, p.waste, 27, 0)); // a pyramid card goes on no other pile
    EXPECT_FALSE(p.game.MoveCards(p.stock, pyr, 0, 26)); // the stock's Ace is not played
    EXPECT_TRUE(p.game.MoveCards(p.waste, pyr, 0, 27));
    EXPECT_TRUE(pyr->cards[27].IsBlank());
    EXPECT_TRUE(p.waste->IsEmpty());
    EXPECT_EQ(p.game.Score(), 2);

    p.waste->cards = Cards("KH");
    EXPECT_FALSE(p.game.MoveCards(p.waste, p.waste, 0, 0)); // a King on the waste stays there
    p.waste->cards = Cards("QH");
    EXPECT_FALSE(p.game.MoveCards(p.stock, p.waste, 0, 0));
    EXPECT_FALSE(p.game.MoveCards(p.waste, p.stock, 0, 0));
    EXPECT_EQ(Codes(p.waste), "QH");
    EXPECT_EQ(p.game.Score(), 2);
}

TEST_F(Pyramid, TurnsOneCardAtATimeAndRedealsTwice)
{
    PYRAMID_GAME p;
    PlaysItsStock(p.game, p.stock, p.waste, 1, 2);
}

// The stock and the waste count: a cleared pyramid with a card left over is no win.
TEST_F(Pyramid, IsWonWhenAllFiftyTwoCardsAreDiscarded)
{
    for (bool cardLeft : {false, true}) {
        SCOPED_TRACE(cardLeft ? "a card left in the waste" : "nothing left");
        PYRAMID_GAME p;
        p.pyramid->cards = CARD_LIST(28, BLANK_CARD);
        p.pyramid->cards[27] = Card("6H");
        p.waste->cards = cardLeft ? Cards("7S 5C") : Cards("7S");
        p.game.playState.PyramidDiscards = CARD_LIST(cardLeft ? 49 : 50, Card("AS"));
        EXPECT_FALSE(p.game.IsWon());
        EXPECT_TRUE(p.game.MoveCards(p.waste, p.pyramid, 0, 27));
        EXPECT_EQ(p.game.Score(), cardLeft ? 51 : 52);
        EXPECT_EQ(p.game.IsWon(), !cardLeft);
    }
}
