#pragma once
// The Edit Tourney dialog: the games of the game list in two lists, those in the tourney and the
// others, with buttons that move the selected game from one to the other. The marks change at
// once; a change of the tourney's games empties the high-score table.

#include <QDialog>

#include "app/forms.h"

class QLabel;
class QListWidget;
class QPushButton;
class TOKButton;
class GAME_LIST;

class TEditTourneyForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditTourneyForm(QWidget *parent = nullptr);

    // Shows the dialog for the list; true when any tourney mark changed (the high-score table is
    // then empty and the caller saves the list).
    bool EditTourney(GAME_LIST *list);
    // Both lists refilled from the game list, in list order.
    void FillLists();

    QLabel *Label1;
    QLabel *Label2;
    QListWidget *ListBox1;
    QListWidget *ListBox2;
    QPushButton *Button1;
    QPushButton *Button2;
    TOKButton *OKButton1;

private:
    void Button1Click();
    void Button2Click();
    // Sets the mark of the line-th entry whose mark is now !mark.
    void Move(QListWidget *from, bool mark);

    GAME_LIST *gameList = nullptr;
    bool changed = false;
};

// The program's one Edit Tourney dialog, built at its first use.
extern FORM_ACCESS<TEditTourneyForm> EditTourneyForm;
