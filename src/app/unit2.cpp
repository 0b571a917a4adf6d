#include "app/unit2.h"

#include "controls/dialog_buttons.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    resize(696, 480);
    CancelButton1 = new TCancelButton(this);
    CancelButton1->setObjectName(QStringLiteral("CancelButton1"));
    CancelButton1->move(width() - CancelButton1->width() - 12, height() - CancelButton1->height() - 12);
}
