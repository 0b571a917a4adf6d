#include "engine/undo.h"

#include "engine/solitaire_game.h"
#include "engine/solitaire_object.h"

UNDO_SPECIAL_OBJECT::UNDO_SPECIAL_OBJECT(SOLITAIRE_OBJECT *object, std::unique_ptr<UNDO_STATE> state)
    : object(object), state(std::move(state))
{
}

UNDO_SPECIAL_OBJECT::UNDO_SPECIAL_OBJECT(UNDO_SPECIAL_OBJECT &&other) noexcept
    : object(other.object), state(std::move(other.state))
{
}

UNDO_SPECIAL_OBJECT &UNDO_SPECIAL_OBJECT::operator=(UNDO_SPECIAL_OBJECT &&other) noexcept
{
    if (this != &other) {
        Release();
        object = other.object;
        state = std::move(other.state);
    }
    return *this;
}

UNDO_SPECIAL_OBJECT::~UNDO_SPECIAL_OBJECT()
{
    Release();
}

void UNDO_SPECIAL_OBJECT::Release()
{
    if (object && state)
        object->FreeUndoState(std::move(state));
    state.reset();
}

void SOLITAIRE_GAME::BeginUndo()
{
    undoList.emplace_front();
}

void SOLITAIRE_GAME::BeginUndo(SOLITAIRE_OBJECT *first)
{
    BeginUndo();
    SaveForUndo(first);
}

void SOLITAIRE_GAME::BeginUndo(SOLITAIRE_OBJECT *first, SOLITAIRE_OBJECT *second)
{
    BeginUndo();
    undoList.front().objects.reserve(2);
    SaveForUndo(first);
    SaveForUndo(second);
}

void SOLITAIRE_GAME::SaveForUndo(SOLITAIRE_OBJECT *pile)
{
    if (undoList.empty() || !pile)
        return;
    UNDO_STRUCT &step = undoList.front();
    // One block for the whole pile: a move saves piles that may hold every card of many decks.
    UNDO_OBJECT saved{pile, std::vector<CARD>(pile->cards.begin(), pile->cards.end())};
    for (CARD &card : saved.cards)
        card.selected = false;
    if (auto state = pile->SaveUndoState())
        step.specials.emplace(step.specials.begin(), pile, std::move(state));
    step.objects.insert(step.objects.begin(), std::move(saved));
}

void SOLITAIRE_GAME::DropUndo()
{
    if (!undoList.empty())
        undoList.pop_front();
}

void SOLITAIRE_GAME::ClearSelection()
{
    for (const CARD_ENTRY_OBJECT &entry : selection) {
        if (entry.object && objects.IndexOf(entry.object) >= 0 && entry.object->cards.ValidIndex(entry.index)) {
            entry.object->cards[entry.index].selected = false;
            entry.object->SetDirty(true, -1);
        }
    }
    selection.clear();
}

bool SOLITAIRE_GAME::Undo()
{
    // Nothing stays drawn as selected once the selection is gone.
    ClearSelection();
    if (undoList.empty())
        return false;
    UNDO_STRUCT step = std::move(undoList.front());
    undoList.pop_front();

    bool foundationRestored = false;
    for (UNDO_OBJECT &saved : step.objects) {
        CARD_LIST discarded;
        saved.object->GiveAllCards(discarded);
        saved.object->SetDirty(true, -1);
        saved.object->ReturnCards(CARD_LIST(saved.cards.begin(), saved.cards.end()));
        foundationRestored |= saved.object->Kind() == KIND_FOUNDATION;
    }
    // When no foundation holds a card any more, the first foundation card is free again.
    if (foundationRestored && CountCards(KIND_FOUNDATION) == 0)
        for (UNDO_OBJECT &saved : step.objects)
            if (saved.object->Kind() == KIND_FOUNDATION)
                saved.object->ClearCards();

    for (UNDO_SPECIAL_OBJECT &special : step.specials)
        if (special.object)
            special.object->RestoreUndoState(special.State());
    return true;
}
