#pragma once
// What every tab of the pile settings dialog shares: how a setting is shown in its control and
// read back, each setting bound once to its control, and the small pieces the tabs are laid
// out from.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include <QString>

#include "engine/build_rule.h"

class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class SOLITAIRE_OBJECT;
class TCaptionedIntegerEdit;
class TItemComboBox;
struct DECK;

// The four controls of one build rule: rank relation, interval, circular, suit relation.
struct SEQUENCE_CONTROLS {
    QGroupBox *group = nullptr;
    TItemComboBox *rank = nullptr;
    QLineEdit *interval = nullptr;
    QCheckBox *circular = nullptr;
    TItemComboBox *suit = nullptr;
    QLabel *suitLabel = nullptr;
    // The interval's name in a message ("Build Sequence By").
    QString intervalName;
};

// A number field whose text is not a whole number: the field's name, its text and the edit.
struct BAD_NUMBER {
    QString field;
    QString text;
    QLineEdit *edit = nullptr;

    // "By: 'x' is not a valid integer value"
    QString Message() const;
};

// The name a message gives a field from the caption beside it: "Number of cards to turn:" and
// "N = " name "Number of cards to turn" and "N".
QString FieldName(const QString &caption);
// The same from the label or check box that stands beside the field.
QString FieldName(const QWidget *caption);

// Number fields: the decimal text, and the text as a whole number (BAD_NUMBER when it is none).
// A captioned field is named by its caption.
void ShowNumber(QLineEdit *edit, int value);
void ShowNumber(TCaptionedIntegerEdit *edit, int value);
int ReadNumber(const QLineEdit *edit, const QString &field);
int ReadNumber(const TCaptionedIntegerEdit *edit);

// Check boxes.
void ShowCheck(QCheckBox *box, bool value);
bool ReadCheck(const QCheckBox *box);

// Item lists: the names as items, the value's item selected (none kept, see TItemComboBox),
// and the value back.
void ShowItems(TItemComboBox *box, const char *const names[], int count, int value);
int ReadItem(const TItemComboBox *box);
// The deck's ranks, or "Any" and the deck's suits or ranks, with the value's item selected.
enum class DECK_ITEMS { RANKS, SUITS_OR_ANY, RANKS_OR_ANY };
void ShowDeckItems(TItemComboBox *box, const DECK &deck, DECK_ITEMS items, int value);

// A build rule in its four controls, and back in this order: rank relation, interval,
// circular, suit relation.
void ShowSequence(const SEQUENCE_CONTROLS &controls, const BUILD_RANKSUIT &rule);
BUILD_RANKSUIT ReadSequence(const SEQUENCE_CONTROLS &controls);
// The four controls show what another four show: the interval as typed, a value of no item kept.
void ShowSameSequence(const SEQUENCE_CONTROLS &controls, const SEQUENCE_CONTROLS &shown);

// Where a setting lives in what the dialog edits: a pile, or the rule a rule group describes.
template <class TARGET, class T>
using FIELD = std::function<T &(TARGET &)>;

// What a member of KIND is a setting of: a pile of any kind, or KIND itself.
template <class KIND>
using TARGET_OF = std::conditional_t<std::is_base_of_v<SOLITAIRE_OBJECT, KIND>, SOLITAIRE_OBJECT, KIND>;

// A member of a kind of pile (&STOCK::numberRedeals), or of a rule, as a field.
template <class KIND, class T>
FIELD<TARGET_OF<KIND>, T> Member(T KIND::*member)
{
    return [member](TARGET_OF<KIND> &target) -> T & { return static_cast<KIND &>(target).*member; };
}

// One setting bound to its control: show puts the setting into the control (a list of ranks or
// suits takes them from the deck), read stores the control's value into the setting, throwing
// BAD_NUMBER for a number field that holds no whole number. Either may be missing.
template <class TARGET>
struct BINDING {
    std::function<void(TARGET &, const DECK &)> show;
    std::function<void(TARGET &)> read;
};

// The settings of a tab or a group, in the order OK reads them (the first bad number in this
// order is the one reported). The same list shows them.
template <class TARGET>
using BINDINGS = std::vector<BINDING<TARGET>>;

template <class TARGET>
void ShowAll(const BINDINGS<TARGET> &bindings, TARGET &target, const DECK &deck)
{
    for (const BINDING<TARGET> &binding : bindings)
        if (binding.show)
            binding.show(target, deck);
}

template <class TARGET>
void ReadAll(const BINDINGS<TARGET> &bindings, TARGET &target)
{
    for (const BINDING<TARGET> &binding : bindings)
        if (binding.read)
            binding.read(target);
}

// A check box and a yes/no setting.
template <class TARGET>
BINDING<TARGET> Bind(QCheckBox *box, FIELD<TARGET, bool> field)
{
    return {[box, field](TARGET &t, const DECK &) { ShowCheck(box, field(t)); },
            [box, field](TARGET &t) { field(t) = ReadCheck(box); }};
}

// A number field and a whole-number setting; a bad number is named by the label or check box
// that captions the field.
template <class TARGET>
BINDING<TARGET> Bind(QLineEdit *edit, const QWidget *caption, FIELD<TARGET, std::int32_t> field)
{
    return {[edit, field](TARGET &t, const DECK &) { ShowNumber(edit, field(t)); },
            [edit, caption, field](TARGET &t) { field(t) = ReadNumber(edit, FieldName(caption)); }};
}

// A captioned number field and a whole-number setting, named by the field's own caption.
template <class TARGET>
BINDING<TARGET> Bind(TCaptionedIntegerEdit *edit, FIELD<TARGET, std::int32_t> field)
{
    return {[edit, field](TARGET &t, const DECK &) { ShowNumber(edit, field(t)); },
            [edit, field](TARGET &t) { field(t) = ReadNumber(edit); }};
}

// A list of named items and a setting that is an item's number.
template <class TARGET>
BINDING<TARGET> Bind(TItemComboBox *box, const char *const names[], int count, FIELD<TARGET, std::uint8_t> field)
{
    return {[box, names, count, field](TARGET &t, const DECK &) { ShowItems(box, names, count, field(t)); },
            [box, field](TARGET &t) { field(t) = static_cast<std::uint8_t>(ReadItem(box)); }};
}

// A list of the deck's ranks and a rank.
template <class TARGET>
BINDING<TARGET> BindRank(TItemComboBox *box, FIELD<TARGET, std::int32_t> field)
{
    return {[box, field](TARGET &t, const DECK &deck) { ShowDeckItems(box, deck, DECK_ITEMS::RANKS, field(t)); },
            [box, field](TARGET &t) { field(t) = ReadItem(box); }};
}

// A list of "Any" and the deck's suits or ranks, and a start value that "Any" leaves as it was
// with the setting that any value may start.
template <class TARGET>
BINDING<TARGET> BindStart(TItemComboBox *box, DECK_ITEMS items, FIELD<TARGET, std::int32_t> start,
                          FIELD<TARGET, bool> any)
{
    const int anyValue = items == DECK_ITEMS::SUITS_OR_ANY ? int(SUIT_ANY) : int(RANK_ANY);
    return {[box, items, start, any, anyValue](TARGET &t, const DECK &deck) {
                ShowDeckItems(box, deck, items, any(t) ? anyValue : start(t));
            },
            [box, start, any, anyValue](TARGET &t) {
                const int value = ReadItem(box);
                any(t) = value == anyValue;
                if (value != anyValue)
                    start(t) = value;
            }};
}

// A suit list and a rank list, each with "Any" first, and a card.
template <class TARGET>
BINDING<TARGET> BindCard(TItemComboBox *suit, TItemComboBox *rank, FIELD<TARGET, CARD> field)
{
    return {[suit, rank, field](TARGET &t, const DECK &deck) {
                ShowDeckItems(suit, deck, DECK_ITEMS::SUITS_OR_ANY, field(t).suit);
                ShowDeckItems(rank, deck, DECK_ITEMS::RANKS_OR_ANY, field(t).rank);
            },
            [suit, rank, field](TARGET &t) { field(t) = CARD{ReadItem(rank), ReadItem(suit), false, false}; }};
}

// A sequence's four controls and a build rule.
template <class TARGET>
BINDING<TARGET> Bind(const SEQUENCE_CONTROLS &controls, FIELD<TARGET, BUILD_RANKSUIT> field)
{
    return {[controls, field](TARGET &t, const DECK &) { ShowSequence(controls, field(t)); },
            [controls, field](TARGET &t) { field(t) = ReadSequence(controls); }};
}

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
