// A bare Qt program: an empty window of the main window's designed size, or with
// "--menu-bar" the program's shape (a main window with the program's menus), the floors that
// the program's start-up is compared with.
#include <cstring>
#include <memory>

#include <QApplication>
#include <QWidget>

#include "bare_window.h"

int main(int argc, char **argv)
{
    const bool withMenuBar = argc > 1 && std::strcmp(argv[1], BARE_WINDOW_MENU_BAR_ARGUMENT) == 0;
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window = MakeBareWindow(withMenuBar);
    window->show();
    return app.exec();
}
