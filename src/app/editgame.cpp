/*
 * Loads a SOLITAIRE_GAME into the dialog's controls, runs the dialog modally and copies the values
 * back when it closes with OK. EditGame does the loading and calls exec(); accept() runs inside
 * that call and parses the fields that can be refused into private members. Once exec() returns,
 * EditGame takes those members, and the remaining controls directly, into the game. The game is
 * therefore not written to until all parsing has succeeded. File names take their own path through
 * TypedFileName, which compares the edit with the name it was filled with.
 */
#include "app/editgame.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/field_layout.h"
#include "app/number_field.h"
#include "controls/captioned_edit.h"
#include "controls/dialog_buttons.h"
#include "controls/plain_controls.h"
#include "engine/solitaire_game.h"
#include "platform/file_names.h"

FORM_ACCESS<TEditGameForm> EditGameForm;

namespace {

// The file name the edit holds: the bytes it was filled with while its text is as shown, else
// the file system's bytes for the name typed.
std::string TypedFileName(const TCaptionedEdit &edit, const std::string &shown)
{
    // Turning a name into text and back need not give the same bytes, so an untouched edit returns
    // the original ones. The test is on the text alone: a name that is changed and then typed back
    // as shown also yields the original bytes.
    if (edit.Text() == ShownFileName(shown))
        return shown;
    return QFile::encodeName(edit.Text()).toStdString();
}

} // namespace

TEditGameForm::TEditGameForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EditGameForm"));
    setWindowTitle(QStringLiteral("Edit Game"));
    resize(330, 388);

    // Returns the widget under its own type, so that creating, naming and storing it fit in one
    // expression.
    auto named = [](auto *widget, const char *name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    CaptionedEdit1 = named(new TCaptionedEdit(305, QStringLiteral("Description"), 59, this), "CaptionedEdit1");
    CaptionedEdit2 = named(new TCaptionedEdit(305, QStringLiteral("File Name:"), 59, this), "CaptionedEdit2");

    GroupBox1 = named(new QGroupBox(QStringLiteral("Help File Information"), this), "GroupBox1");
    CaptionedEdit3 =
        named(new TCaptionedEdit(289, QStringLiteral("Rules .HLP file entry"), 122, GroupBox1), "CaptionedEdit3");
    CaptionedEdit4 = named(new TCaptionedEdit(289, QStringLiteral("Rules .HLP file"), 122, GroupBox1), "CaptionedEdit4");
    auto *help = new QVBoxLayout(GroupBox1);
    help->addWidget(CaptionedEdit3);
    help->addWidget(CaptionedEdit4);

    GroupBox2 = named(new QGroupBox(QStringLiteral("Deck"), this), "GroupBox2");
    CaptionedIntegerEdit1 =
        named(new TCaptionedIntegerEdit(113, QStringLiteral("Number Decks"), 75, GroupBox2), "CaptionedIntegerEdit1");
    ComboBox1 = named(new QComboBox(GroupBox2), "ComboBox1");
    // The order of the items is part of the mapping in EditGame: index 0 stands for four suits and
    // index 1 for five.
    ComboBox1->addItems({QStringLiteral("Standard Deck"), QStringLiteral("5 Suit Deck")});
    auto *deck = new QHBoxLayout(GroupBox2);
    deck->addWidget(CaptionedIntegerEdit1);
    deck->addSpacing(12);
    deck->addWidget(ComboBox1, 1);

    GroupBox3 = named(new QGroupBox(QStringLiteral("Win Conditions"), this), "GroupBox3");
    BoolCheckBox1 = named(new TBoolCheckBox(QStringLiteral("All cards played"), GroupBox3), "BoolCheckBox1");
    CaptionedIntegerEdit2 = named(
        new TCaptionedIntegerEdit(185, QStringLiteral("If not all then how many"), 122, GroupBox3), "CaptionedIntegerEdit2");
    auto *win = new QVBoxLayout(GroupBox3);
    win->addWidget(BoolCheckBox1);
    win->addWidget(CaptionedIntegerEdit2, 0, Qt::AlignLeft);

    MustStockCheckBox =
        named(new TBoolCheckBox(QStringLiteral("Must Play From Stock Until Stock Empty"), this), "MustStockCheckBox");
    OKButton1 = named(new TOKButton(this), "OKButton1");
    CancelButton1 = named(new TCancelButton(this), "CancelButton1");

    FitCaptions({CaptionedEdit1, CaptionedEdit2});
    FitCaptions({CaptionedEdit3, CaptionedEdit4});
    FitCaptions({CaptionedIntegerEdit1});
    FitCaptions({CaptionedIntegerEdit2});

    // Made without a parent; addLayout at the end hands it to the dialog's layout, which then owns
    // it.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton1);
    buttons->addWidget(CancelButton1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CaptionedEdit1);
    layout->addWidget(CaptionedEdit2);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addWidget(GroupBox3);
    layout->addWidget(MustStockCheckBox);
    layout->addStretch();
    layout->addLayout(buttons);
}

// The chain stops at the first field refused, so one message appears at a time. Members read
// before the refusal keep their new values, but EditGame uses them only after an accepted close,
// and by then all four have been read again. The file names, check boxes and deck type have no
// value to refuse and are read in EditGame.
void TEditGameForm::accept()
{
    if (!ReadLatin1Field(*CaptionedEdit1, QStringLiteral("Description"), description) ||
        !ReadLatin1Field(*CaptionedEdit3, QStringLiteral("Rules .HLP file entry"), rulesHelpEntry) ||
        !ReadNumberField(*CaptionedIntegerEdit1, QStringLiteral("Number Decks"), numberDecks) ||
        !ReadNumberField(*CaptionedIntegerEdit2, QStringLiteral("If not all then how many"), cardsToWin))
        return;
    QDialog::accept();
}

bool TEditGameForm::EditGame(SOLITAIRE_GAME &game)
{
    // The names as loaded are kept for TypedFileName, which needs them after the dialog has
    // closed.
    shownFileName = game.fileName;
    shownHelpFile = game.rulesHelpFile;
    *CaptionedEdit1 = game.description;
    CaptionedEdit2->SetText(ShownFileName(game.fileName));
    *CaptionedEdit3 = game.rulesHelpEntry;
    CaptionedEdit4->SetText(ShownFileName(game.rulesHelpFile));
    *CaptionedIntegerEdit1 = game.deck.numberOfDecks;
    // Five suits give index 1. Six would give 2, which equals the item count, so the box is left
    // with no selection (-1) instead of showing a wrong deck.
    const int deckType = game.deck.numberOfSuits - 4;
    ComboBox1->setCurrentIndex(deckType >= 0 && deckType < ComboBox1->count() ? deckType : -1);
    BoolCheckBox1->setChecked(game.allCardsToWin);
    *CaptionedIntegerEdit2 = game.cardsToWin;
    MustStockCheckBox->setChecked(game.mustPlayFromStock);

    if (ModalResultOf(exec()) != MR_OK)
        return false;

    // From here on nothing can be refused, so the game gets the whole set of changes.
    game.description = description;
    game.fileName = TypedFileName(*CaptionedEdit2, shownFileName);
    game.rulesHelpEntry = rulesHelpEntry;
    game.rulesHelpFile = TypedFileName(*CaptionedEdit4, shownHelpFile);
    game.deck.SetNumberOfDecks(numberDecks);
    // With no selection the deck keeps its suits, so a suit count the box cannot show survives an
    // OK.
    if (ComboBox1->currentIndex() >= 0)
        game.deck.SetSuits(ComboBox1->currentIndex() + 4);
    game.allCardsToWin = BoolCheckBox1->isChecked();
    game.cardsToWin = cardsToWin;
    game.mustPlayFromStock = MustStockCheckBox->isChecked();
    return true;
}
