// What a player feels during play: dealing a two-deck game and moving cards home, one move and
// its undo, and redrawing the whole board.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "engine/card_drawing.h"
#include "engine/foundation.h"
#include "engine/options.h"
#include "engine/picture_dll.h"
#include "engine/solitaire_game.h"
#include "engine/stock.h"
#include "engine/tableau.h"
#include "engine/waste.h"
#include "platform/canvas.h"
#include "platform/random.h"
#include "game_builder.h"

namespace {

// A two-deck game in the manner of the classic double patience: a stock turning to a waste, eight
// foundations and ten tableaus of four cards, built down in alternating colours.
struct TWO_DECK_GAME {
    SOLITAIRE_GAME game;
    std::vector<TABLEAU *> tableaus;

    TWO_DECK_GAME()
    {
        game.deck.SetNumberOfDecks(2);
        AddPile<STOCK>(game, 10, 10);
        AddPile<WASTE>(game, 90, 10);
        for (int i = 0; i < 8; ++i)
            AddPile<FOUNDATION>(game, 250 + 80 * i, 10);
        for (int i = 0; i < 10; ++i) {
            TABLEAU *t = AddPile<TABLEAU>(game, 10 + 80 * i, 130);
            t->buildSequence.suitRelation = BUILD_ALTERNATING_COLOR;
            t->dealList.items = {DEAL_OBJECT(3, ANY_CARD, DEAL_CARDS_DOWN), DEAL_OBJECT(1, ANY_CARD, DEAL_CARDS_UP)};
            tableaus.push_back(t);
        }
    }
};

// The program's card pictures in a working directory of their own.
struct PICTURES {
    QTemporaryDir dir;
    QString oldDir = QDir::currentPath();
    ~PICTURES() { QDir::setCurrent(oldDir); }
    PICTURES()
    {
        for (const char *lib : {"DECK.DLL", "cardback.dll"})
            QFile::copy(QString(CARDWRIGHT_CARD_PICTURES_DIR) + "/" + lib, dir.filePath(lib));
        QDir::setCurrent(dir.path());
        CardBacks.Load("cardback.dll", 1);
    }
};

void DealAndAutoMove(benchmark::State &state)
{
    SeedRandom(1);
    TWO_DECK_GAME g;
    for (auto _ : state) {
        g.game.Deal();
        benchmark::DoNotOptimize(g.game.AutoMove());
    }
}
BENCHMARK(DealAndAutoMove);

void MoveAndUndo(benchmark::State &state)
{
    SeedRandom(2);
    TWO_DECK_GAME g;
    g.game.Deal();
    STOCK *stock = static_cast<STOCK *>(g.game.objects.At(0));
    for (auto _ : state) {
        g.game.MoveCards(stock, stock, 0, 0);
        g.game.Undo();
    }
}
BENCHMARK(MoveAndUndo);

void FullRedraw(benchmark::State &state)
{
    PICTURES pictures;
    OPTIONS saved = Options;
    Options.scale = float(state.range(0)) / 100.0f;
    Options.scalePercent = int(state.range(0));
    SeedRandom(3);
    TWO_DECK_GAME g;
    g.game.ApplyScale();
    g.game.Deal();
    QImage board(int(1100 * Options.scale), int(700 * Options.scale), QImage::Format_RGB32);
    for (auto _ : state) {
        board.fill(Qt::darkBlue);
        CANVAS canvas(board);
        g.game.DrawAll(canvas, true, false);
        canvas.Flush();
    }
    Options = saved;
    ReleaseCardFaceLibrary();
    CardBacks.Unload();
}
BENCHMARK(FullRedraw)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
