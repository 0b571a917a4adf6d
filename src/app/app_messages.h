#pragma once
// Message boxes of the program, shown over the main window.

#include <QApplication>

#include "platform/messages.h"

class APP_MESSAGES : public MESSAGE_SINK {
public:
    MESSAGE_RESULT Show(const std::string &text, const std::string &caption, MESSAGE_BUTTONS buttons) override;
};

// The application object: an exception that reaches the event loop is shown and the program
// goes on, as the classic application object's default handler did.
class CARDWRIGHT_APPLICATION : public QApplication {
public:
    CARDWRIGHT_APPLICATION(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
