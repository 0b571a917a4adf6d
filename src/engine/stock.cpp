/*
 * Turns cards from the stock onto its target piles and, once the stock is empty, gathers them back
 * for a redeal. DealFromStock decides once which of the two it does, then visits the piles that
 * IsTarget picks, saving each for undo before changing it. The stock itself is not saved there, so
 * the open undo step must already hold it.
 */
#include "engine/stock.h"

#include "engine/binary_file.h"
#include "engine/pile_kinds.h"
#include "engine/solitaire_game.h"

STOCK::STOCK()
{
    visibleCount = 3;
    grow = GROW_RIGHT;
}

void STOCK::CopySettings(const SOLITAIRE_OBJECT *other)
{
    const auto &o = *static_cast<const STOCK *>(other);
    unlimitedDeals = o.unlimitedDeals;
    numberToTurn = o.numberToTurn;
    numberRedeals = o.numberRedeals;
    redealsDone = o.redealsDone;
    turnTo = o.turnTo;
    topCardAvailable = o.topCardAvailable;
    shuffleOnRedeal = o.shuffleOnRedeal;
}

int STOCK::MovableCount(char) const
{
    return topCardAvailable && HoldsCards() ? 1 : 0;
}

void STOCK::AfterCardsTaken()
{
    // FirstCardIndex skips the empty cells of a stock laid out as a grid.
    if (const int top = FirstCardIndex(); topCardAvailable && top >= 0)
        cards[top].faceUp = true;
}

void STOCK::ClearCards()
{
    redealsDone = 0;
    SOLITAIRE_OBJECT::ClearCards();
}

bool STOCK::IsTarget(const SOLITAIRE_OBJECT &pile) const
{
    if (pile.acceptFromStock == ACCEPT_NO)
        return false;
    const char kind = pile.Kind();
    // A turnTo code with no case matches no pile, so the deal changes nothing.
    switch (turnTo) {
    case TURN_TO_WASTE:
        return kind == KIND_WASTE;
    case TURN_TO_TABLEAU:
        return kind == KIND_TABLEAU || kind == KIND_ROW_COLUMN || kind == KIND_DISCARDER;
    case TURN_TO_FOUNDATION:
        return kind == KIND_FOUNDATION;
    default:
        return false;
    }
}

bool STOCK::DealFromStock(SOLITAIRE_GAME &game, const PILE_LIST &objects)
{
    // A stock laid out as cells is empty when every cell is.
    const bool redeal = !HoldsCards();
    // A stock whose top card is playable is emptied by moves, and a deal only redeals it.
    if (topCardAvailable && !redeal)
        return false;
    // With numberRedeals at 2, redeals pass while redealsDone is 0 or 1 and stop at 2.
    if (redeal && !unlimitedDeals && redealsDone >= numberRedeals)
        return false;

    bool changed = false;
    for (SOLITAIRE_OBJECT *pile : objects) {
        if (pile == this || !IsTarget(*pile))
            continue;
        game.SaveForUndo(pile);
        CARD_LIST scratch;
        if (!redeal) {
            if (const PILE_KIND *kind = FindPileKind(pile->Kind()); kind && kind->takesWholeStock) {
                Shuffle();
                // The pile's deal rules take what they want from scratch, and the remainder
                // returns to the stock. Blanks are dropped first so that none is dealt as a card.
                GiveAllCards(scratch);
                std::erase_if(scratch, [](const CARD &card) { return card.IsBlank(); });
                pile->Deal(scratch);
                ReceiveDroppedCards(scratch);
            } else {
                // Seven cards turned three at a time onto three targets give 3, 3 and 1.
                for (int i = 0; i < numberToTurn && HoldsCards(); ++i) {
                    CARD card = TakeCardAt(FirstCardIndex());
                    card.faceUp = true;
                    pile->AddCardToLayout(card);
                }
            }
        } else {
            // Only before the first target: later the stock already holds gathered cards, which a
            // second clear would lose.
            if (!changed)
                cards.clear(); // nothing but empty cells, if anything
            pile->GatherCards(scratch);
            // Adding one by one reverses the gathered list, undoing the reversal made by turning:
            // stock A, B, C becomes pile C, B, A and returns as A, B, C.
            for (CARD card : scratch) {
                card.faceUp = false;
                AddCard(card);
            }
        }
        pile->SetDirty(true, -1);
        changed = true;
    }

    if (redeal)
        ++redealsDone;
    if (changed) {
        SetDirty(true, -1);
        // Shuffling comes before AfterCardsTaken, which must turn up the card that finally lies on
        // top.
        if (redeal && shuffleOnRedeal)
            Shuffle();
        AfterCardsTaken();
    }
    return changed;
}

// The order of the fields is the file format and has to match ReadSettings.
void STOCK::WriteSettings(BINARY_FILE &file) const
{
    file.WriteInt32(unlimitedDeals);
    file.WriteInt32(numberToTurn);
    file.WriteInt32(numberRedeals);
    file.WriteInt32(redealsDone);
    file.WriteInt32(turnTo);
    file.WriteInt32(topCardAvailable);
    file.WriteInt32(shuffleOnRedeal);
}

bool STOCK::ReadSettings(SIZED_INT_BINARY_FILE &file, int version)
{
    file.ReadBool(unlimitedDeals);
    file.ReadInt(numberToTurn);
    file.ReadInt(numberRedeals);
    file.ReadInt(redealsDone);
    int target;
    file.ReadInt(target);
    // Only the low byte is kept, so 257 would read as 1.
    turnTo = static_cast<std::uint8_t>(target & 0xFF);
    topCardAvailable = false;
    if (version >= 5)
        file.ReadBool(topCardAvailable);
    // Records before version 12 lack this field, so it follows from turnTo, which must be read
    // first.
    if (version >= 12)
        file.ReadBool(shuffleOnRedeal);
    else
        shuffleOnRedeal = turnTo == TURN_TO_TABLEAU;
    return !file.Damaged();
}
