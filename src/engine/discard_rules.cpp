/*
 * Decides whether a set of cards leaves play, puts rules into words for a list box and stores them
 * in game files. A rule's action picks which fields the test and the text use, while the file
 * holds them all. Write and Read must keep the same field order, and one rule that fails to read
 * empties the list.
 */
#include "engine/discard_rules.h"

#include "engine/binary_file.h"
#include "platform/picker.h"

bool DISCARD_RULE::Matches(const CARD_LIST &cards) const
{
    if (cards.Count() != count)
        return false;
    switch (action) {
    case DISCARD_N_OF_CARD:
        for (const CARD &c : cards)
            if (!c.Matches(card))
                return false;
        return true;
    case DISCARD_N_ADD_TO_SUM: {
        long long total = 0;
        // Stored ranks lie one below their value, so each card adds one more: with sum 13, ranks 4
        // and 7 give 5 + 8 and match.
        for (const CARD &c : cards)
            total += static_cast<long long>(c.rank) + 1;
        return total == sum;
    }
    case DISCARD_N_IN_SEQUENCE:
        // The empty test guards front(), since a rule with count 0 lets an empty set come this
        // far.
        return !cards.empty() && cards.front().Matches(card) && sequence.IsSequence(cards);
    default:
        return false;
    }
}

void DISCARD_RULE::Describe(std::string &out) const
{
    out = action < DISCARD_ACTION_COUNT ? DiscardActionNames[action] : "Never (unknown rule)";
    out += " : N=" + std::to_string(count);
    switch (action) {
    case DISCARD_N_OF_CARD:
        out += " CARD(" + card.Describe(false) + ")";
        break;
    case DISCARD_N_ADD_TO_SUM:
        out += " SUM=" + std::to_string(sum);
        break;
    case DISCARD_N_IN_SEQUENCE:
        out += " CARD(" + card.Describe(false) + ") seq=" + sequence.Describe();
        break;
    default:
        break;
    }
}

void DISCARD_RULE::Write(BINARY_FILE &file) const
{
    file.WriteInt32(static_cast<std::int8_t>(action));
    file.WriteInt32(count);
    file.WriteInt32(sum);
    file.WriteBool(discardAll);
    file.WriteInt32(card.rank);
    file.WriteInt32(card.suit);
    sequence.Write(file);
}

bool DISCARD_RULE::Read(SIZED_INT_BINARY_FILE &file, int /*version*/)
{
    std::int32_t a, c, s;
    file.ReadInt32(a);
    file.ReadInt32(c);
    file.ReadInt32(s);
    // Write sign-extends the byte: action 200 goes out as -56, and the mask brings 200 back.
    action = static_cast<std::uint8_t>(a & 0xFF);
    count = c;
    sum = s;
    file.ReadByteBool(discardAll);
    card = ANY_CARD;
    card.Read(file);
    return sequence.Read(file);
}

void DISCARD_RULE_LIST::FillListBox(PICKER &box) const
{
    box.Clear();
    for (const DISCARD_RULE &rule : items)
        box.Add(rule.Describe());
}

void DISCARD_RULE_LIST::Write(BINARY_FILE &file) const
{
    file.WriteInt32(static_cast<std::int32_t>(items.size()));
    for (const DISCARD_RULE &rule : items)
        rule.Write(file);
}

bool DISCARD_RULE_LIST::Read(SIZED_INT_BINARY_FILE &file, int version)
{
    items.clear();
    std::int32_t n;
    if (!file.ReadInt32(n))
        return false;
    if (n <= 0)
        return true;
    // Dividing avoids an overflowing product and bounds the reserve below: with 4-byte integers a
    // rule takes 13 + 24 = 37 bytes, so 100 bytes left admit 2 rules.
    if (std::size_t(n) > file.Remaining() / DISCARD_RULE::RecordSize(file.IntBytes())) {
        file.MarkDamaged();
        return false;
    }
    items.reserve(std::size_t(n));
    for (std::int32_t i = 0; i < n; ++i) {
        DISCARD_RULE rule;
        if (!rule.Read(file, version)) {
            items.clear();
            return false;
        }
        items.push_back(rule);
    }
    return true;
}
