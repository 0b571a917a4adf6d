/*
 * Drives the card pile viewer, the about box and a plain form as real Qt dialogs, and checks the
 * program's cursor and icon pixel by pixel or by size. For the modal tests an action is queued
 * with WhenModal first, then the blocking call is made; the action works the widgets and closes
 * the dialog, and the call's result is checked afterwards. Piles are held top first but listed
 * bottom first, so a line number and the index it returns run in opposite directions.
 */
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/about.h"
#include "app/resources.h"
#include "app/unit2.h"
#include "app/viewpile.h"
#include "controls/dialog_buttons.h"
#include "modal.h"

namespace {

// Three cards, the top one (the front of the list) face down.
CARD_LIST ThreeCardsTopFaceDown()
{
    CARD_LIST cards;
    cards.push_back(CARD{RANK_KING, SUIT_HEARTS, false, false}); // top
    cards.push_back(CARD{RANK_7, SUIT_CLUBS, true, false});
    cards.push_back(CARD{RANK_ACE, SUIT_SPADES, true, false}); // bottom
    return cards;
}

// EXPECT is used because ASSERT returns without a value and so compiles only in functions that
// return void.
TViewPileForm &Form(QWidget *modal)
{
    auto *form = qobject_cast<TViewPileForm *>(modal);
    EXPECT_NE(form, nullptr);
    return *form;
}

// Picks from the three cards, closing the dialog with the action.
int PickWith(TViewPileForm &form, std::function<void(TViewPileForm &)> action)
{
    // The action has to be queued before PickCard, which returns only once the dialog is closed.
    WhenModal([action](QWidget *modal) { action(Form(modal)); });
    return form.PickCard(ThreeCardsTopFaceDown());
}

} // namespace

// Looking children up by object name and comparing them with the members proves that both lead to
// the same widget.
TEST(ViewPileForm, AsDesigned)
{
    TViewPileForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("View Card Pile"));
    EXPECT_EQ(form.size(), QSize(250, 303));
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("Label1")), form.Label1);
    EXPECT_EQ(form.findChild<QListWidget *>(QStringLiteral("ListBox1")), form.ListBox1);
    EXPECT_EQ(form.findChild<TOKButton *>(QStringLiteral("OKButton1")), form.OKButton1);
    EXPECT_EQ(form.findChild<TCancelButton *>(QStringLiteral("CancelButton1")), form.CancelButton1);
    EXPECT_EQ(form.ListBox1->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST(ViewPileForm, ListsBottomToTopWithFaceDownCardsHidden)
{
    TViewPileForm form;
    QStringList lines;
    QString label;
    // The label and lines are read while the dialog is open. Capturing locals by reference works
    // because PickWith returns only after the action has run.
    const int picked = PickWith(form, [&](TViewPileForm &f) {
        label = f.Label1->text();
        for (int i = 0; i < f.ListBox1->count(); ++i)
            lines << f.ListBox1->item(i)->text();
        f.CancelButton1->click();
    });
    EXPECT_EQ(picked, -1);
    EXPECT_EQ(label, QStringLiteral("Number cards:3"));
    EXPECT_EQ(lines, (QStringList{QString::fromStdString(CARD{RANK_ACE, SUIT_SPADES, true, false}.Describe(true)),
                                  QString::fromStdString(CARD{RANK_7, SUIT_CLUBS, true, false}.Describe(true)),
                                  QStringLiteral("<turned down>")}));
}

TEST(ViewPileForm, OKWithALineGivesItsIndexFromTheTop)
{
    const struct {
        int line;
        int index;
    } cases[] = {{0, 2}, {1, 1}, {2, 0}};
    // One form serves all the cases, so every pick after the first also runs on a dialog that was
    // closed before.
    TViewPileForm form;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(PickWith(form,
                           [&](TViewPileForm &f) {
                               f.ListBox1->setCurrentRow(c.line);
                               f.OKButton1->click();
                           }),
                  c.index);
    }
}

TEST(ViewPileForm, EveryOtherCloseGivesMinusOne)
{
    // Where a line is chosen it would give index 1 or 2 if accepted, so -1 shows that the way of
    // closing decides and not the selection.
    const struct {
        const char *how;
        std::function<void(TViewPileForm &)> close;
    } cases[] = {
        {"OK without a line", [](TViewPileForm &f) { f.OKButton1->click(); }},
        {"CANCEL with a line",
         [](TViewPileForm &f) {
             f.ListBox1->setCurrentRow(1);
             f.CancelButton1->click();
         }},
        {"Escape with a line",
         [](TViewPileForm &f) {
             f.ListBox1->setCurrentRow(1);
             QTest::keyClick(&f, Qt::Key_Escape);
         }},
        {"window closed with a line",
         [](TViewPileForm &f) {
             f.ListBox1->setCurrentRow(0);
             f.close();
         }},
    };
    TViewPileForm form;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(PickWith(form, c.close), -1);
    }
}

// The selection of one call does not carry over into the next.
TEST(ViewPileForm, EachCallStartsWithoutASelection)
{
    TViewPileForm form;
    PickWith(form, [](TViewPileForm &f) {
        f.ListBox1->setCurrentRow(2);
        f.OKButton1->click();
    });
    // Both start at values the checks reject, so the test also fails if the action never runs.
    bool selected = true;
    int count = 0;
    CARD_LIST one;
    one.push_back(CARD{RANK_QUEEN, SUIT_DIAMONDS, true, false});
    WhenModal([&](QWidget *modal) {
        TViewPileForm &f = Form(modal);
        selected = !f.ListBox1->selectedItems().isEmpty();
        count = f.ListBox1->count();
        // OK is the telling button here: a selection left over from the first call would make it
        // return an index instead of -1.
        f.OKButton1->click();
    });
    EXPECT_EQ(form.PickCard(one), -1);
    EXPECT_FALSE(selected);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Number cards:1"));
}

// No action is queued, since PickCard must return without opening anything. The label text set
// beforehand shows that the form was not even filled in.
TEST(ViewPileForm, EmptyPileIsNotShown)
{
    TViewPileForm form;
    form.Label1->setText(QStringLiteral("untouched"));
    EXPECT_EQ(form.PickCard(CARD_LIST{}), -1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Label1->text(), QStringLiteral("untouched"));
}

TEST(ViewPileForm, DoubleClickPicksTheLine)
{
    TViewPileForm form;
    const int picked = PickWith(form, [](TViewPileForm &f) {
        f.ListBox1->setCurrentRow(0); // an earlier choice gives way to the line double-clicked
        QWidget *viewport = f.ListBox1->viewport();
        const QPoint centre = f.ListBox1->visualItemRect(f.ListBox1->item(1)).center();
        // The press and release of the first click, then the second press as the double-click.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, centre);
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(centre), viewport->mapToGlobal(QPointF(centre)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the event before it returns, so isVisible on the next line already
        // tells whether the double-click closed the dialog. If it did not, reject ends the call
        // and the check on the index fails.
        QApplication::sendEvent(viewport, &twice);
        if (f.isVisible()) // not closed by the double-click: do not hang
            f.reject();
    });
    EXPECT_EQ(picked, 1);
}

TEST(ViewPileForm, IsTheEnginesCardPicker)
{
    TViewPileForm form;
    // From here the engine's free function PickCard goes through this form, so the test calls that
    // function and not the form's own method.
    SetCardPicker(&form);
    WhenModal([](QWidget *modal) {
        TViewPileForm &f = Form(modal);
        f.ListBox1->setCurrentRow(2);
        f.OKButton1->click();
    });
    EXPECT_EQ(PickCard(ThreeCardsTopFaceDown()), 0);
    // The form is a local of this test, so the registered pointer must be cleared before it goes
    // out of scope.
    SetCardPicker(nullptr);
}

TEST(AboutForm, AsDesigned)
{
    TAboutForm form;
    EXPECT_TRUE(form.windowTitle().isEmpty());
    EXPECT_EQ(form.size(), QSize(275, 285));
    auto *tessel = form.findChild<QLabel *>(QStringLiteral("TESSEL"));
    auto *label1 = form.findChild<QLabel *>(QStringLiteral("Label1"));
    auto *status = form.findChild<QLabel *>(QStringLiteral("StatusLabel"));
    auto *button = form.findChild<QPushButton *>(QStringLiteral("Button1"));
    // A missing child ends the test here, before the pointers are used below.
    ASSERT_TRUE(tessel && label1 && status && button);
    EXPECT_EQ(tessel->text(), QStringLiteral("TESSEL"));
    // alignment() is a set of flags that can hold a vertical part too, so the horizontal one is
    // tested with & and not with ==.
    EXPECT_TRUE(tessel->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(label1->text(), QStringLiteral("Cardwright for Win32"));
    EXPECT_TRUE(label1->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(button->text(), QStringLiteral("OK"));
    EXPECT_TRUE(button->isDefault());
}

TEST(AboutForm, StatusStaysHiddenAndOKCloses)
{
    TAboutForm form;
    form.UpdateStatus(nullptr);
    // Starts true so that the test fails if the action does not get as far as reading the label.
    bool statusShown = true;
    WhenModal([&](QWidget *modal) {
        auto *f = qobject_cast<TAboutForm *>(modal);
        ASSERT_NE(f, nullptr);
        // Read while the dialog is on screen: a child of a closed dialog is never visible, so the
        // same check after exec would prove nothing.
        statusShown = f->StatusLabel->isVisible();
        f->Button1->click();
    });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_FALSE(statusShown);
    // The label keeps the text it was designed with, so UpdateStatus(nullptr) has written nothing
    // to it.
    EXPECT_EQ(form.StatusLabel->text(), QStringLiteral("StatusLabel"));
}

TEST(Form2, AsDesigned)
{
    TForm2 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Form2"));
    EXPECT_EQ(form.size(), QSize(696, 480));
    auto *cancel = form.findChild<TCancelButton *>(QStringLiteral("CancelButton1"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("CANCEL"));
}

TEST(ProgramResources, CursorHasItsHotSpotAtTheTopLeftCorner)
{
    const QCursor cursor = TopLeftCursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
    // ARGB32 gives plain colour values with an alpha channel, which the transparency checks need.
    const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(32, 32));
    // The corner mark: black along the top and left edges, nothing in the far corner.
    EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 255));
    // One point lies on each arm of the mark: (15, 1) on the top one and (1, 15) on the left one.
    // The point (15, 15) between them must be transparent.
    EXPECT_EQ(image.pixel(15, 1), qRgba(0, 0, 0, 255));
    EXPECT_EQ(image.pixel(1, 15), qRgba(0, 0, 0, 255));
    EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(image.pixel(15, 15)), 0);
}

TEST(ProgramResources, IconIsThere)
{
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.pixmap(32, 32).toImage();
    // QIcon may return a smaller pixmap than asked for but does not enlarge one, so this size
    // means the icon has a picture of at least 32 by 32.
    EXPECT_EQ(image.size(), QSize(32, 32));
}
