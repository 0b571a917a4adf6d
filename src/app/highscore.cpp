/*
 * Shows the score table in a modal dialog and inserts a finished total into it. ShowHighScores
 * fills the widgets, then blocks in exec(); closing passes through done(), which reads the name
 * field into typedName and can refuse to close. Only after that does the name become playerName
 * and the total get its place in the list, which is then saved.
 */
#include "app/highscore.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/game_list.h"
#include "app/number_field.h"
#include "controls/captioned_edit.h"
#include "controls/dialog_buttons.h"

FORM_ACCESS<THighScoreForm> HighScoreForm;

THighScoreForm::THighScoreForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HighScoreForm"));
    setWindowTitle(QStringLiteral("High Scores"));
    resize(270, 375);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::NoSelection);
    ListBox1->setFocusPolicy(Qt::NoFocus);
    QPalette palette = ListBox1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    ListBox1->setPalette(palette);
    CaptionedEdit1 = new TCaptionedEdit(230, QStringLiteral("Your Name:"), 60, this);
    CaptionedEdit1->setObjectName(QStringLiteral("CaptionedEdit1"));
    // The field starts where the caption ends in the desktop's font, at 60 at the least.
    const QLabel *caption = CaptionedEdit1->CaptionLabel();
    CaptionedEdit1->SetSplit(std::max(60, caption->fontMetrics().horizontalAdvance(caption->text()) + 8));
    CaptionedEdit1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    OKButton1 = new TOKButton(this);
    OKButton1->setObjectName(QStringLiteral("OKButton1"));

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(OKButton1);
    bottom->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ListBox1, 1);
    layout->addWidget(CaptionedEdit1);
    layout->addWidget(Label1);
    layout->addLayout(bottom);
}

void THighScoreForm::done(int result)
{
    // However it is closed, the dialog takes the name typed: never one "gamelist.dat" cannot hold.
    if (!ReadLatin1Field(*CaptionedEdit1, QStringLiteral("Your Name"), typedName))
        return;
    QDialog::done(result);
}

void THighScoreForm::ShowHighScores(GAME_LIST *list, int score)
{
    if (!list)
        return;
    // The stored count is clamped so that neither the loops nor the insertion index outside
    // highScores.
    const int used = std::clamp<int>(list->highScoreCount, 0, GAME_LIST::HIGH_SCORES);
    ListBox1->clear();
    for (int i = 0; i < used; ++i) {
        const HIGH_SCORE_ENTRY &entry = list->highScores[i];
        ListBox1->addItem(QString::number(i + 1) + ". " + QString::number(entry.score) + "  " +
                          QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size())));
    }
    CaptionedEdit1->SetEditText(playerName);
    Label1->setText(score == -1 ? QString() : QStringLiteral("Your Score:") + QString::number(score));
    CaptionedEdit1->setFocus();

    // Seeds the result with the old name, so playerName keeps its value if exec() returns without
    // done() having read the field.
    typedName = playerName;
    exec();
    playerName = typedName;
    if (score == -1)
        return;

    // Below every total at least as high.
    int position = 0;
    // Ties rank below earlier entries: with 90, 70, 70, 50 and a score of 70, position stops at 3.
    while (position < used && list->highScores[position].score >= score)
        ++position;
    // A full table of totals at least as high leaves the list unchanged and unsaved.
    if (position >= GAME_LIST::HIGH_SCORES)
        return;
    // Moves entries down starting from the end, so none is overwritten before it is copied; in a
    // full table the last one drops out.
    for (int i = std::min(used, GAME_LIST::HIGH_SCORES - 1); i > position; --i)
        list->highScores[i] = list->highScores[i - 1];
    list->highScores[position] = {playerName, score};
    list->highScoreCount = std::min(used + 1, GAME_LIST::HIGH_SCORES);
    list->Save();
}
