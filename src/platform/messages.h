#pragma once
// The modal message box the engine and the program show, behind an interface: the program
// shows a real message box, tests record what would have been shown. Text and caption are
// UTF-8 (a file name goes in as FileNameForMessage gives it, 8-bit text converted from Latin-1).

#include <string>
#include <vector>

enum MESSAGE_BUTTONS { BUTTONS_OK, BUTTONS_YES_NO, BUTTONS_OK_CANCEL };
enum MESSAGE_RESULT { RESULT_OK, RESULT_CANCEL, RESULT_YES, RESULT_NO };

class MESSAGE_SINK {
public:
    virtual ~MESSAGE_SINK() = default;
    virtual MESSAGE_RESULT Show(const std::string &text, const std::string &caption, MESSAGE_BUTTONS buttons) = 0;
};

// Installs the sink every message goes to (null: messages are dropped and answered with the
// first button). The sink is not owned.
void SetMessageSink(MESSAGE_SINK *sink);
MESSAGE_SINK *CurrentMessageSink();
MESSAGE_RESULT ShowMessage(const std::string &text, const std::string &caption = std::string(),
                           MESSAGE_BUTTONS buttons = BUTTONS_OK);

// The caption of the message that a file could not be written (its name is the text); the old
// file is then kept as it was.
inline constexpr const char *CANT_WRITE_FILE = "Can't Write File";

// A sink that keeps every message and answers with a set result; installs itself while it lives.
class RECORDING_MESSAGE_SINK : public MESSAGE_SINK {
public:
    struct MESSAGE {
        std::string text;
        std::string caption;
        MESSAGE_BUTTONS buttons;
    };
    std::vector<MESSAGE> messages;
    MESSAGE_RESULT answer = RESULT_OK;

    RECORDING_MESSAGE_SINK();
    ~RECORDING_MESSAGE_SINK() override;
    MESSAGE_RESULT Show(const std::string &text, const std::string &caption, MESSAGE_BUTTONS buttons) override;

private:
    MESSAGE_SINK *previous;
};
