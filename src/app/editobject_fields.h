#pragma once
// What every tab of the pile settings dialog shares: how a setting is shown in its control and
// read back, and the small pieces the tabs are laid out from.

#include <initializer_list>

#include <QString>

#include "engine/build_rule.h"

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;
class TCaptionedEdit;
class TCaptionedIntegerEdit;
class TItemComboBox;
struct SEQUENCE_CONTROLS;

// A number field whose text is not a whole number: the field's name, its text and the edit.
struct BAD_NUMBER {
    QString field;
    QString text;
    QWidget *edit;

    // "By: 'x' is not a valid integer value"
    QString Message() const;
};

// Number fields: the decimal text, and the text as a whole number (BAD_NUMBER when it is none).
void ShowNumber(QLineEdit *edit, int value);
int ReadNumber(const QLineEdit *edit, const QString &field);
int ReadNumber(const TCaptionedEdit *edit);

// Check boxes.
void ShowCheck(QCheckBox *box, bool value);
bool ReadCheck(const QCheckBox *box);

// Item lists: the names as items, the value's item selected (none kept, see TItemComboBox).
void ShowItems(TItemComboBox *box, const char *const names[], int count, int value);

// A build rule in its four controls, and back in this order: rank relation, interval,
// circular, suit relation.
void ShowSequence(const SEQUENCE_CONTROLS &controls, const BUILD_RANKSUIT &rule);
BUILD_RANKSUIT ReadSequence(const SEQUENCE_CONTROLS &controls);
// The four controls show what another four show: the interval as typed, a value of no item kept.
void ShowSameSequence(const SEQUENCE_CONTROLS &controls, const SEQUENCE_CONTROLS &shown);

// Layout pieces: a label for a control (its buddy), a new control with an object name.
QLabel *LabelFor(const QString &text, QWidget *control, QWidget *parent);
template <class WIDGET, class... ARGS>
WIDGET *Named(const char *name, ARGS &&...args)
{
    auto *widget = new WIDGET(static_cast<ARGS &&>(args)...);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
// The Tab key walks the controls in this order.
void ChainTabOrder(std::initializer_list<QWidget *> widgets);
// A form of label and control rows whose controls keep their own width.
QFormLayout *NewFormLayout();
// A captioned whole-number field of the design's width and split, widened by what its caption
// needs beyond the split in the font in use, so the caption is never cut off.
TCaptionedIntegerEdit *CaptionedNumber(const char *name, int width, const QString &caption, int split);
// A drop-down list that no layout makes narrower than its longest item.
TItemComboBox *DropDownList(const char *name);
// A number field of a comfortable width for small numbers.
QLineEdit *NumberField(const char *name);
// A "Build Sequence"-style group: Rank / By + Circular / Suit, its controls named with the
// given names (the suit label too when suitLabelName is not null).
SEQUENCE_CONTROLS BuildSequenceGroup(const char *groupName, const QString &caption, const char *rankName,
                                     const char *byName, const QString &byCaption, const char *circularName,
                                     const char *suitName, const char *suitLabelName = nullptr);
