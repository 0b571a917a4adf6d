#pragma once
// The Preferences dialog: the card back, the card size, how the board and the piles are drawn,
// and game play, with live previews drawn by the card drawing. The card-back buttons change
// the card backs at once; OK stores the rest and writes the settings file, any other close
// stores nothing.

#include <functional>

#include <QDialog>
#include <QImage>

#include "app/forms.h"
#include "engine/card.h"
#include "platform/canvas.h"

class QCheckBox;
class QColorDialog;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TBoolCheckBox;
class TUpDown;
struct OPTIONS;

// A fixed-size picture the dialog draws into through a canvas.
class PREVIEW_IMAGE : public QWidget {
    Q_OBJECT
public:
    PREVIEW_IMAGE(int width, int height, QWidget *parent = nullptr);
    QImage &Picture() { return picture; }
    const QImage &Picture() const { return picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture;
};

class TPreferencesForm : public QDialog {
    Q_OBJECT
public:
    explicit TPreferencesForm(QWidget *parent = nullptr);

    // Fills the controls from the settings and the card backs and shows the dialog. OK stores
    // the settings, writing the scale and chop keys when they changed, then every other
    // preference key and the two card-back keys, all in one replacement of the file.
    void EditOptions(OPTIONS &options);

    void RedrawObjectPreview();
    void RedrawCardBackPreview();
    void RedrawCardSizePreview();
    void ShowCardBackLibraryName();

    // The background colour being edited (the colour dialog's colour).
    COLOR BackgroundColor() const { return backgroundColor; }

    // The picture library the library button opens; empty when the player cancels. It starts
    // on the given file name. Tests replace it.
    std::function<QString(const QString &start)> chooseLibraryFile;

    QTabWidget *PageControl1;
    QWidget *CardBackSheet;
    PREVIEW_IMAGE *Image1;
    QPushButton *CardBackLeftButton;
    QPushButton *CardBackRightButton;
    QLabel *DLLLabel;
    QPushButton *CardBackDLLButton;
    QWidget *CardSizeSheet;
    PREVIEW_IMAGE *CardSizeImage;
    QLabel *ScaleLabel;
    QLineEdit *ScaleEdit;
    TUpDown *UpDown1;
    QCheckBox *ChopCheckBox;
    QWidget *ObjectDisplayTabSheet;
    PREVIEW_IMAGE *Image2;
    QCheckBox *ShowNameCheckBox;
    QCheckBox *ShowBoxCheckBox;
    QLabel *ObjectColorLabel;
    QComboBox *ObjectColorComboBox;
    QPushButton *BackgroundColorButton;
    QWidget *GamePlaySheet;
    TBoolCheckBox *DealGameCheckBox;
    QPushButton *Button1;
    QPushButton *Button2;
    QColorDialog *ColorDialog1;

    // OK with a "Scale %" that is no whole number: a message names the field and the dialog
    // stays open.
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void RedrawObjectClick();
    void BackgroundColorButtonClick();
    void PageControl1Change();
    void CardBackLeftButtonClick();
    void CardBackRightButtonClick();
    void CardBackDLLButtonClick();
    void ScaleEditChange();

    CARD previewCard;
    COLOR backgroundColor = 0;
    int scalePercent = 100;
};

// The program's one Preferences dialog, built at its first use.
extern FORM_ACCESS<TPreferencesForm> PreferencesForm;
