// The pile settings dialog: its frame, the tabs each kind shows, and the working copy that OK
// copies back into the pile.
#include "app/editobject.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/editobject_fields.h"
#include "app/editsequence.h"
#include "app/number_field.h"
#include "controls/dialog_buttons.h"
#include "engine/deck.h"
#include "engine/pile_factory.h"
#include "engine/pile_kinds.h"
#include "engine/solitaire_game.h"

FORM_ACCESS<TEditObjectForm> EditObjectForm;

// Builds the pages of all kinds once; EditObject later only hides, shows and fills them. Each
// build function also stores its sheet pointer and its field bindings in this form, and ShowTab
// and ReadTabs depend on these.
TEditObjectForm::TEditObjectForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EditObjectForm"));
    setWindowTitle(QStringLiteral("Edit Object"));
    // CustomizeWindowHint drops the default title bar hints, so the window has just the ones
    // listed here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(435, 432);
    // Must be set before the pages are built, because BuildDiscarderTab captions its sequence
    // button from this value.
    pendingSequence = BUILD_RANKSUIT{BUILD_UP, 1, false, BUILD_SAME_SUIT};
    // A missing Sequence form counts as Cancel: the result is false and the caller keeps its old
    // sequence.
    editSequence = [](BUILD_RANKSUIT &sequence) {
        return EditSequenceForm && EditSequenceForm->EditSequence(sequence);
    };

    PageControl1 = Named<QTabWidget>("PageControl1", this);
    PageControl1->setUsesScrollButtons(false);
    for (const PAGE &page : Pages())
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

namespace {
// Stops the build when a kind of the table of kinds has no page, or more than one, in the
// dialog's table of pages; the compiler names the kind ("with OBJECT_KIND KIND = KIND_...").
template <OBJECT_KIND KIND, std::ptrdiff_t PAGES>
consteval bool KindHasOnePage()
{
    static_assert(PAGES == 1, "every kind of the table of kinds needs exactly one page in TEditObjectForm::Pages");
    return true;
}
} // namespace

// The table drives the constructor, the choice of a kind's tab and the reading of its fields. The
// array is static, so the returned span and the PAGE pointers from KindTab stay valid for the
// whole run. A new kind needs a row here as well as one in PILE_KINDS, or the checks below stop
// the build.
std::span<const TEditObjectForm::PAGE> TEditObjectForm::Pages()
{
    using F = TEditObjectForm;
    // clang-format off
    static constexpr PAGE pages[] = {
        // build                 caption       kind              sheet                  settings
        {&F::BuildDealTab,       "Deal",       KIND_NONE,        &F::DealTabSheet,       &F::dealFields},
        {&F::BuildDisplayTab,    "Display",    KIND_NONE,        &F::DisplayTabSheet,    &F::displayFields},
        {&F::BuildTableauTab,    "Tableau",    KIND_TABLEAU,     &F::TableauSheet,       &F::tableauFields},
        {&F::BuildStockTab,      "Stock",      KIND_STOCK,       &F::StockTabSheet,      &F::stockFields},
        {&F::BuildWasteTab,      "Waste",      KIND_WASTE,       &F::WasteTabSheet,      &F::wasteFields},
        {&F::BuildFoundationTab, "Foundation", KIND_FOUNDATION,  &F::FoundationTabSheet, &F::foundationFields},
        {&F::BuildReserveTab,    "Reserve",    KIND_RESERVE,     &F::ReserveTabSheet,    &F::reserveFields},
        {&F::BuildHoldTab,       "Hold",       KIND_HOLD,        &F::HoldTabSheet,       &F::holdFields},
        {&F::BuildPopperTab,     "Popper",     KIND_POPPER,      &F::PopperTabSheet,     &F::popperFields},
        {&F::BuildRowColumnTab,  "Row/Column", KIND_ROW_COLUMN,  &F::RowColTabSheet,     &F::rowColumnFields},
        {&F::BuildCollectorTab,  "Collector",  KIND_COLLECTOR,   &F::CollectorTabSheet,  &F::collectorFields},
        {&F::BuildPyramidTab,    "Pyramid",    KIND_PYRAMID,     &F::PyramidTabSheet,    &F::pyramidFields},
        {&F::BuildDiscarderTab,  "Discarder",  KIND_DISCARDER,   &F::DiscarderTabSheet,  &F::discarderFields},
        {&F::BuildFlagsTab,      "Flags",      KIND_NONE,        &F::FlagsTabSheet,      &F::flagsFields},
        {&F::BuildDrawCardTab,   "Draw Card",  KIND_DRAW_CARD,   &F::DrawCardTabSheet,   &F::drawCardFields},
    };
    // clang-format on
    static constexpr auto pagesOfKind = [](char kind) {
        return std::count_if(std::begin(pages), std::end(pages),
                             [kind](const PAGE &page) { return page.kind == kind; });
    };
    // The index sequence makes each row number a constant, which a loop variable would not be, so
    // that each kind's code can be a template argument and get its own instantiation to be named
    // in the error.
    []<std::size_t... ROW>(std::index_sequence<ROW...>) {
        static_assert((KindHasOnePage<OBJECT_KIND(PILE_KINDS[ROW].code), pagesOfKind(PILE_KINDS[ROW].code)>() && ...));
    }(std::make_index_sequence<std::size(PILE_KINDS)>());
    // The check in the other direction: a page must belong to a known kind, or carry KIND_NONE as
    // the shared pages do.
    static_assert(std::all_of(std::begin(pages), std::end(pages),
                              [](const PAGE &page) { return page.kind == KIND_NONE || FindPileKind(page.kind); }),
                  "a page of the pile dialog names a code of no kind");
    return pages;
}

// KIND_NONE is excluded first; a pile with that code would otherwise match the Deal page, the
// first shared row.
const TEditObjectForm::PAGE *TEditObjectForm::KindTab(char kind)
{
    for (const PAGE &page : Pages())
        if (page.kind != KIND_NONE && page.kind == kind)
            return &page;
    return nullptr;
}

// Returns a reference, not a copy: while a working copy with a game exists it is that game's own
// deck. The fallback is a static built at the first call, so a reference to it also outlives the
// call.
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

// Undoes both halves of HideAllTabs for one sheet; a tab made visible but left disabled could not
// be used.
void TEditObjectForm::ShowTab(QWidget *sheet)
{
    const int index = PageControl1->indexOf(sheet);
    PageControl1->setTabEnabled(index, true);
    PageControl1->setTabVisible(index, true);
}

// Needs editedCopy to be set, since the fields are filled from it.
void TEditObjectForm::ShowTab(QWidget *sheet, const BINDINGS<SOLITAIRE_OBJECT> &fields)
{
    ShowTab(sheet);
    ShowAll(fields, *editedCopy, PileDeck());
}

// Control passes from here into exec(), where accept() may replace editedCopy, and back here for
// the final copy. The pile itself is read at Clone and written only by CopyFrom.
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
    // The kind's page is looked up from the copy. A code without a page drops the copy and gives
    // false before anything is shown.
    editedKind = KindTab(editedCopy->Kind());
    if (!editedKind) {
        editedCopy.reset();
        return false;
    }
    QWidget *sheet = this->*editedKind->sheet;
    ShowTab(sheet, this->*editedKind->fields);
    PageControl1->setCurrentWidget(sheet);

    // After OK editedCopy is the object accept() filled from the tabs, not the one cloned above,
    // so it must be looked up again here and not held in a reference across exec().
    if (exec() == QDialog::Accepted)
        pile->CopyFrom(*editedCopy);
    // Clears the state of this run. With editedCopy null, PileDeck falls back to the new game
    // deck, the deal rule list reports no rules, and accept() merely closes.
    editedCopy.reset();
    editedKind = nullptr;
    workingRules.clear();
    return true;
}

// The first bad number ends the reading by exception, which leaves pile partly written. The caller
// must therefore pass an object it can throw away. Display is read first, then Deal, Flags and the
// kind's own tab, so with bad numbers on both Display and the kind's tab the one on Display is
// reported.
bool TEditObjectForm::ReadTabs(SOLITAIRE_OBJECT &pile)
{
    try {
        ReadAll(displayFields, pile);
        ReadAll(dealFields, pile);
        ReadAll(flagsFields, pile);
        ReadAll(this->*editedKind->fields, pile);
    } catch (const BAD_NUMBER &bad) {
        RefuseField(*bad.edit, bad.Message());
        return false;
    }
    return true;
}

void TEditObjectForm::accept()
{
    // Without a pile under edit there are no fields to read, and editedKind could not be
    // dereferenced.
    if (!editedCopy || !editedKind) {
        QDialog::accept();
        return;
    }
    // The tabs are read into a fresh copy, so a refused OK leaves the working copy as it was.
    std::unique_ptr<SOLITAIRE_OBJECT> read = Clone(editedCopy.get());
    if (!read || !ReadTabs(*read))
        return;
    // The clone came from the working copy and not from the pile, because the deal rules are
    // edited directly in that copy and no field reads them back.
    editedCopy = std::move(read);
    QDialog::accept();
}
