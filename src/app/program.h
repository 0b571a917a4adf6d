#pragma once
// The program as it starts: the application object, the message box and the help viewer that
// the engine and the windows call, and the main window (the dialogs come at their first use).
// Built in that order and torn down the other way round.

#include <memory>

#include "app/app_messages.h"

class QT_HELP_VIEWER;
class TForm1;

class PROGRAM {
public:
    PROGRAM(int &argc, char **argv);
    ~PROGRAM();
    PROGRAM(const PROGRAM &) = delete;
    PROGRAM &operator=(const PROGRAM &) = delete;

    CARDWRIGHT_APPLICATION app;
    APP_MESSAGES messages;
    TForm1 *window = nullptr;

private:
    std::unique_ptr<QT_HELP_VIEWER> help;
};
