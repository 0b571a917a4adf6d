#pragma once
// The table of pile kinds: one row per kind code holding everything the program asks of a kind
// as a whole rather than of one pile: its name, its item in the Object menu, how a new pile of
// it is made, and the facts the game's shared code asks by kind. Adding a kind is its class,
// its row here and its tab in the pile dialog.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/collector.h"
#include "engine/discarder.h"
#include "engine/draw_card.h"
#include "engine/foundation.h"
#include "engine/hold.h"
#include "engine/play_state.h"
#include "engine/popper.h"
#include "engine/pyramid.h"
#include "engine/reserve.h"
#include "engine/row_column.h"
#include "engine/solitaire_object.h"
#include "engine/stock.h"
#include "engine/tableau.h"
#include "engine/waste.h"

// Where the Object menu lists a kind: in the menu itself or in its "Other" submenu.
enum PILE_MENU_GROUP : std::uint8_t { PILE_MENU_OBJECT, PILE_MENU_OTHER };

// A new pile of the kind with its defaults.
template <class KIND>
std::unique_ptr<SOLITAIRE_OBJECT> NewPile()
{
    return std::make_unique<KIND>();
}

struct PILE_KIND {
    char code;
    // What KindName() gives a pile of the kind.
    const char *name;
    // The Object menu item that places one: its name, caption and group.
    const char *menuItem;
    const char *menuCaption;
    PILE_MENU_GROUP menuGroup;
    std::unique_ptr<SOLITAIRE_OBJECT> (*make)();
    // Dealt before the piles of every other kind, so that its deal rules pick from the whole deck.
    bool dealtFirst;
    // Takes cards only from its top and adds them only on top (when not laid out as cells), so
    // an undo step need save only its top.
    bool movesTouchOnlyTheTop;
    // A stock turning cards to it deals it the whole stock, shuffled, by its own deal.
    bool takesWholeStock;
    // Whether it takes a run looks at the rest of the board too, so a run offered to it must
    // really leave its source first.
    bool acceptsByTheBoard;
    // The part of the game's play state that its moves change, which an undo step keeps.
    PLAY_STATE_PART undoKeeps;
};

// In the order of the Object menu.
// clang-format off
inline constexpr PILE_KIND PILE_KINDS[] = {
    // code            name          menu item       caption         group             make                dealt  top    whole  board  undo keeps
    {KIND_TABLEAU,    "Tableau",    "mnTableau",    "&Tableau",    PILE_MENU_OBJECT, NewPile<TABLEAU>,    false, true,  false, false, PLAY_STATE_NONE},
    {KIND_RESERVE,    "Reserve",    "mnReserve",    "&Reserve",    PILE_MENU_OBJECT, NewPile<RESERVE>,    false, true,  false, false, PLAY_STATE_NONE},
    {KIND_FOUNDATION, "Foundation", "mnFoundation", "&Foundation", PILE_MENU_OBJECT, NewPile<FOUNDATION>, true,  true,  false, false, PLAY_STATE_NONE},
    {KIND_WASTE,      "Waste",      "mnWaste",      "&Waste",      PILE_MENU_OBJECT, NewPile<WASTE>,      false, true,  false, false, PLAY_STATE_NONE},
    {KIND_STOCK,      "Stock",      "mnStock",      "&Stock",      PILE_MENU_OBJECT, NewPile<STOCK>,      false, true,  false, false, PLAY_STATE_NONE},
    {KIND_HOLD,       "Hold",       "mnHold",       "&Hold",       PILE_MENU_OBJECT, NewPile<HOLD>,       false, true,  false, false, PLAY_STATE_NONE},
    {KIND_DISCARDER,  "Discarder",  "mnDiscarder",  "&Discarder",  PILE_MENU_OBJECT, NewPile<DISCARDER>,  false, false, false, false, PLAY_STATE_DISCARDED_CARDS},
    {KIND_DRAW_CARD,  "Draw Card",  "mnDrawCards",  "&Draw Cards", PILE_MENU_OTHER,  NewPile<DRAW_CARD>,  false, false, false, false, PLAY_STATE_NONE},
    {KIND_POPPER,     "Popper",     "mnPopper",     "&Popper",     PILE_MENU_OTHER,  NewPile<POPPER>,     false, false, false, false, PLAY_STATE_NONE},
    {KIND_COLLECTOR,  "Collector",  "mnCollector",  "&Collector",  PILE_MENU_OTHER,  NewPile<COLLECTOR>,  true,  true,  false, true,  PLAY_STATE_NONE},
    // A row/column growing down calls itself "Column" (ROW_COLUMN::KindName).
    {KIND_ROW_COLUMN, "Row",        "mnRowColumn",  "&Row/Column", PILE_MENU_OTHER,  NewPile<ROW_COLUMN>, false, true,  true,  false, PLAY_STATE_NONE},
    {KIND_PYRAMID,    "Pyramid",    "mnPyramid",    "P&yramid",    PILE_MENU_OTHER,  NewPile<PYRAMID>,    false, false, false, false, PLAY_STATE_PYRAMID_DISCARDS},
};
// clang-format on

// The row of each kind code, -1 for a code of no kind.
inline constexpr std::array<int, KIND_COUNT> PILE_KIND_ROWS = [] {
    std::array<int, KIND_COUNT> rows{};
    rows.fill(-1);
    for (int i = 0; i < int(std::size(PILE_KINDS)); ++i)
        if (PILE_KINDS[i].code > KIND_NONE && PILE_KINDS[i].code < KIND_COUNT)
            rows[std::size_t(PILE_KINDS[i].code)] = rows[std::size_t(PILE_KINDS[i].code)] == -1 ? i : -2;
    return rows;
}();

// Every kind from the first after KIND_NONE to the last has exactly one row.
consteval bool EveryPileKindHasOneRow()
{
    if (std::size(PILE_KINDS) != std::size_t(KIND_COUNT - 1))
        return false;
    for (int code = KIND_NONE + 1; code < KIND_COUNT; ++code)
        if (PILE_KIND_ROWS[std::size_t(code)] < 0)
            return false;
    return true;
}
static_assert(EveryPileKindHasOneRow(), "every pile kind needs exactly one row in PILE_KINDS");

// The row of the kind code; null for KIND_NONE and for a code that names no kind.
constexpr const PILE_KIND *FindPileKind(int code)
{
    return code > KIND_NONE && code < KIND_COUNT ? &PILE_KINDS[PILE_KIND_ROWS[std::size_t(code)]] : nullptr;
}
