#pragma once
// The undo history's records: each step holds copies of the piles one move touched, taken
// before the move, the states some piles keep outside their cards, and the parts of the game's
// play state that its piles' moves change. A move that changes only the top of a pile saves
// only that top: the cards below are the pile's own when the step is taken back, since every
// later step has been taken back first. Every step keeps the first foundation card.

#include <memory>
#include <vector>

#include "engine/card.h"
#include "engine/play_state.h"

class SOLITAIRE_OBJECT;
class UNDO_STATE;

struct UNDO_OBJECT {
    SOLITAIRE_OBJECT *object = nullptr; // not owned
    std::vector<CARD> cards;            // the pile's cards as saved (top first), none selected
    int keptBelow = 0;                  // the bottom cards that the move left alone and undo keeps
};

// A pile kind's saved play state; released through its pile exactly once, when the record goes.
class UNDO_SPECIAL_OBJECT {
public:
    UNDO_SPECIAL_OBJECT(SOLITAIRE_OBJECT *object, std::unique_ptr<UNDO_STATE> state);
    UNDO_SPECIAL_OBJECT(UNDO_SPECIAL_OBJECT &&other) noexcept;
    UNDO_SPECIAL_OBJECT &operator=(UNDO_SPECIAL_OBJECT &&other) noexcept;
    UNDO_SPECIAL_OBJECT(const UNDO_SPECIAL_OBJECT &) = delete;
    UNDO_SPECIAL_OBJECT &operator=(const UNDO_SPECIAL_OBJECT &) = delete;
    ~UNDO_SPECIAL_OBJECT();

    SOLITAIRE_OBJECT *object = nullptr; // not owned
    const UNDO_STATE *State() const { return state.get(); }

private:
    void Release();
    std::unique_ptr<UNDO_STATE> state;
};

// One step: the newest saved record of each list at the front.
struct UNDO_STRUCT {
    std::vector<UNDO_OBJECT> objects;
    std::vector<UNDO_SPECIAL_OBJECT> specials;
    // The first foundation card as it was before the move; undo puts it back, so that a move
    // taken back leaves the foundations' start rank as the move found it.
    CARD foundationFirstCard = BLANK_CARD;
    // The parts of the game's play state the step keeps (PLAY_STATE_PART bits), each as it was
    // when the step first saved a pile whose moves change it; null while it keeps none.
    std::uint8_t keptParts = PLAY_STATE_NONE;
    std::unique_ptr<PLAY_STATE> playState;

    // Keeps the part of the play state as it is now, unless the step keeps it already.
    void KeepPart(const PLAY_STATE &state, PLAY_STATE_PART part);
    // Puts the kept parts back into the play state.
    void RestoreParts(PLAY_STATE &state) const;
};
