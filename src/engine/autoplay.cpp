// Right-click play and Auto Move: the game picks the target, each move passes the same tests
// as a drag. A try asks the cheap questions first (the target's kind, whether it takes the
// cards) and only then the game-level gate, which may look at every pile; the undo step is
// taken only for a move that happens, so a refused try leaves the history as it was.
#include <vector>

#include "engine/solitaire_game.h"

// Lets the game remember whether the reserves hold cards for as long as it lives.
struct SOLITAIRE_GAME::RESERVES_KNOWN {
    SOLITAIRE_GAME &game;
    explicit RESERVES_KNOWN(SOLITAIRE_GAME &g) : game(g)
    {
        game.reservesRemembered = true;
        game.reservesKnown = -1;
    }
    ~RESERVES_KNOWN()
    {
        game.reservesRemembered = false;
        game.reservesKnown = -1;
    }
    RESERVES_KNOWN(const RESERVES_KNOWN &) = delete;
    RESERVES_KNOWN &operator=(const RESERVES_KNOWN &) = delete;
};

bool SOLITAIRE_GAME::PlayTo(SOLITAIRE_OBJECT *source, int count, SOLITAIRE_OBJECT *target, bool gated)
{
    // A cell pile takes a card only into a cell that a drag names; one gives its cards one at a
    // time, each cell keeping its place.
    if (target->IsCellPile() || count <= 0)
        return false;
    if (source->IsCellPile())
        return PlayCellCardTo(source, target, gated);
    const int accepted = AcceptedRun(source, count, target);
    if (accepted == 0 || (gated && !MayMove(source, target)))
        return false;
    PlayRun(source, accepted, target);
    return true;
}

void SOLITAIRE_GAME::PlayRun(SOLITAIRE_OBJECT *source, int count, SOLITAIRE_OBJECT *target)
{
    BeginRunUndo(source, count, target);
    MoveRun(source, count, target);
    if (source->Kind() == KIND_RESERVE)
        reservesKnown = -1;
}

bool SOLITAIRE_GAME::PlayCellCardTo(SOLITAIRE_OBJECT *source, SOLITAIRE_OBJECT *target, bool gated)
{
    // Each card of the cells, in cell order, alone: the first that the target takes moves and
    // leaves its cell empty. An empty cell holds no card to play.
    for (int cell = 0; cell < source->Count(); ++cell) {
        const CARD card = source->cards[cell];
        if (card.IsBlank() || !source->CanTakeCard(cell))
            continue;
        offered.assign(1, card);
        if (!target->CanAccept(offered, objects))
            continue;
        if (gated && !MayMove(source, target))
            return false;
        BeginUndo(source, target);
        SetCardAt(source->cards, BLANK_CARD, cell, BLANK_CARD);
        target->ReceiveDroppedCards(offered);
        source->SetDirty(true, cell);
        target->SetDirty(true, -1);
        if (source->Kind() == KIND_RESERVE)
            reservesKnown = -1;
        return true;
    }
    return false;
}

bool SOLITAIRE_GAME::PlayToBestPile(SOLITAIRE_OBJECT *pile)
{
    if (!pile || !pile->HoldsCards())
        return false;
    if (mustPlayFromStock && CountCards(KIND_STOCK) != 0)
        return false;
    const RESERVES_KNOWN remembered(*this);

    const int toFoundation = pile->MovableCount(KIND_FOUNDATION);
    if (toFoundation > 0)
        for (SOLITAIRE_OBJECT *target : objects)
            if (target->Kind() == KIND_FOUNDATION && target != pile && PlayTo(pile, toFoundation, target, true))
                return true;

    for (SOLITAIRE_OBJECT *target : objects) {
        if (target->Kind() == KIND_FOUNDATION || target == pile)
            continue;
        if (PlayTo(pile, pile->MovableCount(target->Kind()), target, true))
            return true;
    }
    return false;
}

// Auto Move's sweep: the foundations, and what the tries so far have shown. A pile that has not
// changed since it was last refused offers the same cards again, so what it offered is kept and
// the pile itself is not looked at. Its single card is refused again by each foundation that
// holds cards and has not changed since: such a foundation judges a card by its own cards alone,
// and the gate always lets cards onto a pile that holds some. So a pile that comes round again
// asks only the foundations that changed in between, and the empty ones, which also look at the
// first foundation card and at the reserves.
struct SOLITAIRE_GAME::AUTO_MOVE_SWEEP {
    struct PILE_SEEN {
        int changedAt = 0;     // the number of moves made when the pile last changed
        int refusedAt = -1;    // the number of moves made when it was last refused
        int movable = 0;       // what it could move to a foundation then
        bool single = false;   // one card, from the top of a pile that is no cell pile
        bool holdsTop = false; // and the pile held that card,
        CARD top{};            // this one
    };

    SOLITAIRE_GAME &game;
    std::vector<SOLITAIRE_OBJECT *> foundations;
    std::vector<int> foundationAt; // each foundation's place in the board order
    std::vector<PILE_SEEN> seen;   // per pile, in board order
    int moves = 0;

    explicit AUTO_MOVE_SWEEP(SOLITAIRE_GAME &g) : game(g), seen(std::size_t(g.objects.Count()))
    {
        // No pile changes its kind or layout while cards move; a foundation laid out as cells
        // takes nothing this way.
        for (int i = 0; i < game.objects.Count(); ++i) {
            SOLITAIRE_OBJECT *pile = game.objects.At(i);
            if (pile->Kind() == KIND_FOUNDATION && !pile->IsCellPile()) {
                foundations.push_back(pile);
                foundationAt.push_back(i);
            }
        }
    }

    void Moved(int source, int target)
    {
        ++moves;
        seen[std::size_t(source)].changedAt = moves;
        seen[std::size_t(target)].changedAt = moves;
    }

    // On a big board a pile is seldom still in the cache when its turn comes: the pile after
    // next is fetched ahead (as much of it as a try of the common kinds reads), and the top card
    // of the next one, whose pile was fetched on the turn before.
    void FetchAhead(int at) const
    {
        constexpr std::size_t PILE_BYTES = 320;
        constexpr std::size_t LINE_BYTES = 64;
        const int piles = game.objects.Count();
        if (at + 2 < piles) {
            const char *pile = reinterpret_cast<const char *>(game.objects.At(at + 2));
            for (std::size_t b = 0; b < PILE_BYTES; b += LINE_BYTES)
                __builtin_prefetch(pile + b);
        }
        if (at + 1 < piles && !game.objects.At(at + 1)->cards.empty())
            __builtin_prefetch(&game.objects.At(at + 1)->cards.front());
    }

    // The pile at `at` gives its movable cards to the first foundation that takes them.
    bool Try(int at)
    {
        FetchAhead(at);
        SOLITAIRE_OBJECT *source = game.objects.At(at);
        PILE_SEEN &pile = seen[std::size_t(at)];
        const bool asRefused = pile.refusedAt >= 0 && pile.changedAt <= pile.refusedAt;
        if (!asRefused) {
            pile.movable = source->MovableCount(KIND_FOUNDATION);
            pile.single = pile.movable == 1 && !source->IsCellPile();
            pile.holdsTop = !source->IsEmpty();
            if (pile.holdsTop)
                pile.top = source->cards.front();
        }
        const bool moved = pile.movable > 0 && (pile.single ? TrySingle(at, source, asRefused) : TryRun(at, source));
        if (!moved)
            pile.refusedAt = moves;
        return moved;
    }

    bool TryRun(int at, SOLITAIRE_OBJECT *source)
    {
        for (std::size_t j = 0; j < foundations.size(); ++j) {
            if (foundations[j] != source && game.PlayTo(source, seen[std::size_t(at)].movable, foundations[j], true)) {
                Moved(at, foundationAt[j]);
                return true;
            }
        }
        return false;
    }

    // A single card: every foundation is offered the same top card, and no shorter run is left
    // to try, so the list is filled once.
    bool TrySingle(int at, SOLITAIRE_OBJECT *source, bool asRefused)
    {
        const PILE_SEEN &pile = seen[std::size_t(at)];
        game.offered.clear();
        if (pile.holdsTop)
            game.offered.push_back(pile.top);
        for (std::size_t j = 0; j < foundations.size(); ++j) {
            SOLITAIRE_OBJECT *target = foundations[j];
            if (target == source)
                continue;
            if (asRefused && seen[std::size_t(foundationAt[j])].changedAt <= pile.refusedAt && !target->IsEmpty())
                continue;
            if (!target->CanAccept(game.offered, game.objects) || !game.MayMove(source, target))
                continue;
            game.PlayRun(source, 1, target);
            Moved(at, foundationAt[j]);
            return true;
        }
        return false;
    }
};

bool SOLITAIRE_GAME::AutoMove()
{
    // Passes over the piles in board order, each pile giving at most one move per pass, until
    // a whole pass moves nothing. A refused try changes nothing, so once every pile in a row
    // has been refused since the last move the rest of that pass and the next would be refused
    // too: the sweep stops there, with the same moves made in the same order.
    const RESERVES_KNOWN remembered(*this);
    AUTO_MOVE_SWEEP sweep(*this);
    const int piles = objects.Count();
    int refusedInARow = 0;
    for (int i = 0; refusedInARow < piles; i = i + 1 < piles ? i + 1 : 0) {
        if (sweep.Try(i))
            refusedInARow = 0;
        else
            ++refusedInARow;
    }
    return sweep.moves > 0;
}
