#pragma once
// Discard rules: the conditions under which a discarding pile takes a set of cards out of play.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/build_rule.h"
#include "engine/card.h"
#include "engine/named_enum.h"

class PICKER;

#define DISCARD_ACTION_ITEMS(X)                                                                                        \
    X(DISCARD_N_OF_CARD, 0, "N of CARD")                                                                               \
    X(DISCARD_N_ADD_TO_SUM, 1, "N cards adds To SUM")                                                                  \
    X(DISCARD_N_IN_SEQUENCE, 2, "N in sequence from CARD")
NAMED_ENUM(DISCARD_ACTION, std::uint8_t, DISCARD_ACTION_COUNT, DiscardActionNames, DISCARD_ACTION_ITEMS);

struct DISCARD_RULE {
    std::uint8_t action = DISCARD_N_OF_CARD;
    std::int32_t count = 0;
    std::int32_t sum = 0;
    CARD card = ANY_CARD;
    BUILD_RANKSUIT sequence;
    bool discardAll = false;

    DISCARD_RULE() = default;
    DISCARD_RULE(std::uint8_t action, int count, int sum, const CARD &card, const BUILD_RANKSUIT &sequence,
                 bool discardAll)
        : action(action), count(count), sum(sum), card(card), sequence(sequence), discardAll(discardAll)
    {
    }

    // Whether the cards (front = newest) are a set this rule discards.
    bool Matches(const CARD_LIST &cards) const;

    void Describe(std::string &out) const;
    std::string Describe() const
    {
        std::string s;
        Describe(s);
        return s;
    }

    void Write(BINARY_FILE &file) const;
    bool Read(SIZED_INT_BINARY_FILE &file, int version);

    // Bytes one rule takes in a file whose integers are intBytes wide.
    static std::size_t RecordSize(int intBytes) { return 13 + 6 * std::size_t(intBytes); }

    bool operator==(const DISCARD_RULE &o) const
    {
        return action == o.action && count == o.count && sum == o.sum && card.rank == o.card.rank &&
               card.suit == o.card.suit && sequence == o.sequence && discardAll == o.discardAll;
    }
};

struct DISCARD_RULE_LIST {
    std::vector<DISCARD_RULE> items;

    int Count() const { return static_cast<int>(items.size()); }
    void FillListBox(PICKER &box) const;

    void Write(BINARY_FILE &file) const;
    // Replaces the rules by the file's; false when the record is cut short or announces more
    // rules than the rest of the file can hold (nothing is then kept of it).
    bool Read(SIZED_INT_BINARY_FILE &file, int version);

    bool operator==(const DISCARD_RULE_LIST &) const = default;
};
