/*
 * Measures captions in each edit's own label font and widens a group of edits until one shared
 * split fits the widest caption.
 */
#include "app/field_layout.h"

#include <algorithm>

#include <QFontMetrics>

#include "controls/captioned_edit.h"

int CaptionWidth(const TCaptionedEdit &edit)
{
    const QLabel *label = edit.CaptionLabel();
    return label->fontMetrics().horizontalAdvance(label->text()) + 6;
}

void FitCaptions(std::initializer_list<TCaptionedEdit *> edits)
{
    int split = 0;
    for (const TCaptionedEdit *edit : edits)
        split = std::max({split, edit->Split(), CaptionWidth(*edit)});
    for (TCaptionedEdit *edit : edits) {
        const int more = split - edit->Split();
        if (more <= 0)
            continue;
        // The width grows by what the split moves: from 80 to 100, a 200 wide control becomes 220.
        const int wider = edit->width() + more;
        edit->resize(wider, edit->height());
        edit->SetSplit(split);
        edit->setMinimumWidth(wider);
    }
}
