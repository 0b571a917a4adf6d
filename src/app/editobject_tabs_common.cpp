// The pile settings dialog's Display and Flags tabs: the settings every pile has.
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/editobject.h"
#include "app/editobject_fields.h"
#include "controls/item_pickers.h"

// Creates the tab's controls, lays them out in a form, then fills displayFields with one binding
// for each control, tying it to a member of SOLITAIRE_OBJECT. A further setting here needs all of
// these: a control, a row, a place in the tab order and a binding.
QWidget *TEditObjectForm::BuildDisplayTab()
{
    DisplayTabSheet = Named<QWidget>("DisplayTabSheet");
    GrowComboBox = DropDownList("GrowComboBox");
    NumberEdit = NumberField("NumberEdit");
    TopCardVisibleCheckBox = Named<QCheckBox>("TopCardVisibleCheckBox", QStringLiteral("Only Top Card Visible"));

    auto *form = NewFormLayout();
    form->addRow(LabelFor(QStringLiteral("Grow"), GrowComboBox, DisplayTabSheet), GrowComboBox);
    // One field, two meanings: the cards a fan shows, the bottom row of a pyramid.
    auto *labels = new QWidget(DisplayTabSheet);
    auto *lines = new QVBoxLayout(labels);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    // Kept in a variable because the binding of NumberEdit below takes this label too; the pyramid
    // caption under it is display only.
    QLabel *visibleLabel = LabelFor(QStringLiteral("Number Cards Visible"), NumberEdit, labels);
    lines->addWidget(visibleLabel);
    lines->addWidget(new QLabel(QStringLiteral("Pyramid largest row Size"), labels));
    // The widget with both captions takes the label place of the row, so the two lines stand
    // beside the one edit.
    form->addRow(labels, NumberEdit);
    form->addRow(TopCardVisibleCheckBox);

    auto *layout = new QVBoxLayout(DisplayTabSheet);
    layout->addLayout(form);
    layout->addStretch();
    ChainTabOrder({GrowComboBox, NumberEdit, TopCardVisibleCheckBox});

    displayFields = {
        Bind(GrowComboBox, GrowModeNames, GROW_MODE_COUNT, Member(&SOLITAIRE_OBJECT::grow)),
        Bind(NumberEdit, visibleLabel, Member(&SOLITAIRE_OBJECT::visibleCount)),
        Bind(TopCardVisibleCheckBox, Member(&SOLITAIRE_OBJECT::onlyTopCardVisible)),
    };
    return DisplayTabSheet;
}

// Same steps as the Display tab, but with a single control there is no tab order to chain.
QWidget *TEditObjectForm::BuildFlagsTab()
{
    FlagsTabSheet = Named<QWidget>("FlagsTabSheet");
    Flag_StockComboBox = DropDownList("Flag_StockComboBox");

    auto *form = NewFormLayout();
    form->addRow(LabelFor(QStringLiteral("Accept From Stock:"), Flag_StockComboBox, FlagsTabSheet),
                 Flag_StockComboBox);
    auto *layout = new QVBoxLayout(FlagsTabSheet);
    layout->addLayout(form);
    layout->addStretch();

    // The name table and its count go in together, and the choice is tied to acceptFromStock.
    flagsFields = {
        Bind(Flag_StockComboBox, AcceptFromStockNames, ACCEPT_FROM_STOCK_COUNT,
             Member(&SOLITAIRE_OBJECT::acceptFromStock)),
    };
    return FlagsTabSheet;
}
