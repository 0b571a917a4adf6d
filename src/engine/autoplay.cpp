// Right-click play and Auto Move: the game picks the target, each move passes the same tests
// as a drag.
#include "engine/solitaire_game.h"

bool SOLITAIRE_GAME::PlayToBestPile(SOLITAIRE_OBJECT *pile)
{
    if (!pile || pile->IsEmpty())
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
