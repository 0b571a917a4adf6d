#pragma once
// The pile: the base of the twelve pile kinds. It holds what every pile shares (its place on the
// board, display settings, cards, redraw marks, owning game, stock and empty-space rules, deal
// rules) and declares the operations through which the game reaches each kind's behaviour.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QRect>

#include "engine/card.h"
#include "engine/deal_rules.h"
#include "engine/named_enum.h"
#include "engine/pointer_list.h"

class BINARY_FILE;
class SIZED_INT_BINARY_FILE;
class CANVAS;
class SOLITAIRE_GAME;
class SOLITAIRE_OBJECT;
struct PLAY_STATE;

enum OBJECT_KIND : char {
    KIND_NONE = 0,
    KIND_WASTE,
    KIND_STOCK,
    KIND_FOUNDATION,
    KIND_TABLEAU,
    KIND_RESERVE,
    KIND_HOLD,
    KIND_DRAW_CARD,
    KIND_COLLECTOR,
    KIND_POPPER,
    KIND_ROW_COLUMN,
    KIND_DISCARDER,
    KIND_PYRAMID,
    KIND_END, // one past the last kind: a new kind comes before it
};
// The kind codes, KIND_NONE included.
constexpr int KIND_COUNT = KIND_END;

#define GROW_MODE_ITEMS(X)                                                                                             \
    X(GROW_NONE, 0, "None")                                                                                            \
    X(GROW_DOWN, 1, "Down")                                                                                            \
    X(GROW_RIGHT, 2, "Right")                                                                                          \
    X(GROW_PYRAMID_POINT_DOWN, 3, "Pyramid(Point Down)")                                                               \
    X(GROW_PYRAMID_POINT_UP, 4, "Pyramid(Point Up)")
NAMED_ENUM(GROW_MODE, std::uint8_t, GROW_MODE_COUNT, GrowModeNames, GROW_MODE_ITEMS);

#define ACCEPT_FROM_STOCK_ITEMS(X)                                                                                     \
    X(ACCEPT_YES, 0, "Yes")                                                                                            \
    X(ACCEPT_NO, 1, "No")                                                                                              \
    X(ACCEPT_WHEN_EMPTY, 2, "Only When Empty")
NAMED_ENUM(ACCEPT_FROM_STOCK, std::uint8_t, ACCEPT_FROM_STOCK_COUNT, AcceptFromStockNames, ACCEPT_FROM_STOCK_ITEMS);

#define FILL_FROM_ITEMS(X)                                                                                             \
    X(FILL_FROM_ANY, 0, "Any")                                                                                         \
    X(FILL_FROM_RESERVE_ONLY, 1, "Reserve Only")                                                                       \
    X(FILL_FROM_RESERVE_THEN_ANY, 2, "Reserve Then Any")                                                               \
    X(FILL_FROM_RESERVE_THEN_WASTE, 3, "Reserve Then Waste")
NAMED_ENUM(FILL_FROM, std::uint8_t, FILL_FROM_COUNT, FillFromNames, FILL_FROM_ITEMS);

enum EMPTY_SPACE_RULE : char { EMPTY_CHOSEN_RANK = 0, EMPTY_ANY_CARD, EMPTY_NO_CARD };

// Fanned cards advance this many layout units.
constexpr int FAN_STEP = 20;

// A pile's rectangle in layout units (pixels at 100 %) and the same rectangle on screen. Right
// and bottom edges are inclusive.
struct SCALED_RECT {
    std::int32_t x = -1;
    std::int32_t y = -1;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t scaledX = 0;
    std::int32_t scaledY = 0;
    std::int32_t scaledRight = 0;
    std::int32_t scaledBottom = 0;
    std::int32_t scaledHeight = 0;
    std::int32_t scaledWidth = 0;
    float scale = 1.0f;

    // Stores the corner only; the next SetSize brings the rest up to date.
    void SetPosition(int newX, int newY)
    {
        x = newX;
        y = newY;
    }
    void SetSize(int newWidth, int newHeight);
    void SetScale(float newScale);
    void UpdateExtent();
    void Recompute();
    // The corner from a screen point.
    void MoveToScaled(int sx, int sy);
    bool ContainsScaled(int px, int py) const
    {
        return scaledX <= px && px <= scaledRight && scaledY <= py && py <= scaledBottom;
    }

    bool operator==(const SCALED_RECT &) const = default;
};

// One card of the game's discard selection: its pile (not owned) and its list index there.
struct CARD_ENTRY_OBJECT {
    SOLITAIRE_OBJECT *object = nullptr;
    int index = 0;
    std::uint8_t flag = 0;
};
using CARD_SELECTION = indexList<CARD_ENTRY_OBJECT>;

// Play state a pile kind keeps outside its card list, saved with each undo step.
class UNDO_STATE {
public:
    virtual ~UNDO_STATE() = default;
};

using PILE_LIST = POINTER_LIST<SOLITAIRE_OBJECT>;

class SOLITAIRE_OBJECT {
public:
    SCALED_RECT location;
    std::int32_t visibleCount = 1;
    std::uint8_t grow = GROW_NONE;
    CARD_LIST cards;
    bool dirty = true;
    bool redrawAll = true;
    std::vector<int> dirtyCards;
    SOLITAIRE_GAME *game = nullptr;
    // The play state of the pile's game, which the piles of a kind share; null while the pile
    // belongs to no game.
    PLAY_STATE *PlayState() const;
    std::int32_t drawnCount = 0;
    std::int32_t squeezedCount = 0;
    std::uint8_t acceptFromStock = ACCEPT_YES;
    bool onlyTopCardVisible = false;
    bool allCardsAvailable = false;
    std::uint8_t fillFrom = FILL_FROM_ANY;
    bool overlapped = true;
    DEAL_LIST dealList;

    SOLITAIRE_OBJECT();
    SOLITAIRE_OBJECT(const SOLITAIRE_OBJECT &) = delete;
    SOLITAIRE_OBJECT &operator=(const SOLITAIRE_OBJECT &) = delete;
    virtual ~SOLITAIRE_OBJECT();

    // The kind-specific operations, in their fixed order.
    virtual void CopySettings(const SOLITAIRE_OBJECT *other) = 0;
    virtual char Kind() const;
    virtual bool DrawOutline(CANVAS &canvas, bool editMode, int order);
    virtual void ReturnCards(const CARD_LIST &given);
    virtual void AddCard(const CARD &card);
    virtual void ReceiveDroppedCards(const CARD_LIST &given);
    virtual void ReceiveCard(const CARD &card);
    virtual void Deal(CARD_LIST &deck);
    virtual int MovableCount(char toKind) const;
    virtual bool CanMoveCount(int n, char toKind) const;
    virtual bool CanAccept(const CARD_LIST &given, const PILE_LIST &objects) const;
    virtual void WriteSettings(BINARY_FILE &file) const;
    virtual bool ReadSettings(SIZED_INT_BINARY_FILE &file, int version);
    virtual void AfterCardsTaken();
    virtual void ClearCards();
    virtual bool IsDrawTarget() const;
    virtual bool DrawFrom(SOLITAIRE_OBJECT *source);
    virtual int ScoredCards() const;
    // The kind's name from the table of kinds.
    virtual std::string KindName() const;
    virtual bool CanPlaceAt(const CARD &card, int pos) const;
    virtual void PlaceAt(const CARD &card, int pos);
    virtual bool CanClickCard(int pos) const;
    virtual void ClickCard(int pos);
    virtual bool CanSelectCard(int pos) const;
    virtual bool SelectCard(int pos, CARD_SELECTION &selection);
    virtual void GatherCards(CARD_LIST &into);
    virtual void FreeUndoState(std::unique_ptr<UNDO_STATE> state);
    virtual void RestoreUndoState(const UNDO_STATE *state);
    virtual std::unique_ptr<UNDO_STATE> SaveUndoState() const;
    // Whether the card at pos of a single-card pile may be dragged out by itself: true unless
    // the kind holds it back (a pyramid card that another card still covers).
    virtual bool CanTakeCard(int pos) const;

    // Whether a move leaves every card of this pile below its top alone: taking the top cards
    // changes at most the card beneath them (which may turn face up), and dropped cards only go
    // on top. An undo step then saves only the top of the pile.
    bool MovesTouchOnlyTheTop() const;

    // The pile's record in a game file: the base part, then the kind's settings. Reading takes
    // the file's version; false when the record was cut short or could not be right.
    void WriteRecord(BINARY_FILE &file) const;
    bool ReadRecord(SIZED_INT_BINARY_FILE &file, int version);

    // Copies every setting but the cards and the redraw marks; the kind's own settings too
    // when src is of the same kind.
    SOLITAIRE_OBJECT &CopyFrom(const SOLITAIRE_OBJECT &src);

    // Redraw marks: index -1 marks the whole pile, another index one cell; off clears all.
    void SetDirty(bool on, int index = -1);
    bool IsCardDirty(int index) const;

    // Card-list helpers (list index 0 = top card).
    CARD CardAt(int index) const;
    CARD PopTopCard();
    CARD RemoveCardAt(int index);
    void TakeTopCards(int n, CARD_LIST &into);
    void GiveAllCards(CARD_LIST &into);
    int CountRank(int rank) const;
    int CountSuit(int suit) const;
    int CountCard(int suit, int rank) const;
    // Position counted from the bottom card (0 = bottom).
    bool IsSelectedAt(int pos) const;
    bool UnselectAt(int pos);
    int Count() const { return cards.Count(); }
    bool IsEmpty() const { return cards.empty(); }

    // The cards a player has in the pile: an empty cell of a cell pile holds BLANK_CARD, which
    // is no card. Only a cell pile holds blanks, so the count walks the cells of a cell pile
    // only.
    int RealCardCount() const;
    bool HoldsCards() const { return RealCardCount() > 0; }
    // The list index of the first real card (the top card of a fanned pile); -1 when none.
    int FirstCardIndex() const;
    // Takes the card at list index out of the pile: a cell pile keeps the cell, empty, every
    // other pile closes up behind it.
    CARD TakeCardAt(int index);
    // Puts a card into the pile's layout: into the first empty cell of a cell pile (past the
    // last cell when none is empty), on top of any other pile.
    void AddCardToLayout(const CARD &card);

    // Shuffles the pile's cards uniformly.
    void Shuffle();
    // Lets the player pick one of the pile's cards: its list index, or -1.
    int ShowContents() const;

    // Layout: a grid keeps one card per cell, a pyramid too, every other pile is fanned.
    bool IsPyramid() const { return grow == GROW_PYRAMID_POINT_DOWN || grow == GROW_PYRAMID_POINT_UP; }
    bool IsCellPile() const { return !overlapped || IsPyramid(); }

    // Geometry, hit testing and drawing.
    bool HitTest(int x, int y) const;
    int PositionAt(int x, int y) const;
    bool IsElsewhere(int x, int y) const { return !(x == location.scaledX && y == location.scaledY); }
    void MoveTo(int sx, int sy);
    void MoveBy(int dx, int dy) { MoveTo(location.scaledX + dx, location.scaledY + dy); }
    void RecalcSize();
    void ApplyScale();
    bool DrawCards(CANVAS &canvas, float scale);
    // The part of the board that DrawCards at this scale is sure to paint over whole: the cards
    // of a fan, when each of them is drawn at the full card size. Empty when that is not sure.
    QRect AreaCoveredByCards(float scale) const;

private:
    // Where a fan's cards go: how many are drawn, of them how many squeezed together at the
    // bottom, and the steps between them.
    struct FAN_LAYOUT {
        int drawn = 0;
        int squeezed = 0;
        int squeezeStep = 0;
        int step = 1;
        int shown = 0;
        // The offset from the pile's corner of the i-th card drawn, bottom first.
        std::int64_t Offset(int i) const;
    };
    FAN_LAYOUT Fan(float scale) const;
    void DrawGrid(CANVAS &canvas);
    void DrawPyramid(CANVAS &canvas);
    void DrawFan(CANVAS &canvas, float scale);
};

// Stores card in cell pos of cards, padding with filler up to it.
void SetCardAt(CARD_LIST &cards, const CARD &card, int pos, const CARD &filler);

// Whether an empty pile under the rule takes the card (rank is the rule's chosen rank).
bool EmptySpaceAccepts(char rule, int rank, const CARD &card);
