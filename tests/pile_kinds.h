/*
 * Lets a test make a pile with default or changed settings and flatten its state into a list of
 * integers, so that piles can be compared without an equality operator. PileKinds holds one row of
 * function pointers per kind, and a caller picks a row and never names the concrete class.
 * VariedPile runs a row's make, then its vary, then VaryBase. The result can be compared in two
 * parts, BaseSettings for what all piles share and the row's settings for what the kind adds. Both
 * lists depend on a fixed order of values, so vary, settings and the kind's fields have to be kept
 * in step.
 */
#pragma once
// The pile kinds the factory makes, as a table the factory and game-file tests run over: how to
// make one with its defaults, how to give every one of its settings another value, and how to
// list those settings so two piles can be compared field by field. Adding a kind is one entry.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/build_rule.h"
#include "engine/collector.h"
#include "engine/discarder.h"
#include "engine/draw_card.h"
#include "engine/foundation.h"
#include "engine/hold.h"
#include "engine/pile_kinds.h"
#include "engine/popper.h"
#include "engine/pyramid.h"
#include "engine/reserve.h"
#include "engine/row_column.h"
#include "engine/solitaire_object.h"
#include "engine/stock.h"
#include "engine/tableau.h"
#include "engine/waste.h"

using SETTINGS = std::vector<long long>;

// The members are plain function pointers, so a row can be filled from a template instance or from
// a lambda that captures nothing. The functions vary and settings downcast with static_cast, which
// checks nothing at run time: pass them only a pile made by the same row.
struct KIND_CASE {
    const char *name;
    char kind;
    std::unique_ptr<SOLITAIRE_OBJECT> (*make)();
    // Gives every setting the kind adds a value other than its default.
    void (*vary)(SOLITAIRE_OBJECT &pile);
    // The settings the kind adds, in declaration order.
    SETTINGS (*settings)(const SOLITAIRE_OBJECT &pile);
};

// Adds exactly four values per rule, so whatever follows a rule stays at the same position in both
// lists being compared. Enumerators and flags widen to long long, a flag becoming 0 or 1.
inline void Append(SETTINGS &s, const BUILD_RANKSUIT &rule)
{
    s.insert(s.end(), {rule.rankRelation, rule.interval, rule.circular, rule.suitRelation});
}

// The base settings every pile has, location included (its screen part too).
inline SETTINGS BaseSettings(const SOLITAIRE_OBJECT &p)
{
    const SCALED_RECT &r = p.location;
    // Nineteen values: ten from the location, seven from the pile and two from its deal list. The
    // deals count only by their number, so a test that cares what they are has to compare
    // dealList.items itself.
    return {r.x,           r.y,        r.right,           r.bottom,        r.width,
            r.height,      r.scaledX,  r.scaledY,         r.scaledWidth,   r.scaledHeight,
            p.visibleCount, p.grow,    p.onlyTopCardVisible, p.fillFrom,   p.overlapped,
            p.acceptFromStock, p.allCardsAvailable, p.dealList.kingsToBottom, p.dealList.Count()};
}

// Every base setting away from what any kind's constructor gives, the size recomputed from them.
inline void VaryBase(SOLITAIRE_OBJECT &p, int x, int y)
{
    p.location.SetPosition(x, y);
    p.visibleCount = 6;
    p.grow = GROW_PYRAMID_POINT_UP;
    // Inverted instead of set, because the starting value may differ from kind to kind. A second
    // call on the same pile would turn it back, so call this once per pile.
    p.onlyTopCardVisible = !p.onlyTopCardVisible;
    p.fillFrom = FILL_FROM_RESERVE_THEN_WASTE;
    p.overlapped = false;
    p.acceptFromStock = ACCEPT_WHEN_EMPTY;
    p.allCardsAvailable = true;
    // Three entries with different counts, one for each of the three deal types used here, so a
    // lost or reordered deal can be told apart.
    p.dealList.items = {DEAL_OBJECT(2, CARD{RANK_QUEEN, SUIT_HEARTS, false, false}, DEAL_SPECIFIC_CARD),
                        DEAL_OBJECT(5, ANY_CARD, DEAL_CARDS_DOWN), DEAL_OBJECT(1, ANY_CARD, DEAL_CARDS_UP)};
    p.dealList.kingsToBottom = true;
    // Comes last, so that the size is worked out from the settings above and not from the
    // constructor's.
    p.RecalcSize();
}

// One past the largest code of the table of kinds: a code of no kind, whatever kinds are added.
inline constexpr char CODE_OF_NO_KIND = [] {
    // Starting from KIND_NONE keeps the result above that code too, even if each row's code were
    // smaller.
    char largest = KIND_NONE;
    for (const PILE_KIND &row : PILE_KINDS)
        largest = std::max(largest, row.code);
    // The sum is an int and is cast back to char: a largest code of 12 would give 13. This needs
    // the largest code to stay below the top of char's range.
    return char(largest + 1);
}();

template <class KIND>
std::unique_ptr<SOLITAIRE_OBJECT> MakeKind()
{
    // Each instance has the signature KIND_CASE::make expects. KIND needs a default constructor,
    // and what that sets is the default that vary has to move away from.
    return std::make_unique<KIND>();
}

inline const std::vector<KIND_CASE> &PileKinds()
{
    // Built once, on the first call, and kept until the program ends, so references to its rows
    // stay valid. A field added to settings must be changed in vary as well, or a comparison would
    // only set default against default and pass even if the field were lost.
    static const std::vector<KIND_CASE> kinds = {
        {"Waste", KIND_WASTE, MakeKind<WASTE>,
         [](SOLITAIRE_OBJECT &p) { static_cast<WASTE &>(p).topCardAvailable = false; },
         [](const SOLITAIRE_OBJECT &p) { return SETTINGS{static_cast<const WASTE &>(p).topCardAvailable}; }},
        {"Stock", KIND_STOCK, MakeKind<STOCK>,
         [](SOLITAIRE_OBJECT &p) {
             auto &s = static_cast<STOCK &>(p);
             s.unlimitedDeals = false;
             s.numberToTurn = 3;
             s.numberRedeals = 2;
             s.redealsDone = 1;
             s.turnTo = TURN_TO_TABLEAU;
             s.topCardAvailable = true;
             s.shuffleOnRedeal = true;
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &s = static_cast<const STOCK &>(p);
             return SETTINGS{s.unlimitedDeals, s.numberToTurn,     s.numberRedeals,  s.redealsDone,
                             s.turnTo,         s.topCardAvailable, s.shuffleOnRedeal};
         }},
        {"Foundation", KIND_FOUNDATION, MakeKind<FOUNDATION>,
         [](SOLITAIRE_OBJECT &p) {
             auto &f = static_cast<FOUNDATION &>(p);
             f.buildSequence = {BUILD_DOWN, 2, true, BUILD_ALTERNATING_COLOR};
             f.mustPlayWholeSuit = true;
             f.firstCardSetsRank = true;
             // The limit is switched off yet given a number, since the flag and the number are
             // separate settings and both are listed below.
             f.limitSize = false;
             f.sizeLimit = 20;
             f.mustPlayCard = CARD{RANK_5, SUIT_CLUBS, false, false};
             f.mustPlayCardActive = true;
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &f = static_cast<const FOUNDATION &>(p);
             SETTINGS s;
             Append(s, f.buildSequence);
             // The card goes in as rank and suit only; its two flags take no part in the
             // comparison. With the four values of the rule, a foundation lists eleven.
             s.insert(s.end(), {f.mustPlayWholeSuit, f.firstCardSetsRank, f.limitSize, f.sizeLimit,
                                f.mustPlayCard.rank, f.mustPlayCard.suit, f.mustPlayCardActive});
             return s;
         }},
        {"Tableau", KIND_TABLEAU, MakeKind<TABLEAU>,
         [](SOLITAIRE_OBJECT &p) {
             auto &t = static_cast<TABLEAU &>(p);
             t.emptySpaceRule = EMPTY_CHOSEN_RANK;
             t.emptySpaceRank = RANK_JACK;
             t.buildSequence = {BUILD_ADJACENT, 2, true, BUILD_ALTERNATING_COLOR};
             // Differs from buildSequence in relation, interval and suit rule, so a reader or
             // writer that swapped the two sequences would be noticed.
             t.moveSequence = {BUILD_SAME_RANK, 3, true, BUILD_OTHER_SUIT};
             t.moveSameAsBuild = false;
             t.moveTopCard = true;
             t.moveWholePile = true;
             t.moveBuildSequence = false;
             t.onlyCheckBottomCard = true;
             t.limitSize = true;
             t.sizeLimit = 9;
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &t = static_cast<const TABLEAU &>(p);
             SETTINGS s{t.emptySpaceRule, t.emptySpaceRank};
             Append(s, t.buildSequence);
             Append(s, t.moveSequence);
             s.insert(s.end(), {t.moveSameAsBuild, t.moveTopCard, t.moveWholePile, t.moveBuildSequence,
                                t.onlyCheckBottomCard, t.limitSize, t.sizeLimit});
             return s;
         }},
        {"Reserve", KIND_RESERVE, MakeKind<RESERVE>,
         [](SOLITAIRE_OBJECT &p) {
             auto &r = static_cast<RESERVE &>(p);
             r.limitSize = true;
             r.sizeLimit = 6;
             r.canPlayTo = true;
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &r = static_cast<const RESERVE &>(p);
             return SETTINGS{r.limitSize, r.sizeLimit, r.canPlayTo};
         }},
        {"Hold", KIND_HOLD, MakeKind<HOLD>,
         [](SOLITAIRE_OBJECT &p) {
             auto &h = static_cast<HOLD &>(p);
             h.limitSize = true;
             h.sizeLimit = 4;
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &h = static_cast<const HOLD &>(p);
             // The braces matter: they make a list of the two values, {1, 4} after vary.
             // Parentheses would mean a count and a fill value, giving a single 4.
             return SETTINGS{h.limitSize, h.sizeLimit};
         }},
        {"Draw Card", KIND_DRAW_CARD, MakeKind<DRAW_CARD>,
         [](SOLITAIRE_OBJECT &p) {
             auto &d = static_cast<DRAW_CARD &>(p);
             d.onlyAfterLastDeal = true;
             d.maxDraws = 3;
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &d = static_cast<const DRAW_CARD &>(p);
             return SETTINGS{d.onlyAfterLastDeal, d.maxDraws};
         }},
        {"Collector", KIND_COLLECTOR, MakeKind<COLLECTOR>,
         [](SOLITAIRE_OBJECT &p) {
             auto &c = static_cast<COLLECTOR &>(p);
             c.bySuit = false;
             c.startSuit = SUIT_CLUBS;
             c.anySuitStart = false;
             c.byRank = true;
             c.startRank = RANK_8;
             c.anyRankStart = true;
             c.dropCondition = COLLECT_N_OF_SUIT_AND_RANK;
             c.dropCount = 4;
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &c = static_cast<const COLLECTOR &>(p);
             return SETTINGS{c.bySuit,       c.startSuit,     c.anySuitStart, c.byRank,
                             c.startRank,    c.anyRankStart,  c.dropCondition, c.dropCount};
         }},
        {"Popper", KIND_POPPER, MakeKind<POPPER>,
         [](SOLITAIRE_OBJECT &p) {
             auto &o = static_cast<POPPER &>(p);
             o.rankToAccept = RANK_5;
             o.numberToAccept = 2;
             o.doneWhenFull = true;
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &o = static_cast<const POPPER &>(p);
             return SETTINGS{o.rankToAccept, o.numberToAccept, o.doneWhenFull};
         }},
        {"Row", KIND_ROW_COLUMN, MakeKind<ROW_COLUMN>,
         [](SOLITAIRE_OBJECT &p) {
             auto &r = static_cast<ROW_COLUMN &>(p);
             r.buildSequence = {BUILD_UP, 2, true, BUILD_OTHER_SUIT};
             r.spacesLeft = 3;
             r.dealFrom = DEAL_FROM_LEFT_TOP;
             r.anyCardToEmpty = true;
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &r = static_cast<const ROW_COLUMN &>(p);
             SETTINGS s;
             Append(s, r.buildSequence);
             s.insert(s.end(), {r.spacesLeft, r.dealFrom, r.anyCardToEmpty});
             return s;
         }},
        {"Discarder", KIND_DISCARDER, MakeKind<DISCARDER>,
         [](SOLITAIRE_OBJECT &p) {
             auto &d = static_cast<DISCARDER &>(p);
             d.canPlayToEmpty = false;
             d.holdsDiscards = true;
             // The two rules differ in action, count, sum, card, sequence and last flag, so
             // swapping them or reading one twice changes the list.
             d.rules.items = {
                 DISCARD_RULE(DISCARD_N_OF_CARD, 3, 11, CARD{RANK_QUEEN, SUIT_HEARTS, false, false},
                              BUILD_RANKSUIT{BUILD_LARGER_RANK, 2, true, BUILD_ALTERNATING_COLOR}, true),
                 DISCARD_RULE(DISCARD_N_ADD_TO_SUM, 2, 15, ANY_CARD, BUILD_RANKSUIT{}, false)};
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &d = static_cast<const DISCARDER &>(p);
             // The number of rules comes before the rules, as this list varies in length. Each
             // rule adds ten values, five here, four from its sequence and one flag, so the two
             // rules set by vary give 3 + 2 * 10 = 23.
             SETTINGS s{d.canPlayToEmpty, d.holdsDiscards, static_cast<long long>(d.rules.items.size())};
             for (const DISCARD_RULE &r : d.rules.items) {
                 s.insert(s.end(), {r.action, r.count, r.sum, r.card.rank, r.card.suit});
                 Append(s, r.sequence);
                 s.push_back(r.discardAll);
             }
             return s;
         }},
        {"Pyramid", KIND_PYRAMID, MakeKind<PYRAMID>,
         [](SOLITAIRE_OBJECT &p) {
             auto &y = static_cast<PYRAMID &>(p);
             y.discardBoth = false;
             y.pairSum = 11;
             y.pairRankRelation = PAIR_SAME_RANK;
             y.pairSuitRelation = BUILD_SAME_COLOR;
             y.holdsDiscards = true;
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &y = static_cast<const PYRAMID &>(p);
             return SETTINGS{y.discardBoth, y.pairSum, y.pairRankRelation, y.pairSuitRelation, y.holdsDiscards};
         }},
    };
    return kinds;
}

// A pile of the kind with every setting, base and own, away from its defaults.
inline std::unique_ptr<SOLITAIRE_OBJECT> VariedPile(const KIND_CASE &k, int x, int y)
{
    std::unique_ptr<SOLITAIRE_OBJECT> pile = k.make();
    k.vary(*pile);
    // After vary, so that the closing RecalcSize sees the kind's own settings as well. No scale is
    // set, unlike in AddPile, so the pile keeps the one it was made with.
    VaryBase(*pile, x, y);
    return pile;
}
