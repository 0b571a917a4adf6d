/*
 * Gives a pile its default behaviour and the card-list helpers that the pile kinds and the game
 * share. The defaults for moving, accepting, clicking and selecting refuse, so a kind takes part
 * in play only through what it overrides, while received cards simply go on top. A fanned pile is
 * a list with its top card at index 0. A cell pile uses the index as a cell number and keeps
 * blanks in its empty cells, so code that takes, adds or counts cards asks IsCellPile first.
 */
#include "engine/solitaire_object.h"

#include <algorithm>

#include "engine/card_drawing.h"
#include "engine/card_picker.h"
#include "engine/pile_kinds.h"
#include "engine/solitaire_game.h"
#include "platform/random.h"

SOLITAIRE_OBJECT::SOLITAIRE_OBJECT()
{
    location.SetSize(CARD_WIDTH, CARD_HEIGHT);
}

SOLITAIRE_OBJECT::~SOLITAIRE_OBJECT() = default;

char SOLITAIRE_OBJECT::Kind() const
{
    return KIND_NONE;
}

void SOLITAIRE_OBJECT::ReturnCards(const CARD_LIST &given)
{
    // The block keeps its order and its first card becomes the top: K, Q returned onto a lone 5
    // gives K, Q, 5. This undoes a TakeTopCards into an empty list, whereas adding the same cards
    // one by one with AddCard would reverse them.
    cards.insert(cards.begin(), given.begin(), given.end());
}

void SOLITAIRE_OBJECT::AddCard(const CARD &card)
{
    cards.push_front(card);
}

void SOLITAIRE_OBJECT::ReceiveDroppedCards(const CARD_LIST &given)
{
    ReturnCards(given);
}

void SOLITAIRE_OBJECT::ReceiveCard(const CARD &card)
{
    cards.push_front(card);
}

void SOLITAIRE_OBJECT::Deal(CARD_LIST &deck)
{
    dealList.Deal(deck, cards);
}

int SOLITAIRE_OBJECT::MovableCount(char) const
{
    return 0;
}

bool SOLITAIRE_OBJECT::CanMoveCount(int, char) const
{
    return false;
}

bool SOLITAIRE_OBJECT::CanAccept(const CARD_LIST &, const PILE_LIST &) const
{
    return false;
}

void SOLITAIRE_OBJECT::WriteSettings(BINARY_FILE &) const {}

bool SOLITAIRE_OBJECT::ReadSettings(SIZED_INT_BINARY_FILE &, int)
{
    return true;
}

void SOLITAIRE_OBJECT::AfterCardsTaken() {}

void SOLITAIRE_OBJECT::ClearCards()
{
    cards.clear();
}

bool SOLITAIRE_OBJECT::IsDrawTarget() const
{
    return false;
}

bool SOLITAIRE_OBJECT::DrawFrom(SOLITAIRE_OBJECT *)
{
    return false;
}

int SOLITAIRE_OBJECT::ScoredCards() const
{
    return 0;
}

PLAY_STATE *SOLITAIRE_OBJECT::PlayState() const
{
    return game ? &game->playState : nullptr;
}

std::string SOLITAIRE_OBJECT::KindName() const
{
    const PILE_KIND *kind = FindPileKind(Kind());
    return kind ? kind->name : std::string();
}

bool SOLITAIRE_OBJECT::CanPlaceAt(const CARD &, int) const
{
    return false;
}

void SOLITAIRE_OBJECT::PlaceAt(const CARD &card, int pos)
{
    // Overwrites whatever the cell holds, so CanPlaceAt has to be asked first.
    SetCardAt(cards, card, pos, BLANK_CARD);
}

bool SOLITAIRE_OBJECT::CanClickCard(int) const
{
    return false;
}

void SOLITAIRE_OBJECT::ClickCard(int) {}

bool SOLITAIRE_OBJECT::CanSelectCard(int) const
{
    return false;
}

bool SOLITAIRE_OBJECT::SelectCard(int, CARD_SELECTION &)
{
    return false;
}

void SOLITAIRE_OBJECT::GatherCards(CARD_LIST &into)
{
    if (!IsCellPile()) {
        GiveAllCards(into);
        return;
    }
    // The empty cells stay behind: the pile ends with every cell empty.
    CARD_LIST gathered;
    // Cells A, blank, 7 are gathered as A, 7, ahead of what the receiving list already holds. The
    // cell list itself becomes empty, which still reads as empty cells because CardAt answers
    // blank past the end.
    for (const CARD &card : cards)
        if (!card.IsBlank())
            gathered.push_back(card);
    cards.clear();
    into.insert(into.begin(), gathered.begin(), gathered.end());
}

void SOLITAIRE_OBJECT::FreeUndoState(std::unique_ptr<UNDO_STATE>) {}

void SOLITAIRE_OBJECT::RestoreUndoState(const UNDO_STATE *) {}

std::unique_ptr<UNDO_STATE> SOLITAIRE_OBJECT::SaveUndoState() const
{
    return nullptr;
}

bool SOLITAIRE_OBJECT::CanTakeCard(int) const
{
    return true;
}

bool SOLITAIRE_OBJECT::MovesTouchOnlyTheTop() const
{
    // A cell pile keeps its cards in their cells, wherever they are taken from.
    if (IsCellPile())
        return false;
    // A kind without an entry in the table gets the cautious answer, false.
    const PILE_KIND *kind = FindPileKind(Kind());
    return kind && kind->movesTouchOnlyTheTop;
}

SOLITAIRE_OBJECT &SOLITAIRE_OBJECT::CopyFrom(const SOLITAIRE_OBJECT &src)
{
    // Neither the cards nor the redraw marks are copied, but the game pointer is, so the copy
    // reaches the same play state as its source.
    if (&src == this)
        return *this;
    location = src.location;
    visibleCount = src.visibleCount;
    grow = src.grow;
    game = src.game;
    drawnCount = src.drawnCount;
    squeezedCount = src.squeezedCount;
    acceptFromStock = src.acceptFromStock;
    onlyTopCardVisible = src.onlyTopCardVisible;
    overlapped = src.overlapped;
    dealList = src.dealList;
    fillFrom = src.fillFrom;
    allCardsAvailable = src.allCardsAvailable;
    // CopySettings casts its argument to the pile's own class without checking, so the kinds must
    // be equal before it is called.
    if (Kind() == src.Kind())
        CopySettings(&src);
    return *this;
}

// Turning the marks off ignores the index. Marking one card leaves an earlier whole-pile mark
// standing, and the same index may be listed twice, which does not matter to the search in
// IsCardDirty.
void SOLITAIRE_OBJECT::SetDirty(bool on, int index)
{
    if (!on) {
        dirty = false;
        redrawAll = false;
        dirtyCards.clear();
    } else if (index == -1) {
        dirty = true;
        redrawAll = true;
    } else {
        dirty = true;
        dirtyCards.push_back(index);
    }
}

bool SOLITAIRE_OBJECT::IsCardDirty(int index) const
{
    // Knows only the marks set card by card: after SetDirty(true, -1) alone it answers false, so
    // redrawAll has to be checked as well.
    return std::find(dirtyCards.begin(), dirtyCards.end(), index) != dirtyCards.end();
}

CARD SOLITAIRE_OBJECT::CardAt(int index) const
{
    return cards.ValidIndex(index) ? cards[index] : BLANK_CARD;
}

CARD SOLITAIRE_OBJECT::PopTopCard()
{
    if (cards.empty())
        return BLANK_CARD;
    CARD top = cards.front();
    cards.pop_front();
    return top;
}

CARD SOLITAIRE_OBJECT::RemoveCardAt(int index)
{
    if (!cards.ValidIndex(index))
        return CARD{RANK_ACE, SUIT_SPADES, false, false};
    CARD card = cards[index];
    // Each card behind the removed one moves down an index, so list indexes kept elsewhere, as in
    // a discard selection, no longer fit.
    cards.RemoveAt(index);
    return card;
}

void SOLITAIRE_OBJECT::TakeTopCards(int n, CARD_LIST &into)
{
    // Asking for 5 cards of a 3-card pile takes 3, and a negative count takes none.
    int take = std::clamp(n, 0, Count());
    into.insert(into.end(), cards.begin(), cards.begin() + take);
    cards.erase(cards.begin(), cards.begin() + take);
}

void SOLITAIRE_OBJECT::GiveAllCards(CARD_LIST &into)
{
    // Puts the cards in front of the list, unlike TakeTopCards, which appends. Blanks of a cell
    // pile go along; GatherCards leaves them out.
    into.insert(into.begin(), cards.begin(), cards.end());
    cards.clear();
}

int SOLITAIRE_OBJECT::RealCardCount() const
{
    if (!IsCellPile())
        return Count();
    return int(std::count_if(cards.begin(), cards.end(), [](const CARD &c) { return !c.IsBlank(); }));
}

int SOLITAIRE_OBJECT::FirstCardIndex() const
{
    if (!IsCellPile())
        return IsEmpty() ? -1 : 0;
    // Cells blank, blank, 7 give 2. Callers test for -1 before using the result as an index.
    for (int i = 0; i < Count(); ++i)
        if (!cards[i].IsBlank())
            return i;
    return -1;
}

CARD SOLITAIRE_OBJECT::TakeCardAt(int index)
{
    if (!IsCellPile())
        return RemoveCardAt(index);
    // The card is copied before its cell is blanked. The list keeps its length, so the other cards
    // stay in their cells.
    const CARD card = CardAt(index);
    if (cards.ValidIndex(index))
        cards[index] = BLANK_CARD;
    return card;
}

void SOLITAIRE_OBJECT::AddCardToLayout(const CARD &card)
{
    if (!IsCellPile()) {
        AddCard(card);
        return;
    }
    // With K, blank, 3 the card lands in cell 1. With no blank the loop stops at Count(), and
    // SetCardAt then lengthens the list by one.
    int cell = 0;
    while (cell < Count() && !cards[cell].IsBlank())
        ++cell;
    SetCardAt(cards, card, cell, BLANK_CARD);
}

int SOLITAIRE_OBJECT::CountRank(int rank) const
{
    // An empty cell holds a blank of Ace rank, which is no Ace.
    return int(std::count_if(cards.begin(), cards.end(),
                             [rank](const CARD &c) { return c.rank == rank && !c.IsBlank(); }));
}

int SOLITAIRE_OBJECT::CountSuit(int suit) const
{
    return int(std::count_if(cards.begin(), cards.end(), [suit](const CARD &c) { return c.suit == suit; }));
}

int SOLITAIRE_OBJECT::CountCard(int suit, int rank) const
{
    return int(std::count_if(cards.begin(), cards.end(),
                             [suit, rank](const CARD &c) { return c.suit == suit && c.rank == rank; }));
}

bool SOLITAIRE_OBJECT::IsSelectedAt(int pos) const
{
    if (pos < 0 || pos >= Count())
        return false;
    // Positions run from the bottom and list indexes from the top: in a pile of five, position 0
    // is index 4 and position 4 is index 0.
    return cards[Count() - pos - 1].selected;
}

bool SOLITAIRE_OBJECT::UnselectAt(int pos)
{
    if (pos < 0 || pos >= Count())
        return false;
    int index = Count() - pos - 1;
    cards[index].selected = false;
    return true;
}

void SOLITAIRE_OBJECT::Shuffle()
{
    ShuffleUniform(cards);
}

int SOLITAIRE_OBJECT::ShowContents() const
{
    return PickCard(cards);
}

void SetCardAt(CARD_LIST &cards, const CARD &card, int pos, const CARD &filler)
{
    if (pos < 0)
        return;
    // Cell 3 of a one-card list first adds three fillers, making four entries, and the card then
    // replaces the last of them. A negative cell is ignored.
    while (cards.Count() <= pos)
        cards.push_back(filler);
    cards[pos] = card;
}

bool EmptySpaceAccepts(char rule, int rank, const CARD &card)
{
    // The rank counts only under EMPTY_CHOSEN_RANK. A rule code outside the enumeration behaves
    // like EMPTY_ANY_CARD.
    switch (rule) {
    case EMPTY_CHOSEN_RANK:
        return card.rank == rank;
    case EMPTY_NO_CARD:
        return false;
    case EMPTY_ANY_CARD:
    default:
        return true;
    }
}
