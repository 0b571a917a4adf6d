#pragma once
// A card, or a card pattern in a rule: the value every part of the engine moves around.

#include <cstdint>
#include <string>

#include "engine/index_list.h"

class BINARY_FILE;
class SIZED_INT_BINARY_FILE;
class CANVAS;
class QImage;

enum RANK : int {
    RANK_ANY = -1,
    RANK_ACE = 0,
    RANK_2,
    RANK_3,
    RANK_4,
    RANK_5,
    RANK_6,
    RANK_7,
    RANK_8,
    RANK_9,
    RANK_10,
    RANK_JACK,
    RANK_QUEEN,
    RANK_KING,
};

enum SUIT : int {
    SUIT_NONE = -2,
    SUIT_ANY = -1,
    SUIT_SPADES = 0,
    SUIT_HEARTS,
    SUIT_CLUBS,
    SUIT_DIAMONDS,
    SUIT_MOONS,
};

constexpr int RANK_COUNT = 13;
constexpr int MAX_SUITS = 5;

extern const char *const RankNames[RANK_COUNT];
extern const char *const SuitNames[MAX_SUITS];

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
