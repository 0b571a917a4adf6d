#pragma once
// The undo history's records: each step holds copies of the piles one move touched, taken
// before the move, and the play state some kinds keep outside their cards. A move that changes
// only the top of a pile saves only that top: the cards below are the pile's own when the step
// is taken back, since every later step has been taken back first.

#include <memory>
#include <vector>

#include "engine/card.h"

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
};
