#pragma once
// The diagnostics window: a read-only memo showing the run's debug log, which follows the log
// as lines are added. It is shown without waiting (modeless).

#include <functional>

#include <QDialog>

#include "app/forms.h"

class QPlainTextEdit;

class TDebugForm : public QDialog {
    Q_OBJECT
public:
    // Shows the log as it stands and follows it from now on (through the log's changed
    // callback, which this form takes over until it is destroyed; a callback set before it
    // is still called).
    explicit TDebugForm(QWidget *parent = nullptr);
    ~TDebugForm() override;

    // Puts the log's lines into the memo now. Changes of the log are gathered and shown at
    // the next turn of the event loop, so a redraw that writes many lines refreshes once.
    void Refresh();

    QPlainTextEdit *Memo1;

private:
    void LogChanged();

    std::function<void()> previousChanged;
    bool refreshPending = false;
};

extern FORM_ACCESS<TDebugForm> DebugForm;
