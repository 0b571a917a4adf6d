#pragma once
// The help viewer, behind an interface: the program shows its help files in windows of its
// own, tests record the calls.

#include <string>
#include <vector>

enum HELP_COMMAND {
    HELP_CONTENTS, // show the file from its beginning
    HELP_KEY,      // show the topic named by the keyword in data
    HELP_QUIT      // close the file's window
};

class HELP_VIEWER {
public:
    virtual ~HELP_VIEWER() = default;
    // True when the help file was found and shown (HELP_QUIT: always true).
    virtual bool Help(const std::string &file, HELP_COMMAND command, const std::string &data) = 0;
};

// Installs the viewer every help call goes to (not owned); null: no help.
void SetHelpViewer(HELP_VIEWER *viewer);
HELP_VIEWER *CurrentHelpViewer();
// The current viewer's answer; false without a viewer.
bool CallHelp(const std::string &file, HELP_COMMAND command, const std::string &data = std::string());

// A viewer that keeps every call and answers with a set result; installs itself while it lives.
class RECORDING_HELP_VIEWER : public HELP_VIEWER {
public:
    struct CALL {
        std::string file;
        HELP_COMMAND command;
        std::string data;
    };
    std::vector<CALL> calls;
    bool answer = true;

    RECORDING_HELP_VIEWER();
    ~RECORDING_HELP_VIEWER() override;
    bool Help(const std::string &file, HELP_COMMAND command, const std::string &data) override;

private:
    HELP_VIEWER *previous;
};
