// The pile settings dialog's Display and Flags tabs: the settings every pile has.
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/editobject.h"
#include "app/editobject_fields.h"
#include "controls/item_pickers.h"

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
    lines->addWidget(LabelFor(QStringLiteral("Number Cards Visible"), NumberEdit, labels));
    lines->addWidget(new QLabel(QStringLiteral("Pyramid largest row Size"), labels));
    form->addRow(labels, NumberEdit);
    form->addRow(TopCardVisibleCheckBox);

    auto *layout = new QVBoxLayout(DisplayTabSheet);
    layout->addLayout(form);
    layout->addStretch();
    ChainTabOrder({GrowComboBox, NumberEdit, TopCardVisibleCheckBox});
    return DisplayTabSheet;
}

void TEditObjectForm::ShowDisplay()
{
    ShowItems(GrowComboBox, GrowModeNames, GROW_MODE_COUNT, editedCopy->grow);
    ShowNumber(NumberEdit, editedCopy->visibleCount);
    ShowCheck(TopCardVisibleCheckBox, editedCopy->onlyTopCardVisible);
}

void TEditObjectForm::ReadDisplay(SOLITAIRE_OBJECT &pile)
{
    pile.grow = static_cast<std::uint8_t>(GrowComboBox->Value());
    pile.visibleCount = ReadNumber(NumberEdit, QStringLiteral("Number Cards Visible"));
    pile.onlyTopCardVisible = ReadCheck(TopCardVisibleCheckBox);
}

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
    return FlagsTabSheet;
}

void TEditObjectForm::ShowFlags()
{
    ShowItems(Flag_StockComboBox, AcceptFromStockNames, ACCEPT_FROM_STOCK_COUNT, editedCopy->acceptFromStock);
}

void TEditObjectForm::ReadFlags(SOLITAIRE_OBJECT &pile)
{
    pile.acceptFromStock = static_cast<std::uint8_t>(Flag_StockComboBox->Value());
}
