#pragma once
// The High Scores dialog: the ten best tourney totals, and the entry of a new total under the
// player's name. The name typed last is kept for the run.

#include <string>

#include <QDialog>

#include "app/forms.h"

class QLabel;
class QListWidget;
class TCaptionedEdit;
class TOKButton;
class GAME_LIST;

class THighScoreForm : public QDialog {
    Q_OBJECT
public:
    explicit THighScoreForm(QWidget *parent = nullptr);

    // Shows the table of the list. A score of -1 only shows it; any other score is entered
    // under the name typed, below the totals at least as high, when it reaches the table
    // (the list is then saved).
    void ShowHighScores(GAME_LIST *list, int score);

    QListWidget *ListBox1;
    TCaptionedEdit *CaptionedEdit1;
    QLabel *Label1;
    TOKButton *OKButton1;

    std::string playerName = "anonymous";

    // Closing with a name that holds a character the list file cannot store: a message names
    // the field and the dialog stays open.
    void done(int result) override;

private:
    std::string typedName;
};

// The program's one High Scores dialog, built at its first use.
extern FORM_ACCESS<THighScoreForm> HighScoreForm;
