#pragma once
// The view-pile dialog: lists the cards of one pile, bottom card first, and lets the player
// pick one. It is the engine's card picker.

#include <QDialog>

#include "app/forms.h"
#include "engine/card_picker.h"

class QLabel;
class QListWidget;
class TOKButton;
class TCancelButton;

class TViewPileForm : public QDialog, public CARD_PICKER {
    Q_OBJECT
public:
    explicit TViewPileForm(QWidget *parent = nullptr);

    // Empty: -1 without showing anything. Else the label and list are filled (one line per
    // card from the bottom to the top, face-down cards hidden) and the dialog is shown
    // modally; closed with OK and a line selected gives that card's index counted from the
    // top (the last line gives 0), any other close -1.
    int PickCard(const CARD_LIST &cards) override;

    QLabel *Label1;
    QListWidget *ListBox1;
    TOKButton *OKButton1;
    TCancelButton *CancelButton1;

private:
    void ListBox1DblClick();
};

// The program's one view-pile dialog, built at its first use.
extern FORM_ACCESS<TViewPileForm> ViewPileForm;
