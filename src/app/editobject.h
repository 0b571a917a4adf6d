#pragma once
// The pile settings dialog ("Edit Object"): every setting of one pile on tabs, the pile's deal
// rules, display and stock flags on three tabs every pile has and its kind's settings on a
// fourth. It edits a working copy of the pile and copies it back only on OK.

#include <functional>
#include <memory>
#include <vector>

#include <QDialog>
#include <QString>

#include "app/editobject_fields.h"
#include "app/editobject_rules.h"
#include "app/forms.h"
#include "engine/build_rule.h"
#include "engine/discard_rules.h"
#include "engine/solitaire_object.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TBoolCheckBox;
class TCaptionedEdit;
class TCaptionedIntegerEdit;
class TCancelButton;
class TItemComboBox;
class TOKButton;
class TRuleListBox;
struct DECK;

class TEditObjectForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditObjectForm(QWidget *parent = nullptr);
    ~TEditObjectForm() override;

    // Edits the pile's settings. True whenever the dialog was shown, after OK and after Cancel
    // alike; false when no working copy could be made. On OK the pile takes the copy's
    // settings and keeps its cards; on Cancel it stays exactly as it was.
    bool EditObject(SOLITAIRE_OBJECT *pile);

    // The working copy while the dialog is open.
    std::unique_ptr<SOLITAIRE_OBJECT> editedCopy;
    // The sequence of the discard rule to be inserted, kept from one use to the next.
    BUILD_RANKSUIT pendingSequence;
    // The discarder's rules while the dialog is open.
    std::vector<DISCARD_RULE> workingRules;
    // Edits a sequence in the Sequence dialog; true when it was closed with OK. Tests may put
    // another editor in.
    std::function<bool(BUILD_RANKSUIT &)> editSequence;

    void HideAllTabs();

    // The rule the Discarder tab's "Rule To Be Inserted" group describes (BAD_NUMBER for a
    // number field of it that holds no whole number).
    void GetRuleToInsert(DISCARD_RULE &rule);
    // Copy To Below: the selected discard rule's values in the "Rule To Be Inserted" group.
    void DiscCopyBelowButtonClick();
    // The Sequence dialog on the sequence the next discard rule gets.
    void DiscSequenceButtonClick();

    QTabWidget *PageControl1;
    TOKButton *OKButton;
    TCancelButton *CancelButton;

    QWidget *DealTabSheet;
    TRuleListBox *DealItemsListBox;
    QPushButton *InsertBeforeButton;
    QPushButton *InsertAfterButton;
    QPushButton *RemoveButton;
    QGroupBox *RuleBox;
    QLineEdit *NEdit;
    TItemComboBox *SuitComboBox;
    TItemComboBox *RankComboBox;
    TItemComboBox *ActionComboBox;
    QCheckBox *MoveKingsCheckBox;

    QWidget *DisplayTabSheet;
    TItemComboBox *GrowComboBox;
    QLineEdit *NumberEdit;
    QCheckBox *TopCardVisibleCheckBox;

    QWidget *TableauSheet;
    QGroupBox *GroupBox1;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QRadioButton *RadioButton3;
    TItemComboBox *EmptySpaceRankComboBox;
    TItemComboBox *EmptySpaceFillFromComboBox;
    SEQUENCE_CONTROLS TableauBuild; // GroupBox2
    QGroupBox *GroupBox3;
    QCheckBox *MoveTopCardCheckBox;
    QCheckBox *WholePileCheckBox;
    QCheckBox *MoveBuildSeqCheckBox;
    SEQUENCE_CONTROLS TableauMove; // GroupBox4
    QCheckBox *CheckBox2;
    QCheckBox *BottomCardCheckBox;
    QCheckBox *TabLimitNumberCheckBox;
    QLineEdit *TabLimitNumberEdit;

    QWidget *StockTabSheet;
    TItemComboBox *StockTurnComboBox;
    QLineEdit *StockNumberToTurnEdit;
    QCheckBox *StockUnlimitedCheckBox;
    QLineEdit *StockNumberRedealsEdit;
    QCheckBox *StockTopCardCheckBox;
    QCheckBox *StockShuffleCheckBox;

    QWidget *WasteTabSheet;
    QCheckBox *WasteTopCardCheckBox;

    QWidget *FoundationTabSheet;
    SEQUENCE_CONTROLS FoundationBuild; // GroupBox5
    QCheckBox *FoundWholeSuitCheckBox;
    QCheckBox *FoundFirstCardRankCheckBox;
    QCheckBox *FoundLimitSizeCheckBox;
    QLineEdit *FoundLimitSizeEdit;
    QLabel *FoundMustPlayLabel;
    QPushButton *FoundMustPlayButton;

    QWidget *ReserveTabSheet;
    QCheckBox *ReserveSizeCheckBox;
    QLineEdit *ReserveSizeLimitEdit;
    QCheckBox *ReserveCanPlayCheckBox;
    TBoolCheckBox *ReserveAllCardsCheckBox;

    QWidget *HoldTabSheet;
    QCheckBox *HoldSizeCheckBox;
    QLineEdit *HoldSizeEdit;

    QWidget *PopperTabSheet;
    TItemComboBox *PopperRankComboBox;
    QLineEdit *PopperNumberEdit;
    QCheckBox *PopperDoneCheckBox;

    QWidget *RowColTabSheet;
    SEQUENCE_CONTROLS RowColBuild; // GroupBox6
    QCheckBox *RCEmptyCheckBox;
    TItemComboBox *RCDealComboBox;
    QLineEdit *RCSpacesEdit;

    QWidget *CollectorTabSheet;
    QGroupBox *GroupBox7;
    QCheckBox *ColSuitCheckBox;
    TItemComboBox *ColSuitComboBox;
    QCheckBox *ColRankCheckBox;
    TItemComboBox *ColRankComboBox;
    QGroupBox *GroupBox8;
    TItemComboBox *ColCollectComboBox;
    QLineEdit *ColNEdit;

    QWidget *PyramidTabSheet;
    QGroupBox *GroupBox9;
    TItemComboBox *PyrRankComboBox;
    TItemComboBox *PyrSuitComboBox;
    TCaptionedIntegerEdit *PyrNEdit;
    TBoolCheckBox *PyrBothBoolCheckBox;
    TBoolCheckBox *PyrHoldBoolCheckBox;

    QWidget *DiscarderTabSheet;
    TRuleListBox *DiscRulesListBox;
    QPushButton *DiscBeforeButton;
    QPushButton *DiscAfterButton;
    QPushButton *DiscRemoveButton;
    QPushButton *DiscCopyBelowButton;
    QGroupBox *GroupBox10;
    TItemComboBox *DiscActionComboBox;
    TCaptionedIntegerEdit *DiscNEdit;
    TCaptionedIntegerEdit *DiscSumEdit;
    TItemComboBox *DiscSuitComboBox;
    TItemComboBox *DiscRankComboBox;
    QPushButton *DiscSequenceButton;
    TBoolCheckBox *DiscAllCardsCheckBox;
    TBoolCheckBox *DiscEmptyCheckBox;
    TBoolCheckBox *DiscScoreCheckBox;

    QWidget *FlagsTabSheet;
    TItemComboBox *Flag_StockComboBox;

    QWidget *DrawCardTabSheet;
    TCaptionedIntegerEdit *DrawCardNumberEdit;
    TBoolCheckBox *DrawCardLastDeal;
    QLabel *DrawCardNoteLabel;

protected:
    // OK: every visible tab is read into a fresh copy first; a number field that holds no whole
    // number is named in a message and the dialog stays open with nothing stored.
    void accept() override;

private:
    QWidget *BuildDealTab();
    QWidget *BuildDisplayTab();
    QWidget *BuildFlagsTab();
    QWidget *BuildTableauTab();
    QWidget *BuildStockTab();
    QWidget *BuildWasteTab();
    QWidget *BuildFoundationTab();
    QWidget *BuildReserveTab();
    QWidget *BuildHoldTab();
    QWidget *BuildPopperTab();
    QWidget *BuildRowColumnTab();
    QWidget *BuildCollectorTab();
    QWidget *BuildPyramidTab();
    QWidget *BuildDiscarderTab();
    QWidget *BuildDrawCardTab();

    // The deck whose suits the pickers list: the pile's game's, else a new game's.
    const DECK &PileDeck() const;
    // Shows the tab sheet and makes it a visible page.
    void ShowTab(QWidget *sheet);
    // Shows the tab sheet with its settings from the working copy.
    void ShowTab(QWidget *sheet, const BINDINGS<SOLITAIRE_OBJECT> &fields);
    // Reads the tabs of the pile's kind into pile; false (message shown) on a bad number.
    bool ReadTabs(SOLITAIRE_OBJECT &pile);
    // While "Move sequence same as Build Seq" is checked the Move Sequence group shows the build
    // sequence and cannot be edited; cleared, the group is editable again.
    void MoveSequenceFollowsBuild();
    // The sequence button's caption from pendingSequence.
    void ShowPendingSequence();

    // Each tab's settings bound to its controls, in the order OK reads them.
    BINDINGS<SOLITAIRE_OBJECT> dealFields, displayFields, flagsFields, tableauFields, stockFields, wasteFields,
        foundationFields, reserveFields, holdFields, popperFields, rowColumnFields, collectorFields, pyramidFields,
        discarderFields, drawCardFields;
    // The rule groups: the deal rule to insert, the discard rule to insert, and what of the
    // latter a new dialog starts afresh (the action and the card).
    BINDINGS<DEAL_OBJECT> dealRuleFields;
    BINDINGS<DISCARD_RULE> discardRuleFields, newDiscardRuleFields;
    RULE_LIST_EDITOR<DEAL_LIST> dealRules;
    RULE_LIST_EDITOR<DISCARD_RULE_LIST> discardRules;

    // The kind's tab and its settings, by kind code: the build checks that every kind of the
    // table of kinds has one.
    struct KIND_TAB {
        char kind;
        QWidget *TEditObjectForm::*sheet;
        BINDINGS<SOLITAIRE_OBJECT> TEditObjectForm::*fields;
    };
    static const KIND_TAB *KindTab(char kind);
    const KIND_TAB *editedKind = nullptr;
    // The tableau's empty-space rule as the tab was shown.
    char shownEmptySpaceRule = 0;
    bool emptySpaceRuleClicked = false;
};

// The program's one pile settings dialog, built at its first use.
extern FORM_ACCESS<TEditObjectForm> EditObjectForm;
