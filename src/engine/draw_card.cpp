#include "engine/draw_card.h"

#include "engine/binary_file.h"
#include "engine/solitaire_game.h"

namespace {
struct DRAW_CARD_STATE : UNDO_STATE {
    explicit DRAW_CARD_STATE(std::int32_t drawsMade) : drawsMade(drawsMade) {}
    std::int32_t drawsMade;
};

// Takes the card at list index `index` of the pile out of the discard selection; when the pile
// closed up behind it, the entries of the cards below it move up one place with them.
void ForgetSelected(CARD_SELECTION &selection, const SOLITAIRE_OBJECT *pile, int index, bool closedUp)
{
    for (auto it = selection.begin(); it != selection.end();) {
        if (it->object == pile && it->index == index) {
            it = selection.erase(it);
            continue;
        }
        if (closedUp && it->object == pile && it->index > index)
            --it->index;
        ++it;
    }
}
} // namespace

DRAW_CARD::DRAW_CARD()
{
    onlyTopCardVisible = true;
}

void DRAW_CARD::CopySettings(const SOLITAIRE_OBJECT *other)
{
    const auto &o = *static_cast<const DRAW_CARD *>(other);
    onlyAfterLastDeal = o.onlyAfterLastDeal;
    maxDraws = o.maxDraws;
}

int DRAW_CARD::MovableCount(char) const
{
    return IsEmpty() ? 0 : 1;
}

void DRAW_CARD::ClearCards()
{
    drawsMade = 0;
    SOLITAIRE_OBJECT::ClearCards();
}

bool DRAW_CARD::DrawFrom(SOLITAIRE_OBJECT *source)
{
    if (!source || source == this || drawsMade >= maxDraws)
        return false;
    const int pos = source->ShowContents();
    if (!source->cards.ValidIndex(pos))
        return false;
    CARD card = source->cards[pos];
    // An empty cell of a grid or pyramid holds no card to draw.
    if (card.Matches(BLANK_CARD))
        return false;
    // A cell keeps its place in the layout: it is emptied, the later cells stay where they are.
    const bool cells = source->IsCellPile();
    if (cells)
        SetCardAt(source->cards, BLANK_CARD, pos, BLANK_CARD);
    else
        source->RemoveCardAt(pos);
    // A card selected for a discard leaves the selection with its pile.
    if (game)
        ForgetSelected(game->selection, source, pos, !cells);
    card.selected = false;
    AddCardToLayout(card);
    ++drawsMade;
    return true;
}

void DRAW_CARD::RestoreUndoState(const UNDO_STATE *state)
{
    if (const auto *saved = dynamic_cast<const DRAW_CARD_STATE *>(state))
        drawsMade = saved->drawsMade;
}

std::unique_ptr<UNDO_STATE> DRAW_CARD::SaveUndoState() const
{
    return std::make_unique<DRAW_CARD_STATE>(drawsMade);
}

void DRAW_CARD::WriteSettings(BINARY_FILE &file) const
{
    file.WriteInt32(onlyAfterLastDeal);
    file.WriteInt32(maxDraws);
}

bool DRAW_CARD::ReadSettings(SIZED_INT_BINARY_FILE &file, int)
{
    file.ReadBool(onlyAfterLastDeal);
    file.ReadInt(maxDraws);
    return !file.Damaged();
}
