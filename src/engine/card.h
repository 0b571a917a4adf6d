#pragma once
// A card, or a card pattern in a rule: the value every part of the engine moves around.

#include <cstdint>
#include <string>

#include "engine/index_list.h"
#include "engine/named_enum.h"

class BINARY_FILE;
class SIZED_INT_BINARY_FILE;
class CANVAS;
class QImage;

#define RANK_ITEMS(X)                                                                                                  \
    X(RANK_ACE, 0, "Ace")                                                                                              \
    X(RANK_2, 1, "2")                                                                                                  \
    X(RANK_3, 2, "3")                                                                                                  \
    X(RANK_4, 3, "4")                                                                                                  \
    X(RANK_5, 4, "5")                                                                                                  \
    X(RANK_6, 5, "6")                                                                                                  \
    X(RANK_7, 6, "7")                                                                                                  \
    X(RANK_8, 7, "8")                                                                                                  \
    X(RANK_9, 8, "9")                                                                                                  \
    X(RANK_10, 9, "10")                                                                                                \
    X(RANK_JACK, 10, "Jack")                                                                                           \
    X(RANK_QUEEN, 11, "Queen")                                                                                         \
    X(RANK_KING, 12, "King")
NAMED_ENUM(RANK, int, RANK_COUNT, RankNames, RANK_ITEMS, RANK_ANY = -1);

#define SUIT_ITEMS(X)                                                                                                  \
    X(SUIT_SPADES, 0, "Spades")                                                                                        \
    X(SUIT_HEARTS, 1, "Hearts")                                                                                        \
    X(SUIT_CLUBS, 2, "Clubs")                                                                                          \
    X(SUIT_DIAMONDS, 3, "Diamonds")                                                                                    \
    X(SUIT_MOONS, 4, "Moons")
NAMED_ENUM(SUIT, int, MAX_SUITS, SuitNames, SUIT_ITEMS, SUIT_NONE = -2, SUIT_ANY = -1);

// The name of a rank or suit, or a placeholder for a value outside the tables (only a damaged
// file holds one); the wildcards read "any rank" and "any suit".
const char *RankName(int rank);
const char *SuitName(int suit);

struct CARD {
    std::int32_t rank;
    std::int32_t suit;
    bool faceUp;
    bool selected;
    // Set on the cards a popper has buried at its bottom, so that it knows them whichever of its
    // cards leaves; no other pile reads it, and a file never holds it.
    bool buried = false;

    // The card's text: "<turned down>" for a face-down card when respectFaceDown is set,
    // else "rank of suit".
    void Describe(std::string &out, bool respectFaceDown) const;
    std::string Describe(bool respectFaceDown) const
    {
        std::string s;
        Describe(s, respectFaceDown);
        return s;
    }

    // Rank and suit equal, or either side holds the wildcard; the flags take no part.
    bool Matches(const CARD &other) const
    {
        return (suit == other.suit || suit == SUIT_ANY || other.suit == SUIT_ANY) &&
               (rank == other.rank || rank == RANK_ANY || other.rank == RANK_ANY);
    }

    bool IsBlank() const { return Matches(BlankCard()); }

    // The file record: rank and suit. Reading leaves the flags as they were.
    void Write(BINARY_FILE &file) const;
    bool Read(SIZED_INT_BINARY_FILE &file);

    // Drawing (the card-drawing module). The picture of this card: its face from the card-face
    // library, or the current card back when face down; a null image when there is none.
    QImage GetBitmap() const;
    // Draws the card with its top-left corner at (x, y); true when a picture was drawn.
    bool Draw(CANVAS &canvas, int x, int y) const;
    // Whether Draw, at the drawing settings now set, paints the whole card area: false when the
    // card is blank, when its picture is missing or not loaded yet, or smaller than the area.
    bool DrawsWholeArea() const;
    // Sets the drawn card size from the scale (and whether pictures are stretched or cut).
    static void SetDrawScale(float scale, bool stretch);
    static void EndDrawing() {}
    // Fill the card area at (x, y), its lower half, or its top-left or top-right quarter with
    // the canvas's current brush.
    static void DrawBlank(CANVAS &canvas, int x, int y, bool lowerHalfOnly);
    static void DrawBlankTopLeft(CANVAS &canvas, int x, int y);
    static void DrawBlankTopRight(CANVAS &canvas, int x, int y);

    static constexpr CARD BlankCard() { return CARD{RANK_ACE, SUIT_NONE, false, false}; }
};

// "No card": an empty cell, a read past a pile's end, a remembered card not yet recorded.
inline constexpr CARD BLANK_CARD = CARD::BlankCard();
// The pattern that matches every card.
inline constexpr CARD ANY_CARD = CARD{RANK_ANY, SUIT_ANY, false, false};

using CARD_LIST = indexList<CARD>;
