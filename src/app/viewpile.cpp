/*
 * Lets the player pick one card of a pile from a list that shows the last card first. PickCard()
 * fills the list anew, runs the dialog and turns the chosen line back into an index into the
 * cards; a double click on a line selects it and accepts the dialog.
 */
#include "app/viewpile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "controls/dialog_buttons.h"

FORM_ACCESS<TViewPileForm> ViewPileForm;

TViewPileForm::TViewPileForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ViewPileForm"));
    setWindowTitle(QStringLiteral("View Card Pile"));
    resize(250, 303);

    Label1 = new QLabel(QStringLiteral("Number cards: ####"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    OKButton1 = new TOKButton(this);
    OKButton1->setObjectName(QStringLiteral("OKButton1"));
    CancelButton1 = new TCancelButton(this);
    CancelButton1->setObjectName(QStringLiteral("CancelButton1"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton1);
    buttons->addWidget(CancelButton1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(buttons);

    // The item is made current before the dialog closes, because PickCard() reads the selection
    // afterwards.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (item)
            ListBox1->setCurrentItem(item);
        ListBox1DblClick();
    });
}

void TViewPileForm::ListBox1DblClick()
{
    accept();
}

int TViewPileForm::PickCard(const CARD_LIST &cards)
{
    if (cards.empty())
        return -1;
    const int count = cards.Count();
    Label1->setText(QStringLiteral("Number cards:") + QString::number(count));
    ListBox1->clear();
    for (int i = count - 1; i >= 0; --i) {
        const std::string line = cards[std::size_t(i)].Describe(true);
        ListBox1->addItem(QString::fromLatin1(line.data(), qsizetype(line.size())));
    }
    // No line starts out selected, so accepting without a choice returns -1, the same as
    // cancelling.
    ListBox1->setCurrentRow(-1);
    ListBox1->clearSelection();

    if (exec() != QDialog::Accepted)
        return -1;
    const QList<QListWidgetItem *> selected = ListBox1->selectedItems();
    if (selected.isEmpty())
        return -1;
    const int line = ListBox1->row(selected.front());
    if (line < 0 || line >= count)
        return -1;
    return count - line - 1;
}
