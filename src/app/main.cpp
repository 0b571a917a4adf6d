/*
 * Runs the Qt event loop on the program's window and returns its exit code, or prints an escaping
 * standard exception and returns 1.
 */
#include <cstdio>
#include <exception>

#include "app/mainscreen.h"
#include "app/program.h"
#include "platform/replace_file.h"

int main(int argc, char *argv[])
{
    IgnoreFileSizeSignal();
    try {
        PROGRAM program(argc, argv);
        program.window->show();
        return program.app.exec();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "Cardwright could not start: %s\n", error.what());
        return 1;
    }
}
