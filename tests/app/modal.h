#pragma once
// Drives a modal dialog from inside its own event loop: the action runs once the dialog is the
// active modal widget. A dialog that never comes is noted as a failure, not waited for forever.

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

inline void WhenModal(std::function<void(QWidget *)> action, int triesLeft = 200)
{
    QTimer::singleShot(triesLeft == 200 ? 0 : 10, [action = std::move(action), triesLeft]() mutable {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            action(modal);
            return;
        }
        if (triesLeft <= 0) {
            ADD_FAILURE() << "no modal dialog appeared";
            return;
        }
        WhenModal(std::move(action), triesLeft - 1);
    });
}

// Runs the action on the next modal dialog, which must be a T, and which the action must close.
template <class T>
void WhenModalOf(std::function<void(T *)> action)
{
    WhenModal([action = std::move(action)](QWidget *modal) {
        auto *dialog = qobject_cast<T *>(modal);
        ASSERT_NE(dialog, nullptr);
        action(dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog->reject();
        }
    });
}
