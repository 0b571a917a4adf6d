/*
 * Builds piles through the maker function in each kind's table row. An unknown kind and exhausted
 * memory both come back from Construct as null, which the two public functions turn into a message
 * and a null result. CreateObject then attaches the game and sizes the pile, while Clone copies an
 * existing one.
 */
#include "engine/pile_factory.h"

#include <cstdint>
#include <new>
#include <string>

#include "engine/pile_kinds.h"
#include "platform/messages.h"

namespace {

// A new pile of the kind with its defaults; null when the kind has no pile class or memory
// ran out.
std::unique_ptr<SOLITAIRE_OBJECT> Construct(int kind)
{
    const PILE_KIND *row = FindPileKind(kind);
    if (!row)
        return nullptr;
    try {
        return row->make();
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

} // namespace

std::unique_ptr<SOLITAIRE_OBJECT> CreateObject(SOLITAIRE_GAME *game, char kind)
{
    // The cast gives the same code whether plain char is signed or not: byte 0xFF becomes -1,
    // shown as "#-1".
    const int code = static_cast<signed char>(kind);
    std::unique_ptr<SOLITAIRE_OBJECT> pile = Construct(code);
    if (!pile) {
        ShowMessage("Couldn't make new object", "#" + std::to_string(code));
        return nullptr;
    }
    pile->game = game;
    pile->RecalcSize();
    pile->ApplyScale();
    return pile;
}

std::unique_ptr<SOLITAIRE_OBJECT> Clone(const SOLITAIRE_OBJECT *pile)
{
    std::unique_ptr<SOLITAIRE_OBJECT> copy;
    if (pile) {
        copy = Construct(static_cast<signed char>(pile->Kind()));
        if (copy) {
            try {
                copy->CopyFrom(*pile);
            } catch (const std::bad_alloc &) {
                // Drops the half-copied pile, so the caller gets a full copy or null.
                copy.reset();
            }
        }
    }
    if (!copy) {
        ShowMessage("Couldn't Duplicate object", std::string());
        return nullptr;
    }
    return copy;
}
