// The pile settings dialog's tabs of the building piles: Tableau, Foundation and Row/Column,
// each with its build rule.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/editobject.h"
#include "app/editobject_fields.h"
#include "controls/item_pickers.h"
#include "engine/deck.h"
#include "engine/foundation.h"
#include "engine/row_column.h"
#include "engine/tableau.h"

// A check box with the number field it enables, side by side.
static QHBoxLayout *CheckAndNumber(QCheckBox *box, QLineEdit *edit)
{
    // Neither widget has a parent yet; the tab's layout adopts both when this row is added to it.
    // The trailing stretch keeps the field beside the box's caption when the tab is wider.
    auto *row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(edit);
    row->addStretch();
    return row;
}

// Works in stages whose order matters: controls first, then the layouts that adopt them, then the
// connections, the tab order and the bindings, which copy the control pointers and so need the
// controls to exist. Values come later, when the bindings are shown for a pile.
QWidget *TEditObjectForm::BuildTableauTab()
{
    TableauSheet = Named<QWidget>("TableauSheet");

    GroupBox1 = Named<QGroupBox>("GroupBox1", QStringLiteral("Play To Empty Space"));
    RadioButton1 = Named<QRadioButton>("RadioButton1", QStringLiteral("Any"));
    RadioButton2 = Named<QRadioButton>("RadioButton2", QStringLiteral("Any Card"));
    RadioButton3 = Named<QRadioButton>("RadioButton3", QStringLiteral("No Card"));
    EmptySpaceRankComboBox = DropDownList("EmptySpaceRankComboBox");
    EmptySpaceFillFromComboBox = DropDownList("EmptySpaceFillFromComboBox");
    auto *radios = new QButtonGroup(GroupBox1);
    radios->addButton(RadioButton1, 0);
    radios->addButton(RadioButton2, 1);
    radios->addButton(RadioButton3, 2);
    // buttonClicked comes from the user's clicks and not from setChecked, so showing a pile leaves
    // the flag clear. A click on the button that is already checked counts too: it replaces a kept
    // rule with the one the button stands for.
    connect(radios, &QButtonGroup::buttonClicked, this, [this] { emptySpaceRuleClicked = true; });
    auto *empty = new QGridLayout(GroupBox1);
    empty->addWidget(RadioButton1, 0, 0);
    empty->addWidget(EmptySpaceRankComboBox, 0, 1);
    empty->addWidget(RadioButton2, 1, 0, 1, 2);
    empty->addWidget(RadioButton3, 2, 0, 1, 2);
    // The fill-from list stands below the group, so the group's frame does not widen the column.
    auto *fillFrom = new QVBoxLayout;
    fillFrom->setSpacing(2);
    fillFrom->addWidget(LabelFor(QStringLiteral("Empty Space Fill From"), EmptySpaceFillFromComboBox, TableauSheet));
    fillFrom->addWidget(EmptySpaceFillFromComboBox);

    TableauBuild = BuildSequenceGroup("GroupBox2", QStringLiteral("Build Sequence"), "BuildRankComboBox",
                                      "BuildRankIntervalEdit", QStringLiteral("By"), "CircularCheckBox",
                                      "BuildSuitComboBox", "SuitLabel");

    GroupBox3 = Named<QGroupBox>("GroupBox3", QStringLiteral("Move"));
    MoveTopCardCheckBox = Named<QCheckBox>("MoveTopCardCheckBox", QStringLiteral("Top Card"));
    WholePileCheckBox = Named<QCheckBox>("WholePileCheckBox", QStringLiteral("Whole Pile"));
    MoveBuildSeqCheckBox = Named<QCheckBox>("MoveBuildSeqCheckBox", QStringLiteral("Build Sequence"));
    auto *move = new QVBoxLayout(GroupBox3);
    move->addWidget(MoveTopCardCheckBox);
    move->addWidget(WholePileCheckBox);
    move->addWidget(MoveBuildSeqCheckBox);

    TableauMove = BuildSequenceGroup("GroupBox4", QStringLiteral("Move Sequence"), "MoveRankComboBox",
                                     "MoveRankIntervalEdit", QStringLiteral("By"), "MoveCircularCheckBox",
                                     "MoveSuitComboBox");
    CheckBox2 = Named<QCheckBox>("CheckBox2", QStringLiteral("Move sequence same as Build Seq"));
    BottomCardCheckBox = Named<QCheckBox>("BottomCardCheckBox", QStringLiteral("Only check bottom card"));
    TabLimitNumberCheckBox = Named<QCheckBox>("TabLimitNumberCheckBox", QStringLiteral("Limit Number Cards In Pile To:"));
    TabLimitNumberEdit = NumberField("TabLimitNumberEdit");

    auto *left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addLayout(fillFrom);
    left->addWidget(GroupBox3);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(TableauBuild.group);
    right->addWidget(TableauMove.group);
    right->addWidget(CheckBox2);
    right->addStretch();
    // The left column as wide as its widest control, the right one (the longest caption) the rest.
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto *layout = new QVBoxLayout(TableauSheet);
    // The two columns need nearly the whole width of the dialog: narrower side margins leave them
    // a few pixels to spare.
    const QStyle *style = QApplication::style();
    // setContentsMargins sets all four sides at once (left, top, right, bottom), so the style's
    // own top and bottom margins are passed back in to stay as they were.
    layout->setContentsMargins(6, style->pixelMetric(QStyle::PM_LayoutTopMargin), 6,
                               style->pixelMetric(QStyle::PM_LayoutBottomMargin));
    layout->addLayout(columns);
    layout->addWidget(BottomCardCheckBox);
    layout->addLayout(CheckAndNumber(TabLimitNumberCheckBox, TabLimitNumberEdit));
    layout->addStretch();

    // A change to the check box or to one of the four build controls runs the same update. The
    // move group's controls are not connected to it, so the copies written into them do not start
    // another round.
    const auto follow = [this] { MoveSequenceFollowsBuild(); };
    connect(CheckBox2, &QCheckBox::toggled, this, follow);
    connect(TableauBuild.rank, &QComboBox::currentIndexChanged, this, follow);
    connect(TableauBuild.interval, &QLineEdit::textChanged, this, follow);
    connect(TableauBuild.circular, &QCheckBox::toggled, this, follow);
    connect(TableauBuild.suit, &QComboBox::currentIndexChanged, this, follow);

    // Top to bottom, the left column before the right.
    ChainTabOrder({RadioButton1, EmptySpaceRankComboBox, RadioButton2, RadioButton3, EmptySpaceFillFromComboBox,
                   MoveTopCardCheckBox, WholePileCheckBox, MoveBuildSeqCheckBox, TableauBuild.rank,
                   TableauBuild.interval, TableauBuild.circular, TableauBuild.suit, TableauMove.rank,
                   TableauMove.interval, TableauMove.circular, TableauMove.suit, CheckBox2, BottomCardCheckBox,
                   TabLimitNumberCheckBox, TabLimitNumberEdit});

    // This is both the show order and the read order. The build sequence comes before the move
    // sequence, so when both groups mirror the same bad interval the message names "Build Sequence
    // By". Member casts the pile to TABLEAU without a check, so these bindings may run only on a
    // tableau.
    tableauFields = {
        BindRank(EmptySpaceRankComboBox, Member(&TABLEAU::emptySpaceRank)),
        // A rule that no button stands for (shown as "No Card") is kept until a button is clicked.
        {[this](SOLITAIRE_OBJECT &pile, const DECK &) {
             const char rule = static_cast<TABLEAU &>(pile).emptySpaceRule;
             // Remembered for the read half below, so a read must follow a show of the same pile;
             // otherwise one pile's rule would be written to another.
             shownEmptySpaceRule = rule;
             emptySpaceRuleClicked = false;
             // Exactly one of the three conditions holds. Qt ignores unchecking the checked button
             // of an exclusive group, and checking the matching one clears the other, so the calls
             // work from any earlier state.
             RadioButton1->setChecked(rule == EMPTY_CHOSEN_RANK);
             RadioButton2->setChecked(rule == EMPTY_ANY_CARD);
             RadioButton3->setChecked(rule != EMPTY_CHOSEN_RANK && rule != EMPTY_ANY_CARD);
         },
         [this](SOLITAIRE_OBJECT &pile) {
             // The buttons alone cannot tell a real "No Card" from a rule that none of them stands
             // for, so their state counts only after a click.
             const char checked = RadioButton1->isChecked()   ? EMPTY_CHOSEN_RANK
                                  : RadioButton2->isChecked() ? EMPTY_ANY_CARD
                                                              : EMPTY_NO_CARD;
             static_cast<TABLEAU &>(pile).emptySpaceRule = emptySpaceRuleClicked ? checked : shownEmptySpaceRule;
         }},
        Bind(EmptySpaceFillFromComboBox, FillFromNames, FILL_FROM_COUNT, Member(&TABLEAU::fillFrom)),
        Bind(TableauBuild, Member(&TABLEAU::buildSequence)),
        Bind(BottomCardCheckBox, Member(&TABLEAU::onlyCheckBottomCard)),
        Bind(MoveTopCardCheckBox, Member(&TABLEAU::moveTopCard)),
        Bind(WholePileCheckBox, Member(&TABLEAU::moveWholePile)),
        Bind(MoveBuildSeqCheckBox, Member(&TABLEAU::moveBuildSequence)),
        Bind(CheckBox2, Member(&TABLEAU::moveSameAsBuild)),
        Bind(TableauMove, Member(&TABLEAU::moveSequence)),
        // Shown, the group follows the build sequence while the box is checked.
        {[this](SOLITAIRE_OBJECT &, const DECK &) { MoveSequenceFollowsBuild(); }, nullptr},
        Bind(TabLimitNumberCheckBox, Member(&TABLEAU::limitSize)),
        Bind(TabLimitNumberEdit, TabLimitNumberCheckBox, Member(&TABLEAU::sizeLimit)),
    };
    return TableauSheet;
}

// Checked, the move sequence is the build sequence (a saved game keeps no other), so the group
// shows that and is stored as shown. Cleared, the group keeps showing the build sequence: the
// rule the pile's moves have followed, from which the player goes on.
void TEditObjectForm::MoveSequenceFollowsBuild()
{
    // Runs on the signals and once more while a tableau is shown, after the move group has been
    // filled. That run is needed because the fill has just put the stored rule in the group, and
    // because toggled is silent when the check box keeps its state from the previous pile.
    const bool same = ReadCheck(CheckBox2);
    if (same)
        ShowSameSequence(TableauMove, TableauBuild);
    // Disabling only stops input: the group's binding still reads its controls, so the mirrored
    // rule is what reaches the pile.
    TableauMove.group->setEnabled(!same);
}

// Follows the same stages as the tableau tab, but no control here depends on another, so no
// signals are connected and each setting has a plain binding.
QWidget *TEditObjectForm::BuildFoundationTab()
{
    FoundationTabSheet = Named<QWidget>("FoundationTabSheet");
    FoundationBuild = BuildSequenceGroup("GroupBox5", QStringLiteral("Build"), "FoundRankComboBox", "FoundByEdit",
                                         QStringLiteral("By:"), "FoundCircularCheckBox", "FoundSuitComboBox");
    FoundWholeSuitCheckBox = Named<QCheckBox>("FoundWholeSuitCheckBox", QStringLiteral("Must Play Whole Suit"));
    FoundFirstCardRankCheckBox =
        Named<QCheckBox>("FoundFirstCardRankCheckBox", QStringLiteral("First Card Sets First Rank"));
    FoundLimitSizeCheckBox = Named<QCheckBox>("FoundLimitSizeCheckBox", QStringLiteral("Limit Size To"));
    FoundLimitSizeEdit = NumberField("FoundLimitSizeEdit");
    // The must-play card is not edited here.
    FoundMustPlayLabel = new QLabel(QStringLiteral("Must Play This Card First:"), FoundationTabSheet);
    FoundMustPlayButton = Named<QPushButton>("FoundMustPlayButton", FoundationTabSheet);
    // The label and the button have the sheet as their parent but stand in no layout, and as
    // children they would appear with the sheet if they were not hidden. No binding mentions them,
    // so reading the tab leaves that setting as it was.
    FoundMustPlayLabel->hide();
    FoundMustPlayButton->hide();

    auto *top = new QHBoxLayout;
    top->addWidget(FoundationBuild.group);
    top->addStretch();
    auto *layout = new QVBoxLayout(FoundationTabSheet);
    layout->addLayout(top);
    layout->addWidget(FoundWholeSuitCheckBox);
    layout->addWidget(FoundFirstCardRankCheckBox);
    layout->addLayout(CheckAndNumber(FoundLimitSizeCheckBox, FoundLimitSizeEdit));
    layout->addStretch();
    ChainTabOrder({FoundationBuild.rank, FoundationBuild.interval, FoundationBuild.circular, FoundationBuild.suit,
                   FoundWholeSuitCheckBox, FoundFirstCardRankCheckBox, FoundLimitSizeCheckBox, FoundLimitSizeEdit});

    // The limit's check box also serves as its field's caption, so text such as "x" is reported
    // under "Limit Size To". The field is read whether or not the box is checked, so it has to
    // hold a whole number either way.
    foundationFields = {
        Bind(FoundationBuild, Member(&FOUNDATION::buildSequence)),
        Bind(FoundWholeSuitCheckBox, Member(&FOUNDATION::mustPlayWholeSuit)),
        Bind(FoundFirstCardRankCheckBox, Member(&FOUNDATION::firstCardSetsRank)),
        Bind(FoundLimitSizeCheckBox, Member(&FOUNDATION::limitSize)),
        Bind(FoundLimitSizeEdit, FoundLimitSizeCheckBox, Member(&FOUNDATION::sizeLimit)),
    };
    return FoundationTabSheet;
}

QWidget *TEditObjectForm::BuildRowColumnTab()
{
    RowColTabSheet = Named<QWidget>("RowColTabSheet");
    RowColBuild = BuildSequenceGroup("GroupBox6", QStringLiteral("Build Sequence"), "RCBuildRankComboBox",
                                     "RCBuildByEdit", QStringLiteral("By:"), "RCBuildCircularCheckBox",
                                     "RCBuildSuitComboBox");
    RCEmptyCheckBox = Named<QCheckBox>("RCEmptyCheckBox", QStringLiteral("Any Card To Empty space"));
    RCDealComboBox = DropDownList("RCDealComboBox");
    RCSpacesEdit = NumberField("RCSpacesEdit");

    auto *top = new QHBoxLayout;
    top->addWidget(RowColBuild.group);
    top->addStretch();
    auto *form = NewFormLayout();
    form->addRow(LabelFor(QStringLiteral("Deal"), RCDealComboBox, RowColTabSheet), RCDealComboBox);
    // Kept in a variable because it is used twice: as the row's label and as the caption that
    // names the field in a bad-number message ("Spaces Left"). The sheet owns it, so the pointer
    // in the binding stays valid while the tab exists.
    QLabel *spacesLabel = LabelFor(QStringLiteral("Spaces Left"), RCSpacesEdit, RowColTabSheet);
    form->addRow(spacesLabel, RCSpacesEdit);
    auto *layout = new QVBoxLayout(RowColTabSheet);
    layout->addLayout(top);
    layout->addWidget(RCEmptyCheckBox);
    layout->addLayout(form);
    layout->addStretch();
    ChainTabOrder({RowColBuild.rank, RowColBuild.interval, RowColBuild.circular, RowColBuild.suit, RCEmptyCheckBox,
                   RCDealComboBox, RCSpacesEdit});

    // Each read stores straight into the pile, and the first bad number ends the pass: a bad
    // "Spaces Left" throws after the build rule, the empty-space flag and the deal source have
    // been stored. Member casts the pile to ROW_COLUMN, so the list is for piles of that kind
    // alone.
    rowColumnFields = {
        Bind(RowColBuild, Member(&ROW_COLUMN::buildSequence)),
        Bind(RCEmptyCheckBox, Member(&ROW_COLUMN::anyCardToEmpty)),
        Bind(RCDealComboBox, DealFromNames, DEAL_FROM_COUNT, Member(&ROW_COLUMN::dealFrom)),
        Bind(RCSpacesEdit, spacesLabel, Member(&ROW_COLUMN::spacesLeft)),
    };
    return RowColTabSheet;
}

