#pragma once
// The program's dialogs: each one is built the first time the program uses it, as a child of
// the main window, and then lives for the rest of the run, so that it keeps what it showed
// last. The main window itself comes first and alone, so that it shows without waiting.

#include <QPointer>

class QWidget;
class TForm1;

// Creates the main window; the dialogs come at their first use.
TForm1 *CreateForms();

// The window the dialogs belong to: the main window, or null while there is none.
QWidget *FormsOwner();

// The global name of one dialog. Reading it builds the dialog when it is not built yet and there
// is a main window; a test may point it at a dialog of its own, or at none.
template <class FORM>
class FORM_ACCESS {
public:
    FORM *get() const
    {
        if (!form)
            if (QWidget *owner = FormsOwner())
                form = new FORM(owner);
        return form.data();
    }
    operator FORM *() const { return get(); }
    FORM *operator->() const { return get(); }
    FORM &operator*() const { return *get(); }
    FORM_ACCESS &operator=(FORM *other)
    {
        form = other;
        return *this;
    }

private:
    mutable QPointer<FORM> form;
};
