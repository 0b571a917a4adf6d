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
// that Auto Move takes every card home.
struct ALL_HOME {
    SOLITAIRE_GAME game;
    std::vector<TABLEAU *> tableaus;
    std::vector<FOUNDATION *> foundations;

    explicit ALL_HOME(int decks)
    {
        game.deck.SetNumberOfDecks(decks);
        for (int i = 0; i < 4 * decks; ++i) {
            foundations.push_back(AddPile<FOUNDATION>(game, 10 + 80 * (i % 16), 10 + 120 * (i / 16)));
            tableaus.push_back(AddTableau(game, 10 + 80 * (i % 16), 1000 + 120 * (i / 16), 0, 0));
        }
    }

    void Lay()
    {
        ResetSharedPileState();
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

void AutoMoveAllHome(benchmark::State &state)
{
    const int decks = int(state.range(0));
    ALL_HOME g(decks);
    for (auto _ : state) {
        g.Lay();
        const CLOCK::time_point start = CLOCK::now();
        benchmark::DoNotOptimize(g.game.AutoMove());
        state.SetIterationTime(std::chrono::duration<double>(CLOCK::now() - start).count());
        if (g.game.CountCards(KIND_FOUNDATION) != 52 * decks) {
            state.SkipWithError("not every card went home");
            break;
        }
    }
}
BENCHMARK(AutoMoveAllHome)->Arg(1)->Arg(8)->Arg(32)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
