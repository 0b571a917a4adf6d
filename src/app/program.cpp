#include "app/program.h"

#include "app/forms.h"
#include "app/helpviewer.h"
#include "app/mainscreen.h"
#include "platform/messages.h"

PROGRAM::PROGRAM(int &argc, char **argv) : app(argc, argv)
{
    app.setApplicationName("Cardwright");
    SetMessageSink(&messages);
    window = CreateForms();
    help = std::make_unique<QT_HELP_VIEWER>(window);
    SetHelpViewer(help.get());
}

PROGRAM::~PROGRAM()
{
    // The main window goes first: what it writes at exit may still show a message.
    delete window;
    SetHelpViewer(nullptr);
    SetMessageSink(nullptr);
}
