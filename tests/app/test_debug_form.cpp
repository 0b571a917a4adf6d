/*
 * Checks that the debug window mirrors the shared log and leaves it usable after the window is
 * gone. The log outlives each test, so lines logged earlier may still be there; expectations
 * therefore compare the memo with the log itself or look only at its newest lines. New lines reach
 * the memo through the event loop, which the tests run before reading it.
 */
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "app/debugunit.h"
#include "platform/debug_log.h"

namespace {

QStringList LogLines()
{
    QStringList lines;
    for (const std::string &line : DebugLog().Lines())
        lines << QString::fromStdString(line);
    return lines;
}

QStringList MemoLines(const TDebugForm &form)
{
    return form.Memo1->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

TEST(DebugForm, AsDesignedAndShowsTheLog)
{
    TDebugForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("DebugForm"));
    EXPECT_EQ(form.size(), QSize(328, 315));
    EXPECT_EQ(form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1")), form.Memo1);
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(MemoLines(form), LogLines());
}

TEST(DebugForm, FollowsTheLogAndKeepsAtMostItsLines)
{
    TDebugForm form;
    form.show(); // modeless: returns at once
    EXPECT_TRUE(form.isVisible());
    DebugLog().LogInt("order", 3);
    DebugLog().LogHex("card_bitmap", 255);
    QCoreApplication::processEvents();
    QStringList memo = MemoLines(form);
    // Stops here on a shorter memo, as the index size() - 2 below would be out of range.
    ASSERT_GE(memo.size(), 2);
    EXPECT_EQ(memo[memo.size() - 2], QStringLiteral("order = 3"));
    EXPECT_EQ(memo.back(), QStringLiteral("card_bitmap = 0x000000FF"));

    for (int i = 0; i < 150; ++i)
        DebugLog().AddLine("line " + std::to_string(i));
    QCoreApplication::processEvents();
    memo = MemoLines(form);
    EXPECT_EQ(memo.size(), DEBUG_LOG::MAX_LINES);
    EXPECT_EQ(memo, LogLines());
    EXPECT_EQ(memo.front(), QStringLiteral("line 50"));
    EXPECT_EQ(memo.back(), QStringLiteral("line 149"));
}

TEST(DebugForm, IsReadOnly)
{
    TDebugForm form;
    form.show();
    const QString before = form.Memo1->toPlainText();
    EXPECT_TRUE(form.Memo1->isReadOnly());
    form.Memo1->setFocus();
    QTest::keyClicks(form.Memo1, QStringLiteral("typed"));
    QTest::keyClick(form.Memo1, Qt::Key_Backspace);
    QTest::keyClick(form.Memo1, Qt::Key_Delete);
    EXPECT_EQ(form.Memo1->toPlainText(), before);
}

// The form takes the log's callback over while it lives and hands it back afterwards.
TEST(DebugForm, KeepsAnEarlierCallback)
{
    int calls = 0;
    DebugLog().changed = [&calls] { ++calls; };
    {
        TDebugForm form;
        DebugLog().AddLine("with form");
        EXPECT_EQ(calls, 1);
    }
    DebugLog().AddLine("after form");
    EXPECT_EQ(calls, 2);
    // The callback refers to the local counter, so it has to be removed before this test returns.
    DebugLog().changed = nullptr;
    QCoreApplication::processEvents(); // a refresh still queued for the gone form must not run
}
