/*
 * Turns named values into lines of text; every Log call ends in AddLine, which bounds the list and
 * then notifies the listener.
 */
#include "platform/debug_log.h"

#include <cstdio>

bool DebugMode = false;

void DEBUG_LOG::AddLine(const std::string &text)
{
    // Dropping comes before appending: with 100 lines held, one goes and the new one makes 100
    // again.
    while (lines.size() >= std::size_t(MAX_LINES))
        lines.pop_front();
    lines.push_back(text);
    // Calling an empty std::function would throw.
    if (changed)
        changed();
}

void DEBUG_LOG::LogFloat(const std::string &name, double value)
{
    char number[64];
    std::snprintf(number, sizeof number, "%.15g", value);
    AddLine(name + " = " + number);
}

void DEBUG_LOG::LogInt(const std::string &name, int value)
{
    AddLine(name + " = " + std::to_string(value));
}

void DEBUG_LOG::LogRect(const std::string &name, int left, int top, int right, int bottom)
{
    AddLine(name + "=(" + std::to_string(left) + "," + std::to_string(top) + ")(" + std::to_string(right) + "," +
            std::to_string(bottom) + ")");
}

void DEBUG_LOG::LogHex(const std::string &name, unsigned int value)
{
    char number[16];
    // Padded with zeros: 255 gives 000000FF.
    std::snprintf(number, sizeof number, "%08X", value);
    AddLine(name + " = 0x" + number);
}

DEBUG_LOG &DebugLog()
{
    static DEBUG_LOG log;
    return log;
}
