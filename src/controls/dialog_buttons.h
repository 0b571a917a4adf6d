#pragma once
// Ready-made OK and CANCEL buttons: put in a QDialog they close it without any handler of its
// own. OK is the dialog's default button (Enter) and accepts it; CANCEL rejects it, as Escape
// does. Their modal results, in the numbering the dialogs' callers use, are 1 (OK) and 2
// (Cancel): ModalResultOf turns QDialog::exec's answer into that numbering.

#include <QPushButton>

enum MODAL_RESULT { MR_NONE = 0, MR_OK = 1, MR_CANCEL = 2 };

// Accepted gives MR_OK, anything else (Rejected, the window closed) MR_CANCEL.
MODAL_RESULT ModalResultOf(int dialogCode);

class TOKButton : public QPushButton {
    Q_OBJECT
public:
    // "OK", the default button, modal result 1.
    explicit TOKButton(QWidget *parent = nullptr);
    MODAL_RESULT ModalResult() const { return MR_OK; }
};

class TCancelButton : public QPushButton {
    Q_OBJECT
public:
    // "CANCEL", the cancel button, modal result 2.
    explicit TCancelButton(QWidget *parent = nullptr);
    MODAL_RESULT ModalResult() const { return MR_CANCEL; }
};
