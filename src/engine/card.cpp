/*
 * Gives cards their readable names and moves their rank and suit to and from a file. Both name
 * functions check the range before indexing, so a value outside the tables still yields text.
 */
#include "engine/card.h"

#include "engine/binary_file.h"

const char *RankName(int rank)
{
    // Tested ahead of the range check, because RANK_ANY is -1 and would otherwise read as unknown.
    if (rank == RANK_ANY)
        return "any rank";
    if (rank < 0 || rank >= RANK_COUNT)
        return "unknown rank";
    return RankNames[rank];
}

const char *SuitName(int suit)
{
    if (suit == SUIT_ANY)
        return "any suit";
    if (suit < 0 || suit >= MAX_SUITS)
        return "unknown suit";
    return SuitNames[suit];
}

void CARD::Describe(std::string &out, bool respectFaceDown) const
{
    if (respectFaceDown && !faceUp) {
        out = "<turned down>";
        return;
    }
    out = RankName(rank);
    out += " of ";
    out += SuitName(suit);
}

void CARD::Write(BINARY_FILE &file) const
{
    file.WriteInt32(rank);
    file.WriteInt32(suit);
}

bool CARD::Read(SIZED_INT_BINARY_FILE &file)
{
    int r, s;
    file.ReadInt(r);
    bool ok = file.ReadInt(s);
    rank = r;
    suit = s;
    return ok;
}
