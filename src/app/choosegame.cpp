#include "app/choosegame.h"

#include <algorithm>

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/game_list.h"
#include "controls/dialog_buttons.h"

FORM_ACCESS<TChooseGameForm> ChooseGameForm;

namespace {
// The least width of the side buttons in pixels. A caption 130 pixels wide needs 130 + 24 = 154
// and widens its button; one of 100 needs 124 and gets 137.
constexpr int BUTTON_WIDTH = 137;

// Latin-1 maps each byte to one character, so no text can fail to convert. The length is passed
// along, so a zero byte does not end the text early.
QString Shown(const std::string &text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
} // namespace

TChooseGameForm::TChooseGameForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ChooseGameForm"));
    setWindowTitle(QStringLiteral("Choose Game"));
    resize(461, 300);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setSortingEnabled(false);
    ListBox1->viewport()->installEventFilter(this);
    ListBox1->installEventFilter(this);

    auto button = [this](const char *name, const char *caption, void (TChooseGameForm::*handler)()) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        // The designed width, or wider when the caption needs it in the desktop's font.
        b->setMinimumWidth(std::max(BUTTON_WIDTH, b->fontMetrics().horizontalAdvance(b->text()) + 24));
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    Button1 = button("Button1", "Add Game To List", &TChooseGameForm::Button1Click);
    Button2 = button("Button2", "Add All Games From DIR", &TChooseGameForm::Button2Click);
    Button3 = button("Button3", "Remove Game From List", &TChooseGameForm::Button3Click);
    Button4 = button("Button4", "Remove Game From DIR", &TChooseGameForm::Button4Click);
    OKButton1 = new TOKButton(this);
    OKButton1->setObjectName(QStringLiteral("OKButton1"));
    CancelButton1 = new TCancelButton(this);
    CancelButton1->setObjectName(QStringLiteral("CancelButton1"));

    // The adding pair, a gap, the removing pair.
    auto *column = new QVBoxLayout;
    column->addSpacing(8);
    column->addWidget(Button1);
    column->addWidget(Button2);
    column->addSpacing(20);
    column->addWidget(Button3);
    column->addWidget(Button4);
    column->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(ListBox1, 1);
    top->addLayout(column);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(OKButton1);
    bottom->addWidget(CancelButton1);
    bottom->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    chooseGameFile = [this] {
        QFileDialog dialog(this, QString(), QString(), QStringLiteral("Solitaire Games (*.TSL *.tsl)"));
        dialog.setObjectName(QStringLiteral("OpenDialog1"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(QStringLiteral("TSL"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().front();
    };
}

bool TChooseGameForm::ChooseGame(GAME_LIST *list, std::string &fileName)
{
    // Must be set before exec, because the show event fills the box from it.
    gameList = list;
    const bool ok = exec() == QDialog::Accepted;
    // The rows are still in the box after the dialog closes, so the selection can be read here.
    // With nothing selected it is -1, which the index check below turns into false even after OK.
    const int line = SelectedLine();
    if (!ok || !gameList || !gameList->games.ValidIndex(line))
        return false;
    fileName = gameList->games[line].fileName;
    return true;
}

void TChooseGameForm::FillList()
{
    ListBox1->clear();
    if (gameList)
        for (const FILE_DESCRIPTOR &entry : gameList->games)
            ListBox1->addItem(Shown(entry.description));
    // No line selected, and the list's cursor on none either: the first Down selects the first
    // line. (Set through the view, which then leaves the cursor alone when the list takes the
    // focus; otherwise it would put it on the first line, unselected.)
    ListBox1->setCurrentIndex(QModelIndex());
    ListBox1->clearSelection();
}

void TChooseGameForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FillList();
    // The keys go to the list at every show, not to the button last pressed when the dialog
    // closed: the first Down selects the first line and Return chooses it.
    ListBox1->setFocus(Qt::OtherFocusReason);
}

bool TChooseGameForm::eventFilter(QObject *watched, QEvent *event)
{
    // With the cursor on no line the list would take End to the first line, as it does Down;
    // End goes to the last line.
    if (watched == ListBox1 && event->type() == QEvent::KeyPress && !ListBox1->currentIndex().isValid() &&
        ListBox1->count() > 0) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_End) {
            ListBox1->setCurrentRow(ListBox1->count() - 1);
            return true;
        }
    }
    // A double-click anywhere in the list closes the dialog with OK: on a line it chooses that
    // line, on the empty part the selection stays as it is.
    if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (QListWidgetItem *item = ListBox1->itemAt(mouse->position().toPoint()))
                ListBox1->setCurrentItem(item);
            ListBox1DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Goes by the selection and not by the current row, because a list box can have a current row that
// is not selected.
int TChooseGameForm::SelectedLine() const
{
    const QList<QListWidgetItem *> selected = ListBox1->selectedItems();
    return selected.isEmpty() ? -1 : ListBox1->row(selected.front());
}

void TChooseGameForm::Button1Click()
{
    if (!gameList)
        return;
    const QString file = chooseGameFile ? chooseGameFile() : QString();
    if (file.isEmpty())
        return;
    // encodeName turns the name into the bytes the file system uses, which may differ from the
    // Latin-1 used for showing descriptions.
    gameList->AddGame(QFile::encodeName(file).toStdString(), true);
    FillList();
    gameList->Save();
}

void TChooseGameForm::Button2Click()
{
    if (!gameList)
        return;
    gameList->ScanForGames();
    FillList();
    gameList->Save();
}

void TChooseGameForm::Button3Click()
{
    // Read before FillList, which leaves no line selected.
    const int line = SelectedLine();
    if (!gameList || line < 0)
        return;
    gameList->RemoveGame(line, false);
    FillList();
    gameList->Save();
}

void TChooseGameForm::Button4Click()
{
    const int line = SelectedLine();
    if (!gameList || line < 0)
        return;
    // The flag is the one difference from Button3Click: here the entry's file goes too, not just
    // the entry.
    gameList->RemoveGame(line, true);
    FillList();
    gameList->Save();
}

void TChooseGameForm::ListBox1DblClick()
{
    accept();
}
