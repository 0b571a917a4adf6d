#pragma once
// The diagnostics log the drawing code writes to while DebugMode is set: the last 100 lines,
// starting with the designed line "Memo1", which the debug window shows.

#include <deque>
#include <functional>
#include <string>

extern bool DebugMode;

class DEBUG_LOG {
public:
    static constexpr int MAX_LINES = 100;

    // When the log holds MAX_LINES lines the oldest goes; then the text is appended.
    void AddLine(const std::string &text);
    // name = value, in general float format with up to 15 significant digits.
    void LogFloat(const std::string &name, double value);
    // name = value, decimal.
    void LogInt(const std::string &name, int value);
    // name=(left,top)(right,bottom)
    void LogRect(const std::string &name, int left, int top, int right, int bottom);
    // name = 0x and eight upper-case hexadecimal digits.
    void LogHex(const std::string &name, unsigned int value);

    const std::deque<std::string> &Lines() const { return lines; }
    // Called after every line added (the debug window refreshes itself through it).
    std::function<void()> changed;

private:
    std::deque<std::string> lines{"Memo1"};
};

// The run's log.
DEBUG_LOG &DebugLog();
