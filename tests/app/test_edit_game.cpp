/*
 * Runs the game-settings dialog modally and checks what it shows and what it leaves in a
 * SOLITAIRE_GAME. Each run goes through EditWith, which registers an action with WhenModal and
 * then enters EditGame; the action reads or fills the fields and has to close the dialog itself.
 * Afterwards the test looks at the returned bool, the game's fields and the messages caught by a
 * RECORDING_MESSAGE_SINK. Several tests reuse one form for many games, so stale field contents
 * would show up as failures.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/editgame.h"
#include "app/field_layout.h"
#include "controls/captioned_edit.h"
#include "controls/dialog_buttons.h"
#include "controls/plain_controls.h"
#include "engine/solitaire_game.h"
#include "modal.h"
#include "platform/messages.h"

namespace {

TEditGameForm &Form(QWidget *modal)
{
    auto *form = qobject_cast<TEditGameForm *>(modal);
    EXPECT_NE(form, nullptr);
    return *form;
}

// The action is registered before EditGame is called, because EditGame does not return while the
// dialog is open. An action that leaves the dialog open would therefore hang the test: each one
// must end with an accepted OK or Enter, or a cancel. The result is EditGame's own, true when the
// edit was accepted.
bool EditWith(TEditGameForm &form, SOLITAIRE_GAME &game, std::function<void(TEditGameForm &)> action)
{
    WhenModal([action](QWidget *modal) { action(Form(modal)); });
    return form.EditGame(game);
}

// The settings the dialog edits, for comparing whole games.
struct GAME_SETTINGS {
    // Member order matters: SettingsOf and the expected value in the OK and Cancel test both fill
    // this struct by position.
    std::string description, fileName, rulesHelpEntry, rulesHelpFile;
    int numberOfDecks, numberOfSuits;
    bool standardDeck, allCardsToWin;
    int cardsToWin;
    // The modified flag is compared too, so a cancelled edit that touched it would be noticed.
    bool mustPlayFromStock, modified;
    bool operator==(const GAME_SETTINGS &) const = default;
};

// Copies the values out, so a snapshot taken before the dialog runs stays unchanged while the game
// is edited.
GAME_SETTINGS SettingsOf(const SOLITAIRE_GAME &g)
{
    return {g.description,
            g.fileName,
            g.rulesHelpEntry,
            g.rulesHelpFile,
            g.deck.numberOfDecks,
            g.deck.numberOfSuits,
            g.deck.standardDeck,
            g.allCardsToWin,
            g.cardsToWin,
            g.mustPlayFromStock,
            g.modified};
}

// Gives every editable field a value other than the one a new game shows, for instance decks 1 to
// 2 and combo index 0 to 1. A field that OK fails to store, or that Cancel stores by mistake, then
// makes the comparison differ.
void ChangeEveryField(TEditGameForm &f)
{
    // The byte E9 is Latin-1 for e acute. The same single byte is expected in the stored
    // description.
    f.CaptionedEdit1->SetText(QString::fromLatin1("Caf\xe9 Patience"));
    f.CaptionedEdit2->SetText(QStringLiteral("cafe.tsl"));
    f.CaptionedEdit3->SetText(QStringLiteral("Cafe"));
    f.CaptionedEdit4->SetText(QStringLiteral("CAFE.HLP"));
    f.CaptionedIntegerEdit1->SetText(QStringLiteral("2"));
    // Index 1 is the five suit deck, which is stored as numberOfSuits 5 with standardDeck false.
    f.ComboBox1->setCurrentIndex(1);
    f.BoolCheckBox1->setChecked(false);
    f.CaptionedIntegerEdit2->SetText(QStringLiteral("90"));
    f.MustStockCheckBox->setChecked(true);
}

} // namespace

TEST(EditGameForm, AsDesigned)
{
    TEditGameForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Edit Game"));
    EXPECT_EQ(form.size(), QSize(330, 388));
    const struct {
        TCaptionedEdit *edit;
        const char *name, *caption;
        int split;
    } edits[] = {{form.CaptionedEdit1, "CaptionedEdit1", "Description", 59},
                 {form.CaptionedEdit2, "CaptionedEdit2", "File Name:", 59},
                 {form.CaptionedEdit3, "CaptionedEdit3", "Rules .HLP file entry", 122},
                 {form.CaptionedEdit4, "CaptionedEdit4", "Rules .HLP file", 122},
                 {form.CaptionedIntegerEdit1, "CaptionedIntegerEdit1", "Number Decks", 75},
                 {form.CaptionedIntegerEdit2, "CaptionedIntegerEdit2", "If not all then how many", 122}};
    for (const auto &e : edits) {
        SCOPED_TRACE(e.name);
        // Looking the widget up by object name and comparing pointers proves that the member and
        // the named child are the same widget.
        EXPECT_EQ(form.findChild<TCaptionedEdit *>(e.name), e.edit);
        EXPECT_EQ(e.edit->Caption(), QString::fromLatin1(e.caption));
        // At least the designed split, and room for the whole caption in the font in use.
        EXPECT_GE(e.edit->Split(), e.split);
        EXPECT_GE(e.edit->Split(), CaptionWidth(*e.edit));
    }
    EXPECT_EQ(form.GroupBox1->title(), QStringLiteral("Help File Information"));
    EXPECT_EQ(form.GroupBox2->title(), QStringLiteral("Deck"));
    EXPECT_EQ(form.GroupBox3->title(), QStringLiteral("Win Conditions"));
    EXPECT_EQ(form.findChild<QComboBox *>("ComboBox1"), form.ComboBox1);
    // Fatal on a mismatch, since the item texts checked next assume exactly two entries.
    ASSERT_EQ(form.ComboBox1->count(), 2);
    EXPECT_EQ(form.ComboBox1->itemText(0), QStringLiteral("Standard Deck"));
    EXPECT_EQ(form.ComboBox1->itemText(1), QStringLiteral("5 Suit Deck"));
    EXPECT_EQ(form.findChild<TBoolCheckBox *>("BoolCheckBox1")->text(), QStringLiteral("All cards played"));
    EXPECT_EQ(form.findChild<TBoolCheckBox *>("MustStockCheckBox")->text(),
              QStringLiteral("Must Play From Stock Until Stock Empty"));
    EXPECT_EQ(form.findChild<TOKButton *>("OKButton1"), form.OKButton1);
    EXPECT_EQ(form.findChild<TCancelButton *>("CancelButton1"), form.CancelButton1);
}

TEST(EditGameForm, ShowsTheGameAndStoresEveryFieldOnlyOnOK)
{
    // Two ways of accepting and three of rejecting; ok is both the expected return value and the
    // choice between changed and unchanged settings.
    const struct {
        const char *how;
        std::function<void(TEditGameForm &)> close;
        bool ok;
    } cases[] = {
        {"OK", [](TEditGameForm &f) { f.OKButton1->click(); }, true},
        {"Enter", [](TEditGameForm &f) { QTest::keyClick(f.CaptionedEdit1->InnerEdit(), Qt::Key_Return); }, true},
        {"CANCEL", [](TEditGameForm &f) { f.CancelButton1->click(); }, false},
        {"Escape", [](TEditGameForm &f) { QTest::keyClick(&f, Qt::Key_Escape); }, false},
        {"window closed", [](TEditGameForm &f) { f.close(); }, false},
    };
    // One form serves all cases. After the first pass its fields hold the changed values, so the
    // second pass sees "New Game" again only if EditGame reloads every field from the game it is
    // given.
    TEditGameForm form;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        SOLITAIRE_GAME game;
        game.rulesHelpEntry = "Klondike";
        game.cardsToWin = 40;
        const GAME_SETTINGS before = SettingsOf(game);
        QStringList shown;
        // The fields are read before ChangeEveryField overwrites them, so shown holds what
        // EditGame put there.
        const bool result = EditWith(form, game, [&](TEditGameForm &f) {
            shown << f.CaptionedEdit1->Text() << f.CaptionedEdit2->Text() << f.CaptionedEdit3->Text()
                  << f.CaptionedEdit4->Text() << f.CaptionedIntegerEdit1->Text() << f.ComboBox1->currentText()
                  << QString::number(f.BoolCheckBox1->isChecked()) << f.CaptionedIntegerEdit2->Text()
                  << QString::number(f.MustStockCheckBox->isChecked());
            ChangeEveryField(f);
            c.close(f);
        });
        // The check boxes were turned into digits: "1" means all cards are needed to win, "0" that
        // playing from stock is not compulsory. The 40 is shown even though the box makes it
        // irrelevant.
        EXPECT_EQ(shown, (QStringList{"New Game", "noname.tsl", "Klondike", "", "1", "Standard Deck", "1", "40", "0"}));
        EXPECT_EQ(result, c.ok);
        if (c.ok)
            EXPECT_EQ(SettingsOf(game), (GAME_SETTINGS{"Caf\xe9 Patience", "cafe.tsl", "Cafe", "CAFE.HLP", 2, 5, false,
                                                        false, 90, true, false}));
        else
            EXPECT_EQ(SettingsOf(game), before);
    }
}

TEST(EditGameForm, AnEmptyDescriptionAndNumbersOutOfTheOrdinaryAreStored)
{
    TEditGameForm form;
    SOLITAIRE_GAME game;
    EXPECT_TRUE(EditWith(form, game, [](TEditGameForm &f) {
        f.CaptionedEdit1->SetText(QString());
        f.CaptionedIntegerEdit1->SetText(QStringLiteral("0"));
        // The leading space is deliberate: the text still counts as a whole number and is stored
        // as -3.
        f.CaptionedIntegerEdit2->SetText(QStringLiteral(" -3"));
        f.OKButton1->click();
    }));
    EXPECT_EQ(game.description, "");
    EXPECT_EQ(game.deck.numberOfDecks, 0);
    EXPECT_EQ(game.cardsToWin, -3);

    // A deck count beyond what a deal builds is stored as typed too.
    EXPECT_TRUE(EditWith(form, game, [](TEditGameForm &f) {
        // Written relative to MAX_DECKS, so the value stays just past the limit if that constant
        // changes.
        f.CaptionedIntegerEdit1->SetText(QString::number(MAX_DECKS + 1));
        f.OKButton1->click();
    }));
    EXPECT_EQ(game.deck.numberOfDecks, MAX_DECKS + 1);
}

TEST(EditGameForm, OKKeepsAStoredDeckCountAboveWhatADealBuilds)
{
    QTemporaryDir dir;
    const std::string file = QDir(dir.path()).filePath("many.tsl").toStdString();
    RECORDING_MESSAGE_SINK messages; // "File Saved"
    SOLITAIRE_GAME made;
    made.fileName = file;
    // 257 does not fit in eight bits; cut down to a byte it would come back as 1, which the later
    // checks would catch.
    made.deck.numberOfDecks = 257;
    ASSERT_TRUE(made.Save());
    SOLITAIRE_GAME game;
    ASSERT_TRUE(game.Load(file));
    TEditGameForm form;
    QString shown;
    EXPECT_TRUE(EditWith(form, game, [&](TEditGameForm &f) {
        shown = f.CaptionedIntegerEdit1->Text();
        // OK is pressed without touching the field, so the count has to survive being turned into
        // text and parsed back.
        f.OKButton1->click();
    }));
    EXPECT_EQ(shown, QStringLiteral("257"));
    EXPECT_EQ(game.deck.numberOfDecks, 257);
    // Saving and loading once more shows that the count also survives the file after the dialog
    // has handled it.
    ASSERT_TRUE(game.Save());
    SOLITAIRE_GAME again;
    ASSERT_TRUE(again.Load(file));
    EXPECT_EQ(again.deck.numberOfDecks, 257);
    // Only the deck that is dealt is bounded.
    EXPECT_EQ(again.deck.CardCount(), MAX_DECKS * 52);
}

// A number field that holds no whole number, or a text the game file cannot hold.
TEST(EditGameForm, AFieldItsFileCannotHoldKeepsTheDialogOpenAndStoresNothing)
{
    // The three bytes are the euro sign in UTF-8, the encoding the message text uses even though
    // the game's texts are Latin-1.
    const char *const notLatin1 = ": the character \"\xE2\x82\xAC\" cannot be stored (only Latin-1 characters can)";
    // Each message is only the part after the field's name; the check below puts the two together.
    // The text samples hold two characters outside Latin-1, euro and alpha, and the first one is
    // the one reported and selected.
    const struct {
        const char *field;
        std::function<TCaptionedEdit *(TEditGameForm &)> edit;
        QString text;
        std::string message;
    } fields[] = {
        {"Number Decks", [](TEditGameForm &f) { return f.CaptionedIntegerEdit1; }, "two",
         ": 'two' is not a valid integer value"},
        {"If not all then how many", [](TEditGameForm &f) { return f.CaptionedIntegerEdit2; }, "two",
         ": 'two' is not a valid integer value"},
        {"Description", [](TEditGameForm &f) { return f.CaptionedEdit1; }, QStringLiteral("Klondike \u20ac \u03b1"),
         notLatin1},
        {"Rules .HLP file entry", [](TEditGameForm &f) { return f.CaptionedEdit3; },
         QStringLiteral("Klondike \u20ac \u03b1"), notLatin1},
    };
    TEditGameForm form;
    for (const auto &field : fields) {
        SCOPED_TRACE(field.field);
        RECORDING_MESSAGE_SINK messages;
        SOLITAIRE_GAME game;
        const GAME_SETTINGS before = SettingsOf(game);
        bool stayedOpen = false;
        QString selected;
        EXPECT_FALSE(EditWith(form, game, [&](TEditGameForm &f) {
            // All other fields get valid new values first. If OK stored them before reaching the
            // bad one, the game would no longer equal its snapshot.
            ChangeEveryField(f);
            field.edit(f)->SetText(field.text);
            f.OKButton1->click();
            // Visibility and selection must be read here, after the refused OK and before Cancel
            // closes the dialog.
            stayedOpen = f.isVisible();
            selected = field.edit(f)->InnerEdit()->selectedText();
            f.CancelButton1->click();
        }));
        EXPECT_TRUE(stayedOpen);
        // The character the file cannot hold is selected in its field.
        if (field.message == notLatin1)
            EXPECT_EQ(selected, QStringLiteral("\u20ac"));
        EXPECT_EQ(SettingsOf(game), before);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, field.field + field.message);
    }

    // Mended, OK then stores.
    RECORDING_MESSAGE_SINK messages;
    SOLITAIRE_GAME game;
    EXPECT_TRUE(EditWith(form, game, [&](TEditGameForm &f) {
        f.CaptionedIntegerEdit1->SetText(QStringLiteral("x"));
        f.OKButton1->click();
        f.CaptionedIntegerEdit1->SetText(QStringLiteral("3"));
        f.OKButton1->click();
    }));
    EXPECT_EQ(game.deck.numberOfDecks, 3);
    // The refused "x" accounts for the single message; the accepted "3" adds none.
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST(EditGameForm, TheDeckTypeChosenSurvivesSavingAndLoading)
{
    QTemporaryDir dir;
    const std::string file = QDir(dir.path()).filePath("deck.tsl").toStdString();
    TEditGameForm form;
    RECORDING_MESSAGE_SINK messages; // "File Saved"
    // The loop value is the combo index to choose. Both passes save to the same path, so the
    // second has to replace the five suit file with a standard one.
    for (int type : {1, 0}) {
        SCOPED_TRACE(type);
        SOLITAIRE_GAME game;
        // Starts from the opposite deck, so the choice is a real change: for type 1 the game has 4
        // suits, the combo opens at index 0, and OK must leave 5.
        game.deck.SetSuits(type == 1 ? 4 : 5);
        EXPECT_TRUE(EditWith(form, game, [&](TEditGameForm &f) {
            EXPECT_EQ(f.ComboBox1->currentIndex(), 1 - type);
            f.CaptionedEdit2->SetText(QString::fromStdString(file));
            f.ComboBox1->setCurrentIndex(type);
            f.OKButton1->click();
        }));
        EXPECT_EQ(game.deck.numberOfSuits, 4 + type);
        ASSERT_TRUE(game.Save());
        SOLITAIRE_GAME loaded;
        ASSERT_TRUE(loaded.Load(file));
        EXPECT_EQ(loaded.deck.numberOfSuits, 4 + type);
        EXPECT_EQ(loaded.deck.standardDeck, type == 0);
        // Opening the dialog on the loaded game checks the way back, from the stored suits to the
        // combo entry.
        EXPECT_TRUE(EditWith(form, loaded, [&](TEditGameForm &f) {
            EXPECT_EQ(f.ComboBox1->currentText(), type == 1 ? "5 Suit Deck" : "Standard Deck");
            f.OKButton1->click();
        }));
    }
}

TEST(EditGameForm, ATextMendedToLatin1IsStoredAsTheFilesEightBitCharacters)
{
    const struct {
        const char *field;
        std::function<TCaptionedEdit *(TEditGameForm &)> edit;
        std::function<std::string(const SOLITAIRE_GAME &)> stored;
    } fields[] = {{"Description", [](TEditGameForm &f) { return f.CaptionedEdit1; },
                   [](const SOLITAIRE_GAME &g) { return g.description; }},
                  {"Rules .HLP file entry", [](TEditGameForm &f) { return f.CaptionedEdit3; },
                   [](const SOLITAIRE_GAME &g) { return g.rulesHelpEntry; }}};
    TEditGameForm form;
    for (const auto &field : fields) {
        SCOPED_TRACE(field.field);
        RECORDING_MESSAGE_SINK messages;
        SOLITAIRE_GAME game;
        EXPECT_TRUE(EditWith(form, game, [&](TEditGameForm &f) {
            // U+00EB fits in Latin-1 but U+0141 lies above FF, so the first Enter is refused and
            // the dialog stays open for the mended text.
            field.edit(f)->SetText(QStringLiteral("Zo\u00eb \u0141"));
            QTest::keyClick(field.edit(f)->InnerEdit(), Qt::Key_Return);
            field.edit(f)->SetText(QStringLiteral("Zo\u00eb"));
            QTest::keyClick(field.edit(f)->InnerEdit(), Qt::Key_Return);
        }));
        // One byte, EB, is expected here; UTF-8 would have needed two.
        EXPECT_EQ(field.stored(game), "Zo\xeb");
        ASSERT_EQ(messages.messages.size(), 1u);
        // C5 81 is U+0141 in UTF-8, so the message names the character that does not fit and
        // passes over the one that does.
        EXPECT_EQ(messages.messages[0].text,
                  std::string(field.field) + ": the character \"\xC5\x81\" cannot be stored (only Latin-1 characters can)");
    }
}

TEST(EditGameForm, FileNamesAreTheFileSystemsBytesForTheNameTyped)
{
    QTemporaryDir dir;
    // Holds characters outside Latin-1, which a description would be refused for. File names
    // follow a different rule, so no message is expected.
    const QString gameName = QDir(dir.path()).filePath(QStringLiteral("\u0141\u00f3d\u017a \u2603.tsl"));
    const QString helpName = QStringLiteral("R\u00e8gles \u0141.hlp");
    TEditGameForm form;
    RECORDING_MESSAGE_SINK messages;
    SOLITAIRE_GAME game;
    EXPECT_TRUE(EditWith(form, game, [&](TEditGameForm &f) {
        f.CaptionedEdit2->SetText(gameName);
        f.CaptionedEdit4->SetText(helpName);
        f.OKButton1->click();
    }));
    EXPECT_EQ(game.fileName, QFile::encodeName(gameName).toStdString());
    EXPECT_EQ(game.rulesHelpFile, QFile::encodeName(helpName).toStdString());
    EXPECT_TRUE(messages.messages.empty());

    // Shown again as typed; the game is saved under that very name.
    QStringList shown;
    EXPECT_TRUE(EditWith(form, game, [&](TEditGameForm &f) {
        shown << f.CaptionedEdit2->Text() << f.CaptionedEdit4->Text();
        f.OKButton1->click();
    }));
    EXPECT_EQ(shown, (QStringList{gameName, helpName}));
    ASSERT_TRUE(game.Save());
    // Looks the file up by the typed QString instead of the stored bytes, which confirms that both
    // mean the same file.
    EXPECT_TRUE(QFileInfo(gameName).isFile());
    SOLITAIRE_GAME loaded;
    ASSERT_TRUE(loaded.Load(game.fileName));
    EXPECT_EQ(loaded.rulesHelpFile, game.rulesHelpFile);
}

TEST(EditGameForm, AnEightBitFileNameOfAnOlderGameIsShownInLatin1AndKeptByteForByte)
{
    TEditGameForm form;
    SOLITAIRE_GAME game;
    // A lone E9 followed by a plain letter is not valid UTF-8, so these names can only be shown by
    // reading them as Latin-1.
    game.fileName = "jeu \xe9t\xe9.tsl";
    game.rulesHelpFile = "R\xe8gles.hlp";
    QStringList shown;
    EXPECT_TRUE(EditWith(form, game, [&](TEditGameForm &f) {
        shown << f.CaptionedEdit2->Text() << f.CaptionedEdit4->Text();
        f.OKButton1->click();
    }));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("jeu \u00e9t\u00e9.tsl"), QStringLiteral("R\u00e8gles.hlp")}));
    // The untouched field must not be encoded afresh: in UTF-8 each E9 would become C3 A9, and the
    // name would no longer match the old file.
    EXPECT_EQ(game.fileName, "jeu \xe9t\xe9.tsl");
    EXPECT_EQ(game.rulesHelpFile, "R\xe8gles.hlp");

    // Typed again, the name becomes the file system's bytes for it.
    EXPECT_TRUE(EditWith(form, game, [&](TEditGameForm &f) {
        // Only the help file name is retyped here, so only that field is expected to take on the
        // new encoding.
        f.CaptionedEdit4->SetText(QStringLiteral("R\u00e8gles 2.hlp"));
        f.OKButton1->click();
    }));
    EXPECT_EQ(game.rulesHelpFile, QFile::encodeName(QStringLiteral("R\u00e8gles 2.hlp")).toStdString());
}
