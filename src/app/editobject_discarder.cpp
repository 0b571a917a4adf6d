// The pile settings dialog's Discarder tab: the discard rules, edited in a working list with
// the "Rule To Be Inserted" group and the insert and remove buttons (editobject_rules.h), and
// the sequence the next rule is given.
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

// Two sets of state meet on this tab: workingRules, the list being edited, and the rule group with
// pendingSequence, from which the next rule is made. OK stores the first in the pile; the second
// reaches the pile only through an insert.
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
    // The sum is given its starting value once, at build time, because opening the dialog does not
    // reset it. The 14 set here stays until the user types another sum or Copy To Below brings one
    // in.
    DiscSumEdit = CaptionedNumber("DiscSumEdit", 65, QStringLiteral("Sum"), 30);
    *DiscSumEdit = 14;
    DiscSuitComboBox = DropDownList("DiscSuitComboBox");
    DiscRankComboBox = DropDownList("DiscRankComboBox");
    // Has no caption yet; ShowPendingSequence sets it at the end of this function.
    DiscSequenceButton = Named<QPushButton>("DiscSequenceButton");
    DiscAllCardsCheckBox = Named<TBoolCheckBox>("DiscAllCardsCheckBox", QStringLiteral("Discard All Cards"));
    DiscEmptyCheckBox = Named<TBoolCheckBox>("DiscEmptyCheckBox", QStringLiteral("Can Play To Empty Space"));
    DiscScoreCheckBox = Named<TBoolCheckBox>("DiscScoreCheckBox", QStringLiteral("Holds Discards/Scores"));

    QHBoxLayout *list =
        RuleListLayout(DiscRulesListBox, {DiscBeforeButton, DiscAfterButton, DiscRemoveButton, DiscCopyBelowButton});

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

    // Action and card are held in variables because they belong to two lists: the full rule, and
    // the part that is reset at each opening.
    const BINDING<DISCARD_RULE> action =
        Bind(DiscActionComboBox, DiscardActionNames, DISCARD_ACTION_COUNT, Member(&DISCARD_RULE::action));
    const BINDING<DISCARD_RULE> card = BindCard(DiscSuitComboBox, DiscRankComboBox, Member(&DISCARD_RULE::card));
    discardRuleFields = {
        action,
        Bind(DiscSumEdit, Member(&DISCARD_RULE::sum)),
        Bind(DiscNEdit, Member(&DISCARD_RULE::count)),
        Bind(DiscAllCardsCheckBox, Member(&DISCARD_RULE::discardAll)),
        card,
        {[this](DISCARD_RULE &rule, const DECK &) {
             // The sequence has no control holding its value, so pendingSequence plays that part.
             // Showing a rule overwrites it, and reading a rule takes it from there, whatever the
             // button's caption says.
             pendingSequence = rule.sequence;
             ShowPendingSequence();
         },
         [this](DISCARD_RULE &rule) { rule.sequence = pendingSequence; }},
    };
    // Sum, N, Discard All Cards and the sequence are left out on purpose of the reset: they keep
    // their last values from one opening to the next.
    newDiscardRuleFields = {action, card};
    // Unlike the deal rules, this list is a member of the form, so the pointer is never null and
    // stays valid when accept() replaces editedCopy.
    discardRules.rules = [this] { return &workingRules; };
    discardRules.ruleToInsert = [this](DISCARD_RULE &rule) { GetRuleToInsert(rule); };
    discardRules.beforeNoneSelectedAppends = true;
    discardRules.Connect(this, DiscRulesListBox, DiscBeforeButton, DiscAfterButton, DiscRemoveButton);

    // These bindings treat the pile as a DISCARDER without a check at run time. That holds because
    // EditObject and ReadTabs reach them only through the page whose kind is KIND_DISCARDER.
    discarderFields = {
        Bind(DiscEmptyCheckBox, Member(&DISCARDER::canPlayToEmpty)),
        Bind(DiscScoreCheckBox, Member(&DISCARDER::holdsDiscards)),
        // The rules are edited in a working list; a new dialog starts the group from the first
        // action and any card, the rest of it as it was.
        {[this](SOLITAIRE_OBJECT &pile, const DECK &deck) {
             // A default-made rule supplies the first action and the card to show; it is not added
             // to the list.
             DISCARD_RULE first;
             ShowAll(newDiscardRuleFields, first, deck);
             // A copy of the pile's rules, so inserts and removes stay out of editedCopy until OK
             // writes the list back. It must be taken before Refill, which would otherwise list
             // the rules of the previous state.
             workingRules = static_cast<DISCARDER &>(pile).rules.items;
             discardRules.Refill();
             ShowPendingSequence();
         },
         [this](SOLITAIRE_OBJECT &pile) { static_cast<DISCARDER &>(pile).rules.items = workingRules; }},
    };

    connect(DiscCopyBelowButton, &QPushButton::clicked, this, &TEditObjectForm::DiscCopyBelowButtonClick);
    connect(DiscSequenceButton, &QPushButton::clicked, this, &TEditObjectForm::DiscSequenceButtonClick);
    ShowPendingSequence();
    return DiscarderTabSheet;
}

void TEditObjectForm::ShowPendingSequence()
{
    // The text is kept in a local so that its bytes outlive the conversion. They are taken as
    // Latin-1, one character per byte, with the length passed explicitly.
    const std::string text = pendingSequence.Describe();
    DiscSequenceButton->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

// Fills rule field by field, so a BAD_NUMBER thrown on the way leaves it partly set; a caller must
// not insert it then.
void TEditObjectForm::GetRuleToInsert(DISCARD_RULE &rule)
{
    ReadAll(discardRuleFields, rule);
}

void TEditObjectForm::DiscCopyBelowButtonClick()
{
    // A negative index or one beyond the list leaves the group as it is. With three rules, 0 to 2
    // are accepted.
    const int i = DiscRulesListBox->Selected();
    if (i >= 0 && i < static_cast<int>(workingRules.size())) {
        // Works on a copy, so the rule in the list cannot be altered through the bindings, which
        // take a changeable reference.
        DISCARD_RULE rule = workingRules[std::size_t(i)];
        // The full set of fields is shown, including the sequence, so this also replaces
        // pendingSequence and the button's caption. The next insert then repeats the selected rule
        // unless the group is changed first.
        ShowAll(discardRuleFields, rule, PileDeck());
    }
}

void TEditObjectForm::DiscSequenceButtonClick()
{
    // The editor gets a copy, so closing it without OK leaves pendingSequence unchanged even if
    // the copy was altered. An empty editSequence has the same effect as Cancel. Rules already in
    // the list keep their own sequences; only the next insert uses the new one.
    BUILD_RANKSUIT sequence = pendingSequence;
    if (editSequence && editSequence(sequence)) {
        pendingSequence = sequence;
        ShowPendingSequence();
    }
}
