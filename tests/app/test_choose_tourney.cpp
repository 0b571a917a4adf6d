// The Choose Game, Edit Tourney and High Scores dialogs and the tourney of the main window,
// driven through the real dialogs in a working directory of their own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "app/app_messages.h"
#include "app/choosegame.h"
#include "app/edittourney.h"
#include "app/forms.h"
#include "app/game_list.h"
#include "app/highscore.h"
#include "app/mainscreen.h"
#include "byte_builder.h"
#include "classic_games.h"
#include "controls/captioned_edit.h"
#include "controls/dialog_buttons.h"
#include "engine/foundation.h"
#include "full_disk.h"
#include "modal.h"
#include "picture_env.h"
#include "platform/messages.h"

namespace {
// Gives an empty string both for a file that cannot be opened and for one that is empty. Where the
// difference matters, as with "missing.tsl" in the failed-load test, the tests ask QFile::exists
// as well.
std::string ReadAll(const QString &name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return std::string();
    return f.readAll().toStdString();
}

// WriteOnly truncates, so the old contents of the file are gone. The ASSERT returns from this
// helper alone: the test is marked failed but its next line still runs. The bytes are on disk when
// the function returns because f closes as it goes out of scope.
void WriteAll(const QString &name, const std::string &bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
}

// "gamelist.dat" as it must be on disk for the list.
std::string ListBytes(const GAME_LIST &list)
{
    // The expected bytes are put together here from the list in memory, apart from the program's
    // own writer, so comparing them with ReadAll also catches a changed order or width of the
    // fields. The layout is 1, the number of games, the games, the number of high scores, then the
    // score slots.
    BYTES b;
    b.i32(1).i32(list.games.Count());
    for (const FILE_DESCRIPTOR &e : list.games)
        b.str(e.description).str(e.fileName).u8(e.inTourney ? 1 : 0);
    b.i32(list.highScoreCount);
    // Every slot of the table is written, not just the first highScoreCount. Leftover values past
    // the count are therefore part of the file: after Edit Tourney empties the table, slot 0 is
    // still {"", 50} and must be found on disk like that.
    for (const HIGH_SCORE_ENTRY &h : list.highScores)
        b.str(h.name).i32(h.score);
    return b.str();
}

// The program as it starts, with its game list and a few game files in its working directory.
struct ChooseAndTourney : ::testing::Test {
    PICTURE_ENV env;
    RECORDING_MESSAGE_SINK messages;
    // Copied while the fixture is built, which comes before SetUp resets Options, so TearDown can
    // put back the value from before the test.
    OPTIONS savedOptions = Options;
    // Null until Start. TearDown deletes it, so a test that deletes the window itself must set
    // this back to null, or the window would be deleted twice.
    TForm1 *form = nullptr;

    void SetUp() override
    {
        Options = OPTIONS();
        GameList = GAME_LIST();
    }
    void TearDown() override
    {
        // The window goes first, while GameList and Options still hold what it ran with; its
        // destructor does not see the reset globals.
        delete form;
        GameList = GAME_LIST();
        Options = savedOptions;
    }
    // Kept apart from SetUp so that a test can prepare the working directory first: the
    // damaged-list test writes "gamelist.dat", empties GameList and only then calls this, and
    // finds the games read from the file.
    void Start()
    {
        form = CreateForms();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        // Drops whatever start-up reported, so the counts a test checks begin at zero with its own
        // first action.
        messages.messages.clear();
    }
    // A Klondike game file; won at once when asked (no card needs to reach a foundation).
    void WriteGame(const char *file, const char *description, bool wonAtOnce = false)
    {
        // Takes the card layout of the Klondike from the helper class and changes just the name,
        // the file and, when asked, the winning rule. Save writes to game.fileName, relative to
        // the working directory.
        KLONDIKE built;
        built.game.description = description;
        built.game.fileName = file;
        if (wonAtOnce) {
            // With zero cards demanded and the all-cards rule off, the next CheckGameWon finds the
            // game won whatever is on the board. The tourney test uses this to win after Score(3)
            // without playing.
            built.game.allCardsToWin = false;
            built.game.cardsToWin = 0;
        }
        ASSERT_TRUE(built.game.Save());
        // This also drops messages recorded before the call, so game files have to be written
        // before the action whose messages a test looks at.
        messages.messages.clear();
    }
    // The slots run inside the call. For an item that opens a modal dialog this returns only after
    // the dialog has closed, so the code that closes it must be queued beforehand.
    void Trigger(const char *item) { form->Item(item)->trigger(); }
    // Opens Game > Choose and runs the action on the dialog, which must close it.
    void Choose(std::function<void(TChooseGameForm *)> action)
    {
        // Queued before the trigger, because the trigger blocks in the dialog's event loop and the
        // timer has to fire inside that loop. In the other order nobody would close the dialog.
        // Once Choose returns the action has run, so lambdas may capture the caller's locals by
        // reference.
        WhenModalOf<TChooseGameForm>(std::move(action));
        Trigger("mnChoose");
    }
    static QStringList Lines(const QListWidget *list)
    {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    static void DoubleClick(QListWidget *list, QPoint at)
    {
        // Item views take mouse events on their viewport, and visualItemRect gives viewport
        // coordinates too, so a point from it can be passed on unchanged.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    int DealtCards() const
    {
        // Counts the cards of all piles, foundations included: 52 after a deal, 0 for a game
        // loaded but not dealt. Cards added by Score would be counted as well.
        int count = 0;
        for (SOLITAIRE_OBJECT *pile : form->CurrentGame->objects)
            count += pile->Count();
        return count;
    }
    // Puts cards on the current game's first foundation: its score goes up by that many.
    void Score(int cards)
    {
        // Works on the pile's cards directly, past the rules of play and without touching the
        // caption or the picture. A test that then compares either one calls UpdateCaption or
        // FullRedraw itself. A second call adds to the first: nothing is cleared.
        for (SOLITAIRE_OBJECT *pile : form->CurrentGame->objects)
            if (pile->Kind() == KIND_FOUNDATION) {
                // Ranks rise from 0 and each card goes to the front, so Score(3) leaves ranks 2,
                // 1, 0 from the front.
                for (int i = 0; i < cards; ++i)
                    pile->cards.push_front(CARD{i, 0, true, false});
                return;
            }
        // Reached only when no pile is a foundation. It marks the test failed but returns from
        // this helper alone.
        FAIL() << "no foundation";
    }
    // The cards of every pile of the current game, and the picture of the board.
    std::vector<std::string> PileCodes() const
    {
        // One string per pile in board order, so two results are equal only if the piles match one
        // by one; a card that moved from one pile to another shows up even though the total is the
        // same.
        std::vector<std::string> piles;
        for (const SOLITAIRE_OBJECT *pile : form->CurrentGame->objects)
            piles.push_back(Codes(pile));
        return piles;
    }
    // The copy owns its pixels, so a later redraw of the canvas does not change a picture taken
    // earlier. It reads the canvas, not the screen, which is why tests call FullRedraw before
    // taking the first one.
    QImage BoardPicture() const { return form->BoardCanvas.copy(form->BoardRect); }
    std::vector<std::string> Captions() const
    {
        // A message without a caption is listed by its text, so it still takes its place in the
        // list instead of appearing as an empty string.
        std::vector<std::string> captions;
        for (const auto &m : messages.messages)
            captions.push_back(m.caption.empty() ? m.text : m.caption);
        return captions;
    }
    // The texts of the messages that say a file could not be written.
    std::vector<std::string> Unwritten() const
    {
        // Filtering by caption matters for commands that also ask something: Remove Game From DIR
        // records its "Delete File From Hard Drive?" question too, and that must not count as a
        // failed write.
        std::vector<std::string> names;
        for (const auto &m : messages.messages)
            if (m.caption == "Can't Write File")
                names.push_back(m.text);
        return names;
    }
    static std::vector<int> SelectedRows(const QListWidget *list)
    {
        // Qt promises no order for selectedItems, so the rows may come unsorted. The tests here
        // compare against no row or a single one, where that makes no difference.
        std::vector<int> rows;
        for (const QListWidgetItem *item : list->selectedItems())
            rows.push_back(list->row(item));
        return rows;
    }
    // Two games in the list, in description order.
    void TwoGames()
    {
        // Adds to whatever GameList already holds, so a test that calls this in a loop empties the
        // list first. The list file itself is not written; that lets a test take the presence of
        // "gamelist.dat" as proof that a command wrote it.
        WriteGame("a.tsl", "Alpha");
        WriteGame("b.tsl", "Beta");
        GameList.games.push_back({"Alpha", "a.tsl", false});
        GameList.games.push_back({"Beta", "b.tsl", false});
    }
};

// The program's own message boxes answer while this lives, in place of the recording sink.
struct REAL_MESSAGE_BOXES {
    APP_MESSAGES boxes;
    // Read by the initializer, before the constructor body installs boxes. Taken any later it
    // would be the address of boxes itself, and the destructor would restore a sink that is about
    // to die.
    MESSAGE_SINK *previous = CurrentMessageSink();
    REAL_MESSAGE_BOXES() { SetMessageSink(&boxes); }
    // The destructor body runs before the member boxes is destroyed, so the current sink never
    // points to a dead object.
    ~REAL_MESSAGE_BOXES() { SetMessageSink(previous); }
};
} // namespace

// Start-up makes the main window alone; each dialog is built at its first use, as designed, and
// is the same dialog, showing what it showed last, at every later use.
TEST_F(ChooseAndTourney, EachDialogIsBuiltAtItsFirstUseAndKept)
{
    Start();
    // The starting point for the counts below: the main window has no dialog among its direct
    // children yet.
    EXPECT_EQ(form->findChildren<QDialog *>(Qt::FindDirectChildrenOnly), QList<QDialog *>());

    QTabWidget *pages = nullptr;
    WhenModal([&pages](QWidget *modal) {
        pages = modal->findChild<QTabWidget *>("PageControl1");
        ASSERT_NE(pages, nullptr);
        // A page is put in front and the dialog is then left by reject, so the second visit shows
        // that the page is remembered even when the dialog was cancelled.
        pages->setCurrentIndex(0);
        static_cast<QDialog *>(modal)->reject();
    });
    Trigger("mnPreferences");
    const QList<QDialog *> built = form->findChildren<QDialog *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(built.size(), 1);
    EXPECT_EQ(built[0]->objectName(), "PreferencesForm");
    // A value no tab has, so the check below also fails if the second dialog never appeared and
    // the lambda did not run.
    int page = -1;
    WhenModal([&page](QWidget *modal) {
        page = modal->findChild<QTabWidget *>("PageControl1")->currentIndex();
        static_cast<QDialog *>(modal)->reject();
    });
    Trigger("mnPreferences");
    EXPECT_EQ(page, 0); // the page left in front
    // Compares the pointers, not the count: a dialog destroyed and built anew would be noticed
    // although there would still be one.
    EXPECT_EQ(form->findChildren<QDialog *>(Qt::FindDirectChildrenOnly), built);

    // Reading a dialog's name builds it, once, as a dialog of the main window.
    TChooseGameForm *choose = ChooseGameForm;
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->parent(), form);
    // A second read gives the same object; reading the name does not build another dialog.
    EXPECT_EQ(ChooseGameForm, choose);
    EXPECT_EQ(ChooseGameForm->windowTitle(), "Choose Game");
    EXPECT_EQ(ChooseGameForm->size(), QSize(461, 300));
    const char *buttons[][2] = {{"Button1", "Add Game To List"},
                                {"Button2", "Add All Games From DIR"},
                                {"Button3", "Remove Game From List"},
                                {"Button4", "Remove Game From DIR"},
                                {"OKButton1", "OK"},
                                {"CancelButton1", "CANCEL"}};
    for (auto &b : buttons) {
        auto *button = ChooseGameForm->findChild<QPushButton *>(b[0]);
        ASSERT_NE(button, nullptr) << b[0];
        EXPECT_EQ(button->text(), b[1]);
    }
    ASSERT_NE(EditTourneyForm, nullptr);
    EXPECT_EQ(EditTourneyForm->windowTitle(), "Edit Tourney");
    EXPECT_EQ(EditTourneyForm->size(), QSize(435, 300));
    EXPECT_EQ(EditTourneyForm->Label1->text(), "In Tourney");
    EXPECT_EQ(EditTourneyForm->Label2->text(), "Not In Tourney");
    EXPECT_EQ(EditTourneyForm->Button1->text(), ">>>>>");
    EXPECT_EQ(EditTourneyForm->Button2->text(), "<<<<<");
    ASSERT_NE(HighScoreForm, nullptr);
    EXPECT_EQ(HighScoreForm->windowTitle(), "High Scores");
    EXPECT_EQ(HighScoreForm->size(), QSize(270, 375));
    EXPECT_EQ(HighScoreForm->CaptionedEdit1->Caption(), "Your Name:");
    EXPECT_EQ(HighScoreForm->playerName, "anonymous");
    // The preferences dialog opened from the menu plus the three built by reading their names
    // above. Had one of the repeated reads built a second copy, there would be more than four.
    EXPECT_EQ(form->findChildren<QDialog *>(Qt::FindDirectChildrenOnly).size(), 4);
}

TEST_F(ChooseAndTourney, OkLoadsTheChosenLineAndDealsItWhenThePreferenceAsks)
{
    // Both settings of the preference run in one test, each with a window of its own. The trace
    // tells which pass a failure belongs to.
    for (bool deal : {true, false}) {
        SCOPED_TRACE(deal);
        Start();
        Options.dealWhenLoaded = deal;
        TwoGames();
        Choose([](TChooseGameForm *d) {
            EXPECT_EQ(Lines(d->ListBox1), QStringList({"Alpha", "Beta"}));
            EXPECT_TRUE(d->ListBox1->selectedItems().isEmpty());
            d->ListBox1->setCurrentRow(1);
            d->OKButton1->click();
        });
        ASSERT_TRUE(form->CurrentGame);
        EXPECT_EQ(form->CurrentGame->description, "Beta");
        EXPECT_EQ(form->CurrentGame->fileName, "b.tsl");
        // The game is loaded in both passes; the preference decides only whether its cards are
        // laid out. The caption is the same either way, as the foundations hold nothing after a
        // fresh deal.
        EXPECT_EQ(DealtCards(), deal ? 52 : 0);
        EXPECT_EQ(form->windowTitle(), "Beta (0)");
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_FALSE(QFile::exists(GAME_LIST::FILE_NAME)); // choosing changes no list
        // Brings the fixture back to its state before Start for the second pass. Without the
        // emptied list, TwoGames would add Alpha and Beta a second time and the expected lines
        // would no longer match.
        delete form;
        form = nullptr;
        GameList = GAME_LIST();
    }
}

TEST_F(ChooseAndTourney, CancelAndOkWithoutALineKeepTheGameOnTheBoard)
{
    Start();
    TwoGames();
    Choose([](TChooseGameForm *d) {
        d->ListBox1->setCurrentRow(0);
        d->OKButton1->click();
    });
    // The address identifies the loaded game. It stays equal only if neither of the next two
    // dialogs replaced the game, not even with a fresh load of the same file.
    SOLITAIRE_GAME *before = form->CurrentGame.get();
    ASSERT_NE(before, nullptr);
    const QString caption = form->windowTitle();

    Choose([](TChooseGameForm *d) {
        d->ListBox1->setCurrentRow(1);
        d->CancelButton1->click();
    });
    Choose([](TChooseGameForm *d) { d->OKButton1->click(); }); // no line: the refill chose none
    EXPECT_EQ(form->CurrentGame.get(), before);
    EXPECT_EQ(form->windowTitle(), caption);
}

TEST_F(ChooseAndTourney, DoubleClickClosesTheDialog)
{
    Start();
    TwoGames();
    // On the empty part with no line selected: closed, nothing chosen.
    Choose([](TChooseGameForm *d) {
        // Two lines fill just the top of the list, so a point 5 pixels above the bottom edge of
        // the viewport lies on no item.
        DoubleClick(d->ListBox1, QPoint(10, d->ListBox1->viewport()->height() - 5));
    });
    EXPECT_FALSE(form->CurrentGame);
    // On a line: that line is chosen.
    Choose([](TChooseGameForm *d) {
        DoubleClick(d->ListBox1, d->ListBox1->visualItemRect(d->ListBox1->item(1)).center());
    });
    ASSERT_TRUE(form->CurrentGame);
    EXPECT_EQ(form->CurrentGame->description, "Beta");
}

TEST_F(ChooseAndTourney, ChooseDoesNothingDuringATourney)
{
    Start();
    TwoGames();
    GameList.games[0].inTourney = true;
    Trigger("StartTourney1");
    SOLITAIRE_GAME *tourneyGame = form->CurrentGame.get();
    bool shown = false;
    // WhenModal does not fit here: it would keep trying and note a failure when no dialog comes,
    // which is the very result wanted. If a dialog does open, this closes it, so the test fails
    // instead of hanging.
    QTimer::singleShot(0, [&shown] {
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            shown = true;
            modal->reject();
        }
    });
    Trigger("mnChoose");
    // When no dialog opens, the trigger returns without running an event loop and the timer is
    // still waiting. It has to fire now, while shown, which it captures by reference, still
    // exists.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_EQ(form->CurrentGame.get(), tourneyGame);
}

TEST_F(ChooseAndTourney, AddGameToListThenCancel)
{
    Start();
    TwoGames();
    WriteGame("c.tsl", "Apple");
    const std::string full = QFile::encodeName(QDir::current().absoluteFilePath("c.tsl")).toStdString();
    // Stands in for the file dialog, which cannot be answered from here. The chosen path is
    // absolute and is stored that way, as the entry compared below shows, whereas Add All Games
    // From DIR stores bare names.
    ChooseGameForm->chooseGameFile = [] { return QDir::current().absoluteFilePath("c.tsl"); };
    Choose([](TChooseGameForm *d) {
        d->Button1->click();
        EXPECT_EQ(Lines(d->ListBox1), QStringList({"Alpha", "Apple", "Beta"})); // sorted in
        d->CancelButton1->click();
    });
    // CANCEL gives up the loading, not the edit: the entry added by Button1 stays in the list and
    // is already on disk.
    EXPECT_FALSE(form->CurrentGame); // nothing loaded
    ASSERT_EQ(GameList.games.Count(), 3);
    // Index 1 shows that the list itself is in description order, not just the lines of the
    // dialog: Alpha, Apple, Beta.
    EXPECT_EQ(GameList.games[1], (FILE_DESCRIPTOR{"Apple", full, false}));
    EXPECT_EQ(ReadAll(GAME_LIST::FILE_NAME), ListBytes(GameList));

    // The open dialog cancelled: nothing added, nothing written.
    QFile::remove(GAME_LIST::FILE_NAME);
    // An empty name is how the file dialog reports that it was cancelled. The list file was
    // removed first, so its absence afterwards proves that nothing was written.
    ChooseGameForm->chooseGameFile = [] { return QString(); };
    Choose([](TChooseGameForm *d) {
        d->Button1->click();
        d->CancelButton1->click();
    });
    EXPECT_EQ(GameList.games.Count(), 3);
    EXPECT_FALSE(QFile::exists(GAME_LIST::FILE_NAME));
}

TEST_F(ChooseAndTourney, AddAllGamesFromDirThenRemoveFromTheList)
{
    Start();
    WriteGame("zeta.tsl", "Zeta");
    WriteGame("alpha.TSL", "Alpha"); // the search takes the extension in any case
    WriteGame("beta.tsl", "Beta");
    WriteAll("notes.txt", "not a game");
    // The entry names the file in capitals while the disk has "beta.tsl". If names were compared
    // exactly, the search would add it again and the dialog would show four lines instead of
    // three.
    GameList.games.push_back({"Beta", "BETA.TSL", true}); // known already, in another case
    Choose([](TChooseGameForm *d) {
        d->Button2->click();
        EXPECT_EQ(Lines(d->ListBox1), QStringList({"Alpha", "Beta", "Zeta"}));
        d->ListBox1->setCurrentRow(1);
        d->Button3->click();
        EXPECT_EQ(Lines(d->ListBox1), QStringList({"Alpha", "Zeta"}));
        EXPECT_TRUE(d->ListBox1->selectedItems().isEmpty());
        d->Button3->click(); // no line selected: nothing
        EXPECT_EQ(Lines(d->ListBox1), QStringList({"Alpha", "Zeta"}));
        d->CancelButton1->click();
    });
    ASSERT_EQ(GameList.games.Count(), 2);
    EXPECT_EQ(GameList.games[0], (FILE_DESCRIPTOR{"Alpha", "alpha.TSL", false}));
    EXPECT_EQ(GameList.games[1], (FILE_DESCRIPTOR{"Zeta", "zeta.tsl", false}));
    EXPECT_TRUE(QFile::exists("beta.tsl")); // removed from the list only
    // Spelled out by hand instead of through ListBytes, so the layout is pinned once without
    // relying on that helper: 1, two games with their marks at 0, a score count of 0, and then
    // HIGH_SCORES slots of an empty name and 0.
    BYTES expected;
    expected.i32(1).i32(2).str("Alpha").str("alpha.TSL").u8(0).str("Zeta").str("zeta.tsl").u8(0).i32(0);
    for (int i = 0; i < GAME_LIST::HIGH_SCORES; ++i)
        expected.str("").i32(0);
    EXPECT_EQ(ReadAll(GAME_LIST::FILE_NAME), expected.str());
}

TEST_F(ChooseAndTourney, RemoveGameFromDirAsksNamingTheFile)
{
    Start();
    TwoGames();
    GameList.highScoreCount = 1;
    GameList.highScores[0] = {"Ann", 12};

    // Answered Cancel: entry and file stay; the list is written again, the same.
    messages.answer = RESULT_CANCEL;
    Choose([](TChooseGameForm *d) {
        d->ListBox1->setCurrentRow(1);
        d->Button4->click();
        EXPECT_EQ(Lines(d->ListBox1), QStringList({"Alpha", "Beta"}));
        d->CancelButton1->click();
    });
    // The question is asked exactly once. Its text is the description and the file name on two
    // lines, so the player sees both the entry and the file at stake.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Beta\nb.tsl");
    EXPECT_EQ(messages.messages[0].caption, "Delete File From Hard Drive?");
    EXPECT_EQ(messages.messages[0].buttons, BUTTONS_OK_CANCEL);
    EXPECT_TRUE(QFile::exists("b.tsl"));
    EXPECT_EQ(GameList.games.Count(), 2);
    // The list file did not exist before this command, so equal bytes prove that it was written
    // although the answer was Cancel.
    EXPECT_EQ(ReadAll(GAME_LIST::FILE_NAME), ListBytes(GameList));

    // Answered OK: both go.
    messages.answer = RESULT_OK;
    messages.messages.clear();
    Choose([](TChooseGameForm *d) {
        d->ListBox1->setCurrentRow(1);
        d->Button4->click();
        EXPECT_EQ(Lines(d->ListBox1), QStringList({"Alpha"}));
        d->CancelButton1->click();
    });
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_FALSE(QFile::exists("b.tsl"));
    EXPECT_TRUE(QFile::exists("a.tsl"));
    EXPECT_EQ(ReadAll(GAME_LIST::FILE_NAME), ListBytes(GameList));
    // Removing a game leaves the high scores alone, both in memory and in the file compared above.
    EXPECT_EQ(GameList.highScores[0].name, "Ann");
}

// The confirmation is the program's real message box: OK, clicked or by Return, deletes the file
// and the entry; Cancel keeps both. Either way the list is written as it then is.
TEST_F(ChooseAndTourney, RemoveGameFromDirAnsweredInTheRealBox)
{
    Start();
    const struct {
        const char *name;
        std::function<void(QMessageBox *)> answer;
        bool deleted;
    } cases[] = {
        {"OK clicked", [](QMessageBox *b) { QTest::mouseClick(b->button(QMessageBox::Ok), Qt::LeftButton); }, true},
        {"Return", [](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Return); }, true},
        {"Cancel clicked",
         [](QMessageBox *b) { QTest::mouseClick(b->button(QMessageBox::Cancel), Qt::LeftButton); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass starts from scratch because an OK deletes "b.tsl": TwoGames writes both game
        // files again, and the removed list file must come back through the command under test.
        GameList = GAME_LIST();
        TwoGames();
        QFile::remove(GAME_LIST::FILE_NAME);
        // Made inside the loop body, so the recording sink is back in place at the end of every
        // pass.
        REAL_MESSAGE_BOXES real;
        QString caption, text;
        Choose([&](TChooseGameForm *d) {
            d->ListBox1->setCurrentRow(1);
            // Queued from inside the Choose Game dialog, right before the click that opens the
            // box. Queued before Choose, it would run while the Choose Game dialog is the active
            // modal widget, and the cast to QMessageBox would fail.
            WhenModalOf<QMessageBox>([&](QMessageBox *box) {
                caption = box->windowTitle();
                text = box->text();
                c.answer(box);
            });
            d->Button4->click();
            EXPECT_EQ(Lines(d->ListBox1), c.deleted ? QStringList({"Alpha"}) : QStringList({"Alpha", "Beta"}));
            d->CancelButton1->click();
        });
        EXPECT_EQ(caption, "Delete File From Hard Drive?");
        EXPECT_EQ(text, "Beta\nb.tsl");
        // File and entry must go or stay together, so both are checked against the same flag, and
        // "a.tsl" shows that the neighbour was not touched.
        EXPECT_EQ(QFile::exists("b.tsl"), !c.deleted);
        EXPECT_TRUE(QFile::exists("a.tsl"));
        ASSERT_EQ(GameList.games.Count(), c.deleted ? 1 : 2);
        EXPECT_EQ(GameList.games[0].fileName, "a.tsl");
        EXPECT_EQ(ReadAll(GAME_LIST::FILE_NAME), ListBytes(GameList));
    }
}

// No line is selected when the dialog opens or after a refill, and the list's cursor is on no
// line either: the first Down selects the first line.
TEST_F(ChooseAndTourney, TheFirstDownSelectsTheFirstLine)
{
    Start();
    TwoGames();
    GameList.games.push_back({"Gamma", "c.tsl", false});
    Choose([](TChooseGameForm *d) {
        QApplication::setActiveWindow(d); // as the desktop does when the dialog comes
        d->ListBox1->setFocus(Qt::TabFocusReason);
        // A widget has the focus only in the active window. If the activation above did not work
        // the test stops here, instead of failing later over keys that went nowhere.
        ASSERT_TRUE(d->ListBox1->hasFocus());
        EXPECT_TRUE(SelectedRows(d->ListBox1).empty());
        QTest::keyClick(d->ListBox1, Qt::Key_Down);
        EXPECT_EQ(SelectedRows(d->ListBox1), std::vector<int>{0});
        QTest::keyClick(d->ListBox1, Qt::Key_Down);
        EXPECT_EQ(SelectedRows(d->ListBox1), std::vector<int>{1});
        // Removed from the list: refilled with no line selected, and Down starts again.
        d->Button3->setFocus(Qt::TabFocusReason);
        d->Button3->click();
        EXPECT_EQ(Lines(d->ListBox1), QStringList({"Alpha", "Gamma"}));
        d->ListBox1->setFocus(Qt::BacktabFocusReason);
        ASSERT_TRUE(d->ListBox1->hasFocus());
        EXPECT_TRUE(SelectedRows(d->ListBox1).empty());
        QTest::keyClick(d->ListBox1, Qt::Key_Down);
        EXPECT_EQ(SelectedRows(d->ListBox1), std::vector<int>{0});
        // End from no line goes to the last line, Home to the first.
        d->Button3->click();
        d->ListBox1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d->ListBox1, Qt::Key_End);
        EXPECT_EQ(SelectedRows(d->ListBox1), std::vector<int>{0});
        // Added straight to GameList and shown through FillList, so the list has two lines and End
        // can be told from Home: End must give 1, Home 0.
        GameList.games.push_back({"Delta", "d.tsl", false});
        d->FillList();
        QTest::keyClick(d->ListBox1, Qt::Key_End);
        EXPECT_EQ(SelectedRows(d->ListBox1), std::vector<int>{1});
        // Called again only to drop the selection End has made, so that Home too starts from no
        // line.
        d->FillList();
        QTest::keyClick(d->ListBox1, Qt::Key_Home);
        EXPECT_EQ(SelectedRows(d->ListBox1), std::vector<int>{0});
        d->CancelButton1->click();
    });
}

// At every show the keys go to the list, whichever button had the focus when the dialog last
// closed: opened again from the Game menu after "Add All Games From DIR" and CANCEL, the first
// Down selects the first line and Return loads its game.
TEST_F(ChooseAndTourney, TheListHasTheFocusAtEveryShow)
{
    Start();
    WriteGame("alpha.tsl", "Alpha");
    WriteGame("beta.tsl", "Beta");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    Choose([](TChooseGameForm *d) {
        // The window becomes active through events, so the condition is waited for inside the
        // dialog's own loop before the mouse is used.
        ASSERT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
        // Real mouse clicks, not click(): a press can move the focus to the button, and a focus
        // left on a button is just what the next show has to undo.
        QTest::mouseClick(d->Button2, Qt::LeftButton);
        EXPECT_EQ(Lines(d->ListBox1), QStringList({"Alpha", "Beta"}));
        QTest::mouseClick(d->CancelButton1, Qt::LeftButton);
    });
    ASSERT_FALSE(form->CurrentGame);
    QApplication::setActiveWindow(form); // as the desktop does when the dialog goes

    QWidget *focused = nullptr;
    WhenModalOf<TChooseGameForm>([&focused](TChooseGameForm *d) {
        QApplication::setActiveWindow(d); // as the desktop does when the dialog comes
        // Asks Qt where the keys would go instead of naming ListBox1, so the Down below reaches
        // whatever widget really has the focus. The pointer is kept for the comparison with
        // ListBox1 after the dialog has closed.
        focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Down);
        EXPECT_EQ(SelectedRows(d->ListBox1), std::vector<int>{0});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // The dialog is opened with the keys a player uses, Alt+G and then C in the popup. The second
    // key blocks until the dialog has closed, so the action above had to be queued before it.
    QTest::keyClick(form, Qt::Key_G, Qt::AltModifier); // Game > Choose
    ASSERT_EQ(QApplication::activePopupWidget(), form->Menu("mnGame"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_C);
    EXPECT_EQ(focused, ChooseGameForm->ListBox1);
    ASSERT_TRUE(form->CurrentGame);
    EXPECT_EQ(form->CurrentGame->fileName, "alpha.tsl");
    EXPECT_EQ(form->windowTitle(), "Alpha (0)");
}

TEST_F(ChooseAndTourney, RemoveGameFromDirDeletesOnlyARegularFile)
{
    Start();
    ASSERT_TRUE(QDir().mkdir("folder.tsl"));
    ASSERT_TRUE(QFile::link("folder.tsl", "link.tsl"));
    GameList.games.push_back({"A folder", "folder.tsl", false});
    GameList.games.push_back({"A link to it", "link.tsl", false});
    GameList.games.push_back({"Gone", "gone.tsl", false});
    // The é is given as its two UTF-8 bytes, the form in which the list stores the name.
    // decodeName turns the bytes into the QString that QFile wants, so the list and the disk mean
    // the same file.
    const std::string utf8Name = "caf\xC3\xA9.tsl";
    WriteAll(QFile::decodeName(QByteArray::fromStdString(utf8Name)), "a game");
    GameList.games.push_back({"Cafe", utf8Name, false});
    messages.answer = RESULT_OK;
    Choose([](TChooseGameForm *d) {
        for (int line : {0, 1, 2, 2}) {
            d->ListBox1->setCurrentRow(line);
            d->Button4->click();
        }
        d->CancelButton1->click();
    });
    EXPECT_EQ(messages.messages.back().text, "Cafe\ncaf\xC3\xA9.tsl"); // the name as it reads
    EXPECT_FALSE(QFile::exists(QFile::decodeName(QByteArray::fromStdString(utf8Name))));
    // Taken off after its own check so that what remains can be compared as one fixed list below.
    messages.messages.pop_back();
    // The folder and the link to it are refused and kept; the file that is gone is let go.
    EXPECT_TRUE(QFileInfo("folder.tsl").isDir());
    EXPECT_TRUE(QFileInfo("link.tsl").isSymLink());
    ASSERT_EQ(GameList.games.Count(), 2);
    EXPECT_EQ(GameList.games[0].fileName, "folder.tsl");
    EXPECT_EQ(GameList.games[1].fileName, "link.tsl");
    // The folder and the link each give a question and a refusal, while the missing file gives a
    // question alone: there is nothing to delete, so it counts as done and its entry goes.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Delete File From Hard Drive?", "Can't Delete File",
                                                    "Delete File From Hard Drive?", "Can't Delete File",
                                                    "Delete File From Hard Drive?"}));
    EXPECT_EQ(messages.messages[1].text, "folder.tsl");
    EXPECT_EQ(ReadAll(GAME_LIST::FILE_NAME), ListBytes(GameList));
}

// A file chosen with Game > Choose or Edit > Load that fails to load leaves the game on the
// board as it was: the same game with its cards, caption, picture, unsaved mark and what its
// piles share; only the load says why. No half-read game is kept under the file's name.
TEST_F(ChooseAndTourney, AChosenFileThatFailsToLoadLeavesTheBoardAsItWas)
{
    Start();
    WriteGame("good.tsl", "Good");
    // The two bad files are made from a good one: the first half of its bytes, and a full copy
    // whose first byte is changed. That way each has a single fault and leads to its own message.
    const std::string good = ReadAll("good.tsl");
    WriteAll("damaged.tsl", good.substr(0, good.size() / 2));
    std::string newer = good;
    newer[0] = 24; // a version this program does not know yet
    WriteAll("newer.tsl", newer);
    struct CASE {
        const char *file, *message;
    } cases[] = {{"damaged.tsl", "Damaged game file"},
                 {"newer.tsl", "need newer version of program to load"},
                 {"missing.tsl", "Can't Open Save File"}};
    for (const CASE &c : cases)
        for (const bool editLoad : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (editLoad ? " by Edit > Load" : " by Choose"));
            GameList = GAME_LIST();
            GameList.games.push_back({"Good", "good.tsl", false});
            GameList.games.push_back({"Broken", c.file, false});
            // Every pass loads the good game anew, so nothing a former pass left behind can decide
            // the result.
            Choose([](TChooseGameForm *d) {
                d->ListBox1->setCurrentRow(0);
                d->OKButton1->click();
            });
            ASSERT_TRUE(form->CurrentGame);
            // Two cards on the foundation set this board apart from a freshly loaded game: a
            // silent reload of "good.tsl" would show "Good (0)" where "Good (2)" is expected.
            Score(2);
            form->UpdateCaption();
            form->FullRedraw();
            if (editLoad) {
                Trigger("mnEditMode");
                form->CurrentGame->modified = true;
            }
            SOLITAIRE_GAME *game = form->CurrentGame.get();
            // A value unlikely to be there by itself, so that a load which resets or overwrites
            // the state shared by the piles is noticed even if the cards stay.
            game->playState.FoundationFirstCard = CARD{RANK_7, SUIT_HEARTS, true, false};
            // The state is recorded after all the changes above and right before the load, so any
            // difference found later comes from the failed load.
            const std::vector<std::string> piles = PileCodes();
            const QString caption = form->windowTitle();
            const QImage board = BoardPicture();
            const std::string before = ReadAll(c.file);
            messages.messages.clear();

            if (editLoad) {
                form->chooseLoadFile = [&] { return QString(c.file); };
                Trigger("mnEditLoad");
            } else {
                Choose([](TChooseGameForm *d) {
                    d->ListBox1->setCurrentRow(1);
                    d->OKButton1->click();
                });
            }
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].text, c.file);
            EXPECT_EQ(messages.messages[0].caption, c.message);
            // An ASSERT, because the lines below read through game; had the old game been
            // replaced, that pointer would be dangling.
            ASSERT_EQ(form->CurrentGame.get(), game);
            EXPECT_EQ(PileCodes(), piles); // not dealt again
            EXPECT_EQ(game->fileName, "good.tsl");
            EXPECT_EQ(game->modified, editLoad);
            EXPECT_EQ(form->EditMode, editLoad);
            EXPECT_EQ(form->windowTitle(), caption);
            EXPECT_EQ(form->windowTitle(), "Good (2)");
            EXPECT_TRUE(BoardPicture() == board);
            EXPECT_EQ(game->playState.FoundationFirstCard.rank, RANK_7);
            EXPECT_EQ(game->playState.FoundationFirstCard.suit, SUIT_HEARTS);
            form->Item("mnEditSave")->trigger(); // saves the game on the board to its own file
            // Had the game taken over the name of the failed file, the save above would have
            // written the good game over it.
            EXPECT_EQ(ReadAll(c.file), before);
            // ReadAll gives an empty string for a missing file and for an empty one, so only this
            // line shows that no "missing.tsl" was created.
            EXPECT_EQ(QFile::exists(c.file), std::string(c.file) != "missing.tsl");
            // The next pass begins by choosing a game in play mode, so edit mode must not carry
            // over.
            if (editLoad)
                Trigger("mnPlayMode");
        }
}

TEST_F(ChooseAndTourney, ATwoGameTourneyPlayedToItsEnd)
{
    Start();
    WriteGame("a.tsl", "Alpha", true);
    WriteGame("b.tsl", "Beta");
    WriteGame("c.tsl", "Gamma");
    GameList.games.push_back({"Alpha", "a.tsl", true});
    // Not marked for the tourney and placed between the two that are, to show that the tourney
    // steps over it instead of just taking the next line.
    GameList.games.push_back({"Gamma", "c.tsl", false});
    GameList.games.push_back({"Beta", "b.tsl", true});

    Trigger("StartTourney1");
    EXPECT_TRUE(form->TourneyActive);
    ASSERT_TRUE(form->CurrentGame);
    EXPECT_EQ(form->CurrentGame->description, "Alpha");
    EXPECT_EQ(DealtCards(), 52);
    // During a tourney the caption has two numbers: the score of this game and the total of the
    // games finished before it.
    EXPECT_EQ(form->windowTitle(), "Alpha (0,0)");
    for (const char *item : {"StartTourney1", "mnEditTourney", "mnChoose", "mnDeal"})
        EXPECT_FALSE(form->Item(item)->isVisible()) << item;
    for (const char *item : {"mnPlayNextGame", "mnEndTourney", "mnHighScores"})
        EXPECT_TRUE(form->Item(item)->isVisible()) << item;

    // Won: the score counts and the next game comes.
    Score(3);
    // Score changes cards without the program noticing, so the check for a win is called by hand.
    // The 3 then moves into the total and Beta starts with (0,3).
    form->CheckGameWon();
    EXPECT_EQ(Captions(), std::vector<std::string>{"Game WON!"});
    EXPECT_EQ(form->TourneyTotal, 3);
    ASSERT_TRUE(form->CurrentGame);
    EXPECT_EQ(form->CurrentGame->description, "Beta");
    EXPECT_EQ(form->windowTitle(), "Beta (0,3)");
    Score(4);
    form->UpdateCaption();
    EXPECT_EQ(form->windowTitle(), "Beta (4,3)");

    // Left unfinished with Play Next Game: its score counts too, and the total goes to the table.
    QString scoreLabel;
    // Queued before Play Next Game, which ends the tourney after its last game and blocks in the
    // High Scores dialog.
    WhenModal([&](QWidget *modal) {
        auto *d = qobject_cast<THighScoreForm *>(modal);
        ASSERT_NE(d, nullptr);
        scoreLabel = d->Label1->text();
        d->CaptionedEdit1->SetText("Player");
        d->OKButton1->click();
    });
    Trigger("mnPlayNextGame");
    // The 4 of the unfinished game is added to the 3 already won.
    EXPECT_EQ(scoreLabel, "Your Score:7");
    EXPECT_FALSE(form->TourneyActive);
    EXPECT_EQ(form->TourneyTotal, 7);
    ASSERT_TRUE(form->CurrentGame);
    EXPECT_EQ(form->CurrentGame->description, "Beta"); // the last game stays
    EXPECT_EQ(form->windowTitle(), "Beta (4)"); // no total once the tourney is over
    EXPECT_EQ(GameList.highScoreCount, 1);
    EXPECT_EQ(GameList.highScores[0], (HIGH_SCORE_ENTRY{"Player", 7}));
    EXPECT_EQ(ReadAll(GAME_LIST::FILE_NAME), ListBytes(GameList));
    for (const char *item : {"StartTourney1", "mnEditTourney", "mnChoose", "mnDeal"})
        EXPECT_TRUE(form->Item(item)->isVisible()) << item;
    for (const char *item : {"mnPlayNextGame", "mnEndTourney"})
        EXPECT_FALSE(form->Item(item)->isVisible()) << item;
}

TEST_F(ChooseAndTourney, ATourneyPassesOverAGameThatFailsToLoad)
{
    Start();
    WriteGame("b.tsl", "Beta");
    GameList.games.push_back({"Alpha", "gone.tsl", true});
    GameList.games.push_back({"Beta", "b.tsl", true});
    GameList.games.push_back({"Gamma", "gone-too.tsl", true});
    Trigger("StartTourney1");
    // Alpha cannot be opened: one message, no stop, and the tourney goes on with Beta at a total
    // of 0.
    EXPECT_EQ(Captions(), std::vector<std::string>{"Can't Open Save File"});
    ASSERT_TRUE(form->CurrentGame);
    EXPECT_EQ(form->CurrentGame->description, "Beta");
    EXPECT_EQ(form->windowTitle(), "Beta (0,0)");

    // The last one fails too: the tourney ends with its total, and the game just played stays
    // on the board, under High Scores and after it.
    messages.messages.clear();
    Score(2);
    form->FullRedraw();
    const SOLITAIRE_GAME *beta = form->CurrentGame.get();
    const std::vector<std::string> piles = PileCodes();
    const QImage board = BoardPicture();
    const SOLITAIRE_GAME *underHighScores = nullptr;
    bool boardUnderHighScores = false;
    WhenModal([&](QWidget *modal) {
        // Looked at from inside the dialog's loop, since a board emptied for the dialog and
        // restored afterwards would pass the checks made once it has closed.
        underHighScores = form->CurrentGame.get();
        boardUnderHighScores = BoardPicture() == board;
        static_cast<QDialog *>(modal)->accept();
    });
    Trigger("mnPlayNextGame");
    EXPECT_EQ(Captions(), std::vector<std::string>{"Can't Open Save File"});
    EXPECT_EQ(underHighScores, beta);
    EXPECT_TRUE(boardUnderHighScores);
    ASSERT_EQ(form->CurrentGame.get(), beta);
    EXPECT_EQ(PileCodes(), piles);
    EXPECT_TRUE(BoardPicture() == board);
    EXPECT_EQ(form->windowTitle(), "Beta (2)");
    EXPECT_FALSE(form->TourneyActive);
    // The dialog was accepted without touching the name, so the entry carries the default one. The
    // total is the 2 cards on Beta; the two games that failed to load add nothing.
    EXPECT_EQ(GameList.highScores[0], (HIGH_SCORE_ENTRY{"anonymous", 2}));
}

TEST_F(ChooseAndTourney, ATourneyWithoutGamesEndsAtOnceAndEndTourneyEntersNothing)
{
    Start();
    TwoGames();
    QString scoreLabel;
    // With no game marked, starting the tourney leads straight to High Scores, so the dialog must
    // be expected already here. The total of 0 still enters, because the table has free places.
    WhenModal([&](QWidget *modal) {
        scoreLabel = static_cast<THighScoreForm *>(modal)->Label1->text();
        static_cast<QDialog *>(modal)->accept();
    });
    Trigger("StartTourney1");
    EXPECT_EQ(scoreLabel, "Your Score:0");
    EXPECT_FALSE(form->TourneyActive);
    EXPECT_EQ(GameList.highScoreCount, 1);
    EXPECT_EQ(GameList.highScores[0], (HIGH_SCORE_ENTRY{"anonymous", 0}));

    GameList.games[1].inTourney = true;
    // Removed so that its absence after End Tourney shows that nothing was written.
    QFile::remove(GAME_LIST::FILE_NAME);
    Trigger("StartTourney1");
    Score(5);
    // No dialog action is queued, as End Tourney is to close the tourney without High Scores. The
    // 5 on the board is not added to the total either, which is still 0 at the end.
    Trigger("mnEndTourney");
    EXPECT_FALSE(form->TourneyActive);
    EXPECT_EQ(form->CurrentGame->description, "Beta"); // the game stays
    EXPECT_EQ(form->windowTitle(), "Beta (5)");
    EXPECT_EQ(GameList.highScoreCount, 1);
    EXPECT_FALSE(QFile::exists(GAME_LIST::FILE_NAME));
    EXPECT_TRUE(form->Item("StartTourney1")->isVisible());
    Trigger("mnPlayNextGame"); // only during a tourney
    EXPECT_EQ(form->CurrentGame->description, "Beta");
    EXPECT_EQ(form->TourneyTotal, 0);
}

TEST_F(ChooseAndTourney, HighScoresEnterATotalBelowEqualOnes)
{
    Start();
    struct CASE {
        const char *name;
        std::vector<int> table;
        int score;
        std::vector<int> after; // empty: nothing entered, nothing written
        int position;
    } cases[] = {
        {"empty table", {}, 0, {0}, 0},
        {"equal totals", {50, 40, 40, 10}, 40, {50, 40, 40, 40, 10}, 3},
        {"above the first", {50, 40}, 60, {60, 50, 40}, 0},
        {"full table", {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, 55, {100, 90, 80, 70, 60, 55, 50, 40, 30, 20}, 5},
        {"full, equal to the last", {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, 10, {}, -1},
        {"full, below the last", {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, 5, {}, -1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(GAME_LIST::FILE_NAME);
        GAME_LIST list;
        // The names carry the old position, so the entry just above the new one can be recognised.
        // With {50, 40, 40, 10} and a new 40 the position is 3 and the entry above it must still
        // be "p2": the newcomer goes below its equals.
        for (std::size_t i = 0; i < c.table.size(); ++i)
            list.highScores[i] = {"p" + std::to_string(i), c.table[i]};
        list.highScoreCount = int(c.table.size());
        WhenModal([](QWidget *modal) {
            auto *d = static_cast<THighScoreForm *>(modal);
            d->CaptionedEdit1->SetText("New");
            d->OKButton1->click();
        });
        // Works on the table passed in, here a local one, and the file written below matches that
        // list, not GameList. The call returns once the queued action has pressed OK.
        HighScoreForm->ShowHighScores(&list, c.score);
        EXPECT_EQ(HighScoreForm->playerName, "New"); // kept whether entered or not
        // The cases that enter nothing leave the loop here, which also keeps their position of -1
        // from being used as an index.
        if (c.after.empty()) {
            EXPECT_EQ(list.highScoreCount, int(c.table.size()));
            EXPECT_FALSE(QFile::exists(GAME_LIST::FILE_NAME));
            continue;
        }
        std::vector<int> scores;
        for (int i = 0; i < list.highScoreCount; ++i)
            scores.push_back(list.highScores[i].score);
        // In the full table, 55 goes in at position 5 and pushes the lowest score, 10, off the
        // end, so the size stays at ten.
        EXPECT_EQ(scores, c.after);
        EXPECT_EQ(list.highScores[c.position].name, "New");
        if (c.position > 0) {
            EXPECT_EQ(list.highScores[c.position - 1].name, "p" + std::to_string(c.position - 1));
        }
        EXPECT_EQ(ReadAll(GAME_LIST::FILE_NAME), ListBytes(list));
    }
}

TEST_F(ChooseAndTourney, HighScoresFromTheMenuShowTheTableAndEnterNothing)
{
    Start();
    GameList.highScoreCount = 2;
    GameList.highScores[0] = {"anonymous", 120};
    GameList.highScores[1] = {"Bob", 7};
    // A leftover past the count of 2. It must not be shown, even though its 99 would rank above
    // Bob's 7.
    GameList.highScores[2] = {"unused", 99};
    QStringList lines;
    QString label;
    WhenModal([&](QWidget *modal) {
        auto *d = static_cast<THighScoreForm *>(modal);
        lines = Lines(d->ListBox1);
        label = d->Label1->text();
        EXPECT_EQ(d->CaptionedEdit1->Text(), "anonymous");
        d->CaptionedEdit1->SetText("Carol");
        d->OKButton1->click();
    });
    Trigger("mnHighScores");
    EXPECT_EQ(lines, QStringList({"1. 120  anonymous", "2. 7  Bob"}));
    EXPECT_EQ(label, "");
    EXPECT_EQ(GameList.highScoreCount, 2);
    EXPECT_FALSE(QFile::exists(GAME_LIST::FILE_NAME));

    QString shownName;
    WhenModal([&](QWidget *modal) {
        shownName = static_cast<THighScoreForm *>(modal)->CaptionedEdit1->Text();
        static_cast<QDialog *>(modal)->accept();
    });
    // The first visit entered nothing in the table, yet the name typed there is offered again: it
    // belongs to the dialog and not to an entry.
    Trigger("mnHighScores");
    EXPECT_EQ(shownName, "Carol"); // remembered for the run
}

TEST_F(ChooseAndTourney, AHighScoreNameTheListCannotHoldIsRefusedAndTheDialogStaysOpen)
{
    Start();
    QFile::remove(GAME_LIST::FILE_NAME);
    GAME_LIST list;
    const struct {
        const char *how;
        std::function<void(THighScoreForm &)> close;
    } closes[] = {
        {"OK", [](THighScoreForm &d) { d.OKButton1->click(); }},
        {"Escape", [](THighScoreForm &d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"window closed", [](THighScoreForm &d) { d.close(); }},
    };
    std::vector<bool> stayedOpen;
    WhenModal([&](QWidget *modal) {
        auto *d = static_cast<THighScoreForm *>(modal);
        // The ë is U+00EB and fits in Latin-1, while the Ł, U+0141, lies above U+00FF and does
        // not. The message must name just the character at fault.
        d->CaptionedEdit1->SetText(QStringLiteral("Zo\u00eb \u0141"));
        for (const auto &c : closes) {
            c.close(*d);
            // Recorded for each way of closing. A refused close leaves the dialog visible, so the
            // next way can be tried on the same dialog.
            stayedOpen.push_back(d->isVisible());
        }
        EXPECT_FALSE(QFile::exists(GAME_LIST::FILE_NAME)); // nothing entered yet
        // Without the Ł the name can be stored. This OK is what finally ends the dialog and lets
        // ShowHighScores return.
        d->CaptionedEdit1->SetText(QStringLiteral("Zo\u00eb"));
        d->OKButton1->click();
    });
    HighScoreForm->ShowHighScores(&list, 30);
    EXPECT_EQ(stayedOpen, std::vector<bool>(std::size(closes), true));
    // One refusal for each attempt and none for the final OK.
    ASSERT_EQ(messages.messages.size(), std::size(closes));
    for (const auto &m : messages.messages)
        EXPECT_EQ(m.text, "Your Name: the character \"\xC5\x81\" cannot be stored (only Latin-1 characters can)");
    // Kept in the list's own form, one byte per character: the ë is the single byte EB here, not
    // the two bytes of UTF-8.
    EXPECT_EQ(HighScoreForm->playerName, "Zo\xeb");
    ASSERT_EQ(list.highScoreCount, 1);
    EXPECT_EQ(list.highScores[0].name, "Zo\xeb");
    EXPECT_EQ(ReadAll(GAME_LIST::FILE_NAME), ListBytes(list));
}

TEST_F(ChooseAndTourney, EditTourneyMovesGamesEachWay)
{
    Start();
    // These files need not exist: the dialog is expected to move entries by their marks alone.
    GameList.games.push_back({"A", "a.tsl", true});
    GameList.games.push_back({"B", "b.tsl", false});
    GameList.games.push_back({"C", "c.tsl", true});
    GameList.games.push_back({"D", "d.tsl", false});
    GameList.highScoreCount = 2;
    GameList.highScores[0] = {"Ann", 50};
    GameList.highScores[1] = {"Bob", 40};

    // OK without a change: nothing written, the table stays.
    WhenModal([](QWidget *modal) {
        auto *d = static_cast<TEditTourneyForm *>(modal);
        EXPECT_EQ(Lines(d->ListBox1), QStringList({"A", "C"}));
        EXPECT_EQ(Lines(d->ListBox2), QStringList({"B", "D"}));
        d->Button1->click(); // no line selected: nothing
        d->Button2->click();
        d->OKButton1->click();
    });
    Trigger("mnEditTourney");
    EXPECT_FALSE(QFile::exists(GAME_LIST::FILE_NAME));
    EXPECT_EQ(GameList.highScoreCount, 2);

    WhenModal([](QWidget *modal) {
        auto *d = static_cast<TEditTourneyForm *>(modal);
        d->ListBox1->setCurrentRow(1); // C goes out
        d->Button1->click();
        EXPECT_EQ(Lines(d->ListBox1), QStringList({"A"}));
        EXPECT_EQ(Lines(d->ListBox2), QStringList({"B", "C", "D"}));
        d->ListBox2->setCurrentRow(2); // D comes in
        d->Button2->click();
        EXPECT_EQ(Lines(d->ListBox1), QStringList({"A", "D"}));
        EXPECT_EQ(Lines(d->ListBox2), QStringList({"B", "C"}));
        d->OKButton1->click();
    });
    Trigger("mnEditTourney");
    std::vector<bool> marks;
    for (const FILE_DESCRIPTOR &e : GameList.games)
        marks.push_back(e.inTourney);
    EXPECT_EQ(marks, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(GameList.highScoreCount, 0); // the table is emptied, the scores stay
    // The name is cleared and the 50 stays in its slot. Unused slots are written as well, so the
    // comparison with the file below depends on this detail.
    EXPECT_EQ(GameList.highScores[0], (HIGH_SCORE_ENTRY{"", 50}));
    EXPECT_EQ(ReadAll(GAME_LIST::FILE_NAME), ListBytes(GameList));
}

// A list that cannot be written keeps the old file, and every command that writes it says so
// once, naming the file.
TEST_F(ChooseAndTourney, EveryCommandThatCannotWriteTheListSaysSoOnce)
{
    Start();
    TwoGames();
    WriteGame("c.tsl", "Gamma");
    WriteGame("d.tsl", "Delta");
    const std::string old = "the old list, kept byte for byte";
    // The old list and the game files are written before the limit below comes into force, as it
    // would hit the writes of the test itself too.
    WriteAll(GAME_LIST::FILE_NAME, old);
    ChooseGameForm->chooseGameFile = [] { return QDir::current().absoluteFilePath("c.tsl"); };
    // Selects a line, presses the button given as a pointer to member, and closes the dialog. A
    // line of -1 means no selection, for the two commands that need none. Both values are copied
    // into the inner lambda.
    const auto onLine = [this](int line, QPushButton *TChooseGameForm::*button) {
        Choose([=](TChooseGameForm *d) {
            d->ListBox1->setCurrentRow(line);
            (d->*button)->click();
            d->CancelButton1->click();
        });
    };
    // The commands run in this order on one list, and their changes add up in memory. The adding
    // ones come first: with the two starting games alone, two removals would leave Edit Tourney
    // nothing to move, and without a change it writes nothing.
    const struct {
        const char *name;
        std::function<void()> command;
    } commands[] = {
        {"Add Game To List", [&] { onLine(-1, &TChooseGameForm::Button1); }},
        {"Add All Games From DIR", [&] { onLine(-1, &TChooseGameForm::Button2); }},
        {"Remove Game From List", [&] { onLine(0, &TChooseGameForm::Button3); }},
        {"Remove Game From DIR", [&] { onLine(0, &TChooseGameForm::Button4); }},
        {"Edit Tourney",
         [&] {
             WhenModal([](QWidget *modal) {
                 auto *d = static_cast<TEditTourneyForm *>(modal);
                 d->ListBox2->setCurrentRow(0);
                 d->Button2->click();
                 d->OKButton1->click();
             });
             Trigger("mnEditTourney");
         }},
        {"a high score",
         [&] {
             WhenModal([](QWidget *modal) { static_cast<THighScoreForm *>(modal)->OKButton1->click(); });
             HighScoreForm->ShowHighScores(&GameList, 10);
         }},
    };
    // Makes writing the list fail as on a full disk. It relies on IgnoreFileSizeSignal in the test
    // program's main: otherwise the signal would end the whole process at the first write past the
    // limit.
    FILE_SIZE_LIMIT limit(8);
    ASSERT_TRUE(limit.Active());
    for (const auto &c : commands) {
        SCOPED_TRACE(c.name);
        // Cleared for each command, so "once" is checked command by command and not over the whole
        // run.
        messages.messages.clear();
        c.command();
        EXPECT_EQ(Unwritten(), std::vector<std::string>{GAME_LIST::FILE_NAME});
        EXPECT_EQ(ReadAll(GAME_LIST::FILE_NAME), old);
    }
    EXPECT_EQ(GameList.highScoreCount, 1); // the changes themselves are made
}

// A list that was not read whole is kept as "gamelist.dat.bak" before the first change writes
// over it, and the player is told once; later changes write the list alone.
TEST_F(ChooseAndTourney, ADamagedListIsKeptBeforeTheFirstChange)
{
    TwoGames();
    GameList.highScoreCount = 1;
    GameList.highScores[0] = {"Ann", 12};
    const std::string whole = ListBytes(GameList);
    const std::string damaged = whole.substr(0, whole.size() - 20); // cut in the high scores
    WriteAll(GAME_LIST::FILE_NAME, damaged);
    // Emptied before Start, so the two games found afterwards can only have come from the damaged
    // file.
    GameList = GAME_LIST();
    Start();
    EXPECT_EQ(GameList.games.Count(), 2); // read as far as it goes
    EXPECT_TRUE(messages.messages.empty());
    Choose([](TChooseGameForm *d) {
        d->ListBox1->setCurrentRow(0);
        d->Button3->click();
        d->CancelButton1->click();
    });
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "Damaged game list");
    EXPECT_EQ(messages.messages[0].text, "gamelist.dat is kept as gamelist.dat.bak");
    // The copy holds the bytes of the damaged file as they were, not the part of it that could be
    // read.
    EXPECT_EQ(ReadAll("gamelist.dat.bak"), damaged);
    EXPECT_EQ(ReadAll(GAME_LIST::FILE_NAME), ListBytes(GameList));

    messages.messages.clear();
    Choose([](TChooseGameForm *d) {
        d->ListBox1->setCurrentRow(0);
        d->Button3->click();
        d->CancelButton1->click();
    });
    EXPECT_TRUE(messages.messages.empty());
    // A second copy would have replaced the damaged bytes with the list written by the first
    // removal. That they are still here shows that the copy is made once.
    EXPECT_EQ(ReadAll("gamelist.dat.bak"), damaged);
    EXPECT_EQ(ReadAll(GAME_LIST::FILE_NAME), ListBytes(GameList));
}
