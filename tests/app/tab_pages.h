#pragma once
// Walks the pages of a dialog's tabs as a player who clicks through them does.

#include <functional>

#include <QApplication>
#include <QTabWidget>

// Brings each tab the dialog shows to the front in turn, laid out, and runs the action on its page.
inline void ForEachShownTab(QTabWidget *tabs, const std::function<void(QWidget *)> &action)
{
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (!tabs->isTabVisible(tab))
            continue;
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        action(tabs->currentWidget());
    }
}
