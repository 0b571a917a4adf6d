// A full redraw of a board of 104 face-up cards on 1920 x 1080, at 100 % and 200 %, each beside
// a baseline drawn in the same run: plain QPainter copies of card-sized images at the same
// places (71 x 96 at 100 %, images sized once beforehand to 142 x 192 at 200 %), one image for
// each face as the board has. The ratio of the two times is what the card drawing adds to
// copying the cards.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "engine/card_drawing.h"
#include "engine/options.h"
#include "engine/picture_dll.h"
#include "engine/scale.h"
#include "engine/solitaire_game.h"
#include "engine/tableau.h"
#include "platform/canvas.h"
#include "platform/picture_library.h"
#include "game_builder.h"

namespace {

constexpr int BOARD_WIDTH = 1920, BOARD_HEIGHT = 1080;
constexpr int PILES = 8, CARDS_PER_PILE = 13;

// The program's card pictures in a working directory of their own.
struct PICTURES {
    QTemporaryDir dir;
    QString oldDir = QDir::currentPath();
    PICTURES()
    {
        for (const char *lib : {"DECK.DLL", "cardback.dll"})
            QFile::copy(QString(CARDWRIGHT_CARD_PICTURES_DIR) + "/" + lib, dir.filePath(lib));
        QDir::setCurrent(dir.path());
        CardBacks.Load("cardback.dll", 1);
    }
    ~PICTURES()
    {
        ReleaseCardFaceLibrary();
        CardBacks.Unload();
        QDir::setCurrent(oldDir);
    }
};

// Eight tableaus of thirteen face-up cards each, fanned down, two full decks in all, with the
// user's default drawing settings at the given scale.
struct BOARD {
    PICTURES pictures;
    OPTIONS saved = Options;
    SOLITAIRE_GAME game;
    std::vector<TABLEAU *> tableaus;
    QImage image{BOARD_WIDTH, BOARD_HEIGHT, QImage::Format_RGB32};

    explicit BOARD(int percent)
    {
        Options.scalePercent = percent;
        Options.scale = float(percent) / 100.0f;
        game.deck.SetNumberOfDecks(2);
        for (int i = 0; i < PILES; ++i) {
            TABLEAU *t = AddPile<TABLEAU>(game, 10 + 90 * i, 10);
            t->visibleCount = CARDS_PER_PILE;
            for (int rank = RANK_KING; rank >= RANK_ACE; --rank)
                t->cards.push_back(CARD{rank, i % 4, true, false});
            tableaus.push_back(t);
        }
        game.ApplyScale();
        image.fill(ToQColor(Options.backgroundColor));
    }
    ~BOARD() { Options = saved; }

    void Draw()
    {
        CANVAS canvas(image);
        game.DrawAll(canvas, true, false);
        canvas.Flush();
    }
};

// The same cards as plain copies: each card's face, sized beforehand, at the place the board
// draws it, bottom card first.
struct BLITS {
    struct PLACED {
        int x, y;
        const QImage *face;
    };
    std::map<int, QImage> faces; // one for each face on the board, already card-sized
    std::vector<PLACED> places;

    explicit BLITS(const BOARD &board)
    {
        PICTURE_LIBRARY *library = CardFaceLibrary();
        const int w = Scaled(CARD_WIDTH, Options.scale), h = Scaled(CARD_HEIGHT, Options.scale);
        const int step = std::max(1, Scaled(FAN_STEP, Options.scale));
        for (const TABLEAU *t : board.tableaus) {
            const int n = t->Count();
            for (int i = 0; i < n; ++i) {
                const CARD &card = t->cards[n - 1 - i];
                const int id = FaceBitmapId(card.rank, card.suit);
                auto face = faces.find(id);
                if (face == faces.end()) {
                    QImage picture = library->LoadBitmap(std::uint16_t(id)).convertToFormat(QImage::Format_RGB32);
                    if (picture.size() != QSize(w, h))
                        picture = picture.scaled(w, h);
                    face = faces.emplace(id, picture).first;
                }
                places.push_back({t->location.scaledX, t->location.scaledY + i * step, &face->second});
            }
        }
    }

    void Draw(QImage &image) const
    {
        QPainter p(&image);
        for (const PLACED &c : places)
            p.drawImage(c.x, c.y, *c.face);
    }
};

// The board drawing and the copies must show the same cards at the same places, or the ratio
// compares different work.
void CheckSameLayout(BOARD &board, const BLITS &blits)
{
    board.Draw();
    QImage copies(board.image.size(), QImage::Format_RGB32);
    copies.fill(Qt::black);
    blits.Draw(copies);
    QImage mask(board.image.size(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    {
        QPainter p(&mask);
        for (const BLITS::PLACED &c : blits.places)
            p.fillRect(c.x, c.y, c.face->width(), c.face->height(), Qt::white);
    }
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.pixel(x, y) == 0xFFFFFFFFu && board.image.pixel(x, y) != copies.pixel(x, y)) {
                std::fprintf(stderr, "the board and the copies differ at (%d, %d)\n", x, y);
                std::abort();
            }
}

void FullRedraw(benchmark::State &state)
{
    BOARD board(int(state.range(0)));
    board.Draw(); // loads the faces
    CheckSameLayout(board, BLITS(board));
    for (auto _ : state)
        board.Draw();
    state.counters["cards"] = PILES * CARDS_PER_PILE;
}

void PlainBlitBaseline(benchmark::State &state)
{
    BOARD board(int(state.range(0)));
    board.Draw();
    const BLITS blits(board);
    for (auto _ : state)
        blits.Draw(board.image);
    state.counters["cards"] = double(blits.places.size());
}

BENCHMARK(PlainBlitBaseline)->Name("Redraw/PlainBlitBaseline")->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullRedraw)->Name("Redraw/FullRedraw")->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
