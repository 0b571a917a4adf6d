#pragma once
// The card-drawing module's state: the drawn card size, the face numbering in use and the
// card-face library, shared by every pile's drawing.

#include <cstdint>

class PICTURE_LIBRARY;

constexpr int CARD_WIDTH = 71;
constexpr int CARD_HEIGHT = 96;

// The suits of the current game's deck: 4 selects the four-suit face numbering.
extern std::int32_t SuitsInPlay;
extern const std::int32_t FiveSuitBitmapBase[5];
extern float DrawScale;
extern std::int32_t DrawWidth;
extern std::int32_t DrawHeight;
extern bool StretchCards;

// The name under which the card faces are found.
inline constexpr const char *CARD_FACE_LIBRARY_NAME = "DECK.DLL";

// The loaded card-face library, or null; loaded at the first face-up card drawn.
PICTURE_LIBRARY *CardFaceLibrary();
// Releases the card-face library (when the game is replaced, and at exit); the next face-up
// card loads it again.
void ReleaseCardFaceLibrary();

// One drawing of the board, while it lasts. Drawings nest (the outermost one counts): within
// one, a card-face library that cannot be found is looked for and reported once, not at every
// face-up card; the next drawing looks for it again.
class BOARD_DRAWING {
public:
    BOARD_DRAWING();
    ~BOARD_DRAWING();
    BOARD_DRAWING(const BOARD_DRAWING &) = delete;
    BOARD_DRAWING &operator=(const BOARD_DRAWING &) = delete;
};

// The picture id of a face in the card-face library.
int FaceBitmapId(int rank, int suit);
