#pragma once
// A pile kind that exists only in the tests: it keeps the base's behaviour everywhere and adds
// one setting of its own, so that copying of kind settings can be seen.

#include <algorithm>

#include "engine/solitaire_object.h"

class TEST_PILE : public SOLITAIRE_OBJECT {
public:
    int extra = 0;
    char kind = KIND_TABLEAU;
    // Rules the tests set: how many top cards may leave, whether any drop or placement is taken.
    int movable = 0;
    bool acceptsAll = false;
    bool placesAll = false;

    void CopySettings(const SOLITAIRE_OBJECT *other) override
    {
        extra = static_cast<const TEST_PILE *>(other)->extra;
    }
    char Kind() const override { return kind; }
    std::string KindName() const override { return "Test"; }
    int MovableCount(char) const override { return std::min(movable, Count()); }
    bool CanAccept(const CARD_LIST &, const PILE_LIST &) const override { return acceptsAll; }
    bool CanPlaceAt(const CARD &, int) const override { return placesAll; }
};

// A face-up card.
inline CARD Up(int rank, int suit)
{
    return CARD{rank, suit, true, false};
}

// A pile laid out as given, at (x, y) in layout units, at the given scale.
inline void Lay(SOLITAIRE_OBJECT &pile, int x, int y, int grow, int visible, bool overlapped, float scale)
{
    pile.grow = static_cast<std::uint8_t>(grow);
    pile.visibleCount = visible;
    pile.overlapped = overlapped;
    pile.location.SetPosition(x, y);
    pile.RecalcSize();
    pile.location.SetScale(scale);
}

// n face-up cards, list index 0 on top, told apart by rank and suit.
inline void Fill(SOLITAIRE_OBJECT &pile, int n)
{
    pile.cards.clear();
    for (int i = 0; i < n; ++i)
        pile.cards.push_back(Up(i % 13, (i / 13) % 4));
}
