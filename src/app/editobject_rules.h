#pragma once
// The pile settings dialog's two rule lists, the Deal tab's deal rules and the Discarder tab's
// discard rules, edited alike: a list box of the rules one a line, a group below it describing
// the rule to insert, and the buttons that insert it before or after the selected rule or
// remove the selected one.

#include <functional>
#include <initializer_list>
#include <vector>

class QHBoxLayout;
class QObject;
class QPushButton;
class TRuleListBox;

// The list box with its buttons in a column beside it, from the top.
QHBoxLayout *RuleListLayout(TRuleListBox *list, std::initializer_list<QPushButton *> buttons);

// LIST is the engine's list of one kind of rule (DEAL_LIST, DISCARD_RULE_LIST): its rules in
// items, and FillListBox to show them.
template <class LIST>
class RULE_LIST_EDITOR {
public:
    using RULE = typename decltype(LIST::items)::value_type;

    // What the kind of rule supplies: the rules the buttons edit (null while there are none, the
    // dialog closed: the buttons then do nothing), the rule the group describes (throwing
    // BAD_NUMBER for a number field of it that holds no whole number), and where Insert Before
    // puts it while no rule is selected: first, or after the last.
    std::function<std::vector<RULE> *()> rules;
    std::function<void(RULE &)> ruleToInsert;
    bool beforeNoneSelectedAppends = false;

    // The buttons' clicks edit the rules shown in list.
    void Connect(QObject *context, TRuleListBox *list, QPushButton *before, QPushButton *after,
                 QPushButton *remove);
    // The list box shows the rules, none of them selected.
    void Refill() const;
    // Inserts the group's rule before or after the selected one; with none selected, after puts
    // it first. A bad number is named in a message, its field gets the focus and nothing is
    // inserted.
    void Insert(bool after);
    // Removes the selected rule, if any.
    void Remove();

private:
    TRuleListBox *list = nullptr;
};
