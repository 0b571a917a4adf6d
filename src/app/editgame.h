#pragma once
// The Edit Game dialog: the current game's description, file name, rules help, deck and win
// conditions, written back only on OK.

#include <string>

#include <QDialog>

#include "app/forms.h"

class QComboBox;
class QGroupBox;
class SOLITAIRE_GAME;
class TBoolCheckBox;
class TCaptionedEdit;
class TCaptionedIntegerEdit;
class TOKButton;
class TCancelButton;

class TEditGameForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditGameForm(QWidget *parent = nullptr);

    // Shows the dialog on the game. OK: every field is written back (the texts and numbers as
    // typed, the two file names as the file system's bytes for them) and the result is true;
    // any other close leaves the game untouched and gives false. The game is not marked
    // modified.
    bool EditGame(SOLITAIRE_GAME &game);

    TCaptionedEdit *CaptionedEdit1;
    TCaptionedEdit *CaptionedEdit2;
    QGroupBox *GroupBox1;
    TCaptionedEdit *CaptionedEdit3;
    TCaptionedEdit *CaptionedEdit4;
    QGroupBox *GroupBox2;
    TCaptionedIntegerEdit *CaptionedIntegerEdit1;
    QComboBox *ComboBox1;
    QGroupBox *GroupBox3;
    TBoolCheckBox *BoolCheckBox1;
    TCaptionedIntegerEdit *CaptionedIntegerEdit2;
    TBoolCheckBox *MustStockCheckBox;
    TOKButton *OKButton1;
    TCancelButton *CancelButton1;

    // OK with "Number Decks" or "If not all then how many" no whole number, or with a
    // description or help entry holding a character the game file cannot store: a message
    // names the field and the dialog stays open.
    void accept() override;

private:
    std::string description;
    std::string rulesHelpEntry;
    int numberDecks = 0;
    int cardsToWin = 0;
    // The file names the dialog was filled with, kept byte for byte while left as shown.
    std::string shownFileName;
    std::string shownHelpFile;
};

// The program's one Edit Game dialog, built at its first use.
extern FORM_ACCESS<TEditGameForm> EditGameForm;
