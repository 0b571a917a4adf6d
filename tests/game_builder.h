#pragma once
// Builds games in code: piles of any kind placed on a board, and the classic layouts the
// tests play.

#include <memory>
#include <string>
#include <vector>

#include "engine/options.h"
#include "engine/solitaire_game.h"
#include "engine/stock.h"
#include "engine/tableau.h"

// Adds a pile of the kind at (x, y) in layout units, sized and scaled as a new pile is.
template <class KIND>
KIND *AddPile(SOLITAIRE_GAME &game, int x, int y)
{
    auto pile = std::make_unique<KIND>();
    pile->location.SetPosition(x, y);
    pile->RecalcSize();
    pile->location.SetScale(Options.scale);
    return static_cast<KIND *>(game.AddObject(std::move(pile)));
}

// A tableau dealt `down` cards face down and then `up` face up.
inline TABLEAU *AddTableau(SOLITAIRE_GAME &game, int x, int y, int down, int up)
{
    TABLEAU *t = AddPile<TABLEAU>(game, x, y);
    if (down)
        t->dealList.items.emplace_back(down, ANY_CARD, DEAL_CARDS_DOWN);
    if (up)
        t->dealList.items.emplace_back(up, ANY_CARD, DEAL_CARDS_UP);
    return t;
}

// A card written as rank and suit ("5H": ranks A 2-9 T J Q K, suits S H C D M; face down in
// lower case, "5h"), and a list of them written top first ("5H 6s 7D").
inline CARD Card(const std::string &code)
{
    static const std::string ranks = "A23456789TJQK", suits = "SHCDM";
    const bool up = !std::islower(static_cast<unsigned char>(code[1]));
    const char rank = char(std::toupper(static_cast<unsigned char>(code[0])));
    const char suit = char(std::toupper(static_cast<unsigned char>(code[1])));
    return CARD{int(ranks.find(rank)), int(suits.find(suit)), up, false};
}

inline CARD_LIST Cards(const std::string &codes)
{
    CARD_LIST list;
    for (std::size_t i = 0; i + 1 < codes.size(); i += 3)
        list.push_back(Card(codes.substr(i, 2)));
    return list;
}

// The cards of a pile, top first, in the same notation; a face-down card is written in lower
// case.
inline std::string Codes(const CARD_LIST &cards)
{
    static const std::string ranks = "A23456789TJQK", suits = "SHCDM";
    std::string s;
    for (const CARD &c : cards) {
        if (!s.empty())
            s += ' ';
        if (c.IsBlank()) {
            s += "--";
            continue;
        }
        std::string code{ranks.at(std::size_t(c.rank)), suits.at(std::size_t(c.suit))};
        if (!c.faceUp)
            for (char &ch : code)
                ch = char(std::tolower(static_cast<unsigned char>(ch)));
        s += code;
    }
    return s;
}
inline std::string Codes(const std::vector<CARD> &cards)
{
    return Codes(CARD_LIST(cards.begin(), cards.end()));
}
inline std::string Codes(const SOLITAIRE_OBJECT *pile)
{
    return Codes(pile->cards);
}

// The classic seven-column layout: a stock at the top left, tableaus of 1 to 7 cards below, the
// top card of each face up. Later kinds add their piles to it.
struct CLASSIC_LAYOUT {
    STOCK *stock = nullptr;
    TABLEAU *tableaus[7] = {};

    explicit CLASSIC_LAYOUT(SOLITAIRE_GAME &game)
    {
        stock = AddPile<STOCK>(game, 10, 10);
        stock->turnTo = TURN_TO_TABLEAU;
        stock->numberToTurn = 1;
        for (int i = 0; i < 7; ++i)
            tableaus[i] = AddTableau(game, 10 + 80 * i, 130, i, 1);
    }
};
