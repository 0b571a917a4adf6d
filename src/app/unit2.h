#pragma once
// A blank form made at start-up; nothing shows it.

#include <QDialog>

#include "app/forms.h"

class TCancelButton;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    TCancelButton *CancelButton1;
};

extern FORM_ACCESS<TForm2> Form2;
