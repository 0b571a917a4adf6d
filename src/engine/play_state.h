#pragma once
// What the piles of one game share while it is played, outside their own cards: the first card
// that reached any of its foundations and the cards its discarders and pyramids took out of
// play. The game owns it; a deal or a load starts it afresh.

#include <cstdint>

#include "engine/card.h"

// The parts of the play state that an undo step keeps, each as it was when the step first saved
// a pile whose moves change it. The first foundation card is none of them: every step keeps it
// as it was when the step opened.
enum PLAY_STATE_PART : std::uint8_t {
    PLAY_STATE_NONE = 0,
    PLAY_STATE_DISCARDED_CARDS = 1,
    PLAY_STATE_PYRAMID_DISCARDS = 2,
};

struct PLAY_STATE {
    // The first card played to any foundation since the last reset, flags included; BLANK_CARD
    // while none is recorded.
    CARD FoundationFirstCard = BLANK_CARD;
    // The cards every discarder has taken out of play, the one discarded last at the front.
    CARD_LIST DiscardedCards;
    // The cards every pyramid has removed from play, the one removed last at the front.
    CARD_LIST PyramidDiscards;

    // Whether a first foundation card is recorded (only the blank card has no suit at all).
    bool FoundationFirstCardRecorded() const { return FoundationFirstCard.suit != SUIT_NONE; }

    // The card list that holds the part.
    CARD_LIST &Part(PLAY_STATE_PART part)
    {
        return part == PLAY_STATE_PYRAMID_DISCARDS ? PyramidDiscards : DiscardedCards;
    }
    const CARD_LIST &Part(PLAY_STATE_PART part) const { return const_cast<PLAY_STATE *>(this)->Part(part); }
};
