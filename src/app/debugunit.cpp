/*
 * Mirrors the debug log by hooking its change callback; a change runs the callback found there
 * before, then queues a reread of the whole log.
 */
#include "app/debugunit.h"

#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/debug_log.h"

FORM_ACCESS<TDebugForm> DebugForm;

TDebugForm::TDebugForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DebugForm"));
    setWindowTitle(QStringLiteral("DebugForm"));
    resize(328, 315);
    setModal(false);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);

    previousChanged = DebugLog().changed;
    DebugLog().changed = [this] { LogChanged(); };
    Refresh();
}

TDebugForm::~TDebugForm()
{
    // The installed callback holds this form's pointer, so it must not outlive the form.
    DebugLog().changed = previousChanged;
}

void TDebugForm::LogChanged()
{
    if (previousChanged)
        previousChanged();
    if (refreshPending)
        return;
    refreshPending = true;
    // Changes made before the event loop runs share one refresh: 100 of them rebuild the text
    // once.
    QTimer::singleShot(0, this, [this] {
        refreshPending = false;
        Refresh();
    });
}

void TDebugForm::Refresh()
{
    QStringList lines;
    for (const std::string &line : DebugLog().Lines())
        lines << QString::fromLatin1(line.data(), qsizetype(line.size()));
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    // setPlainText leaves the cursor at the start; moving it brings the last line into view.
    Memo1->moveCursor(QTextCursor::End);
}
