/*
 * Runs the Preferences dialog from filling to saving. EditOptions() copies the settings into the
 * controls, runs the dialog modally and copies them back only after OK; accept() stands between,
 * since it alone reads the scale text into scalePercent. Previews are drawn on demand: showing the
 * dialog or changing the tab redraws the page in front, and the controls that affect a preview
 * redraw it. Each preview is painted into a stored picture, which its widget copies to the screen.
 * The card backs are not copied: the buttons act on the shared CardBacks, and OK writes what it
 * holds by then.
 */
#include "app/options_form.h"

#include <algorithm>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/number_field.h"
#include "controls/captioned_edit.h"
#include "controls/plain_controls.h"
#include "controls/updown.h"
#include "engine/options.h"
#include "engine/picture_dll.h"
#include "platform/file_names.h"
#include "platform/messages.h"
#include "platform/profile.h"

FORM_ACCESS<TPreferencesForm> PreferencesForm;

namespace {

// The longest the library button grows for a long file name; the whole name is its tool tip.
constexpr int LIBRARY_BUTTON_MAX_TEXT = 260;

template <class W>
W *Named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A library picked in the working directory is kept by its bare name, as the default one is,
// so that it is found again wherever the folder goes. The name is the file system's bytes.
std::string LibraryName(const QString &picked)
{
    // In a working directory /games, /games/backs.dll becomes backs.dll, while
    // /games/old/backs.dll keeps its whole path, because only the file's own folder is compared.
    const QFileInfo info(picked);
    if (info.absoluteDir() == QDir(QDir::currentPath()))
        return QFile::encodeName(info.fileName()).toStdString();
    return QFile::encodeName(picked).toStdString();
}

} // namespace

PREVIEW_IMAGE::PREVIEW_IMAGE(int width, int height, QWidget *parent)
    : QWidget(parent), picture(width, height, QImage::Format_RGB32)
{
    // A new QImage has undefined pixels, which would show if the widget were painted before its
    // first redraw.
    picture.fill(Qt::white);
    setFixedSize(width, height);
}

// Copies the stored picture and works nothing out, so the widget can be repainted at any time; a
// redraw method changes the picture and then calls update().
void PREVIEW_IMAGE::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

// One card serves both card previews, so each of them sets faceUp before it draws. The signals
// that redraw are connected last, after the controls have their items and front page, so building
// the dialog triggers no redraw.
TPreferencesForm::TPreferencesForm(QWidget *parent) : QDialog(parent), previewCard{RANK_2, SUIT_HEARTS, false, false}
{
    setObjectName(QStringLiteral("PreferencesForm"));
    setWindowTitle(QStringLiteral("Preferences"));
    resize(455, 388);

    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    // All four page tabs stay in sight: the dialog widens for them rather than scroll them.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideNone);

    // "Card Back"
    CardBackSheet = Named(new QWidget, "CardBackSheet");
    Image1 = Named(new PREVIEW_IMAGE(169, 177, CardBackSheet), "Image1");
    CardBackLeftButton = Named(new QPushButton(QStringLiteral("<<<<"), CardBackSheet), "CardBackLeftButton");
    CardBackRightButton = Named(new QPushButton(QStringLiteral(">>>>"), CardBackSheet), "CardBackRightButton");
    DLLLabel = Named(new QLabel(QStringLiteral("DLL:"), CardBackSheet), "DLLLabel");
    CardBackDLLButton = Named(new QPushButton(CardBackSheet), "CardBackDLLButton");
    DLLLabel->setBuddy(CardBackDLLButton);
    // Return in the dialog must mean OK. A push button in a QDialog is auto-default unless told
    // otherwise, and would take Return while it has the focus.
    for (QPushButton *b : {CardBackLeftButton, CardBackRightButton, CardBackDLLButton})
        b->setAutoDefault(false);
    {
        auto *steps = new QHBoxLayout;
        steps->addWidget(CardBackLeftButton);
        steps->addWidget(CardBackRightButton);
        steps->addStretch();
        auto *library = new QHBoxLayout;
        library->addWidget(DLLLabel);
        library->addWidget(CardBackDLLButton);
        library->addStretch();
        auto *right = new QVBoxLayout;
        right->addLayout(steps);
        right->addSpacing(16);
        right->addLayout(library);
        right->addStretch();
        auto *page = new QHBoxLayout(CardBackSheet);
        page->addWidget(Image1, 0, Qt::AlignTop);
        page->addSpacing(12);
        page->addLayout(right, 1);
    }
    PageControl1->addTab(CardBackSheet, QStringLiteral("Card Back"));

    // "Card Size"
    CardSizeSheet = Named(new QWidget, "CardSizeSheet");
    CardSizeImage = Named(new PREVIEW_IMAGE(105, 129, CardSizeSheet), "CardSizeImage");
    ScaleLabel = Named(new QLabel(QStringLiteral("Scale %"), CardSizeSheet), "ScaleLabel");
    ScaleEdit = Named(new QLineEdit(CardSizeSheet), "ScaleEdit");
    ScaleEdit->setFixedWidth(ScaleEdit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    ScaleLabel->setBuddy(ScaleEdit);
    UpDown1 = Named(new TUpDown(CardSizeSheet), "UpDown1");
    UpDown1->SetRange(MIN_SCALE_PERCENT, MAX_SCALE_PERCENT);
    UpDown1->SetAssociate(ScaleEdit);
    ChopCheckBox = Named(new QCheckBox(QStringLiteral("Chop On Scale"), CardSizeSheet), "ChopCheckBox");
    {
        auto *scale = new QHBoxLayout;
        scale->setSpacing(2);
        scale->addWidget(ScaleLabel);
        scale->addSpacing(6);
        scale->addWidget(ScaleEdit);
        scale->addWidget(UpDown1);
        scale->addStretch();
        auto *right = new QVBoxLayout;
        right->addLayout(scale);
        right->addSpacing(12);
        right->addWidget(ChopCheckBox);
        right->addStretch();
        auto *page = new QHBoxLayout(CardSizeSheet);
        page->addWidget(CardSizeImage, 0, Qt::AlignTop);
        page->addSpacing(12);
        page->addLayout(right, 1);
    }
    PageControl1->addTab(CardSizeSheet, QStringLiteral("Card Size"));

    // "Background And Object Display"
    ObjectDisplayTabSheet = Named(new QWidget, "ObjectDisplayTabSheet");
    Image2 = Named(new PREVIEW_IMAGE(161, 169, ObjectDisplayTabSheet), "Image2");
    ShowNameCheckBox = Named(new QCheckBox(QStringLiteral("Show Name"), ObjectDisplayTabSheet), "ShowNameCheckBox");
    ShowBoxCheckBox = Named(new QCheckBox(QStringLiteral("Show Box"), ObjectDisplayTabSheet), "ShowBoxCheckBox");
    ObjectColorLabel = Named(new QLabel(QStringLiteral("Object Color"), ObjectDisplayTabSheet), "ObjectColorLabel");
    ObjectColorComboBox = Named(new QComboBox(ObjectDisplayTabSheet), "ObjectColorComboBox");
    // The order is part of the settings: the index is stored as objectColor and compared with
    // OBJECT_COLOR_WHITE, so an item inserted in between would change what saved values mean.
    ObjectColorComboBox->addItems({QStringLiteral("White"), QStringLiteral("Match Background")});
    ObjectColorLabel->setBuddy(ObjectColorComboBox);
    BackgroundColorButton =
        Named(new QPushButton(QStringLiteral("Background Color"), ObjectDisplayTabSheet), "BackgroundColorButton");
    BackgroundColorButton->setAutoDefault(false);
    {
        auto *right = new QVBoxLayout;
        right->addWidget(ShowNameCheckBox);
        right->addWidget(ShowBoxCheckBox);
        right->addSpacing(12);
        right->addWidget(ObjectColorLabel);
        right->addWidget(ObjectColorComboBox, 0, Qt::AlignLeft);
        right->addSpacing(12);
        right->addWidget(BackgroundColorButton, 0, Qt::AlignLeft);
        right->addStretch();
        auto *page = new QHBoxLayout(ObjectDisplayTabSheet);
        page->addWidget(Image2, 0, Qt::AlignTop);
        page->addSpacing(12);
        page->addLayout(right, 1);
    }
    PageControl1->addTab(ObjectDisplayTabSheet, QStringLiteral("Background And Object Display"));

    // "Game Play"
    GamePlaySheet = Named(new QWidget, "GamePlaySheet");
    DealGameCheckBox =
        Named(new TBoolCheckBox(QStringLiteral("Deal Game After It Is Chosen"), GamePlaySheet), "DealGameCheckBox");
    {
        auto *page = new QVBoxLayout(GamePlaySheet);
        page->addWidget(DealGameCheckBox);
        page->addStretch();
    }
    PageControl1->addTab(GamePlaySheet, QStringLiteral("Game Play"));
    // The first opening shows this page. EditOptions() picks none, so later openings show the page
    // last in front.
    PageControl1->setCurrentWidget(GamePlaySheet);

    Button1 = Named(new QPushButton(QStringLiteral("OK"), this), "Button1");
    Button1->setDefault(true);
    Button2 = Named(new QPushButton(QStringLiteral("CANCEL"), this), "Button2");
    Button2->setAutoDefault(false);
    for (QPushButton *b : {Button1, Button2})
        b->setMinimumSize(75, 25);
    // accept() is virtual, so this connection reaches TPreferencesForm::accept() and its check of
    // the scale, although it names QDialog.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    ColorDialog1 = Named(new QColorDialog(this), "ColorDialog1");

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(buttons);

    chooseLibraryFile = [this](const QString &start) {
        // Both letter cases: a desktop's own file dialog may match patterns with case.
        return QFileDialog::getOpenFileName(this, QString(), start,
                                            QStringLiteral("Picture Files (*.DLL *.EXE *.dll *.exe)"));
    };

    // setChecked() does not emit clicked, so EditOptions() can fill the check boxes freely.
    // currentIndexChanged and textChanged also come from changes made by code, which is why it
    // blocks those two controls.
    connect(ShowNameCheckBox, &QCheckBox::clicked, this, &TPreferencesForm::RedrawObjectClick);
    connect(ShowBoxCheckBox, &QCheckBox::clicked, this, &TPreferencesForm::RedrawObjectClick);
    connect(ObjectColorComboBox, &QComboBox::currentIndexChanged, this, &TPreferencesForm::RedrawObjectClick);
    connect(BackgroundColorButton, &QPushButton::clicked, this, &TPreferencesForm::BackgroundColorButtonClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TPreferencesForm::PageControl1Change);
    connect(CardBackLeftButton, &QPushButton::clicked, this, &TPreferencesForm::CardBackLeftButtonClick);
    connect(CardBackRightButton, &QPushButton::clicked, this, &TPreferencesForm::CardBackRightButtonClick);
    connect(CardBackDLLButton, &QPushButton::clicked, this, &TPreferencesForm::CardBackDLLButtonClick);
    connect(ScaleEdit, &QLineEdit::textChanged, this, &TPreferencesForm::ScaleEditChange);
    connect(ChopCheckBox, &QCheckBox::clicked, this, &TPreferencesForm::ScaleEditChange);
    // A step of the up-down rewrites the scale text, which redraws the preview.
}

// Until OK the edits live in the controls and in backgroundColor, so any other close returns with
// options untouched. The form is reused, so the settings are filled in anew on each call,
// replacing what a cancelled visit left.
void TPreferencesForm::EditOptions(OPTIONS &options)
{
    {
        // Filling draws nothing: showing the dialog draws the page in front.
        const QSignalBlocker blockColor(ObjectColorComboBox), blockScale(ScaleEdit);
        ShowNameCheckBox->setChecked(options.showName);
        ShowBoxCheckBox->setChecked(options.showBox);
        // A colour setting outside the list shows no item and is kept unless one is chosen.
        ObjectColorComboBox->setCurrentIndex(
            options.objectColor >= 0 && options.objectColor < ObjectColorComboBox->count() ? options.objectColor : -1);
        backgroundColor = options.backgroundColor;
        ColorDialog1->setCurrentColor(ToQColor(backgroundColor));
        ScaleEdit->setText(QString::number(options.scalePercent));
        UpDown1->SetPosition(options.scalePercent);
        ChopCheckBox->setChecked(options.chopOnScale);
        ShowCardBackLibraryName();
        DealGameCheckBox->setChecked(options.dealWhenLoaded);
    }

    if (exec() != QDialog::Accepted)
        return;

    options.showName = ShowNameCheckBox->isChecked();
    options.showBox = ShowBoxCheckBox->isChecked();
    if (ObjectColorComboBox->currentIndex() >= 0)
        options.objectColor = ObjectColorComboBox->currentIndex();
    options.backgroundColor = backgroundColor;
    PROFILE profile = SettingsFile();
    // SetScale() and SetChop() are given the profile too, so the batch opens before them and
    // closes after the card backs are saved; failures are reported once the commit has been tried.
    profile.BeginWrites();
    // OK reaches this line only through accept(), which has just set scalePercent from the field.
    options.SetScale(scalePercent, profile);
    options.SetChop(ChopCheckBox->isChecked(), profile);
    options.dealWhenLoaded = DealGameCheckBox->isChecked();
    options.Save(profile);
    CardBacks.SaveSettings(profile, "OPTIONS", "CARDBACK");
    profile.CommitWrites();
    profile.ReportFailedWrites();
}

// On a refusal exec() keeps running and scalePercent keeps its value. If another page was in
// front, ReadNumberField() has brought Card Size forward, which runs PageControl1Change(); the
// preview still keeps its picture, since the same text is no number there either.
void TPreferencesForm::accept()
{
    if (!ReadNumberField(*ScaleEdit, QStringLiteral("Scale %"), scalePercent))
        return;
    QDialog::accept();
}

// currentChanged is not emitted when the dialog reopens on the page it closed with, so the page in
// front is drawn here from the newly filled controls.
void TPreferencesForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    PageControl1Change();
}

void TPreferencesForm::RedrawObjectPreview()
{
    QImage &picture = Image2->Picture();
    {
        // The inner block ends the canvas before update() asks for the picture to be shown.
        CANVAS canvas(picture);
        canvas.SetBrushColor(backgroundColor);
        canvas.FillRect(0, 0, picture.width(), picture.height());
        // Otherwise the brush keeps the background colour, so Match Background, and an index of -1
        // too, fill the box with it.
        if (ObjectColorComboBox->currentIndex() == OBJECT_COLOR_WHITE)
            canvas.SetBrushColor(COLOR_WHITE_RGB);
        // A clear pen drops only the outline: the rectangle is still filled, so a white object
        // stays visible on a coloured background with Show Box off.
        canvas.SetPenStyle(ShowBoxCheckBox->isChecked() ? PEN_SOLID : PEN_CLEAR);
        canvas.Rectangle(10, 10, 81, 106);
        if (ShowNameCheckBox->isChecked())
            canvas.TextOut(12, 15, "Object");
    }
    Image2->update();
}

// Shows the back of the card at scale 1.0 whatever the scale field says. The draw scale is static
// in CARD, so each card preview sets it before drawing rather than rely on the last value.
void TPreferencesForm::RedrawCardBackPreview()
{
    QImage &picture = Image1->Picture();
    {
        CANVAS canvas(picture);
        canvas.SetBrushColor(backgroundColor);
        canvas.FillRect(0, 0, picture.width(), picture.height());
        previewCard.faceUp = false;
        CARD::SetDrawScale(1.0f, false);
        previewCard.Draw(canvas, 10, 10);
    }
    Image1->update();
}

void TPreferencesForm::RedrawCardSizePreview()
{
    // While the text is no number (typing under way) the preview keeps its last picture.
    int percent = 0;
    if (!TextToInt(ScaleEdit->text(), percent))
        return;
    percent = HeldScalePercent(percent); // the scale OK stores
    QImage &picture = CardSizeImage->Picture();
    {
        CANVAS canvas(picture);
        canvas.SetBrushColor(backgroundColor);
        canvas.FillRect(0, 0, picture.width(), picture.height());
        // A held percent of 50 gives a factor of 0.5. The second argument is the opposite of the
        // check box: true when Chop On Scale is off.
        CARD::SetDrawScale(static_cast<float>(percent * 0.01), !ChopCheckBox->isChecked());
        previewCard.faceUp = true;
        previewCard.Draw(canvas, 10, 10);
    }
    CardSizeImage->update();
}

void TPreferencesForm::ShowCardBackLibraryName()
{
    const QString name = ShownFileName(CardBacks.fileName);
    CardBackDLLButton->setText(
        CardBackDLLButton->fontMetrics().elidedText(name, Qt::ElideMiddle, LIBRARY_BUTTON_MAX_TEXT));
    CardBackDLLButton->setToolTip(name);
}

void TPreferencesForm::RedrawObjectClick()
{
    RedrawObjectPreview();
}

void TPreferencesForm::BackgroundColorButtonClick()
{
    // The colour dialog is kept between uses, so a colour picked and then cancelled earlier would
    // otherwise still be current.
    ColorDialog1->setCurrentColor(ToQColor(backgroundColor));
    if (ColorDialog1->exec() != QDialog::Accepted)
        return;
    backgroundColor = FromQColor(ColorDialog1->selectedColor());
    // Only the page in front needs redrawing: the other previews use backgroundColor too, and get
    // it when their tab is chosen.
    RedrawObjectPreview();
}

// The one place that matches a page to its preview, used by both the tab widget and showEvent().
// Game Play has no preview and falls through.
void TPreferencesForm::PageControl1Change()
{
    QWidget *page = PageControl1->currentWidget();
    if (page == CardBackSheet)
        RedrawCardBackPreview();
    else if (page == ObjectDisplayTabSheet)
        RedrawObjectPreview();
    else if (page == CardSizeSheet)
        RedrawCardSizePreview();
}

void TPreferencesForm::CardBackLeftButtonClick()
{
    if (CardBacks.Previous())
        RedrawCardBackPreview();
}

void TPreferencesForm::CardBackRightButtonClick()
{
    if (CardBacks.Next())
        RedrawCardBackPreview();
}

void TPreferencesForm::CardBackDLLButtonClick()
{
    // The file dialog opens on the library in force, wherever it was found.
    QString start = CardBacks.LoadedPath();
    if (start.isEmpty())
        start = ShownFileName(CardBacks.fileName);
    // An empty std::function throws when called, so a missing chooser counts as a cancelled
    // choice.
    const QString picked = chooseLibraryFile ? chooseLibraryFile(start) : QString();
    if (picked.isEmpty())
        return;
    // The new library replaces the old one only when it loads and holds a card back; else the
    // player hears of it and the backs in force stay.
    const std::string name = LibraryName(picked);
    PICTURE_DLL candidate;
    if (!candidate.Load(name, 0)) {
        ShowMessage(FileNameForMessage(name), "Can't Load Card Backs");
        return;
    }
    CardBacks = std::move(candidate);
    // The preview and the button text both come from CardBacks, so they are refreshed after the
    // move.
    RedrawCardBackPreview();
    ShowCardBackLibraryName();
}

// Also runs when Chop On Scale is clicked, since both settings shape the same preview. An emptied
// field keeps the last picture.
void TPreferencesForm::ScaleEditChange()
{
    if (!ScaleEdit->text().isEmpty())
        RedrawCardSizePreview();
}
