#include "app/mainscreen.h"

#include <algorithm>
#include <new>

#include <QCloseEvent>
#include <QFile>
#include <QMouseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include "app/about.h"
#include "app/choosegame.h"
#include "app/debugunit.h"
#include "app/editgame.h"
#include "app/edittourney.h"
#include "app/forms.h"
#include "app/game_list.h"
#include "app/highscore.h"
#include "app/options_form.h"
#include "app/resources.h"
#include "engine/card_drawing.h"
#include "engine/options.h"
#include "engine/picture_dll.h"
#include "engine/pile_kinds.h"
#include "platform/canvas.h"
#include "platform/debug_log.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/random.h"

TForm1 *Form1 = nullptr;

namespace {
constexpr int DESIGNED_LEFT = 280, DESIGNED_TOP = 195, DESIGNED_WIDTH = 676, DESIGNED_HEIGHT = 469;
// The lowest int, passed as the default so that a missing entry can be told from a stored zero or
// negative position. It is written as a subtraction because 2147483648 does not fit in an int.
constexpr int ABSENT = -2147483647 - 1;
const char *const SCREEN = "SCREEN";

// A stored position or size is brought into the range the window system holds before Qt adds
// it to anything (its geometry arithmetic is plain int): every stored value still moves or
// sizes the window, none overflows.
constexpr int LARGEST_COORDINATE = 32767;
// A stored 100000 becomes 32767, while -40 stays -40, so a window partly off the left edge keeps
// its place.
int BoundedPosition(int value)
{
    return std::clamp(value, -LARGEST_COORDINATE, LARGEST_COORDINATE);
}
// The lower bound is 1, so a stored zero or negative size still gives a window.
int BoundedSize(int value)
{
    return std::clamp(value, 1, LARGEST_COORDINATE);
}
} // namespace

TForm1::TForm1()
{
    Form1 = this;
    setObjectName("Form1");
    setWindowTitle("Cardwright");
    board = new BOARD_VIEW(this);
    setCentralWidget(board);
    // The menu bar is the window's own, inside its designed size, never the desktop's global
    // one (asking the desktop for that also delays the window's first showing).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    BuildMenus();
    move(DESIGNED_LEFT, DESIGNED_TOP);
    SetOuterSize(QSize(DESIGNED_WIDTH, DESIGNED_HEIGHT));
    pointerPosition = [this] { return board->mapFromGlobal(QCursor::pos()); };
    chooseLoadFile = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(), "Soliatire Games (*.TSL *.tsl)");
    };
    FormCreate();
}

// If the window was closed before, FormDestroy returns at once here, and the settings written at
// closing stand.
TForm1::~TForm1()
{
    FormDestroy();
    // The game's undo history may name piles deleted from it: the game goes before them.
    DiscardGame();
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate()
{
    PROFILE profile = SettingsFile();
    int left = profile.GetInt(SCREEN, "XPOS", ABSENT);
    int top = profile.GetInt(SCREEN, "YPOS", ABSENT);
    int height = profile.GetInt(SCREEN, "HEIGHT", ABSENT);
    int width = profile.GetInt(SCREEN, "WIDTH", ABSENT);
    // Each value is replaced on its own: with only WIDTH stored, as 900, the window keeps its
    // designed position and its height of 469 and becomes 900 wide.
    QPoint corner = pos();
    QSize outer = outerSize;
    if (left != ABSENT)
        corner.setX(BoundedPosition(left));
    if (top != ABSENT)
        corner.setY(BoundedPosition(top));
    if (height != ABSENT)
        outer.setHeight(BoundedSize(height));
    if (width != ABSENT)
        outer.setWidth(BoundedSize(width));
    move(corner);
    SetOuterSize(outer);
    if (profile.GetInt(SCREEN, "MINIMIZE", 0) != 0)
        setWindowState(Qt::WindowMinimized);
    // setWindowState replaces the whole state, so when both flags are stored the window ends up
    // maximised.
    if (profile.GetInt(SCREEN, "MAXIMIZE", 0) != 0)
        setWindowState(Qt::WindowMaximized);

    LoadCardBacksAtStartUp(CardBacks, profile);
    Options.Load(profile);

    QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
    // The image is as large as the primary screen and is not made anew when the window is resized;
    // BoardRect marks the part in use. expandedTo keeps it at least 1 by 1, since a QImage of zero
    // size would be null.
    BoardCanvas = QImage(screen.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    BoardRect = QRect(QPoint(0, 0), board->size());
    boardCanvas = std::make_unique<CANVAS>(BoardCanvas);
    // The board takes the background colour; the menus keep the desktop's colours.
    QPalette palette = board->palette();
    palette.setColor(QPalette::Window, ToQColor(Options.backgroundColor));
    board->setPalette(palette);
    boardCanvas->SetBrushColor(Options.backgroundColor);
    boardCanvas->FillRect(0, 0, this->width(), this->height());

    UpdateMenus();
    SeedRandomFromTime();
    setWindowIcon(ProgramIcon());
    QGuiApplication::setWindowIcon(ProgramIcon());
    GameList.Load();
    UpdateCaption();
}

void TForm1::FormDestroy()
{
    if (destroyed)
        return;
    destroyed = true;
    boardCanvas.reset();
    FreeCardFaceLibrary();
    PROFILE profile = SettingsFile();
    profile.BeginWrites();
    const QRect frame = frameGeometry();
    profile.WriteInt(SCREEN, "XPOS", frame.x());
    profile.WriteInt(SCREEN, "YPOS", frame.y());
    profile.WriteInt(SCREEN, "HEIGHT", frame.height());
    profile.WriteInt(SCREEN, "WIDTH", frame.width());
    profile.WriteString(SCREEN, "MINIMIZE", isMinimized() ? "1" : "0");
    profile.WriteString(SCREEN, "MAXIMIZE", isMaximized() ? "1" : "0");
    profile.CommitWrites();
    profile.ReportFailedWrites();
    if (RulesHelpOpen)
        CallHelp("RULES.HLP", HELP_QUIT);
    if (InstructionsHelpOpen)
        CallHelp("TESSEL.HLP", HELP_QUIT);
}

// Records the wanted size, frame included, and tries to apply it. The request stays pending while
// the frame is unknown or the window is minimised, maximised or full-screen; showEvent and
// moveEvent try again.
void TForm1::SetOuterSize(QSize outer)
{
    outerSize = outer;
    outerSizePending = true;
    ApplyOuterSize();
}

void TForm1::ApplyOuterSize()
{
    if (!outerSizePending || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // The frame is known once the window is shown (with a window manager, once it is framed);
    // until then the window takes the whole size and is brought down when the frame comes.
    const QSize frame = frameGeometry().size() - size();
    // Asked for 676 by 469 with a frame that adds 8 by 31, the window is first 676 by 469 and,
    // once framed, 668 by 438. The request is then settled, so a size the user drags afterwards is
    // not undone by the next move.
    if (!frame.isNull())
        outerSizePending = false;
    const QSize inner = (outerSize - frame).expandedTo(QSize(1, 1));
    if (size() != inner)
        resize(inner);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    ApplyOuterSize();
}

void TForm1::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    ApplyOuterSize();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    FormDestroy();
    QMainWindow::closeEvent(event);
}

QAction *TForm1::AddItem(QMenu *menu, const char *name, const char *caption, void (TForm1::*handler)(),
                         const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(name);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // Shortcuts work while their menu is hidden: the window carries the action too.
        addAction(action);
        // Qt drops the shortcut of a hidden item, so while the item is hidden the window's
        // own shortcut stands in for it. Only one of the two is enabled at any time: two
        // enabled shortcuts of the same keys would cancel each other out.
        auto *standIn = new QShortcut(shortcut, this);
        standIn->setEnabled(false);
        connect(standIn, &QShortcut::activated, action, &QAction::trigger);
        connect(action, &QAction::visibleChanged, standIn,
                [standIn, action] { standIn->setEnabled(!action->isVisible()); });
    }
    connect(action, &QAction::triggered, this, handler);
    return action;
}

// Each caption marks its access key with '&' (Alt+letter on the bar, the letter in an open
// menu), unique within its menu; the caption shown and compared is the text without the mark.
void TForm1::BuildMenus()
{
    QMenuBar *bar = menuBar();
    auto menu = [&](QMenu *parent, const char *name, const char *caption) {
        QMenu *m = parent ? parent->addMenu(caption) : bar->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(QString(name) + "Item");
        return m;
    };
    auto separator = [](QMenu *m, const char *name) { m->addSeparator()->setObjectName(name); };

    QMenu *game = menu(nullptr, "mnGame", "&Game");
    AddItem(game, "mnChoose", "&Choose", &TForm1::mnChooseClick);
    separator(game, "N1");
    AddItem(game, "StartTourney1", "&Start Tourney", &TForm1::StartTourney1Click);
    AddItem(game, "mnPlayNextGame", "&Play Next Game", &TForm1::mnPlayNextGameClick);
    AddItem(game, "mnHighScores", "&High Scores", &TForm1::mnHighScoresClick);
    AddItem(game, "mnEndTourney", "&End Tourney", &TForm1::mnEndTourneyClick);
    separator(game, "N2");
    AddItem(game, "mnEditTourney", "E&dit Tourney", &TForm1::mnEditTourneyClick);

    QMenu *mode = menu(nullptr, "mnMode", "&Mode");
    AddItem(mode, "mnPlayMode", "&Play", &TForm1::mnPlayModeClick)->setCheckable(true);
    AddItem(mode, "mnEditMode", "&Edit", &TForm1::mnEditModeClick)->setCheckable(true);

    QMenu *object = menu(nullptr, "mnObject", "O&bject");
    QMenu *other = nullptr;
    for (const PILE_KIND &kind : PILE_KINDS) {
        if (kind.menuGroup == PILE_MENU_OTHER && !other)
            other = menu(object, "mnOther", "&Other");
        QAction *a = (kind.menuGroup == PILE_MENU_OTHER ? other : object)->addAction(kind.menuCaption);
        a->setObjectName(kind.menuItem);
        const char code = kind.code;
        connect(a, &QAction::triggered, this, [this, code] { StartNewObject(code); });
    }

    QMenu *edit = menu(nullptr, "mnEdit", "&Edit");
    AddItem(edit, "Game1", "&Game", &TForm1::Game1Click);
    AddItem(edit, "mnEditNew", "&New", &TForm1::mnEditNewClick);
    AddItem(edit, "mnEditClearCards", "&Clear Cards", &TForm1::mnEditClearCardsClick);
    separator(edit, "N4");
    AddItem(edit, "mnEditLoad", "&Load", &TForm1::mnEditLoadClick);
    AddItem(edit, "mnEditSave", "&Save", &TForm1::mnEditSaveClick);

    QMenu *play = menu(nullptr, "mnPlay", "&Play");
    AddItem(play, "mnUndo", "&Undo", &TForm1::mnUndoClick, QKeySequence(Qt::CTRL | Qt::Key_Z));
    AddItem(play, "mnAutoMove", "&Auto Move", &TForm1::mnAutoMoveClick, QKeySequence(Qt::CTRL | Qt::Key_A));
    separator(play, "N3");
    AddItem(play, "mnDeal", "&Deal", &TForm1::mnDealClick, QKeySequence(Qt::CTRL | Qt::Key_D));

    QMenu *options = menu(nullptr, "mnOptions", "&Options");
    AddItem(options, "mnPreferences", "&Preferences", &TForm1::mnPreferencesClick);
    QMenu *size = menu(options, "mnSetScreenSize", "Set Screen &Size");
    AddItem(size, "mnSize640x480", "&640x480", &TForm1::mnSize640x480Click);
    AddItem(size, "mnSize800x640", "&800x640", &TForm1::mnSize800x640Click);
    QMenu *left = menu(options, "mnLeftButton", "&Left Button");
    AddItem(left, "mnSelectsPile", "Selects &Pile", &TForm1::mnSelectsPileClick)->setCheckable(true);
    AddItem(left, "mnSelectsCard", "Selects &Card", &TForm1::mnSelectsCardClick)->setCheckable(true);

    QAction *redraw = bar->addAction("&Redraw");
    redraw->setObjectName("mnRedraw");
    connect(redraw, &QAction::triggered, this, &TForm1::mnRedrawClick);

    QMenu *help = menu(nullptr, "Help1", "&Help");
    AddItem(help, "Instructions1", "&Instructions", &TForm1::Instructions1Click);
    AddItem(help, "RulesThisGame1", "Rules &This Game", &TForm1::RulesThisGame1Click);
    AddItem(help, "RulesAllGames1", "Rules All &Games", &TForm1::RulesAllGames1Click);
    separator(help, "N5");
    AddItem(help, "About1", "&About", &TForm1::mnAboutClick);

    QAction *debug = bar->addAction("&Debug");
    debug->setObjectName("Debug1");
    debug->setVisible(false);
    connect(debug, &QAction::triggered, this, &TForm1::Debug1Click);
}

// Searches the children at any depth by type and object name, and gives null for an unknown name.
// UpdateMenus uses the results directly, so the names there must match those given in BuildMenus.
QMenu *TForm1::Menu(const char *name) const
{
    return findChild<QMenu *>(name);
}

QAction *TForm1::Item(const char *name) const
{
    return findChild<QAction *>(name);
}

// Derives visibility and check marks afresh from EditMode, TourneyActive and Options, so it has to
// be called after a change to one of them.
void TForm1::UpdateMenus()
{
    Menu("mnGame")->menuAction()->setVisible(!EditMode);
    Menu("mnPlay")->menuAction()->setVisible(!EditMode);
    Menu("mnObject")->menuAction()->setVisible(EditMode);
    Menu("mnEdit")->menuAction()->setVisible(EditMode);
    Item("mnPlayMode")->setChecked(!EditMode);
    Item("mnEditMode")->setChecked(EditMode);
    // The menus holding these items are hidden in edit mode, so they can wait: mnPlayModeClick
    // calls this again on the way back. In Qt a hidden action is also disabled, so Ctrl+D does not
    // deal while a tourney hides mnDeal.
    if (!EditMode) {
        for (const char *name : {"StartTourney1", "mnEditTourney", "mnChoose", "mnDeal"})
            Item(name)->setVisible(!TourneyActive);
        for (const char *name : {"mnPlayNextGame", "mnEndTourney"})
            Item(name)->setVisible(TourneyActive);
    }
    Item("mnSelectsCard")->setChecked(Options.leftButtonSelectsCard);
    Item("mnSelectsPile")->setChecked(!Options.leftButtonSelectsCard);
}

// A game described as Klondike with a score of 35 gives "Klondike (35)", and in a tourney with a
// total of 120 "Klondike (35,120)". The caption does not follow the score by itself, so code that
// changes either number calls this afterwards.
void TForm1::UpdateCaption()
{
    if (!CurrentGame) {
        setWindowTitle("Cardwright");
        return;
    }
    QString caption = QString::fromLatin1(CurrentGame->description.c_str()) + " (" +
                      QString::number(CurrentGame->Score());
    if (TourneyActive)
        caption += "," + QString::number(TourneyTotal);
    setWindowTitle(caption + ")");
}

void TForm1::RenderBoard(bool erase)
{
    if (!boardCanvas)
        return;
    // A message shown while the board is drawn runs the event loop, where a resize or a command
    // may ask for another drawing: it waits for this one, and is drawn when this one is done.
    if (rendering) {
        waitingRender = true;
        waitingErase = waitingErase || erase;
        return;
    }
    rendering = true;
    struct DONE {
        bool &flag;
        ~DONE() { flag = false; }
    } done{rendering};
    BOARD_DRAWING drawing; // the drawings that waited are part of it
    bool waited = false;
    for (;;) {
        if (erase) {
            boardCanvas->SetBrushColor(Options.backgroundColor);
            boardCanvas->FillRect(BoardRect.left(), BoardRect.top(), BoardRect.right() + 1, BoardRect.bottom() + 1);
        }
        if (CurrentGame)
            CurrentGame->DrawAll(*boardCanvas, erase, EditMode);
        if (!waitingRender)
            break;
        erase = waitingErase;
        waitingRender = waitingErase = false;
        waited = true;
    }
    boardCanvas->Flush();
    if (waited)
        ShowBoard();
}

void TForm1::ShowBoard()
{
    if (boardCanvas)
        board->update(BoardRect);
}

void TForm1::FullRedraw()
{
    RenderBoard(true);
    ShowBoard();
}

// Does nothing unless the game is won. In a tourney the score is added to the total before
// PlayNextTourneyGame runs, because that call replaces the game and its score is lost with it.
void TForm1::CheckGameWon()
{
    if (!CurrentGame || !CurrentGame->IsWon())
        return;
    if (TourneyActive) {
        ShowMessage("Game WON!");
        TourneyTotal += CurrentGame->Score();
        UpdateCaption();
        PlayNextTourneyGame();
        return;
    }
    if (ShowMessage("Game WON! Play again?", std::string(), BUTTONS_YES_NO) == RESULT_YES) {
        CurrentGame->Deal();
        UpdateCaption();
        FullRedraw();
    }
}

void TForm1::FreeCardFaceLibrary()
{
    ReleaseCardFaceLibrary();
}

bool TForm1::ReplaceGame()
{
    AdoptGame(std::make_unique<SOLITAIRE_GAME>());
    return CurrentGame != nullptr;
}

void TForm1::AdoptGame(std::unique_ptr<SOLITAIRE_GAME> game)
{
    // A drag into the old game cannot go on; a pile waiting to be placed goes to the new one.
    if (DragState != DRAG_PLACE_OBJECT)
        ResetDrag();
    DiscardGame();
    CurrentGame = std::move(game);
}

// Leaves CurrentGame null, a normal state: handlers test for it, the board is drawn as bare
// background and the caption is the program's name alone.
void TForm1::DiscardGame()
{
    CurrentGame.reset();
    deletedPiles.clear();
}

std::unique_ptr<SOLITAIRE_GAME> TForm1::ReadGameFile(const std::string &fileName, bool &made)
{
    std::unique_ptr<SOLITAIRE_GAME> game(new (std::nothrow) SOLITAIRE_GAME);
    made = game != nullptr;
    // A game read only in part must not stay under its file name, where Edit > Save would
    // write the part over the player's file; the load has said why.
    if (game && !game->Load(fileName))
        game.reset();
    return game;
}

void TForm1::mnChooseClick()
{
    if (TourneyActive)
        return;
    std::string fileName;
    if (!ChooseGameForm->ChooseGame(&GameList, fileName))
        return;
    bool made = false;
    std::unique_ptr<SOLITAIRE_GAME> chosen = ReadGameFile(fileName, made);
    if (!chosen) {
        // The game on the board stays as it was.
        if (!made)
            ShowMessage("Can't make new Game");
        return;
    }
    AdoptGame(std::move(chosen));
    FreeCardFaceLibrary();
    if (Options.dealWhenLoaded)
        CurrentGame->Deal();
    UpdateCaption();
    FullRedraw();
}

// Index and total are reset before the first game is fetched, since PlayNextTourneyGame goes on
// from whatever they hold.
void TForm1::StartTourney1Click()
{
    TourneyActive = true;
    TourneyGameIndex = 0;
    TourneyTotal = 0;
    UpdateMenus();
    PlayNextTourneyGame();
}

void TForm1::PlayNextTourneyGame()
{
    std::string fileName;
    bool loaded = false;
    // A game that fails to load is passed over (its load has said why) for the next one; the
    // game played before stays on the board meanwhile.
    while (TourneyActive && !loaded && GameList.GetTourneyGame(TourneyGameIndex, fileName)) {
        ++TourneyGameIndex;
        bool made = false;
        if (std::unique_ptr<SOLITAIRE_GAME> next = ReadGameFile(fileName, made)) {
            AdoptGame(std::move(next));
            FreeCardFaceLibrary();
            CurrentGame->Deal();
            loaded = true;
        } else if (!made) {
            ShowMessage("Can't make new Game");
            TourneyActive = false;
        }
    }
    if (loaded) {
        UpdateCaption();
        FullRedraw();
    }
    if (TourneyActive && !loaded) {
        // No game left: the last one stays on the board and the total goes to the table.
        TourneyActive = false;
        HighScoreForm->ShowHighScores(&GameList, TourneyTotal);
    }
    if (!TourneyActive) {
        // The caption no longer carries a total once the tourney is over.
        UpdateCaption();
        UpdateMenus();
    }
}

void TForm1::mnPlayNextGameClick()
{
    if (!TourneyActive)
        return;
    // The score is taken before the game is replaced, so a game left unfinished counts with what
    // it has reached.
    if (CurrentGame)
        TourneyTotal += CurrentGame->Score();
    UpdateCaption();
    PlayNextTourneyGame();
}

void TForm1::mnHighScoresClick()
{
    HighScoreForm->ShowHighScores(&GameList, -1);
}

// Stops the tourney without entering the total in the high score table; that happens only when
// PlayNextTourneyGame runs out of games. The current game stays on the board.
void TForm1::mnEndTourneyClick()
{
    TourneyActive = false;
    UpdateCaption();
    UpdateMenus();
}

void TForm1::mnEditTourneyClick()
{
    if (EditTourneyForm->EditTourney(&GameList))
        GameList.Save();
}

void TForm1::mnPlayModeClick()
{
    EditMode = false;
    UpdateMenus();
    FullRedraw();
}

void TForm1::mnEditModeClick()
{
    // Edit mode needs a game to put objects into, so an empty one is made when there is none.
    if (!CurrentGame) {
        CurrentGame = std::make_unique<SOLITAIRE_GAME>();
        UpdateCaption();
    }
    EditMode = true;
    UpdateMenus();
    FullRedraw();
}

void TForm1::Game1Click()
{
    if (!CurrentGame)
        return;
    EditGameForm->EditGame(*CurrentGame);
    UpdateCaption();
}

void TForm1::mnEditNewClick()
{
    bool made = ReplaceGame();
    FreeCardFaceLibrary();
    UpdateCaption();
    FullRedraw();
    if (!made)
        ShowMessage("Can't make new Game");
}

void TForm1::mnEditClearCardsClick()
{
    if (!CurrentGame || !EditMode)
        return;
    CurrentGame->ClearAll();
    CurrentGame->InvalidateAll();
    FullRedraw();
}

void TForm1::mnEditLoadClick()
{
    // The new game is made before the file is chosen; Cancel leaves it on the board, empty.
    std::unique_ptr<SOLITAIRE_GAME> loaded(new (std::nothrow) SOLITAIRE_GAME);
    if (!loaded) {
        ShowMessage("Can't make new Game");
        return;
    }
    const QString file = chooseLoadFile ? chooseLoadFile() : QString();
    // A file not read whole leaves the game on the board as it was; the load has said why.
    if (!file.isEmpty() && !loaded->Load(QFile::encodeName(file).toStdString()))
        return;
    AdoptGame(std::move(loaded));
    FreeCardFaceLibrary();
    FullRedraw();
    UpdateCaption();
}

void TForm1::mnEditSaveClick()
{
    if (CurrentGame)
        CurrentGame->Save();
}

void TForm1::mnUndoClick()
{
    if (!CurrentGame || EditMode)
        return;
    // Read before Undo, which can empty the selection even when it returns false; afterwards the
    // two cases could not be told apart.
    const bool hadSelection = !CurrentGame->selection.empty();
    if (CurrentGame->Undo()) {
        FullRedraw();
        UpdateCaption();
    } else if (hadSelection) {
        // Nothing to take back, but the selected cards were let go: show them so.
        RenderBoard(false);
        ShowBoard();
    }
}

void TForm1::mnAutoMoveClick()
{
    if (!CurrentGame)
        return;
    if (CurrentGame->AutoMove()) {
        UpdateCaption();
        FullRedraw();
        // Checked last, so the final position is already in the board image when the message
        // appears.
        CheckGameWon();
    }
}

void TForm1::mnDealClick()
{
    if (!CurrentGame)
        return;
    // Ctrl+D can arrive in edit mode although the Play menu is hidden, because the window carries
    // the action too.
    if (EditMode) {
        ShowMessage("Only In Play Mode");
        return;
    }
    CurrentGame->Deal();
    UpdateCaption();
    FullRedraw();
}

// Whatever the dialog changed in Options is applied afterwards: background colour, card scale,
// then a full redraw. This happens however the dialog was closed.
void TForm1::mnPreferencesClick()
{
    PreferencesForm->EditOptions(Options);
    QPalette palette = board->palette();
    palette.setColor(QPalette::Window, ToQColor(Options.backgroundColor));
    board->setPalette(palette);
    if (CurrentGame)
        CurrentGame->ApplyScale();
    FullRedraw();
}

void TForm1::mnSize640x480Click()
{
    // The size counts the window frame, so the board gets less than 640 by 480. On a maximised
    // window the request waits until it is restored.
    SetOuterSize(QSize(640, 480));
    FullRedraw();
}

void TForm1::mnSize800x640Click()
{
    SetOuterSize(QSize(800, 640));
    FullRedraw();
}

void TForm1::mnSelectsPileClick()
{
    PROFILE profile = SettingsFile();
    Options.SetLeftButtonSelect(false, profile);
    profile.ReportFailedWrites();
    UpdateMenus();
}

void TForm1::mnSelectsCardClick()
{
    PROFILE profile = SettingsFile();
    Options.SetLeftButtonSelect(true, profile);
    profile.ReportFailedWrites();
    UpdateMenus();
}

void TForm1::mnRedrawClick()
{
    FullRedraw();
}

void TForm1::Instructions1Click()
{
    // The result is kept so that FormDestroy closes this help window only if it was opened.
    InstructionsHelpOpen = CallHelp("TESSEL.HLP", HELP_CONTENTS);
}

// The game's own help file is used when it names one, at its entry if given, else from the top.
// Otherwise RULES.HLP is opened at the entry or, failing that, at the description: a game
// described as Klondike with neither field set opens the topic Klondike.
void TForm1::RulesThisGame1Click()
{
    if (!CurrentGame)
        return;
    const std::string &file = CurrentGame->rulesHelpFile, &entry = CurrentGame->rulesHelpEntry;
    if (!file.empty())
        RulesHelpOpen = entry.empty() ? CallHelp(file, HELP_CONTENTS) : CallHelp(file, HELP_KEY, entry);
    else
        RulesHelpOpen = CallHelp("RULES.HLP", HELP_KEY, entry.empty() ? CurrentGame->description : entry);
}

void TForm1::RulesAllGames1Click()
{
    RulesHelpOpen = CallHelp("RULES.HLP", HELP_CONTENTS);
}

void TForm1::mnAboutClick()
{
    AboutForm->UpdateStatus(CurrentGame.get());
    AboutForm->exec();
}

void TForm1::Debug1Click()
{
    DebugMode = true;
    DebugForm->show();
}

BOARD_VIEW::BOARD_VIEW(TForm1 *form) : QWidget(form), form(form)
{
    setObjectName("Board");
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the widget before a paint event, which avoids flicker; paintEvent must
    // therefore cover the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Copies finished pixels and draws nothing of the game. Source and target are the same rectangle
// because image and widget both start at 0,0.
void BOARD_VIEW::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(form->BoardRect.topLeft(), form->BoardCanvas, form->BoardRect);
}

void BOARD_VIEW::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize can arrive before FormCreate has made the image. Skipping it loses nothing, as
    // FormCreate takes BoardRect from the board's size at that time.
    if (form->BoardCanvas.isNull())
        return;
    form->BoardRect = QRect(QPoint(0, 0), size());
    // Qt repaints the widget after a resize, so filling the image is enough and ShowBoard is not
    // called.
    form->RenderBoard(true);
}

// Positions are passed on relative to the board, which makes them positions in the board image as
// well.
void BOARD_VIEW::mousePressEvent(QMouseEvent *event)
{
    form->FormMouseDown(event->button(), event->position().toPoint());
}

void BOARD_VIEW::mouseReleaseEvent(QMouseEvent *event)
{
    form->FormMouseUp(event->button(), event->position().toPoint());
}
