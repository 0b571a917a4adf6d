#pragma once
// Deal rules: the steps by which a pile takes its cards from the shuffled deck at every deal.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/card.h"
#include "engine/named_enum.h"

class PICKER;

#define DEAL_ACTION_ITEMS(X)                                                                                           \
    X(DEAL_CARDS_UP, 0, "N cards up")                                                                                  \
    X(DEAL_CARDS_DOWN, 1, "N cards down")                                                                              \
    X(DEAL_SPECIFIC_CARD, 2, "N of specific card")
NAMED_ENUM(DEAL_ACTION, std::uint8_t, DEAL_ACTION_COUNT, DealActionNames, DEAL_ACTION_ITEMS);

struct DEAL_OBJECT {
    std::int32_t count = 0;
    CARD card = ANY_CARD;
    std::uint8_t action = DEAL_CARDS_UP;

    DEAL_OBJECT() = default;
    DEAL_OBJECT(int count, const CARD &card, std::uint8_t action) : count(count), card(card), action(action) {}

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
    static std::size_t RecordSize(int intBytes) { return 8 + 2 * std::size_t(intBytes); }

    bool operator==(const DEAL_OBJECT &o) const
    {
        return count == o.count && action == o.action && card.rank == o.card.rank && card.suit == o.card.suit;
    }
};

struct DEAL_LIST {
    std::vector<DEAL_OBJECT> items;
    bool kingsToBottom = false;

    // Runs the rules, taking cards from the top of deck onto the top of pile.
    void Deal(CARD_LIST &deck, CARD_LIST &pile) const;

    // Removes every rule; kingsToBottom keeps its value.
    void Clear() { items.clear(); }
    int Count() const { return static_cast<int>(items.size()); }
    void InsertAt(const DEAL_OBJECT &rule, int index);
    void DeleteAt(int index);
    void FillListBox(PICKER &box) const;

    void Write(BINARY_FILE &file) const;
    // Replaces the rules by the file's; false when the record is cut short or announces more
    // rules than the rest of the file can hold (nothing is then kept of it).
    bool Read(SIZED_INT_BINARY_FILE &file, int version);

    bool operator==(const DEAL_LIST &) const = default;
};
