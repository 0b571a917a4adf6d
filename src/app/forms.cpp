#include "app/forms.h"

#include "app/mainscreen.h"
#include "app/viewpile.h"
#include "engine/card_picker.h"

namespace {
// The engine's card picker: the view-pile dialog, built at the first pick.
class VIEW_PILE_PICKER : public CARD_PICKER {
public:
    int PickCard(const CARD_LIST &cards) override
    {
        TViewPileForm *form = ViewPileForm;
        return form ? form->PickCard(cards) : -1;
    }
};
VIEW_PILE_PICKER viewPilePicker;
} // namespace

QWidget *FormsOwner()
{
    return Form1;
}

TForm1 *CreateForms()
{
    auto *main = new TForm1();
    SetCardPicker(&viewPilePicker);
    return main;
}
