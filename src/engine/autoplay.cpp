// Right-click play and Auto Move: the game picks the target, each move passes the same tests
// as a drag. A try asks the cheap questions first (the target's kind, whether it takes the
// cards) and only then the game-level gate, which may look at every pile; the undo step is
// taken only for a move that happens, so a refused try leaves the history as it was.
#include <vector>

#include "engine/solitaire_game.h"

// Lets the game remember whether the reserves hold cards for as long as it lives.
struct SOLITAIRE_GAME::RESERVES_KNOWN {
    SOLITAIRE_GAME &game;
    explicit RESERVES_KNOWN(SOLITAIRE_GAME &g) : game(g)
    {
        game.reservesRemembered = true;
        game.reservesKnown = -1;
    }
    ~RESERVES_KNOWN()
    {
        game.reservesRemembered = false;
        game.reservesKnown = -1;
    }
    RESERVES_KNOWN(const RESERVES_KNOWN &) = delete;
    RESERVES_KNOWN &operator=(const RESERVES_KNOWN &) = delete;
};

bool SOLITAIRE_GAME::PlayTo(SOLITAIRE_OBJECT *source, int count, SOLITAIRE_OBJECT *target, bool gated)
{
    // A cell pile takes a card only into a cell that a drag names; one gives its cards one at a
    // time, each cell keeping its place.
    if (target->IsCellPile() || count <= 0)
        return false;
    if (source->IsCellPile())
        return PlayCellCardTo(source, target, gated);
    const int accepted = AcceptedRun(source, count, target);
    if (accepted == 0 || (gated && !MayMove(source, target)))
        return false;
    BeginUndo(source, target);
    MoveRun(source, accepted, target);
    if (source->Kind() == KIND_RESERVE)
        reservesKnown = -1;
    return true;
}

bool SOLITAIRE_GAME::PlayCellCardTo(SOLITAIRE_OBJECT *source, SOLITAIRE_OBJECT *target, bool gated)
{
    // Each card of the cells, in cell order, alone: the first that the target takes moves and
    // leaves its cell empty. An empty cell holds no card to play.
    for (int cell = 0; cell < source->Count(); ++cell) {
        const CARD card = source->cards[cell];
        if (card.IsBlank() || !source->CanTakeCard(cell))
            continue;
        offered.assign(1, card);
        if (!target->CanAccept(offered, objects))
            continue;
        if (gated && !MayMove(source, target))
            return false;
        BeginUndo(source, target);
        SetCardAt(source->cards, BLANK_CARD, cell, BLANK_CARD);
        target->ReceiveDroppedCards(offered);
        source->SetDirty(true, cell);
        target->SetDirty(true, -1);
        if (source->Kind() == KIND_RESERVE)
            reservesKnown = -1;
        return true;
    }
    return false;
}

bool SOLITAIRE_GAME::PlayToBestPile(SOLITAIRE_OBJECT *pile)
{
    if (!pile || !pile->HoldsCards())
        return false;
    if (mustPlayFromStock && CountCards(KIND_STOCK) != 0)
        return false;
    const RESERVES_KNOWN remembered(*this);

    const int toFoundation = pile->MovableCount(KIND_FOUNDATION);
    if (toFoundation > 0)
        for (SOLITAIRE_OBJECT *target : objects)
            if (target->Kind() == KIND_FOUNDATION && target != pile && PlayTo(pile, toFoundation, target, true))
                return true;

    for (SOLITAIRE_OBJECT *target : objects) {
        if (target->Kind() == KIND_FOUNDATION || target == pile)
            continue;
        if (PlayTo(pile, pile->MovableCount(target->Kind()), target, true))
            return true;
    }
    return false;
}

bool SOLITAIRE_GAME::AutoMove()
{
    // Only foundations are targets, and no pile changes its kind while cards move.
    std::vector<SOLITAIRE_OBJECT *> foundations;
    for (SOLITAIRE_OBJECT *pile : objects)
        if (pile->Kind() == KIND_FOUNDATION)
            foundations.push_back(pile);

    // Passes over the piles in board order, each pile giving at most one move per pass, until
    // a whole pass moves nothing. A refused try changes nothing, so once every pile in a row
    // has been refused since the last move the rest of that pass and the next would be refused
    // too: the sweep stops there, with the same moves made in the same order.
    const RESERVES_KNOWN remembered(*this);
    const int piles = objects.Count();
    bool movedAny = false;
    int refusedInARow = 0;
    for (int i = 0; refusedInARow < piles; i = i + 1 < piles ? i + 1 : 0) {
        SOLITAIRE_OBJECT *source = objects.At(i);
        bool moved = false;
        const int n = source->MovableCount(KIND_FOUNDATION);
        if (n > 0) {
            for (SOLITAIRE_OBJECT *target : foundations) {
                if (target != source && PlayTo(source, n, target, true)) {
                    moved = true;
                    break;
                }
            }
        }
        if (moved) {
            movedAny = true;
            refusedInARow = 0;
        } else {
            ++refusedInARow;
        }
    }
    return movedAny;
}
