// The pile settings dialog's Deal tab: the pile's deal rules, edited in the working copy with
// the "Rule" group and the insert and remove buttons (editobject_rules.h).
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/editobject.h"
#include "app/editobject_fields.h"
#include "controls/item_pickers.h"
#include "engine/deck.h"

// Creates the controls first, then the layouts that give them their parents, and last the
// bindings, which take the finished control pointers. The constructor adds the returned sheet to
// the tab control.
QWidget *TEditObjectForm::BuildDealTab()
{
    DealTabSheet = Named<QWidget>("DealTabSheet");
    DealItemsListBox = Named<TRuleListBox>("DealItemsListBox");
    InsertBeforeButton = Named<QPushButton>("InsertBeforeButton", QStringLiteral("Insert Rule Before"));
    InsertAfterButton = Named<QPushButton>("InsertAfterButton", QStringLiteral("Insert Rule After"));
    RemoveButton = Named<QPushButton>("RemoveButton", QStringLiteral("Remove"));
    RuleBox = Named<QGroupBox>("RuleBox", QStringLiteral("Rule"));
    NEdit = NumberField("NEdit");
    NEdit->setText(QStringLiteral("1"));
    SuitComboBox = DropDownList("SuitComboBox");
    RankComboBox = DropDownList("RankComboBox");
    ActionComboBox = DropDownList("ActionComboBox");
    MoveKingsCheckBox = Named<QCheckBox>("MoveKingsCheckBox", QStringLiteral("Move Kings To Bottom"));

    QHBoxLayout *list = RuleListLayout(DealItemsListBox, {InsertBeforeButton, InsertAfterButton, RemoveButton});

    QFormLayout *rule = NewFormLayout();
    RuleBox->setLayout(rule);
    // Kept in a variable because the binding of NEdit below needs the label too.
    QLabel *nLabel = LabelFor(QStringLiteral("N:"), NEdit, RuleBox);
    rule->addRow(nLabel, NEdit);
    rule->addRow(LabelFor(QStringLiteral("Suit:"), SuitComboBox, RuleBox), SuitComboBox);
    rule->addRow(LabelFor(QStringLiteral("Rank:"), RankComboBox, RuleBox), RankComboBox);
    rule->addRow(LabelFor(QStringLiteral("Action:"), ActionComboBox, RuleBox), ActionComboBox);

    auto *layout = new QVBoxLayout(DealTabSheet);
    layout->addLayout(list, 1);
    layout->addWidget(RuleBox);
    layout->addWidget(MoveKingsCheckBox);

    ChainTabOrder({DealItemsListBox, InsertBeforeButton, InsertAfterButton, RemoveButton, NEdit, SuitComboBox,
                   RankComboBox, ActionComboBox, MoveKingsCheckBox});

    // These fields describe the rule in the group, not a setting of the pile. They are read only
    // when a rule is to be inserted, so OK neither stores nor checks what stands in the group.
    dealRuleFields = {
        Bind(ActionComboBox, DealActionNames, DEAL_ACTION_COUNT, Member(&DEAL_OBJECT::action)),
        Bind(NEdit, nLabel, Member(&DEAL_OBJECT::count)),
        BindCard(SuitComboBox, RankComboBox, Member(&DEAL_OBJECT::card)),
    };
    // The working copy's rules, edited in place.
    dealRules.rules = [this] { return editedCopy ? &editedCopy->dealList.items : nullptr; };
    dealRules.ruleToInsert = [this](DEAL_OBJECT &rule) { ReadAll(dealRuleFields, rule); };
    // The rules function looks up editedCopy at each call. It has to, because every run of the
    // dialog makes a new copy and an accepted OK replaces it; a stored pointer to the list would
    // dangle. Between runs it gives null.
    dealRules.Connect(this, DealItemsListBox, InsertBeforeButton, InsertAfterButton, RemoveButton);

    // kingsToBottom lies inside the pile's dealList, so a function returning a reference to it
    // takes the place of a plain member pointer.
    dealFields = {
        Bind(MoveKingsCheckBox, FIELD<SOLITAIRE_OBJECT, bool>([](SOLITAIRE_OBJECT &pile) -> bool & {
                 return pile.dealList.kingsToBottom;
             })),
        // The rules are edited in the working copy itself; the group starts from one card up.
        {[this](SOLITAIRE_OBJECT &, const DECK &deck) {
             DEAL_OBJECT first(1, ANY_CARD, DEAL_CARDS_UP);
             ShowAll(dealRuleFields, first, deck);
             // The list is refilled from editedCopy, not from the pile passed in, so EditObject
             // has to set the copy before it shows this tab. The null reader that follows means OK
             // has nothing to collect here: inserted and removed rules are already in the copy.
             dealRules.Refill();
         },
         nullptr},
    };
    return DealTabSheet;
}
