// The pile settings dialog driven as a player would: tabs per kind, every control type reaching
// its field, OK without changes keeping every stored byte, both rule editors, bad numbers.
#include <algorithm>
#include <iterator>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

#include "app/editobject.h"
#include "app/editsequence.h"
#include "app/forms.h"
#include "app/mainscreen.h"
#include "controls/captioned_edit.h"
#include "controls/dialog_buttons.h"
#include "controls/item_pickers.h"
#include "controls/plain_controls.h"
#include "engine/binary_file.h"
#include "engine/options.h"
#include "engine/pile_factory.h"
#include "engine/pile_kinds.h"
#include "engine/solitaire_game.h"
#include "modal.h"
#include "picture_env.h"
#include "pile_kinds.h"
#include "tab_pages.h"
#include "platform/messages.h"

namespace {

using FORM_ACTION = std::function<void(TEditObjectForm &)>;

// The pile's record as the game file stores it.
std::string Record(const SOLITAIRE_OBJECT &pile)
{
    // No file is opened here: the record is written to memory and returned as bytes. Comparing two
    // such strings is how the tests below decide that a pile is unchanged or that two piles are
    // the same.
    BINARY_FILE file;
    pile.WriteRecord(file);
    return file.Written();
}

// A pile read back from the record of another, as a loaded game holds it.
std::unique_ptr<SOLITAIRE_OBJECT> ReadBack(SOLITAIRE_GAME &game, const SOLITAIRE_OBJECT &pile)
{
    // The kind is not taken from the bytes: the new pile is created with the kind of the source
    // and then reads the record into itself. A failed read marks the test as failed but still
    // returns the pile.
    SIZED_INT_BINARY_FILE file;
    file.OpenBytes(Record(pile));
    std::unique_ptr<SOLITAIRE_OBJECT> read = CreateObject(&game, pile.Kind());
    EXPECT_TRUE(read->ReadRecord(file, 23));
    return read;
}

// The page control holds the pages of all kinds at once and hides those that don't apply, so a
// plain count would give fifteen. The names come back in page order, which the Ctrl+Tab test
// relies on.
QStringList VisibleTabs(const TEditObjectForm &form)
{
    QStringList tabs;
    for (int i = 0; i < form.PageControl1->count(); ++i)
        if (form.PageControl1->isTabVisible(i))
            tabs << form.PageControl1->tabText(i);
    return tabs;
}

// Must be called while the dialog is still open when the lines of that opening are wanted; the
// callers copy them out before OK.
QStringList Lines(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

QStringList Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Real key events are sent instead of setText, so a disabled field takes nothing, as with a
// player. The old text is selected and deleted first, so the new text replaces it; an empty text
// leaves the field empty.
void Type(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The captioned field is a composite, and the keys have to go to the line edit inside it.
void Type(TCaptionedEdit *edit, const QString &text)
{
    Type(edit->InnerEdit(), text);
}

// Picks the combo box's item as a player does.
void Pick(QComboBox *box, int index)
{
    // setCurrentIndex alone doesn't emit activated, which Qt sends for a choice made by the user.
    // Emitting it by hand lets handlers of that signal run, also when the index picked is the one
    // already shown.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// One form serves the whole test, so what it keeps from one opening to the next, such as the
// pending sequence, is visible to the later openings. The piles are made for the fixture's game,
// which outlives those held by the test bodies.
struct EditObject : ::testing::Test {
    RECORDING_MESSAGE_SINK messages;
    SOLITAIRE_GAME game;
    TEditObjectForm form;

    std::unique_ptr<SOLITAIRE_OBJECT> Make(char kind) { return CreateObject(&game, kind); }

    // Opens the dialog on the pile and runs the action inside it; the action closes it.
    bool Edit(SOLITAIRE_OBJECT &pile, FORM_ACTION action)
    {
        // The action has to be arranged before the dialog opens, because EditObject returns only
        // after the dialog is closed.
        WhenModal([this, action](QWidget *modal) {
            EXPECT_EQ(modal, &form);
            action(form);
            // An action may leave the dialog open, for instance when OK is refused or a failed
            // ASSERT returns early from the lambda. Rejecting it here lets EditObject return and
            // the test end instead of hanging.
            if (form.isVisible())
                form.reject();
        });
        // The result is true after Cancel as well as after OK, so it doesn't tell whether anything
        // was stored. Tests check the pile itself for that.
        return form.EditObject(&pile);
    }
    // Opens the dialog, runs the change and presses OK.
    bool EditOK(SOLITAIRE_OBJECT &pile, FORM_ACTION change)
    {
        // If OK is refused because of a bad number, Edit closes the dialog by rejecting it. The
        // caller then sees an unchanged pile and a recorded message, not a hang.
        return Edit(pile, [change](TEditObjectForm &f) {
            change(f);
            f.OKButton->click();
        });
    }
    // Keeps the order of arrival, so comparing with a whole vector checks the number and the order
    // of the messages as well as their wording.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto &m : messages.messages)
            texts.push_back(m.text);
        return texts;
    }
};

// A table of cases by kind has a row for every kind of the table of kinds: a kind added without
// its rows fails here, by its name, instead of going untried.
template <class ROWS, class KIND_OF>
void ExpectARowForEveryKind(const ROWS &rows, KIND_OF kindOf, const char *table)
{
    // The check goes one way: each kind needs at least one row, but a table may have several rows
    // for a kind or rows for KIND_NONE. It uses EXPECT, so one run names each kind that is
    // missing.
    for (const PILE_KIND &kind : PILE_KINDS)
        EXPECT_TRUE(std::any_of(std::begin(rows), std::end(rows),
                                [&](const auto &row) { return kindOf(row) == kind.code; }))
            << "the " << kind.name << " kind has no row in " << table;
}

// Values that no item of the dialog's lists stands for, as a damaged or newer file holds them.
void OutOfItems(SOLITAIRE_OBJECT &p)
{
    // The lists for these three fields have five, four and three items at most, with values
    // counted from 0, so 9 and 7 lie beyond each of them and the boxes can show no item.
    p.grow = 9;
    p.acceptFromStock = 7;
    p.fillFrom = 7;
    switch (p.Kind()) {
    case KIND_STOCK:
        // The turn list has three items, 0 to 2.
        static_cast<STOCK &>(p).turnTo = 6;
        break;
    case KIND_FOUNDATION:
        // Both relations lie past the end of their lists, while the interval of 1 is an ordinary
        // number. That separates what a list can't show from what a number field can.
        static_cast<FOUNDATION &>(p).buildSequence = {9, 1, false, 8};
        break;
    case KIND_TABLEAU: {
        auto &t = static_cast<TABLEAU &>(p);
        // The three radio buttons stand for the values 0 to 2, so no button matches 3.
        t.emptySpaceRule = 3;
        t.emptySpaceRank = 13;
        t.buildSequence = {7, 2, true, 5};
        // This must be false for the odd move sequence below to count. With it set, the pile's
        // moves follow the build sequence and OK would store that over the values given here.
        t.moveSameAsBuild = false;
        t.moveSequence = {200, -1, false, 255};
        break;
    }
    case KIND_COLLECTOR: {
        auto &c = static_cast<COLLECTOR &>(p);
        c.startSuit = SUIT_MOONS; // no Moons in a four-suit game
        // With this flag set the picker would show "Any" and the suit without an item would go
        // untried; the same holds for the rank flag below.
        c.anySuitStart = false;
        c.startRank = 13;
        c.anyRankStart = false;
        c.dropCondition = 4;
        break;
    }
    case KIND_POPPER:
        // A negative rank tries the other end of the list, where the other cases go past its last
        // item.
        static_cast<POPPER &>(p).rankToAccept = -3;
        break;
    case KIND_ROW_COLUMN:
        static_cast<ROW_COLUMN &>(p).buildSequence = {7, 1, false, 5};
        static_cast<ROW_COLUMN &>(p).dealFrom = 2;
        break;
    case KIND_DISCARDER:
        // The rule is added after those a new discarder has. Its action of 3 is one past the three
        // in the action list, and its card has a rank and a suit beyond the named ones.
        static_cast<DISCARDER &>(p).rules.items.push_back(DISCARD_RULE(3, 2, 13, CARD{14, 6, false, false},
                                                                       BUILD_RANKSUIT{8, 1, false, 9}, true));
        break;
    case KIND_PYRAMID:
        // The pair relations listed for the pyramid run from 0 to 4, so 5 is the first value
        // without an item.
        static_cast<PYRAMID &>(p).pairRankRelation = 5;
        static_cast<PYRAMID &>(p).pairSuitRelation = 5;
        break;
    default:
        break;
    }
}

} // namespace

// The form is examined without being opened on a pile, so these are the captions, sizes and first
// texts of the layout itself, before any pile's values are filled in.
TEST_F(EditObject, AsDesigned)
{
    EXPECT_EQ(form.windowTitle(), "Edit Object");
    EXPECT_EQ(form.size(), QSize(435, 432));
    // The order matters as well as the names: it is the order of the tabs on the screen and the
    // one in which Ctrl+Tab walks them.
    const std::pair<const char *, const char *> pages[] = {
        {"DealTabSheet", "Deal"},           {"DisplayTabSheet", "Display"},     {"TableauSheet", "Tableau"},
        {"StockTabSheet", "Stock"},         {"WasteTabSheet", "Waste"},         {"FoundationTabSheet", "Foundation"},
        {"ReserveTabSheet", "Reserve"},     {"HoldTabSheet", "Hold"},           {"PopperTabSheet", "Popper"},
        {"RowColTabSheet", "Row/Column"},   {"CollectorTabSheet", "Collector"}, {"PyramidTabSheet", "Pyramid"},
        {"DiscarderTabSheet", "Discarder"}, {"FlagsTabSheet", "Flags"},         {"DrawCardTabSheet", "Draw Card"}};
    // An ASSERT, because the loop below asks each page for its name and widget() gives null for an
    // index past the end.
    ASSERT_EQ(form.PageControl1->count(), 15);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(form.PageControl1->widget(i)->objectName(), pages[i].first);
        EXPECT_EQ(form.PageControl1->tabText(i), pages[i].second);
    }
    EXPECT_EQ(form.findChild<QTabWidget *>("PageControl1"), form.PageControl1);
    EXPECT_EQ(form.OKButton->text(), "OK");
    EXPECT_EQ(form.CancelButton->text(), "CANCEL");
    // every list is a drop-down list, the foundation's suit relation too
    for (TItemComboBox *box : form.findChildren<TItemComboBox *>())
        EXPECT_FALSE(box->isEditable()) << box->objectName().toStdString();
    EXPECT_EQ(form.findChild<QCheckBox *>("DrawCardLastDeal"), form.DrawCardLastDeal);
    EXPECT_EQ(form.DrawCardNoteLabel->text(), "<--- Currently doesn't do anything");
    EXPECT_EQ(form.findChild<QLabel *>("SuitLabel"), form.TableauBuild.suitLabel);
    // The form isn't shown in this test, so isVisible would be false for each control. isVisibleTo
    // asks whether the button would appear if the form did.
    EXPECT_FALSE(form.FoundMustPlayButton->isVisibleTo(&form));
    // the captioned number fields as designed, first texts included
    EXPECT_EQ(form.PyrNEdit->Text(), "13");
    EXPECT_EQ(form.DiscSumEdit->Text(), "14");
    EXPECT_EQ(form.DiscNEdit->Text(), "1");
    EXPECT_EQ(form.DiscSequenceButton->text(), "UP, Same Suit");
    // The caption of the sequence button and the sequence a new discard rule gets must start out
    // in step: "UP, Same Suit" is this value in words.
    EXPECT_EQ(form.pendingSequence, (BUILD_RANKSUIT{BUILD_UP, 1, false, BUILD_SAME_SUIT}));
}

TEST_F(EditObject, EachKindShowsFourTabsWithItsOwnInFront)
{
    // Draw Card is the exception in this table: its own page comes after Flags in page order, so
    // it is the fourth name and not the third.
    const std::pair<char, QStringList> kinds[] = {
        {KIND_WASTE, {"Deal", "Display", "Waste", "Flags"}},
        {KIND_STOCK, {"Deal", "Display", "Stock", "Flags"}},
        {KIND_FOUNDATION, {"Deal", "Display", "Foundation", "Flags"}},
        {KIND_TABLEAU, {"Deal", "Display", "Tableau", "Flags"}},
        {KIND_RESERVE, {"Deal", "Display", "Reserve", "Flags"}},
        {KIND_HOLD, {"Deal", "Display", "Hold", "Flags"}},
        {KIND_DRAW_CARD, {"Deal", "Display", "Flags", "Draw Card"}},
        {KIND_COLLECTOR, {"Deal", "Display", "Collector", "Flags"}},
        {KIND_POPPER, {"Deal", "Display", "Popper", "Flags"}},
        {KIND_ROW_COLUMN, {"Deal", "Display", "Row/Column", "Flags"}},
        {KIND_DISCARDER, {"Deal", "Display", "Discarder", "Flags"}},
        {KIND_PYRAMID, {"Deal", "Display", "Pyramid", "Flags"}},
    };
    ExpectARowForEveryKind(kinds, [](const auto &row) { return row.first; }, "the tabs each kind shows");
    for (const auto &[kind, tabs] : kinds) {
        SCOPED_TRACE(int(kind));
        auto pile = Make(kind);
        QStringList shown;
        QString front;
        // The names are copied out while the dialog is open and compared after it has closed, so a
        // mismatch can't cut the action short before Cancel.
        EXPECT_TRUE(Edit(*pile, [&](TEditObjectForm &f) {
            shown = VisibleTabs(f);
            front = f.PageControl1->tabText(f.PageControl1->currentIndex());
            f.CancelButton->click();
        }));
        EXPECT_EQ(shown, tabs);
        // The pile's own page is the third visible tab, at index 2, except for the draw card pile,
        // where index 2 is Flags.
        EXPECT_EQ(front, kind == KIND_DRAW_CARD ? "Draw Card" : tabs[2]);
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(EditObject, CtrlTabWalksOnlyThePilesFourTabs)
{
    // the key goes where a player's would: to the control with the focus, else the page in front
    const auto press = [](TEditObjectForm &f, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Some controls may handle Tab keys themselves, so the key is sent to the focused one when
        // it lies in the page control. With the focus elsewhere or nowhere, the page in front gets
        // it.
        QWidget *target = QApplication::focusWidget();
        if (!target || !f.PageControl1->isAncestorOf(target))
            target = f.PageControl1->currentWidget();
        QTest::keyClick(target, key, modifiers);
        return f.PageControl1->tabText(f.PageControl1->currentIndex());
    };
    for (const KIND_CASE &k : PileKinds()) {
        SCOPED_TRACE(k.name);
        auto pile = Make(k.kind);
        QStringList tabs, forward, backward;
        // The index of the front tab among the four visible ones, not among the fifteen pages. It
        // stays -1 if the front tab is not visible, which the check after the dialog catches.
        qsizetype front = -1;
        EXPECT_TRUE(Edit(*pile, [&](TEditObjectForm &f) {
            tabs = VisibleTabs(f);
            front = tabs.indexOf(f.PageControl1->tabText(f.PageControl1->currentIndex()));
            // Nine presses make two full rounds of four tabs and one step more, so the wrap from
            // last to first is seen twice and the walk ends one tab past its start.
            for (int i = 0; i < 9; ++i)
                forward << press(f, Qt::Key_Tab, Qt::ControlModifier);
            // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are sent.
            for (int i = 0; i < 9; ++i)
                backward << press(f, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            f.CancelButton->click();
        }));
        // Both conditions must hold before the tables below are built, because those index the
        // four names modulo 4.
        ASSERT_EQ(tabs.size(), 4);
        ASSERT_GE(front, 0);
        // in page order from the tab in front, round and round; back the same way
        QStringList expectForward, expectBackward;
        // With the front tab at 2, the indexes expected are 3, 0, 1, 2, 3, 0, 1, 2, 3.
        for (qsizetype i = 1; i <= 9; ++i)
            expectForward << tabs[(front + i) % 4];
        // The way back starts where the way forward ended, at front + 9. With the front tab at 2
        // that is tab 3, so the first step back gives (2 + 9 - 1) % 4 = 2, then 1, 0, 3 and so on,
        // ending at 2 again.
        for (qsizetype i = 1; i <= 9; ++i)
            expectBackward << tabs[((front + 9 - i) % 4 + 4) % 4];
        EXPECT_EQ(forward.join(", ").toStdString(), expectForward.join(", ").toStdString());
        EXPECT_EQ(backward.join(", ").toStdString(), expectBackward.join(", ").toStdString());
    }
}

// The room a drop-down list gives the text of its item, at its present width.
int TextRoom(const QComboBox *box)
{
    // The style is asked for the edit field's rectangle, which leaves out the frame and the arrow.
    // The width of the box itself would overstate the room for text.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.rect = box->rect();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
}

int LongestItem(const QComboBox *box)
{
    // Measured in pixels with the box's own font, since the item with the most letters need not be
    // the widest. An empty list gives 0.
    int longest = 0;
    for (int i = 0; i < box->count(); ++i)
        longest = std::max(longest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    return longest;
}

TEST_F(EditObject, NoControlOnAnyTabIsNarrowerThanItsCaptionOrItems)
{
    // Five suits put Moons into the suit pickers as well, so the lists are measured at their
    // fullest.
    game.deck.SetSuits(5);
    for (const KIND_CASE &k : PileKinds()) {
        SCOPED_TRACE(k.name);
        auto pile = Make(k.kind);
        EXPECT_TRUE(Edit(*pile, [&](TEditObjectForm &f) {
            // The pages are visited one at a time while shown, so that their controls have the
            // sizes a player would see.
            ForEachShownTab(f.PageControl1, [](QWidget *page) {
                // Controls hidden by design are left out: their size on the screen doesn't matter.
                // Visibility is judged relative to the page.
                const auto shown = [page](const QWidget *w) { return w->isVisibleTo(page); };
                // A control's size hint is the room it asks for with its present text and font.
                // Anything smaller in either direction may cut the caption off.
                const auto whole = [](const QWidget *w, const QString &name) {
                    EXPECT_GE(w->width(), w->sizeHint().width()) << name.toStdString();
                    EXPECT_GE(w->height(), w->sizeHint().height()) << name.toStdString();
                };
                for (const QAbstractButton *b : page->findChildren<QAbstractButton *>())
                    if (shown(b))
                        whole(b, b->text());
                for (const QGroupBox *g : page->findChildren<QGroupBox *>())
                    if (shown(g))
                        whole(g, g->title());
                for (const QLabel *l : page->findChildren<QLabel *>())
                    if (shown(l))
                        whole(l, l->text());
                for (const QComboBox *c : page->findChildren<QComboBox *>())
                    if (shown(c)) {
                        whole(c, c->objectName());
                        // Checked beside the size hint, because a combo box needn't base its hint
                        // on the items it holds now. The widest item is compared with the real
                        // room for text.
                        EXPECT_GE(TextRoom(c), LongestItem(c)) << c->objectName().toStdString();
                    }
            });
            f.CancelButton->click();
        }));
    }
}

TEST_F(EditObject, TheDiscardersRuleLinesWrapWithinTheList)
{
    auto pile = Make(KIND_DISCARDER);
    auto &rules = static_cast<DISCARDER &>(*pile).rules.items; // the default rule first
    // Each rule added here has a different action, so the three ways of describing a rule all get
    // wrapped. The last one names a sequence as well, which makes for a long line.
    rules.push_back(DISCARD_RULE(DISCARD_N_OF_CARD, 4, 14, CARD{RANK_QUEEN, SUIT_DIAMONDS, false, false},
                                 BUILD_RANKSUIT{}, true));
    rules.push_back(DISCARD_RULE(DISCARD_N_ADD_TO_SUM, 2, 13, ANY_CARD, BUILD_RANKSUIT{}, false));
    rules.push_back(DISCARD_RULE(DISCARD_N_IN_SEQUENCE, 13, 14, CARD{RANK_KING, SUIT_HEARTS, false, false},
                                 BUILD_RANKSUIT{BUILD_DOWN, 2, true, BUILD_ALTERNATING_COLOR}, false));
    const auto fits = [](const QListWidget *list) {
        // Layout and scroll bar changes may still be pending after a line is added; the rectangles
        // read below are valid only after they are done.
        QApplication::processEvents();
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        // A hidden scroll bar could still have something to scroll, so its range is checked too.
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
        // The text of an item is drawn inside a margin on either side, the style's focus margin
        // plus one pixel. Leaving it out would let a line pass whose text in fact needs one row
        // more.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->item(i)->text();
            // The rectangle the list gave the line, which is compared with what the text needs.
            // The very tall rectangle below leaves the height free, so the result is the true
            // wrapped height.
            const QRect line = list->visualItemRect(list->item(i));
            EXPECT_LE(line.width(), list->viewport()->width()) << text.toStdString();
            // the whole text, wrapped at the line's width, within the line
            const QRect needed = list->fontMetrics().boundingRect(QRect(0, 0, line.width() - 2 * margin, 10000),
                                                                  Qt::TextWordWrap, text);
            EXPECT_LE(needed.width(), line.width() - 2 * margin) << text.toStdString();
            EXPECT_LE(needed.height(), line.height()) << text.toStdString();
        }
    };
    EXPECT_TRUE(Edit(*pile, [&](TEditObjectForm &f) {
        // A failed ASSERT leaves only this lambda; Edit then closes the dialog.
        ASSERT_EQ(f.DiscRulesListBox->count(), 4);
        // the default rule alone is wider than the list
        EXPECT_GT(f.DiscRulesListBox->fontMetrics().horizontalAdvance(f.DiscRulesListBox->item(0)->text()),
                  f.DiscRulesListBox->viewport()->width());
        fits(f.DiscRulesListBox);
        // The new rule is described from the group's controls, so this gives a line made by the
        // dialog and not by the loaded pile.
        Pick(f.DiscActionComboBox, DISCARD_N_IN_SEQUENCE);
        f.DiscAfterButton->click();
        ASSERT_EQ(f.DiscRulesListBox->count(), 5);
        fits(f.DiscRulesListBox);
        // with more lines than the list shows, beside its vertical scroll bar
        for (int i = 0; i < 4; ++i)
            f.DiscAfterButton->click();
        // The vertical bar appears only after the list has been laid out anew with nine lines. It
        // narrows the viewport, so the lines have to wrap again at the smaller width.
        QApplication::processEvents();
        EXPECT_TRUE(f.DiscRulesListBox->verticalScrollBar()->isVisible());
        fits(f.DiscRulesListBox);
        f.CancelButton->click();
    }));
}

TEST_F(EditObject, OKWithoutChangesKeepsEveryStoredByte)
{
    for (const KIND_CASE &k : PileKinds()) {
        SCOPED_TRACE(k.name);
        // Three states are tried for each kind: the values of a new pile, values changed away from
        // them, and values that no item stands for.
        auto fresh = Make(k.kind);
        auto varied = Make(k.kind);
        k.vary(*varied);
        VaryBase(*varied, 40, 50);
        auto strange = Make(k.kind);
        OutOfItems(*strange);
        // The odd values go through a record first, so the pile holds them in the form the file
        // gives back and not simply as they were assigned.
        std::unique_ptr<SOLITAIRE_OBJECT> fromFile = ReadBack(game, *strange);
        for (SOLITAIRE_OBJECT *pile : {fresh.get(), varied.get(), fromFile.get()}) {
            // Taken before the dialog opens. The record shows the stored bytes, and the settings
            // compare the fields in memory, which may differ without the bytes doing so.
            const std::string before = Record(*pile);
            SETTINGS settings = k.settings(*pile);
            if (auto *t = dynamic_cast<TABLEAU *>(pile); t && t->moveSameAsBuild) {
                // moves that follow the build sequence show it as the move sequence, and OK keeps
                // it there, as a saved game gives it back
                std::unique_ptr<SOLITAIRE_OBJECT> reloaded = ReadBack(game, *pile);
                EXPECT_EQ(static_cast<TABLEAU &>(*reloaded).moveSequence, t->buildSequence);
                settings = k.settings(*reloaded);
            }
            EXPECT_TRUE(EditOK(*pile, [](TEditObjectForm &) {}));
            EXPECT_EQ(Record(*pile), before);
            EXPECT_EQ(k.settings(*pile), settings);
        }
        // Guards the test itself: had the odd value been lost on the way through the record, the
        // pile would have been an ordinary one and the comparison above would have shown little.
        EXPECT_EQ(fromFile->fillFrom, 7);
    }
    EXPECT_TRUE(messages.messages.empty());
}

// One change per control type on each kind's tab, and where it lands.
struct CHANGE_CASE {
    // The kind of pile to create for the case; the two functions may cast to its class only
    // because they match it.
    char kind;
    FORM_ACTION change;
    // Runs twice, on the pile just edited and on the same pile in the reloaded game, so it must
    // look only at values that a saved game keeps.
    std::function<void(const SOLITAIRE_OBJECT &)> check;
};

TEST_F(EditObject, EachControlTypeReachesItsFieldAndTheSavedGameKeepsIt)
{
    // Some cases pick Moons, which has an item only in a game with five suits.
    game.deck.SetSuits(5);
    const CHANGE_CASE cases[] = {
        {KIND_WASTE, [](TEditObjectForm &f) { f.WasteTopCardCheckBox->click(); },
         [](const SOLITAIRE_OBJECT &p) { EXPECT_FALSE(static_cast<const WASTE &>(p).topCardAvailable); }},
        {KIND_STOCK,
         [](TEditObjectForm &f) {
             Pick(f.StockTurnComboBox, 2);
             Type(f.StockNumberToTurnEdit, "3");
             // A new stock deals without limit, so this click turns the flag off. The number below
             // it is then typed with a minus sign to show that negative numbers are taken.
             f.StockUnlimitedCheckBox->click();
             Type(f.StockNumberRedealsEdit, "-2");
             f.StockShuffleCheckBox->click();
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &s = static_cast<const STOCK &>(p);
             EXPECT_EQ(s.turnTo, TURN_TO_FOUNDATION);
             EXPECT_EQ(s.numberToTurn, 3);
             EXPECT_FALSE(s.unlimitedDeals);
             EXPECT_EQ(s.numberRedeals, -2);
             EXPECT_TRUE(s.shuffleOnRedeal);
             // No control for this was touched: the value has to come through OK as a new stock
             // has it.
             EXPECT_FALSE(s.topCardAvailable);
         }},
        {KIND_FOUNDATION,
         [](TEditObjectForm &f) {
             Pick(f.FoundationBuild.rank, BUILD_DOWN);
             Type(f.FoundationBuild.interval, "2");
             f.FoundationBuild.circular->click();
             Pick(f.FoundationBuild.suit, BUILD_ALTERNATING_COLOR);
             f.FoundWholeSuitCheckBox->click();
             // A new foundation limits its size, so the click turns the limit off. The number is
             // typed all the same, to show that it is stored while its box is clear.
             f.FoundLimitSizeCheckBox->click();
             Type(f.FoundLimitSizeEdit, "26");
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &o = static_cast<const FOUNDATION &>(p);
             EXPECT_EQ(o.buildSequence, (BUILD_RANKSUIT{BUILD_DOWN, 2, true, BUILD_ALTERNATING_COLOR}));
             EXPECT_TRUE(o.mustPlayWholeSuit);
             EXPECT_FALSE(o.firstCardSetsRank);
             EXPECT_FALSE(o.limitSize);
             EXPECT_EQ(o.sizeLimit, 26);
         }},
        {KIND_TABLEAU,
         [](TEditObjectForm &f) {
             f.RadioButton1->click();
             Pick(f.EmptySpaceRankComboBox, RANK_QUEEN);
             Pick(f.EmptySpaceFillFromComboBox, FILL_FROM_RESERVE_THEN_WASTE);
             // Typed while CheckBox2 is still set, so the move group follows and shows 2 as well.
             // After the next click the two groups part, and a later change here wouldn't reach
             // the move sequence.
             Type(f.TableauBuild.interval, "2");
             f.CheckBox2->click();
             Pick(f.TableauMove.rank, BUILD_ADJACENT);
             Pick(f.TableauMove.suit, BUILD_ANY_SUIT);
             f.WholePileCheckBox->click();
             f.BottomCardCheckBox->click();
             f.TabLimitNumberCheckBox->click();
             Type(f.TabLimitNumberEdit, "7");
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &t = static_cast<const TABLEAU &>(p);
             EXPECT_EQ(t.emptySpaceRule, EMPTY_CHOSEN_RANK);
             EXPECT_EQ(t.emptySpaceRank, RANK_QUEEN);
             EXPECT_EQ(t.fillFrom, FILL_FROM_RESERVE_THEN_WASTE);
             // Only the interval was typed; the relations are those of a new tableau.
             EXPECT_EQ(t.buildSequence, (BUILD_RANKSUIT{BUILD_DOWN, 2, false, BUILD_SAME_SUIT}));
             EXPECT_FALSE(t.moveSameAsBuild);
             // "By 2" from the build sequence the group showed while the box was checked
             EXPECT_EQ(t.moveSequence, (BUILD_RANKSUIT{BUILD_ADJACENT, 2, false, BUILD_ANY_SUIT}));
             EXPECT_TRUE(t.moveWholePile);
             EXPECT_TRUE(t.onlyCheckBottomCard);
             EXPECT_TRUE(t.limitSize);
             EXPECT_EQ(t.sizeLimit, 7);
         }},
        {KIND_RESERVE,
         [](TEditObjectForm &f) {
             f.ReserveSizeCheckBox->click();
             Type(f.ReserveSizeLimitEdit, "4");
             f.ReserveCanPlayCheckBox->click();
             f.ReserveAllCardsCheckBox->click();
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &r = static_cast<const RESERVE &>(p);
             EXPECT_TRUE(r.limitSize);
             EXPECT_EQ(r.sizeLimit, 4);
             EXPECT_TRUE(r.canPlayTo);
             EXPECT_TRUE(r.allCardsAvailable);
         }},
        {KIND_HOLD,
         [](TEditObjectForm &f) {
             f.HoldSizeCheckBox->click();
             Type(f.HoldSizeEdit, "2");
         },
         [](const SOLITAIRE_OBJECT &p) {
             EXPECT_TRUE(static_cast<const HOLD &>(p).limitSize);
             EXPECT_EQ(static_cast<const HOLD &>(p).sizeLimit, 2);
         }},
        {KIND_DRAW_CARD,
         [](TEditObjectForm &f) {
             Type(f.DrawCardNumberEdit, "3");
             f.DrawCardLastDeal->click();
         },
         [](const SOLITAIRE_OBJECT &p) {
             EXPECT_EQ(static_cast<const DRAW_CARD &>(p).maxDraws, 3);
             EXPECT_TRUE(static_cast<const DRAW_CARD &>(p).onlyAfterLastDeal);
         }},
        {KIND_COLLECTOR,
         [](TEditObjectForm &f) {
             // "Any" takes index 0 in this list, so a suit stands one place after its value. The
             // lists without "Any", such as the popper's rank, use the value itself as the index.
             Pick(f.ColSuitComboBox, 1 + SUIT_MOONS);
             f.ColRankCheckBox->click();
             Pick(f.ColRankComboBox, 0); // "Any"
             Pick(f.ColCollectComboBox, COLLECT_N_OF_SUIT);
             Type(f.ColNEdit, "8");
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &c = static_cast<const COLLECTOR &>(p);
             EXPECT_FALSE(c.anySuitStart);
             EXPECT_EQ(c.startSuit, SUIT_MOONS);
             EXPECT_TRUE(c.byRank);
             EXPECT_TRUE(c.anyRankStart);
             EXPECT_EQ(c.startRank, RANK_ACE); // kept under "Any"
             EXPECT_EQ(c.dropCondition, COLLECT_N_OF_SUIT);
             EXPECT_EQ(c.dropCount, 8);
         }},
        {KIND_POPPER,
         [](TEditObjectForm &f) {
             // There is no "Any" here, hence no shift by one.
             Pick(f.PopperRankComboBox, RANK_KING);
             Type(f.PopperNumberEdit, "8");
             f.PopperDoneCheckBox->click();
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &o = static_cast<const POPPER &>(p);
             EXPECT_EQ(o.rankToAccept, RANK_KING);
             EXPECT_EQ(o.numberToAccept, 8);
             EXPECT_TRUE(o.doneWhenFull);
         }},
        {KIND_ROW_COLUMN,
         [](TEditObjectForm &f) {
             Pick(f.RowColBuild.rank, BUILD_UP);
             f.RCEmptyCheckBox->click();
             Pick(f.RCDealComboBox, DEAL_FROM_LEFT_TOP);
             // Zero is a number like the others and must not be mistaken for an empty field.
             Type(f.RCSpacesEdit, "0");
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &r = static_cast<const ROW_COLUMN &>(p);
             EXPECT_EQ(r.buildSequence.rankRelation, BUILD_UP);
             EXPECT_TRUE(r.anyCardToEmpty);
             EXPECT_EQ(r.dealFrom, DEAL_FROM_LEFT_TOP);
             EXPECT_EQ(r.spacesLeft, 0);
         }},
        {KIND_DISCARDER,
         [](TEditObjectForm &f) {
             Pick(f.DiscActionComboBox, DISCARD_N_IN_SEQUENCE);
             Type(f.DiscNEdit, "3");
             Pick(f.DiscRankComboBox, 1 + RANK_ACE);
             f.DiscAllCardsCheckBox->click();
             // No rule is selected, so this button appends: the new rule is expected at index 1,
             // after the one a new discarder has.
             f.DiscBeforeButton->click();
             f.DiscEmptyCheckBox->click();
             f.DiscScoreCheckBox->click();
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &d = static_cast<const DISCARDER &>(p);
             ASSERT_EQ(d.rules.Count(), 2);
             // The sum of 14 and the default sequence weren't chosen in this case; they are what
             // the group shows from the start. They go into the rule even though its action
             // doesn't mention a sum.
             EXPECT_EQ(d.rules.items[1], DISCARD_RULE(DISCARD_N_IN_SEQUENCE, 3, 14, CARD{RANK_ACE, SUIT_ANY, false, false},
                                                      BUILD_RANKSUIT{}, true));
             EXPECT_FALSE(d.canPlayToEmpty);
             EXPECT_TRUE(d.holdsDiscards);
         }},
        {KIND_PYRAMID,
         [](TEditObjectForm &f) {
             Pick(f.PyrRankComboBox, PAIR_SAME_RANK);
             Pick(f.PyrSuitComboBox, BUILD_SAME_COLOR);
             Type(f.PyrNEdit, "11");
             f.PyrBothBoolCheckBox->click();
             f.PyrHoldBoolCheckBox->click();
         },
         [](const SOLITAIRE_OBJECT &p) {
             const auto &y = static_cast<const PYRAMID &>(p);
             EXPECT_EQ(y.pairRankRelation, PAIR_SAME_RANK);
             EXPECT_EQ(y.pairSuitRelation, BUILD_SAME_COLOR);
             EXPECT_EQ(y.pairSum, 11);
             EXPECT_FALSE(y.discardBoth);
             EXPECT_TRUE(y.holdsDiscards);
         }},
    };
    ExpectARowForEveryKind(cases, [](const CHANGE_CASE &c) { return c.kind; }, "the changes by control type");
    // the tabs every pile has: an item, a number and a check each, and a new deal rule
    const auto common = [](TEditObjectForm &f) {
        // Run in the same opening as the change for the kind, so one OK has to read the common
        // pages and the pile's own page together.
        Pick(f.GrowComboBox, GROW_RIGHT);
        Type(f.NumberEdit, "4");
        f.TopCardVisibleCheckBox->click();
        Pick(f.Flag_StockComboBox, ACCEPT_WHEN_EMPTY);
        f.MoveKingsCheckBox->click();
        Pick(f.ActionComboBox, DEAL_SPECIFIC_CARD);
        Type(f.NEdit, "2");
        Pick(f.SuitComboBox, 1 + SUIT_MOONS);
        Pick(f.RankComboBox, 1 + RANK_7);
        f.InsertAfterButton->click();
    };
    // The flag and the count are compared with the state before the edit, because the kinds start
    // with different values. The new deal rule is expected first, since nothing was selected when
    // it was inserted.
    const auto checkCommon = [](const SOLITAIRE_OBJECT &p, const DEAL_LIST &dealtBefore, bool topOnlyBefore) {
        EXPECT_EQ(p.grow, GROW_RIGHT);
        EXPECT_EQ(p.visibleCount, 4);
        EXPECT_EQ(p.onlyTopCardVisible, !topOnlyBefore);
        EXPECT_EQ(p.acceptFromStock, ACCEPT_WHEN_EMPTY);
        EXPECT_TRUE(p.dealList.kingsToBottom);
        ASSERT_EQ(p.dealList.Count(), dealtBefore.Count() + 1);
        EXPECT_EQ(p.dealList.items[0], DEAL_OBJECT(2, CARD{RANK_7, SUIT_MOONS, false, false}, DEAL_SPECIFIC_CARD));
    };
    QTemporaryDir dir;
    for (const CHANGE_CASE &c : cases) {
        SCOPED_TRACE(int(c.kind));
        // The piles go into one game, in the order of the cases, so that they can be saved
        // together. The game takes ownership and the raw pointer stays valid as long as the game
        // holds the pile.
        SOLITAIRE_OBJECT *pile = game.AddObject(Make(c.kind));
        // A card on the pile shows that the dialog edits settings only.
        pile->cards.push_back(CARD{RANK_5, SUIT_CLUBS, true, false});
        // Copied, not referenced: OK replaces the pile's own list, and its old length is needed
        // afterwards.
        const DEAL_LIST dealtBefore = pile->dealList;
        const bool topOnlyBefore = pile->onlyTopCardVisible;
        EXPECT_TRUE(EditOK(*pile, [&](TEditObjectForm &f) {
            common(f);
            c.change(f);
        }));
        pile->RecalcSize(); // as the main window does after the dialog
        checkCommon(*pile, dealtBefore, topOnlyBefore);
        c.check(*pile);
        EXPECT_EQ(pile->Count(), 1); // the cards stay
    }
    const std::string path = dir.filePath("edited.tsl").toStdString();
    game.fileName = path;
    ASSERT_TRUE(game.Save());
    // A second game, so nothing in memory can stand in for what the file didn't hold.
    SOLITAIRE_GAME loaded;
    ASSERT_TRUE(loaded.Load(path));
    // Checked before the loop, which matches the loaded piles with the cases by position.
    ASSERT_EQ(loaded.objects.Count(), int(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(int(cases[i].kind));
        cases[i].check(*loaded.objects.At(int(i)));
        // Beyond the fields each case checks, the whole record must survive the round trip byte
        // for byte.
        EXPECT_EQ(Record(*loaded.objects.At(int(i))), Record(*game.objects.At(int(i))));
    }
}

namespace {
// One control set through the widgets, and the same change made to a pile directly.
struct CONTROL_CASE {
    // The widget action and the direct change are two descriptions of the same edit. The test
    // applies one to the pile and the other to its clone and compares the results.
    char kind; // KIND_NONE for the tabs every pile has
    std::string control;
    FORM_ACTION set;
    std::function<void(SOLITAIRE_OBJECT &)> change;
};

// Wraps a change to one class so that it fits the common table. The cast isn't checked at run
// time, so a case has to use the class that belongs to its kind.
template <class KIND>
std::function<void(SOLITAIRE_OBJECT &)> On(std::function<void(KIND &)> change)
{
    return [change](SOLITAIRE_OBJECT &p) { change(static_cast<KIND &>(p)); };
}

// Moves that follow the build sequence are stored with it as their own.
void AsStored(SOLITAIRE_OBJECT &p)
{
    // Applied to the expected pile, because OK writes the build sequence into the move sequence
    // while the two are tied. Piles of other kinds pass through untouched.
    if (auto *t = dynamic_cast<TABLEAU *>(&p); t && t->moveSameAsBuild)
        t->moveSequence = t->buildSequence;
}

// Clearing "Move sequence same as Build Seq" leaves the group with the build sequence it showed.
void OwnMoves(TABLEAU &t)
{
    // The copy comes before the flag is cleared, since the flag tells whether there is anything to
    // copy.
    if (t.moveSameAsBuild)
        t.moveSequence = t.buildSequence;
    t.moveSameAsBuild = false;
}

void Unlock(TEditObjectForm &f)
{
    // Clicks instead of setting the state, so the handler that frees the move group runs. Does
    // nothing if the box is already clear, so it can be called before each change to the move
    // group.
    if (f.CheckBox2->isChecked())
        f.CheckBox2->click();
}

void Check(QCheckBox *box, bool checked)
{
    // Brings the box to a given state whatever it was before, where a plain click would only flip
    // it.
    if (box->isChecked() != checked)
        box->click();
}

// The four controls of a sequence group, each to a value that neither a new nor a varied pile
// has; the move sequence gets a sequence of its own first.
template <class KIND>
void AddSequenceCases(std::vector<CONTROL_CASE> &cases, char kind, const std::string &name,
                      SEQUENCE_CONTROLS TEditObjectForm::*group, BUILD_RANKSUIT KIND::*field)
{
    // The group is identified by its pointer to member, since the two tableau groups share a type
    // and a kind.
    const bool moves = group == &TEditObjectForm::TableauMove;
    // Builds the widget side of a case. The returned function captures by value, because it is
    // called long after this function and its parameters are gone.
    const auto control = [=](const std::function<void(TEditObjectForm &, const SEQUENCE_CONTROLS &)> &set) {
        return [=](TEditObjectForm &f) {
            if (moves)
                Unlock(f);
            set(f, f.*group);
        };
    };
    // Builds the matching direct change. OwnMoves takes a TABLEAU, so for the other classes the
    // call has to be left out at compile time. It runs before the change, or the copied build
    // sequence would overwrite it.
    const auto value = [=](const std::function<void(BUILD_RANKSUIT &)> &change) {
        return On<KIND>([=](KIND &pile) {
            if constexpr (std::is_same_v<KIND, TABLEAU>)
                if (moves)
                    OwnMoves(pile);
            change(pile.*field);
        });
    };
    cases.push_back({kind, name + " rank",
                     control([](TEditObjectForm &, const SEQUENCE_CONTROLS &c) { Pick(c.rank, BUILD_SMALLER_RANK); }),
                     value([](BUILD_RANKSUIT &r) { r.rankRelation = BUILD_SMALLER_RANK; })});
    cases.push_back({kind, name + " interval",
                     control([](TEditObjectForm &, const SEQUENCE_CONTROLS &c) { Type(c.interval, "4"); }),
                     value([](BUILD_RANKSUIT &r) { r.interval = 4; })});
    // A flag has no third value, so it is flipped and not set; the result then differs from both
    // the new pile and the varied one.
    cases.push_back({kind, name + " circular",
                     control([](TEditObjectForm &, const SEQUENCE_CONTROLS &c) { c.circular->click(); }),
                     value([](BUILD_RANKSUIT &r) { r.circular = !r.circular; })});
    cases.push_back({kind, name + " suit",
                     control([](TEditObjectForm &, const SEQUENCE_CONTROLS &c) { Pick(c.suit, BUILD_SAME_COLOR); }),
                     value([](BUILD_RANKSUIT &r) { r.suitRelation = BUILD_SAME_COLOR; })});
}

// Every control that OK reads, kind by kind, each to a value other than what a new pile or a
// varied one has (at least one of the two).
std::vector<CONTROL_CASE> MakeControlCases()
{
    // These three are static so that the lambdas below can use them without capturing them, and so
    // that they still exist when the cases run after this function has returned.
    static const BUILD_RANKSUIT chosen{BUILD_DOWN, 2, true, BUILD_ANY_SUIT};
    static const DEAL_OBJECT dealRule(3, CARD{RANK_JACK, SUIT_HEARTS, false, false}, DEAL_SPECIFIC_CARD);
    static const DISCARD_RULE discardRule(DISCARD_N_ADD_TO_SUM, 2, 11, CARD{RANK_2, SUIT_SPADES, false, false},
                                          chosen, true);
    std::vector<CONTROL_CASE> cases = {
        {KIND_NONE, "GrowComboBox", [](TEditObjectForm &f) { Pick(f.GrowComboBox, GROW_PYRAMID_POINT_DOWN); },
         [](SOLITAIRE_OBJECT &p) { p.grow = GROW_PYRAMID_POINT_DOWN; }},
        {KIND_NONE, "NumberEdit", [](TEditObjectForm &f) { Type(f.NumberEdit, "7"); },
         [](SOLITAIRE_OBJECT &p) { p.visibleCount = 7; }},
        {KIND_NONE, "TopCardVisibleCheckBox", [](TEditObjectForm &f) { f.TopCardVisibleCheckBox->click(); },
         [](SOLITAIRE_OBJECT &p) { p.onlyTopCardVisible = !p.onlyTopCardVisible; }},
        {KIND_NONE, "Flag_StockComboBox", [](TEditObjectForm &f) { Pick(f.Flag_StockComboBox, ACCEPT_NO); },
         [](SOLITAIRE_OBJECT &p) { p.acceptFromStock = ACCEPT_NO; }},
        {KIND_NONE, "MoveKingsCheckBox", [](TEditObjectForm &f) { f.MoveKingsCheckBox->click(); },
         [](SOLITAIRE_OBJECT &p) { p.dealList.kingsToBottom = !p.dealList.kingsToBottom; }},
        {KIND_NONE, "InsertBeforeButton",
         [](TEditObjectForm &f) {
             Pick(f.ActionComboBox, DEAL_SPECIFIC_CARD);
             Type(f.NEdit, "3");
             Pick(f.SuitComboBox, 1 + SUIT_HEARTS);
             Pick(f.RankComboBox, 1 + RANK_JACK);
             // The selection is cleared first, so the rule goes to the front of the list, matching
             // InsertAt with 0 below.
             f.DealItemsListBox->SetSelected(-1);
             f.InsertBeforeButton->click();
         },
         [](SOLITAIRE_OBJECT &p) { p.dealList.InsertAt(dealRule, 0); }},
        {KIND_NONE, "RemoveButton",
         [](TEditObjectForm &f) {
             // The last rule is removed and not the first: in the run with all controls, the rule
             // just inserted at the front stays as long as the pile had one of its own.
             f.DealItemsListBox->SetSelected(f.DealItemsListBox->count() - 1);
             f.RemoveButton->click();
         },
         [](SOLITAIRE_OBJECT &p) { p.dealList.DeleteAt(p.dealList.Count() - 1); }},

        {KIND_WASTE, "WasteTopCardCheckBox", [](TEditObjectForm &f) { f.WasteTopCardCheckBox->click(); },
         On<WASTE>([](WASTE &w) { w.topCardAvailable = !w.topCardAvailable; })},

        {KIND_STOCK, "StockTurnComboBox", [](TEditObjectForm &f) { Pick(f.StockTurnComboBox, TURN_TO_FOUNDATION); },
         On<STOCK>([](STOCK &s) { s.turnTo = TURN_TO_FOUNDATION; })},
        {KIND_STOCK, "StockNumberToTurnEdit", [](TEditObjectForm &f) { Type(f.StockNumberToTurnEdit, "4"); },
         On<STOCK>([](STOCK &s) { s.numberToTurn = 4; })},
        {KIND_STOCK, "StockUnlimitedCheckBox", [](TEditObjectForm &f) { f.StockUnlimitedCheckBox->click(); },
         On<STOCK>([](STOCK &s) { s.unlimitedDeals = !s.unlimitedDeals; })},
        {KIND_STOCK, "StockNumberRedealsEdit", [](TEditObjectForm &f) { Type(f.StockNumberRedealsEdit, "5"); },
         On<STOCK>([](STOCK &s) { s.numberRedeals = 5; })},
        {KIND_STOCK, "StockTopCardCheckBox", [](TEditObjectForm &f) { f.StockTopCardCheckBox->click(); },
         On<STOCK>([](STOCK &s) { s.topCardAvailable = !s.topCardAvailable; })},
        {KIND_STOCK, "StockShuffleCheckBox", [](TEditObjectForm &f) { f.StockShuffleCheckBox->click(); },
         On<STOCK>([](STOCK &s) { s.shuffleOnRedeal = !s.shuffleOnRedeal; })},

        {KIND_FOUNDATION, "FoundWholeSuitCheckBox", [](TEditObjectForm &f) { f.FoundWholeSuitCheckBox->click(); },
         On<FOUNDATION>([](FOUNDATION &o) { o.mustPlayWholeSuit = !o.mustPlayWholeSuit; })},
        {KIND_FOUNDATION, "FoundFirstCardRankCheckBox",
         [](TEditObjectForm &f) { f.FoundFirstCardRankCheckBox->click(); },
         On<FOUNDATION>([](FOUNDATION &o) { o.firstCardSetsRank = !o.firstCardSetsRank; })},
        {KIND_FOUNDATION, "FoundLimitSizeCheckBox", [](TEditObjectForm &f) { f.FoundLimitSizeCheckBox->click(); },
         On<FOUNDATION>([](FOUNDATION &o) { o.limitSize = !o.limitSize; })},
        {KIND_FOUNDATION, "FoundLimitSizeEdit", [](TEditObjectForm &f) { Type(f.FoundLimitSizeEdit, "26"); },
         On<FOUNDATION>([](FOUNDATION &o) { o.sizeLimit = 26; })},

        {KIND_TABLEAU, "RadioButton1", [](TEditObjectForm &f) { f.RadioButton1->click(); },
         On<TABLEAU>([](TABLEAU &t) { t.emptySpaceRule = EMPTY_CHOSEN_RANK; })},
        {KIND_TABLEAU, "RadioButton3", [](TEditObjectForm &f) { f.RadioButton3->click(); },
         On<TABLEAU>([](TABLEAU &t) { t.emptySpaceRule = EMPTY_NO_CARD; })},
        {KIND_TABLEAU, "RadioButton2", [](TEditObjectForm &f) { f.RadioButton2->click(); },
         On<TABLEAU>([](TABLEAU &t) { t.emptySpaceRule = EMPTY_ANY_CARD; })},
        {KIND_TABLEAU, "EmptySpaceRankComboBox", [](TEditObjectForm &f) { Pick(f.EmptySpaceRankComboBox, RANK_QUEEN); },
         On<TABLEAU>([](TABLEAU &t) { t.emptySpaceRank = RANK_QUEEN; })},
        {KIND_TABLEAU, "EmptySpaceFillFromComboBox",
         [](TEditObjectForm &f) { Pick(f.EmptySpaceFillFromComboBox, FILL_FROM_RESERVE_ONLY); },
         [](SOLITAIRE_OBJECT &p) { p.fillFrom = FILL_FROM_RESERVE_ONLY; }},
        {KIND_TABLEAU, "MoveTopCardCheckBox", [](TEditObjectForm &f) { f.MoveTopCardCheckBox->click(); },
         On<TABLEAU>([](TABLEAU &t) { t.moveTopCard = !t.moveTopCard; })},
        {KIND_TABLEAU, "WholePileCheckBox", [](TEditObjectForm &f) { f.WholePileCheckBox->click(); },
         On<TABLEAU>([](TABLEAU &t) { t.moveWholePile = !t.moveWholePile; })},
        {KIND_TABLEAU, "MoveBuildSeqCheckBox", [](TEditObjectForm &f) { f.MoveBuildSeqCheckBox->click(); },
         On<TABLEAU>([](TABLEAU &t) { t.moveBuildSequence = !t.moveBuildSequence; })},
        {KIND_TABLEAU, "CheckBox2", [](TEditObjectForm &f) { f.CheckBox2->click(); },
         On<TABLEAU>([](TABLEAU &t) {
             // The old state is read first, because OwnMoves clears the flag. A tied pile thus
             // ends untied with a copy of the build sequence; an untied one ends tied, and
             // AsStored then fills in its moves.
             const bool same = t.moveSameAsBuild;
             OwnMoves(t);
             t.moveSameAsBuild = !same;
         })},
        {KIND_TABLEAU, "BottomCardCheckBox", [](TEditObjectForm &f) { f.BottomCardCheckBox->click(); },
         On<TABLEAU>([](TABLEAU &t) { t.onlyCheckBottomCard = !t.onlyCheckBottomCard; })},
        {KIND_TABLEAU, "TabLimitNumberCheckBox", [](TEditObjectForm &f) { f.TabLimitNumberCheckBox->click(); },
         On<TABLEAU>([](TABLEAU &t) { t.limitSize = !t.limitSize; })},
        {KIND_TABLEAU, "TabLimitNumberEdit", [](TEditObjectForm &f) { Type(f.TabLimitNumberEdit, "8"); },
         On<TABLEAU>([](TABLEAU &t) { t.sizeLimit = 8; })},

        {KIND_RESERVE, "ReserveSizeCheckBox", [](TEditObjectForm &f) { f.ReserveSizeCheckBox->click(); },
         On<RESERVE>([](RESERVE &r) { r.limitSize = !r.limitSize; })},
        {KIND_RESERVE, "ReserveSizeLimitEdit", [](TEditObjectForm &f) { Type(f.ReserveSizeLimitEdit, "5"); },
         On<RESERVE>([](RESERVE &r) { r.sizeLimit = 5; })},
        {KIND_RESERVE, "ReserveCanPlayCheckBox", [](TEditObjectForm &f) { f.ReserveCanPlayCheckBox->click(); },
         On<RESERVE>([](RESERVE &r) { r.canPlayTo = !r.canPlayTo; })},
        {KIND_RESERVE, "ReserveAllCardsCheckBox", [](TEditObjectForm &f) { f.ReserveAllCardsCheckBox->click(); },
         [](SOLITAIRE_OBJECT &p) { p.allCardsAvailable = !p.allCardsAvailable; }},

        {KIND_HOLD, "HoldSizeCheckBox", [](TEditObjectForm &f) { f.HoldSizeCheckBox->click(); },
         On<HOLD>([](HOLD &h) { h.limitSize = !h.limitSize; })},
        {KIND_HOLD, "HoldSizeEdit", [](TEditObjectForm &f) { Type(f.HoldSizeEdit, "6"); },
         On<HOLD>([](HOLD &h) { h.sizeLimit = 6; })},

        {KIND_DRAW_CARD, "DrawCardNumberEdit", [](TEditObjectForm &f) { Type(f.DrawCardNumberEdit, "5"); },
         On<DRAW_CARD>([](DRAW_CARD &d) { d.maxDraws = 5; })},
        {KIND_DRAW_CARD, "DrawCardLastDeal", [](TEditObjectForm &f) { f.DrawCardLastDeal->click(); },
         On<DRAW_CARD>([](DRAW_CARD &d) { d.onlyAfterLastDeal = !d.onlyAfterLastDeal; })},

        {KIND_COLLECTOR, "ColSuitCheckBox", [](TEditObjectForm &f) { f.ColSuitCheckBox->click(); },
         On<COLLECTOR>([](COLLECTOR &c) { c.bySuit = !c.bySuit; })},
        // "Any" keeps the pile's start value, not one picked before it: "Any" first
        {KIND_COLLECTOR, "ColSuitComboBox Any", [](TEditObjectForm &f) { Pick(f.ColSuitComboBox, 0); },
         On<COLLECTOR>([](COLLECTOR &c) { c.anySuitStart = true; })},
        {KIND_COLLECTOR, "ColSuitComboBox", [](TEditObjectForm &f) { Pick(f.ColSuitComboBox, 1 + SUIT_DIAMONDS); },
         On<COLLECTOR>([](COLLECTOR &c) {
             // Picking a named suit changes two fields: it ends "Any" and sets the start value.
             // Picking "Any" touches the flag alone.
             c.anySuitStart = false;
             c.startSuit = SUIT_DIAMONDS;
         })},
        {KIND_COLLECTOR, "ColRankCheckBox", [](TEditObjectForm &f) { f.ColRankCheckBox->click(); },
         On<COLLECTOR>([](COLLECTOR &c) { c.byRank = !c.byRank; })},
        {KIND_COLLECTOR, "ColRankComboBox Any", [](TEditObjectForm &f) { Pick(f.ColRankComboBox, 0); },
         On<COLLECTOR>([](COLLECTOR &c) { c.anyRankStart = true; })},
        {KIND_COLLECTOR, "ColRankComboBox", [](TEditObjectForm &f) { Pick(f.ColRankComboBox, 1 + RANK_9); },
         On<COLLECTOR>([](COLLECTOR &c) {
             c.anyRankStart = false;
             c.startRank = RANK_9;
         })},
        {KIND_COLLECTOR, "ColCollectComboBox",
         [](TEditObjectForm &f) { Pick(f.ColCollectComboBox, COLLECT_ANY); },
         On<COLLECTOR>([](COLLECTOR &c) { c.dropCondition = COLLECT_ANY; })},
        {KIND_COLLECTOR, "ColNEdit", [](TEditObjectForm &f) { Type(f.ColNEdit, "9"); },
         On<COLLECTOR>([](COLLECTOR &c) { c.dropCount = 9; })},

        {KIND_POPPER, "PopperRankComboBox", [](TEditObjectForm &f) { Pick(f.PopperRankComboBox, RANK_10); },
         On<POPPER>([](POPPER &o) { o.rankToAccept = RANK_10; })},
        {KIND_POPPER, "PopperNumberEdit", [](TEditObjectForm &f) { Type(f.PopperNumberEdit, "7"); },
         On<POPPER>([](POPPER &o) { o.numberToAccept = 7; })},
        {KIND_POPPER, "PopperDoneCheckBox", [](TEditObjectForm &f) { f.PopperDoneCheckBox->click(); },
         On<POPPER>([](POPPER &o) { o.doneWhenFull = !o.doneWhenFull; })},

        {KIND_ROW_COLUMN, "RCEmptyCheckBox", [](TEditObjectForm &f) { f.RCEmptyCheckBox->click(); },
         On<ROW_COLUMN>([](ROW_COLUMN &r) { r.anyCardToEmpty = !r.anyCardToEmpty; })},
        {KIND_ROW_COLUMN, "RCDealComboBox", [](TEditObjectForm &f) { Pick(f.RCDealComboBox, DEAL_FROM_LEFT_TOP); },
         On<ROW_COLUMN>([](ROW_COLUMN &r) { r.dealFrom = DEAL_FROM_LEFT_TOP; })},
        {KIND_ROW_COLUMN, "RCSpacesEdit", [](TEditObjectForm &f) { Type(f.RCSpacesEdit, "4"); },
         On<ROW_COLUMN>([](ROW_COLUMN &r) { r.spacesLeft = 4; })},

        {KIND_DISCARDER, "DiscEmptyCheckBox", [](TEditObjectForm &f) { f.DiscEmptyCheckBox->click(); },
         On<DISCARDER>([](DISCARDER &d) { d.canPlayToEmpty = !d.canPlayToEmpty; })},
        {KIND_DISCARDER, "DiscScoreCheckBox", [](TEditObjectForm &f) { f.DiscScoreCheckBox->click(); },
         On<DISCARDER>([](DISCARDER &d) { d.holdsDiscards = !d.holdsDiscards; })},
        {KIND_DISCARDER, "DiscBeforeButton",
         [](TEditObjectForm &f) {
             // The order of the picks doesn't matter to the rule, which is put together from the
             // group when the button is clicked.
             Pick(f.DiscActionComboBox, DISCARD_N_ADD_TO_SUM);
             Type(f.DiscNEdit, "2");
             Type(f.DiscSumEdit, "11");
             // Set to a state instead of clicked, because the group isn't necessarily as the
             // layout left it: the same form runs this case several times.
             Check(f.DiscAllCardsCheckBox, true);
             Pick(f.DiscSuitComboBox, 1 + SUIT_SPADES);
             Pick(f.DiscRankComboBox, 1 + RANK_2);
             // Stands in for the Sequence dialog: it writes the sequence and returns true, as OK
             // would. Without it the button would open a second modal dialog inside this one.
             f.editSequence = [](BUILD_RANKSUIT &sequence) {
                 sequence = chosen;
                 return true;
             };
             f.DiscSequenceButton->click();
             // Without a selection this button appends, unlike its counterpart in the deal rules,
             // which puts the rule first; hence push_back below.
             f.DiscRulesListBox->SetSelected(-1);
             f.DiscBeforeButton->click();
         },
         On<DISCARDER>([](DISCARDER &d) { d.rules.items.push_back(discardRule); })},
        {KIND_DISCARDER, "DiscCopyBelowButton",
         [](TEditObjectForm &f) {
             // Copying fills the group from the last rule and leaves that rule selected, so the
             // insertion that follows puts an equal rule at the very end.
             f.DiscRulesListBox->SetSelected(f.DiscRulesListBox->count() - 1);
             f.DiscCopyBelowButton->click();
             f.DiscAfterButton->click();
         },
         On<DISCARDER>([](DISCARDER &d) {
             // back() on an empty vector is undefined, and the direct change has to cope with a
             // pile without rules as the buttons do.
             if (!d.rules.items.empty())
                 d.rules.items.push_back(d.rules.items.back());
         })},
        {KIND_DISCARDER, "DiscRemoveButton",
         [](TEditObjectForm &f) {
             f.DiscRulesListBox->SetSelected(0);
             f.DiscRemoveButton->click();
         },
         On<DISCARDER>([](DISCARDER &d) {
             if (!d.rules.items.empty())
                 d.rules.items.erase(d.rules.items.begin());
         })},

        {KIND_PYRAMID, "PyrRankComboBox", [](TEditObjectForm &f) { Pick(f.PyrRankComboBox, PAIR_LARGER_RANK); },
         On<PYRAMID>([](PYRAMID &y) { y.pairRankRelation = PAIR_LARGER_RANK; })},
        {KIND_PYRAMID, "PyrSuitComboBox", [](TEditObjectForm &f) { Pick(f.PyrSuitComboBox, BUILD_SAME_SUIT); },
         On<PYRAMID>([](PYRAMID &y) { y.pairSuitRelation = BUILD_SAME_SUIT; })},
        {KIND_PYRAMID, "PyrNEdit", [](TEditObjectForm &f) { Type(f.PyrNEdit, "10"); },
         On<PYRAMID>([](PYRAMID &y) { y.pairSum = 10; })},
        {KIND_PYRAMID, "PyrBothBoolCheckBox", [](TEditObjectForm &f) { f.PyrBothBoolCheckBox->click(); },
         On<PYRAMID>([](PYRAMID &y) { y.discardBoth = !y.discardBoth; })},
        {KIND_PYRAMID, "PyrHoldBoolCheckBox", [](TEditObjectForm &f) { f.PyrHoldBoolCheckBox->click(); },
         On<PYRAMID>([](PYRAMID &y) { y.holdsDiscards = !y.holdsDiscards; })},
    };
    AddSequenceCases(cases, KIND_FOUNDATION, "FoundationBuild", &TEditObjectForm::FoundationBuild,
                     &FOUNDATION::buildSequence);
    // The order of the calls is the order in which the run with all controls works, for the
    // widgets and the direct changes alike. Where the moves are still tied when the move cases
    // start, they take over the build sequence as already changed.
    AddSequenceCases(cases, KIND_TABLEAU, "TableauBuild", &TEditObjectForm::TableauBuild, &TABLEAU::buildSequence);
    AddSequenceCases(cases, KIND_TABLEAU, "TableauMove", &TEditObjectForm::TableauMove, &TABLEAU::moveSequence);
    AddSequenceCases(cases, KIND_ROW_COLUMN, "RowColBuild", &TEditObjectForm::RowColBuild, &ROW_COLUMN::buildSequence);
    return cases;
}

// Built once on first use and then kept. The test stores pointers to the elements, which stay
// valid because the vector isn't changed afterwards.
const std::vector<CONTROL_CASE> &ControlCases()
{
    static const std::vector<CONTROL_CASE> cases = MakeControlCases();
    return cases;
}

// Every setting of the pile, base and own, and its record as the game file stores it.
std::pair<SETTINGS, std::string> Everything(const KIND_CASE &k, const SOLITAIRE_OBJECT &p)
{
    // The settings give a readable difference when a test fails; the record adds the bytes that
    // reach the game file.
    SETTINGS s = BaseSettings(p);
    const SETTINGS own = k.settings(p);
    s.insert(s.end(), own.begin(), own.end());
    return {s, Record(p)};
}
} // namespace

TEST_F(EditObject, EveryControlOfEveryKindStoresItsOwnFieldAloneAndAllTogether)
{
    ExpectARowForEveryKind(ControlCases(), [](const CONTROL_CASE &c) { return c.kind; }, "MakeControlCases");
    game.deck.SetSuits(5);
    for (const KIND_CASE &k : PileKinds()) {
        // The cases for KIND_NONE belong to each kind, since the pages for dealing, display and
        // flags are common to all of them.
        std::vector<const CONTROL_CASE *> controls;
        for (const CONTROL_CASE &c : ControlCases())
            if (c.kind == KIND_NONE || c.kind == k.kind)
                controls.push_back(&c);
        // the pile's control cases, each alone, then all of them in one go
        std::vector<std::vector<const CONTROL_CASE *>> runs;
        // Run alone, a case shows that its control stores its own field and disturbs no other. The
        // final run shows that the controls don't get in each other's way.
        for (const CONTROL_CASE *c : controls)
            runs.push_back({c});
        runs.push_back(controls);
        for (const auto &run : runs) {
            SCOPED_TRACE(std::string(k.name) + ": " + (run.size() == 1 ? run.front()->control : std::string("every control")));
            bool changed = false;
            // A value chosen for a case may happen to be the one a new pile or a varied pile
            // already has. With two starting points, at least one must show a difference.
            for (bool varied : {false, true}) {
                SCOPED_TRACE(varied ? "varied pile" : "new pile");
                auto pile = Make(k.kind);
                if (varied) {
                    k.vary(*pile);
                    VaryBase(*pile, 40, 50);
                }
                pile->cards.push_back(CARD{RANK_5, SUIT_CLUBS, true, false});
                // Cloned after the card was added, so the two piles differ in nothing but the way
                // they are changed from here on.
                std::unique_ptr<SOLITAIRE_OBJECT> expected = Clone(pile.get());
                // Applied before the changes too, so that "unchanged" is what OK would store
                // without any change. Otherwise that step alone could pass for an effect of the
                // case.
                AsStored(*expected);
                const auto unchanged = Everything(k, *expected);
                // Same order as the widgets below: several cases touch the same field, such as the
                // three radio buttons, and the last one wins.
                for (const CONTROL_CASE *c : run)
                    c->change(*expected);
                // Needed again, because a case may have changed the build sequence or tied the
                // moves to it.
                AsStored(*expected);
                EXPECT_TRUE(EditOK(*pile, [&](TEditObjectForm &f) {
                    for (const CONTROL_CASE *c : run)
                        c->set(f);
                }));
                EXPECT_EQ(Everything(k, *pile), Everything(k, *expected));
                EXPECT_EQ(pile->Count(), 1); // the cards stay
                changed = changed || Everything(k, *expected) != unchanged;
            }
            // A case whose value equals the old one in both piles would pass even with its control
            // disconnected; this makes such a case fail.
            EXPECT_TRUE(changed) << "the case changes nothing";
        }
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(EditObject, OKReportsTheBadNumbersOneByOneInReadOrderAndStoresNothingUntilAllAreNumbers)
{
    using FIELD = std::function<QLineEdit *(TEditObjectForm &)>;
    // These three helpers bring plain fields, captioned fields and sequence intervals to one
    // shape: a function that finds the line edit in a given form. The test can then type into each
    // of them in the same way.
    const auto field = [](QLineEdit *TEditObjectForm::*edit) -> FIELD {
        return [edit](TEditObjectForm &f) { return f.*edit; };
    };
    const auto captioned = [](TCaptionedIntegerEdit *TEditObjectForm::*edit) -> FIELD {
        return [edit](TEditObjectForm &f) { return (f.*edit)->InnerEdit(); };
    };
    const auto interval = [](SEQUENCE_CONTROLS TEditObjectForm::*group) -> FIELD {
        return [group](TEditObjectForm &f) { return (f.*group).interval; };
    };
    const FIELD shown = field(&TEditObjectForm::NumberEdit);
    // First in each row, because OK reads the number on the Display page before those on the
    // pile's own page.
    const std::pair<FIELD, const char *> display{shown, "Number Cards Visible"};
    const struct {
        char kind;
        // in the order OK reads them, each with the name its message gives
        std::vector<std::pair<FIELD, const char *>> fields;
    } cases[] = {
        {KIND_WASTE, {display}},
        {KIND_STOCK,
         {display,
          {field(&TEditObjectForm::StockNumberToTurnEdit), "Number of cards to turn"},
          {field(&TEditObjectForm::StockNumberRedealsEdit), "Number Redeals"}}},
        {KIND_FOUNDATION,
         {display,
          {interval(&TEditObjectForm::FoundationBuild), "Build By"},
          {field(&TEditObjectForm::FoundLimitSizeEdit), "Limit Size To"}}},
        {KIND_TABLEAU,
         {display,
          {interval(&TEditObjectForm::TableauBuild), "Build Sequence By"},
          {interval(&TEditObjectForm::TableauMove), "Move Sequence By"},
          {field(&TEditObjectForm::TabLimitNumberEdit), "Limit Number Cards In Pile To"}}},
        {KIND_RESERVE, {display, {field(&TEditObjectForm::ReserveSizeLimitEdit), "Size Limit"}}},
        {KIND_HOLD, {display, {field(&TEditObjectForm::HoldSizeEdit), "Limit Number Cards Can Hold To"}}},
        {KIND_DRAW_CARD, {display, {captioned(&TEditObjectForm::DrawCardNumberEdit), "Number draws"}}},
        {KIND_COLLECTOR, {display, {field(&TEditObjectForm::ColNEdit), "N"}}},
        {KIND_POPPER, {display, {field(&TEditObjectForm::PopperNumberEdit), "Number Cards To Accept"}}},
        {KIND_ROW_COLUMN,
         {display,
          {interval(&TEditObjectForm::RowColBuild), "Build Sequence By"},
          {field(&TEditObjectForm::RCSpacesEdit), "Spaces Left"}}},
        {KIND_DISCARDER, {display}},
        {KIND_PYRAMID, {display, {captioned(&TEditObjectForm::PyrNEdit), "'N'"}}},
    };
    ExpectARowForEveryKind(cases, [](const auto &c) { return c.kind; }, "the number fields of each kind");
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        messages.messages.clear();
        auto pile = Make(c.kind);
        const std::string before = Record(*pile);
        std::vector<std::string> expected;
        bool closed = false;
        EXPECT_TRUE(Edit(*pile, [&](TEditObjectForm &f) {
            // The interval of the move sequence is locked while the moves follow the build
            // sequence, and keys typed into it would be lost.
            Unlock(f);
            // This change would be the first to reach the pile if OK stored values while still
            // reading them, so it would show up in the record after a refused OK.
            f.TopCardVisibleCheckBox->click(); // read before every number field
            // the rule groups' numbers are read by their buttons only
            Type(f.NEdit, "x");
            Type(f.DiscNEdit, "x");
            Type(f.DiscSumEdit, "x");
            // Each field gets its own wrong text, so the message shows which field was really
            // read. For "Size Limit" the text is "xSize Limit".
            for (const auto &[edit, name] : c.fields)
                Type(edit(f), "x" + QString::fromLatin1(name));
            // Each round presses OK with the remaining fields still wrong, expects the message for
            // the first of them, and then corrects just that one. A row with three fields thus
            // gives three messages in row order.
            for (const auto &[edit, name] : c.fields) {
                // None of these fields is on the Flags page, so if the right page is in front
                // afterwards, it was the refused OK that brought it there.
                f.PageControl1->setCurrentWidget(f.FlagsTabSheet);
                f.OKButton->click();
                ASSERT_TRUE(f.isVisible());
                EXPECT_EQ(Record(*pile), before);
                expected.push_back(std::string(name) + ": 'x" + name + "' is not a valid integer value");
                // the field in front with the focus
                EXPECT_TRUE(f.PageControl1->currentWidget()->isAncestorOf(edit(f)));
                // Asks the form for its own focus widget, which holds even if the window isn't the
                // active one on the machine running the test.
                EXPECT_EQ(f.focusWidget(), edit(f));
                Type(edit(f), "2");
            }
            f.OKButton->click();
            // Noted inside the action, because Edit itself would close a dialog left open and so
            // hide a last OK that was refused.
            closed = !f.isVisible();
        }));
        EXPECT_TRUE(closed);
        // The whole list is compared, so a message too many, such as two from one OK, fails here
        // as well.
        EXPECT_EQ(Texts(), expected);
        // The click made before the first refused OK must still take effect once, at the OK that
        // is accepted.
        EXPECT_EQ(pile->onlyTopCardVisible, !Make(c.kind)->onlyTopCardVisible);
        EXPECT_EQ(pile->visibleCount, 2);
    }
}

TEST_F(EditObject, CancelLeavesThePileAsItWas)
{
    auto pile = Make(KIND_RESERVE);
    const std::string before = Record(*pile);
    // Kept beside the record, so the deal rules are compared as objects as well as through their
    // stored bytes.
    const DEAL_LIST deals = pile->dealList;
    EXPECT_TRUE(Edit(*pile, [](TEditObjectForm &f) {
        f.InsertBeforeButton->click();
        f.InsertAfterButton->click();
        f.DealItemsListBox->SetSelected(0);
        f.RemoveButton->click();
        // A new reserve has two rules; two are inserted and one is removed: 2 + 2 - 1 = 3. The
        // buttons do work on the list in the dialog, and it is only the pile that must stay as it
        // was.
        EXPECT_EQ(f.DealItemsListBox->count(), 3);
        f.MoveKingsCheckBox->click();
        f.ReserveCanPlayCheckBox->click();
        Type(f.NumberEdit, "x"); // not even read
        f.CancelButton->click();
    }));
    EXPECT_EQ(Record(*pile), before);
    EXPECT_EQ(pile->dealList, deals);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(EditObject, DealRulesGoWhereTheButtonsSay)
{
    // The rule "n" is what the deal group gives when its controls are left alone: one card up. The
    // cases don't touch the group, so the shared form gives the same rule each time.
    const DEAL_OBJECT a(1, ANY_CARD, DEAL_CARDS_DOWN), b(2, ANY_CARD, DEAL_CARDS_DOWN), n(1, ANY_CARD, DEAL_CARDS_UP);
    // Without a selection both insert buttons put the rule first, and the remove button does
    // nothing.
    const struct {
        const char *name;
        std::vector<DEAL_OBJECT> rules;
        int selected;
        QPushButton *TEditObjectForm::*button;
        std::vector<DEAL_OBJECT> after;
    } cases[] = {
        {"empty, before", {}, -1, &TEditObjectForm::InsertBeforeButton, {n}},
        {"empty, after", {}, -1, &TEditObjectForm::InsertAfterButton, {n}},
        {"no selection, before", {a, b}, -1, &TEditObjectForm::InsertBeforeButton, {n, a, b}},
        {"no selection, after", {a, b}, -1, &TEditObjectForm::InsertAfterButton, {n, a, b}},
        {"second selected, before", {a, b}, 1, &TEditObjectForm::InsertBeforeButton, {a, n, b}},
        {"first selected, after", {a, b}, 0, &TEditObjectForm::InsertAfterButton, {a, n, b}},
        {"last selected, after", {a, b}, 1, &TEditObjectForm::InsertAfterButton, {a, b, n}},
        {"no selection, remove", {a, b}, -1, &TEditObjectForm::RemoveButton, {a, b}},
        {"second selected, remove", {a, b}, 1, &TEditObjectForm::RemoveButton, {a}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto pile = Make(KIND_TABLEAU);
        pile->dealList.items = c.rules;
        QStringList lines;
        EXPECT_TRUE(EditOK(*pile, [&](TEditObjectForm &f) {
            // Selecting -1 clears the selection; it is set before each click, so the case doesn't
            // depend on what the list starts with.
            f.DealItemsListBox->SetSelected(c.selected);
            (f.*c.button)->click();
            lines = Lines(f.DealItemsListBox);
        }));
        EXPECT_EQ(pile->dealList.items, c.after);
        // The expected lines come from the engine's own description of the rules, so this test
        // checks that the list shows the right rules in order without repeating their wording.
        DEAL_LIST expected;
        expected.items = c.after;
        LIST_PICKER described;
        expected.FillListBox(described);
        // An ASSERT, since the loop reads both lists by the same index.
        ASSERT_EQ(lines.size(), qsizetype(described.items.size()));
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].toStdString(), described.items[std::size_t(i)]);
    }
}

TEST_F(EditObject, BothRuleListsShowTheirRulesWithNoneSelectedAfterEveryButton)
{
    const struct {
        const char *name;
        TRuleListBox *TEditObjectForm::*list;
        QPushButton *TEditObjectForm::*button;
    } cases[] = {
        {"deal, before", &TEditObjectForm::DealItemsListBox, &TEditObjectForm::InsertBeforeButton},
        {"deal, after", &TEditObjectForm::DealItemsListBox, &TEditObjectForm::InsertAfterButton},
        {"deal, remove", &TEditObjectForm::DealItemsListBox, &TEditObjectForm::RemoveButton},
        {"discard, before", &TEditObjectForm::DiscRulesListBox, &TEditObjectForm::DiscBeforeButton},
        {"discard, after", &TEditObjectForm::DiscRulesListBox, &TEditObjectForm::DiscAfterButton},
        {"discard, remove", &TEditObjectForm::DiscRulesListBox, &TEditObjectForm::DiscRemoveButton},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto pile = Make(KIND_DISCARDER);
        pile->dealList.items = {DEAL_OBJECT(1, ANY_CARD, DEAL_CARDS_DOWN), DEAL_OBJECT(2, ANY_CARD, DEAL_CARDS_UP)};
        // The vector is brought to two rules whatever a new discarder has, so the counts below
        // hold for both lists.
        static_cast<DISCARDER &>(*pile).rules.items.resize(2);
        EXPECT_TRUE(Edit(*pile, [&](TEditObjectForm &f) {
            TRuleListBox *list = f.*c.list;
            // as shown: every rule, none selected, no current line
            EXPECT_EQ(list->count(), 2);
            EXPECT_EQ(list->Selected(), -1);
            EXPECT_EQ(list->currentRow(), -1);
            // A list view with the focus may make a line current by itself. Having it here tries
            // the harder situation, in which the list must still end with no current line.
            list->setFocus();
            list->SetSelected(1);
            (f.*c.button)->click();
            // Starting from two rules, a removal leaves 1 and an insertion gives 3.
            EXPECT_EQ(list->count(), c.button == &TEditObjectForm::RemoveButton ||
                                             c.button == &TEditObjectForm::DiscRemoveButton
                                         ? 1
                                         : 3);
            // Three views of the same state are checked, because Qt keeps the current line apart
            // from the selected ones and clearing one leaves the other.
            EXPECT_EQ(list->Selected(), -1);
            EXPECT_EQ(list->currentRow(), -1);
            EXPECT_TRUE(list->selectedItems().isEmpty());
            f.CancelButton->click();
        }));
    }
}

TEST_F(EditObject, DiscardRulesGoWhereTheButtonsSay)
{
    const DISCARD_RULE a(DISCARD_N_ADD_TO_SUM, 2, 13, ANY_CARD, BUILD_RANKSUIT{}, false);
    const DISCARD_RULE b(DISCARD_N_OF_CARD, 4, 0, CARD{RANK_KING, SUIT_ANY, false, false}, BUILD_RANKSUIT{}, true);
    // what the group shows when the tab first opens
    const DISCARD_RULE n(DISCARD_N_OF_CARD, 1, 14, ANY_CARD, BUILD_RANKSUIT{}, false);
    // The two buttons treat a missing selection differently here: before appends, after puts the
    // rule first. Removing and copying without a selection change nothing.
    const struct {
        const char *name;
        std::vector<DISCARD_RULE> rules;
        int selected;
        QPushButton *TEditObjectForm::*button;
        std::vector<DISCARD_RULE> after;
    } cases[] = {
        {"empty, before", {}, -1, &TEditObjectForm::DiscBeforeButton, {n}},
        {"empty, after", {}, -1, &TEditObjectForm::DiscAfterButton, {n}},
        {"no selection, before appends", {a, b}, -1, &TEditObjectForm::DiscBeforeButton, {a, b, n}},
        {"no selection, after puts first", {a, b}, -1, &TEditObjectForm::DiscAfterButton, {n, a, b}},
        {"second selected, before", {a, b}, 1, &TEditObjectForm::DiscBeforeButton, {a, n, b}},
        {"first selected, after", {a, b}, 0, &TEditObjectForm::DiscAfterButton, {a, n, b}},
        {"no selection, remove", {a, b}, -1, &TEditObjectForm::DiscRemoveButton, {a, b}},
        {"first selected, remove", {a, b}, 0, &TEditObjectForm::DiscRemoveButton, {b}},
        {"no selection, copy", {a, b}, -1, &TEditObjectForm::DiscCopyBelowButton, {a, b}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A form of its own for each case, as the rule "n" is right only for a group nobody has
        // used yet. The fixture's form would keep what earlier openings left.
        TEditObjectForm fresh; // the group as the layout first shows it
        auto pile = Make(KIND_DISCARDER);
        static_cast<DISCARDER &>(*pile).rules.items = c.rules;
        // Edit can't be used, because it works on the fixture's form. This action has to close the
        // dialog itself.
        WhenModal([&](QWidget *) {
            fresh.DiscRulesListBox->SetSelected(c.selected);
            (fresh.*c.button)->click();
            // Copying only reads the selected rule, so the selection is expected to stay as it
            // was; the other buttons clear it.
            EXPECT_EQ(fresh.DiscRulesListBox->Selected(), c.button == &TEditObjectForm::DiscCopyBelowButton ? c.selected : -1);
            EXPECT_EQ(fresh.DiscRulesListBox->count(), int(c.after.size()));
            fresh.OKButton->click();
        });
        EXPECT_TRUE(fresh.EditObject(pile.get()));
        EXPECT_EQ(static_cast<DISCARDER &>(*pile).rules.items, c.after);
    }
}

TEST_F(EditObject, CopyToBelowFillsTheGroupAndTheSequenceTheNextRuleGets)
{
    // Each value differs from what the group shows at first, so a control that the copy misses
    // would be noticed.
    const BUILD_RANKSUIT down{BUILD_DOWN, 2, true, BUILD_ANY_SUIT};
    const DISCARD_RULE rule(DISCARD_N_IN_SEQUENCE, 3, 20, CARD{RANK_QUEEN, SUIT_HEARTS, false, false}, down, true);
    auto pile = Make(KIND_DISCARDER);
    static_cast<DISCARDER &>(*pile).rules.items = {rule};
    EXPECT_TRUE(EditOK(*pile, [&](TEditObjectForm &f) {
        f.DiscRulesListBox->SetSelected(0);
        f.DiscCopyBelowButton->click();
        EXPECT_EQ(f.DiscActionComboBox->currentText(), "N in sequence from CARD");
        EXPECT_EQ(f.DiscNEdit->Text(), "3");
        EXPECT_EQ(f.DiscSumEdit->Text(), "20");
        EXPECT_TRUE(f.DiscAllCardsCheckBox->isChecked());
        EXPECT_EQ(f.DiscSuitComboBox->currentText(), "Hearts");
        EXPECT_EQ(f.DiscRankComboBox->currentText(), "Queen");
        // The sequence has no controls of its own in the group: the button's caption shows it, and
        // the form keeps the value until the next rule is inserted.
        EXPECT_EQ(f.DiscSequenceButton->text(), QString::fromStdString(down.Describe()));
        f.DiscAfterButton->click(); // no selection now: first
    }));
    EXPECT_EQ(static_cast<DISCARDER &>(*pile).rules.items, (std::vector<DISCARD_RULE>{rule, rule}));
    // The copied sequence outlives the dialog and would go into the next rule, also for another
    // pile.
    EXPECT_EQ(form.pendingSequence, down);
}

TEST_F(EditObject, TheSequenceChosenIsOfferedAgainAfterCancel)
{
    const BUILD_RANKSUIT chosen{BUILD_SMALLER_RANK, 1, false, BUILD_OTHER_SUIT};
    int asked = 0;
    bool answer = true;
    // Takes the place of the Sequence dialog and checks what it is offered: the default sequence
    // at the first call, the one chosen then at the second.
    form.editSequence = [&](BUILD_RANKSUIT &sequence) {
        ++asked;
        EXPECT_EQ(sequence, asked == 1 ? BUILD_RANKSUIT{} : chosen);
        // With the answer false the hook still writes a different sequence, as a dialog edited and
        // then cancelled might. The form must drop it.
        if (answer)
            sequence = chosen;
        else
            sequence = BUILD_RANKSUIT{BUILD_ANY_RANK, 5, true, BUILD_ANY_SUIT}; // discarded with Cancel
        return answer;
    };
    auto first = Make(KIND_DISCARDER);
    EXPECT_TRUE(Edit(*first, [](TEditObjectForm &f) {
        f.DiscSequenceButton->click();
        f.CancelButton->click();
    }));
    // The hook captured this variable by reference, so the change makes the next call behave as
    // Cancel.
    answer = false;
    auto second = Make(KIND_DISCARDER);
    QString caption;
    EXPECT_TRUE(EditOK(*second, [&](TEditObjectForm &f) {
        // Read before the button is pressed, so it shows what the second opening took over from
        // the first, which was cancelled.
        caption = f.DiscSequenceButton->text();
        f.DiscSequenceButton->click(); // the Sequence dialog cancelled: nothing changes
        EXPECT_EQ(f.DiscSequenceButton->text(), caption);
        f.DiscBeforeButton->click();
    }));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(caption, QString::fromStdString(chosen.Describe()));
    // The new rule is appended, so the last one carries the sequence chosen during the first
    // opening.
    EXPECT_EQ(static_cast<DISCARDER &>(*second).rules.items.back().sequence, chosen);
}

TEST_F(EditObject, TheSequenceButtonOpensTheSequenceDialog)
{
    TEditSequenceForm sequenceForm;
    // The global pointer is set because no editSequence hook is installed in this test, so the
    // button opens the real dialog through it.
    EditSequenceForm = &sequenceForm;
    auto pile = Make(KIND_DISCARDER);
    EXPECT_TRUE(EditOK(*pile, [&](TEditObjectForm &f) {
        // Arranged inside the running action and before the click, since the click doesn't return
        // until the second dialog has closed.
        WhenModal([&](QWidget *modal) {
            EXPECT_EQ(modal, &sequenceForm);
            sequenceForm.RankComboBox->setCurrentIndex(BUILD_LARGER_RANK);
            sequenceForm.OKButton1->click();
        });
        f.DiscSequenceButton->click();
        EXPECT_EQ(f.DiscSequenceButton->text(), "LARGER RANK, Same Suit");
    }));
    // Cleared before the local form goes out of scope, or the pointer would be left dangling for
    // later tests.
    EditSequenceForm = nullptr;
    EXPECT_EQ(form.pendingSequence, (BUILD_RANKSUIT{BUILD_LARGER_RANK, 1, false, BUILD_SAME_SUIT}));
}

TEST_F(EditObject, ANumberFieldThatIsNoNumberKeepsTheDialogOpenAndStoresNothing)
{
    const struct {
        char kind;
        std::function<QLineEdit *(TEditObjectForm &)> field;
        const char *message;
    } cases[] = {
        {KIND_WASTE, [](TEditObjectForm &f) { return f.NumberEdit; },
         "Number Cards Visible: 'x' is not a valid integer value"},
        {KIND_TABLEAU,
         [](TEditObjectForm &f) {
             // The getter has a side effect here: the field can take keys only after this click,
             // and the text is typed right after the getter returns.
             f.CheckBox2->click(); // the move sequence editable, no longer the build sequence
             return f.TableauMove.interval;
         },
         "Move Sequence By: 'x' is not a valid integer value"},
        {KIND_STOCK, [](TEditObjectForm &f) { return f.StockNumberRedealsEdit; },
         "Number Redeals: 'x' is not a valid integer value"},
        {KIND_PYRAMID, [](TEditObjectForm &f) { return f.PyrNEdit->InnerEdit(); }, "'N': 'x' is not a valid integer value"},
        {KIND_DRAW_CARD, [](TEditObjectForm &f) { return f.DrawCardNumberEdit->InnerEdit(); },
         "Number draws: 'x' is not a valid integer value"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        messages.messages.clear();
        auto pile = Make(c.kind);
        const std::string before = Record(*pile);
        bool stayedOpen = false;
        EXPECT_TRUE(Edit(*pile, [&](TEditObjectForm &f) {
            f.TopCardVisibleCheckBox->click(); // read before the bad field
            Type(c.field(f), "x");
            f.OKButton->click();
            // Visible and still the modal dialog: a window that had left its modal loop but stayed
            // on the screen would not pass.
            stayedOpen = f.isVisible() && QApplication::activeModalWidget() == &f;
            f.CancelButton->click();
        }));
        EXPECT_TRUE(stayedOpen);
        // Compared as a whole vector, so exactly one message is expected for one refused OK.
        EXPECT_EQ(Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(Record(*pile), before);
    }
}

TEST_F(EditObject, ARefusedOKLeavesNothingBehindForTheNextOne)
{
    // a suit read on the refused OK must not become the start suit that "Any" keeps
    auto pile = Make(KIND_COLLECTOR);
    // The reference stays good through both presses of OK, because the dialog changes the pile in
    // place.
    auto &c = static_cast<COLLECTOR &>(*pile);
    c.anySuitStart = false;
    c.startSuit = SUIT_CLUBS;
    EXPECT_TRUE(Edit(*pile, [](TEditObjectForm &f) {
        // Hearts is read before the bad number stops the first OK. The second OK finds "Any",
        // which keeps the pile's start suit. That must still be Clubs; Hearts there would mean
        // that the refused OK had left something behind.
        Pick(f.ColSuitComboBox, 1 + SUIT_HEARTS);
        Type(f.ColNEdit, "two");
        f.OKButton->click();
        ASSERT_TRUE(f.isVisible());
        Pick(f.ColSuitComboBox, 0);
        Type(f.ColNEdit, "2");
        f.OKButton->click();
        EXPECT_FALSE(f.isVisible());
    }));
    EXPECT_EQ(Texts(), std::vector<std::string>{"N: 'two' is not a valid integer value"});
    EXPECT_TRUE(c.anySuitStart);
    EXPECT_EQ(c.startSuit, SUIT_CLUBS);
    EXPECT_EQ(c.dropCount, 2);
}

TEST_F(EditObject, ARuleButtonWithNoNumberInsertsNothing)
{
    auto pile = Make(KIND_DISCARDER);
    pile->dealList.Clear();
    // Both lists get a known length, none and one, so that an insertion too many shows in the
    // counts.
    static_cast<DISCARDER &>(*pile).rules.items.resize(1);
    EXPECT_TRUE(EditOK(*pile, [](TEditObjectForm &f) {
        // Both buttons read the number for themselves, so the same wrong text gives the same
        // message twice.
        Type(f.NEdit, "x");
        f.InsertBeforeButton->click();
        f.InsertAfterButton->click();
        EXPECT_EQ(f.DealItemsListBox->count(), 0);
        // An empty field is no number either; it isn't taken as 0.
        Type(f.DiscSumEdit, "");
        f.DiscBeforeButton->click();
        // The sum is put right first, so the next message is about N. The text 1.5 shows that a
        // fraction is refused and not cut to 1.
        Type(f.DiscSumEdit, "14");
        Type(f.DiscNEdit, "1.5");
        f.DiscAfterButton->click();
        EXPECT_EQ(f.DiscRulesListBox->count(), 1);
        EXPECT_TRUE(f.isVisible());
    }));
    // The text left in the deal group's number field is still wrong when OK is pressed, yet there
    // is no fifth message: OK doesn't read the rule groups.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"N: 'x' is not a valid integer value",
                                                 "N: 'x' is not a valid integer value",
                                                 "Sum: '' is not a valid integer value",
                                                 "N: '1.5' is not a valid integer value"}));
    EXPECT_EQ(pile->dealList.Count(), 0);
    EXPECT_EQ(static_cast<DISCARDER &>(*pile).rules.Count(), 1);
}

TEST_F(EditObject, AValueWithNoItemIsKeptUntilAnItemIsPicked)
{
    auto pile = Make(KIND_TABLEAU);
    OutOfItems(*pile);
    EXPECT_TRUE(EditOK(*pile, [](TEditObjectForm &f) {
        // An index of -1 means that the box shows no item. The dialog must take this as
        // "unchanged" and not write -1 or the first value.
        EXPECT_EQ(f.EmptySpaceFillFromComboBox->currentIndex(), -1);
        EXPECT_EQ(f.GrowComboBox->currentIndex(), -1);
        EXPECT_TRUE(f.RadioButton3->isChecked()); // a rule of no button shows "No Card"
        Pick(f.EmptySpaceFillFromComboBox, FILL_FROM_RESERVE_ONLY);
        // Only the rank relation gets an item. The suit relation of the same sequence stays at 5,
        // so the parts of a sequence are kept one by one.
        Pick(f.TableauBuild.rank, BUILD_UP);
    }));
    auto &t = static_cast<TABLEAU &>(*pile);
    EXPECT_EQ(t.fillFrom, FILL_FROM_RESERVE_ONLY);
    EXPECT_EQ(t.buildSequence.rankRelation, BUILD_UP);
    EXPECT_EQ(t.buildSequence.suitRelation, 5);
    EXPECT_EQ(t.grow, 9);
    // The third button was shown as checked but not clicked, so the stored 3 stays.
    EXPECT_EQ(t.emptySpaceRule, 3);
    // The button is already checked, so its state doesn't change; the click alone has to count as
    // a choice.
    EXPECT_TRUE(EditOK(*pile, [](TEditObjectForm &f) { f.RadioButton3->click(); }));
    EXPECT_EQ(t.emptySpaceRule, EMPTY_NO_CARD); // the player's own choice of the button shown
}

// What a sequence's four controls show: rank relation, interval as typed, circular, suit relation.
std::string Shown(const SEQUENCE_CONTROLS &c)
{
    // For example, rank relation 3, interval 2, circular and suit relation 2 give "3 by 2 circular
    // 2". The interval is the raw text, so it needn't be a number.
    return std::to_string(c.rank->Value()) + " by " + c.interval->text().toStdString() +
           (c.circular->isChecked() ? " circular " : " ") + std::to_string(c.suit->Value());
}

TEST_F(EditObject, WhileMovesFollowTheBuildSequenceTheMoveGroupShowsItLocked)
{
    auto pile = Make(KIND_TABLEAU);
    auto &t = static_cast<TABLEAU &>(*pile);
    // The two sequences differ in all four parts, so it is plain which of them the move group
    // shows.
    t.buildSequence = {BUILD_ADJACENT, 2, true, BUILD_ALTERNATING_COLOR};
    t.moveSequence = {BUILD_SAME_RANK, 3, false, BUILD_OTHER_SUIT};
    t.moveSameAsBuild = true;
    EXPECT_TRUE(EditOK(*pile, [](TEditObjectForm &f) {
        const SEQUENCE_CONTROLS &build = f.TableauBuild, &move = f.TableauMove;
        EXPECT_TRUE(f.CheckBox2->isChecked());
        EXPECT_FALSE(move.group->isEnabled());
        EXPECT_EQ(Shown(move), "3 by 2 circular 2");
        // The group is disabled, so the key events have no effect and the text stays 2.
        Type(move.interval, "5"); // nothing to type into
        EXPECT_EQ(move.interval->text().toStdString(), "2");
        // it follows every change of the build sequence at once
        Pick(build.rank, BUILD_DOWN);
        Type(build.interval, "4");
        build.circular->click();
        Pick(build.suit, BUILD_SAME_COLOR);
        EXPECT_EQ(Shown(move), Shown(build));
        EXPECT_EQ(Shown(move), "2 by 4 3");
        // cleared, the group is editable and starts from the sequence it showed
        f.CheckBox2->click();
        EXPECT_TRUE(move.group->isEnabled());
        EXPECT_EQ(Shown(move), "2 by 4 3");
        Pick(move.rank, BUILD_UP);
        // Typed after the box was cleared: the build sequence changes to 1 while the move group
        // keeps its 4, which shows that the two are no longer tied.
        Type(build.interval, "1");
        EXPECT_EQ(Shown(move), "1 by 4 3");
        // checked again, the build sequence comes back in it
        f.CheckBox2->click();
        EXPECT_FALSE(move.group->isEnabled());
        // The rank and interval set in the move group are gone: it shows the build sequence as it
        // is now, Down by 1.
        EXPECT_EQ(Shown(move), "2 by 1 3");
    }));
    EXPECT_TRUE(t.moveSameAsBuild);
    EXPECT_EQ(t.buildSequence, (BUILD_RANKSUIT{BUILD_DOWN, 1, false, BUILD_SAME_COLOR}));
    // stored as shown, which is what the saved game gives back
    EXPECT_EQ(t.moveSequence, t.buildSequence);
    // A record made from a tied pile comes back with the build sequence as its moves; keeping the
    // same in memory makes the pile equal before and after saving.
    EXPECT_EQ(static_cast<TABLEAU &>(*ReadBack(game, t)).moveSequence, t.moveSequence);

    // a pile whose moves have a sequence of their own shows that, editable
    EXPECT_TRUE(EditOK(*pile, [](TEditObjectForm &f) {
        f.CheckBox2->click();
        Pick(f.TableauMove.suit, BUILD_ANY_SUIT);
    }));
    EXPECT_FALSE(t.moveSameAsBuild);
    // Untying copied Down by 1 with the same colour, and the pick then replaced the suit relation
    // alone.
    EXPECT_EQ(t.moveSequence, (BUILD_RANKSUIT{BUILD_DOWN, 1, false, BUILD_ANY_SUIT}));
    // Set directly, to a sequence unlike the build sequence, so the next opening can't show the
    // right values by following that one.
    t.moveSequence = {BUILD_SAME_RANK, 3, false, BUILD_OTHER_SUIT};
    EXPECT_TRUE(Edit(*pile, [](TEditObjectForm &f) {
        EXPECT_FALSE(f.CheckBox2->isChecked());
        EXPECT_TRUE(f.TableauMove.group->isEnabled());
        EXPECT_EQ(Shown(f.TableauMove), "4 by 3 4");
        f.CancelButton->click();
    }));
}

TEST_F(EditObject, TheCollectorsAnyKeepsTheStartValueAndShowsAnyAgain)
{
    auto pile = Make(KIND_COLLECTOR);
    auto &c = static_cast<COLLECTOR &>(*pile);
    // The flag and the suit are separate fields: the suit stays stored while the flag says "Any",
    // so the flag decides what the picker shows.
    c.anySuitStart = false;
    c.startSuit = SUIT_DIAMONDS;
    EXPECT_TRUE(EditOK(*pile, [](TEditObjectForm &f) {
        EXPECT_EQ(f.ColSuitComboBox->currentText(), "Diamonds");
        Pick(f.ColSuitComboBox, 0);
    }));
    EXPECT_TRUE(c.anySuitStart);
    EXPECT_EQ(c.startSuit, SUIT_DIAMONDS);
    QString shown;
    EXPECT_TRUE(Edit(*pile, [&](TEditObjectForm &f) {
        shown = f.ColSuitComboBox->currentText();
        f.CancelButton->click();
    }));
    // The stored suit is still Diamonds here, so showing it would mean that the flag had been
    // ignored.
    EXPECT_EQ(shown, "Any");
}

TEST_F(EditObject, SuitPickersListTheSuitsOfThePilesGame)
{
    const QStringList four{"Any", "Spades", "Hearts", "Clubs", "Diamonds"};
    // The same form is opened for both games, so the suit lists have to be filled again at each
    // opening; what was there for four suits must neither stay nor be added to.
    for (int suits : {4, 5}) {
        SCOPED_TRACE(suits);
        // Set before the dialog opens, as the lists are read from it after that.
        game.deck.SetSuits(suits);
        auto pile = Make(KIND_COLLECTOR);
        QStringList deal, collector, ranks;
        EXPECT_TRUE(Edit(*pile, [&](TEditObjectForm &f) {
            deal = Items(f.SuitComboBox);
            collector = Items(f.ColSuitComboBox);
            ranks = Items(f.ColRankComboBox);
            f.CancelButton->click();
        }));
        const QStringList expected = suits == 4 ? four : four + QStringList{"Moons"};
        EXPECT_EQ(deal, expected);
        EXPECT_EQ(collector, expected);
        EXPECT_EQ(ranks, (QStringList{"Any", "Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"}));
    }
}

TEST_F(EditObject, EachChoiceListShowsItsNamesInTheOrderOfTheirValues)
{
    // An item's place in the list is what ends up in the pile, so a name moved or inserted in the
    // middle would change the meaning of stored games. This pins the names to their positions.
    const struct {
        char kind;
        TItemComboBox *TEditObjectForm::*box;
        QStringList items;
    } cases[] = {
        {KIND_TABLEAU, &TEditObjectForm::GrowComboBox,
         {"None", "Down", "Right", "Pyramid(Point Down)", "Pyramid(Point Up)"}},
        {KIND_TABLEAU, &TEditObjectForm::Flag_StockComboBox, {"Yes", "No", "Only When Empty"}},
        {KIND_TABLEAU, &TEditObjectForm::ActionComboBox, {"N cards up", "N cards down", "N of specific card"}},
        {KIND_TABLEAU, &TEditObjectForm::EmptySpaceFillFromComboBox,
         {"Any", "Reserve Only", "Reserve Then Any", "Reserve Then Waste"}},
        {KIND_STOCK, &TEditObjectForm::StockTurnComboBox, {"Waste", "Tableau", "Foundation"}},
        {KIND_COLLECTOR, &TEditObjectForm::ColCollectComboBox,
         {"Any", "'N' of rank in all collectors", "'N' of suit in all collectors",
          "'N' of suit and rank in all collectors"}},
        {KIND_ROW_COLUMN, &TEditObjectForm::RCDealComboBox, {"Left/Top", "Right/Bottom"}},
        {KIND_DISCARDER, &TEditObjectForm::DiscActionComboBox,
         {"N of CARD", "N cards adds To SUM", "N in sequence from CARD"}},
        {KIND_PYRAMID, &TEditObjectForm::PyrRankComboBox,
         {"Any Rank", "Same Rank", "Smaller Rank", "Larger Rank", "Adds to 'N'"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.items.front().toStdString() + " ... in kind " + std::to_string(c.kind));
        auto pile = Make(c.kind);
        QStringList shown;
        EXPECT_TRUE(Edit(*pile, [&](TEditObjectForm &f) {
            shown = Items(f.*c.box);
            f.CancelButton->click();
        }));
        EXPECT_EQ(shown, c.items);
    }
}

namespace {
// The program as it starts, for the right button on a pile in edit mode.
struct EditModeRightClick : ::testing::Test {
    PICTURE_ENV env;
    RECORDING_MESSAGE_SINK messages;
    // Copied when the fixture is constructed, before SetUp replaces the global options.
    OPTIONS saved = Options;
    TForm1 *main = nullptr;

    void SetUp() override
    {
        // The default options come before the forms are created, so the window starts the same way
        // whatever earlier tests left in the global.
        Options = OPTIONS();
        main = CreateForms();
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        // Edit mode is needed for the whole fixture: there the left button places piles and the
        // right button opens the dialog.
        main->Item("mnEditMode")->trigger();
    }
    void TearDown() override
    {
        // The window goes first and the options are put back last, so nothing it does to them
        // while closing outlasts the test.
        delete main;
        Options = saved;
    }
    QWidget *Board() const { return reinterpret_cast<QWidget *>(main->Board()); }
    SOLITAIRE_OBJECT *Place(const char *item, QPoint at)
    {
        // The menu item chooses the kind and the click on the board puts the pile there. New piles
        // are added at the end, hence back(); the game owns the pile returned.
        main->Item(item)->trigger();
        QTest::mouseClick(Board(), Qt::LeftButton, {}, at);
        return main->CurrentGame->objects.back();
    }
    // A right click on the pile, with the action run in the dialog it opens.
    void RightClick(SOLITAIRE_OBJECT *pile, std::function<void(TEditObjectForm &)> action)
    {
        // Set from inside the dialog, so a click that opens nothing is reported as a failure
        // below. The action has to close the dialog itself, since there is no fallback here as in
        // Edit.
        bool opened = false;
        WhenModal([&](QWidget *modal) {
            opened = modal == EditObjectForm;
            action(*EditObjectForm);
        });
        // Five pixels inside the pile's corner in scaled coordinates, so the click lands on it at
        // whatever scale the board is drawn. It returns after the dialog has closed, which keeps
        // the captured references valid.
        QTest::mouseClick(Board(), Qt::RightButton, {},
                          QPoint(pile->location.scaledX + 5, pile->location.scaledY + 5));
        EXPECT_TRUE(opened);
    }
};
} // namespace

TEST_F(EditModeRightClick, OKStoresTheSettingsAndResizesThePile)
{
    SOLITAIRE_OBJECT *pile = Place("mnTableau", QPoint(20, 20));
    // Placing the pile may itself have marked the game, so the flag is cleared to see the effect
    // of the dialog alone.
    main->CurrentGame->modified = false;
    const int height = pile->location.scaledHeight;
    RightClick(pile, [](TEditObjectForm &f) {
        Type(f.NumberEdit, "3");
        f.OKButton->click();
    });
    EXPECT_EQ(pile->visibleCount, 3);
    // With fewer cards visible the pile needs less height. The smaller value shows that the window
    // recalculated the size after OK, which the dialog doesn't do by itself in the tests above.
    EXPECT_LT(pile->location.scaledHeight, height);
    EXPECT_TRUE(main->CurrentGame->modified);
}

TEST_F(EditModeRightClick, CancelStillMarksTheGameModified)
{
    SOLITAIRE_OBJECT *pile = Place("mnStock", QPoint(20, 20));
    main->CurrentGame->modified = false;
    // The record shows that the pile is unchanged, so the flag checked below comes from opening
    // the dialog and not from a setting.
    const std::string before = Record(*pile);
    RightClick(pile, [](TEditObjectForm &f) {
        f.StockUnlimitedCheckBox->click();
        f.CancelButton->click();
    });
    EXPECT_EQ(Record(*pile), before);
    EXPECT_TRUE(main->CurrentGame->modified);
}

TEST_F(EditModeRightClick, ARightClickBesideEveryPileOpensNothing)
{
    Place("mnTableau", QPoint(20, 20));
    main->CurrentGame->modified = false;
    // The pile was placed near the top left corner, and this point is well away from it.
    QTest::mouseClick(Board(), Qt::RightButton, {}, QPoint(600, 600));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(main->CurrentGame->modified);
}

TEST_F(EditObject, TheTabKeyWalksEachTabTopToBottom)
{
    const auto walk = [](const std::vector<QWidget *> &expected) {
        // the order in which the focus chain meets the tab's controls, from the first one on
        std::vector<QWidget *> met;
        // Starts at the first expected control and follows Qt's focus chain, noting the expected
        // controls in the order met and passing over labels, containers and other pages.
        QWidget *w = expected.front();
        // The chain is a ring, so a control missing from it would keep the loop going for ever.
        // The limit on steps ends it, and the shorter result then fails the comparison.
        for (int steps = 0; steps < 1000 && met.size() < expected.size(); ++steps, w = w->nextInFocusChain())
            if (std::find(expected.begin(), expected.end(), w) != expected.end() &&
                std::find(met.begin(), met.end(), w) == met.end())
                met.push_back(w);
        return met;
    };
    // For captioned fields the inner line edit is listed, as that is where the typing goes.
    const std::vector<QWidget *> chains[] = {
        {form.DealItemsListBox, form.InsertBeforeButton, form.InsertAfterButton, form.RemoveButton, form.NEdit,
         form.SuitComboBox, form.RankComboBox, form.ActionComboBox, form.MoveKingsCheckBox},
        {form.RadioButton1, form.EmptySpaceRankComboBox, form.RadioButton2, form.RadioButton3,
         form.EmptySpaceFillFromComboBox, form.MoveTopCardCheckBox, form.WholePileCheckBox, form.MoveBuildSeqCheckBox,
         form.TableauBuild.rank, form.TableauBuild.interval, form.TableauBuild.circular, form.TableauBuild.suit,
         form.TableauMove.rank, form.TableauMove.interval, form.TableauMove.circular, form.TableauMove.suit,
         form.CheckBox2, form.BottomCardCheckBox, form.TabLimitNumberCheckBox, form.TabLimitNumberEdit},
        {form.DiscRulesListBox, form.DiscBeforeButton, form.DiscAfterButton, form.DiscRemoveButton,
         form.DiscCopyBelowButton, form.DiscActionComboBox, form.DiscNEdit->InnerEdit(),
         form.DiscSumEdit->InnerEdit(), form.DiscAllCardsCheckBox, form.DiscSuitComboBox, form.DiscRankComboBox,
         form.DiscSequenceButton, form.DiscEmptyCheckBox, form.DiscScoreCheckBox},
        {form.PyrRankComboBox, form.PyrNEdit->InnerEdit(), form.PyrSuitComboBox, form.PyrBothBoolCheckBox,
         form.PyrHoldBoolCheckBox},
    };
    for (const auto &chain : chains) {
        SCOPED_TRACE(chain.front()->objectName().toStdString());
        EXPECT_EQ(walk(chain), chain);
    }
}

TEST_F(EditModeRightClick, AGameLaidOutWithTheMouseAndThisDialogSavesLoadsAndPlays)
{
    SOLITAIRE_OBJECT *stock = Place("mnStock", QPoint(20, 20));
    Place("mnWaste", QPoint(150, 20));
    Place("mnFoundation", QPoint(450, 20));
    SOLITAIRE_OBJECT *tableau = Place("mnTableau", QPoint(20, 200));
    // The order of placing gives the indexes used after loading: stock 0, waste 1, foundation 2
    // and tableau 3.
    ASSERT_EQ(main->CurrentGame->objects.Count(), 4);
    // three cards down, one up on top of them, and only Kings to an empty space
    RightClick(tableau, [](TEditObjectForm &f) {
        // Removes the rules a new tableau starts with. The first line has to be selected in each
        // round, because a removal clears the selection and without one the button does nothing.
        while (f.DealItemsListBox->count() > 0) {
            f.DealItemsListBox->SetSelected(0);
            f.RemoveButton->click();
        }
        Pick(f.ActionComboBox, DEAL_CARDS_DOWN);
        Type(f.NEdit, "3");
        f.InsertBeforeButton->click();
        // The insertion above cleared the selection. Without this line the second rule would go
        // first, and the face-up card would be dealt under the other three.
        f.DealItemsListBox->SetSelected(0);
        Pick(f.ActionComboBox, DEAL_CARDS_UP);
        Type(f.NEdit, "1");
        f.InsertAfterButton->click();
        f.PageControl1->setCurrentWidget(f.TableauSheet);
        f.RadioButton1->click();
        f.OKButton->click();
    });
    RightClick(stock, [](TEditObjectForm &f) {
        Type(f.StockNumberToTurnEdit, "3");
        f.OKButton->click();
    });
    main->Item("mnEditSave")->trigger();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(main->CurrentGame->fileName)));

    // The name is copied before loading, which replaces the current game it belongs to.
    const QString file = QString::fromStdString(main->CurrentGame->fileName);
    // Answers in place of the file dialog, which would otherwise wait for a player.
    main->chooseLoadFile = [file] { return file; };
    main->Item("mnEditLoad")->trigger();
    // From here on, piles are taken from the loaded game; "stock" and "tableau" point into the
    // game that was replaced.
    SOLITAIRE_GAME *loaded = main->CurrentGame.get();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->objects.Count(), 4) << (messages.messages.empty() ? "" : messages.messages.back().text);
    main->Item("mnPlayMode")->trigger();
    main->Item("mnDeal")->trigger();
    SOLITAIRE_OBJECT *dealt = loaded->objects.At(3);
    ASSERT_EQ(dealt->Kind(), KIND_TABLEAU);
    EXPECT_EQ(static_cast<TABLEAU &>(*dealt).emptySpaceRule, EMPTY_CHOSEN_RANK);
    ASSERT_EQ(dealt->Count(), 4);
    // Index 0 is the top card. The face-up card was dealt last, so it is there, with the three
    // face-down ones at 1 to 3.
    EXPECT_TRUE(dealt->CardAt(0).faceUp);
    EXPECT_FALSE(dealt->CardAt(1).faceUp);
    EXPECT_FALSE(dealt->CardAt(3).faceUp);
    SOLITAIRE_OBJECT *newStock = loaded->objects.At(0);
    // A deck of 52 less the 4 dealt to the tableau.
    ASSERT_EQ(newStock->Count(), 48);
    QTest::mouseClick(Board(), Qt::LeftButton, {},
                      QPoint(newStock->location.scaledX + 5, newStock->location.scaledY + 5));
    // 48 less 3: the number typed in the dialog came through saving and loading and governs the
    // play.
    EXPECT_EQ(newStock->Count(), 45); // three turned to the waste
    EXPECT_EQ(loaded->objects.At(1)->Count(), 3);
}

TEST_F(EditModeRightClick, APyramidGameLaidOutHereDealsItsSevenRows)
{
    SOLITAIRE_OBJECT *pyramid = Place("mnPyramid", QPoint(200, 20));
    SOLITAIRE_OBJECT *stock = Place("mnStock", QPoint(20, 20));
    ASSERT_EQ(main->CurrentGame->objects.Count(), 2);
    // Noted before the edit, to be compared with the width after it.
    const int width = pyramid->location.scaledWidth;
    RightClick(pyramid, [](TEditObjectForm &f) {
        f.PageControl1->setCurrentWidget(f.DisplayTabSheet);
        Type(f.NumberEdit, "7");
        f.PageControl1->setCurrentWidget(f.PyramidTabSheet);
        f.PyrHoldBoolCheckBox->click();
        f.OKButton->click();
    });
    EXPECT_GT(pyramid->location.scaledWidth, width); // resized for seven rows
    RightClick(stock, [](TEditObjectForm &f) {
        // Turns unlimited dealing off, so the 0 typed next is the number of redeals that counts.
        f.StockUnlimitedCheckBox->click();
        Type(f.StockNumberRedealsEdit, "0");
        f.OKButton->click();
    });
    main->Item("mnEditSave")->trigger();
    const QString file = QString::fromStdString(main->CurrentGame->fileName);
    // The file is read back before the deal, so the rows dealt come from the stored number and not
    // from the pile edited above.
    main->chooseLoadFile = [file] { return file; };
    main->Item("mnEditLoad")->trigger();
    SOLITAIRE_GAME *loaded = main->CurrentGame.get();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->objects.Count(), 2);
    main->Item("mnPlayMode")->trigger();
    main->Item("mnDeal")->trigger();
    // Seven rows of one to seven cards: 1 + 2 + 3 + 4 + 5 + 6 + 7 = 28.
    EXPECT_EQ(loaded->objects.At(0)->Count(), 28);
    EXPECT_TRUE(static_cast<PYRAMID &>(*loaded->objects.At(0)).holdsDiscards);
    // The rest of the 52 cards after the pyramid's 28.
    EXPECT_EQ(loaded->objects.At(1)->Count(), 24);
    EXPECT_FALSE(static_cast<STOCK &>(*loaded->objects.At(1)).unlimitedDeals);
}

