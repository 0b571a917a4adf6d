#include "engine/solitaire_game.h"

#include "engine/card_drawing.h"
#include "engine/options.h"
#include "engine/pile_kinds.h"
#include "platform/canvas.h"
#include "platform/debug_log.h"

SOLITAIRE_GAME::~SOLITAIRE_GAME()
{
    // Undo steps call into their piles when they release saved states: they go first.
    undoList.clear();
}

SOLITAIRE_OBJECT *SOLITAIRE_GAME::AddObject(std::unique_ptr<SOLITAIRE_OBJECT> pile)
{
    pile->game = this;
    return objects.Add(std::move(pile));
}

SOLITAIRE_OBJECT *SOLITAIRE_GAME::ObjectAt(int x, int y) const
{
    for (SOLITAIRE_OBJECT *pile : objects)
        if (pile->HitTest(x, y))
            return pile;
    return nullptr;
}

bool SOLITAIRE_GAME::IsPlaceFree(const SOLITAIRE_OBJECT *obj, int x, int y) const
{
    for (SOLITAIRE_OBJECT *pile : objects)
        if (pile != obj && pile->HitTest(x, y))
            return false;
    return true;
}

void SOLITAIRE_GAME::DrawAll(CANVAS &canvas, bool force, bool editMode)
{
    BOARD_DRAWING drawing;
    SuitsInPlay = deck.numberOfSuits;
    int order = 0;
    for (SOLITAIRE_OBJECT *pile : objects) {
        ++order;
        if (!force && !pile->dirty)
            continue;
        if (force)
            pile->SetDirty(true, -1);
        if (pile->redrawAll) {
            // The cards go over the outline at once: where they cover it whole, it needs no fill.
            canvas.SetCoveredArea(pile->AreaCoveredByCards(Options.scale));
            pile->DrawOutline(canvas, editMode, order);
            canvas.SetCoveredArea(QRect());
        }
        else if (DebugMode)
            DebugLog().LogInt("order", order);
        pile->DrawCards(canvas, Options.scale);
        pile->SetDirty(false, -1);
    }
}

void SOLITAIRE_GAME::ClearAll()
{
    // The history outlives Clear Cards: its steps must not lean on the cards cleared here.
    SaveWholePilesForUndo();
    for (SOLITAIRE_OBJECT *pile : objects)
        pile->ClearCards();
    selection.clear();
}

void SOLITAIRE_GAME::ResetPlayState()
{
    playState = PLAY_STATE();
}

void SOLITAIRE_GAME::Deal()
{
    // No undo reaches before a deal: the history goes first, so that clearing the piles has
    // none to keep whole.
    undoList.clear();
    ResetPlayState();
    ClearAll();
    CARD_LIST cards;
    deck.BuildShuffled(cards);
    const auto dealtFirst = [](const SOLITAIRE_OBJECT *pile) {
        const PILE_KIND *kind = FindPileKind(pile->Kind());
        return kind && kind->dealtFirst;
    };
    for (SOLITAIRE_OBJECT *pile : objects) {
        pile->SetDirty(true, -1);
        if (dealtFirst(pile))
            pile->Deal(cards);
    }
    for (SOLITAIRE_OBJECT *pile : objects)
        if (!dealtFirst(pile))
            pile->Deal(cards);
    // The undealt cards go to the first stock only: every card is in play once.
    bool given = false;
    for (SOLITAIRE_OBJECT *pile : objects) {
        if (pile->Kind() != KIND_STOCK)
            continue;
        if (!given) {
            pile->ReturnCards(cards);
            given = true;
        }
        pile->AfterCardsTaken();
    }
}

int SOLITAIRE_GAME::CountCards(char kind) const
{
    int total = 0;
    for (SOLITAIRE_OBJECT *pile : objects)
        if (pile->Kind() == kind)
            total += pile->RealCardCount();
    return total;
}

void SOLITAIRE_GAME::InvalidateAll()
{
    for (SOLITAIRE_OBJECT *pile : objects)
        pile->SetDirty(true, -1);
}

int SOLITAIRE_GAME::Score() const
{
    int total = 0;
    for (SOLITAIRE_OBJECT *pile : objects)
        total += pile->ScoredCards();
    return total;
}

bool SOLITAIRE_GAME::IsWon() const
{
    const long long s = Score();
    if (allCardsToWin)
        return s == deck.CardCount(); // the cards that were built, however many decks are named
    return s >= cardsToWin;
}

void SOLITAIRE_GAME::MoveObjectLater(const SOLITAIRE_OBJECT *obj)
{
    int i = objects.IndexOf(obj);
    if (i < 0 || objects.Count() < 2)
        return;
    int j = i + 1 < objects.Count() ? i + 1 : 0;
    objects.Swap(i, j);
}

void SOLITAIRE_GAME::ApplyScale()
{
    for (SOLITAIRE_OBJECT *pile : objects)
        pile->ApplyScale();
}
