// The pile settings dialog's tabs of the kinds without a build rule: Stock, Waste, Reserve,
// Hold, Popper, Draw Card, Collector and Pyramid.
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/editobject.h"
#include "app/editobject_fields.h"
#include "controls/captioned_edit.h"
#include "controls/item_pickers.h"
#include "controls/plain_controls.h"
#include "engine/collector.h"
#include "engine/deck.h"
#include "engine/draw_card.h"
#include "engine/hold.h"
#include "engine/popper.h"
#include "engine/pyramid.h"
#include "engine/reserve.h"
#include "engine/stock.h"
#include "engine/waste.h"

namespace {
// A tab of rows from the top, the rest of it empty.
QVBoxLayout *TopAligned(QWidget *sheet)
{
    // Giving the sheet to the constructor installs the layout on it. A widget takes one layout
    // only, so call this once for each sheet and keep the result when more than one row is to be
    // added.
    auto *layout = new QVBoxLayout(sheet);
    layout->setAlignment(Qt::AlignTop);
    return layout;
}

// Puts two widgets next to each other, packed to the left by the stretch at the end. The row has
// no parent yet: the caller must add it to a layout that is installed on a sheet, which then owns
// the row and makes the sheet the parent of both widgets.
QHBoxLayout *Side(QWidget *a, QWidget *b)
{
    auto *row = new QHBoxLayout;
    row->addWidget(a);
    row->addWidget(b);
    row->addStretch();
    return row;
}
} // namespace

// The controls must exist before the rows, the tab order and the bindings use them. The bindings
// point at members of STOCK, so they describe a stock pile and no other kind.
QWidget *TEditObjectForm::BuildStockTab()
{
    StockTabSheet = Named<QWidget>("StockTabSheet");
    StockTurnComboBox = DropDownList("StockTurnComboBox");
    StockNumberToTurnEdit = NumberField("StockNumberToTurnEdit");
    StockUnlimitedCheckBox = Named<QCheckBox>("StockUnlimitedCheckBox", QStringLiteral("Unlimited Deals"));
    StockNumberRedealsEdit = NumberField("StockNumberRedealsEdit");
    StockTopCardCheckBox = Named<QCheckBox>("StockTopCardCheckBox", QStringLiteral("Top Card Available For Play"));
    StockShuffleCheckBox = Named<QCheckBox>("StockShuffleCheckBox", QStringLiteral("Shuffle During Redeal"));

    auto *form = NewFormLayout();
    form->addRow(LabelFor(QStringLiteral("Turn cards to:"), StockTurnComboBox, StockTabSheet), StockTurnComboBox);
    // This label and redealsLabel below are held in variables because the bindings of their number
    // fields take them as well; the label of the combo box is needed by its row alone.
    QLabel *turnLabel = LabelFor(QStringLiteral("Number of cards to turn:"), StockNumberToTurnEdit, StockTabSheet);
    form->addRow(turnLabel, StockNumberToTurnEdit);
    form->addRow(StockUnlimitedCheckBox);
    QLabel *redealsLabel = LabelFor(QStringLiteral("Number Redeals"), StockNumberRedealsEdit, StockTabSheet);
    form->addRow(redealsLabel, StockNumberRedealsEdit);
    form->addRow(StockTopCardCheckBox);
    form->addRow(StockShuffleCheckBox);
    TopAligned(StockTabSheet)->addLayout(form);
    // The chain follows the rows from top to bottom. A control moved to another row has to move
    // here too, or the Tab key will jump about.
    ChainTabOrder({StockTurnComboBox, StockNumberToTurnEdit, StockUnlimitedCheckBox, StockNumberRedealsEdit,
                   StockTopCardCheckBox, StockShuffleCheckBox});

    stockFields = {
        Bind(StockTurnComboBox, StockTurnToNames, STOCK_TURN_TO_COUNT, Member(&STOCK::turnTo)),
        Bind(StockNumberToTurnEdit, turnLabel, Member(&STOCK::numberToTurn)),
        Bind(StockUnlimitedCheckBox, Member(&STOCK::unlimitedDeals)),
        Bind(StockNumberRedealsEdit, redealsLabel, Member(&STOCK::numberRedeals)),
        Bind(StockTopCardCheckBox, Member(&STOCK::topCardAvailable)),
        Bind(StockShuffleCheckBox, Member(&STOCK::shuffleOnRedeal)),
    };
    return StockTabSheet;
}

// One check box fills the whole tab, so it goes straight into the top-aligned layout, with no form
// and no tab order.
QWidget *TEditObjectForm::BuildWasteTab()
{
    WasteTabSheet = Named<QWidget>("WasteTabSheet");
    WasteTopCardCheckBox = Named<QCheckBox>("WasteTopCardCheckBox", QStringLiteral("Top Card Available For Play"));
    TopAligned(WasteTabSheet)->addWidget(WasteTopCardCheckBox);
    wasteFields = {Bind(WasteTopCardCheckBox, Member(&WASTE::topCardAvailable))};
    return WasteTabSheet;
}

// Lays the tab out as plain rows, not as a form, since the check boxes carry their own text and
// the one number field shares a row with the check box that names it.
QWidget *TEditObjectForm::BuildReserveTab()
{
    ReserveTabSheet = Named<QWidget>("ReserveTabSheet");
    ReserveSizeCheckBox = Named<QCheckBox>("ReserveSizeCheckBox", QStringLiteral("Size Limit"));
    ReserveSizeLimitEdit = NumberField("ReserveSizeLimitEdit");
    ReserveCanPlayCheckBox = Named<QCheckBox>("ReserveCanPlayCheckBox", QStringLiteral("Can Play To"));
    ReserveAllCardsCheckBox =
        Named<TBoolCheckBox>("ReserveAllCardsCheckBox", QStringLiteral("All Cards Available For Play"));
    QVBoxLayout *layout = TopAligned(ReserveTabSheet);
    layout->addLayout(Side(ReserveSizeCheckBox, ReserveSizeLimitEdit));
    layout->addWidget(ReserveCanPlayCheckBox);
    layout->addWidget(ReserveAllCardsCheckBox);
    ChainTabOrder({ReserveSizeCheckBox, ReserveSizeLimitEdit, ReserveCanPlayCheckBox, ReserveAllCardsCheckBox});
    // For the size limit the binding takes ReserveSizeCheckBox in the place where other number
    // fields pass their label, because that check box is the caption of the number. The entries do
    // not follow the rows: canPlayTo comes before sizeLimit here, while on screen the limit is in
    // the first row.
    reserveFields = {
        Bind(ReserveSizeCheckBox, Member(&RESERVE::limitSize)),
        Bind(ReserveCanPlayCheckBox, Member(&RESERVE::canPlayTo)),
        Bind(ReserveSizeLimitEdit, ReserveSizeCheckBox, Member(&RESERVE::sizeLimit)),
        Bind(ReserveAllCardsCheckBox, Member(&RESERVE::allCardsAvailable)),
    };
    return ReserveTabSheet;
}

// A check box and its number in one row, paired as in the Reserve tab: the check box is bound to
// limitSize by itself and is passed again with the edit for sizeLimit.
QWidget *TEditObjectForm::BuildHoldTab()
{
    HoldTabSheet = Named<QWidget>("HoldTabSheet");
    HoldSizeCheckBox = Named<QCheckBox>("HoldSizeCheckBox", QStringLiteral("Limit Number Cards Can Hold To"));
    HoldSizeEdit = NumberField("HoldSizeEdit");
    TopAligned(HoldTabSheet)->addLayout(Side(HoldSizeCheckBox, HoldSizeEdit));
    ChainTabOrder({HoldSizeCheckBox, HoldSizeEdit});
    holdFields = {
        Bind(HoldSizeCheckBox, Member(&HOLD::limitSize)),
        Bind(HoldSizeEdit, HoldSizeCheckBox, Member(&HOLD::sizeLimit)),
    };
    return HoldTabSheet;
}

QWidget *TEditObjectForm::BuildPopperTab()
{
    PopperTabSheet = Named<QWidget>("PopperTabSheet");
    PopperRankComboBox = DropDownList("PopperRankComboBox");
    PopperNumberEdit = NumberField("PopperNumberEdit");
    PopperDoneCheckBox = Named<QCheckBox>("PopperDoneCheckBox", QStringLiteral("Game Done When Full"));
    auto *form = NewFormLayout();
    form->addRow(LabelFor(QStringLiteral("Rank To Accept:"), PopperRankComboBox, PopperTabSheet), PopperRankComboBox);
    QLabel *numberLabel = LabelFor(QStringLiteral("Number Cards To Accept:"), PopperNumberEdit, PopperTabSheet);
    form->addRow(numberLabel, PopperNumberEdit);
    form->addRow(PopperDoneCheckBox);
    TopAligned(PopperTabSheet)->addLayout(form);
    ChainTabOrder({PopperRankComboBox, PopperNumberEdit, PopperDoneCheckBox});
    // The rank goes through BindRank, which is given no name table or count, unlike the combo
    // boxes bound with plain Bind.
    popperFields = {
        BindRank(PopperRankComboBox, Member(&POPPER::rankToAccept)),
        Bind(PopperNumberEdit, numberLabel, Member(&POPPER::numberToAccept)),
        Bind(PopperDoneCheckBox, Member(&POPPER::doneWhenFull)),
    };
    return PopperTabSheet;
}

QWidget *TEditObjectForm::BuildDrawCardTab()
{
    DrawCardTabSheet = Named<QWidget>("DrawCardTabSheet");
    // This control holds its own caption, so it gets no separate label and its binding below names
    // none.
    DrawCardNumberEdit = CaptionedNumber("DrawCardNumberEdit", 121, QStringLiteral("Number draws"), 80);
    DrawCardLastDeal = Named<TBoolCheckBox>("DrawCardLastDeal", QStringLiteral("Only After Last Deal"));
    DrawCardNoteLabel = new QLabel(QStringLiteral("<--- Currently doesn't do anything"), DrawCardTabSheet);
    // By default a QLabel guesses from the text whether it is rich text. This one begins with "<",
    // which markup does as well, so plain text is forced and the arrow appears as written.
    DrawCardNoteLabel->setTextFormat(Qt::PlainText);
    QVBoxLayout *layout = TopAligned(DrawCardTabSheet);
    // Side needs two widgets, so an empty one fills the second place. It has no parent when made
    // and gets the sheet as its parent when the row joins the layout.
    layout->addLayout(Side(DrawCardNumberEdit, new QWidget));
    layout->addLayout(Side(DrawCardLastDeal, DrawCardNoteLabel));
    ChainTabOrder({DrawCardNumberEdit, DrawCardLastDeal});
    drawCardFields = {
        Bind(DrawCardNumberEdit, Member(&DRAW_CARD::maxDraws)),
        Bind(DrawCardLastDeal, Member(&DRAW_CARD::onlyAfterLastDeal)),
    };
    return DrawCardTabSheet;
}

// Two group boxes, each with a grid of its own, stand one above the other: what is collected, and
// when a card may be dropped. All of their controls are bound in one list, collectorFields.
QWidget *TEditObjectForm::BuildCollectorTab()
{
    CollectorTabSheet = Named<QWidget>("CollectorTabSheet");
    GroupBox7 = Named<QGroupBox>("GroupBox7", QStringLiteral("COLLECT"));
    ColSuitCheckBox = Named<QCheckBox>("ColSuitCheckBox", QStringLiteral("Suit"));
    ColSuitComboBox = DropDownList("ColSuitComboBox");
    ColRankCheckBox = Named<QCheckBox>("ColRankCheckBox", QStringLiteral("Rank"));
    ColRankComboBox = DropDownList("ColRankComboBox");
    auto *collect = new QGridLayout(GroupBox7);
    collect->addWidget(ColSuitCheckBox, 0, 0);
    collect->addWidget(ColSuitComboBox, 0, 1);
    collect->addWidget(ColRankCheckBox, 1, 0);
    collect->addWidget(ColRankComboBox, 1, 1);
    // Column 2 holds nothing and takes all the spare width, so the check boxes and combo boxes in
    // columns 0 and 1 stay together at the left.
    collect->setColumnStretch(2, 1);

    GroupBox8 = Named<QGroupBox>("GroupBox8", QStringLiteral("Can Drop Card When"));
    ColCollectComboBox = DropDownList("ColCollectComboBox");
    ColNEdit = NumberField("ColNEdit");
    auto *drop = new QGridLayout(GroupBox8);
    // Spans columns 0 to 2, so the combo box is not squeezed into the narrow column that the "N =
    // " label uses in the next row.
    drop->addWidget(ColCollectComboBox, 0, 0, 1, 3);
    QLabel *nLabel = LabelFor(QStringLiteral("N = "), ColNEdit, GroupBox8);
    drop->addWidget(nLabel, 1, 0);
    drop->addWidget(ColNEdit, 1, 1);
    drop->setColumnStretch(2, 1);

    QVBoxLayout *layout = TopAligned(CollectorTabSheet);
    layout->addWidget(GroupBox7);
    layout->addWidget(GroupBox8);
    ChainTabOrder({ColSuitCheckBox, ColSuitComboBox, ColRankCheckBox, ColRankComboBox, ColCollectComboBox, ColNEdit});
    // BindStart ties one combo box to two members, a start value and an "any" flag, so a single
    // choice in the list has to account for both. The lists given are RANKS_OR_ANY and
    // SUITS_OR_ANY; swapping them would offer suits for startRank.
    collectorFields = {
        Bind(ColSuitCheckBox, Member(&COLLECTOR::bySuit)),
        Bind(ColRankCheckBox, Member(&COLLECTOR::byRank)),
        BindStart(ColRankComboBox, DECK_ITEMS::RANKS_OR_ANY, Member(&COLLECTOR::startRank),
                  Member(&COLLECTOR::anyRankStart)),
        BindStart(ColSuitComboBox, DECK_ITEMS::SUITS_OR_ANY, Member(&COLLECTOR::startSuit),
                  Member(&COLLECTOR::anySuitStart)),
        Bind(ColCollectComboBox, CollectConditionNames, COLLECT_CONDITION_COUNT, Member(&COLLECTOR::dropCondition)),
        Bind(ColNEdit, nLabel, Member(&COLLECTOR::dropCount)),
    };
    return CollectorTabSheet;
}

QWidget *TEditObjectForm::BuildPyramidTab()
{
    PyramidTabSheet = Named<QWidget>("PyramidTabSheet");
    GroupBox9 = Named<QGroupBox>("GroupBox9", QStringLiteral("DISCARD"));
    PyrRankComboBox = DropDownList("PyrRankComboBox");
    PyrSuitComboBox = DropDownList("PyrSuitComboBox");
    // The field begins with the number 13. The star in the next line matters: the assignment goes
    // to the control, not to the pointer.
    PyrNEdit = CaptionedNumber("PyrNEdit", 97, QStringLiteral("'N'"), 30);
    *PyrNEdit = 13;
    PyrBothBoolCheckBox = Named<TBoolCheckBox>("PyrBothBoolCheckBox", QStringLiteral("Discard Both Cards"));
    PyrHoldBoolCheckBox = Named<TBoolCheckBox>("PyrHoldBoolCheckBox", QStringLiteral("Holds Discards/ Scores"));
    auto *discard = new QGridLayout(GroupBox9);
    discard->addWidget(LabelFor(QStringLiteral("Rank"), PyrRankComboBox, GroupBox9), 0, 0);
    discard->addWidget(PyrRankComboBox, 0, 1);
    // N sits in the rank row, to the right of the combo box, which is why the tab order below goes
    // rank, N, suit.
    discard->addWidget(PyrNEdit, 0, 2);
    discard->addWidget(LabelFor(QStringLiteral("Suit"), PyrSuitComboBox, GroupBox9), 1, 0);
    discard->addWidget(PyrSuitComboBox, 1, 1);
    discard->addWidget(PyrBothBoolCheckBox, 2, 0, 1, 3);
    // Here column 2 is in use by PyrNEdit, so the empty column that takes the spare width is 3,
    // not 2 as in the Collector grids.
    discard->setColumnStretch(3, 1);

    QVBoxLayout *layout = TopAligned(PyramidTabSheet);
    layout->addWidget(GroupBox9);
    layout->addWidget(PyrHoldBoolCheckBox);
    ChainTabOrder({PyrRankComboBox, PyrNEdit, PyrSuitComboBox, PyrBothBoolCheckBox, PyrHoldBoolCheckBox});
    // The numbers and flags use plain bindings, while the two relations each pass a name table
    // with its count. Table and count must belong together: PairRankRelationNames with
    // PAIR_RANK_RELATION_COUNT, SuitRelationNames with SUIT_RELATION_COUNT.
    pyramidFields = {
        Bind(PyrBothBoolCheckBox, Member(&PYRAMID::discardBoth)),
        Bind(PyrNEdit, Member(&PYRAMID::pairSum)),
        Bind(PyrHoldBoolCheckBox, Member(&PYRAMID::holdsDiscards)),
        Bind(PyrRankComboBox, PairRankRelationNames, PAIR_RANK_RELATION_COUNT, Member(&PYRAMID::pairRankRelation)),
        Bind(PyrSuitComboBox, SuitRelationNames, SUIT_RELATION_COUNT, Member(&PYRAMID::pairSuitRelation)),
    };
    return PyramidTabSheet;
}
