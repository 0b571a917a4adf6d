#pragma once
// The main window: the board with the current game, play and edit modes, the menus, the
// caption with the score, and the mouse and keys on the board.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QMainWindow>

#include "engine/solitaire_game.h"

class QAction;
class QMenu;
class BOARD_VIEW;
class CANVAS;

enum DRAG_STATE : std::uint8_t { DRAG_NONE = 0, DRAG_MOVE_OBJECT, DRAG_PLACE_OBJECT, DRAG_CARDS };

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // The main window's state.
    std::unique_ptr<SOLITAIRE_GAME> CurrentGame;
    bool EditMode = false;
    bool TourneyActive = false;
    int TourneyGameIndex = 0;
    int TourneyTotal = 0;
    DRAG_STATE DragState = DRAG_NONE;
    bool DragButtonDown = false;
    SOLITAIRE_OBJECT *DragSource = nullptr;
    int DragSourcePos = 0;
    SOLITAIRE_OBJECT *DropTarget = nullptr;
    int DropTargetPos = 0;
    std::unique_ptr<SOLITAIRE_OBJECT> CopiedObject;
    bool InstructionsHelpOpen = false;
    bool RulesHelpOpen = false;
    QImage BoardCanvas;
    QRect BoardRect;

    // What other parts of the program use.
    void UpdateMenus();
    void UpdateCaption();
    void RenderBoard(bool erase);
    void ShowBoard();
    void FullRedraw();
    void CheckGameWon();
    // Loads and deals the tourney's next game; with none left the tourney ends and its total is
    // offered to the high-score table.
    void PlayNextTourneyGame();
    void FreeCardFaceLibrary();
    void StartNewObject(char kind);
    void ResetDrag();

    // The file name Edit > Load opens; empty when the player cancels. Tests replace it.
    std::function<QString()> chooseLoadFile;

    QMenu *Menu(const char *name) const;
    QAction *Item(const char *name) const;
    BOARD_VIEW *Board() const { return board; }

    // The board's mouse and keys, in client pixels of the board.
    void FormMouseDown(Qt::MouseButton button, QPoint at);
    void FormMouseUp(Qt::MouseButton button, QPoint at);
    void FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
    // Where the mouse pointer is on the board (tests set it, the keys read it).
    std::function<QPoint()> pointerPosition;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void FormCreate();
    void FormDestroy();
    void BuildMenus();
    // Sizes the window from its outer size, frame and menu bar included.
    void SetOuterSize(QSize outer);
    void ApplyOuterSize();
    QAction *AddItem(QMenu *menu, const char *name, const char *caption, void (TForm1::*handler)(),
                     const QKeySequence &shortcut = QKeySequence());
    // Replaces the current game by a new empty one; false when none could be made.
    bool ReplaceGame();
    // The game becomes the current one; the old one is destroyed.
    void AdoptGame(std::unique_ptr<SOLITAIRE_GAME> game);
    // A new game read from the file, or null when the file was not read whole (the load has
    // said why) or no game could be made (made is false; nothing said).
    std::unique_ptr<SOLITAIRE_GAME> ReadGameFile(const std::string &fileName, bool &made);
    // Destroys the current game, then the piles deleted from it that its undo steps may name.
    void DiscardGame();
    void DeletePile(SOLITAIRE_OBJECT *pile);
    void WaitToPlace(std::unique_ptr<SOLITAIRE_OBJECT> pile);
    SOLITAIRE_OBJECT *PileUnderPointer() const;
    void PlaceWaitingPile(QPoint at);
    void CallRulesHelp(const std::string &file, int command, const std::string &data);

    // Menu commands.
    void mnChooseClick();
    void StartTourney1Click();
    void mnPlayNextGameClick();
    void mnHighScoresClick();
    void mnEndTourneyClick();
    void mnEditTourneyClick();
    void mnPlayModeClick();
    void mnEditModeClick();
    void Game1Click();
    void mnEditNewClick();
    void mnEditClearCardsClick();
    void mnEditLoadClick();
    void mnEditSaveClick();
    void mnUndoClick();
    void mnAutoMoveClick();
    void mnDealClick();
    void mnPreferencesClick();
    void mnSize640x480Click();
    void mnSize800x640Click();
    void mnSelectsPileClick();
    void mnSelectsCardClick();
    void mnRedrawClick();
    void Instructions1Click();
    void RulesThisGame1Click();
    void RulesAllGames1Click();
    void mnAboutClick();
    void Debug1Click();

    BOARD_VIEW *board = nullptr;
    // The drawing state of the off-screen board (its brush lasts from one redraw to the next).
    std::unique_ptr<CANVAS> boardCanvas;
    // A pile placed by the Object menu or a paste, until it is placed or refused.
    std::unique_ptr<SOLITAIRE_OBJECT> waitingPile;
    // Piles taken off the board with Delete: undo steps recorded before may still name them,
    // so they live as long as the game they were deleted from (see DiscardGame).
    std::vector<std::unique_ptr<SOLITAIRE_OBJECT>> deletedPiles;
    bool destroyed = false;
    // A board drawing under way, and a drawing asked for during it (whole when erase was asked).
    bool rendering = false;
    bool waitingRender = false;
    bool waitingErase = false;
    // The outer size asked for, and whether it still waits for the window's frame to be known.
    QSize outerSize;
    bool outerSizePending = false;
};

// The board: shows the off-screen board and hands mouse events to the main window.
class BOARD_VIEW : public QWidget {
    Q_OBJECT
public:
    explicit BOARD_VIEW(TForm1 *form);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TForm1 *form;
};

extern TForm1 *Form1;
