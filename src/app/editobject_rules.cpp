/*
 * Edits a pile's rules through a list box and its buttons. Each click fetches the live vector
 * through the rules callback, changes it in place and redraws the box, so the editor keeps no copy
 * that could go stale. Connect has to run before the other methods, since it supplies the list box
 * they use.
 */
#include "app/editobject_rules.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/editobject_fields.h"
#include "app/number_field.h"
#include "controls/item_pickers.h"
#include "engine/deal_rules.h"
#include "engine/discard_rules.h"

QHBoxLayout *RuleListLayout(TRuleListBox *list, std::initializer_list<QPushButton *> buttons)
{
    auto *column = new QVBoxLayout;
    for (QPushButton *button : buttons)
        column->addWidget(button);
    column->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(list, 1);
    row->addLayout(column);
    return row;
}

template <class LIST>
void RULE_LIST_EDITOR<LIST>::Connect(QObject *context, TRuleListBox *listBox, QPushButton *before,
                                     QPushButton *after, QPushButton *remove)
{
    list = listBox;
    // The slots capture this, so the editor must stay at its address for as long as the
    // connections live.
    QObject::connect(before, &QPushButton::clicked, context, [this] { Insert(false); });
    QObject::connect(after, &QPushButton::clicked, context, [this] { Insert(true); });
    QObject::connect(remove, &QPushButton::clicked, context, [this] { Remove(); });
}

template <class LIST>
void RULE_LIST_EDITOR<LIST>::Refill() const
{
    LIST shown;
    if (const std::vector<RULE> *items = rules())
        shown.items = *items;
    shown.FillListBox(*list);
    list->SetSelected(-1);
}

template <class LIST>
void RULE_LIST_EDITOR<LIST>::Insert(bool after)
{
    std::vector<RULE> *items = rules();
    if (!items)
        return;
    RULE rule;
    try {
        ruleToInsert(rule);
    } catch (const BAD_NUMBER &bad) {
        RefuseField(*bad.edit, bad.Message());
        return;
    }
    const int selected = list->Selected();
    // With three rules and index 1 selected, before inserts at 1 and after at 2. With none
    // selected the place is 0, or 3 for before when beforeNoneSelectedAppends is set.
    std::size_t at = 0;
    if (selected >= 0 && selected < static_cast<int>(items->size()))
        at = std::size_t(selected) + (after ? 1 : 0);
    else if (!after && beforeNoneSelectedAppends)
        at = items->size();
    items->insert(items->begin() + std::ptrdiff_t(at), rule);
    Refill();
}

template <class LIST>
void RULE_LIST_EDITOR<LIST>::Remove()
{
    std::vector<RULE> *items = rules();
    if (!items)
        return;
    const int selected = list->Selected();
    if (selected >= 0 && selected < static_cast<int>(items->size()))
        items->erase(items->begin() + selected);
    Refill();
}

// The member definitions live in this source file, so another kind of list needs its own line here
// to link.
template class RULE_LIST_EDITOR<DEAL_LIST>;
template class RULE_LIST_EDITOR<DISCARD_RULE_LIST>;
