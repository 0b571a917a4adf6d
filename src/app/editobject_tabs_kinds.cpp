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
    auto *layout = new QVBoxLayout(sheet);
    layout->setAlignment(Qt::AlignTop);
    return layout;
}

QHBoxLayout *Side(QWidget *a, QWidget *b)
{
    auto *row = new QHBoxLayout;
    row->addWidget(a);
    row->addWidget(b);
    row->addStretch();
    return row;
}
} // namespace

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
    form->addRow(LabelFor(QStringLiteral("Number of cards to turn:"), StockNumberToTurnEdit, StockTabSheet),
                 StockNumberToTurnEdit);
    form->addRow(StockUnlimitedCheckBox);
    form->addRow(LabelFor(QStringLiteral("Number Redeals"), StockNumberRedealsEdit, StockTabSheet),
                 StockNumberRedealsEdit);
    form->addRow(StockTopCardCheckBox);
    form->addRow(StockShuffleCheckBox);
    TopAligned(StockTabSheet)->addLayout(form);
    ChainTabOrder({StockTurnComboBox, StockNumberToTurnEdit, StockUnlimitedCheckBox, StockNumberRedealsEdit,
                   StockTopCardCheckBox, StockShuffleCheckBox});
    return StockTabSheet;
}

void TEditObjectForm::ShowStock()
{
    auto &s = static_cast<STOCK &>(*editedCopy);
    ShowItems(StockTurnComboBox, StockTurnToNames, STOCK_TURN_TO_COUNT, s.turnTo);
    ShowNumber(StockNumberToTurnEdit, s.numberToTurn);
    ShowCheck(StockUnlimitedCheckBox, s.unlimitedDeals);
    ShowNumber(StockNumberRedealsEdit, s.numberRedeals);
    ShowCheck(StockTopCardCheckBox, s.topCardAvailable);
    ShowCheck(StockShuffleCheckBox, s.shuffleOnRedeal);
}

void TEditObjectForm::ReadStock(SOLITAIRE_OBJECT &pile)
{
    auto &s = static_cast<STOCK &>(pile);
    s.turnTo = static_cast<std::uint8_t>(StockTurnComboBox->Value());
    s.numberToTurn = ReadNumber(StockNumberToTurnEdit, QStringLiteral("Number of cards to turn"));
    s.unlimitedDeals = ReadCheck(StockUnlimitedCheckBox);
    s.numberRedeals = ReadNumber(StockNumberRedealsEdit, QStringLiteral("Number Redeals"));
    s.topCardAvailable = ReadCheck(StockTopCardCheckBox);
    s.shuffleOnRedeal = ReadCheck(StockShuffleCheckBox);
}

QWidget *TEditObjectForm::BuildWasteTab()
{
    WasteTabSheet = Named<QWidget>("WasteTabSheet");
    WasteTopCardCheckBox = Named<QCheckBox>("WasteTopCardCheckBox", QStringLiteral("Top Card Available For Play"));
    TopAligned(WasteTabSheet)->addWidget(WasteTopCardCheckBox);
    return WasteTabSheet;
}

void TEditObjectForm::ShowWaste()
{
    ShowCheck(WasteTopCardCheckBox, static_cast<WASTE &>(*editedCopy).topCardAvailable);
}

void TEditObjectForm::ReadWaste(SOLITAIRE_OBJECT &pile)
{
    static_cast<WASTE &>(pile).topCardAvailable = ReadCheck(WasteTopCardCheckBox);
}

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
    return ReserveTabSheet;
}

void TEditObjectForm::ShowReserve()
{
    auto &r = static_cast<RESERVE &>(*editedCopy);
    ShowCheck(ReserveSizeCheckBox, r.limitSize);
    ShowNumber(ReserveSizeLimitEdit, r.sizeLimit);
    ShowCheck(ReserveCanPlayCheckBox, r.canPlayTo);
    ShowCheck(ReserveAllCardsCheckBox, r.allCardsAvailable);
}

void TEditObjectForm::ReadReserve(SOLITAIRE_OBJECT &pile)
{
    auto &r = static_cast<RESERVE &>(pile);
    r.limitSize = ReadCheck(ReserveSizeCheckBox);
    r.canPlayTo = ReadCheck(ReserveCanPlayCheckBox);
    r.sizeLimit = ReadNumber(ReserveSizeLimitEdit, QStringLiteral("Size Limit"));
    r.allCardsAvailable = ReadCheck(ReserveAllCardsCheckBox);
}

QWidget *TEditObjectForm::BuildHoldTab()
{
    HoldTabSheet = Named<QWidget>("HoldTabSheet");
    HoldSizeCheckBox = Named<QCheckBox>("HoldSizeCheckBox", QStringLiteral("Limit Number Cards Can Hold To"));
    HoldSizeEdit = NumberField("HoldSizeEdit");
    TopAligned(HoldTabSheet)->addLayout(Side(HoldSizeCheckBox, HoldSizeEdit));
    ChainTabOrder({HoldSizeCheckBox, HoldSizeEdit});
    return HoldTabSheet;
}

void TEditObjectForm::ShowHold()
{
    auto &h = static_cast<HOLD &>(*editedCopy);
    ShowCheck(HoldSizeCheckBox, h.limitSize);
    ShowNumber(HoldSizeEdit, h.sizeLimit);
}

void TEditObjectForm::ReadHold(SOLITAIRE_OBJECT &pile)
{
    auto &h = static_cast<HOLD &>(pile);
    h.limitSize = ReadCheck(HoldSizeCheckBox);
    h.sizeLimit = ReadNumber(HoldSizeEdit, QStringLiteral("Limit Number Cards Can Hold To"));
}

QWidget *TEditObjectForm::BuildPopperTab()
{
    PopperTabSheet = Named<QWidget>("PopperTabSheet");
    PopperRankComboBox = DropDownList("PopperRankComboBox");
    PopperNumberEdit = NumberField("PopperNumberEdit");
    PopperDoneCheckBox = Named<QCheckBox>("PopperDoneCheckBox", QStringLiteral("Game Done When Full"));
    auto *form = NewFormLayout();
    form->addRow(LabelFor(QStringLiteral("Rank To Accept:"), PopperRankComboBox, PopperTabSheet), PopperRankComboBox);
    form->addRow(LabelFor(QStringLiteral("Number Cards To Accept:"), PopperNumberEdit, PopperTabSheet),
                 PopperNumberEdit);
    form->addRow(PopperDoneCheckBox);
    TopAligned(PopperTabSheet)->addLayout(form);
    ChainTabOrder({PopperRankComboBox, PopperNumberEdit, PopperDoneCheckBox});
    return PopperTabSheet;
}

void TEditObjectForm::ShowPopper()
{
    auto &p = static_cast<POPPER &>(*editedCopy);
    PileDeck().FillRankCombo(*PopperRankComboBox, p.rankToAccept, false);
    PopperRankComboBox->ShowValue(p.rankToAccept);
    ShowNumber(PopperNumberEdit, p.numberToAccept);
    ShowCheck(PopperDoneCheckBox, p.doneWhenFull);
}

void TEditObjectForm::ReadPopper(SOLITAIRE_OBJECT &pile)
{
    auto &p = static_cast<POPPER &>(pile);
    p.rankToAccept = PopperRankComboBox->Value();
    p.numberToAccept = ReadNumber(PopperNumberEdit, QStringLiteral("Number Cards To Accept"));
    p.doneWhenFull = ReadCheck(PopperDoneCheckBox);
}

QWidget *TEditObjectForm::BuildDrawCardTab()
{
    DrawCardTabSheet = Named<QWidget>("DrawCardTabSheet");
    DrawCardNumberEdit = CaptionedNumber("DrawCardNumberEdit", 121, QStringLiteral("Number draws"), 80);
    DrawCardLastDeal = Named<TBoolCheckBox>("DrawCardLastDeal", QStringLiteral("Only After Last Deal"));
    DrawCardNoteLabel = new QLabel(QStringLiteral("<--- Currently doesn't do anything"), DrawCardTabSheet);
    DrawCardNoteLabel->setTextFormat(Qt::PlainText);
    QVBoxLayout *layout = TopAligned(DrawCardTabSheet);
    layout->addLayout(Side(DrawCardNumberEdit, new QWidget));
    layout->addLayout(Side(DrawCardLastDeal, DrawCardNoteLabel));
    ChainTabOrder({DrawCardNumberEdit, DrawCardLastDeal});
    return DrawCardTabSheet;
}

void TEditObjectForm::ShowDrawCard()
{
    auto &d = static_cast<DRAW_CARD &>(*editedCopy);
    *DrawCardNumberEdit = d.maxDraws;
    ShowCheck(DrawCardLastDeal, d.onlyAfterLastDeal);
}

void TEditObjectForm::ReadDrawCard(SOLITAIRE_OBJECT &pile)
{
    auto &d = static_cast<DRAW_CARD &>(pile);
    d.maxDraws = ReadNumber(DrawCardNumberEdit);
    d.onlyAfterLastDeal = ReadCheck(DrawCardLastDeal);
}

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
    collect->setColumnStretch(2, 1);

    GroupBox8 = Named<QGroupBox>("GroupBox8", QStringLiteral("Can Drop Card When"));
    ColCollectComboBox = DropDownList("ColCollectComboBox");
    ColNEdit = NumberField("ColNEdit");
    auto *drop = new QGridLayout(GroupBox8);
    drop->addWidget(ColCollectComboBox, 0, 0, 1, 3);
    drop->addWidget(LabelFor(QStringLiteral("N = "), ColNEdit, GroupBox8), 1, 0);
    drop->addWidget(ColNEdit, 1, 1);
    drop->setColumnStretch(2, 1);

    QVBoxLayout *layout = TopAligned(CollectorTabSheet);
    layout->addWidget(GroupBox7);
    layout->addWidget(GroupBox8);
    ChainTabOrder({ColSuitCheckBox, ColSuitComboBox, ColRankCheckBox, ColRankComboBox, ColCollectComboBox, ColNEdit});
    return CollectorTabSheet;
}

void TEditObjectForm::ShowCollector()
{
    auto &c = static_cast<COLLECTOR &>(*editedCopy);
    ShowCheck(ColSuitCheckBox, c.bySuit);
    const int suit = c.anySuitStart ? SUIT_ANY : c.startSuit;
    PileDeck().FillSuitCombo(*ColSuitComboBox, suit, true);
    ColSuitComboBox->ShowValue(suit, 1);
    ShowCheck(ColRankCheckBox, c.byRank);
    const int rank = c.anyRankStart ? RANK_ANY : c.startRank;
    PileDeck().FillRankCombo(*ColRankComboBox, rank, true);
    ColRankComboBox->ShowValue(rank, 1);
    ShowItems(ColCollectComboBox, CollectConditionNames, COLLECT_CONDITION_COUNT, c.dropCondition);
    ShowNumber(ColNEdit, c.dropCount);
}

void TEditObjectForm::ReadCollector(SOLITAIRE_OBJECT &pile)
{
    auto &c = static_cast<COLLECTOR &>(pile);
    c.bySuit = ReadCheck(ColSuitCheckBox);
    c.byRank = ReadCheck(ColRankCheckBox);
    // "Any" keeps the start value as it was.
    const int rank = ColRankComboBox->Value();
    c.anyRankStart = rank == RANK_ANY;
    if (rank != RANK_ANY)
        c.startRank = rank;
    const int suit = ColSuitComboBox->Value();
    c.anySuitStart = suit == SUIT_ANY;
    if (suit != SUIT_ANY)
        c.startSuit = suit;
    c.dropCondition = static_cast<std::uint8_t>(ColCollectComboBox->Value());
    c.dropCount = ReadNumber(ColNEdit, QStringLiteral("N"));
}

QWidget *TEditObjectForm::BuildPyramidTab()
{
    PyramidTabSheet = Named<QWidget>("PyramidTabSheet");
    GroupBox9 = Named<QGroupBox>("GroupBox9", QStringLiteral("DISCARD"));
    PyrRankComboBox = DropDownList("PyrRankComboBox");
    PyrSuitComboBox = DropDownList("PyrSuitComboBox");
    PyrNEdit = CaptionedNumber("PyrNEdit", 97, QStringLiteral("'N'"), 30);
    *PyrNEdit = 13;
    PyrBothBoolCheckBox = Named<TBoolCheckBox>("PyrBothBoolCheckBox", QStringLiteral("Discard Both Cards"));
    PyrHoldBoolCheckBox = Named<TBoolCheckBox>("PyrHoldBoolCheckBox", QStringLiteral("Holds Discards/ Scores"));
    auto *discard = new QGridLayout(GroupBox9);
    discard->addWidget(LabelFor(QStringLiteral("Rank"), PyrRankComboBox, GroupBox9), 0, 0);
    discard->addWidget(PyrRankComboBox, 0, 1);
    discard->addWidget(PyrNEdit, 0, 2);
    discard->addWidget(LabelFor(QStringLiteral("Suit"), PyrSuitComboBox, GroupBox9), 1, 0);
    discard->addWidget(PyrSuitComboBox, 1, 1);
    discard->addWidget(PyrBothBoolCheckBox, 2, 0, 1, 3);
    discard->setColumnStretch(3, 1);

    QVBoxLayout *layout = TopAligned(PyramidTabSheet);
    layout->addWidget(GroupBox9);
    layout->addWidget(PyrHoldBoolCheckBox);
    ChainTabOrder({PyrRankComboBox, PyrNEdit, PyrSuitComboBox, PyrBothBoolCheckBox, PyrHoldBoolCheckBox});
    return PyramidTabSheet;
}

void TEditObjectForm::ShowPyramid()
{
    auto &p = static_cast<PYRAMID &>(*editedCopy);
    ShowItems(PyrRankComboBox, PairRankRelationNames, PAIR_RANK_RELATION_COUNT, p.pairRankRelation);
    ShowItems(PyrSuitComboBox, SuitRelationNames, SUIT_RELATION_COUNT, p.pairSuitRelation);
    *PyrNEdit = p.pairSum;
    ShowCheck(PyrBothBoolCheckBox, p.discardBoth);
    ShowCheck(PyrHoldBoolCheckBox, p.holdsDiscards);
}

void TEditObjectForm::ReadPyramid(SOLITAIRE_OBJECT &pile)
{
    auto &p = static_cast<PYRAMID &>(pile);
    p.discardBoth = ReadCheck(PyrBothBoolCheckBox);
    p.pairSum = ReadNumber(PyrNEdit);
    p.holdsDiscards = ReadCheck(PyrHoldBoolCheckBox);
    p.pairRankRelation = static_cast<std::uint8_t>(PyrRankComboBox->Value());
    p.pairSuitRelation = static_cast<std::uint8_t>(PyrSuitComboBox->Value());
}
