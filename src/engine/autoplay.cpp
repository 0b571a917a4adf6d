// Right-click play and Auto Move: the game picks the target, each move passes the same tests
// as a drag.
#include "engine/solitaire_game.h"

bool SOLITAIRE_GAME::PlayToBestPile(SOLITAIRE_OBJECT *pile)
{
    if (!pile || !pile->HoldsCards())
        return false;
    if (mustPlayFromStock && CountCards(KIND_STOCK) != 0)
        return false;

    const int toFoundation = pile->MovableCount(KIND_FOUNDATION);
    if (toFoundation > 0)
        for (SOLITAIRE_OBJECT *target : objects)
            if (target->Kind() == KIND_FOUNDATION && target != pile && MayMove(pile, target) &&
                TryMoveTo(pile, toFoundation, target))
                return true;

    for (SOLITAIRE_OBJECT *target : objects) {
        if (target->Kind() == KIND_FOUNDATION || target == pile || !MayMove(pile, target))
            continue;
        const int n = pile->MovableCount(target->Kind());
        if (n > 0 && TryMoveTo(pile, n, target))
            return true;
    }
    return false;
}

bool SOLITAIRE_GAME::AutoMove()
{
    bool movedAny = false;
    bool moved;
    do {
        moved = false;
        for (SOLITAIRE_OBJECT *source : objects) {
            const int n = source->MovableCount(KIND_FOUNDATION);
            if (n <= 0)
                continue;
            for (SOLITAIRE_OBJECT *target : objects) {
                if (target != source && MayMove(source, target) && target->Kind() == KIND_FOUNDATION &&
                    TryMoveTo(source, n, target)) {
                    moved = true;
                    break;
                }
            }
        }
        movedAny |= moved;
    } while (moved);
    return movedAny;
}

bool SOLITAIRE_GAME::TryCellCardTo(SOLITAIRE_OBJECT *source, SOLITAIRE_OBJECT *target)
{
    // Each card of the cells, in cell order, alone: the first that the target takes moves and
    // leaves its cell empty. An empty cell holds no card to play.
    for (int cell = 0; cell < source->Count(); ++cell) {
        const CARD card = source->cards[cell];
        if (card.IsBlank() || !source->CanTakeCard(cell))
            continue;
        const CARD_LIST moving{card};
        if (!target->CanAccept(moving, objects))
            continue;
        BeginUndo(source, target);
        SetCardAt(source->cards, BLANK_CARD, cell, BLANK_CARD);
        target->ReceiveDroppedCards(moving);
        source->SetDirty(true, cell);
        target->SetDirty(true, -1);
        return true;
    }
    return false;
}
