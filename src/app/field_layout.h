#pragma once
// Fitting captioned edits to the font in use: the designed splits leave room for the captions
// in the small font the dialogs were laid out in; with a larger desktop font a caption would
// be cut off, so the split moves right (and the control widens by as much) to show it whole.

#include <initializer_list>

class TCaptionedEdit;

// The width a caption needs in the control's font, with a small gap before the field.
int CaptionWidth(const TCaptionedEdit &edit);

// Every edit gets the same split, the largest of their designed splits and caption widths,
// so that fields placed one under the other line up.
void FitCaptions(std::initializer_list<TCaptionedEdit *> edits);
