#pragma once
// A pile kind that exists only in the tests: it keeps the base's behaviour everywhere and adds
// one setting of its own, so that copying of kind settings can be seen.

#include "engine/solitaire_object.h"

class TEST_PILE : public SOLITAIRE_OBJECT {
public:
    int extra = 0;
    char kind = KIND_TABLEAU;

    void CopySettings(const SOLITAIRE_OBJECT *other) override
    {
        extra = static_cast<const TEST_PILE *>(other)->extra;
    }
    char Kind() const override { return kind; }
    std::string KindName() const override { return "Test"; }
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
