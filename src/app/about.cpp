/*
 * Builds the whole dialog once in its constructor, after which only the OK button acts, closing it
 * as accepted.
 */
#include "app/about.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FORM_ACCESS<TAboutForm> AboutForm;

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QString());
    resize(275, 285);

    TESSEL = new QLabel(QStringLiteral("TESSEL"), this);
    TESSEL->setObjectName(QStringLiteral("TESSEL"));
    TESSEL->setAlignment(Qt::AlignCenter);
    QFont big = TESSEL->font();
    // font() gives a read-only reference, so a copy is enlarged and set back: a 9-point default
    // becomes 18.
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    TESSEL->setFont(big);
    Label1 = new QLabel(QStringLiteral("Cardwright for Win32"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    StatusLabel = new QLabel(QStringLiteral("StatusLabel"), this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    // Hidden explicitly, so showing the dialog does not reveal it, and the layout gives it no
    // space.
    StatusLabel->setVisible(false);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    // The two stretches share the spare height, which centres the labels above the button.
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(TESSEL);
    layout->addWidget(Label1);
    layout->addWidget(StatusLabel);
    layout->addStretch();
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
}

void TAboutForm::UpdateStatus(const SOLITAIRE_GAME *)
{
}
