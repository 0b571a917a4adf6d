// The board's mouse and keys: card drags, clicks and right-click play in play mode; moving,
// placing, copying, deleting and reordering piles in edit mode.
#include "app/mainscreen.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "app/editobject.h"
#include "app/resources.h"
#include "engine/pile_factory.h"
#include "platform/messages.h"

// Ends whatever gesture is under way. waitingPile is left as it is: PlaceWaitingPile has emptied
// it by then, and StartNewObject replaces it next.
void TForm1::ResetDrag()
{
    // Override cursors stack in Qt, and pasting twice before placing pushes two of them, so all
    // are popped rather than one.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    DragState = DRAG_NONE;
    DragButtonDown = false;
    DragSource = nullptr;
}

// Takes over ownership and destroys any pile that waited before. DragSource must be set right
// after the move, since it may still point to that destroyed pile.
void TForm1::WaitToPlace(std::unique_ptr<SOLITAIRE_OBJECT> pile)
{
    waitingPile = std::move(pile);
    DragSource = waitingPile.get();
    DragState = DRAG_PLACE_OBJECT;
    QGuiApplication::setOverrideCursor(TopLeftCursor());
}

void TForm1::StartNewObject(char kind)
{
    if (!EditMode || !CurrentGame)
        return;
    if (auto pile = CreateObject(CurrentGame.get(), kind)) {
        // The reset comes only after CreateObject has delivered a pile, so a failure leaves the
        // present gesture alone. It must precede WaitToPlace, whose state and cursor it would
        // wipe.
        ResetDrag();
        WaitToPlace(std::move(pile));
    }
}

// Starts a gesture, or arms the placing of a waiting pile; FormMouseUp finishes either one and
// acts on the left button only when DragButtonDown is set. In DRAG_NONE a press that finds no pile
// sets nothing, so its release is ignored.
void TForm1::FormMouseDown(Qt::MouseButton button, QPoint at)
{
    if (button != Qt::LeftButton || !CurrentGame)
        return;
    switch (DragState) {
    case DRAG_NONE: {
        SOLITAIRE_OBJECT *pile = CurrentGame->ObjectAt(at.x(), at.y());
        if (!pile)
            return;
        if (EditMode) {
            DragSource = pile;
            DragState = DRAG_MOVE_OBJECT;
            DragButtonDown = true;
            QGuiApplication::setOverrideCursor(TopLeftCursor());
        } else {
            // With -1 there is no position to drag from: DragState stays DRAG_NONE and no drag
            // begins.
            DragSourcePos = pile->PositionAt(at.x(), at.y());
            if (DragSourcePos == -1)
                return;
            DragSource = pile;
            DragState = DRAG_CARDS;
            DragButtonDown = true;
            QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        }
        break;
    }
    case DRAG_PLACE_OBJECT:
        DragButtonDown = true;
        break;
    default:
        // The release of the last gesture was lost.
        ResetDrag();
        break;
    }
}

// Ends the placing either way: the pile joins the current game or is destroyed, and does not go on
// waiting for a second try.
void TForm1::PlaceWaitingPile(QPoint at)
{
    SOLITAIRE_OBJECT *pile = waitingPile.get();
    if (CurrentGame && pile && pile->IsElsewhere(at.x(), at.y()) &&
        CurrentGame->IsPlaceFree(pile, at.x(), at.y())) {
        // The pile becomes a pile of the game it is placed into, whichever game it was made for.
        SOLITAIRE_OBJECT *placed = CurrentGame->AddObject(std::move(waitingPile));
        placed->MoveTo(at.x(), at.y());
        CurrentGame->InvalidateAll();
        FullRedraw();
        CurrentGame->modified = true;
    } else {
        ShowMessage("Can't drop object here");
        waitingPile.reset();
    }
    ResetDrag();
}

void TForm1::FormMouseUp(Qt::MouseButton button, QPoint at)
{
    if (button == Qt::RightButton) {
        // A left-button gesture under way keeps its piles: the right button waits for it.
        if (!CurrentGame || DragButtonDown)
            return;
        SOLITAIRE_OBJECT *pile = CurrentGame->ObjectAt(at.x(), at.y());
        if (!pile)
            return;
        if (EditMode) {
            // The dialog answers true after Cancel as well: the board is redrawn either way.
            if (EditObjectForm && EditObjectForm->EditObject(pile)) {
                CurrentGame->modified = true;
                pile->RecalcSize();
                FullRedraw();
            }
            return;
        }
        if (CurrentGame->PlayToBestPile(pile)) {
            RenderBoard(false);
            ShowBoard();
            UpdateCaption();
            CheckGameWon();
        }
        return;
    }
    if (button != Qt::LeftButton || !DragButtonDown)
        return;

    switch (DragState) {
    case DRAG_MOVE_OBJECT:
        if (CurrentGame && DragSource->IsElsewhere(at.x(), at.y()) &&
            CurrentGame->IsPlaceFree(DragSource, at.x(), at.y())) {
            DragSource->MoveTo(at.x(), at.y());
            CurrentGame->InvalidateAll();
            FullRedraw();
            CurrentGame->modified = true;
        } else {
            ShowMessage("Can't drag object here");
        }
        ResetDrag();
        break;
    case DRAG_PLACE_OBJECT:
        PlaceWaitingPile(at);
        break;
    case DRAG_CARDS:
        // A plain click ends here as well, with source and target the same pile, and MoveCards
        // receives both. A release outside the piles, or at position -1, moves nothing and only
        // ends the drag.
        DropTarget = CurrentGame ? CurrentGame->ObjectAt(at.x(), at.y()) : nullptr;
        if (DropTarget) {
            DropTargetPos = DropTarget->PositionAt(at.x(), at.y());
            if (DropTargetPos != -1 && CurrentGame->MoveCards(DragSource, DropTarget, DragSourcePos, DropTargetPos)) {
                RenderBoard(false);
                ShowBoard();
                UpdateCaption();
                CheckGameWon();
            }
        }
        ResetDrag();
        break;
    case DRAG_NONE:
        break;
    }
}

SOLITAIRE_OBJECT *TForm1::PileUnderPointer() const
{
    if (!CurrentGame || !pointerPosition)
        return nullptr;
    const QPoint at = pointerPosition();
    return CurrentGame->ObjectAt(at.x(), at.y());
}

// Ownership moves from the game's object list to deletedPiles instead of ending here, so raw
// pointers to the pile stay valid after it has left the board.
void TForm1::DeletePile(SOLITAIRE_OBJECT *pile)
{
    if (auto taken = CurrentGame->objects.Release(pile))
        deletedPiles.push_back(std::move(taken));
}

void TForm1::keyReleaseEvent(QKeyEvent *event)
{
    // Holding a key down makes Qt send repeated releases; without this check one long press on an
    // arrow would move the pile again and again.
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    FormKeyUp(event->key(), event->modifiers());
}

void TForm1::FormKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys wait for a left-button gesture under way, so its piles stay valid.
    if (!CurrentGame || DragButtonDown)
        return;
    SOLITAIRE_OBJECT *pile = PileUnderPointer();
    if (key == Qt::Key_V) {
        if (pile)
            pile->ShowContents();
        return;
    }
    if (!EditMode)
        return;
    const bool ctrl = modifiers & Qt::ControlModifier, shift = modifiers & Qt::ShiftModifier;
    // Tested before the pile check because a paste needs no pile under the pointer. A fresh clone
    // is handed over each time, so CopiedObject serves further pastes.
    if (key == Qt::Key_Insert && shift && !ctrl) {
        if (CopiedObject)
            if (auto copy = Clone(CopiedObject.get()))
                WaitToPlace(std::move(copy));
        return;
    }
    if (!pile)
        return;
    switch (key) {
    case Qt::Key_Left:
        pile->MoveBy(-1, 0);
        FullRedraw();
        break;
    case Qt::Key_Up:
        pile->MoveBy(0, -1);
        FullRedraw();
        break;
    case Qt::Key_Right:
        pile->MoveBy(1, 0);
        FullRedraw();
        break;
    case Qt::Key_Down:
        pile->MoveBy(0, 1);
        FullRedraw();
        break;
    case Qt::Key_Insert:
        // Ctrl+Insert copies, and so does Ctrl+Shift+Insert, since the paste test above demands
        // Shift without Ctrl. Insert alone does nothing.
        if (ctrl)
            CopiedObject = Clone(pile);
        break;
    case Qt::Key_Delete:
        DeletePile(pile);
        FullRedraw();
        break;
    case Qt::Key_N:
        CurrentGame->MoveObjectLater(pile);
        FullRedraw();
        break;
    default:
        break;
    }
}
