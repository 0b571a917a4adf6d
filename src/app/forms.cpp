#include "app/forms.h"

#include "app/about.h"
#include "app/choosegame.h"
#include "app/debugunit.h"
#include "app/edittourney.h"
#include "app/highscore.h"
#include "app/mainscreen.h"
#include "app/unit2.h"
#include "app/viewpile.h"
#include "engine/card_picker.h"

TForm1 *CreateForms()
{
    auto *main = new TForm1();
    ChooseGameForm = new TChooseGameForm(main);
    // The game, pile and sequence settings dialogs join here, in their order, when they are built.
    EditTourneyForm = new TEditTourneyForm(main);
    HighScoreForm = new THighScoreForm(main);
    // The preferences dialog joins after the About box when it is built.
    AboutForm = new TAboutForm(main);
    ViewPileForm = new TViewPileForm(main);
    SetCardPicker(ViewPileForm);
    Form2 = new TForm2(main);
    DebugForm = new TDebugForm(main);
    return main;
}
