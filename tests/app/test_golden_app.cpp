// What the windows and dialogs leave on disk, against references recorded from the program
// (tests/fixtures/golden; golden.h says how they are recorded): the settings file after a
// session of Preferences and the Options menu, the game list, and the game file of piles of every
// kind after every control of the pile dialog was changed through its widgets.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

#include "app/editobject.h"
#include "app/editsequence.h"
#include "app/forms.h"
#include "app/game_list.h"
#include "app/mainscreen.h"
#include "app/options_form.h"
#include "controls/dialog_buttons.h"
#include "controls/item_pickers.h"
#include "controls/plain_controls.h"
#include "engine/binary_file.h"
#include "engine/options.h"
#include "engine/solitaire_game.h"
#include "golden.h"
#include "modal.h"
#include "picture_env.h"
#include "pile_kinds.h"
#include "tab_pages.h"
#include "platform/messages.h"
#include "platform/profile.h"

namespace {

std::string Slurp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing " + path.toStdString() + ">";
    return file.readAll().toStdString();
}

void Spill(const QString &path, const std::string &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes.data(), qint64(bytes.size()));
}

std::string GameBytes(const SOLITAIRE_GAME &game)
{
    BINARY_FILE file;
    game.Write(file);
    return file.Written();
}

} // namespace

TEST(GoldenSettings, TheSettingsFileAfterPreferencesAndTheOptionsMenu)
{
    PICTURE_ENV env;
    RECORDING_MESSAGE_SINK messages;
    const OPTIONS saved = Options;
    Options = OPTIONS();
    // The player's own lines, and values of their own, stay where they are.
    Spill(SETTINGS_FILE_NAME, "; my settings\r\n[MyTools]\r\nEditor=vi\r\n[OPTIONS]\r\nBACKGROUND.RED=10\r\n"
                              "[OBJECT.DRAW]\r\nSIZE=3\r\n");
    TForm1 *form = CreateForms();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));

    WhenModal([](QWidget *modal) {
        auto *f = qobject_cast<TPreferencesForm *>(modal);
        ASSERT_NE(f, nullptr);
        f->PageControl1->setCurrentWidget(f->CardBackSheet);
        f->CardBackRightButton->click();
        f->PageControl1->setCurrentWidget(f->CardSizeSheet);
        f->ScaleEdit->setText(QStringLiteral("150"));
        f->ChopCheckBox->click();
        f->PageControl1->setCurrentWidget(f->ObjectDisplayTabSheet);
        f->ShowNameCheckBox->click();
        f->ShowBoxCheckBox->click();
        f->ObjectColorComboBox->setCurrentIndex(OBJECT_COLOR_MATCH_BACKGROUND);
        WhenModal([](QWidget *colors) {
            auto *dialog = qobject_cast<QColorDialog *>(colors);
            ASSERT_NE(dialog, nullptr);
            dialog->setCurrentColor(QColor(0, 100, 20));
            dialog->accept();
        });
        f->BackgroundColorButton->click();
        f->PageControl1->setCurrentWidget(f->GamePlaySheet);
        f->DealGameCheckBox->click();
        f->Button1->click();
    });
    form->Item("mnPreferences")->trigger();
    form->Item("mnSelectsPile")->trigger();
    form->Item("mnSize800x640")->trigger();
    delete form; // the window's place and size are written as it goes
    EXPECT_TRUE(messages.messages.empty());
    ExpectGoldenBytes("tessel.ini", Slurp(SETTINGS_FILE_NAME));
    Options = saved;
}

TEST(GoldenGameList, AListOfGamesWithATourneyAndHighScores)
{
    QTemporaryDir dir;
    const QString oldDir = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const char *name : {"klondike.tsl", "freecell.tsl", "canfield.tsl", "pyramid.tsl"})
        ASSERT_TRUE(QFile::copy(QString(CARDWRIGHT_GAMES_DIR) + "/" + name, name)) << name;
    GAME_LIST list;
    list.ScanForGames();
    ASSERT_EQ(list.games.Count(), 4);
    list.games.push_back({"Sp\xE9" "cial", "games/special.tsl", true});
    list.games[0].inTourney = true;
    list.games[2].inTourney = true;
    list.highScoreCount = 3;
    list.highScores[0] = {"Ann", 152};
    list.highScores[1] = {"Bj\xF6rn", 40};
    list.highScores[2] = {"Cy", -3};
    list.highScores[9] = {"", 7}; // an unused record keeps its score
    RECORDING_MESSAGE_SINK messages;
    EXPECT_TRUE(list.Save());
    ExpectGoldenBytes("gamelist.dat", Slurp(GAME_LIST::FILE_NAME));
    QDir::setCurrent(oldDir);
}

namespace {

// Sets every enabled control of the page that the player can change to another value, in the
// page's tab order: a check box toggled, the first radio button of a group that is not chosen
// picked, a list's next item picked (the first after the last), a number field's number raised by
// one. Returns the names of the controls changed.
QStringList ChangeEveryControl(QWidget *page)
{
    QStringList changed;
    std::set<QWidget *> groupsPicked;
    std::set<QWidget *> met;
    for (QWidget *w = page->nextInFocusChain(); w != page && !met.count(w); w = w->nextInFocusChain()) {
        met.insert(w);
        if (!page->isAncestorOf(w) || !w->isVisibleTo(page) || !w->isEnabled())
            continue;
        if (auto *radio = qobject_cast<QRadioButton *>(w)) {
            if (radio->isChecked() || groupsPicked.count(radio->parentWidget()))
                continue;
            groupsPicked.insert(radio->parentWidget());
            radio->click();
        } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
            check->click();
        } else if (auto *box = qobject_cast<QComboBox *>(w)) {
            if (box->count() == 0)
                continue;
            const int next = (box->currentIndex() + 1) % box->count();
            box->setCurrentIndex(next);
            emit box->activated(next);
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            bool number = false;
            const int value = edit->text().toInt(&number);
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, QString::number(number ? value + 1 : 1));
        } else {
            continue;
        }
        changed << w->objectName();
    }
    return changed;
}

struct GoldenPileDialog : ::testing::Test {
    RECORDING_MESSAGE_SINK messages;
    SOLITAIRE_GAME game;
    TEditObjectForm form;
    TEditSequenceForm sequenceForm;

    void SetUp() override
    {
        EditSequenceForm = &sequenceForm;
        game.deck.SetSuits(5);
        int x = 10;
        for (const KIND_CASE &k : PileKinds()) {
            game.AddObject(VariedPile(k, x, 20));
            x += 90;
        }
    }
    void TearDown() override { EditSequenceForm = nullptr; }

    // Opens the dialog on the pile, runs the action on it and presses OK.
    void EditOK(SOLITAIRE_OBJECT &pile, std::function<void(TEditObjectForm &)> action)
    {
        WhenModal([this, action](QWidget *modal) {
            ASSERT_EQ(modal, &form);
            action(form);
            form.OKButton->click();
            if (form.isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                form.reject();
            }
        });
        EXPECT_TRUE(form.EditObject(&pile));
    }

    // Every control of every tab the pile shows changed, the rule lists edited with their buttons.
    void ChangeEverything(TEditObjectForm &f)
    {
        ForEachShownTab(f.PageControl1, [this, &f](QWidget *page) {
            SCOPED_TRACE(page->objectName().toStdString());
            EXPECT_FALSE(ChangeEveryControl(page).isEmpty());
            if (page == f.DealTabSheet) {
                f.DealItemsListBox->SetSelected(0);
                f.RemoveButton->click();
                f.DealItemsListBox->SetSelected(0);
                f.InsertAfterButton->click();
            } else if (page == f.DiscarderTabSheet) {
                f.DiscRulesListBox->SetSelected(0);
                f.DiscRemoveButton->click();
                WhenModal([this](QWidget *modal) {
                    ASSERT_EQ(modal, &sequenceForm);
                    EXPECT_FALSE(ChangeEveryControl(&sequenceForm).isEmpty());
                    sequenceForm.OKButton1->click();
                });
                f.DiscSequenceButton->click();
                f.DiscRulesListBox->SetSelected(0);
                f.DiscBeforeButton->click();
            }
        });
    }
};

} // namespace

TEST_F(GoldenPileDialog, OKWithNothingChangedKeepsTheGameFileBytes)
{
    const std::string before = GameBytes(game);
    for (SOLITAIRE_OBJECT *pile : game.objects) {
        SCOPED_TRACE(pile->KindName());
        EditOK(*pile, [](TEditObjectForm &) {});
        pile->RecalcSize(); // as the main window does after the dialog
    }
    EXPECT_EQ(GameBytes(game), before);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(GoldenPileDialog, EveryControlOfEveryKindChangedGivesTheRecordedGameFile)
{
    for (SOLITAIRE_OBJECT *pile : game.objects) {
        SCOPED_TRACE(pile->KindName());
        const std::string before = GameBytes(game);
        EditOK(*pile, [this](TEditObjectForm &f) { ChangeEverything(f); });
        pile->RecalcSize();
        EXPECT_NE(GameBytes(game), before);
    }
    EXPECT_TRUE(messages.messages.empty());
    ExpectGoldenBytes("pile-dialog.tsl", GameBytes(game));
}
