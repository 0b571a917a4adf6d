#pragma once
// A build rule: which card may follow which (up by one in the same suit, down in alternating
// colours, and so on). Held by tableaus, foundations, rows and discard rules.

#include <cstdint>
#include <string>

#include "engine/card.h"

enum RANK_RELATION : std::uint8_t {
    BUILD_ANY_RANK = 0,
    BUILD_UP,
    BUILD_DOWN,
    BUILD_ADJACENT,
    BUILD_SAME_RANK,
    BUILD_SMALLER_RANK,
    BUILD_LARGER_RANK,
};
constexpr int RANK_RELATION_COUNT = 7;

enum SUIT_RELATION : std::uint8_t {
    BUILD_ANY_SUIT = 0,
    BUILD_SAME_SUIT,
    BUILD_ALTERNATING_COLOR,
    BUILD_SAME_COLOR,
    BUILD_OTHER_SUIT,
};
constexpr int SUIT_RELATION_COUNT = 5;

extern const char *const RankRelationNames[RANK_RELATION_COUNT];
extern const char *const SuitRelationNames[SUIT_RELATION_COUNT];

enum SUIT_COLOR { COLOR_BLACK, COLOR_RED, COLOR_MOONS, COLOR_NONE };
extern const SUIT_COLOR SuitColors[MAX_SUITS];

// The colours of two suits are equal (suits outside 0 to 4 have no colour and match nothing).
bool SameColor(int suitA, int suitB);

struct BUILD_RANKSUIT {
    std::uint8_t rankRelation = BUILD_UP;
    std::int32_t interval = 1;
    bool circular = false;
    std::uint8_t suitRelation = BUILD_SAME_SUIT;

    bool Matches(const CARD &base, const CARD &next) const { return RankMatches(base, next) && SuitMatches(base, next); }
    bool RankMatches(const CARD &base, const CARD &next) const;
    bool SuitMatches(const CARD &base, const CARD &next) const;
    // The run (front = top) may lie on base: its bottom card follows base, each card above it
    // follows the one beneath.
    bool MatchesRun(const CARD &base, const CARD_LIST &run) const;
    // The cards (front = top) form a sequence by this rule from the bottom up.
    bool IsSequence(const CARD_LIST &cards) const;
    // The card may begin a build: only an Ace going up, only a King going down.
    bool IsStartCard(const CARD &card) const;

    void Describe(std::string &out) const;
    std::string Describe() const
    {
        std::string s;
        Describe(s);
        return s;
    }

    void Write(BINARY_FILE &file) const;
    bool Read(SIZED_INT_BINARY_FILE &file);

    bool operator==(const BUILD_RANKSUIT &) const = default;
};
