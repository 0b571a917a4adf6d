/*
 * Deals a pile's cards by running its rules in order against one deck, so each rule sees only what
 * the earlier ones left there. Cards are moved, not copied: whatever enters the pile leaves the
 * deck. The same rules can be edited by index, listed as text in a picker, and stored as a count,
 * the records and a kings flag.
 */
#include "engine/deal_rules.h"

#include "engine/binary_file.h"
#include "platform/picker.h"

void DEAL_OBJECT::Describe(std::string &out) const
{
    switch (action) {
    case DEAL_CARDS_UP:
        out = std::to_string(count) + " cards up";
        break;
    case DEAL_CARDS_DOWN:
        out = std::to_string(count) + " cards down";
        break;
    case DEAL_SPECIFIC_CARD:
        out = count >= 2 ? std::to_string(count) + " of " + card.Describe(false) : card.Describe(false);
        break;
    default:
        out = std::to_string(count) + " cards (unknown action)";
        break;
    }
}

void DEAL_OBJECT::Write(BINARY_FILE &file) const
{
    file.WriteInt32(count);
    file.WriteInt32(static_cast<std::int8_t>(action));
    file.WriteInt32(card.rank);
    file.WriteInt32(card.suit);
}

bool DEAL_OBJECT::Read(SIZED_INT_BINARY_FILE &file, int /*version*/)
{
    std::int32_t c, a;
    file.ReadInt32(c);
    file.ReadInt32(a);
    count = c;
    // Keeping the low byte undoes the sign extension in Write: action 255 is stored as -1 and
    // comes back as 255.
    action = static_cast<std::uint8_t>(a & 0xFF);
    // card.Read fills in rank and suit alone, so the flags get their values here.
    card = ANY_CARD;
    return card.Read(file);
}

void DEAL_LIST::Deal(CARD_LIST &deck, CARD_LIST &pile) const
{
    for (const DEAL_OBJECT &rule : items) {
        switch (rule.action) {
        case DEAL_CARDS_UP:
        case DEAL_CARDS_DOWN:
            for (int i = 0; i < rule.count; ++i) {
                if (deck.empty())
                    return; // a short deck ends this pile's deal, kings step included
                CARD card = deck.front();
                deck.pop_front();
                card.faceUp = rule.action == DEAL_CARDS_UP;
                pile.push_front(card);
            }
            break;
        case DEAL_SPECIFIC_CARD: {
            int budget = rule.count;
            // Searches from the top of the deck. Running out of matches ends this rule only, while
            // an empty deck in the case above ends the whole deal.
            for (auto it = deck.begin(); budget > 0 && it != deck.end();) {
                if (it->Matches(rule.card)) {
                    CARD card = *it;
                    card.faceUp = true;
                    pile.push_front(card);
                    it = deck.erase(it);
                    --budget;
                } else {
                    ++it;
                }
            }
            break;
        }
        default:
            break;
        }
    }

    if (kingsToBottom) {
        // Runs from the bottom up, since moving a card to the end shifts only cards already looked
        // at. The last card needs no move. From the top, K of Spades, 5, K of Hearts, 2 becomes 5,
        // 2, K of Hearts, K of Spades.
        for (int i = pile.Count() - 2; i >= 0; --i) {
            if (pile[i].rank == RANK_KING) {
                CARD king = pile[i];
                pile.RemoveAt(i);
                pile.push_back(king);
            }
        }
    }
}

void DEAL_LIST::InsertAt(const DEAL_OBJECT &rule, int index)
{
    if (index <= 0)
        items.insert(items.begin(), rule);
    else if (index >= Count())
        items.push_back(rule);
    else
        items.insert(items.begin() + index, rule);
}

void DEAL_LIST::DeleteAt(int index)
{
    if (items.empty() || index >= Count())
        return;
    items.erase(items.begin() + (index <= 0 ? 0 : index));
}

void DEAL_LIST::FillListBox(PICKER &box) const
{
    box.Clear();
    for (const DEAL_OBJECT &rule : items)
        box.Add(rule.Describe());
}

void DEAL_LIST::Write(BINARY_FILE &file) const
{
    file.WriteInt32(static_cast<std::int32_t>(items.size()));
    for (const DEAL_OBJECT &rule : items)
        rule.Write(file);
    file.WriteBool(kingsToBottom);
}

bool DEAL_LIST::Read(SIZED_INT_BINARY_FILE &file, int version)
{
    items.clear();
    std::int32_t n;
    if (!file.ReadInt32(n))
        return false;
    if (n > 0) {
        // Checked before reserve, so a damaged count cannot ask for huge memory. With 4-byte
        // integers a record takes 16 bytes, so 100 remaining bytes allow at most 6 rules.
        if (std::size_t(n) > file.Remaining() / DEAL_OBJECT::RecordSize(file.IntBytes())) {
            file.MarkDamaged();
            return false;
        }
        items.reserve(std::size_t(n));
        for (std::int32_t i = 0; i < n; ++i) {
            DEAL_OBJECT rule;
            if (!rule.Read(file, version)) {
                items.clear();
                return false;
            }
            items.push_back(rule);
        }
    }
    kingsToBottom = false;
    if (version >= 18)
        return file.ReadByteBool(kingsToBottom);
    return true;
}
