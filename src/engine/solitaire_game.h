#pragma once
// The one loaded game: its deck, its piles in drawing order, the discard selection, the undo
// history and the settings the game dialog edits.

#include <cstdint>
#include <string>

#include "engine/deck.h"
#include "engine/play_state.h"
#include "engine/solitaire_object.h"
#include "engine/undo.h"

class CANVAS;

class SOLITAIRE_GAME {
public:
    DECK deck = NEW_GAME_DECK;
    PILE_LIST objects;
    std::uint8_t extraFlag = 1;
    bool modified = false;
    CARD_SELECTION selection;
    std::string description = "New Game";
    std::string fileName = "noname.tsl";
    bool allCardsToWin = true;
    std::int32_t cardsToWin = 48;
    bool mustPlayFromStock = false;
    indexList<UNDO_STRUCT> undoList;
    std::string rulesHelpFile;
    std::string rulesHelpEntry;
    // What the piles share while the game is played (the first foundation card, the discarded
    // cards); a deal or a whole load starts it afresh.
    PLAY_STATE playState;

    SOLITAIRE_GAME() = default;
    SOLITAIRE_GAME(const SOLITAIRE_GAME &) = delete;
    SOLITAIRE_GAME &operator=(const SOLITAIRE_GAME &) = delete;
    ~SOLITAIRE_GAME();

    // Adds a pile at the end of the drawing order; the game owns it from now on.
    SOLITAIRE_OBJECT *AddObject(std::unique_ptr<SOLITAIRE_OBJECT> pile);

    // The first pile, in list order, under the screen point; null when there is none.
    SOLITAIRE_OBJECT *ObjectAt(int x, int y) const;
    // No pile other than obj lies under the point.
    bool IsPlaceFree(const SOLITAIRE_OBJECT *obj, int x, int y) const;
    // Draws every pile whole (force) or only the marked piles, as far as their marks say: one
    // board drawing, which tells of a missing card-face library once.
    void DrawAll(CANVAS &canvas, bool force, bool editMode);
    void ClearAll();
    void Deal();
    int CountCards(char kind) const;
    void InvalidateAll();
    int Score() const;
    bool IsWon() const;
    void MoveObjectLater(const SOLITAIRE_OBJECT *obj);
    void ApplyScale();
    void ResetPlayState();

    // The game file. Save writes version 23 to fileName and tells the user the outcome; true
    // when the file reached the disk (only then is modified cleared). SaveTo does the same on a
    // file already opened for writing and closes it.
    bool Save();
    bool SaveTo(BINARY_FILE &file);
    // Writes the whole game record.
    void Write(BINARY_FILE &file) const;
    // Reads the named file (versions 3 to 23) into this game, which is new and empty, and tells
    // the user what went wrong; true when the whole game was read. After a failure the game
    // keeps the name, the header fields and the piles read before it. A whole read starts the
    // play state afresh. Read does the same on a file already opened for reading, fileName
    // naming it in the messages, and leaves the play state alone.
    bool Load(const std::string &name);
    bool Read(SIZED_INT_BINARY_FILE &file);

    // Undo: a move opens a step (an UNDO_STEP), saves every pile before changing it, and drops
    // the step again when nothing came of it.
    void BeginUndo();
    void BeginUndo(SOLITAIRE_OBJECT *first);
    void BeginUndo(SOLITAIRE_OBJECT *first, SOLITAIRE_OBJECT *second);
    void SaveForUndo(SOLITAIRE_OBJECT *pile);
    void DropUndo();
    bool Undo();
    // Makes every saved pile of the history a whole copy again, as undo would rebuild it from
    // the piles as they stand: called before the cards change outside the history.
    void SaveWholePilesForUndo();

    // Empties the discard selection, unselecting its cards.
    void ClearSelection();

    // The move engine: one call per release of the left button, with the piles and positions
    // under the press and the release (the same pile for a click). True when anything changed.
    bool MoveCards(SOLITAIRE_OBJECT *source, SOLITAIRE_OBJECT *target, int sourcePos, int targetPos);
    // Whether the game lets cards of the source onto the target.
    bool MayMove(const SOLITAIRE_OBJECT *source, const SOLITAIRE_OBJECT *target) const;

    // Right-click play: the pile's movable cards to the first foundation that takes them, else to
    // the first other pile that does.
    bool PlayToBestPile(SOLITAIRE_OBJECT *pile);
    // One attempt to move up to count top cards of the source onto the target, shortening the
    // run as the source allows; one undo step when it succeeds. A cell pile gives one card, the
    // first of its cells that the target takes, and its cell stays, empty; a cell pile takes
    // nothing this way.
    bool TryMoveTo(SOLITAIRE_OBJECT *source, int count, SOLITAIRE_OBJECT *target);
    // Moves cards to the foundations, pass after pass, until nothing more moves.
    bool AutoMove();

private:
    // Whether "Must Play From Stock Until Stock Empty" holds back this move.
    bool StockGateRefuses(const SOLITAIRE_OBJECT *source, const SOLITAIRE_OBJECT *target) const;
    bool ClickOnPile(SOLITAIRE_OBJECT *pile, int sourcePos, int targetPos);
    bool MoveSingleCard(SOLITAIRE_OBJECT *source, SOLITAIRE_OBJECT *target, int sourcePos, int targetPos);
    bool MoveTopCardToCell(SOLITAIRE_OBJECT *source, SOLITAIRE_OBJECT *target, int targetPos);
    // Whether any reserve holds a card. While right-click play or Auto Move looks for targets
    // the answer is learnt once and forgotten only when a reserve gives a card.
    bool ReservesHoldCards() const;
    struct RESERVES_KNOWN;
    mutable int reservesKnown = -1;
    bool reservesRemembered = false;
    // The longest run, from count down as the source allows, that the target takes; 0 for none.
    // The source is as before when it returns.
    int AcceptedRun(SOLITAIRE_OBJECT *source, int count, SOLITAIRE_OBJECT *target);
    // Moves the top count cards of the source onto the target, which takes them.
    void MoveRun(SOLITAIRE_OBJECT *source, int count, SOLITAIRE_OBJECT *target);
    // A run that the target takes, moved as one undo step.
    void PlayRun(SOLITAIRE_OBJECT *source, int count, SOLITAIRE_OBJECT *target);
    // The undo step of such a move: of each pile whose moves touch only its top, only the
    // cards that the move changes are saved.
    void BeginRunUndo(SOLITAIRE_OBJECT *source, int count, SOLITAIRE_OBJECT *target);
    // Saves the pile's top depth cards (all of them when depth is negative or past its end).
    void SaveTopForUndo(SOLITAIRE_OBJECT *pile, int depth);
    // What Auto Move keeps from try to try while it sweeps the board.
    struct AUTO_MOVE_SWEEP;
    // The cards a try offers a target and a move hands it, kept between tries so that a
    // refused try allocates nothing.
    CARD_LIST offered;
    // One try of right-click play or Auto Move: the run the target takes, moved as one undo
    // step when MayMove allows it (asked only when gated, and only once the target takes the
    // cards). TryMoveTo is the same try without the gate.
    bool PlayTo(SOLITAIRE_OBJECT *source, int count, SOLITAIRE_OBJECT *target, bool gated);
    // PlayTo from a cell pile: the first card of its cells that the target takes.
    bool PlayCellCardTo(SOLITAIRE_OBJECT *source, SOLITAIRE_OBJECT *target, bool gated);
};

// The undo step of one move: opened with the piles the move changes saved, and dropped again
// when it ends without the move having committed it.
class UNDO_STEP {
public:
    UNDO_STEP(SOLITAIRE_GAME &game, SOLITAIRE_OBJECT *pile) : game(game) { game.BeginUndo(pile); }
    UNDO_STEP(SOLITAIRE_GAME &game, SOLITAIRE_OBJECT *first, SOLITAIRE_OBJECT *second) : game(game)
    {
        game.BeginUndo(first, second);
    }
    UNDO_STEP(const UNDO_STEP &) = delete;
    UNDO_STEP &operator=(const UNDO_STEP &) = delete;
    ~UNDO_STEP()
    {
        if (!committed)
            game.DropUndo();
    }

    // The move was made: the step stays in the history.
    void Commit() { committed = true; }

private:
    SOLITAIRE_GAME &game;
    bool committed = false;
};
