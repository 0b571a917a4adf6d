/*
 * Checks how messages reach the current sink and what the debug log stores. ShowMessage returns
 * the answer of the sink that is current, or one chosen by button set when there is none. That
 * sink is state shared by the whole run, so the tests that change it must leave the one they
 * found. The log tests use their own DEBUG_LOG, so earlier output cannot disturb the expected
 * lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/debug_log.h"
#include "platform/messages.h"

namespace {

TEST(MessagesTest, WithoutSinkTheFirstButtonAnswers)
{
    MESSAGE_SINK *before = CurrentMessageSink();
    SetMessageSink(nullptr);
    EXPECT_EQ(ShowMessage("text"), RESULT_OK);
    EXPECT_EQ(ShowMessage("text", "caption", BUTTONS_OK_CANCEL), RESULT_OK);
    EXPECT_EQ(ShowMessage("text", "caption", BUTTONS_YES_NO), RESULT_YES);
    // EXPECT_EQ does not leave the function when it fails, so this restore still runs.
    SetMessageSink(before);
}

TEST(MessagesTest, RecordingSinksNestAndRestore)
{
    MESSAGE_SINK *before = CurrentMessageSink();
    {
        RECORDING_MESSAGE_SINK outer;
        EXPECT_EQ(CurrentMessageSink(), &outer);
        {
            RECORDING_MESSAGE_SINK inner;
            inner.answer = RESULT_NO;
            EXPECT_EQ(ShowMessage("DECK.DLL", "Can't Find", BUTTONS_YES_NO), RESULT_NO);
            // ASSERT stops the test here, because the lines below index element 0.
            ASSERT_EQ(inner.messages.size(), 1u);
            EXPECT_EQ(inner.messages[0].text, "DECK.DLL");
            EXPECT_EQ(inner.messages[0].caption, "Can't Find");
            EXPECT_EQ(inner.messages[0].buttons, BUTTONS_YES_NO);
        }
        EXPECT_EQ(CurrentMessageSink(), &outer);
        // The inner sink took the message alone; nothing is passed on to the sink it covers.
        EXPECT_TRUE(outer.messages.empty());
        outer.answer = RESULT_CANCEL;
        EXPECT_EQ(ShowMessage("second"), RESULT_CANCEL);
        ASSERT_EQ(outer.messages.size(), 1u);
        EXPECT_EQ(outer.messages[0].caption, "");
        EXPECT_EQ(outer.messages[0].buttons, BUTTONS_OK);
    }
    EXPECT_EQ(CurrentMessageSink(), before);
}

TEST(DebugLogTest, FormatsEachKindOfLine)
{
    DEBUG_LOG log;
    log.LogHex("name", 255);
    log.LogHex("card_bitmap", 0xDEADBEEFu);
    log.LogRect("name", 1, 2, 3, 4);
    log.LogRect("rr", -10, 0, 2147483647, -2147483647 - 1);
    log.LogInt("blank x", -35);
    log.LogFloat("DrawScale", 1.0);
    log.LogFloat("DrawScale", 1.5);
    log.LogFloat("DrawScale", double(0.7f)); // a float scale keeps its float error
    // Floats keep 15 significant digits and drop trailing zeros, so 1.0 prints as 1.
    log.LogFloat("third", 1.0 / 3.0);
    log.LogFloat("big", 1e20);
    const std::deque<std::string> expected = {
        "Memo1",
        "name = 0x000000FF",
        "card_bitmap = 0xDEADBEEF",
        "name=(1,2)(3,4)",
        "rr=(-10,0)(2147483647,-2147483648)",
        "blank x = -35",
        "DrawScale = 1",
        "DrawScale = 1.5",
        "DrawScale = 0.699999988079071",
        "third = 0.333333333333333",
        "big = 1e+20",
    };
    EXPECT_EQ(log.Lines(), expected);
}

TEST(DebugLogTest, KeepsTheLastHundredLines)
{
    DEBUG_LOG log;
    int calls = 0;
    log.changed = [&] { ++calls; };
    for (int i = 1; i <= 99; ++i)
        log.AddLine("line " + std::to_string(i));
    // The initial line plus 99 added ones makes exactly 100, so nothing is dropped yet.
    ASSERT_EQ(log.Lines().size(), 100u);
    EXPECT_EQ(log.Lines().front(), "Memo1");

    log.AddLine("line 100"); // the hundredth line pushes out the designed one
    ASSERT_EQ(log.Lines().size(), 100u);
    EXPECT_EQ(log.Lines().front(), "line 1");
    EXPECT_EQ(log.Lines().back(), "line 100");

    log.LogInt("x", 7);
    ASSERT_EQ(log.Lines().size(), 100u);
    EXPECT_EQ(log.Lines().front(), "line 2");
    EXPECT_EQ(log.Lines().back(), "x = 7");
    // One call for each added line, dropped lines adding none: 99 + 1 + 1.
    EXPECT_EQ(calls, 101);
}

TEST(DebugLogTest, OneLogForTheRun)
{
    EXPECT_EQ(&DebugLog(), &DebugLog());
}

} // namespace
