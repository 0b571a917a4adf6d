/*
 * Lays out complete games in code, each struct building its piles into its own game as it is
 * constructed. The game owns the piles, and the pointers beside it are shortcuts for tests, usable
 * as long as the piles live. No cards are dealt here; the constructors only fill the deal lists
 * and set the rules. Positions are layout units, with neighbouring piles 80 apart.
 */
#pragma once
// Three classic games built from the pile kinds, for tests that play whole games through calls:
// Klondike (stock, waste, foundations, tableaus), FreeCell (holds as free cells), Canfield (a
// reserve, a first card that sets the foundations' rank, and circular building) and Pyramid (pairs
// that add up to 13 leave play).

#include "engine/foundation.h"
#include "engine/hold.h"
#include "engine/pyramid.h"
#include "engine/reserve.h"
#include "engine/waste.h"
#include "game_builder.h"

struct KLONDIKE {
    SOLITAIRE_GAME game;
    STOCK *stock;
    WASTE *waste;
    FOUNDATION *foundations[4];
    TABLEAU *tableaus[7];

    KLONDIKE()
    {
        stock = AddPile<STOCK>(game, 10, 10);
        stock->numberToTurn = 1;
        stock->visibleCount = 1; // the stock shows one card, beside the waste
        // AddPile sized the stock with its default visibleCount, so the size has to be worked out
        // again after the change.
        stock->RecalcSize();
        waste = AddPile<WASTE>(game, 90, 10);
        for (int i = 0; i < 4; ++i)
            foundations[i] = AddPile<FOUNDATION>(game, 250 + 80 * i, 10);
        for (int i = 0; i < 7; ++i) {
            // Column i gets i cards face down and one face up, so the seven columns take 21 + 7 =
            // 28 cards.
            TABLEAU *t = tableaus[i] = AddTableau(game, 10 + 80 * i, 130, i, 1);
            t->buildSequence.suitRelation = BUILD_ALTERNATING_COLOR;
            // The rule and the rank work together: an empty column takes a chosen rank, and that
            // rank is the king.
            t->emptySpaceRule = EMPTY_CHOSEN_RANK;
            t->emptySpaceRank = RANK_KING;
        }
    }
};

struct FREECELL {
    SOLITAIRE_GAME game;
    HOLD *cells[4];
    FOUNDATION *foundations[4];
    TABLEAU *tableaus[8];

    FREECELL()
    {
        for (int i = 0; i < 4; ++i) {
            HOLD *h = cells[i] = AddPile<HOLD>(game, 10 + 80 * i, 10);
            // The limit counts only with limitSize on; together they make each cell hold a single
            // card.
            h->limitSize = true;
            h->sizeLimit = 1;
            h->visibleCount = 1;
        }
        for (int i = 0; i < 4; ++i)
            foundations[i] = AddPile<FOUNDATION>(game, 350 + 80 * i, 10);
        for (int i = 0; i < 8; ++i) {
            // Four columns of 7 and four of 6 make 28 + 24 = 52, so the whole deck is dealt face
            // up and no stock is needed.
            TABLEAU *t = tableaus[i] = AddTableau(game, 10 + 80 * i, 130, 0, i < 4 ? 7 : 6);
            t->buildSequence.suitRelation = BUILD_ALTERNATING_COLOR;
            // Built runs do not move as a unit; only the top card does.
            t->moveBuildSequence = false;
            t->moveTopCard = true;
        }
    }
};

struct CANFIELD {
    SOLITAIRE_GAME game;
    STOCK *stock;
    WASTE *waste;
    RESERVE *reserve;
    FOUNDATION *foundations[4];
    TABLEAU *tableaus[4];

    CANFIELD()
    {
        stock = AddPile<STOCK>(game, 10, 10);
        stock->numberToTurn = 3;
        stock->visibleCount = 1;
        stock->RecalcSize();
        waste = AddPile<WASTE>(game, 90, 10);
        reserve = AddPile<RESERVE>(game, 10, 130);
        // The items are dealt in order, so twelve cards go face down first and the thirteenth
        // lands face up on top of them.
        reserve->dealList.items = {DEAL_OBJECT(12, ANY_CARD, DEAL_CARDS_DOWN), DEAL_OBJECT(1, ANY_CARD, DEAL_CARDS_UP)};
        for (int i = 0; i < 4; ++i) {
            FOUNDATION *f = foundations[i] = AddPile<FOUNDATION>(game, 250 + 80 * i, 10);
            f->firstCardSetsRank = true;
            f->buildSequence.circular = true;
        }
        // Only the first foundation is dealt a card. The other three start empty, with
        // firstCardSetsRank on as well.
        foundations[0]->dealList.items = {DEAL_OBJECT(1, ANY_CARD, DEAL_CARDS_UP)};
        for (int i = 0; i < 4; ++i) {
            TABLEAU *t = tableaus[i] = AddTableau(game, 250 + 80 * i, 130, 0, 1);
            // Down by one, in alternating colours, and circular: a king may go on an ace, so
            // building does not stop at the lowest rank.
            t->buildSequence = BUILD_RANKSUIT{BUILD_DOWN, 1, true, BUILD_ALTERNATING_COLOR};
            t->fillFrom = FILL_FROM_RESERVE_THEN_WASTE;
        }
    }
};

struct PYRAMID_GAME {
    SOLITAIRE_GAME game;
    STOCK *stock;
    WASTE *waste;
    PYRAMID *pyramid;

    PYRAMID_GAME()
    {
        stock = AddPile<STOCK>(game, 10, 10);
        stock->numberToTurn = 1;
        // The count of two redeals has meaning only with unlimited deals turned off.
        stock->unlimitedDeals = false;
        stock->numberRedeals = 2;
        stock->visibleCount = 1;
        stock->RecalcSize();
        waste = AddPile<WASTE>(game, 90, 10);
        pyramid = AddPile<PYRAMID>(game, 200, 10);
        pyramid->visibleCount = 7;
        pyramid->grow = GROW_PYRAMID_POINT_UP;
        pyramid->holdsDiscards = true;
        // Must follow the changes to visibleCount and grow, which AddPile did not know of when it
        // first sized the pile. The sum for a pair is not set here and stays at the kind's
        // default.
        pyramid->RecalcSize();
    }
};
