// Loading a game file, as Choose Game and each tourney game do: from the disk, and the reading
// alone from bytes already in memory.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "engine/binary_file.h"
#include "game_builder.h"
#include "engine/foundation.h"
#include "engine/reserve.h"
#include "engine/solitaire_game.h"
#include "engine/stock.h"
#include "engine/tableau.h"
#include "engine/waste.h"

namespace {

// The file of a large two-deck game: a stock, a waste, eight foundations, four reserves and ten
// tableaus with deal rules and a move rule of their own.
std::string TwoDeckGameFile()
{
    SOLITAIRE_GAME game;
    game.description = "Two-deck benchmark game";
    game.rulesHelpFile = "RULES.HLP";
    game.rulesHelpEntry = "Benchmark";
    game.deck.SetNumberOfDecks(2);
    AddPile<STOCK>(game, 10, 10);
    AddPile<WASTE>(game, 90, 10);
    for (int i = 0; i < 8; ++i)
        AddPile<FOUNDATION>(game, 250 + 80 * i, 10);
    for (int i = 0; i < 4; ++i)
        AddPile<RESERVE>(game, 10, 130 + 110 * i);
    for (int i = 0; i < 10; ++i) {
        TABLEAU *t = AddPile<TABLEAU>(game, 90 + 80 * i, 130);
        t->moveSameAsBuild = false;
        t->dealList.items = {DEAL_OBJECT(3, ANY_CARD, DEAL_CARDS_DOWN), DEAL_OBJECT(1, ANY_CARD, DEAL_CARDS_UP)};
    }
    BINARY_FILE out;
    game.Write(out);
    return out.Written();
}

void BM_LoadGameFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.tsl");
    const std::string bytes = TwoDeckGameFile();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
            state.SkipWithError("cannot write the game file");
            return;
        }
    }
    const std::string name = QFile::encodeName(path).toStdString();
    for (auto _ : state) {
        SOLITAIRE_GAME game;
        bool loaded = game.Load(name);
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(BM_LoadGameFile);

void BM_ReadGameBytes(benchmark::State &state)
{
    const std::string bytes = TwoDeckGameFile();
    for (auto _ : state) {
        SOLITAIRE_GAME game;
        SIZED_INT_BINARY_FILE file;
        file.OpenBytes(bytes);
        bool loaded = game.Read(file);
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(BM_ReadGameBytes);

} // namespace

BENCHMARK_MAIN();
