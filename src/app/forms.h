#pragma once
// The program's forms: created once at start-up in their fixed order, alive for the whole run.

class TForm1;

// Creates every form, the main window first; the main window owns the others.
TForm1 *CreateForms();
