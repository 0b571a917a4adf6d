#pragma once
// The Choose Game dialog: lists the games of the game list and returns the file of the line the
// player picks. Its buttons keep the list itself (add one file, add the game files of the working
// directory, remove an entry, remove an entry and delete its file); every change is written to
// "gamelist.dat" at once.

#include <functional>
#include <string>

#include <QDialog>

#include "app/forms.h"

class QListWidget;
class QPushButton;
class TOKButton;
class TCancelButton;
class GAME_LIST;

class TChooseGameForm : public QDialog {
    Q_OBJECT
public:
    explicit TChooseGameForm(QWidget *parent = nullptr);

    // Shows the dialog for the list. Closed with OK and a line selected: fileName = that entry's
    // file name, true. Anything else: false, fileName untouched.
    bool ChooseGame(GAME_LIST *list, std::string &fileName);
    // The list box refilled from the list, in list order, with no line selected.
    void FillList();

    // The game file "Add Game To List" adds; empty when the player cancels. Tests replace it.
    std::function<QString()> chooseGameFile;

    QListWidget *ListBox1;
    TOKButton *OKButton1;
    TCancelButton *CancelButton1;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void ListBox1DblClick();
    // The selected line, or -1.
    int SelectedLine() const;

    GAME_LIST *gameList = nullptr;
};

// The program's one Choose Game dialog, built at its first use.
extern FORM_ACCESS<TChooseGameForm> ChooseGameForm;
