// Edit > Game and Options > Preferences in the main window.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/editgame.h"
#include "app/forms.h"
#include "app/mainscreen.h"
#include "app/options_form.h"
#include "classic_games.h"
#include "controls/captioned_edit.h"
#include "controls/dialog_buttons.h"
#include "full_disk.h"
#include "modal.h"
#include "picture_env.h"
#include "platform/messages.h"
#include "platform/profile.h"

namespace {

// Each test gets a fresh fixture. The form is deleted in TearDown, while env still lives, so the
// card pictures and the working directory outlast the window that draws from them.
struct SettingsMenus : ::testing::Test {
    PICTURE_ENV env;
    RECORDING_MESSAGE_SINK messages;
    // Copied while the fixture is constructed, before SetUp replaces the global Options with
    // defaults, so TearDown can put back what was there.
    OPTIONS saved = Options;
    TForm1 *form = nullptr;

    void SetUp() override
    {
        Options = OPTIONS();
        form = CreateForms();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void TearDown() override
    {
        delete form;
        Options = saved;
    }
    void Trigger(const char *item) { form->Item(item)->trigger(); }
    // Call this before the Trigger that opens the dialog. The ASSERT inside ends only the lambda:
    // with a dialog of another class the test fails and the action is skipped.
    template <class DIALOG>
    void WhenShown(std::function<void(DIALOG &)> action)
    {
        WhenModal([action](QWidget *modal) {
            auto *dialog = qobject_cast<DIALOG *>(modal);
            ASSERT_NE(dialog, nullptr);
            action(*dialog);
        });
    }
    // A Klondike board whose stock holds face-down cards.
    STOCK *PlayKlondike(KLONDIKE &k)
    {
        form->CurrentGame = std::make_unique<SOLITAIRE_GAME>();
        // Piles move front first, so they keep their order in the form's game. Pointers such as
        // k.stock go on naming the same piles, now held by CurrentGame, while k.game ends up
        // empty.
        while (!k.game.objects.empty())
            form->CurrentGame->AddObject(k.game.objects.Release(k.game.objects.front()));
        k.stock->cards = Cards("ac kd");
        form->FullRedraw();
        return k.stock;
    }
    QImage BoardAt(const SOLITAIRE_OBJECT *pile) const
    {
        // The copied size is the unscaled card size, so this matches a whole card only while the
        // scale is 100 percent.
        return form->BoardCanvas.copy(pile->location.scaledX, pile->location.scaledY, CARD_WIDTH, CARD_HEIGHT);
    }
    // QImage compares unequal when formats differ, so the back is brought to RGB32 before it is
    // held against the board.
    static QImage CurrentBack() { return CardBacks.GetBitmap().convertToFormat(QImage::Format_RGB32); }
};

} // namespace

TEST_F(SettingsMenus, EditGameStoresOnOKAndTheCaptionFollows)
{
    Trigger("mnEditMode");
    ASSERT_TRUE(form->CurrentGame);
    WhenShown<TEditGameForm>([](TEditGameForm &f) {
        f.CaptionedEdit1->SetText(QStringLiteral("Spider"));
        f.OKButton1->click();
    });
    Trigger("Game1");
    EXPECT_EQ(form->CurrentGame->description, "Spider");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Spider (0)"));

    // The second round types another name and cancels, so the name from the first round must still
    // be in both the game and the caption.
    WhenShown<TEditGameForm>([](TEditGameForm &f) {
        f.CaptionedEdit1->SetText(QStringLiteral("Klondike"));
        f.CancelButton1->click();
    });
    Trigger("Game1");
    EXPECT_EQ(form->CurrentGame->description, "Spider");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Spider (0)"));
}

TEST_F(SettingsMenus, PreferencesOKScalesEveryPileAndRedrawsTheBoard)
{
    KLONDIKE k;
    STOCK *stock = PlayKlondike(k);
    WhenShown<TPreferencesForm>([](TPreferencesForm &f) {
        f.ScaleEdit->setText(QStringLiteral("150"));
        f.Button1->click();
    });
    Trigger("mnPreferences");
    EXPECT_EQ(Options.scalePercent, 150);
    // The stock lies at x = 10, and 10 * 150 / 100 = 15. The last tableau lies at 10 + 80 * 6 =
    // 490, which becomes 735.
    EXPECT_EQ(stock->location.scaledX, 15);
    EXPECT_EQ(k.tableaus[6]->location.scaledX, (10 + 80 * 6) * 3 / 2);
    // The board shows the card at its new size: 106 pixels wide from the pile's corner.
    const QImage row = form->BoardCanvas.copy(stock->location.scaledX, stock->location.scaledY + 50, 110, 1);
    // Column 100 is inside the card. Column 108 is board x = 15 + 108 = 123, past the card but
    // before the waste, which starts at 90 * 3 / 2 = 135.
    EXPECT_NE(row.pixel(100, 0), ToQColor(Options.backgroundColor).rgb());
    EXPECT_EQ(row.pixel(108, 0), ToQColor(Options.backgroundColor).rgb());
}

TEST_F(SettingsMenus, AStepThenCANCELShowsTheNewBackOnTheBoardAndKeepsTheOldInTheFile)
{
    KLONDIKE k;
    STOCK *stock = PlayKlondike(k);
    ASSERT_EQ(BoardAt(stock), CurrentBack());
    const int before = CardBacks.index;
    WhenShown<TPreferencesForm>([](TPreferencesForm &f) {
        f.CardBackRightButton->click();
        f.Button2->click();
    });
    Trigger("mnPreferences");
    // The step acts on the shared CardBacks at once and CANCEL does not take it back; only the
    // settings key stays unwritten.
    EXPECT_EQ(CardBacks.index, before + 1);
    EXPECT_EQ(BoardAt(stock), CurrentBack());
    EXPECT_FALSE(SettingsFile().HasKey("OPTIONS", "CARDBACK.BITMAP"));
}

// Settings that cannot be written keep the old file, and every command that writes them says so
// once, naming the file: Preferences OK (a dozen keys), a Left Button item and the exit.
TEST_F(SettingsMenus, SettingsThatCannotBeWrittenAreReportedOncePerCommand)
{
    const std::string old = "[SCREEN]\nSCALE=100\n";
    {
        QFile f(SETTINGS_FILE_NAME);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old.data(), qint64(old.size()));
    }
    const struct {
        const char *name;
        std::function<void()> command;
    } commands[] = {
        {"Preferences OK",
         [&] {
             WhenShown<TPreferencesForm>([](TPreferencesForm &d) {
                 d.ScaleEdit->setText("150");
                 d.ChopCheckBox->setChecked(true);
                 d.Button1->click();
             });
             Trigger("mnPreferences");
         }},
        {"Selects Pile", [&] { Trigger("mnSelectsPile"); }},
        {"the exit", [&] { form->close(); }},
    };
    FILE_SIZE_LIMIT limit(8);
    ASSERT_TRUE(limit.Active());
    for (const auto &c : commands) {
        SCOPED_TRACE(c.name);
        messages.messages.clear();
        c.command();
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].caption, "Can't Write File");
        EXPECT_EQ(messages.messages[0].text, SETTINGS_FILE_NAME);
        EXPECT_EQ(ReadBytes(SETTINGS_FILE_NAME), old);
    }
    EXPECT_EQ(Options.scalePercent, 150); // the changes themselves are made
    EXPECT_FALSE(Options.leftButtonSelectsCard);
}

// A command that changes several keys writes them in one replacement of the file: under a
// file-size limit that lets the command's first key fit but not all of them, the file stays
// byte for byte as it was, and the command says so once.
TEST_F(SettingsMenus, ACommandWhoseKeysDoNotAllFitWritesNoneOfThem)
{
    // None of the commands' keys is in it yet, so that each key written makes the file longer.
    const std::string old = "[OTHER]\nKEY=1\n";
    const struct {
        const char *name;
        const char *firstKey; // in "SCREEN", the key the command writes first
        std::function<std::string()> firstValue;
        std::function<void()> command;
    } commands[] = {
        {"Preferences OK", "SCALE", [] { return std::string("150"); },
         [&] {
             WhenShown<TPreferencesForm>([](TPreferencesForm &d) {
                 d.ScaleEdit->setText("150");
                 d.ShowNameCheckBox->setChecked(false);
                 QTest::mouseClick(d.Button1, Qt::LeftButton);
             });
             Trigger("mnPreferences");
         }},
        {"the exit", "XPOS", [&] { return std::to_string(form->frameGeometry().x()); }, [&] { form->close(); }},
    };
    for (const auto &c : commands) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteBytes(SETTINGS_FILE_NAME, old));
        // The file with the first key written, and only that.
        ASSERT_TRUE(WriteBytes("first.ini", old));
        PROFILE first(QStringLiteral("first.ini"));
        ASSERT_TRUE(first.WriteString("SCREEN", c.firstKey, c.firstValue()));
        const std::string firstOnly = ReadBytes("first.ini");
        messages.messages.clear();
        {
            FILE_SIZE_LIMIT limit(firstOnly.size());
            ASSERT_TRUE(limit.Active());
            c.command();
        }
        EXPECT_EQ(ReadBytes(SETTINGS_FILE_NAME), old);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].caption, "Can't Write File");
        EXPECT_EQ(messages.messages[0].text, SETTINGS_FILE_NAME);
    }
    EXPECT_EQ(Options.scalePercent, 150); // the changes themselves are made
    EXPECT_FALSE(Options.showName);
}
