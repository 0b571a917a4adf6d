#pragma once
// The pile factory: makes a pile from its kind code by the table of kinds (pile_kinds.h). The
// game-file reader, the Object menu, copy and paste, and the pile dialog all make their piles
// here.

#include <memory>

#include "engine/solitaire_object.h"

class SOLITAIRE_GAME;

// A new pile of the kind (taken as a signed byte) with its kind's defaults, owned by game, sized
// from its display settings and scaled by the user settings; its corner is still (-1, -1) and it
// is not yet in the game's piles (SOLITAIRE_GAME::AddObject puts it there). A code that names
// no kind shows "Couldn't make new object" with "#" and the code as caption, and gives null.
std::unique_ptr<SOLITAIRE_OBJECT> CreateObject(SOLITAIRE_GAME *game, char kind);

// A new pile of the same kind as pile with every setting copied (its rectangle and owning game
// too) and no cards. It is not in any game's piles; adding it to a game makes it that game's.
// A pile of no known kind shows "Couldn't Duplicate object" and gives null.
std::unique_ptr<SOLITAIRE_OBJECT> Clone(const SOLITAIRE_OBJECT *pile);
