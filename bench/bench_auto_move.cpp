// Auto Move on big boards: after a deal on boards of many piles, and taking every card home in
// games of many decks. Only the Auto Move itself is timed; building and dealing are not.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/foundation.h"
#include "engine/solitaire_game.h"
#include "engine/stock.h"
#include "engine/tableau.h"
#include "platform/random.h"
#include "game_builder.h"

namespace {

using CLOCK = std::chrono::steady_clock;

// A board of `piles` piles: a stock, four foundations and tableaus of one face-up card each,
// with as many decks as the tableaus need.
struct MANY_PILES {
    SOLITAIRE_GAME game;

    explicit MANY_PILES(int piles)
    {
        const int tableaus = piles - 5;
        game.deck.SetNumberOfDecks(tableaus / 52 + 1);
        AddPile<STOCK>(game, 10, 10);
        for (int i = 0; i < 4; ++i)
            AddPile<FOUNDATION>(game, 90 + 80 * i, 10);
        for (int i = 0; i < tableaus; ++i)
            AddTableau(game, 10 + 80 * (i % 40), 130 + 20 * (i / 40), 0, 1);
    }
};

void AutoMoveAfterADeal(benchmark::State &state)
{
    SeedRandom(17);
    MANY_PILES board(int(state.range(0)));
    for (auto _ : state) {
        board.game.Deal();
        const CLOCK::time_point start = CLOCK::now();
        benchmark::DoNotOptimize(board.game.AutoMove());
        state.SetIterationTime(std::chrono::duration<double>(CLOCK::now() - start).count());
    }
    state.counters["piles"] = double(board.game.objects.Count());
}
BENCHMARK(AutoMoveAfterADeal)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A game of `decks` decks laid out as solved: a foundation for each suit of each deck, and a
// tableau for each of them holding that suit from the Ace on top to the King at the bottom, so
// that Auto Move takes every card home. Every card looks for the first foundation in board
// order that takes it, so each move scans a number of foundations that grows with the decks.
struct FOUNDATION_PER_SUIT_AND_DECK {
    SOLITAIRE_GAME game;
    std::vector<TABLEAU *> tableaus;
    std::vector<FOUNDATION *> foundations;

    explicit FOUNDATION_PER_SUIT_AND_DECK(int decks)
    {
        game.deck.SetNumberOfDecks(decks);
        for (int i = 0; i < 4 * decks; ++i) {
            foundations.push_back(AddPile<FOUNDATION>(game, 10 + 80 * (i % 16), 10 + 120 * (i / 16)));
            tableaus.push_back(AddTableau(game, 10 + 80 * (i % 16), 1000 + 120 * (i / 16), 0, 0));
        }
    }

    void Lay()
    {
        game.ResetPlayState();
        game.undoList.clear();
        for (FOUNDATION *f : foundations)
            f->cards.clear();
        for (std::size_t i = 0; i < tableaus.size(); ++i) {
            CARD_LIST &cards = tableaus[i]->cards;
            cards.clear();
            for (int rank = RANK_ACE; rank <= RANK_KING; ++rank)
                cards.push_back(CARD{rank, int(i % 4), true, false});
        }
    }
};

// The classic shape: four foundations building up in suit round the corner with no size limit,
// so that each takes its suit of every deck, and a tableau for each suit holding all of its cards in the
// order they go home (Ace on top, the King of the last deck at the bottom).
struct FOUR_FOUNDATIONS {
    SOLITAIRE_GAME game;
    std::vector<TABLEAU *> tableaus;
    std::vector<FOUNDATION *> foundations;
    int decks;

    explicit FOUR_FOUNDATIONS(int decks) : decks(decks)
    {
        game.deck.SetNumberOfDecks(decks);
        for (int i = 0; i < 4; ++i) {
            FOUNDATION *f = AddPile<FOUNDATION>(game, 10 + 80 * i, 10);
            f->buildSequence.circular = true;
            f->limitSize = false;
            foundations.push_back(f);
        }
        for (int i = 0; i < 4; ++i)
            tableaus.push_back(AddTableau(game, 10 + 80 * i, 130, 0, 0));
    }

    void Lay()
    {
        game.ResetPlayState();
        game.undoList.clear();
        for (FOUNDATION *f : foundations)
            f->cards.clear();
        for (int suit = 0; suit < 4; ++suit) {
            CARD_LIST &cards = tableaus[suit]->cards;
            cards.clear();
            for (int deck = 0; deck < decks; ++deck)
                for (int rank = RANK_ACE; rank <= RANK_KING; ++rank)
                    cards.push_back(CARD{rank, suit, true, false});
        }
    }
};

template <class BOARD>
void AutoMoveAllHome(benchmark::State &state)
{
    const int decks = int(state.range(0));
    BOARD board(decks);
    for (auto _ : state) {
        board.Lay();
        const CLOCK::time_point start = CLOCK::now();
        benchmark::DoNotOptimize(board.game.AutoMove());
        state.SetIterationTime(std::chrono::duration<double>(CLOCK::now() - start).count());
        if (board.game.CountCards(KIND_FOUNDATION) != 52 * decks) {
            state.SkipWithError("not every card went home");
            break;
        }
    }
}
BENCHMARK_TEMPLATE(AutoMoveAllHome, FOUR_FOUNDATIONS)
    ->Name("AutoMoveAllHome")
    ->Arg(1)->Arg(8)->Arg(32)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(AutoMoveAllHome, FOUNDATION_PER_SUIT_AND_DECK)
    ->Name("AutoMoveAllHomeFoundationPerSuitAndDeck")
    ->Arg(1)->Arg(8)->Arg(32)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
