/*
 * Carries settings between the engine's values and the dialog's Qt controls, and builds the
 * controls that the tabs share. Show and read functions work as pairs, and the sequence pair is
 * composed from the simpler ones. Reading a number can fail: the BAD_NUMBER thrown passes through
 * the bindings with the field's name and edit, and that field's setting is not stored. Lists are
 * built empty and get their items when a value is shown.
 */
#include "app/editobject_fields.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "app/editobject.h"
#include "app/number_field.h"
#include "controls/captioned_edit.h"
#include "controls/item_pickers.h"
#include "engine/deck.h"

QString BAD_NUMBER::Message() const
{
    return NumberFieldMessage(field, text);
}

// The second trim matters: "N = " is trimmed to "N =", loses its last character to become "N ",
// and ends as "N". At most one mark is removed.
QString FieldName(const QString &caption)
{
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char(':')) || name.endsWith(QLatin1Char('=')))
        name.chop(1);
    return name.trimmed();
}

QString FieldName(const QWidget *caption)
{
    if (const auto *label = qobject_cast<const QLabel *>(caption))
        return FieldName(label->text());
    // Whatever is not a label is taken to be a button without a check, so callers must pass a
    // label, a check box or another button, and not null.
    return FieldName(static_cast<const QAbstractButton *>(caption)->text());
}

void ShowNumber(QLineEdit *edit, int value)
{
    edit->setText(QString::number(value));
}

void ShowNumber(TCaptionedIntegerEdit *edit, int value)
{
    *edit = value;
}

int ReadNumber(const QLineEdit *edit, const QString &field)
{
    int value = 0;
    // The error carries the edit itself so that the catcher can move the focus there, which needs
    // a non-const pointer.
    if (!TextToInt(edit->text(), value))
        throw BAD_NUMBER{field, edit->text(), const_cast<QLineEdit *>(edit)};
    return value;
}

int ReadNumber(const TCaptionedIntegerEdit *edit)
{
    return ReadNumber(edit->InnerEdit(), FieldName(edit->Caption()));
}

void ShowCheck(QCheckBox *box, bool value)
{
    box->setChecked(value);
}

bool ReadCheck(const QCheckBox *box)
{
    return box->isChecked();
}

void ShowItems(TItemComboBox *box, const char *const names[], int count, int value)
{
    FillComboBox(*box, names, count, value);
    box->ShowValue(value);
}

int ReadItem(const TItemComboBox *box)
{
    return box->Value();
}

void ShowDeckItems(TItemComboBox *box, const DECK &deck, DECK_ITEMS items, int value)
{
    if (items == DECK_ITEMS::SUITS_OR_ANY)
        deck.FillSuitCombo(*box, value, true);
    else
        deck.FillRankCombo(*box, value, items == DECK_ITEMS::RANKS_OR_ANY);
    // Lists that open with "Any" pass 1 and the plain rank list passes 0, in step with the fill
    // call above.
    box->ShowValue(value, items == DECK_ITEMS::RANKS ? 0 : 1);
}

void ShowSequence(const SEQUENCE_CONTROLS &c, const BUILD_RANKSUIT &rule)
{
    ShowItems(c.rank, RankRelationNames, RANK_RELATION_COUNT, rule.rankRelation);
    ShowNumber(c.interval, rule.interval);
    ShowCheck(c.circular, rule.circular);
    ShowItems(c.suit, SuitRelationNames, SUIT_RELATION_COUNT, rule.suitRelation);
}

BUILD_RANKSUIT ReadSequence(const SEQUENCE_CONTROLS &c)
{
    // The rule is assembled in a local, so a bad interval throws before the caller assigns
    // anything and the stored rule stays whole.
    BUILD_RANKSUIT rule;
    rule.rankRelation = static_cast<std::uint8_t>(ReadItem(c.rank));
    rule.interval = ReadNumber(c.interval, c.intervalName);
    rule.circular = ReadCheck(c.circular);
    rule.suitRelation = static_cast<std::uint8_t>(ReadItem(c.suit));
    return rule;
}

void ShowSameSequence(const SEQUENCE_CONTROLS &c, const SEQUENCE_CONTROLS &shown)
{
    ShowItems(c.rank, RankRelationNames, RANK_RELATION_COUNT, shown.rank->Value());
    // Copied as text, not as a number: an entry that is still half typed is mirrored as it stands
    // instead of throwing BAD_NUMBER.
    c.interval->setText(shown.interval->text());
    ShowCheck(c.circular, ReadCheck(shown.circular));
    ShowItems(c.suit, SuitRelationNames, SUIT_RELATION_COUNT, shown.suit->Value());
}

QLabel *LabelFor(const QString &text, QWidget *control, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(control);
    return label;
}

void ChainTabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        // The first widget has no predecessor, so A, B, C gives the pairs A-B and B-C. Qt wants
        // both widgets of a pair in one window, so this is called after the layouts have adopted
        // them.
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QFormLayout *NewFormLayout()
{
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return form;
}

TCaptionedIntegerEdit *CaptionedNumber(const char *name, int width, const QString &caption, int split)
{
    const int needed = QFontMetrics(QApplication::font()).horizontalAdvance(caption) + 6;
    // With a split of 80 and a caption needing 100, the split becomes 100 and a width of 200
    // becomes 220: the number part keeps its 120.
    if (needed > split) {
        width += needed - split;
        split = needed;
    }
    return Named<TCaptionedIntegerEdit>(name, width, caption, split);
}

namespace {
// Qt works out a list's minimum width once, while the list is still empty, and keeps it when
// the items come: a layout short of room could then cut the longest item off.
class FITTED_LIST : public TItemComboBox {
public:
    QSize minimumSizeHint() const override { return sizeHint(); }
};
} // namespace

TItemComboBox *DropDownList(const char *name)
{
    return Named<FITTED_LIST>(name);
}

QLineEdit *NumberField(const char *name)
{
    auto *edit = Named<QLineEdit>(name);
    edit->setMaximumWidth(64);
    return edit;
}

SEQUENCE_CONTROLS BuildSequenceGroup(const char *groupName, const QString &caption, const char *rankName,
                                     const char *byName, const QString &byCaption, const char *circularName,
                                     const char *suitName, const char *suitLabelName)
{
    SEQUENCE_CONTROLS c;
    c.group = Named<QGroupBox>(groupName, caption);
    c.rank = DropDownList(rankName);
    c.interval = NumberField(byName);
    c.circular = Named<QCheckBox>(circularName, QStringLiteral("Circular"));
    c.suit = DropDownList(suitName);
    // The group's caption tells apart fields that share a label: "Move Sequence" and "By" give
    // "Move Sequence By".
    c.intervalName = caption + QLatin1Char(' ') + FieldName(byCaption);

    // The rank and suit lists span columns 1 and 2, which the middle row divides between the
    // interval and the check box; column 2 takes the spare width.
    auto *grid = new QGridLayout(c.group);
    grid->addWidget(LabelFor(QStringLiteral("Rank"), c.rank, c.group), 0, 0);
    grid->addWidget(c.rank, 0, 1, 1, 2);
    grid->addWidget(LabelFor(byCaption, c.interval, c.group), 1, 0);
    grid->addWidget(c.interval, 1, 1);
    grid->addWidget(c.circular, 1, 2);
    c.suitLabel = LabelFor(QStringLiteral("Suit"), c.suit, c.group);
    if (suitLabelName)
        c.suitLabel->setObjectName(QString::fromLatin1(suitLabelName));
    grid->addWidget(c.suitLabel, 2, 0);
    grid->addWidget(c.suit, 2, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    return c;
}
