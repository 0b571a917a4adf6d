#pragma once
// The cards a game is played with: four or five suits, one or more decks shuffled together.

#include <cstdint>

#include "engine/card.h"

class PICKER;

// No more decks than this are ever built, whatever number a file or a dialog gives.
constexpr int MAX_DECKS = 100;

struct DECK {
    bool standardDeck;          // four suits; false for the five-suit deck with Moons
    std::int32_t numberOfDecks;
    std::int32_t numberOfSuits; // 4 or 5, always in step with standardDeck

    // Sets the suit count and the flag together.
    void SetSuits(int suits);
    // Sets the number of decks as given: only the cards built are bounded (CardCount).
    void SetNumberOfDecks(int decks);
    // The number of cards built: numberOfDecks within 0 and MAX_DECKS, times the suits, times 13.
    int CardCount() const;

    // Appends a full deck of CardCount cards, shuffled uniformly, to the list (front = top).
    void BuildShuffled(CARD_LIST &deck) const;

    void Write(BINARY_FILE &file) const;
    bool Read(SIZED_INT_BINARY_FILE &file);

    void FillSuitCombo(PICKER &box, int selected, bool withAny) const;
    int GetSuitCombo(const PICKER &box, bool withAny) const;
    void FillRankCombo(PICKER &box, int selected, bool withAny) const;
    int GetRankCombo(const PICKER &box, bool withAny) const;
};

// The deck of a new game: one standard four-suit deck.
inline constexpr DECK NEW_GAME_DECK = DECK{true, 1, 4};

// Empties the picker, adds names[0] to names[count - 1] and selects item index `selected`.
void FillComboBox(PICKER &box, const char *const names[], int count, int selected);
