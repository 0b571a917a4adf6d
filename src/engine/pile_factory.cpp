#include "engine/pile_factory.h"

#include <cstdint>
#include <new>
#include <string>

#include "engine/collector.h"
#include "engine/draw_card.h"
#include "engine/discarder.h"
#include "engine/foundation.h"
#include "engine/hold.h"
#include "engine/pile_kinds.h"
#include "engine/popper.h"
#include "engine/pyramid.h"
#include "engine/reserve.h"
#include "engine/row_column.h"
#include "engine/stock.h"
#include "engine/tableau.h"
#include "engine/waste.h"
#include "platform/messages.h"

template <class KIND>
std::unique_ptr<SOLITAIRE_OBJECT> NewPile()
{
    return std::make_unique<KIND>();
}

// The makers the table of kinds names.
template std::unique_ptr<SOLITAIRE_OBJECT> NewPile<WASTE>();
template std::unique_ptr<SOLITAIRE_OBJECT> NewPile<STOCK>();
template std::unique_ptr<SOLITAIRE_OBJECT> NewPile<FOUNDATION>();
template std::unique_ptr<SOLITAIRE_OBJECT> NewPile<TABLEAU>();
template std::unique_ptr<SOLITAIRE_OBJECT> NewPile<RESERVE>();
template std::unique_ptr<SOLITAIRE_OBJECT> NewPile<HOLD>();
template std::unique_ptr<SOLITAIRE_OBJECT> NewPile<DRAW_CARD>();
template std::unique_ptr<SOLITAIRE_OBJECT> NewPile<COLLECTOR>();
template std::unique_ptr<SOLITAIRE_OBJECT> NewPile<POPPER>();
template std::unique_ptr<SOLITAIRE_OBJECT> NewPile<ROW_COLUMN>();
template std::unique_ptr<SOLITAIRE_OBJECT> NewPile<DISCARDER>();
template std::unique_ptr<SOLITAIRE_OBJECT> NewPile<PYRAMID>();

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
