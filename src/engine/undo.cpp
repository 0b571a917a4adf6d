#include "engine/undo.h"

#include <algorithm>
#include <unordered_map>

#include "engine/pile_kinds.h"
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

void UNDO_STRUCT::KeepPart(const PLAY_STATE &state, PLAY_STATE_PART part)
{
    if (part == PLAY_STATE_NONE || (keptParts & part))
        return;
    if (!playState)
        playState = std::make_unique<PLAY_STATE>();
    playState->Part(part) = state.Part(part);
    keptParts |= part;
}

void UNDO_STRUCT::RestoreParts(PLAY_STATE &state) const
{
    for (const PLAY_STATE_PART part : {PLAY_STATE_DISCARDED_CARDS, PLAY_STATE_PYRAMID_DISCARDS})
        if (keptParts & part)
            state.Part(part) = playState->Part(part);
}

void SOLITAIRE_GAME::BeginUndo()
{
    undoList.emplace_front().foundationFirstCard = playState.FoundationFirstCard;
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
    SaveTopForUndo(pile, -1);
}

void SOLITAIRE_GAME::SaveTopForUndo(SOLITAIRE_OBJECT *pile, int depth)
{
    if (undoList.empty() || !pile)
        return;
    UNDO_STRUCT &step = undoList.front();
    // One block for the saved cards: a move may save piles that hold every card of many decks.
    const int saved = depth < 0 ? pile->Count() : std::min(depth, pile->Count());
    UNDO_OBJECT record{pile, std::vector<CARD>(pile->cards.begin(), pile->cards.begin() + saved),
                       pile->Count() - saved};
    for (CARD &card : record.cards)
        card.selected = false;
    if (auto state = pile->SaveUndoState())
        step.specials.emplace(step.specials.begin(), pile, std::move(state));
    if (const PILE_KIND *kind = FindPileKind(pile->Kind()))
        step.KeepPart(playState, kind->undoKeeps);
    step.objects.insert(step.objects.begin(), std::move(record));
}

void SOLITAIRE_GAME::BeginRunUndo(SOLITAIRE_OBJECT *source, int count, SOLITAIRE_OBJECT *target)
{
    // The run leaves the source's top, and the card beneath may turn; the target only gains cards.
    BeginUndo();
    undoList.front().objects.reserve(2);
    SaveTopForUndo(source, source->MovesTouchOnlyTheTop() ? count + 1 : -1);
    SaveTopForUndo(target, target->MovesTouchOnlyTheTop() ? 0 : -1);
}

void SOLITAIRE_GAME::SaveWholePilesForUndo()
{
    // Walks the history from the newest step back, as Undo would, keeping each pile's cards as
    // they would be by then; a record that kept the bottom of its pile takes it from there.
    std::unordered_map<const SOLITAIRE_OBJECT *, std::vector<CARD>> piles;
    for (UNDO_STRUCT &step : undoList) {
        for (UNDO_OBJECT &saved : step.objects) {
            auto it = piles.find(saved.object);
            if (it == piles.end())
                it = piles.emplace(saved.object, std::vector<CARD>(saved.object->cards.begin(),
                                                                   saved.object->cards.end())).first;
            std::vector<CARD> &cards = it->second;
            if (saved.keptBelow > 0) {
                const std::size_t kept = std::min<std::size_t>(std::size_t(saved.keptBelow), cards.size());
                saved.cards.insert(saved.cards.end(), cards.end() - std::ptrdiff_t(kept), cards.end());
                for (CARD &card : saved.cards)
                    card.selected = false;
                saved.keptBelow = 0;
            }
            cards = saved.cards;
        }
    }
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

    for (UNDO_OBJECT &saved : step.objects) {
        CARD_LIST discarded;
        SOLITAIRE_OBJECT *pile = saved.object;
        if (saved.keptBelow == 0) {
            pile->GiveAllCards(discarded);
        } else {
            // The cards below are the ones the move left alone; as the whole copy would be, they
            // are restored unselected.
            pile->TakeTopCards(std::max(0, pile->Count() - saved.keptBelow), discarded);
            for (CARD &card : pile->cards)
                card.selected = false;
        }
        pile->SetDirty(true, -1);
        pile->ReturnCards(CARD_LIST(saved.cards.begin(), saved.cards.end()));
    }
    // The first foundation card goes back to what the move found: free again when the move set
    // it, recorded again when the move emptied the foundations (a draw, a redeal) before a later
    // move set another.
    playState.FoundationFirstCard = step.foundationFirstCard;

    for (UNDO_SPECIAL_OBJECT &special : step.specials)
        if (special.object)
            special.object->RestoreUndoState(special.State());
    step.RestoreParts(playState);
    return true;
}
