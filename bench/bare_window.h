#pragma once
// The bare Qt windows that the program's start-up is measured against: an empty window of the
// main window's designed size, and the program's own shape, a main window of that size whose
// menu bar holds the program's menus (empty) and commands over an empty centre.

#include <memory>

#include <QMainWindow>
#include <QMenuBar>
#include <QSize>
#include <QString>
#include <QWidget>

// The main window's designed outer size.
inline constexpr QSize BARE_WINDOW_SIZE(676, 469);

// The argument that has bare_window show the window with a menu bar.
inline constexpr char BARE_WINDOW_MENU_BAR_ARGUMENT[] = "--menu-bar";

inline std::unique_ptr<QWidget> MakeBareWindow(bool withMenuBar)
{
    std::unique_ptr<QWidget> window;
    if (withMenuBar) {
        auto shaped = std::make_unique<QMainWindow>();
        // The program's bar: its menus, and Redraw and Debug as commands of the bar itself.
        const struct {
            const char *caption;
            bool menu;
        } items[] = {{"&Game", true}, {"&Mode", true},     {"O&bject", true}, {"&Edit", true},  {"&Play", true},
                     {"&Options", true}, {"&Redraw", false}, {"&Help", true},   {"&Debug", false}};
        for (const auto &item : items) {
            if (item.menu)
                shaped->menuBar()->addMenu(QString::fromLatin1(item.caption));
            else
                shaped->menuBar()->addAction(QString::fromLatin1(item.caption));
        }
        shaped->setCentralWidget(new QWidget);
        window = std::move(shaped);
    } else {
        window = std::make_unique<QWidget>();
    }
    window->resize(BARE_WINDOW_SIZE);
    return window;
}
