// The pile settings dialog's Deal tab: the pile's deal rules, edited in the working copy with
// the "Rule" group and the insert and remove buttons.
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
#include "platform/messages.h"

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

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(InsertBeforeButton);
    buttons->addWidget(InsertAfterButton);
    buttons->addWidget(RemoveButton);
    buttons->addStretch();
    auto *list = new QHBoxLayout;
    list->addWidget(DealItemsListBox, 1);
    list->addLayout(buttons);

    QFormLayout *rule = NewFormLayout();
    RuleBox->setLayout(rule);
    rule->addRow(LabelFor(QStringLiteral("N:"), NEdit, RuleBox), NEdit);
    rule->addRow(LabelFor(QStringLiteral("Suit:"), SuitComboBox, RuleBox), SuitComboBox);
    rule->addRow(LabelFor(QStringLiteral("Rank:"), RankComboBox, RuleBox), RankComboBox);
    rule->addRow(LabelFor(QStringLiteral("Action:"), ActionComboBox, RuleBox), ActionComboBox);

    auto *layout = new QVBoxLayout(DealTabSheet);
    layout->addLayout(list, 1);
    layout->addWidget(RuleBox);
    layout->addWidget(MoveKingsCheckBox);

    ChainTabOrder({DealItemsListBox, InsertBeforeButton, InsertAfterButton, RemoveButton, NEdit, SuitComboBox,
                   RankComboBox, ActionComboBox, MoveKingsCheckBox});

    connect(InsertBeforeButton, &QPushButton::clicked, this, &TEditObjectForm::InsertBeforeButtonClick);
    connect(InsertAfterButton, &QPushButton::clicked, this, &TEditObjectForm::InsertAfterButtonClick);
    connect(RemoveButton, &QPushButton::clicked, this, &TEditObjectForm::RemoveButtonClick);
    return DealTabSheet;
}

void TEditObjectForm::ShowDeal()
{
    ShowCheck(MoveKingsCheckBox, editedCopy->dealList.kingsToBottom);
    PileDeck().FillSuitCombo(*SuitComboBox, SUIT_ANY, true);
    SuitComboBox->ShowValue(SUIT_ANY, 1);
    PileDeck().FillRankCombo(*RankComboBox, RANK_ANY, true);
    RankComboBox->ShowValue(RANK_ANY, 1);
    NEdit->setText(QStringLiteral("1"));
    editedCopy->dealList.FillListBox(*DealItemsListBox);
    ShowItems(ActionComboBox, DealActionNames, DEAL_ACTION_COUNT, DEAL_CARDS_UP);
}

void TEditObjectForm::ReadDeal(SOLITAIRE_OBJECT &pile)
{
    pile.dealList.kingsToBottom = ReadCheck(MoveKingsCheckBox);
}

void TEditObjectForm::InsertDealRule(int index)
{
    if (!editedCopy)
        return;
    DEAL_OBJECT rule;
    try {
        rule.action = static_cast<std::uint8_t>(ActionComboBox->Value());
        rule.count = ReadNumber(NEdit, QStringLiteral("N"));
    } catch (const BAD_NUMBER &bad) {
        ShowMessage(bad.Message().toStdString());
        NEdit->setFocus();
        return;
    }
    rule.card = CARD{RankComboBox->Value(), SuitComboBox->Value(), false, false};
    editedCopy->dealList.InsertAt(rule, index);
    editedCopy->dealList.FillListBox(*DealItemsListBox);
}

void TEditObjectForm::InsertBeforeButtonClick()
{
    if (!editedCopy)
        return;
    if (editedCopy->dealList.Count() == 0)
        InsertDealRule(0);
    else
        InsertDealRule(DealItemsListBox->Selected());
}

void TEditObjectForm::InsertAfterButtonClick()
{
    if (!editedCopy)
        return;
    if (editedCopy->dealList.Count() == 0)
        InsertDealRule(0);
    else
        InsertDealRule(DealItemsListBox->Selected() + 1);
}

void TEditObjectForm::RemoveButtonClick()
{
    if (!editedCopy)
        return;
    const int selected = DealItemsListBox->Selected();
    if (selected >= 0)
        editedCopy->dealList.DeleteAt(selected);
    editedCopy->dealList.FillListBox(*DealItemsListBox);
}
