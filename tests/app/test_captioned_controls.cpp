/*
 * Checks the captioned edit fields and the dialog buttons by making the widgets in code and
 * comparing geometry, text and results with literal values. Field positions are read from the
 * inner edit, so a case shows where the field really lands and not just which split was stored.
 * The number cases put good and bad text through both the plain conversion functions and the
 * control's increment. The button cases run a real modal loop, with the closing action queued
 * before the loop starts.
 */
#include <climits>

#include <QDialog>
#include <QHBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/captioned_edit.h"
#include "controls/dialog_buttons.h"
#include "modal.h"

namespace {

QRect EditRect(const TCaptionedEdit &edit)
{
    return edit.InnerEdit()->geometry();
}

} // namespace

TEST(CaptionedControls, MadeInCodeWithoutFormValues)
{
    TCaptionedEdit edit;
    EXPECT_EQ(edit.size(), QSize(185, 23));
    EXPECT_EQ(edit.Split(), 122);
    // The field starts at the split and takes the rest of the width: 185 - 122 = 63. Its height of
    // 21 leaves one pixel above and one below in a control 23 high.
    EXPECT_EQ(EditRect(edit), QRect(122, 1, 63, 21));
    EXPECT_EQ(edit.Text(), QStringLiteral("Edit"));
    EXPECT_EQ(edit.GetEditText(), "Edit");
    EXPECT_TRUE(edit.Caption().isEmpty());
    EXPECT_EQ(edit.sizeHint(), QSize(185, 23));

    TCaptionedIntegerEdit number;
    EXPECT_EQ(number.size(), QSize(185, 23));
    EXPECT_EQ(EditRect(number), QRect(122, 1, 63, 21));
    EXPECT_EQ(number.Text(), QStringLiteral("1"));
}

// The dialogs' designs: width first, then caption, then split; the field always ends at the
// control's right edge.
TEST(CaptionedControls, FormValuesPutTheFieldFromSplitToTheRightEdge)
{
    struct CASE {
        int width;
        const char *caption;
        int split;
    };
    const CASE cases[] = {
        {305, "Description", 59}, {289, "Rules .HLP file entry", 122}, {113, "Number Decks", 75},
        {97, "'N'", 30},          {65, "Sum", 30},                     {49, "N", 20},
        {121, "Number draws", 80}, {89, "Interval", 41},               {233, "Your Name:", 60},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.caption);
        TCaptionedIntegerEdit edit(c.width, QString::fromLatin1(c.caption), c.split);
        EXPECT_EQ(edit.size(), QSize(c.width, 23));
        EXPECT_EQ(edit.Split(), c.split);
        // For the first case this is QRect(59, 1, 246, 21), since 305 - 59 = 246.
        EXPECT_EQ(EditRect(edit), QRect(c.split, 1, c.width - c.split, 21));
        EXPECT_EQ(edit.Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(edit.Text(), QStringLiteral("1"));
        EXPECT_EQ(edit.sizeHint(), QSize(c.width, 23));
    }
}

TEST(CaptionedControls, SplitOutsideTheWidthIsIgnored)
{
    struct CASE {
        int value;
        int expected;
    };
    // At a width of 185 the accepted splits run from 1 to 184. Both 0 and 185 are refused, and a
    // refused value leaves the split at its default of 122.
    const CASE cases[] = {{0, 122}, {-1, 122}, {INT_MIN, 122}, {185, 122}, {186, 122}, {1000, 122},
                          {1, 1},   {184, 184}, {60, 60}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.value);
        // A new control for each case, so that a refused value is seen against the default and not
        // against the split of the case before.
        TCaptionedEdit edit;
        edit.SetSplit(c.value);
        EXPECT_EQ(edit.Split(), c.expected);
        EXPECT_EQ(EditRect(edit), QRect(c.expected, 1, 185 - c.expected, 21));
    }
}

// The range test uses the width of the moment: a split set before the width grows is refused.
TEST(CaptionedControls, SplitTestsTheCurrentWidth)
{
    TCaptionedEdit edit;
    edit.SetSplit(250);
    EXPECT_EQ(edit.Split(), 122);
    // The same 250 is accepted here because the constructor's width of 305 is already in force
    // when the split is tested.
    TCaptionedEdit wide(305, QStringLiteral("Description"), 250);
    EXPECT_EQ(wide.Split(), 250);
}

TEST(CaptionedControls, ResizingKeepsTheLeftEdgeAndTopAndHeight)
{
    TCaptionedEdit edit;
    // Qt sends the resize event at once only to a visible widget; a hidden one gets it later, when
    // it is shown. The checks right after each resize() rely on this.
    edit.show();
    edit.resize(300, 23);
    EXPECT_EQ(EditRect(edit), QRect(122, 1, 178, 21));
    // A taller control does not move or stretch the field.
    edit.resize(300, 40);
    EXPECT_EQ(EditRect(edit), QRect(122, 1, 178, 21));
    // Narrowed to the split or less, the field has no width left.
    edit.resize(122, 23);
    EXPECT_EQ(EditRect(edit).width(), 0);
    edit.resize(100, 23);
    // The split survives a width smaller than itself. The field's width stops at 0 instead of
    // becoming 100 - 122 = -22.
    EXPECT_EQ(EditRect(edit).left(), 122);
    EXPECT_EQ(EditRect(edit).width(), 0);
    // And the split range follows the new width.
    edit.SetSplit(100);
    // 100 equals the present width and is therefore out of range, so even the old 122, itself now
    // beyond the width, is kept.
    EXPECT_EQ(edit.Split(), 122);
    edit.SetSplit(50);
    EXPECT_EQ(edit.Split(), 50);
    EXPECT_EQ(EditRect(edit), QRect(50, 1, 50, 21));
}

TEST(CaptionedControls, FollowsALayout)
{
    QWidget form;
    auto *layout = new QHBoxLayout(&form);
    auto *edit = new TCaptionedEdit(233, QStringLiteral("Your Name:"), 60);
    layout->addWidget(edit);
    form.resize(400, 60);
    form.show();
    // The layout gives the control its place and width while events are handled, so they must run
    // before the geometry is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->height(), 23);
    EXPECT_EQ(EditRect(*edit).left(), 60);
    // QRect::right() is left + width - 1, the last column inside the rectangle, hence the - 1 on
    // the control's width.
    EXPECT_EQ(EditRect(*edit).right(), edit->width() - 1);
}

TEST(CaptionedControls, TextAsBytesAndAssignment)
{
    TCaptionedEdit edit;
    // The single byte E9 is the Latin-1 code of the accented letter. It must come back as one
    // byte; UTF-8 would give two.
    edit = std::string("caf\xe9");
    EXPECT_EQ(edit.Text(), QStringLiteral(u"caf\u00e9"));
    const std::string back = edit;
    EXPECT_EQ(back, "caf\xe9");
    edit = "";
    EXPECT_EQ(edit.GetEditText(), "");
    edit.SetEditText("New Game");
    EXPECT_EQ(edit.InnerEdit()->text(), QStringLiteral("New Game"));
}

TEST(CaptionedControls, IntegerAssignment)
{
    const struct {
        int value;
        const char *text;
    } cases[] = {{-5, "-5"}, {0, "0"}, {42, "42"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
    TCaptionedIntegerEdit edit;
    for (const auto &c : cases) {
        edit = c.value;
        EXPECT_EQ(edit.GetEditText(), c.text);
    }
    edit = std::string("abc"); // the text assignment stays reachable
    EXPECT_EQ(edit.GetEditText(), "abc");
}

TEST(CaptionedControls, IncrementOfANumber)
{
    TCaptionedIntegerEdit edit;
    edit = 41;
    ++edit;
    EXPECT_EQ(edit.GetEditText(), "42");
    edit = -1;
    EXPECT_TRUE(edit.Increment());
    EXPECT_EQ(edit.GetEditText(), "0");
    // Leading blanks are allowed in the number and are lost when the result is written back, so "
    // 7" becomes "8".
    edit.SetText(QStringLiteral("  7"));
    ++edit;
    EXPECT_EQ(edit.GetEditText(), "8");
}

TEST(CaptionedControls, IncrementOfNoNumberFailsAndKeepsTheText)
{
    // "2147483647" is a valid int, but one more would overflow, so it fails like the texts that
    // are no number.
    for (const char *text : {"abc", "", "4 2", "12x", "2147483647", "99999999999"}) {
        SCOPED_TRACE(text);
        TCaptionedIntegerEdit edit;
        edit.SetEditText(text);
        // Increment() reports failure by its result and ++ by an exception. Neither may touch the
        // text.
        EXPECT_FALSE(edit.Increment());
        EXPECT_EQ(edit.GetEditText(), text);
        try {
            ++edit;
            ADD_FAILURE() << "no conversion error";
        } catch (const CONVERSION_ERROR &error) {
            EXPECT_EQ(error.Text(), QString::fromLatin1(text));
            EXPECT_EQ(error.Message(), QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(text)));
        }
        EXPECT_EQ(edit.GetEditText(), text);
    }
}

TEST(CaptionedControls, TextToInt)
{
    // Blanks are accepted before the number but not after it, and a sign needs at least one digit.
    // The int limits themselves pass, while one step beyond either fails.
    const struct {
        const char *text;
        bool ok;
        int value;
    } cases[] = {
        {"41", true, 41},   {"  41", true, 41}, {"-5", true, -5},         {"+7", true, 7},
        {"007", true, 7},   {"", false, 0},     {"-", false, 0},          {" ", false, 0},
        {"41 ", false, 0},  {"4a", false, 0},   {"1.5", false, 0},        {"--1", false, 0},
        {"2147483647", true, INT_MAX},          {"-2147483648", true, INT_MIN},
        {"2147483648", false, 0},               {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // A value that no case expects, so that a failed conversion can be seen to leave its
        // output variable alone.
        int value = 12345;
        EXPECT_EQ(TextToInt(QString::fromLatin1(c.text), value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : 12345);
        if (c.ok)
            EXPECT_EQ(StrToInt(QString::fromLatin1(c.text)), c.value);
        else
            EXPECT_THROW(StrToInt(QString::fromLatin1(c.text)), CONVERSION_ERROR);
    }
}

namespace {

// The dialog must stay the first member: members are initialised in order and both buttons take it
// as their parent. As the parent it also deletes them, so the pointers need no cleanup.
struct BUTTON_DIALOG {
    QDialog dialog;
    TOKButton *ok = new TOKButton(&dialog);
    TCancelButton *cancel = new TCancelButton(&dialog);
    BUTTON_DIALOG()
    {
        auto *layout = new QHBoxLayout(&dialog);
        layout->addWidget(ok);
        layout->addWidget(cancel);
    }
};

} // namespace

TEST(CaptionedControls, ButtonsAsDesigned)
{
    BUTTON_DIALOG d;
    EXPECT_EQ(d.ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(d.ok->isDefault());
    EXPECT_EQ(d.ok->ModalResult(), 1);
    EXPECT_EQ(d.cancel->text(), QStringLiteral("CANCEL"));
    EXPECT_FALSE(d.cancel->isDefault());
    EXPECT_EQ(d.cancel->ModalResult(), 2);
    EXPECT_EQ(d.ok->size(), QSize(75, 25));
}

TEST(CaptionedControls, ButtonsCloseTheDialogWithTheirResults)
{
    const struct {
        const char *how;
        std::function<void(BUTTON_DIALOG &)> close;
        int result;
    } cases[] = {
        {"OK clicked", [](BUTTON_DIALOG &d) { d.ok->click(); }, MR_OK},
        {"Enter", [](BUTTON_DIALOG &d) { QTest::keyClick(&d.dialog, Qt::Key_Return); }, MR_OK},
        {"CANCEL clicked", [](BUTTON_DIALOG &d) { d.cancel->click(); }, MR_CANCEL},
        {"Escape", [](BUTTON_DIALOG &d) { QTest::keyClick(&d.dialog, Qt::Key_Escape); }, MR_CANCEL},
        {"window closed", [](BUTTON_DIALOG &d) { d.dialog.close(); }, MR_CANCEL},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        BUTTON_DIALOG d;
        // Queued before exec(), which does not return until the dialog closes. The references stay
        // valid because the action runs inside that call.
        WhenModal([&](QWidget *modal) {
            EXPECT_EQ(modal, &d.dialog);
            c.close(d);
        });
        const int code = d.dialog.exec();
        EXPECT_EQ(code, c.result == MR_OK ? QDialog::Accepted : QDialog::Rejected);
        // QDialog::Rejected is 0 while the cancel button's own result is 2, so exec()'s code must
        // be translated before it is compared.
        EXPECT_EQ(ModalResultOf(code), c.result);
    }
}
