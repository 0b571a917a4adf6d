#include "app/forms.h"

#include "app/about.h"
#include "app/debugunit.h"
#include "app/editobject.h"
#include "app/editsequence.h"
#include "app/mainscreen.h"
#include "app/unit2.h"
#include "app/viewpile.h"
#include "engine/card_picker.h"

TForm1 *CreateForms()
{
    auto *main = new TForm1();
    // The dialogs of games lists, tourneys, game and pile settings and preferences join here, in
    // their order, when they are built.
    EditObjectForm = new TEditObjectForm(main);
    EditSequenceForm = new TEditSequenceForm(main);
    AboutForm = new TAboutForm(main);
    ViewPileForm = new TViewPileForm(main);
    SetCardPicker(ViewPileForm);
    Form2 = new TForm2(main);
    DebugForm = new TDebugForm(main);
    return main;
}
