#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "classic_games.h"
#include "platform/random.h"

namespace {
// Everything a player can see of a game: every pile's cards in order with their faces and
// selection marks.
std::vector<std::string> Position(const SOLITAIRE_GAME &game)
{
    std::vector<std::string> piles;
    for (SOLITAIRE_OBJECT *p : game.objects) {
        std::string s = Codes(p);
        for (const CARD &c : p->cards)
            s += c.selected ? '*' : '.';
        piles.push_back(s);
    }
    return piles;
}

std::map<std::pair<int, int>, int> Census(const SOLITAIRE_GAME &game)
{
    std::map<std::pair<int, int>, int> seen;
    for (SOLITAIRE_OBJECT *p : game.objects)
        for (const CARD &c : p->cards)
            if (!c.IsBlank())
                ++seen[{c.rank, c.suit}];
    return seen;
}

// Random play with a fixed seed: drags between random piles and positions, clicks, right-clicks,
// Auto Move and undos. After every action the dealt cards are all there; a refused action
// changes nothing; undoing everything gives back the deal.
void PlayAtRandom(SOLITAIRE_GAME &game, unsigned seed, int actions)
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
        switch (pick() % 10) {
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
        if (!changed) {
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
