// The pile settings dialog: its frame, the tabs each kind shows, and the working copy that OK
// copies back into the pile.
#include "app/editobject.h"

#include <algorithm>
#include <iterator>

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/editobject_fields.h"
#include "app/editsequence.h"
#include "controls/dialog_buttons.h"
#include "engine/deck.h"
#include "engine/pile_factory.h"
#include "engine/pile_kinds.h"
#include "engine/solitaire_game.h"
#include "platform/messages.h"

FORM_ACCESS<TEditObjectForm> EditObjectForm;

TEditObjectForm::TEditObjectForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EditObjectForm"));
    setWindowTitle(QStringLiteral("Edit Object"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(435, 432);
    pendingSequence = BUILD_RANKSUIT{BUILD_UP, 1, false, BUILD_SAME_SUIT};
    editSequence = [](BUILD_RANKSUIT &sequence) {
        return EditSequenceForm && EditSequenceForm->EditSequence(sequence);
    };

    PageControl1 = Named<QTabWidget>("PageControl1", this);
    PageControl1->setUsesScrollButtons(false);
    const struct {
        QWidget *(TEditObjectForm::*build)();
        const char *caption;
    } pages[] = {
        {&TEditObjectForm::BuildDealTab, "Deal"},
        {&TEditObjectForm::BuildDisplayTab, "Display"},
        {&TEditObjectForm::BuildTableauTab, "Tableau"},
        {&TEditObjectForm::BuildStockTab, "Stock"},
        {&TEditObjectForm::BuildWasteTab, "Waste"},
        {&TEditObjectForm::BuildFoundationTab, "Foundation"},
        {&TEditObjectForm::BuildReserveTab, "Reserve"},
        {&TEditObjectForm::BuildHoldTab, "Hold"},
        {&TEditObjectForm::BuildPopperTab, "Popper"},
        {&TEditObjectForm::BuildRowColumnTab, "Row/Column"},
        {&TEditObjectForm::BuildCollectorTab, "Collector"},
        {&TEditObjectForm::BuildPyramidTab, "Pyramid"},
        {&TEditObjectForm::BuildDiscarderTab, "Discarder"},
        {&TEditObjectForm::BuildFlagsTab, "Flags"},
        {&TEditObjectForm::BuildDrawCardTab, "Draw Card"},
    };
    for (const auto &page : pages)
        PageControl1->addTab((this->*page.build)(), QString::fromLatin1(page.caption));

    OKButton = Named<TOKButton>("OKButton", this);
    CancelButton = Named<TCancelButton>("CancelButton", this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(buttons);
}

TEditObjectForm::~TEditObjectForm()
{
    workingRules.clear();
}

const TEditObjectForm::KIND_TAB *TEditObjectForm::KindTab(char kind)
{
    // One tab for each kind of the table of kinds.
    static constexpr KIND_TAB tabs[] = {
        {KIND_WASTE, &TEditObjectForm::WasteTabSheet, &TEditObjectForm::wasteFields},
        {KIND_STOCK, &TEditObjectForm::StockTabSheet, &TEditObjectForm::stockFields},
        {KIND_FOUNDATION, &TEditObjectForm::FoundationTabSheet, &TEditObjectForm::foundationFields},
        {KIND_TABLEAU, &TEditObjectForm::TableauSheet, &TEditObjectForm::tableauFields},
        {KIND_RESERVE, &TEditObjectForm::ReserveTabSheet, &TEditObjectForm::reserveFields},
        {KIND_HOLD, &TEditObjectForm::HoldTabSheet, &TEditObjectForm::holdFields},
        {KIND_DRAW_CARD, &TEditObjectForm::DrawCardTabSheet, &TEditObjectForm::drawCardFields},
        {KIND_COLLECTOR, &TEditObjectForm::CollectorTabSheet, &TEditObjectForm::collectorFields},
        {KIND_POPPER, &TEditObjectForm::PopperTabSheet, &TEditObjectForm::popperFields},
        {KIND_ROW_COLUMN, &TEditObjectForm::RowColTabSheet, &TEditObjectForm::rowColumnFields},
        {KIND_DISCARDER, &TEditObjectForm::DiscarderTabSheet, &TEditObjectForm::discarderFields},
        {KIND_PYRAMID, &TEditObjectForm::PyramidTabSheet, &TEditObjectForm::pyramidFields},
    };
    static_assert(
        [] {
            if (std::size(tabs) != std::size(PILE_KINDS))
                return false;
            for (const PILE_KIND &row : PILE_KINDS)
                if (std::count_if(std::begin(tabs), std::end(tabs),
                                  [&row](const KIND_TAB &tab) { return tab.kind == row.code; }) != 1)
                    return false;
            return true;
        }(),
        "every kind of the table of kinds needs exactly one tab");
    for (const KIND_TAB &tab : tabs)
        if (tab.kind == kind)
            return &tab;
    return nullptr;
}

const DECK &TEditObjectForm::PileDeck() const
{
    static const DECK newGameDeck = NEW_GAME_DECK;
    return editedCopy && editedCopy->game ? editedCopy->game->deck : newGameDeck;
}

// A hidden tab is disabled too: Ctrl+Tab and Ctrl+Shift+Tab skip only disabled tabs, and would
// otherwise bring up the sheets of other kinds.
void TEditObjectForm::HideAllTabs()
{
    for (int i = 0; i < PageControl1->count(); ++i) {
        PageControl1->setTabVisible(i, false);
        PageControl1->setTabEnabled(i, false);
    }
}

void TEditObjectForm::ShowTab(QWidget *sheet)
{
    const int index = PageControl1->indexOf(sheet);
    PageControl1->setTabEnabled(index, true);
    PageControl1->setTabVisible(index, true);
}

void TEditObjectForm::ShowTab(QWidget *sheet, const BINDINGS<SOLITAIRE_OBJECT> &fields)
{
    ShowTab(sheet);
    ShowAll(fields, *editedCopy, PileDeck());
}

bool TEditObjectForm::EditObject(SOLITAIRE_OBJECT *pile)
{
    if (!pile)
        return false;
    editedCopy = Clone(pile);
    if (!editedCopy)
        return false;
    HideAllTabs();
    ShowTab(DealTabSheet, dealFields);
    ShowTab(DisplayTabSheet, displayFields);
    ShowTab(FlagsTabSheet, flagsFields);
    editedKind = KindTab(editedCopy->Kind());
    if (!editedKind) {
        editedCopy.reset();
        return false;
    }
    QWidget *sheet = this->*editedKind->sheet;
    ShowTab(sheet, this->*editedKind->fields);
    PageControl1->setCurrentWidget(sheet);

    if (exec() == QDialog::Accepted)
        pile->CopyFrom(*editedCopy);
    editedCopy.reset();
    editedKind = nullptr;
    workingRules.clear();
    return true;
}

bool TEditObjectForm::ReadTabs(SOLITAIRE_OBJECT &pile)
{
    try {
        ReadAll(displayFields, pile);
        ReadAll(dealFields, pile);
        ReadAll(flagsFields, pile);
        ReadAll(this->*editedKind->fields, pile);
    } catch (const BAD_NUMBER &bad) {
        for (QWidget *page = bad.edit; page; page = page->parentWidget())
            if (PageControl1->indexOf(page) >= 0) {
                PageControl1->setCurrentWidget(page);
                break;
            }
        ShowMessage(bad.Message().toStdString());
        bad.edit->setFocus();
        return false;
    }
    return true;
}

void TEditObjectForm::accept()
{
    if (!editedCopy || !editedKind) {
        QDialog::accept();
        return;
    }
    // The tabs are read into a fresh copy, so a refused OK leaves the working copy as it was.
    std::unique_ptr<SOLITAIRE_OBJECT> read = Clone(editedCopy.get());
    if (!read || !ReadTabs(*read))
        return;
    editedCopy = std::move(read);
    QDialog::accept();
}
