#pragma once
// The Sequence dialog: edits one build rule (rank relation, suit relation, interval, circular)
// in place, writing it back only on OK.

#include <QDialog>

#include "app/forms.h"
#include "engine/build_rule.h"

class QComboBox;
class QLabel;
class TBoolCheckBox;
class TCaptionedIntegerEdit;
class TOKButton;
class TCancelButton;

class TEditSequenceForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditSequenceForm(QWidget *parent = nullptr);

    // Shows the dialog, centred on the screen, on the sequence. OK: the sequence is rewritten
    // and the result is true; any other close leaves it untouched and gives false. A relation
    // stored outside the lists shows no item and is kept as stored unless an item is chosen.
    bool EditSequence(BUILD_RANKSUIT &seq);

    QLabel *RankLabel;
    QComboBox *RankComboBox;
    QLabel *SuitLabel;
    QComboBox *SuitComboBox;
    TCaptionedIntegerEdit *IntervalEdit;
    TBoolCheckBox *CircularCheckBox;
    TOKButton *OKButton1;
    TCancelButton *CancelButton1;

    // OK with an "Interval" that is no whole number: a message names the field and the dialog
    // stays open.
    void accept() override;

private:
    int interval = 0;
};

// The program's one Sequence dialog, built at its first use.
extern FORM_ACCESS<TEditSequenceForm> EditSequenceForm;
