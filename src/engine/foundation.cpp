/*
 * Tests the cards offered to a scoring pile, takes them in and keeps the pile's settings in the
 * game file. An empty pile is judged by AcceptsFirst, a started one by its build sequence against
 * the top card. Dropped, dealt and singly received cards pass through RecordFirstCard, so the play
 * state shared by the foundations knows the first card, whose rank can then bind the start of the
 * others. ReadSettings also turns older file layouts into the current fields.
 */
#include "engine/foundation.h"

#include "engine/binary_file.h"
#include "engine/play_state.h"

void FOUNDATION::RecordFirstCard(const CARD &card)
{
    PLAY_STATE *state = PlayState();
    if (state && !state->FoundationFirstCardRecorded())
        state->FoundationFirstCard = card;
}

FOUNDATION::FOUNDATION()
{
    visibleCount = 1;
    grow = GROW_DOWN;
    onlyTopCardVisible = true;
}

void FOUNDATION::CopySettings(const SOLITAIRE_OBJECT *other)
{
    const auto &o = *static_cast<const FOUNDATION *>(other);
    buildSequence = o.buildSequence;
    mustPlayWholeSuit = o.mustPlayWholeSuit;
    firstCardSetsRank = o.firstCardSetsRank;
    limitSize = o.limitSize;
    sizeLimit = o.sizeLimit;
    mustPlayCard = o.mustPlayCard;
    mustPlayCardActive = o.mustPlayCardActive;
}

void FOUNDATION::ReceiveDroppedCards(const CARD_LIST &given)
{
    // The lowest card lands first: it is the one remembered.
    if (!given.empty())
        RecordFirstCard(given.back());
    SOLITAIRE_OBJECT::ReceiveDroppedCards(given);
}

void FOUNDATION::ReceiveCard(const CARD &card)
{
    RecordFirstCard(card);
    AddCard(card);
}

void FOUNDATION::Deal(CARD_LIST &deck)
{
    SOLITAIRE_OBJECT::Deal(deck);
    // The dealt cards are played on one by one, so the card the rules left on top lies at the
    // bottom and is the one a first card is recorded from.
    CARD_LIST dealt;
    GiveAllCards(dealt);
    for (const CARD &card : dealt)
        ReceiveCard(card);
}

bool FOUNDATION::AcceptsFirst(const CARD &lowest) const
{
    // This setting overrides the two tests below. Until a first card is recorded any card may
    // start; once a 6 is recorded, an empty foundation takes only a 6.
    if (firstCardSetsRank) {
        const PLAY_STATE *state = PlayState();
        return !state || !state->FoundationFirstCardRecorded() || state->FoundationFirstCard.rank == lowest.rank;
    }
    if (mustPlayCardActive)
        return (mustPlayCard.rank == RANK_ANY || mustPlayCard.rank == lowest.rank) &&
               (mustPlayCard.suit == SUIT_ANY || mustPlayCard.suit == lowest.suit);
    switch (buildSequence.rankRelation) {
    case BUILD_UP:
        return lowest.rank == RANK_ACE;
    case BUILD_DOWN:
        return lowest.rank == RANK_KING;
    default:
        return false;
    }
}

bool FOUNDATION::CanAccept(const CARD_LIST &given, const PILE_LIST &) const
{
    const int n = given.Count();
    // The sum is widened so that it cannot overflow, and reaching the limit is allowed: with
    // sizeLimit 13, a pile of 12 takes one more card and a pile of 13 refuses it.
    if (limitSize && static_cast<long long>(Count()) + n > sizeLimit)
        return false;
    // This also turns away an empty list, so back() below has a card to return.
    if (n != (mustPlayWholeSuit ? RANK_COUNT : 1))
        return false;
    if (!IsEmpty())
        return buildSequence.MatchesRun(cards.front(), given);
    return AcceptsFirst(given.back());
}

void FOUNDATION::ClearCards()
{
    // The record is shared, so clearing one foundation forgets it for all of them.
    if (PLAY_STATE *state = PlayState())
        state->FoundationFirstCard = BLANK_CARD;
    SOLITAIRE_OBJECT::ClearCards();
}

void FOUNDATION::WriteSettings(BINARY_FILE &file) const
{
    buildSequence.Write(file);
    file.WriteInt32(mustPlayWholeSuit);
    file.WriteInt32(firstCardSetsRank);
    file.WriteInt32(limitSize);
    file.WriteInt32(sizeLimit);
    file.WriteInt32(mustPlayCardActive);
    mustPlayCard.Write(file);
}

bool FOUNDATION::ReadSettings(SIZED_INT_BINARY_FILE &file, int version)
{
    buildSequence.Read(file);
    file.ReadBool(mustPlayWholeSuit);

    // Files before version 18 had a "must play" flag: it becomes a deal rule that puts one card
    // matching mustPlayCard on the foundation.
    bool oldMustPlay = false;
    if (version < 18)
        file.ReadBool(oldMustPlay);
    // A helper, because mustPlayCard, which the rule needs, is read at one of two places depending
    // on the version.
    const auto appendMustPlayRule = [&] {
        if (oldMustPlay && !file.Damaged())
            dealList.items.emplace_back(1, mustPlayCard, DEAL_SPECIFIC_CARD);
    };
    if (version < 8) {
        int oldRank;
        bool unused;
        file.ReadInt(oldRank);
        file.ReadBool(unused);
        mustPlayCard.rank = oldRank;
        mustPlayCard.suit = SUIT_ANY;
        appendMustPlayRule();
    }

    file.ReadBool(firstCardSetsRank);
    limitSize = false;
    if (version >= 4)
        file.ReadBool(limitSize);
    // A version 5 flag of true thus means no limit; version 3 has no flag, so the false set above
    // turns into a limit of RANK_COUNT cards.
    if (version < 6)
        limitSize = !limitSize; // old files stored "no size limit"
    sizeLimit = RANK_COUNT;
    if (version >= 6)
        file.ReadInt(sizeLimit);
    mustPlayCardActive = false;
    if (version >= 10)
        file.ReadBool(mustPlayCardActive);
    if (version >= 8) {
        mustPlayCard.Read(file);
        if (version < 18)
            appendMustPlayRule();
    }
    return !file.Damaged();
}
