#include "engine/discarder.h"

#include <algorithm>

#include "engine/binary_file.h"
#include "engine/play_state.h"
#include "engine/pyramid.h"
#include "engine/solitaire_game.h"
#include "engine/tableau.h"

namespace {
// The game's discarded cards; a discarder of no game has none to keep (nothing plays it).
CARD_LIST *Discards(const SOLITAIRE_OBJECT &pile)
{
    PLAY_STATE *state = pile.PlayState();
    return state ? &state->DiscardedCards : nullptr;
}

// Files before version 19 held one pair rule: how the dropped card's rank relates to the top
// card's, a suit relation, a sum and whether both cards go. It becomes a discard rule, and for
// "adds to N" a second rule that takes a single card of rank value N by itself.
void AppendOldPairRules(DISCARD_RULE_LIST &rules, std::uint8_t rankRelation, std::uint8_t suitRelation, int sum,
                        bool discardBoth)
{
    BUILD_RANKSUIT sequence;
    sequence.suitRelation = suitRelation;
    std::uint8_t action = DISCARD_N_IN_SEQUENCE;
    switch (rankRelation) {
    case PAIR_ANY_RANK:
        sequence.rankRelation = BUILD_ANY_RANK;
        break;
    case PAIR_SAME_RANK:
        sequence.rankRelation = BUILD_SAME_RANK;
        break;
    case PAIR_SMALLER_RANK:
        sequence.rankRelation = BUILD_SMALLER_RANK;
        break;
    case PAIR_LARGER_RANK:
        sequence.rankRelation = BUILD_LARGER_RANK;
        break;
    case PAIR_ADDS_TO_N:
        sequence.rankRelation = BUILD_ANY_RANK;
        action = DISCARD_N_ADD_TO_SUM;
        break;
    default:
        // A relation no release wrote: the pair must simply follow upward.
        break;
    }
    rules.items.emplace_back(action, 2, sum, ANY_CARD, sequence, discardBoth);
    if (rankRelation == PAIR_ADDS_TO_N)
        rules.items.emplace_back(action, 1, sum, ANY_CARD, sequence, discardBoth);
}
} // namespace

DISCARDER::DISCARDER()
{
    visibleCount = 7;
    grow = GROW_DOWN;
    onlyTopCardVisible = false;
    acceptFromStock = ACCEPT_YES;
    dealList.items.emplace_back(1, ANY_CARD, DEAL_CARDS_UP);
    rules.items.emplace_back(DISCARD_N_IN_SEQUENCE, 2, 13, ANY_CARD,
                             BUILD_RANKSUIT{BUILD_SMALLER_RANK, 1, false, BUILD_SAME_SUIT}, false);
}

void DISCARDER::CopySettings(const SOLITAIRE_OBJECT *other)
{
    const auto &o = *static_cast<const DISCARDER *>(other);
    canPlayToEmpty = o.canPlayToEmpty;
    rules = o.rules;
    lastMatchedRule = nullptr;
    holdsDiscards = o.holdsDiscards;
}

const DISCARD_RULE *DISCARDER::FirstMatch(const CARD_LIST &candidates) const
{
    for (const DISCARD_RULE &rule : rules.items)
        if (rule.Matches(candidates))
            return &rule;
    return nullptr;
}

int DISCARDER::MovableCount(char) const
{
    return IsEmpty() ? 0 : 1;
}

bool DISCARDER::CanAccept(const CARD_LIST &given, const PILE_LIST &) const
{
    if (given.Count() != 1)
        return false;
    if (IsEmpty())
        return canPlayToEmpty;
    // The dropped card is the newest of the pair, the top card the one it follows.
    const CARD_LIST pair{given.front(), cards.front()};
    lastMatchedRule = FirstMatch(pair);
    return lastMatchedRule != nullptr;
}

void DISCARDER::ReceiveDroppedCards(const CARD_LIST &given)
{
    if (IsEmpty()) {
        SOLITAIRE_OBJECT::ReceiveDroppedCards(given);
        return;
    }
    CARD_LIST *discards = Discards(*this);
    if (discards)
        discards->insert(discards->begin(), given.begin(), given.end());
    // Only a rule still in the list is read, however the list was changed since it was found.
    const bool ruleStillHeld = std::any_of(rules.items.begin(), rules.items.end(),
                                           [this](const DISCARD_RULE &rule) { return &rule == lastMatchedRule; });
    if (ruleStillHeld && lastMatchedRule->discardAll && HoldsCards()) {
        const CARD card = TakeCardAt(FirstCardIndex());
        if (discards)
            discards->push_front(card);
    }
}

void DISCARDER::ClearCards()
{
    if (CARD_LIST *discards = Discards(*this))
        discards->clear();
    SOLITAIRE_OBJECT::ClearCards();
}

int DISCARDER::ScoredCards() const
{
    const CARD_LIST *discards = Discards(*this);
    return holdsDiscards && discards ? discards->Count() : 0;
}

bool DISCARDER::CanSelectCard(int pos) const
{
    return !IsEmpty() && pos == Count() - 1 && !cards.front().selected && !cards.front().IsBlank();
}

void DISCARDER::DropStaleEntries(CARD_SELECTION &selection) const
{
    // A selected card can leave its pile while the selection waits (dragged away, played by the
    // right button, discarded by a drop); the entry then names some other card, or none. Only
    // entries that still name a selected card of a pile in play are kept, each once.
    CARD_SELECTION kept;
    for (const CARD_ENTRY_OBJECT &entry : selection) {
        const SOLITAIRE_OBJECT *pile = entry.object;
        if (!pile || (game && game->objects.IndexOf(pile) < 0))
            continue;
        if (!pile->cards.ValidIndex(entry.index) || !pile->cards[entry.index].selected)
            continue;
        const bool repeated = std::any_of(kept.begin(), kept.end(), [&entry](const CARD_ENTRY_OBJECT &k) {
            return k.object == entry.object && k.index == entry.index;
        });
        if (!repeated)
            kept.push_back(entry);
    }
    selection = std::move(kept);
}

bool DISCARDER::SelectCard(int pos, CARD_SELECTION &selection)
{
    const int index = Count() - 1 - pos;
    if (!cards.ValidIndex(index))
        return false;
    DropStaleEntries(selection);

    // The clicked card first, then the earlier selections from the newest to the oldest.
    CARD_LIST candidates{cards[index]};
    for (const CARD_ENTRY_OBJECT &entry : selection)
        candidates.push_back(entry.object->CardAt(entry.index));
    const DISCARD_RULE *rule = FirstMatch(candidates);

    cards[index].selected = true;
    selection.push_front(CARD_ENTRY_OBJECT{this, index, 0});
    if (!rule)
        return false;

    // The card selected first always goes; with "Discard All Cards" every selected card does.
    const int oldest = selection.Count() - 1;
    for (int i = 0; i <= oldest; ++i) {
        const CARD_ENTRY_OBJECT &entry = selection[i];
        SOLITAIRE_OBJECT *pile = entry.object;
        if (i == oldest || rule->discardAll) {
            const CARD card = pile->TakeCardAt(entry.index);
            if (CARD_LIST *discards = Discards(*this))
                discards->push_front(card);
        } else
            pile->cards[entry.index].selected = false;
        pile->SetDirty(true, -1);
    }
    return true;
}

void DISCARDER::WriteSettings(BINARY_FILE &file) const
{
    file.WriteInt32(canPlayToEmpty ? 1 : 0);
    file.WriteInt32(holdsDiscards ? 1 : 0);
    rules.Write(file);
}

bool DISCARDER::ReadSettings(SIZED_INT_BINARY_FILE &file, int version)
{
    lastMatchedRule = nullptr;
    file.ReadBool(canPlayToEmpty);

    bool oldDiscardBoth = false;
    int oldSum = 0;
    if (version <= 18) {
        file.ReadBool(oldDiscardBoth);
        file.ReadInt(oldSum);
    }
    int oldDealCount = 0;
    if (version <= 16)
        file.ReadInt(oldDealCount);
    file.ReadBool(holdsDiscards);
    int oldRankRelation = 0, oldSuitRelation = 0;
    if (version <= 18) {
        file.ReadInt(oldRankRelation);
        file.ReadInt(oldSuitRelation);
    }

    rules.items.clear();
    if (version >= 19)
        return rules.Read(file, version) && !file.Damaged();
    if (file.Damaged())
        return false;
    AppendOldDealCounts(dealList, 0, oldDealCount);
    AppendOldPairRules(rules, static_cast<std::uint8_t>(oldRankRelation & 0xFF),
                       static_cast<std::uint8_t>(oldSuitRelation & 0xFF), oldSum, oldDiscardBoth);
    return true;
}
