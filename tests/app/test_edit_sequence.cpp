/*
 * Drives the sequence dialog through its real modal run and checks what it shows, what it stores
 * and how it lies on the screen. Apart from the check of the form as built, the tests go through
 * EditWith, which hands WhenModal a callback and then calls EditSequence. The callback notes the
 * fields as opened, lets the test edit them and must close the dialog, because the assertions
 * after EditWith run only once EditSequence has returned. One form is often opened several times
 * in a test, so values left over from an earlier run are covered too.
 */
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "app/editsequence.h"
#include "app/field_layout.h"
#include "controls/captioned_edit.h"
#include "controls/dialog_buttons.h"
#include "controls/plain_controls.h"
#include "modal.h"
#include "platform/messages.h"

namespace {

TEditSequenceForm &Form(QWidget *modal)
{
    auto *form = qobject_cast<TEditSequenceForm *>(modal);
    EXPECT_NE(form, nullptr);
    return *form;
}

// The indexes start at -2 because a combo box reports -1 when nothing is selected. A callback that
// never ran therefore can't pass for an empty selection.
struct SHOWN {
    int rank = -2;
    int suit = -2;
    QString interval;
    bool circular = false;
};

// Opens the dialog on seq, notes what it shows, then lets action close it.
bool EditWith(TEditSequenceForm &form, BUILD_RANKSUIT &seq, SHOWN &shown,
              std::function<void(TEditSequenceForm &)> action)
{
    // Registered before EditSequence, which doesn't return until the dialog has closed.
    WhenModal([&shown, action](QWidget *modal) {
        TEditSequenceForm &f = Form(modal);
        // Read before action runs, since action changes these same fields.
        shown = {f.RankComboBox->currentIndex(), f.SuitComboBox->currentIndex(), f.IntervalEdit->Text(),
                 f.CircularCheckBox->isChecked()};
        action(f);
    });
    return form.EditSequence(seq);
}

void SetDownAlternatingTwoCircular(TEditSequenceForm &f)
{
    // The relation constants serve directly as combo box indexes, so the order of the list entries
    // is part of what gets stored.
    f.RankComboBox->setCurrentIndex(BUILD_DOWN);
    f.SuitComboBox->setCurrentIndex(BUILD_ALTERNATING_COLOR);
    f.IntervalEdit->SetText(QStringLiteral("2"));
    f.CircularCheckBox->setChecked(true);
}

} // namespace

TEST(EditSequenceForm, AsDesigned)
{
    TEditSequenceForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Sequence"));
    EXPECT_EQ(form.width(), 277);
    EXPECT_LE(form.height(), 233);
    QStringList ranks, suits;
    for (int i = 0; i < form.RankComboBox->count(); ++i)
        ranks << form.RankComboBox->itemText(i);
    for (int i = 0; i < form.SuitComboBox->count(); ++i)
        suits << form.SuitComboBox->itemText(i);
    EXPECT_EQ(ranks, (QStringList{"ANY RANK", "UP", "DOWN", "ADJACENT", "SAME RANK", "SMALLER RANK", "LARGER RANK"}));
    EXPECT_EQ(suits, (QStringList{"ANY SUIT", "Same Suit", "Alternating Color", "Same Color", "Other Suit"}));
    // findChild looks widgets up by object name, so these lines tie each name to the member that
    // holds the same widget.
    EXPECT_EQ(form.findChild<QComboBox *>("RankComboBox"), form.RankComboBox);
    EXPECT_EQ(form.findChild<QComboBox *>("SuitComboBox"), form.SuitComboBox);
    EXPECT_EQ(form.findChild<TCaptionedIntegerEdit *>("IntervalEdit"), form.IntervalEdit);
    EXPECT_EQ(form.IntervalEdit->Caption(), QStringLiteral("Interval"));
    EXPECT_GE(form.IntervalEdit->Split(), std::max(41, CaptionWidth(*form.IntervalEdit)));
    EXPECT_EQ(form.findChild<TBoolCheckBox *>("CircularCheckBox")->text(), QStringLiteral("Circular"));
    EXPECT_EQ(form.findChild<TOKButton *>("OKButton1"), form.OKButton1);
    EXPECT_EQ(form.findChild<TCancelButton *>("CancelButton1"), form.CancelButton1);
}

TEST(EditSequenceForm, OKStoresAndTheDialogShowsTheStoredValuesAgain)
{
    TEditSequenceForm form;
    BUILD_RANKSUIT seq; // UP, Same Suit, 1, not circular
    SHOWN shown;
    EXPECT_TRUE(EditWith(form, seq, shown, [](TEditSequenceForm &f) {
        SetDownAlternatingTwoCircular(f);
        f.OKButton1->click();
    }));
    EXPECT_EQ(shown.rank, BUILD_UP);
    EXPECT_EQ(shown.suit, BUILD_SAME_SUIT);
    EXPECT_EQ(shown.interval, QStringLiteral("1"));
    EXPECT_FALSE(shown.circular);
    const BUILD_RANKSUIT expected{BUILD_DOWN, 2, true, BUILD_ALTERNATING_COLOR};
    EXPECT_EQ(seq, expected);

    // Cancel returns false, yet the dialog must first show what the previous OK stored.
    EXPECT_FALSE(EditWith(form, seq, shown, [](TEditSequenceForm &f) { f.CancelButton1->click(); }));
    EXPECT_EQ(shown.rank, BUILD_DOWN);
    EXPECT_EQ(shown.suit, BUILD_ALTERNATING_COLOR);
    EXPECT_EQ(shown.interval, QStringLiteral("2"));
    EXPECT_TRUE(shown.circular);
    EXPECT_EQ(seq, expected);
}

TEST(EditSequenceForm, EveryCloseButOKLeavesTheSequenceUntouched)
{
    const struct {
        const char *how;
        std::function<void(TEditSequenceForm &)> close;
    } cases[] = {
        {"CANCEL", [](TEditSequenceForm &f) { f.CancelButton1->click(); }},
        {"Escape", [](TEditSequenceForm &f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"window closed", [](TEditSequenceForm &f) { f.close(); }},
    };
    TEditSequenceForm form;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        // All four values differ from those SetDownAlternatingTwoCircular enters, so storing even
        // one of them would break the comparison below.
        BUILD_RANKSUIT seq{BUILD_SAME_RANK, 3, false, BUILD_OTHER_SUIT};
        const BUILD_RANKSUIT before = seq;
        SHOWN shown;
        EXPECT_FALSE(EditWith(form, seq, shown, [&](TEditSequenceForm &f) {
            SetDownAlternatingTwoCircular(f);
            c.close(f);
        }));
        EXPECT_EQ(seq, before);
    }
}

TEST(EditSequenceForm, AnIntervalThatIsNoNumberKeepsTheDialogOpenAndStoresNothing)
{
    TEditSequenceForm form;
    // The last text is all digits but exceeds 2147483647, the largest 32-bit int, so it is refused
    // like the others.
    for (const char *text : {"abc", "", "-", "2x", "99999999999"}) {
        SCOPED_TRACE(text);
        // Created anew each round, so the count below covers one text only.
        RECORDING_MESSAGE_SINK messages;
        BUILD_RANKSUIT seq{BUILD_UP, 1, false, BUILD_SAME_SUIT};
        const BUILD_RANKSUIT before = seq;
        bool stayedOpen = false;
        SHOWN shown;
        EXPECT_FALSE(EditWith(form, seq, shown, [&](TEditSequenceForm &f) {
            // The other fields get valid changes, which shows that a bad interval holds back the
            // whole sequence and not just itself.
            SetDownAlternatingTwoCircular(f);
            f.IntervalEdit->SetText(QString::fromLatin1(text));
            f.OKButton1->click();
            // Noted between the two clicks: OK must leave the dialog up, and Cancel then ends the
            // modal run.
            stayedOpen = f.isVisible();
            f.CancelButton1->click();
        }));
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(seq, before);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, "Interval: '" + std::string(text) + "' is not a valid integer value");
    }
}

TEST(EditSequenceForm, OpensCentredOnTheScreen)
{
    TEditSequenceForm form;
    // Starts the form in the corner, so it has to be moved when it opens to pass.
    form.move(0, 0);
    BUILD_RANKSUIT seq;
    SHOWN shown;
    QPoint centre, screenCentre;
    EditWith(form, seq, shown, [&](TEditSequenceForm &f) {
        centre = f.frameGeometry().center();
        screenCentre = f.screen()->availableGeometry().center();
        f.CancelButton1->click();
    });
    // Within the window frame, which the window system adds only once the dialog is shown.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 8);
}

TEST(EditSequenceForm, OpensWithNoEmptyBandAboveItsButtons)
{
    TEditSequenceForm form;
    BUILD_RANKSUIT seq;
    SHOWN shown;
    int fieldsBottom = 0, buttonsTop = 0, buttonsBottom = 0, height = 0, margin = 0;
    EditWith(form, seq, shown, [&](TEditSequenceForm &f) {
        for (const QWidget *w : {static_cast<QWidget *>(f.IntervalEdit), static_cast<QWidget *>(f.CircularCheckBox)})
            fieldsBottom = std::max(fieldsBottom, w->geometry().bottom());
        buttonsTop = f.OKButton1->geometry().top();
        buttonsBottom = f.OKButton1->geometry().bottom();
        height = f.height();
        margin = f.layout()->contentsMargins().bottom();
        f.CancelButton1->click();
    });
    EXPECT_GT(buttonsTop, fieldsBottom);
    EXPECT_LE(buttonsTop - fieldsBottom, 32);
    // QRect::bottom() is the last row inside the widget, hence height - 1. With height 200, margin
    // 9 and a button ending at row 190, 199 - 190 = 9 is within 11.
    EXPECT_LE(height - 1 - buttonsBottom, margin + 2);
    EXPECT_EQ(form.width(), 277);
}

TEST(EditSequenceForm, RelationsStoredOutsideTheListsAreKeptUnlessChosen)
{
    TEditSequenceForm form;
    // Rank 9 and suit 7 lie past the last list indexes, 6 and 4, so both boxes open with no
    // selection.
    BUILD_RANKSUIT seq{9, 4, false, 7};
    SHOWN shown;
    EXPECT_TRUE(EditWith(form, seq, shown, [](TEditSequenceForm &f) {
        f.IntervalEdit->SetText(QStringLiteral("5"));
        f.OKButton1->click();
    }));
    EXPECT_EQ(shown.rank, -1);
    EXPECT_EQ(shown.suit, -1);
    EXPECT_EQ(seq, (BUILD_RANKSUIT{9, 5, false, 7}));

    EXPECT_TRUE(EditWith(form, seq, shown, [](TEditSequenceForm &f) {
        f.RankComboBox->setCurrentIndex(BUILD_ADJACENT);
        f.OKButton1->click();
    }));
    // Only the rank was chosen, so it replaces 9, while suit 7 survives a second OK.
    EXPECT_EQ(seq, (BUILD_RANKSUIT{BUILD_ADJACENT, 5, false, 7}));
}
