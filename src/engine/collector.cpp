#include "engine/collector.h"

#include "engine/binary_file.h"
#include "engine/tableau.h"

const char *const CollectConditionNames[COLLECT_CONDITION_COUNT] = {
    "Any", "'N' of rank in all collectors", "'N' of suit in all collectors",
    "'N' of suit and rank in all collectors"};

void COLLECTOR::CopySettings(const SOLITAIRE_OBJECT *other)
{
    const auto &o = *static_cast<const COLLECTOR *>(other);
    bySuit = o.bySuit;
    startSuit = o.startSuit;
    anySuitStart = o.anySuitStart;
    byRank = o.byRank;
    startRank = o.startRank;
    anyRankStart = o.anyRankStart;
    dropCondition = o.dropCondition;
    dropCount = o.dropCount;
}

long long COLLECTOR::CountLike(const CARD &card, const PILE_LIST &objects) const
{
    long long total = 0;
    for (const SOLITAIRE_OBJECT *pile : objects) {
        if (pile->Kind() != KIND_COLLECTOR)
            continue;
        switch (dropCondition) {
        case COLLECT_N_OF_RANK:
            total += pile->CountRank(card.rank);
            break;
        case COLLECT_N_OF_SUIT:
            total += pile->CountSuit(card.suit);
            break;
        case COLLECT_N_OF_SUIT_AND_RANK:
            total += pile->CountCard(card.suit, card.rank);
            break;
        default:
            break;
        }
    }
    return total;
}

bool COLLECTOR::CanAccept(const CARD_LIST &given, const PILE_LIST &objects) const
{
    if (given.Count() != 1)
        return false;
    const CARD &card = given.front();
    // The first card must fit the start rule, every later one the top card.
    if (byRank && !(IsEmpty() ? anyRankStart || card.rank == startRank : card.rank == cards.front().rank))
        return false;
    if (bySuit && !(IsEmpty() ? anySuitStart || card.suit == startSuit : card.suit == cards.front().suit))
        return false;
    switch (dropCondition) {
    case COLLECT_N_OF_RANK:
    case COLLECT_N_OF_SUIT:
    case COLLECT_N_OF_SUIT_AND_RANK:
        return CountLike(card, objects) == dropCount;
    default:
        return true;
    }
}

void COLLECTOR::WriteSettings(BINARY_FILE &file) const
{
    file.WriteInt32(bySuit);
    file.WriteInt32(startSuit);
    file.WriteInt32(byRank);
    file.WriteInt32(startRank);
    file.WriteInt32(dropCondition);
    file.WriteInt32(dropCount);
    file.WriteInt32(anySuitStart);
    file.WriteInt32(anyRankStart);
}

bool COLLECTOR::ReadSettings(SIZED_INT_BINARY_FILE &file, int version)
{
    int value;
    file.ReadBool(bySuit);
    file.ReadInt(value);
    // A start suit or rank that names none (only a damaged file holds one) becomes the default;
    // the wildcard stays, as the suit and rank pickers offer it.
    startSuit = value >= SUIT_ANY && value < MAX_SUITS ? value : SUIT_SPADES;
    file.ReadBool(byRank);
    file.ReadInt(value);
    startRank = value >= RANK_ANY && value < RANK_COUNT ? value : RANK_ACE;
    file.ReadInt(value);
    // Every condition outside the table counts nothing, as COLLECT_ANY does.
    const int condition = value & 0xFF;
    dropCondition = condition < COLLECT_CONDITION_COUNT ? std::uint8_t(condition) : std::uint8_t(COLLECT_ANY);
    file.ReadInt(dropCount);
    file.ReadBool(anySuitStart);
    file.ReadBool(anyRankStart);
    if (version < 17) {
        // Old files had a flag that dealt the collector one card face up.
        bool dealOneUp;
        file.ReadBool(dealOneUp);
        if (dealOneUp && !file.Damaged())
            AppendOldDealCounts(dealList, 0, 1);
    }
    return !file.Damaged();
}
