/*
 * Builds the main window first and passes it to each later form's constructor, keeping those forms
 * in globals for the rest of the program.
 */
#include "app/forms.h"

#include "app/about.h"
#include "app/choosegame.h"
#include "app/debugunit.h"
#include "app/editgame.h"
#include "app/editobject.h"
#include "app/editsequence.h"
#include "app/edittourney.h"
#include "app/highscore.h"
#include "app/mainscreen.h"
#include "app/options_form.h"
#include "app/unit2.h"
#include "app/viewpile.h"
#include "engine/card_picker.h"

TForm1 *CreateForms()
{
    auto *main = new TForm1();
    ChooseGameForm = new TChooseGameForm(main);
    EditGameForm = new TEditGameForm(main);
    EditObjectForm = new TEditObjectForm(main);
    EditSequenceForm = new TEditSequenceForm(main);
    EditTourneyForm = new TEditTourneyForm(main);
    HighScoreForm = new THighScoreForm(main);
    AboutForm = new TAboutForm(main);
    PreferencesForm = new TPreferencesForm(main);
    ViewPileForm = new TViewPileForm(main);
    // The picker is the form assigned just above, so this call must stay after it and before any
    // card is picked.
    SetCardPicker(ViewPileForm);
    Form2 = new TForm2(main);
    DebugForm = new TDebugForm(main);
    return main;
}
