/*
 * Builds and shuffles the cards of a game, stores the deck's make-up, and fills and reads the
 * pickers for suit and rank. The deck count is kept as given and bounded only where cards are
 * counted or built, and both places use the same limits so that their totals agree.
 */
#include "engine/deck.h"

#include <algorithm>

#include "engine/binary_file.h"
#include "platform/picker.h"
#include "platform/random.h"

void DECK::SetSuits(int suits)
{
    numberOfSuits = suits == 5 ? 5 : 4;
    standardDeck = numberOfSuits == 4;
}

void DECK::SetNumberOfDecks(int decks)
{
    numberOfDecks = decks;
}

int DECK::CardCount() const
{
    // A stored count of 150 decks with four suits gives 100 * 4 * 13 = 5200 cards; a negative
    // count gives none.
    int decks = std::clamp<int>(numberOfDecks, 0, MAX_DECKS);
    int suits = std::clamp<int>(numberOfSuits, 0, MAX_SUITS);
    return decks * suits * RANK_COUNT;
}

void DECK::BuildShuffled(CARD_LIST &deck) const
{
    int decks = std::clamp<int>(numberOfDecks, 0, MAX_DECKS);
    int suits = std::clamp<int>(numberOfSuits, 0, MAX_SUITS);
    // Shuffled in a list of its own, so cards already in deck keep their order and stay above the
    // new ones.
    CARD_LIST built;
    for (int d = 0; d < decks; ++d)
        for (int s = 0; s < suits; ++s)
            for (int r = RANK_ACE; r <= RANK_KING; ++r)
                built.push_back(CARD{r, s, false, false});
    ShuffleUniform(built);
    deck.insert(deck.end(), built.begin(), built.end());
}

void DECK::Write(BINARY_FILE &file) const
{
    file.WriteInt32(numberOfSuits == 4 ? 1 : 0);
    file.WriteInt32(numberOfDecks);
}

bool DECK::Read(SIZED_INT_BINARY_FILE &file)
{
    bool standard;
    int decks;
    file.ReadBool(standard);
    bool ok = file.ReadInt(decks);
    SetSuits(standard ? 4 : 5);
    // Kept as stored, however many: only the cards built are bounded (CardCount, BuildShuffled).
    numberOfDecks = decks;
    return ok;
}

void FillComboBox(PICKER &box, const char *const names[], int count, int selected)
{
    box.Clear();
    for (int i = 0; i < count; ++i)
        box.Add(names[i]);
    box.SetSelected(selected);
}

static void FillWithAny(PICKER &box, const char *const names[], int count, int selected, bool withAny)
{
    box.Clear();
    if (withAny)
        box.Add("Any");
    for (int i = 0; i < count; ++i)
        box.Add(names[i]);
    // "Any" takes item 0 and moves the names down by one: SUIT_ANY (-1) selects item 0, SUIT_CLUBS
    // (2) item 3. The sum is made in long long so that the largest int cannot overflow.
    long long index = withAny ? static_cast<long long>(selected) + 1 : selected;
    box.SetSelected(index >= 0 && index <= count ? static_cast<int>(index) : -1);
}

void DECK::FillSuitCombo(PICKER &box, int selected, bool withAny) const
{
    FillWithAny(box, SuitNames, std::clamp<int>(numberOfSuits, 0, MAX_SUITS), selected, withAny);
}

int DECK::GetSuitCombo(const PICKER &box, bool withAny) const
{
    // Reverses the shift made when filling, so withAny must be the same in both calls.
    return withAny ? box.Selected() - 1 : box.Selected();
}

void DECK::FillRankCombo(PICKER &box, int selected, bool withAny) const
{
    FillWithAny(box, RankNames, RANK_COUNT, selected, withAny);
}

int DECK::GetRankCombo(const PICKER &box, bool withAny) const
{
    return withAny ? box.Selected() - 1 : box.Selected();
}
