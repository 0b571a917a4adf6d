/*
 * Passes each message to the installed sink and returns its answer, or a default when there is
 * none; the recording sink replaces the current one for its own lifetime.
 */
#include "platform/messages.h"

namespace {

MESSAGE_SINK *currentSink = nullptr;

} // namespace

void SetMessageSink(MESSAGE_SINK *sink)
{
    currentSink = sink;
}

MESSAGE_SINK *CurrentMessageSink()
{
    return currentSink;
}

MESSAGE_RESULT ShowMessage(const std::string &text, const std::string &caption, MESSAGE_BUTTONS buttons)
{
    if (currentSink)
        return currentSink->Show(text, caption, buttons);
    // Nobody to ask: the answer is the first button.
    return buttons == BUTTONS_YES_NO ? RESULT_YES : RESULT_OK;
}

RECORDING_MESSAGE_SINK::RECORDING_MESSAGE_SINK() : previous(CurrentMessageSink())
{
    SetMessageSink(this);
}

RECORDING_MESSAGE_SINK::~RECORDING_MESSAGE_SINK()
{
    // Restores without checking who is current, so nested recorders must be destroyed in reverse
    // order of construction.
    SetMessageSink(previous);
}

MESSAGE_RESULT RECORDING_MESSAGE_SINK::Show(const std::string &text, const std::string &caption,
                                            MESSAGE_BUTTONS buttons)
{
    messages.push_back({text, caption, buttons});
    return answer;
}
