#pragma once
// A build rule: which card may follow which (up by one in the same suit, down in alternating
// colours, and so on). Held by tableaus, foundations, rows and discard rules.

#include <cstdint>
#include <string>

#include "engine/card.h"
#include "engine/named_enum.h"

#define RANK_RELATION_ITEMS(X)                                                                                         \
    X(BUILD_ANY_RANK, 0, "ANY RANK")                                                                                   \
    X(BUILD_UP, 1, "UP")                                                                                               \
    X(BUILD_DOWN, 2, "DOWN")                                                                                           \
    X(BUILD_ADJACENT, 3, "ADJACENT")                                                                                   \
    X(BUILD_SAME_RANK, 4, "SAME RANK")                                                                                 \
    X(BUILD_SMALLER_RANK, 5, "SMALLER RANK")                                                                           \
    X(BUILD_LARGER_RANK, 6, "LARGER RANK")
NAMED_ENUM(RANK_RELATION, std::uint8_t, RANK_RELATION_COUNT, RankRelationNames, RANK_RELATION_ITEMS);

#define SUIT_RELATION_ITEMS(X)                                                                                         \
    X(BUILD_ANY_SUIT, 0, "ANY SUIT")                                                                                   \
    X(BUILD_SAME_SUIT, 1, "Same Suit")                                                                                 \
    X(BUILD_ALTERNATING_COLOR, 2, "Alternating Color")                                                                 \
    X(BUILD_SAME_COLOR, 3, "Same Color")                                                                               \
    X(BUILD_OTHER_SUIT, 4, "Other Suit")
NAMED_ENUM(SUIT_RELATION, std::uint8_t, SUIT_RELATION_COUNT, SuitRelationNames, SUIT_RELATION_ITEMS);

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
