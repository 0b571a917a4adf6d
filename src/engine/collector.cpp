#include "engine/collector.h"

#include "engine/binary_file.h"
#include "engine/tableau.h"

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
    // Every value is kept as stored. A start suit or rank that names no card matches no card;
    // a condition outside the table takes any card, as COLLECT_ANY does.
    file.ReadInt(startSuit);
    file.ReadBool(byRank);
    file.ReadInt(startRank);
    file.ReadInt(value);
    dropCondition = static_cast<std::uint8_t>(value & 0xFF);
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
