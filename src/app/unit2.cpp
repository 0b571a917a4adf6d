/*
 * Builds an empty 696 by 480 dialog whose single control, a cancel button, is held in the bottom
 * right corner by the stretch above it.
 */
#include "app/unit2.h"

#include <QVBoxLayout>

#include "controls/dialog_buttons.h"

FORM_ACCESS<TForm2> Form2;

TForm2::TForm2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    resize(696, 480);
    CancelButton1 = new TCancelButton(this);
    CancelButton1->setObjectName(QStringLiteral("CancelButton1"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(CancelButton1, 0, Qt::AlignRight);
}
