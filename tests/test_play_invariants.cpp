#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "classic_games.h"
#include "engine/card_picker.h"
#include "engine/collector.h"
#include "engine/discarder.h"
#include "engine/draw_card.h"
#include "engine/popper.h"
#include "engine/pyramid.h"
#include "engine/row_column.h"
#include "platform/random.h"

namespace {
// Everything a player can see of a game: every pile's cards in order with their faces and
// selection marks, and the cards the discarding piles took out of play.
std::vector<std::string> Position(const SOLITAIRE_GAME &game)
{
    std::vector<std::string> piles;
    for (SOLITAIRE_OBJECT *p : game.objects) {
        std::string s = Codes(p);
        for (const CARD &c : p->cards)
            s += c.selected ? '*' : '.';
        piles.push_back(s);
    }
    piles.push_back(Codes(game.playState.DiscardedCards));
    piles.push_back(Codes(game.playState.PyramidDiscards));
    return piles;
}

std::map<std::pair<int, int>, int> Census(const SOLITAIRE_GAME &game)
{
    std::map<std::pair<int, int>, int> seen;
    for (SOLITAIRE_OBJECT *p : game.objects)
        for (const CARD &c : p->cards)
            if (!c.IsBlank())
                ++seen[{c.rank, c.suit}];
    for (const CARD_LIST *outOfPlay : {&game.playState.DiscardedCards, &game.playState.PyramidDiscards})
        for (const CARD &c : *outOfPlay)
            ++seen[{c.rank, c.suit}];
    return seen;
}

// The two positions differ at most in selection marks that were cleared.
bool OnlyMarksCleared(const std::vector<std::string> &before, const std::vector<std::string> &after)
{
    if (before.size() != after.size())
        return false;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].size() != after[i].size())
            return false;
        for (std::size_t j = 0; j < before[i].size(); ++j)
            if (before[i][j] != after[i][j] && !(before[i][j] == '*' && after[i][j] == '.'))
                return false;
    }
    return true;
}

// Random play with a fixed seed: drags between random piles and positions, clicks, right-clicks,
// Auto Move and undos. After every action the dealt cards are all there; a refused action
// changes nothing; undoing everything gives back the deal.
void PlayAtRandom(SOLITAIRE_GAME &game, unsigned seed, int actions,
                  const std::function<void(const SOLITAIRE_GAME &, int)> &check = {})
{
    SeedRandom(seed);
    game.Deal();
    const auto dealt = Position(game);
    const auto cards = Census(game);
    std::mt19937 pick(seed);
    auto anyPile = [&] { return game.objects.At(int(pick() % unsigned(game.objects.Count()))); };
    // Mostly the position of the top card (as a press on a fan's outermost card gives), else any.
    auto anyPos = [&](SOLITAIRE_OBJECT *p) {
        const int n = std::max(1, p->Count());
        if (pick() % 2 == 0)
            return p->IsCellPile() || p->allCardsAvailable ? 0 : n - 1;
        return int(pick() % unsigned(n + 1));
    };
    auto anySource = [&] {
        for (int tries = 0; tries < 20; ++tries)
            if (SOLITAIRE_OBJECT *p = anyPile(); !p->IsEmpty())
                return p;
        return anyPile();
    };

    int changes = 0;
    for (int i = 0; i < actions; ++i) {
        const auto before = Position(game);
        const int steps = game.undoList.Count();
        bool changed = false;
        const unsigned action = pick() % 10;
        switch (action) {
        case 0:
            changed = game.AutoMove();
            break;
        case 1:
            changed = game.Undo();
            break;
        case 2: {
            SOLITAIRE_OBJECT *p = anyPile();
            changed = game.PlayToBestPile(p);
            break;
        }
        case 3: {
            SOLITAIRE_OBJECT *p = pick() % 2 ? game.objects.At(0) : anyPile(); // the stock, or any pile
            int pos = anyPos(p);
            changed = game.MoveCards(p, p, pos, pos);
            break;
        }
        default: {
            SOLITAIRE_OBJECT *from = anySource(), *to = anyPile();
            changed = game.MoveCards(from, to, anyPos(from), anyPos(to));
            break;
        }
        }
        changes += changed;
        ASSERT_EQ(Census(game), cards) << "cards appeared or vanished at action " << i;
        if (check) {
            ASSERT_NO_FATAL_FAILURE(check(game, i));
        }
        if (!changed && action == 1) {
            // Undo with nothing to undo still drops a pending discard selection, and its marks.
            ASSERT_TRUE(game.selection.empty());
            ASSERT_TRUE(OnlyMarksCleared(before, Position(game))) << "a refused undo changed the board at " << i;
            ASSERT_EQ(game.undoList.Count(), steps);
        } else if (!changed) {
            ASSERT_EQ(Position(game), before) << "a refused action changed the board at " << i;
            ASSERT_EQ(game.undoList.Count(), steps) << "a refused action changed the history at " << i;
        }
    }
    EXPECT_GT(changes, actions / 20) << "the random play hardly moved anything";
    while (game.Undo()) {
    }
    EXPECT_EQ(Position(game), dealt);
}
} // namespace

TEST(PlayInvariants, Klondike)
{
    OPTIONS saved = Options;
    for (bool selectsCard : {false, true}) {
        Options.leftButtonSelectsCard = selectsCard;
        for (unsigned seed : {1u, 2u, 3u}) {
            KLONDIKE k;
            PlayAtRandom(k.game, seed, 1500);
        }
    }
    Options = saved;
}

TEST(PlayInvariants, FreeCell)
{
    for (unsigned seed : {4u, 5u}) {
        FREECELL f;
        PlayAtRandom(f.game, seed, 1500);
    }
}

TEST(PlayInvariants, Canfield)
{
    for (unsigned seed : {6u, 7u}) {
        CANFIELD c;
        c.game.mustPlayFromStock = seed == 7u;
        PlayAtRandom(c.game, seed, 1500);
    }
}

namespace {
// The view-pile dialog answered at random: mostly a card of the pile, now and then none.
struct RANDOM_PICKER : CARD_PICKER {
    std::mt19937 pick;
    explicit RANDOM_PICKER(unsigned seed) : pick(seed) { SetCardPicker(this); }
    ~RANDOM_PICKER() override { SetCardPicker(nullptr); }
    int PickCard(const CARD_LIST &cards) override
    {
        return pick() % 5 == 0 ? -1 : int(pick() % unsigned(cards.Count()));
    }
};

// Two decks: a stock that turns into four rows (built up in suit from the Ace, gaps left after
// each deal) and into a tableau, a draw pile, two poppers and two collectors.
struct ROW_GAME {
    SOLITAIRE_GAME game;

    explicit ROW_GAME(int dealFrom)
    {
        game.deck.SetNumberOfDecks(2);
        STOCK *stock = AddPile<STOCK>(game, 10, 10);
        stock->turnTo = TURN_TO_TABLEAU;
        for (int i = 0; i < 4; ++i) {
            ROW_COLUMN *row = AddPile<ROW_COLUMN>(game, 10, 130 + 100 * i);
            row->visibleCount = 13;
            row->buildSequence = BUILD_RANKSUIT{BUILD_UP, 1, false, BUILD_SAME_SUIT};
            row->spacesLeft = 1 + i % 2;
            row->dealFrom = std::uint8_t(dealFrom);
            row->anyCardToEmpty = i == 3;
            row->RecalcSize();
        }
        AddTableau(game, 90, 10, 2, 1);
        AddPile<DRAW_CARD>(game, 170, 10)->maxDraws = 3;
        AddPile<POPPER>(game, 250, 10);
        POPPER *kings = AddPile<POPPER>(game, 330, 10);
        kings->rankToAccept = RANK_KING;
        kings->numberToAccept = 5;
        AddPile<COLLECTOR>(game, 410, 10);
        COLLECTOR *byRank = AddPile<COLLECTOR>(game, 490, 10);
        byRank->bySuit = false;
        byRank->byRank = true;
        byRank->anyRankStart = true;
        byRank->dropCondition = COLLECT_ANY;
    }
};
} // namespace

TEST(PlayInvariants, RowsDrawPilePoppersAndCollectors)
{
    for (int dealFrom : {int(DEAL_FROM_LEFT_TOP), int(DEAL_FROM_RIGHT_BOTTOM)}) {
        for (unsigned seed : {8u, 9u}) {
            RANDOM_PICKER picker(seed);
            ROW_GAME g(dealFrom);
            PlayAtRandom(g.game, seed, 1500);
        }
    }
}

namespace {
// Pairs of 13 leave play together, a King by itself.
void Thirteens(DISCARDER *d)
{
    const BUILD_RANKSUIT anyRank{BUILD_ANY_RANK, 1, false, BUILD_ANY_SUIT};
    d->rules.items = {DISCARD_RULE(DISCARD_N_ADD_TO_SUM, 2, 13, ANY_CARD, anyRank, true),
                      DISCARD_RULE(DISCARD_N_ADD_TO_SUM, 1, 13, ANY_CARD, anyRank, false)};
}
} // namespace

TEST(PlayInvariants, DiscardersSelectedAcrossPiles)
{
    for (unsigned seed : {10u, 11u}) {
        SOLITAIRE_GAME game;
        STOCK *stock = AddPile<STOCK>(game, 10, 10);
        stock->turnTo = TURN_TO_TABLEAU;
        for (int i = 0; i < 5; ++i) {
            DISCARDER *d = AddPile<DISCARDER>(game, 90 + 80 * i, 10);
            if (i < 4)
                Thirteens(d); // the last keeps the smaller-in-suit pairs
            d->canPlayToEmpty = i != 1;
            d->holdsDiscards = i == 0;
        }
        AddTableau(game, 10, 200, 0, 3); // somewhere to drag selected cards away to
        PlayAtRandom(game, seed, 1500);
    }
}

TEST(PlayInvariants, PyramidWithStockWasteAndDiscarder)
{
    for (unsigned seed : {12u, 13u}) {
        SOLITAIRE_GAME game;
        AddPile<STOCK>(game, 10, 10);
        AddPile<WASTE>(game, 90, 10);
        PYRAMID *pyramid = AddPile<PYRAMID>(game, 200, 10);
        pyramid->visibleCount = 4;
        pyramid->grow = GROW_PYRAMID_POINT_UP;
        pyramid->holdsDiscards = true;
        pyramid->RecalcSize();
        Thirteens(AddPile<DISCARDER>(game, 10, 300));
        PYRAMID *anyPair = AddPile<PYRAMID>(game, 700, 10); // takes any card, keeps its own
        anyPair->discardBoth = false;
        anyPair->pairRankRelation = PAIR_ANY_RANK;
        PlayAtRandom(game, seed, 1500);
    }
}

namespace {
// One pile of every kind, each laid out at random as fanned, as a grid or as a pyramid, with
// settings that let cards flow between them.
struct CELL_GAME {
    SOLITAIRE_GAME game;

    explicit CELL_GAME(unsigned seed)
    {
        std::mt19937 pick(seed);
        game.deck.SetNumberOfDecks(2);
        STOCK *stock = AddPile<STOCK>(game, 10, 10);
        stock->turnTo = std::uint8_t(pick() % 3);
        stock->topCardAvailable = pick() % 2;
        stock->numberToTurn = 2;
        AddPile<WASTE>(game, 90, 10);
        AddPile<FOUNDATION>(game, 170, 10);
        FOUNDATION *down = AddPile<FOUNDATION>(game, 250, 10);
        down->buildSequence.rankRelation = BUILD_DOWN;
        AddTableau(game, 330, 10, 2, 2)->moveWholePile = pick() % 2;
        TABLEAU *any = AddTableau(game, 410, 10, 0, 3);
        any->emptySpaceRule = EMPTY_ANY_CARD;
        any->buildSequence = BUILD_RANKSUIT{BUILD_ADJACENT, 1, true, BUILD_ANY_SUIT};
        AddPile<RESERVE>(game, 490, 10)->canPlayTo = true;
        AddPile<HOLD>(game, 570, 10)->dealList.items.emplace_back(3, ANY_CARD, DEAL_CARDS_UP);
        AddPile<DRAW_CARD>(game, 650, 10)->maxDraws = 5;
        COLLECTOR *collector = AddPile<COLLECTOR>(game, 730, 10);
        collector->dealList.items.emplace_back(2, ANY_CARD, DEAL_CARDS_UP);
        collector->dropCondition = COLLECT_ANY;
        AddPile<POPPER>(game, 810, 10);
        ROW_COLUMN *row = AddPile<ROW_COLUMN>(game, 10, 300);
        row->visibleCount = 6;
        row->anyCardToEmpty = true;
        DISCARDER *discarder = AddPile<DISCARDER>(game, 10, 400);
        Thirteens(discarder);
        discarder->holdsDiscards = true;
        PYRAMID *pyramid = AddPile<PYRAMID>(game, 300, 400);
        pyramid->holdsDiscards = true;
        for (SOLITAIRE_OBJECT *p : game.objects) {
            switch (pick() % 3) {
            case 0:
                p->overlapped = false;
                break;
            case 1:
                p->grow = std::uint8_t(pick() % 2 ? GROW_PYRAMID_POINT_DOWN : GROW_PYRAMID_POINT_UP);
                break;
            default:
                break;
            }
            if (p->IsCellPile() && p->Kind() != KIND_ROW_COLUMN)
                p->visibleCount = 3;
            p->allCardsAvailable = pick() % 4 == 0;
            p->RecalcSize();
        }
    }
};

// What the piles score, from their real cards only.
long long RealScore(const SOLITAIRE_GAME &game)
{
    long long total = 0;
    for (SOLITAIRE_OBJECT *p : game.objects) {
        switch (p->Kind()) {
        case KIND_FOUNDATION:
        case KIND_COLLECTOR:
            total += std::count_if(p->cards.begin(), p->cards.end(), [](const CARD &c) { return !c.IsBlank(); });
            break;
        case KIND_POPPER:
            total += static_cast<const POPPER *>(p)->acceptedCount;
            break;
        case KIND_ROW_COLUMN:
            total += p->ScoredCards();
            break;
        case KIND_DISCARDER:
            total += static_cast<const DISCARDER *>(p)->holdsDiscards ? game.playState.DiscardedCards.Count() : 0;
            break;
        case KIND_PYRAMID:
            total += static_cast<const PYRAMID *>(p)->holdsDiscards ? game.playState.PyramidDiscards.Count() : 0;
            break;
        default:
            break;
        }
    }
    return total;
}
} // namespace

// Empty cells stay in the piles laid out as cells: no other pile, and no list of cards out of
// play, ever holds a blank, and the score counts real cards only.
TEST(PlayInvariants, PilesLaidOutAsCellsOfEveryKind)
{
    for (unsigned seed = 20; seed < 32; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RANDOM_PICKER picker(seed);
        CELL_GAME g(seed);
        PlayAtRandom(g.game, seed, 1500, [](const SOLITAIRE_GAME &game, int action) {
            for (SOLITAIRE_OBJECT *p : game.objects) {
                if (p->IsCellPile())
                    continue;
                for (const CARD &c : p->cards) {
                    ASSERT_FALSE(c.IsBlank()) << p->KindName() << " holds a blank after action " << action;
                }
            }
            ASSERT_EQ(game.Score(), RealScore(game)) << "after action " << action;
        });
    }
}
