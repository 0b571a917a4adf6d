#pragma once
// The About box: the program's name and title.

#include <QDialog>

#include "app/forms.h"

class QLabel;
class QPushButton;
class SOLITAIRE_GAME;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);

    // Called before the box is shown; it shows nothing of the game (StatusLabel stays hidden).
    void UpdateStatus(const SOLITAIRE_GAME *game);

    QLabel *TESSEL;
    QLabel *Label1;
    QLabel *StatusLabel;
    QPushButton *Button1;
};

extern FORM_ACCESS<TAboutForm> AboutForm;
