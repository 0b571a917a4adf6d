/*
 * Moves games in and out of the tourney by flipping the inTourney mark of the list's entries in
 * place. The two list boxes are only views, filled from the game list in its own order, so Move
 * can find an entry by counting rows. They are therefore refilled after every move, and
 * EditTourney clears the high scores once, after the dialog closes.
 */
#include "app/edittourney.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/game_list.h"
#include "controls/dialog_buttons.h"

FORM_ACCESS<TEditTourneyForm> EditTourneyForm;

TEditTourneyForm::TEditTourneyForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EditTourneyForm"));
    setWindowTitle(QStringLiteral("Edit Tourney"));
    resize(435, 300);

    auto list = [this](const char *name) {
        auto *l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        return l;
    };
    auto label = [this](const char *name, const char *caption, QWidget *buddy) {
        auto *l = new QLabel(QString::fromLatin1(caption), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setBuddy(buddy);
        return l;
    };
    auto button = [this](const char *name, const char *caption, void (TEditTourneyForm::*handler)()) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // Otherwise the Enter key could press one of these buttons and move a game.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    ListBox1 = list("ListBox1");
    ListBox2 = list("ListBox2");
    // The list boxes must exist by now, as each label takes its list as buddy.
    Label1 = label("Label1", "In Tourney", ListBox1);
    Label2 = label("Label2", "Not In Tourney", ListBox2);
    Button1 = button("Button1", ">>>>>", &TEditTourneyForm::Button1Click);
    Button2 = button("Button2", "<<<<<", &TEditTourneyForm::Button2Click);
    OKButton1 = new TOKButton(this);
    OKButton1->setObjectName(QStringLiteral("OKButton1"));

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(Button1);
    middle->addWidget(Button2);
    middle->addStretch();
    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 2);
    grid->addWidget(ListBox1, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(ListBox2, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(OKButton1);
    bottom->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(bottom);
}

bool TEditTourneyForm::EditTourney(GAME_LIST *list)
{
    // The pointer is used by the button handlers while exec runs, so the list must outlive that
    // call. With null both boxes stay empty and Move does nothing.
    gameList = list;
    changed = false;
    FillLists();
    exec();
    // However the dialog is closed, the marks stay changed. A game moved out and back again counts
    // as a change too.
    if (changed && gameList)
        gameList->ClearHighScores();
    return changed;
}

void TEditTourneyForm::FillLists()
{
    ListBox1->clear();
    ListBox2->clear();
    if (!gameList)
        return;
    for (const FILE_DESCRIPTOR &entry : gameList->games) {
        const QString line = QString::fromLatin1(entry.description.data(), qsizetype(entry.description.size()));
        (entry.inTourney ? ListBox1 : ListBox2)->addItem(line);
    }
}

void TEditTourneyForm::Move(QListWidget *from, bool mark)
{
    const QList<QListWidgetItem *> selected = from->selectedItems();
    if (!gameList || selected.isEmpty())
        return;
    int line = from->row(selected.front());
    for (FILE_DESCRIPTOR &entry : gameList->games) {
        if (entry.inTourney == mark)
            continue;
        // Entries already on the target side were skipped, so line counts only those shown in the
        // source box. With marks yes, no, yes and row 1 of ListBox1, the first entry lowers line
        // to 0, the second is skipped and the third is changed.
        if (line-- == 0) {
            entry.inTourney = mark;
            changed = true;
            break;
        }
    }
    // Clearing the boxes deletes the items in selected, and nothing is selected afterwards.
    FillLists();
}

void TEditTourneyForm::Button1Click()
{
    Move(ListBox1, false);
}

void TEditTourneyForm::Button2Click()
{
    Move(ListBox2, true);
}
