#include "engine/popper.h"

#include "engine/binary_file.h"
#include "engine/tableau.h"

namespace {
struct POPPER_STATE : UNDO_STATE {
    explicit POPPER_STATE(std::int32_t acceptedCount) : acceptedCount(acceptedCount) {}
    std::int32_t acceptedCount;
};
} // namespace

POPPER::POPPER()
{
    dealList.items.emplace_back(4, ANY_CARD, DEAL_CARDS_DOWN);
}

void POPPER::CopySettings(const SOLITAIRE_OBJECT *other)
{
    const auto &o = *static_cast<const POPPER *>(other);
    rankToAccept = o.rankToAccept;
    numberToAccept = o.numberToAccept;
    doneWhenFull = o.doneWhenFull;
}

void POPPER::ReceiveDroppedCards(const CARD_LIST &given)
{
    if (!given.empty())
        ReceiveCard(given.front());
}

void POPPER::ReceiveCard(const CARD &card)
{
    CARD buried = card;
    buried.faceUp = true;
    buried.buried = true;
    cards.push_back(buried);
    ++acceptedCount;
    cards.front().faceUp = true;
    // A popped card of the rank is buried as well, and the next one pops; a card that was buried
    // before is not taken again when it comes round to the top. The mark goes with each card, so
    // it holds whichever card was drawn out of the pile since.
    while (cards.front().rank == rankToAccept && acceptedCount < numberToAccept && !cards.front().buried) {
        CARD popped = cards.front();
        cards.pop_front();
        popped.buried = true;
        cards.push_back(popped);
        cards.front().faceUp = true;
        ++acceptedCount;
    }
}

void POPPER::Deal(CARD_LIST &deck)
{
    SOLITAIRE_OBJECT::Deal(deck);
    acceptedCount = 0;
}

int POPPER::MovableCount(char) const
{
    return !IsEmpty() && cards.front().faceUp ? 1 : 0;
}

bool POPPER::CanAccept(const CARD_LIST &given, const PILE_LIST &) const
{
    return given.Count() == 1 && acceptedCount < numberToAccept && given.front().rank == rankToAccept;
}

void POPPER::RestoreUndoState(const UNDO_STATE *state)
{
    if (const auto *saved = dynamic_cast<const POPPER_STATE *>(state))
        acceptedCount = saved->acceptedCount;
}

std::unique_ptr<UNDO_STATE> POPPER::SaveUndoState() const
{
    return std::make_unique<POPPER_STATE>(acceptedCount);
}

void POPPER::WriteSettings(BINARY_FILE &file) const
{
    file.WriteInt32(rankToAccept);
    file.WriteInt32(numberToAccept);
    file.WriteInt32(doneWhenFull);
}

bool POPPER::ReadSettings(SIZED_INT_BINARY_FILE &file, int version)
{
    // A rank that names none is kept as stored: such a popper takes no card.
    file.ReadInt(rankToAccept);
    file.ReadInt(numberToAccept);
    file.ReadBool(doneWhenFull);
    if (version < 17) {
        // Old files kept the deal as two counts: face down, then face up.
        int down, up;
        file.ReadInt(down);
        file.ReadInt(up);
        if (!file.Damaged())
            AppendOldDealCounts(dealList, down, up);
    }
    return !file.Damaged();
}
