// The pile settings dialog's Discarder tab: the discard rules, edited in a working list with
// the "Rule To Be Inserted" group, and the sequence the next rule is given.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/editobject.h"
#include "app/editobject_fields.h"
#include "controls/captioned_edit.h"
#include "controls/item_pickers.h"
#include "controls/plain_controls.h"
#include "engine/deck.h"
#include "engine/discarder.h"
#include "platform/messages.h"

QWidget *TEditObjectForm::BuildDiscarderTab()
{
    DiscarderTabSheet = Named<QWidget>("DiscarderTabSheet");
    DiscRulesListBox = Named<TRuleListBox>("DiscRulesListBox");
    DiscBeforeButton = Named<QPushButton>("DiscBeforeButton", QStringLiteral("Insert Before"));
    DiscAfterButton = Named<QPushButton>("DiscAfterButton", QStringLiteral("Insert After"));
    DiscRemoveButton = Named<QPushButton>("DiscRemoveButton", QStringLiteral("Remove"));
    DiscCopyBelowButton = Named<QPushButton>("DiscCopyBelowButton", QStringLiteral("Copy To Below"));

    GroupBox10 = Named<QGroupBox>("GroupBox10", QStringLiteral("Rule To Be Inserted"));
    DiscActionComboBox = DropDownList("DiscActionComboBox");
    DiscNEdit = CaptionedNumber("DiscNEdit", 49, QStringLiteral("N"), 20);
    DiscSumEdit = CaptionedNumber("DiscSumEdit", 65, QStringLiteral("Sum"), 30);
    *DiscSumEdit = 14;
    DiscSuitComboBox = DropDownList("DiscSuitComboBox");
    DiscRankComboBox = DropDownList("DiscRankComboBox");
    DiscSequenceButton = Named<QPushButton>("DiscSequenceButton");
    DiscAllCardsCheckBox = Named<TBoolCheckBox>("DiscAllCardsCheckBox", QStringLiteral("Discard All Cards"));
    DiscEmptyCheckBox = Named<TBoolCheckBox>("DiscEmptyCheckBox", QStringLiteral("Can Play To Empty Space"));
    DiscScoreCheckBox = Named<TBoolCheckBox>("DiscScoreCheckBox", QStringLiteral("Holds Discards/Scores"));

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(DiscBeforeButton);
    buttons->addWidget(DiscAfterButton);
    buttons->addWidget(DiscRemoveButton);
    buttons->addWidget(DiscCopyBelowButton);
    buttons->addStretch();
    auto *list = new QHBoxLayout;
    list->addWidget(DiscRulesListBox, 1);
    list->addLayout(buttons);

    auto *rule = new QGridLayout(GroupBox10);
    rule->addWidget(LabelFor(QStringLiteral("Action:"), DiscActionComboBox, GroupBox10), 0, 0);
    rule->addWidget(DiscActionComboBox, 0, 1, 1, 3);
    auto *numbers = new QHBoxLayout;
    numbers->addWidget(DiscNEdit);
    numbers->addSpacing(12);
    numbers->addWidget(DiscSumEdit);
    numbers->addSpacing(12);
    numbers->addWidget(DiscAllCardsCheckBox);
    numbers->addStretch();
    rule->addLayout(numbers, 1, 0, 1, 4);
    rule->addWidget(LabelFor(QStringLiteral("CARD Suit:"), DiscSuitComboBox, GroupBox10), 2, 0);
    rule->addWidget(DiscSuitComboBox, 2, 1);
    rule->addWidget(LabelFor(QStringLiteral("CARD Rank:"), DiscRankComboBox, GroupBox10), 2, 2);
    rule->addWidget(DiscRankComboBox, 2, 3);
    rule->addWidget(LabelFor(QStringLiteral("Sequence:"), DiscSequenceButton, GroupBox10), 3, 0);
    rule->addWidget(DiscSequenceButton, 3, 1, 1, 3);
    rule->setColumnStretch(1, 1);
    rule->setColumnStretch(3, 1);

    auto *flags = new QHBoxLayout;
    flags->addWidget(DiscEmptyCheckBox);
    flags->addWidget(DiscScoreCheckBox);
    flags->addStretch();

    auto *layout = new QVBoxLayout(DiscarderTabSheet);
    layout->addLayout(list, 1);
    layout->addWidget(GroupBox10);
    layout->addLayout(flags);

    ChainTabOrder({DiscRulesListBox, DiscBeforeButton, DiscAfterButton, DiscRemoveButton, DiscCopyBelowButton,
                   DiscActionComboBox, DiscNEdit, DiscSumEdit, DiscAllCardsCheckBox, DiscSuitComboBox,
                   DiscRankComboBox, DiscSequenceButton, DiscEmptyCheckBox, DiscScoreCheckBox});

    connect(DiscBeforeButton, &QPushButton::clicked, this, &TEditObjectForm::DiscBeforeButtonClick);
    connect(DiscAfterButton, &QPushButton::clicked, this, &TEditObjectForm::DiscAfterButtonClick);
    connect(DiscRemoveButton, &QPushButton::clicked, this, &TEditObjectForm::DiscRemoveButtonClick);
    connect(DiscCopyBelowButton, &QPushButton::clicked, this, &TEditObjectForm::DiscCopyBelowButtonClick);
    connect(DiscSequenceButton, &QPushButton::clicked, this, &TEditObjectForm::DiscSequenceButtonClick);
    ShowPendingSequence();
    return DiscarderTabSheet;
}

void TEditObjectForm::ShowPendingSequence()
{
    const std::string text = pendingSequence.Describe();
    DiscSequenceButton->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

void TEditObjectForm::ShowDiscarder()
{
    auto &d = static_cast<DISCARDER &>(*editedCopy);
    ShowCheck(DiscEmptyCheckBox, d.canPlayToEmpty);
    ShowCheck(DiscScoreCheckBox, d.holdsDiscards);
    ShowItems(DiscActionComboBox, DiscardActionNames, DISCARD_ACTION_COUNT, DISCARD_N_OF_CARD);
    PileDeck().FillSuitCombo(*DiscSuitComboBox, SUIT_ANY, true);
    DiscSuitComboBox->ShowValue(SUIT_ANY, 1);
    PileDeck().FillRankCombo(*DiscRankComboBox, RANK_ANY, true);
    DiscRankComboBox->ShowValue(RANK_ANY, 1);
    workingRules = d.rules.items;
    FillDiscardRuleList();
    ShowPendingSequence();
}

void TEditObjectForm::ReadDiscarder(SOLITAIRE_OBJECT &pile)
{
    auto &d = static_cast<DISCARDER &>(pile);
    d.canPlayToEmpty = ReadCheck(DiscEmptyCheckBox);
    d.holdsDiscards = ReadCheck(DiscScoreCheckBox);
    d.rules.items = workingRules;
}

void TEditObjectForm::GetRuleToInsert(DISCARD_RULE &rule)
{
    rule.action = static_cast<std::uint8_t>(DiscActionComboBox->Value());
    rule.sum = ReadNumber(DiscSumEdit);
    rule.count = ReadNumber(DiscNEdit);
    rule.discardAll = ReadCheck(DiscAllCardsCheckBox);
    rule.card = CARD{DiscRankComboBox->Value(), DiscSuitComboBox->Value(), false, false};
    rule.sequence = pendingSequence;
}

void TEditObjectForm::FillDiscardRuleList()
{
    DISCARD_RULE_LIST list;
    list.items = workingRules;
    list.FillListBox(*DiscRulesListBox);
    DiscRulesListBox->SetSelected(-1);
}

namespace {
// The rule from the group, or false after the message of a number field that holds none.
bool RuleToInsert(TEditObjectForm &form, DISCARD_RULE &rule)
{
    try {
        form.GetRuleToInsert(rule);
    } catch (const BAD_NUMBER &bad) {
        ShowMessage(bad.Message().toStdString());
        bad.edit->setFocus();
        return false;
    }
    return true;
}
} // namespace

void TEditObjectForm::DiscBeforeButtonClick()
{
    DISCARD_RULE rule;
    if (!RuleToInsert(*this, rule))
        return;
    const int i = DiscRulesListBox->Selected();
    if (i >= 0 && i < static_cast<int>(workingRules.size()))
        workingRules.insert(workingRules.begin() + i, rule);
    else
        workingRules.push_back(rule);
    FillDiscardRuleList();
}

void TEditObjectForm::DiscAfterButtonClick()
{
    DISCARD_RULE rule;
    if (!RuleToInsert(*this, rule))
        return;
    const int i = DiscRulesListBox->Selected();
    if (i >= 0 && i < static_cast<int>(workingRules.size()))
        workingRules.insert(workingRules.begin() + i + 1, rule);
    else
        workingRules.insert(workingRules.begin(), rule);
    FillDiscardRuleList();
}

void TEditObjectForm::DiscRemoveButtonClick()
{
    const int i = DiscRulesListBox->Selected();
    if (i >= 0 && i < static_cast<int>(workingRules.size()))
        workingRules.erase(workingRules.begin() + i);
    FillDiscardRuleList();
}

void TEditObjectForm::ShowRuleToInsert(const DISCARD_RULE &rule)
{
    ShowItems(DiscActionComboBox, DiscardActionNames, DISCARD_ACTION_COUNT, rule.action);
    *DiscSumEdit = rule.sum;
    *DiscNEdit = rule.count;
    ShowCheck(DiscAllCardsCheckBox, rule.discardAll);
    PileDeck().FillSuitCombo(*DiscSuitComboBox, rule.card.suit, true);
    DiscSuitComboBox->ShowValue(rule.card.suit, 1);
    PileDeck().FillRankCombo(*DiscRankComboBox, rule.card.rank, true);
    DiscRankComboBox->ShowValue(rule.card.rank, 1);
    pendingSequence = rule.sequence;
    ShowPendingSequence();
}

void TEditObjectForm::DiscCopyBelowButtonClick()
{
    const int i = DiscRulesListBox->Selected();
    if (i >= 0 && i < static_cast<int>(workingRules.size()))
        ShowRuleToInsert(workingRules[std::size_t(i)]);
}

void TEditObjectForm::DiscSequenceButtonClick()
{
    BUILD_RANKSUIT sequence = pendingSequence;
    if (editSequence && editSequence(sequence)) {
        pendingSequence = sequence;
        ShowPendingSequence();
    }
}
