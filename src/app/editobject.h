#pragma once
// The pile settings dialog ("Edit Object"): every setting of one pile on tabs, the pile's deal
// rules, display and stock flags on three tabs every pile has and its kind's settings on a
// fourth. It edits a working copy of the pile and copies it back only on OK.

#include <functional>
#include <memory>
#include <span>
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

    QTabWidget *PageControl1 = nullptr;
    TOKButton *OKButton = nullptr;
    TCancelButton *CancelButton = nullptr;

    QWidget *DealTabSheet = nullptr;
    TRuleListBox *DealItemsListBox = nullptr;
    QPushButton *InsertBeforeButton = nullptr;
    QPushButton *InsertAfterButton = nullptr;
    QPushButton *RemoveButton = nullptr;
    QGroupBox *RuleBox = nullptr;
    QLineEdit *NEdit = nullptr;
    TItemComboBox *SuitComboBox = nullptr;
    TItemComboBox *RankComboBox = nullptr;
    TItemComboBox *ActionComboBox = nullptr;
    QCheckBox *MoveKingsCheckBox = nullptr;

    QWidget *DisplayTabSheet = nullptr;
    TItemComboBox *GrowComboBox = nullptr;
    QLineEdit *NumberEdit = nullptr;
    QCheckBox *TopCardVisibleCheckBox = nullptr;

    QWidget *TableauSheet = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    TItemComboBox *EmptySpaceRankComboBox = nullptr;
    TItemComboBox *EmptySpaceFillFromComboBox = nullptr;
    SEQUENCE_CONTROLS TableauBuild; // GroupBox2
    QGroupBox *GroupBox3 = nullptr;
    QCheckBox *MoveTopCardCheckBox = nullptr;
    QCheckBox *WholePileCheckBox = nullptr;
    QCheckBox *MoveBuildSeqCheckBox = nullptr;
    SEQUENCE_CONTROLS TableauMove; // GroupBox4
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *BottomCardCheckBox = nullptr;
    QCheckBox *TabLimitNumberCheckBox = nullptr;
    QLineEdit *TabLimitNumberEdit = nullptr;

    QWidget *StockTabSheet = nullptr;
    TItemComboBox *StockTurnComboBox = nullptr;
    QLineEdit *StockNumberToTurnEdit = nullptr;
    QCheckBox *StockUnlimitedCheckBox = nullptr;
    QLineEdit *StockNumberRedealsEdit = nullptr;
    QCheckBox *StockTopCardCheckBox = nullptr;
    QCheckBox *StockShuffleCheckBox = nullptr;

    QWidget *WasteTabSheet = nullptr;
    QCheckBox *WasteTopCardCheckBox = nullptr;

    QWidget *FoundationTabSheet = nullptr;
    SEQUENCE_CONTROLS FoundationBuild; // GroupBox5
    QCheckBox *FoundWholeSuitCheckBox = nullptr;
    QCheckBox *FoundFirstCardRankCheckBox = nullptr;
    QCheckBox *FoundLimitSizeCheckBox = nullptr;
    QLineEdit *FoundLimitSizeEdit = nullptr;
    QLabel *FoundMustPlayLabel = nullptr;
    QPushButton *FoundMustPlayButton = nullptr;

    QWidget *ReserveTabSheet = nullptr;
    QCheckBox *ReserveSizeCheckBox = nullptr;
    QLineEdit *ReserveSizeLimitEdit = nullptr;
    QCheckBox *ReserveCanPlayCheckBox = nullptr;
    TBoolCheckBox *ReserveAllCardsCheckBox = nullptr;

    QWidget *HoldTabSheet = nullptr;
    QCheckBox *HoldSizeCheckBox = nullptr;
    QLineEdit *HoldSizeEdit = nullptr;

    QWidget *PopperTabSheet = nullptr;
    TItemComboBox *PopperRankComboBox = nullptr;
    QLineEdit *PopperNumberEdit = nullptr;
    QCheckBox *PopperDoneCheckBox = nullptr;

    QWidget *RowColTabSheet = nullptr;
    SEQUENCE_CONTROLS RowColBuild; // GroupBox6
    QCheckBox *RCEmptyCheckBox = nullptr;
    TItemComboBox *RCDealComboBox = nullptr;
    QLineEdit *RCSpacesEdit = nullptr;

    QWidget *CollectorTabSheet = nullptr;
    QGroupBox *GroupBox7 = nullptr;
    QCheckBox *ColSuitCheckBox = nullptr;
    TItemComboBox *ColSuitComboBox = nullptr;
    QCheckBox *ColRankCheckBox = nullptr;
    TItemComboBox *ColRankComboBox = nullptr;
    QGroupBox *GroupBox8 = nullptr;
    TItemComboBox *ColCollectComboBox = nullptr;
    QLineEdit *ColNEdit = nullptr;

    QWidget *PyramidTabSheet = nullptr;
    QGroupBox *GroupBox9 = nullptr;
    TItemComboBox *PyrRankComboBox = nullptr;
    TItemComboBox *PyrSuitComboBox = nullptr;
    TCaptionedIntegerEdit *PyrNEdit = nullptr;
    TBoolCheckBox *PyrBothBoolCheckBox = nullptr;
    TBoolCheckBox *PyrHoldBoolCheckBox = nullptr;

    QWidget *DiscarderTabSheet = nullptr;
    TRuleListBox *DiscRulesListBox = nullptr;
    QPushButton *DiscBeforeButton = nullptr;
    QPushButton *DiscAfterButton = nullptr;
    QPushButton *DiscRemoveButton = nullptr;
    QPushButton *DiscCopyBelowButton = nullptr;
    QGroupBox *GroupBox10 = nullptr;
    TItemComboBox *DiscActionComboBox = nullptr;
    TCaptionedIntegerEdit *DiscNEdit = nullptr;
    TCaptionedIntegerEdit *DiscSumEdit = nullptr;
    TItemComboBox *DiscSuitComboBox = nullptr;
    TItemComboBox *DiscRankComboBox = nullptr;
    QPushButton *DiscSequenceButton = nullptr;
    TBoolCheckBox *DiscAllCardsCheckBox = nullptr;
    TBoolCheckBox *DiscEmptyCheckBox = nullptr;
    TBoolCheckBox *DiscScoreCheckBox = nullptr;

    QWidget *FlagsTabSheet = nullptr;
    TItemComboBox *Flag_StockComboBox = nullptr;

    QWidget *DrawCardTabSheet = nullptr;
    TCaptionedIntegerEdit *DrawCardNumberEdit = nullptr;
    TBoolCheckBox *DrawCardLastDeal = nullptr;
    QLabel *DrawCardNoteLabel = nullptr;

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

    // A page of the dialog: the function that builds it, its caption, its sheet and its
    // settings, and the kind whose own page it is (KIND_NONE for a page every pile shows).
    struct PAGE {
        QWidget *(TEditObjectForm::*build)();
        const char *caption;
        char kind;
        QWidget *TEditObjectForm::*sheet;
        BINDINGS<SOLITAIRE_OBJECT> TEditObjectForm::*fields;
    };
    // Every page in tab order, each built once by the constructor: the build checks that every
    // kind of the table of kinds has exactly one.
    static std::span<const PAGE> Pages();
    // The kind's own page; null for a code of no kind.
    static const PAGE *KindTab(char kind);
    const PAGE *editedKind = nullptr;
    // The tableau's empty-space rule as the tab was shown.
    char shownEmptySpaceRule = 0;
    bool emptySpaceRuleClicked = false;
};

// The program's one pile settings dialog, built at its first use.
extern FORM_ACCESS<TEditObjectForm> EditObjectForm;
