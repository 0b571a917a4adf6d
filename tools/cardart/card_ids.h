#pragma once
// Which pictures the card-face library holds and under which resource ids.
//
// The program asks for a face by integer id. A four-suit deck numbers its faces
// suit x 100 + rank + 1 (Spades 1-13, Hearts 101-113, Clubs 201-213, Diamonds 301-313);
// every other deck numbers them from a base per suit (Spades 0, Hearts 100, Clubs 400,
// Diamonds 500, Moons 600), so Clubs and Diamonds are found under two ids each.

#include <QString>

#include <array>
#include <vector>

namespace cardart {

enum Suit : int { Spades = 0, Hearts, Clubs, Diamonds, Moons };
constexpr int SuitCount = 5;
constexpr int RankCount = 13; // Ace = 0 ... King = 12
constexpr int RankJack = 10, RankQueen = 11, RankKing = 12;

constexpr int CardWidth = 71;
constexpr int CardHeight = 96;

constexpr std::array<int, SuitCount> FiveSuitBase = {0, 100, 400, 500, 600};

struct FaceEntry {
    int id;
    Suit suit;
    int rank;
};

// Every face id the library must hold, in resource-script order: the four-suit numbering,
// then the ids only the five-suit numbering adds.
inline std::vector<FaceEntry> FaceEntries()
{
    std::vector<FaceEntry> out;
    for (int s = Spades; s <= Diamonds; ++s)
        for (int r = 0; r < RankCount; ++r)
            out.push_back({s * 100 + r + 1, Suit(s), r});
    for (int s = Clubs; s <= Moons; ++s)
        for (int r = 0; r < RankCount; ++r)
            out.push_back({FiveSuitBase[s] + r + 1, Suit(s), r});
    return out;
}

// The file a face is written to: one file per suit and rank, shared by both numberings.
inline QString FaceFileName(Suit suit, int rank)
{
    static const char *const names[SuitCount] = {"spades", "hearts", "clubs", "diamonds", "moons"};
    return QStringLiteral("%1-%2.bmp").arg(QLatin1String(names[suit])).arg(rank + 1, 2, 10, QLatin1Char('0'));
}

inline QString BackFileName(int id) { return QStringLiteral("back-%1.bmp").arg(id); }

} // namespace cardart
