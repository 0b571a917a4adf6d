// Writes the classic games that the tests build in code as game files, so that they can be
// opened with Edit > Load and played: one .tsl file per game in the directory given.
//
// Each game is laid out here to fit the board of the window it opens in: the window's first
// size is 676 x 469 outside, and a desktop frame and the menu bar take their part of that. A
// layout that leaves the board is refused, so the build fails rather than writing a game whose
// cards the window cuts off.
#include <cstdio>
#include <string>

#include <QDir>

#include "classic_games.h"

namespace {
// The board that a 676 x 469 window leaves, with room for a frame of up to 13 pixels a side and
// a title bar and menu bar of up to 56 pixels together.
constexpr int BOARD_WIDTH = 650, BOARD_HEIGHT = 400;
// Card columns: a card and a gap.
constexpr int COLUMN = 80, NARROW_COLUMN = 78;
constexpr int TOP_ROW = 10, LOWER_ROW = 120;

void Place(SOLITAIRE_OBJECT *pile, int x, int y)
{
    pile->location.SetPosition(x, y);
    pile->RecalcSize();
    pile->location.SetScale(1.0f);
}

void LayOut(KLONDIKE &k)
{
    Place(k.stock, 10, TOP_ROW);
    Place(k.waste, 90, TOP_ROW);
    for (int i = 0; i < 4; ++i)
        Place(k.foundations[i], 250 + COLUMN * i, TOP_ROW);
    for (int i = 0; i < 7; ++i)
        Place(k.tableaus[i], 10 + COLUMN * i, LOWER_ROW);
}

void LayOut(FREECELL &f)
{
    for (int i = 0; i < 4; ++i)
        Place(f.cells[i], 10 + NARROW_COLUMN * i, TOP_ROW);
    for (int i = 0; i < 4; ++i)
        Place(f.foundations[i], 330 + NARROW_COLUMN * i, TOP_ROW);
    for (int i = 0; i < 8; ++i)
        Place(f.tableaus[i], 10 + NARROW_COLUMN * i, LOWER_ROW);
}

void LayOut(CANFIELD &c)
{
    Place(c.stock, 10, TOP_ROW);
    Place(c.waste, 90, TOP_ROW);
    Place(c.reserve, 10, LOWER_ROW);
    for (int i = 0; i < 4; ++i) {
        Place(c.foundations[i], 250 + COLUMN * i, TOP_ROW);
        Place(c.tableaus[i], 250 + COLUMN * i, LOWER_ROW);
    }
}

// The pyramid is seven cards wide: the stock and the waste go to its left, one above the other.
void LayOut(PYRAMID_GAME &p)
{
    Place(p.stock, 10, TOP_ROW);
    Place(p.waste, 10, LOWER_ROW);
    Place(p.pyramid, 140, TOP_ROW);
}

bool FitsTheBoard(const SOLITAIRE_GAME &game)
{
    for (const SOLITAIRE_OBJECT *pile : game.objects) {
        const SCALED_RECT &r = pile->location;
        if (r.x < 0 || r.y < 0 || r.right >= BOARD_WIDTH || r.bottom >= BOARD_HEIGHT) {
            std::fprintf(stderr, "%s: a %s at %d,%d to %d,%d leaves the %d x %d board\n", game.description.c_str(),
                         pile->KindName().c_str(), r.x, r.y, r.right, r.bottom, BOARD_WIDTH, BOARD_HEIGHT);
            return false;
        }
    }
    return true;
}

template <class GAME>
bool Write(const QString &dir, const char *name, const char *description)
{
    GAME built;
    LayOut(built);
    built.game.description = description;
    if (!FitsTheBoard(built.game))
        return false;
    built.game.fileName = QDir(dir).filePath(QString(name) + ".tsl").toStdString();
    if (!built.game.Save()) {
        std::fprintf(stderr, "could not write %s\n", built.game.fileName.c_str());
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "could not make %s\n", argv[1]);
        return 1;
    }
    bool ok = Write<KLONDIKE>(dir, "klondike", "Klondike");
    ok &= Write<FREECELL>(dir, "freecell", "FreeCell");
    ok &= Write<CANFIELD>(dir, "canfield", "Canfield");
    ok &= Write<PYRAMID_GAME>(dir, "pyramid", "Pyramid");
    return ok ? 0 : 1;
}
