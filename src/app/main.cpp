#include <cstdio>
#include <exception>

#include "app/app_messages.h"
#include "app/forms.h"
#include "app/helpviewer.h"
#include "app/mainscreen.h"
#include "platform/replace_file.h"

int main(int argc, char *argv[])
{
    IgnoreFileSizeSignal();
    try {
        CARDWRIGHT_APPLICATION app(argc, argv);
        app.setApplicationName("Cardwright");
        APP_MESSAGES messages;
        SetMessageSink(&messages);
        TForm1 *window = CreateForms();
        QT_HELP_VIEWER help(window);
        SetHelpViewer(&help);
        window->show();
        int result = app.exec();
        delete window;
        SetHelpViewer(nullptr);
        SetMessageSink(nullptr);
        return result == 0 ? 0 : result;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "Cardwright could not start: %s\n", error.what());
        return 1;
    }
}
