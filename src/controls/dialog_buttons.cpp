/*
 * Each button connects its own click to the window it sits in, looked up at the moment of the
 * click. A dialog is accepted or rejected, which ends its exec with the code ModalResultOf
 * translates; another kind of window is simply closed.
 */
#include "controls/dialog_buttons.h"

#include <QDialog>

MODAL_RESULT ModalResultOf(int dialogCode)
{
    return dialogCode == QDialog::Accepted ? MR_OK : MR_CANCEL;
}

// The dialog a button closes: its window, when that is a dialog.
static QDialog *DialogOf(QWidget *button)
{
    return qobject_cast<QDialog *>(button->window());
}

TOKButton::TOKButton(QWidget *parent) : QPushButton(QStringLiteral("OK"), parent)
{
    setObjectName(QStringLiteral("OKButton"));
    resize(75, 25);
    setMinimumSize(75, 25);
    setDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (QDialog *dialog = DialogOf(this))
            dialog->accept();
        else
            window()->close();
    });
}

TCancelButton::TCancelButton(QWidget *parent) : QPushButton(QStringLiteral("CANCEL"), parent)
{
    setObjectName(QStringLiteral("CancelButton"));
    resize(75, 25);
    setMinimumSize(75, 25);
    // Push buttons in a dialog are auto-default, so a focused one would take Enter; turning that
    // off leaves Enter to OK.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (QDialog *dialog = DialogOf(this))
            dialog->reject();
        else
            window()->close();
    });
}
