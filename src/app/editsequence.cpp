/*
 * Builds a modal dialog around one build rule and copies the rule into the controls and back.
 * EditSequence fills the controls, runs the dialog and writes to the rule only after an OK result.
 * In between, accept turns the interval text into a number and keeps it in a member, from which
 * EditSequence takes it. As one dialog object serves many calls, each call sets all four controls
 * afresh.
 */
#include "app/editsequence.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "app/field_layout.h"
#include "app/number_field.h"
#include "controls/captioned_edit.h"
#include "controls/dialog_buttons.h"
#include "controls/plain_controls.h"

FORM_ACCESS<TEditSequenceForm> EditSequenceForm;

TEditSequenceForm::TEditSequenceForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EditSequenceForm"));
    setWindowTitle(QStringLiteral("Sequence"));

    RankLabel = new QLabel(QStringLiteral("Rank:"), this);
    RankComboBox = new QComboBox(this);
    RankComboBox->setObjectName(QStringLiteral("RankComboBox"));
    // Items are added in table order, so an item's index is the relation's stored number.
    // EditSequence relies on this in both directions, here and for the suits.
    for (const char *name : RankRelationNames)
        RankComboBox->addItem(QString::fromLatin1(name));
    RankLabel->setBuddy(RankComboBox);
    SuitLabel = new QLabel(QStringLiteral("Suit:"), this);
    SuitComboBox = new QComboBox(this);
    SuitComboBox->setObjectName(QStringLiteral("SuitComboBox"));
    for (const char *name : SuitRelationNames)
        SuitComboBox->addItem(QString::fromLatin1(name));
    SuitLabel->setBuddy(SuitComboBox);
    IntervalEdit = new TCaptionedIntegerEdit(89, QStringLiteral("Interval"), 41, this);
    IntervalEdit->setObjectName(QStringLiteral("IntervalEdit"));
    CircularCheckBox = new TBoolCheckBox(QStringLiteral("Circular"), this);
    CircularCheckBox->setObjectName(QStringLiteral("CircularCheckBox"));
    OKButton1 = new TOKButton(this);
    OKButton1->setObjectName(QStringLiteral("OKButton1"));
    CancelButton1 = new TCancelButton(this);
    CancelButton1->setObjectName(QStringLiteral("CancelButton1"));

    auto *fields = new QGridLayout;
    fields->addWidget(RankLabel, 0, 0);
    fields->addWidget(RankComboBox, 0, 1);
    fields->addWidget(SuitLabel, 1, 0);
    fields->addWidget(SuitComboBox, 1, 1);
    fields->setColumnStretch(1, 1);
    // Inside the constructor this local hides the int member of the same name, which accept fills.
    auto *interval = new QHBoxLayout;
    interval->addWidget(IntervalEdit);
    interval->addSpacing(16);
    interval->addWidget(CircularCheckBox);
    interval->addStretch();
    FitCaptions({IntervalEdit});

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton1);
    buttons->addWidget(CancelButton1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(interval);
    layout->addSpacing(12);
    layout->addStretch();
    layout->addLayout(buttons);

    // As wide as designed, no higher than the fields and buttons need: no empty band above
    // the buttons.
    ensurePolished();
    // The style and its fonts have been applied by now, and the height hint depends on them.
    resize(277, layout->sizeHint().height());
}

void TEditSequenceForm::accept()
{
    // Returning without calling the base accept keeps the dialog open, so an OK result means that
    // the member holds a number that was read.
    if (!ReadNumberField(*IntervalEdit, QStringLiteral("Interval"), interval))
        return;
    QDialog::accept();
}

bool TEditSequenceForm::EditSequence(BUILD_RANKSUIT &seq)
{
    // Index -1 shows no item. A stored value equal to RANK_RELATION_COUNT is already one past the
    // last item and ends up there.
    RankComboBox->setCurrentIndex(seq.rankRelation < RANK_RELATION_COUNT ? seq.rankRelation : -1);
    SuitComboBox->setCurrentIndex(seq.suitRelation < SUIT_RELATION_COUNT ? seq.suitRelation : -1);
    *IntervalEdit = seq.interval;
    CircularCheckBox->setChecked(seq.circular);

    // Centred at the size the layout gives it.
    layout()->activate();
    // Only grows: a width of 277 with a minimum of 300 becomes 300, while a larger size stays.
    resize(size().expandedTo(minimumSizeHint()));
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // The frame includes the title bar, and move places the frame's corner, so the whole
        // window is centred.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    if (ModalResultOf(exec()) != MR_OK)
        return false;

    // Without this test an index of -1 would be stored as 255 in the eight-bit field.
    if (RankComboBox->currentIndex() >= 0)
        seq.rankRelation = static_cast<std::uint8_t>(RankComboBox->currentIndex());
    if (SuitComboBox->currentIndex() >= 0)
        seq.suitRelation = static_cast<std::uint8_t>(SuitComboBox->currentIndex());
    seq.interval = interval;
    seq.circular = CircularCheckBox->isChecked();
    return true;
}
