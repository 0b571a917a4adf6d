#pragma once
// The memo and check box under the class names the dialogs' designs use; they add nothing to
// the Qt widgets they stand for.

#include <QCheckBox>
#include <QPlainTextEdit>

class TMyMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
};

class TBoolCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};
