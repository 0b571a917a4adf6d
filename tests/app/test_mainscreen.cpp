#include <gtest/gtest.h>

#include <map>
#include <set>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app/app_messages.h"
#include "app/forms.h"
#include "app/game_list.h"
#include "modal.h"
#include "app/mainscreen.h"
#include "classic_games.h"
#include "engine/pile_factory.h"
#include "picture_env.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "platform/canvas.h"
#include "platform/profile.h"

namespace {
// Records every help call and answers with a set result.
struct HELP_RECORDER : HELP_VIEWER {
    std::vector<std::string> calls;
    bool found = true;
    HELP_RECORDER() { SetHelpViewer(this); }
    ~HELP_RECORDER() override { SetHelpViewer(nullptr); }
    bool Help(const std::string &file, HELP_COMMAND command, const std::string &data) override
    {
        const char *names[] = {"CONTENTS", "KEY", "QUIT"};
        calls.push_back(file + " " + names[command] + (data.empty() ? "" : " " + data));
        return found;
    }
};

// The program as it starts, in a working directory of its own holding the card pictures.
struct MainWindow : ::testing::Test {
    PICTURE_ENV env;
    RECORDING_MESSAGE_SINK messages;
    HELP_RECORDER help;
    OPTIONS saved = Options;
    TForm1 *form = nullptr;

    void SetUp() override
    {
        Options = OPTIONS();
        GameList = GAME_LIST();
    }
    void TearDown() override
    {
        Close();
        Options = saved;
        GameList = GAME_LIST();
    }
    void Start()
    {
        form = CreateForms();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void Close()
    {
        delete form;
        form = nullptr;
    }
    void WriteSettings(const char *text)
    {
        QFile f("tessel.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    bool Shown(const char *menu) const { return form->Menu(menu)->menuAction()->isVisible(); }
    void Trigger(const char *item) { form->Item(item)->trigger(); }
    QWidget *Board() const { return reinterpret_cast<QWidget *>(form->Board()); }
    // A point on the pile: its corner plus the offset, in board pixels.
    static QPoint On(const SOLITAIRE_OBJECT *pile, int dx = 5, int dy = 5)
    {
        return QPoint(pile->location.scaledX + dx, pile->location.scaledY + dy);
    }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(Board(), Qt::LeftButton, {}, from);
        QTest::mouseRelease(Board(), Qt::LeftButton, {}, to);
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(Board(), button, {}, at); }
    void Key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyRelease(form, Qt::Key(key), modifiers);
    }
    // Puts a game built in code on the board, the way a loaded game is: not dealt yet.
    template <class GAME>
    SOLITAIRE_GAME *Play(GAME &built)
    {
        form->CurrentGame.reset(new SOLITAIRE_GAME);
        SOLITAIRE_GAME *game = form->CurrentGame.get();
        // move the built game's piles over
        while (!built.game.objects.empty()) {
            auto pile = built.game.objects.Release(built.game.objects.front());
            game->AddObject(std::move(pile));
        }
        game->description = "Test Game";
        form->UpdateCaption();
        form->FullRedraw();
        return game;
    }
    // The pyramid's free bottom-right card becomes a King, which a click clears.
    void ClearAKing(PYRAMID *pyramid)
    {
        int free = -1;
        for (int pos = pyramid->Count() - 1; pos >= 0 && free < 0; --pos)
            if (pyramid->CanTakeCard(pos))
                free = pos;
        ASSERT_GE(free, 0);
        pyramid->cards[free] = Card("KH");
        form->FullRedraw();
        QPoint at;
        for (int y = pyramid->location.scaledY; y <= pyramid->location.scaledBottom && at.isNull(); y += 2)
            for (int x = pyramid->location.scaledX; x <= pyramid->location.scaledRight; x += 2)
                if (pyramid->PositionAt(x, y) == free) {
                    at = QPoint(x, y);
                    break;
                }
        ASSERT_FALSE(at.isNull());
        Click(at);
        ASSERT_TRUE(pyramid->cards[free].IsBlank());
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto &m : messages.messages)
            texts.push_back(m.text);
        return texts;
    }
};
} // namespace

TEST_F(MainWindow, FirstStartAndExitWriteTheWindowKeys)
{
    Start();
    EXPECT_EQ(form->windowTitle(), "Cardwright");
    // the designed size is the outer one: frame and menu bar are inside it, the board is less
    EXPECT_EQ(form->frameGeometry(), QRect(280, 195, 676, 469));
    const QSize frame = form->frameGeometry().size() - form->size();
    EXPECT_GT(frame.width(), 0);
    EXPECT_GT(frame.height(), 0);
    EXPECT_EQ(form->Board()->width() + frame.width(), 676);
    EXPECT_EQ(form->Board()->height() + form->menuBar()->height() + frame.height(), 469);
    EXPECT_GT(form->menuBar()->height(), 0);
    EXPECT_FALSE(form->EditMode);
    for (const char *menu : {"mnGame", "mnMode", "mnPlay", "mnOptions", "Help1"})
        EXPECT_TRUE(Shown(menu)) << menu;
    for (const char *menu : {"mnObject", "mnEdit"})
        EXPECT_FALSE(Shown(menu)) << menu;
    EXPECT_FALSE(form->Item("Debug1")->isVisible());
    EXPECT_FALSE(QFile::exists("tessel.ini")); // nothing written at start
    form->close();
    PROFILE profile = SettingsFile();
    EXPECT_EQ(profile.GetInt("SCREEN", "XPOS", -1), 280);
    EXPECT_EQ(profile.GetInt("SCREEN", "YPOS", -1), 195);
    EXPECT_EQ(profile.GetInt("SCREEN", "WIDTH", -1), 676);
    EXPECT_EQ(profile.GetInt("SCREEN", "HEIGHT", -1), 469);
    EXPECT_EQ(profile.GetString("SCREEN", "MINIMIZE", ""), "0");
    EXPECT_EQ(profile.GetString("SCREEN", "MAXIMIZE", ""), "0");
}

TEST_F(MainWindow, StoredGeometry)
{
    WriteSettings("[screen]\nxpos=10\nYPOS=-2147483648\nWIDTH=500\nHEIGHT=400\n");
    Start();
    EXPECT_EQ(form->pos(), QPoint(10, 195)); // the sentinel keeps the designed top
    EXPECT_EQ(form->frameGeometry().size(), QSize(500, 400));
    EXPECT_FALSE(form->isMaximized());

    // the fixed screen sizes are outer sizes too, and what is written at exit is the outer size
    Trigger("mnSize800x640");
    EXPECT_EQ(form->frameGeometry().size(), QSize(800, 640));
    Trigger("mnSize640x480");
    EXPECT_EQ(form->frameGeometry().size(), QSize(640, 480));
    form->close();
    EXPECT_EQ(SettingsFile().GetInt("SCREEN", "WIDTH", -1), 640);
    EXPECT_EQ(SettingsFile().GetInt("SCREEN", "HEIGHT", -1), 480);
}

// Window keys at the ends of the integer range: each one but -2147483648 moves or sizes the
// window, as far as the window system goes, and nothing overflows on the way (the sanitizer
// build aborts on an overflow); what is written back is where the window is.
TEST_F(MainWindow, StoredGeometryAtTheEndsOfTheIntegerRange)
{
    struct CASE {
        const char *value;
        int position, size;
    } cases[] = {
        {"2147483647", 32767, 32767},
        {"-2147483647", -32767, 1},
        {"2147483646", 32767, 32767},
        {"99999999999", 32767, 32767}, // the profile's own reading of a number past the range
        {"0", 0, 1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.value);
        const std::string v = c.value;
        WriteSettings(("[SCREEN]\nXPOS=" + v + "\nYPOS=" + v + "\nWIDTH=" + v + "\nHEIGHT=" + v + "\n").c_str());
        const int stored = SettingsFile().GetInt("SCREEN", "XPOS", 0);
        Start();
        const QRect frame = form->frameGeometry();
        // the window system may keep the frame's few pixels off its edge
        EXPECT_NEAR(frame.x(), c.position, 2) << stored;
        EXPECT_NEAR(frame.y(), c.position, 2) << stored;
        if (c.size > 1) {
            EXPECT_EQ(frame.size(), QSize(c.size, c.size));
        } else { // as small as the window goes
            EXPECT_LT(frame.width(), 100);
            EXPECT_LT(frame.height(), 100);
        }
        form->FullRedraw();
        form->close();
        PROFILE profile = SettingsFile();
        EXPECT_EQ(profile.GetInt("SCREEN", "XPOS", 0), frame.x());
        EXPECT_EQ(profile.GetInt("SCREEN", "YPOS", 0), frame.y());
        EXPECT_EQ(profile.GetInt("SCREEN", "WIDTH", 0), frame.width());
        EXPECT_EQ(profile.GetInt("SCREEN", "HEIGHT", 0), frame.height());
        Close();
    }
}

TEST_F(MainWindow, MaximizedWinsOverMinimized)
{
    WriteSettings("[SCREEN]\nMINIMIZE=1\nMAXIMIZE=1\n");
    Start();
    EXPECT_TRUE(form->isMaximized());
    form->close();
    EXPECT_EQ(SettingsFile().GetString("SCREEN", "MAXIMIZE", ""), "1");
}

TEST_F(MainWindow, ModesMenusAndShortcuts)
{
    Start();
    Trigger("mnEditMode");
    EXPECT_TRUE(form->EditMode);
    EXPECT_EQ(form->windowTitle(), "New Game (0)");
    EXPECT_TRUE(Shown("mnObject") && Shown("mnEdit"));
    EXPECT_FALSE(Shown("mnGame") || Shown("mnPlay"));
    EXPECT_TRUE(form->Item("mnEditMode")->isChecked());

    // the Play menu is hidden, its shortcuts still reach their commands
    QTest::keyClick(form, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Only In Play Mode"});
    QTest::keyClick(form, Qt::Key_Z, Qt::ControlModifier); // nothing in edit mode
    EXPECT_EQ(messages.messages.size(), 1u);

    Trigger("mnPlayMode");
    EXPECT_TRUE(Shown("mnPlay"));
    EXPECT_TRUE(form->Item("mnPlayMode")->isChecked());

    Trigger("mnSelectsPile");
    EXPECT_FALSE(Options.leftButtonSelectsCard);
    EXPECT_TRUE(form->Item("mnSelectsPile")->isChecked());
    EXPECT_EQ(SettingsFile().GetInt("OPTIONS", "LEFTBUTTON.SELECT", -1), 0);
}

// Every shortcut reaches its command, exactly once, in every state of the menus: the Play menu
// shown or hidden (edit mode), its Deal item shown or hidden (a tourney).
TEST_F(MainWindow, ShortcutsReachTheirCommandsInEveryMenuState)
{
    KLONDIKE built;
    built.game.description = "Klondike";
    built.game.fileName = "klondike.tsl";
    ASSERT_TRUE(built.game.Save());
    GAME_LIST list;
    list.games.push_back({"Klondike", "klondike.tsl", true});
    ASSERT_TRUE(list.Save());
    Start();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));

    std::map<std::string, int> triggered;
    for (const char *item : {"mnUndo", "mnAutoMove", "mnDeal"})
        QObject::connect(form->Item(item), &QAction::triggered, [&triggered, item] { ++triggered[item]; });
    auto pile = [this](char kind) {
        for (SOLITAIRE_OBJECT *p : form->CurrentGame->objects)
            if (p->Kind() == kind)
                return p;
        return static_cast<SOLITAIRE_OBJECT *>(nullptr);
    };
    auto press = [this](Qt::Key key) { QTest::keyClick(form, key, Qt::ControlModifier); };

    const struct {
        bool tourney, edit;
    } states[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto &state : states) {
        SCOPED_TRACE(::testing::Message() << "tourney " << state.tourney << ", edit mode " << state.edit);
        Trigger("mnPlayMode");
        Trigger("StartTourney1"); // the tourney's game, dealt
        ASSERT_TRUE(form->TourneyActive);
        if (!state.tourney)
            Trigger("mnEndTourney"); // the game stays
        if (state.edit)
            Trigger("mnEditMode");
        ASSERT_EQ(form->TourneyActive, state.tourney);
        ASSERT_EQ(form->EditMode, state.edit);
        SOLITAIRE_OBJECT *stock = pile(KIND_STOCK), *waste = pile(KIND_WASTE);
        ASSERT_TRUE(stock && waste);
        form->CurrentGame->MoveCards(stock, stock, 0, 0); // a card turned: one undo step
        ASSERT_EQ(waste->Count(), 1);
        triggered.clear();
        messages.messages.clear();

        press(Qt::Key_Z); // Undo: in play mode only
        EXPECT_EQ(waste->Count(), state.edit ? 1 : 0);
        if (!state.edit)
            form->CurrentGame->MoveCards(stock, stock, 0, 0);

        press(Qt::Key_D); // Deal: in play mode, tourney or not; else a message
        EXPECT_EQ(waste->Count(), state.edit ? 1 : 0);
        EXPECT_EQ(stock->Count(), state.edit ? 23 : 24);
        EXPECT_EQ(Messages(), state.edit ? std::vector<std::string>{"Only In Play Mode"} : std::vector<std::string>{});

        waste->cards.push_front(CARD{0, 0, true, false}); // an ace for Auto Move, in either mode
        press(Qt::Key_A);
        int home = 0;
        for (SOLITAIRE_OBJECT *p : form->CurrentGame->objects)
            home += p->Kind() == KIND_FOUNDATION ? p->Count() : 0;
        EXPECT_GE(home, 1);

        EXPECT_EQ(triggered, (std::map<std::string, int>{{"mnUndo", 1}, {"mnAutoMove", 1}, {"mnDeal", 1}}));
    }
}

// The captions of the menu bar, each menu's items in order (separators left out); a submenu's
// caption is its own item.
const std::map<std::string, std::vector<std::pair<std::string, std::string>>> &DesignedMenus()
{
    static const std::map<std::string, std::vector<std::pair<std::string, std::string>>> menus = {
        {"bar",
         {{"mnGameItem", "Game"}, {"mnModeItem", "Mode"}, {"mnObjectItem", "Object"}, {"mnEditItem", "Edit"},
          {"mnPlayItem", "Play"}, {"mnOptionsItem", "Options"}, {"mnRedraw", "Redraw"}, {"Help1Item", "Help"},
          {"Debug1", "Debug"}}},
        {"mnGame",
         {{"mnChoose", "Choose"}, {"StartTourney1", "Start Tourney"}, {"mnPlayNextGame", "Play Next Game"},
          {"mnHighScores", "High Scores"}, {"mnEndTourney", "End Tourney"}, {"mnEditTourney", "Edit Tourney"}}},
        {"mnMode", {{"mnPlayMode", "Play"}, {"mnEditMode", "Edit"}}},
        {"mnObject",
         {{"mnTableau", "Tableau"}, {"mnReserve", "Reserve"}, {"mnFoundation", "Foundation"}, {"mnWaste", "Waste"},
          {"mnStock", "Stock"}, {"mnHold", "Hold"}, {"mnDiscarder", "Discarder"}, {"mnOtherItem", "Other"}}},
        {"mnOther",
         {{"mnDrawCards", "Draw Cards"}, {"mnPopper", "Popper"}, {"mnCollector", "Collector"},
          {"mnRowColumn", "Row/Column"}, {"mnPyramid", "Pyramid"}}},
        {"mnEdit",
         {{"Game1", "Game"}, {"mnEditNew", "New"}, {"mnEditClearCards", "Clear Cards"}, {"mnEditLoad", "Load"},
          {"mnEditSave", "Save"}}},
        {"mnPlay", {{"mnUndo", "Undo"}, {"mnAutoMove", "Auto Move"}, {"mnDeal", "Deal"}}},
        {"mnOptions",
         {{"mnPreferences", "Preferences"}, {"mnSetScreenSizeItem", "Set Screen Size"},
          {"mnLeftButtonItem", "Left Button"}}},
        {"mnSetScreenSize", {{"mnSize640x480", "640x480"}, {"mnSize800x640", "800x640"}}},
        {"mnLeftButton", {{"mnSelectsPile", "Selects Pile"}, {"mnSelectsCard", "Selects Card"}}},
        {"Help1",
         {{"Instructions1", "Instructions"}, {"RulesThisGame1", "Rules This Game"},
          {"RulesAllGames1", "Rules All Games"}, {"About1", "About"}}},
    };
    return menus;
}

// Every caption is the designed one once its access-key mark is left out, and every item of a
// menu (the bar included) has an access key of its own.
TEST_F(MainWindow, MenuCaptionsCarryAccessKeysUniqueInTheirMenu)
{
    Start();
    for (const auto &[menuName, items] : DesignedMenus()) {
        SCOPED_TRACE(menuName);
        const QList<QAction *> actions =
            menuName == "bar" ? form->menuBar()->actions() : form->Menu(menuName.c_str())->actions();
        std::vector<std::pair<std::string, std::string>> captions;
        std::set<int> keys;
        for (QAction *action : actions) {
            if (action->isSeparator())
                continue;
            captions.emplace_back(action->objectName().toStdString(), action->iconText().toStdString());
            EXPECT_EQ(action->text().count('&'), 1) << action->text().toStdString();
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            ASSERT_EQ(key.count(), 1) << action->text().toStdString();
            EXPECT_TRUE(keys.insert(key[0].toCombined()).second) << "a second " << key.toString().toStdString();
        }
        EXPECT_EQ(captions, items);
    }
}

// Alt and a menu's letter open it on the window; a letter in the open menu gives its command.
TEST_F(MainWindow, AltAndALetterOpenTheMenus)
{
    Start();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    const struct {
        bool edit;
        Qt::Key key;
        const char *menu;
    } cases[] = {{false, Qt::Key_G, "mnGame"},    {false, Qt::Key_M, "mnMode"},    {false, Qt::Key_P, "mnPlay"},
                 {false, Qt::Key_O, "mnOptions"}, {false, Qt::Key_H, "Help1"},     {true, Qt::Key_B, "mnObject"},
                 {true, Qt::Key_E, "mnEdit"},     {true, Qt::Key_M, "mnMode"},     {true, Qt::Key_O, "mnOptions"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.menu);
        Trigger(c.edit ? "mnEditMode" : "mnPlayMode");
        QTest::keyClick(form, c.key, Qt::AltModifier);
        QWidget *popup = QApplication::activePopupWidget();
        EXPECT_EQ(popup, form->Menu(c.menu));
        if (popup) {
            QTest::keyClick(popup, Qt::Key_Escape);
            QTest::keyClick(form->menuBar(), Qt::Key_Escape);
        }
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    Trigger("mnPlayMode");
    int dealt = 0;
    QObject::connect(form->Item("mnDeal"), &QAction::triggered, [&dealt] { ++dealt; });
    QTest::keyClick(form, Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), form->Menu("mnPlay"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
    EXPECT_EQ(dealt, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(MainWindow, PlayWithTheMouse)
{
    Start();
    KLONDIKE k;
    Play(k); // not dealt: every pile starts empty
    k.tableaus[0]->cards = Cards("7H");
    k.tableaus[1]->cards = Cards("8S");
    k.tableaus[2]->cards = Cards("2D");
    k.stock->cards = Cards("ac");
    form->FullRedraw();

    Drag(On(k.tableaus[0]), On(k.tableaus[2])); // refused: nothing changes
    EXPECT_EQ(Codes(k.tableaus[0]), "7H");
    Drag(On(k.tableaus[0]), On(k.tableaus[1]));
    EXPECT_EQ(Codes(k.tableaus[1]), "7H 8S");
    EXPECT_EQ(form->DragState, DRAG_NONE);

    Click(On(k.stock)); // a stock click turns a card
    EXPECT_EQ(Codes(k.waste), "AC");
    Click(On(k.waste), Qt::RightButton); // right-click plays it home
    EXPECT_EQ(Codes(k.foundations[0]), "AC");
    EXPECT_EQ(form->windowTitle(), "Test Game (1)");

    QTest::keyClick(form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Codes(k.waste), "AC");
    EXPECT_EQ(form->windowTitle(), "Test Game (0)");
    QTest::keyClick(form, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Codes(k.foundations[0]), "AC");
}

TEST_F(MainWindow, TheWinMessageDealsAgainOnYes)
{
    Start();
    KLONDIKE k;
    SOLITAIRE_GAME *game = Play(k); // not dealt: every pile starts empty
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < (s == 0 ? 12 : 13); ++r)
            k.foundations[s]->cards.push_front(CARD{r, s, true, false});
    k.tableaus[0]->cards = Cards("KS");
    messages.answer = RESULT_NO;
    Click(On(k.tableaus[0]), Qt::RightButton);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Game WON! Play again?"});
    EXPECT_EQ(game->Score(), 52); // No leaves the won board

    game->Undo();
    messages.answer = RESULT_YES;
    Trigger("mnAutoMove");
    EXPECT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(k.stock->Count(), 24); // dealt again
    EXPECT_EQ(form->windowTitle(), "Test Game (0)");
}

TEST_F(MainWindow, EditModePlacesMovesCopiesAndDeletesPiles)
{
    Start();
    Trigger("mnEditMode");
    SOLITAIRE_GAME *game = form->CurrentGame.get();
    // every kind of the Object menu, each placed where no earlier pile lies
    const std::pair<const char *, char> items[] = {
        {"mnTableau", KIND_TABLEAU},     {"mnReserve", KIND_RESERVE},     {"mnFoundation", KIND_FOUNDATION},
        {"mnWaste", KIND_WASTE},         {"mnStock", KIND_STOCK},         {"mnHold", KIND_HOLD},
        {"mnDiscarder", KIND_DISCARDER}, {"mnDrawCards", KIND_DRAW_CARD}, {"mnPopper", KIND_POPPER},
        {"mnCollector", KIND_COLLECTOR}, {"mnRowColumn", KIND_ROW_COLUMN}, {"mnPyramid", KIND_PYRAMID}};
    int x = 10;
    for (const auto &[item, kind] : items) {
        Trigger(item);
        EXPECT_EQ(form->DragState, DRAG_PLACE_OBJECT) << item;
        Click(QPoint(x, 10));
        ASSERT_EQ(game->objects.back()->Kind(), kind) << item;
        x += 1100;
    }
    ASSERT_EQ(game->objects.Count(), 12);
    for (int i = 6; i < 12; ++i)
        game->objects.Release(game->objects.back()); // keep the six common kinds for what follows
    EXPECT_EQ(game->objects.At(2)->location.scaledX, 2210);
    EXPECT_TRUE(game->modified);
    for (SOLITAIRE_OBJECT *p : game->objects)
        EXPECT_EQ(p->game, game);

    // refusals
    Trigger("mnTableau");
    Click(On(game->objects.At(1)));
    EXPECT_EQ(Messages().back(), "Can't drop object here");
    EXPECT_EQ(game->objects.Count(), 6);
    SOLITAIRE_OBJECT *first = game->objects.At(0);
    Drag(On(first), On(game->objects.At(1)));
    EXPECT_EQ(Messages().back(), "Can't drag object here");
    Drag(On(first), On(first, 0, 0)); // its own corner
    EXPECT_EQ(messages.messages.size(), 3u);

    // moving: the release point becomes the corner
    Drag(On(first), QPoint(30, 300));
    EXPECT_EQ(first->location.scaledX, 30);
    EXPECT_EQ(first->location.scaledY, 300);

    // arrow keys, copy and paste, reorder and delete act on the pile under the pointer
    form->pointerPosition = [&] { return On(first); };
    Key(Qt::Key_Right);
    EXPECT_EQ(first->location.scaledX, 31);
    Key(Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_NE(form->CopiedObject, nullptr);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    Click(QPoint(400, 300));
    ASSERT_EQ(game->objects.Count(), 7);
    EXPECT_EQ(game->objects.back()->Kind(), KIND_TABLEAU);
    EXPECT_EQ(game->objects.back()->game, game);
    Key(Qt::Key_N);
    EXPECT_EQ(game->objects.At(1), first);
    Key(Qt::Key_Delete);
    EXPECT_EQ(game->objects.IndexOf(first), -1);
    EXPECT_EQ(game->objects.Count(), 6);
}

TEST_F(MainWindow, TwoNewPilesBeforeAClickPlaceOne)
{
    Start();
    Trigger("mnEditMode");
    Trigger("mnTableau");
    Trigger("mnStock");
    Click(QPoint(100, 100));
    ASSERT_EQ(form->CurrentGame->objects.Count(), 1);
    EXPECT_EQ(form->CurrentGame->objects.At(0)->Kind(), KIND_STOCK);
}

TEST_F(MainWindow, LoadAndSave)
{
    Start();
    Trigger("mnEditMode");
    Trigger("mnTableau");
    Click(QPoint(20, 20));
    form->CurrentGame->fileName = env.Path("saved.tsl").toStdString();
    Trigger("mnEditSave");
    EXPECT_EQ(messages.messages.back().caption, "File Saved");
    ASSERT_TRUE(QFile::exists(env.Path("saved.tsl")));

    form->chooseLoadFile = [&] { return env.Path("saved.tsl"); };
    Trigger("mnEditLoad");
    ASSERT_NE(form->CurrentGame, nullptr);
    EXPECT_EQ(form->CurrentGame->objects.Count(), 1);

    // Cancel: the previous game is gone, an empty one is shown
    form->chooseLoadFile = [] { return QString(); };
    Trigger("mnEditLoad");
    ASSERT_NE(form->CurrentGame, nullptr);
    EXPECT_EQ(form->CurrentGame->objects.Count(), 0);

    // a damaged file leaves the game that was on the board
    QFile damaged(env.Path("damaged.tsl"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x17\x00\x01", 3);
    damaged.close();
    const SOLITAIRE_GAME *shown = form->CurrentGame.get();
    form->chooseLoadFile = [&] { return env.Path("damaged.tsl"); };
    Trigger("mnEditLoad");
    EXPECT_EQ(messages.messages.back().caption, "Damaged game file");
    EXPECT_EQ(form->CurrentGame.get(), shown);
    EXPECT_EQ(form->windowTitle(), "New Game (0)");
}

TEST_F(MainWindow, HelpCallsAndTheirQuitAtExit)
{
    Start();
    Trigger("Instructions1");
    Trigger("RulesAllGames1");
    Trigger("mnEditMode");
    form->CurrentGame->description = "Klondike";
    Trigger("RulesThisGame1");
    form->CurrentGame->rulesHelpEntry = "Canfield";
    Trigger("RulesThisGame1");
    form->CurrentGame->rulesHelpFile = "MINE.HLP";
    Trigger("RulesThisGame1");
    form->CurrentGame->rulesHelpEntry.clear();
    Trigger("RulesThisGame1");
    form->close();
    EXPECT_EQ(help.calls, (std::vector<std::string>{"TESSEL.HLP CONTENTS", "RULES.HLP CONTENTS",
                                                    "RULES.HLP KEY Klondike", "RULES.HLP KEY Canfield",
                                                    "MINE.HLP KEY Canfield", "MINE.HLP CONTENTS",
                                                    "RULES.HLP QUIT", "TESSEL.HLP QUIT"}));
}

TEST_F(MainWindow, AutoMoveWorksInEditModeAndVShowsAPile)
{
    Start();
    KLONDIKE k;
    Play(k); // not dealt: every pile starts empty
    k.tableaus[0]->cards = Cards("AS 5h");
    Trigger("mnEditMode");
    QTest::keyClick(form, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Codes(k.foundations[0]), "AS");

    form->pointerPosition = [&] { return On(k.tableaus[0]); };
    int shownLines = -1;
    WhenModal([&](QWidget *dialog) {
        shownLines = dialog->findChild<QListWidget *>("ListBox1")->count();
        static_cast<QDialog *>(dialog)->reject();
    });
    Key(Qt::Key_V);
    EXPECT_EQ(shownLines, 1);
    EXPECT_EQ(Codes(k.tableaus[0]), "5H"); // nothing changes
}

// A pile deleted in edit mode may still be named by the game's undo history; closing the window
// then must not reach into the freed pile, whichever kind keeps a state of its own for undo or
// has its step keep a part of the game's play state.
TEST_F(MainWindow, ClosingAfterDeletingAPileThatAnUndoStepNames)
{
    const std::pair<const char *, char> kinds[] = {
        {"mnPyramid", KIND_PYRAMID}, {"mnPopper", KIND_POPPER}, {"mnDiscarder", KIND_DISCARDER},
        {"mnDrawCards", KIND_DRAW_CARD}};
    for (const auto &[item, kind] : kinds) {
        SCOPED_TRACE(item);
        Start();
        Trigger("mnEditMode");
        SOLITAIRE_GAME *game = form->CurrentGame.get();
        Trigger(item);
        Click(QPoint(20, 20));
        ASSERT_EQ(game->objects.Count(), 1);
        SOLITAIRE_OBJECT *pile = game->objects.At(0);
        ASSERT_EQ(pile->Kind(), kind);
        auto state = pile->SaveUndoState(); // the kind keeps a state of its own, or its step does
        const bool ownState = state != nullptr;
        pile->FreeUndoState(std::move(state));
        Trigger("mnPlayMode");
        game->BeginUndo(pile); // the step a move on the pile records
        game->BeginUndo(pile);
        ASSERT_TRUE(ownState || game->undoList.front().keptParts != PLAY_STATE_NONE);
        Trigger("mnEditMode");
        form->pointerPosition = [&] { return On(pile); };
        Key(Qt::Key_Delete);
        ASSERT_EQ(game->objects.Count(), 0);
        form->close();
        Close();
    }
}

// The same through play: a dealt pyramid game, a King cleared off the pyramid by a click, the
// pyramid deleted, the window closed; and again with the game replaced before the close.
TEST_F(MainWindow, ClosingAfterDeletingAPlayedPyramid)
{
    for (bool replaced : {false, true}) {
        Start();
        PYRAMID_GAME built;
        SOLITAIRE_GAME *game = Play(built);
        game->Deal();
        PYRAMID *pyramid = built.pyramid;
        ClearAKing(pyramid);
        ASSERT_FALSE(game->undoList.empty());
        Trigger("mnEditMode");
        form->pointerPosition = [&] { return On(pyramid); };
        Key(Qt::Key_Delete);
        ASSERT_EQ(game->objects.IndexOf(pyramid), -1);
        if (replaced)
            Trigger("mnEditNew");
        form->close();
        Close();
    }
}

// Edit > New starts with nothing removed from play: a scoring pyramid that cleared a King, copied
// and pasted into the new game, scores nothing there.
TEST_F(MainWindow, ANewGameStartsWithNothingRemovedFromPlay)
{
    Start();
    PYRAMID_GAME built;
    SOLITAIRE_GAME *game = Play(built);
    game->Deal();
    ClearAKing(built.pyramid);
    ASSERT_EQ(game->Score(), 1);
    EXPECT_TRUE(form->windowTitle().endsWith("(1)")) << form->windowTitle().toStdString();

    Trigger("mnEditMode");
    form->pointerPosition = [&] { return On(built.pyramid); };
    Key(Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_NE(form->CopiedObject, nullptr);
    Trigger("mnEditNew"); // the old game and its piles are gone
    form->pointerPosition = [] { return QPoint(300, 300); };
    SOLITAIRE_GAME *fresh = form->CurrentGame.get();
    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(fresh->objects.empty());
    EXPECT_TRUE(fresh->playState.PyramidDiscards.empty());
    EXPECT_TRUE(fresh->playState.DiscardedCards.empty());
    EXPECT_FALSE(fresh->playState.FoundationFirstCardRecorded());
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    Click(QPoint(300, 300));
    ASSERT_EQ(fresh->objects.Count(), 1);
    ASSERT_EQ(fresh->objects.At(0)->Kind(), KIND_PYRAMID);
    EXPECT_TRUE(static_cast<PYRAMID *>(fresh->objects.At(0))->holdsDiscards);
    EXPECT_EQ(fresh->Score(), 0);
    EXPECT_EQ(form->windowTitle(), "New Game (0)");
}

// Most game-file messages carry what they say in the caption ("File Saved" over the file name):
// a box is at least as wide as the title it shows in a bold title font, with room beside it for
// the title bar's icon and buttons. A box without a caption shows the program's name (the desktop
// gives it), so even a box with a short text is wide enough for that.
TEST(MessageBoxes, AreWideEnoughForTheirCaptions)
{
    const QString savedName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Cardwright")); // as the program names itself
    APP_MESSAGES sink;
    MESSAGE_SINK *previous = CurrentMessageSink();
    SetMessageSink(&sink);
    QFont title = QApplication::font("QMdiSubWindowTitleBar");
    title.setBold(true);
    const QFontMetrics metrics(title);
    const struct {
        const char *text, *caption;
        MESSAGE_BUTTONS buttons;
    } cases[] = {
        {"games/pyramid.tsl", "need newer version of program to load", BUTTONS_OK},
        {"Pyramid", "Delete File From Hard Drive?", BUTTONS_OK_CANCEL},
        {"DECK.DLL", "Can't Find", BUTTONS_OK},
        {"Game WON! Play again?", "", BUTTONS_YES_NO},
        {"Only In Play Mode", "", BUTTONS_OK},
        {"Game WON!", "", BUTTONS_OK},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.caption);
        int width = 0;
        QString shownCaption = QStringLiteral("not shown");
        WhenModal([&](QWidget *box) {
            width = box->frameGeometry().width();
            shownCaption = box->windowTitle();
            static_cast<QDialog *>(box)->reject();
        });
        ShowMessage(c.text, c.caption, c.buttons);
        EXPECT_EQ(shownCaption, QString::fromLatin1(c.caption)); // an empty one stays empty
        const QString shownTitle = *c.caption ? QString::fromLatin1(c.caption) : QStringLiteral("Cardwright");
        EXPECT_GE(width, metrics.horizontalAdvance(shownTitle) + 6 * metrics.height());
    }
    SetMessageSink(previous);
    QCoreApplication::setApplicationName(savedName);
}

// Message text and caption are UTF-8: a file name with letters beyond Latin-1 reads as it is.
TEST(MessageBoxes, ShowTheirTextAsUtf8)
{
    APP_MESSAGES sink;
    MESSAGE_SINK *previous = CurrentMessageSink();
    SetMessageSink(&sink);
    QString text, caption;
    WhenModalOf<QMessageBox>([&](QMessageBox *box) {
        text = box->text();
        caption = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    ShowMessage("\xC5\x81\xC3\xB3" "d\xC5\xBA.tsl", "Caf\xC3\xA9");
    EXPECT_EQ(text, QString::fromUtf8("\u0141\u00F3d\u017A.tsl"));
    EXPECT_EQ(caption, QString::fromUtf8("Caf\u00E9"));
    SetMessageSink(previous);
}

// Every button of every kind of box the program shows gives its own answer, by a click and by
// the keys: Return presses the first button, Escape the one that declines.
TEST(MessageBoxes, EveryButtonGivesItsAnswer)
{
    APP_MESSAGES sink;
    MESSAGE_SINK *previous = CurrentMessageSink();
    SetMessageSink(&sink);
    enum PRESS { CLICK, RETURN_KEY, ESCAPE_KEY };
    const struct {
        MESSAGE_BUTTONS buttons;
        QMessageBox::StandardButtons shown;
        PRESS press;
        QMessageBox::StandardButton button; // the one clicked
        MESSAGE_RESULT answer;
    } cases[] = {
        {BUTTONS_OK, QMessageBox::Ok, CLICK, QMessageBox::Ok, RESULT_OK},
        {BUTTONS_OK, QMessageBox::Ok, RETURN_KEY, QMessageBox::NoButton, RESULT_OK},
        {BUTTONS_OK, QMessageBox::Ok, ESCAPE_KEY, QMessageBox::NoButton, RESULT_OK},
        {BUTTONS_OK_CANCEL, QMessageBox::Ok | QMessageBox::Cancel, CLICK, QMessageBox::Ok, RESULT_OK},
        {BUTTONS_OK_CANCEL, QMessageBox::Ok | QMessageBox::Cancel, CLICK, QMessageBox::Cancel, RESULT_CANCEL},
        {BUTTONS_OK_CANCEL, QMessageBox::Ok | QMessageBox::Cancel, RETURN_KEY, QMessageBox::NoButton, RESULT_OK},
        {BUTTONS_OK_CANCEL, QMessageBox::Ok | QMessageBox::Cancel, ESCAPE_KEY, QMessageBox::NoButton, RESULT_CANCEL},
        {BUTTONS_YES_NO, QMessageBox::Yes | QMessageBox::No, CLICK, QMessageBox::Yes, RESULT_YES},
        {BUTTONS_YES_NO, QMessageBox::Yes | QMessageBox::No, CLICK, QMessageBox::No, RESULT_NO},
        {BUTTONS_YES_NO, QMessageBox::Yes | QMessageBox::No, RETURN_KEY, QMessageBox::NoButton, RESULT_YES},
        {BUTTONS_YES_NO, QMessageBox::Yes | QMessageBox::No, ESCAPE_KEY, QMessageBox::NoButton, RESULT_NO},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "buttons " << c.buttons << ", press " << c.press << ", button " << c.button);
        QMessageBox::StandardButtons shown = QMessageBox::NoButton;
        WhenModalOf<QMessageBox>([&](QMessageBox *box) {
            shown = box->standardButtons();
            if (c.press == CLICK) {
                QAbstractButton *button = box->button(c.button);
                ASSERT_NE(button, nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                QTest::keyClick(box, c.press == RETURN_KEY ? Qt::Key_Return : Qt::Key_Escape);
            }
        });
        EXPECT_EQ(ShowMessage("text", "caption", c.buttons), c.answer);
        EXPECT_EQ(shown, c.shown);
    }
    SetMessageSink(previous);
}

// Answers every message box as it comes, through its OK button, and counts them; the first
// runs an action before it is answered. Each look is a timer of its own, so that a box opened
// inside another (or inside the action) is answered too.
struct BOX_ANSWERER {
    int shown = 0;
    bool stopped = false;
    std::function<void()> whileFirstIsOpen;

    BOX_ANSWERER() { Look(); }
    ~BOX_ANSWERER() { stopped = true; }
    void Look()
    {
        QTimer::singleShot(5, [this] {
            if (stopped)
                return;
            Look();
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            if (++shown == 1 && whileFirstIsOpen)
                whileFirstIsOpen();
            box->button(QMessageBox::Ok)->click();
        });
    }
};

// Without the card faces a board drawing shows one box; a resize or a redraw asked for while it
// is open does not draw inside the drawing under way, but after it, and shows no second box.
TEST_F(MainWindow, AMissingFaceLibraryShowsOneBoxAndNoDrawingStartsInsideAnother)
{
    Start();
    KLONDIKE k;
    SOLITAIRE_GAME *game = Play(k);
    game->Deal();
    form->FullRedraw();
    ASSERT_TRUE(QFile::remove(env.Path("DECK.DLL")));
    form->FreeCardFaceLibrary();
    APP_MESSAGES boxes;
    SetMessageSink(&boxes);

    const QRgb before = ToQColor(Options.backgroundColor).rgb();
    const COLOR after = MakeColor(200, 40, 40);
    const QSize bigger = form->size() + QSize(60, 40), boardBefore = form->Board()->size();
    const QPoint empty(form->Board()->width() - 3, form->Board()->height() - 3);
    QString title;
    int shownWhileOpen = -1;
    QRgb boardWhileOpen = 0;
    QSize boardSizeWhileOpen;
    BOX_ANSWERER answerer;
    answerer.whileFirstIsOpen = [&] {
        title = QApplication::activeModalWidget()->windowTitle();
        Options.backgroundColor = after;
        Trigger("mnRedraw");
        form->resize(bigger);
        QTest::qWait(50); // the resize reaches the board
        boardSizeWhileOpen = form->Board()->size();
        shownWhileOpen = answerer.shown;
        boardWhileOpen = form->BoardCanvas.pixel(empty);
    };
    form->FullRedraw();
    SetMessageSink(&messages);

    EXPECT_EQ(title, "Can't Find");
    EXPECT_EQ(shownWhileOpen, 1);      // no box inside the box
    EXPECT_EQ(boardWhileOpen, before); // nothing drawn inside the drawing under way
    EXPECT_EQ(boardSizeWhileOpen, boardBefore + QSize(60, 40)); // the resize came while it was open
    EXPECT_EQ(answerer.shown, 1); // the drawings that waited were part of it
    // Both drawn after it: in the new colour, over the whole board of the new size.
    const QSize board = form->Board()->size();
    EXPECT_EQ(board, boardSizeWhileOpen);
    EXPECT_EQ(form->BoardRect, QRect(QPoint(0, 0), board));
    EXPECT_EQ(form->BoardCanvas.pixel(empty), ToQColor(after).rgb());
    EXPECT_EQ(form->BoardCanvas.pixel(board.width() - 2, board.height() - 2), ToQColor(after).rgb());
}

// The classic games the build writes fit the board of the window at its first size, their
// dealt cards included, with room to spare for a desktop frame and title bar wider than the
// bare frame the tests run under.
TEST_F(MainWindow, TheClassicGamesFitTheWindowTheyOpenIn)
{
    const QSize desktopFrame(12, 30);
    Start();
    ASSERT_EQ(form->frameGeometry().size(), QSize(676, 469));
    const QRect fits(QPoint(0, 0), form->Board()->size() - desktopFrame);
    const QRgb background = ToQColor(Options.backgroundColor).rgb();
    for (const char *name : {"klondike", "freecell", "canfield", "pyramid"}) {
        SCOPED_TRACE(name);
        form->chooseLoadFile = [&] { return QString(CARDWRIGHT_GAMES_DIR "/") + name + ".tsl"; };
        Trigger("mnEditLoad");
        ASSERT_NE(form->CurrentGame, nullptr);
        Trigger("mnDeal");
        for (const SOLITAIRE_OBJECT *pile : form->CurrentGame->objects) {
            const SCALED_RECT &r = pile->location;
            EXPECT_TRUE(fits.contains(QRect(QPoint(r.scaledX, r.scaledY), QPoint(r.scaledRight, r.scaledBottom))))
                << pile->KindName() << " at " << r.scaledX << "," << r.scaledY << " to " << r.scaledRight << ","
                << r.scaledBottom;
        }
        // nothing is drawn outside, either
        int strays = 0;
        const QRect drawn = form->BoardRect & form->BoardCanvas.rect();
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            for (int x = drawn.left(); x <= drawn.right(); ++x)
                if (!fits.contains(x, y) && form->BoardCanvas.pixel(x, y) != background)
                    ++strays;
        EXPECT_EQ(strays, 0);
    }
}
