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
    auto *row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(edit);
    row->addStretch();
    return row;
}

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
    layout->setContentsMargins(6, style->pixelMetric(QStyle::PM_LayoutTopMargin), 6,
                               style->pixelMetric(QStyle::PM_LayoutBottomMargin));
    layout->addLayout(columns);
    layout->addWidget(BottomCardCheckBox);
    layout->addLayout(CheckAndNumber(TabLimitNumberCheckBox, TabLimitNumberEdit));
    layout->addStretch();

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
    return TableauSheet;
}

void TEditObjectForm::ShowTableau()
{
    auto &t = static_cast<TABLEAU &>(*editedCopy);
    shownEmptySpaceRule = t.emptySpaceRule;
    emptySpaceRuleClicked = false;
    RadioButton1->setChecked(t.emptySpaceRule == EMPTY_CHOSEN_RANK);
    RadioButton2->setChecked(t.emptySpaceRule == EMPTY_ANY_CARD);
    RadioButton3->setChecked(t.emptySpaceRule != EMPTY_CHOSEN_RANK && t.emptySpaceRule != EMPTY_ANY_CARD);
    PileDeck().FillRankCombo(*EmptySpaceRankComboBox, t.emptySpaceRank, false);
    EmptySpaceRankComboBox->ShowValue(t.emptySpaceRank);
    ShowItems(EmptySpaceFillFromComboBox, FillFromNames, FILL_FROM_COUNT, t.fillFrom);
    ShowSequence(TableauBuild, t.buildSequence);
    ShowCheck(MoveTopCardCheckBox, t.moveTopCard);
    ShowCheck(WholePileCheckBox, t.moveWholePile);
    ShowCheck(MoveBuildSeqCheckBox, t.moveBuildSequence);
    ShowSequence(TableauMove, t.moveSequence);
    ShowCheck(CheckBox2, t.moveSameAsBuild);
    MoveSequenceFollowsBuild();
    ShowCheck(BottomCardCheckBox, t.onlyCheckBottomCard);
    ShowCheck(TabLimitNumberCheckBox, t.limitSize);
    ShowNumber(TabLimitNumberEdit, t.sizeLimit);
}

// Checked, the move sequence is the build sequence (a saved game keeps no other), so the group
// shows that and is stored as shown. Cleared, the group keeps showing the build sequence: the
// rule the pile's moves have followed, from which the player goes on.
void TEditObjectForm::MoveSequenceFollowsBuild()
{
    const bool same = ReadCheck(CheckBox2);
    if (same)
        ShowSameSequence(TableauMove, TableauBuild);
    TableauMove.group->setEnabled(!same);
}

void TEditObjectForm::ReadTableau(SOLITAIRE_OBJECT &pile)
{
    auto &t = static_cast<TABLEAU &>(pile);
    t.emptySpaceRank = EmptySpaceRankComboBox->Value();
    // A rule that no button stands for (shown as "No Card") is kept until a button is clicked.
    const char checked = RadioButton1->isChecked()   ? EMPTY_CHOSEN_RANK
                         : RadioButton2->isChecked() ? EMPTY_ANY_CARD
                                                     : EMPTY_NO_CARD;
    t.emptySpaceRule = emptySpaceRuleClicked ? checked : shownEmptySpaceRule;
    t.fillFrom = static_cast<std::uint8_t>(EmptySpaceFillFromComboBox->Value());
    t.buildSequence = ReadSequence(TableauBuild);
    t.onlyCheckBottomCard = ReadCheck(BottomCardCheckBox);
    t.moveTopCard = ReadCheck(MoveTopCardCheckBox);
    t.moveWholePile = ReadCheck(WholePileCheckBox);
    t.moveBuildSequence = ReadCheck(MoveBuildSeqCheckBox);
    t.moveSameAsBuild = ReadCheck(CheckBox2);
    t.moveSequence = ReadSequence(TableauMove);
    t.limitSize = ReadCheck(TabLimitNumberCheckBox);
    t.sizeLimit = ReadNumber(TabLimitNumberEdit, QStringLiteral("Limit Number Cards In Pile To"));
}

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
    return FoundationTabSheet;
}

void TEditObjectForm::ShowFoundation()
{
    auto &f = static_cast<FOUNDATION &>(*editedCopy);
    ShowSequence(FoundationBuild, f.buildSequence);
    ShowCheck(FoundWholeSuitCheckBox, f.mustPlayWholeSuit);
    ShowCheck(FoundFirstCardRankCheckBox, f.firstCardSetsRank);
    ShowCheck(FoundLimitSizeCheckBox, f.limitSize);
    ShowNumber(FoundLimitSizeEdit, f.sizeLimit);
}

void TEditObjectForm::ReadFoundation(SOLITAIRE_OBJECT &pile)
{
    auto &f = static_cast<FOUNDATION &>(pile);
    f.buildSequence = ReadSequence(FoundationBuild);
    f.mustPlayWholeSuit = ReadCheck(FoundWholeSuitCheckBox);
    f.firstCardSetsRank = ReadCheck(FoundFirstCardRankCheckBox);
    f.limitSize = ReadCheck(FoundLimitSizeCheckBox);
    f.sizeLimit = ReadNumber(FoundLimitSizeEdit, QStringLiteral("Limit Size To"));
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
    form->addRow(LabelFor(QStringLiteral("Spaces Left"), RCSpacesEdit, RowColTabSheet), RCSpacesEdit);
    auto *layout = new QVBoxLayout(RowColTabSheet);
    layout->addLayout(top);
    layout->addWidget(RCEmptyCheckBox);
    layout->addLayout(form);
    layout->addStretch();
    ChainTabOrder({RowColBuild.rank, RowColBuild.interval, RowColBuild.circular, RowColBuild.suit, RCEmptyCheckBox,
                   RCDealComboBox, RCSpacesEdit});
    return RowColTabSheet;
}

void TEditObjectForm::ShowRowColumn()
{
    auto &r = static_cast<ROW_COLUMN &>(*editedCopy);
    ShowSequence(RowColBuild, r.buildSequence);
    ShowCheck(RCEmptyCheckBox, r.anyCardToEmpty);
    ShowItems(RCDealComboBox, DealFromNames, DEAL_FROM_COUNT, r.dealFrom);
    ShowNumber(RCSpacesEdit, r.spacesLeft);
}

void TEditObjectForm::ReadRowColumn(SOLITAIRE_OBJECT &pile)
{
    auto &r = static_cast<ROW_COLUMN &>(pile);
    r.buildSequence = ReadSequence(RowColBuild);
    r.anyCardToEmpty = ReadCheck(RCEmptyCheckBox);
    r.dealFrom = static_cast<std::uint8_t>(RCDealComboBox->Value());
    r.spacesLeft = ReadNumber(RCSpacesEdit, QStringLiteral("Spaces Left"));
}
