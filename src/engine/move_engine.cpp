// The move engine: every change the player makes with the left button goes through MoveCards.
#include <algorithm>

#include "engine/options.h"
#include "engine/pile_kinds.h"
#include "engine/solitaire_game.h"
#include "engine/stock.h"

// A waste takes cards from a stock alone, whatever its fillFrom says. For other targets the
// fillFrom rules count only while the target holds no cards.
bool SOLITAIRE_GAME::MayMove(const SOLITAIRE_OBJECT *source, const SOLITAIRE_OBJECT *target) const
{
    const char from = source->Kind();
    if (target->Kind() == KIND_WASTE)
        return from == KIND_STOCK;
    if (target->HoldsCards())
        return true;
    // Only the rules that wait for the reserves look at them.
    switch (target->fillFrom) {
    case FILL_FROM_RESERVE_ONLY:
        return from == KIND_RESERVE;
    case FILL_FROM_RESERVE_THEN_ANY:
        return from == KIND_RESERVE || !ReservesHoldCards();
    case FILL_FROM_RESERVE_THEN_WASTE:
        if (from != KIND_RESERVE && from != KIND_WASTE)
            return false;
        // Both sides must agree: while a reserve holds cards the source has to be a reserve, and
        // once none does it has to be a waste.
        return ReservesHoldCards() == (from == KIND_RESERVE);
    default:
        return true;
    }
}

bool SOLITAIRE_GAME::ReservesHoldCards() const
{
    // A negative reservesKnown means the answer is not worked out yet. The kept 0 or 1 stays true
    // only as long as no reserve empties or fills, so reservesRemembered must not be left on
    // across such a change.
    if (reservesRemembered && reservesKnown >= 0)
        return reservesKnown != 0;
    bool held = false;
    for (const SOLITAIRE_OBJECT *pile : objects) {
        if (pile->Kind() == KIND_RESERVE && pile->HoldsCards()) {
            held = true;
            break;
        }
    }
    if (reservesRemembered)
        reservesKnown = held ? 1 : 0;
    return held;
}

// While the stock holds cards, mustPlayFromStock bars every other source. MoveCards asks this
// before it handles clicks, so a click on a tableau is refused too, and a click on the stock is
// judged by the stock's own acceptFromStock.
bool SOLITAIRE_GAME::StockGateRefuses(const SOLITAIRE_OBJECT *source, const SOLITAIRE_OBJECT *target) const
{
    if (!mustPlayFromStock || CountCards(KIND_STOCK) == 0)
        return false;
    if (source->Kind() != KIND_STOCK)
        return true;
    if (target->acceptFromStock == ACCEPT_NO)
        return true;
    return target->acceptFromStock == ACCEPT_WHEN_EMPTY && target->HoldsCards();
}

bool SOLITAIRE_GAME::MoveCards(SOLITAIRE_OBJECT *source, SOLITAIRE_OBJECT *target, int sourcePos, int targetPos)
{
    if (!source || !target || StockGateRefuses(source, target))
        return false;
    if (source == target)
        return ClickOnPile(source, sourcePos, targetPos);

    if (target->IsDrawTarget()) {
        UNDO_STEP step(*this, source, target);
        if (!target->DrawFrom(source))
            return false;
        step.Commit();
        source->SetDirty(true, -1);
        target->SetDirty(true, -1);
        return true;
    }
    if (!MayMove(source, target))
        return false;
    if (source->IsCellPile() || source->allCardsAvailable)
        return MoveSingleCard(source, target, sourcePos, targetPos);
    if (target->IsCellPile())
        return MoveTopCardToCell(source, target, targetPos);

    const char toKind = target->Kind();
    int n = source->MovableCount(toKind);
    if (Options.leftButtonSelectsCard) {
        const int m = source->Count() - sourcePos;
        if (m < n && source->CanMoveCount(m, toKind))
            n = m;
    }
    if (n <= 0)
        return false;
    UNDO_STEP step(*this, source, target);
    const int accepted = AcceptedRun(source, n, target);
    if (accepted == 0)
        return false;
    step.Commit();
    MoveRun(source, accepted, target);
    return true;
}

bool SOLITAIRE_GAME::ClickOnPile(SOLITAIRE_OBJECT *pile, int sourcePos, int targetPos)
{
    if (pile->Kind() == KIND_STOCK) {
        UNDO_STEP step(*this, pile);
        if (!static_cast<STOCK *>(pile)->DealFromStock(*this, objects))
            return false;
        step.Commit();
        return true;
    }

    if (sourcePos == targetPos) {
        if (selection.empty() && pile->CanClickCard(sourcePos)) {
            BeginUndo(pile);
            pile->ClickCard(sourcePos);
            pile->SetDirty(true, pile->IsPyramid() ? sourcePos : -1);
            return true;
        }
        if (pile->IsSelectedAt(sourcePos)) {
            pile->UnselectAt(sourcePos);
            pile->SetDirty(true, -1);
            for (auto it = selection.begin(); it != selection.end(); ++it) {
                if (it->object == pile) {
                    selection.erase(it);
                    break;
                }
            }
            return true;
        }
        if (pile->CanSelectCard(sourcePos)) {
            // Only a selection that discards is a move; one that just selects leaves no step.
            UNDO_STEP step(*this, pile);
            for (const CARD_ENTRY_OBJECT &entry : selection)
                SaveForUndo(entry.object);
            if (pile->SelectCard(sourcePos, selection)) {
                step.Commit();
                selection.clear();
            } else {
                pile->SetDirty(true, -1);
            }
            return true;
        }
        return false;
    }

    // A card moved between two cells of the same pile.
    if (!pile->IsCellPile())
        return false;
    const CARD card = pile->CardAt(sourcePos);
    if (card.Matches(BLANK_CARD) || !pile->CanTakeCard(sourcePos) || !pile->CanPlaceAt(card, targetPos))
        return false;
    BeginUndo(pile);
    SetCardAt(pile->cards, BLANK_CARD, sourcePos, BLANK_CARD);
    pile->PlaceAt(card, targetPos);
    pile->SetDirty(true, sourcePos);
    pile->SetDirty(true, targetPos);
    return true;
}

// Moves the one card at sourcePos, from a cell or from anywhere in a pile whose cards are all
// available. The card is copied first, and every refusal comes before BeginUndo, so there is no
// step to drop. The list offered carries the card both to CanAccept and to ReceiveDroppedCards.
bool SOLITAIRE_GAME::MoveSingleCard(SOLITAIRE_OBJECT *source, SOLITAIRE_OBJECT *target, int sourcePos, int targetPos)
{
    const CARD card = source->CardAt(sourcePos);
    if (card.Matches(BLANK_CARD) || !source->CanTakeCard(sourcePos))
        return false;
    const bool cellTarget = target->IsCellPile();
    offered.assign(1, card);
    if (cellTarget ? !target->CanPlaceAt(card, targetPos) : !target->CanAccept(offered, objects))
        return false;

    BeginUndo(source, target);
    // A cell keeps its place in the layout, also when every card of the pile may be played.
    if (source->IsCellPile()) {
        SetCardAt(source->cards, BLANK_CARD, sourcePos, BLANK_CARD);
        source->SetDirty(true, sourcePos);
    } else {
        source->RemoveCardAt(sourcePos);
        source->SetDirty(true, -1);
    }
    if (cellTarget) {
        target->PlaceAt(card, targetPos);
        target->SetDirty(true, targetPos);
    } else {
        target->ReceiveDroppedCards(offered);
        target->SetDirty(true, -1);
    }
    return true;
}

bool SOLITAIRE_GAME::MoveTopCardToCell(SOLITAIRE_OBJECT *source, SOLITAIRE_OBJECT *target, int targetPos)
{
    if (source->IsEmpty())
        return false;
    const char toKind = target->Kind();
    const int n = source->MovableCount(toKind);
    // A pile that lets no card go keeps its top card too.
    if (n <= 0 || (n != 1 && !source->CanMoveCount(1, toKind)))
        return false;
    const CARD card = source->cards.front();
    if (!target->CanPlaceAt(card, targetPos))
        return false;
    BeginUndo(source, target);
    source->PopTopCard();
    target->PlaceAt(card, targetPos);
    source->AfterCardsTaken();
    source->SetDirty(true, -1);
    target->SetDirty(true, targetPos);
    return true;
}

int SOLITAIRE_GAME::AcceptedRun(SOLITAIRE_OBJECT *source, int count, SOLITAIRE_OBJECT *target)
{
    // Each length is offered as the cards lie after it left the source. A kind that looks at the
    // rest of the board (a collector), and a pile offered its own cards at itself: for them the
    // cards really leave the source and are given back. Every other target judges the cards
    // alone, so they are offered from a copy that only ever loses its bottom card.
    const char toKind = target->Kind();
    const PILE_KIND *kind = FindPileKind(toKind);
    const bool takeFromSource = (kind && kind->acceptsByTheBoard) || source == target;
    if (!takeFromSource) {
        // Filled card by card: the kept list has room for any run of a few cards already.
        offered.clear();
        for (int i = 0, take = std::clamp(count, 0, source->Count()); i < take; ++i)
            offered.push_back(source->cards[i]);
    }
    int n = count;
    while (n > 0) {
        bool accepted;
        if (takeFromSource) {
            offered.clear();
            source->TakeTopCards(n, offered);
            accepted = target->CanAccept(offered, objects);
            source->ReturnCards(offered);
        } else {
            while (offered.Count() > n)
                offered.pop_back();
            accepted = target->CanAccept(offered, objects);
        }
        if (accepted)
            return n;
        --n;
        if (n >= 1 && !source->CanMoveCount(n, toKind))
            n = source->CanMoveCount(1, toKind) ? 1 : 0;
    }
    return 0;
}

// Expects a count that AcceptedRun approved and an undo step already open, as it checks nothing
// and saves nothing. The list still holds the last trial, so it is emptied before the cards really
// leave the source.
void SOLITAIRE_GAME::MoveRun(SOLITAIRE_OBJECT *source, int count, SOLITAIRE_OBJECT *target)
{
    offered.clear();
    source->TakeTopCards(count, offered);
    target->ReceiveDroppedCards(offered);
    source->AfterCardsTaken();
    source->SetDirty(true, -1);
    target->SetDirty(true, -1);
}

bool SOLITAIRE_GAME::TryMoveTo(SOLITAIRE_OBJECT *source, int count, SOLITAIRE_OBJECT *target)
{
    return PlayTo(source, count, target, false);
}
