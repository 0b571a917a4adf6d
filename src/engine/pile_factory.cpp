#include "engine/pile_factory.h"

#include <cstdint>
#include <new>
#include <string>

#include "engine/collector.h"
#include "engine/draw_card.h"
#include "engine/discarder.h"
#include "engine/foundation.h"
#include "engine/hold.h"
#include "engine/popper.h"
#include "engine/pyramid.h"
#include "engine/reserve.h"
#include "engine/row_column.h"
#include "engine/stock.h"
#include "engine/tableau.h"
#include "engine/waste.h"
#include "platform/messages.h"

namespace {

using PILE_MAKER = std::unique_ptr<SOLITAIRE_OBJECT> (*)();

template <class KIND>
std::unique_ptr<SOLITAIRE_OBJECT> Make()
{
    return std::make_unique<KIND>();
}

// One entry per kind code; a kind without an entry is not made.
constexpr PILE_MAKER PileMakers[KIND_COUNT] = {
    nullptr,           // KIND_NONE: never made
    Make<WASTE>,       // KIND_WASTE
    Make<STOCK>,       // KIND_STOCK
    Make<FOUNDATION>,  // KIND_FOUNDATION
    Make<TABLEAU>,     // KIND_TABLEAU
    Make<RESERVE>,     // KIND_RESERVE
    Make<HOLD>,        // KIND_HOLD
    Make<DRAW_CARD>,   // KIND_DRAW_CARD
    Make<COLLECTOR>,   // KIND_COLLECTOR
    Make<POPPER>,      // KIND_POPPER
    Make<ROW_COLUMN>,  // KIND_ROW_COLUMN
    Make<DISCARDER>,   // KIND_DISCARDER
    Make<PYRAMID>,     // KIND_PYRAMID
};

// A new pile of the kind with its defaults; null when the kind has no pile class or memory
// ran out.
std::unique_ptr<SOLITAIRE_OBJECT> Construct(int kind)
{
    PILE_MAKER make = kind >= 0 && kind < KIND_COUNT ? PileMakers[kind] : nullptr;
    if (!make)
        return nullptr;
    try {
        return make();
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
