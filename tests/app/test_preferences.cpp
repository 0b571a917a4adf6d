/*
 * Drives the preferences dialog through its own controls and checks what it shows, what it stores
 * in an options record and what it writes to the settings file. A test hands an action to the
 * fixture's Edit, which arranges for it to run once the dialog is up and then opens the dialog;
 * the action has to end by closing it. What the widgets show is read inside the action, often into
 * locals captured by reference, while options, file and messages are mostly checked after Edit
 * returns. The form lives as long as the fixture, so a test can open it several times, and what
 * one round leaves in the options, the file or the global CardBacks is still there in the next.
 */
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/options_form.h"
#include "controls/plain_controls.h"
#include "controls/updown.h"
#include "engine/options.h"
#include "engine/picture_dll.h"
#include "full_disk.h"
#include "modal.h"
#include "picture_env.h"
#include "platform/messages.h"
#include "platform/profile.h"

namespace {

TPreferencesForm &Form(QWidget *modal)
{
    auto *form = qobject_cast<TPreferencesForm *>(modal);
    EXPECT_NE(form, nullptr);
    return *form;
}

// The preferences as a fresh start has them: the default library with its second back, the
// settings record's defaults, no settings file.
struct Preferences : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the environment is there before
    // the form is made and outlives it.
    PICTURE_ENV env;
    RECORDING_MESSAGE_SINK messages;
    // Copied from the global record when the fixture is built, before SetUp runs, and put back by
    // TearDown so that one test's changes to it do not reach the next.
    OPTIONS saved = Options;
    // The record handed to the dialog. A test may change it before Edit to choose what the dialog
    // opens with, and reads it afterwards to see what was stored.
    OPTIONS options;
    TPreferencesForm form;

    void SetUp() override
    {
        LoadCardBacksAtStartUp(CardBacks, SettingsFile());
        ASSERT_TRUE(CardBacks.IsLoaded());
        // Tests select index 2 and step from 1 to 2, which takes at least three backs.
        ASSERT_GE(CardBacks.bitmapCount, 3);
        // A test that expects a file to be picked replaces this hook. Left in place, it makes an
        // unexpected request fail the test, and the null string it returns stands for a dialog
        // closed without a choice.
        form.chooseLibraryFile = [](const QString &) {
            ADD_FAILURE() << "no file dialog expected";
            return QString();
        };
    }
    void TearDown() override { Options = saved; }

    void Edit(std::function<void(TPreferencesForm &)> action)
    {
        // The action is registered before the dialog opens, because EditOptions does not come back
        // until the dialog is closed. It is captured by value, so the callback has its own copy.
        WhenModal([action](QWidget *modal) { action(Form(modal)); });
        form.EditOptions(options);
    }
    static bool SettingsFileExists() { return QFile::exists(SETTINGS_FILE_NAME); }
    static std::string Stored(const char *section, const char *key)
    {
        // Reads the settings anew on each call, so it sees what the last OK wrote. The marker text
        // tells a key that is missing from one that is stored empty.
        return SettingsFile().GetString(section, key, "<absent>");
    }
    // The settings file's lines, in order.
    static QStringList SettingsLines()
    {
        QFile f(SETTINGS_FILE_NAME);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Latin-1 turns each byte into one character, so no line is altered by decoding. Blank
        // lines are dropped, but a carriage return at the end of a line would stay, which is why a
        // caller trims.
        return QString::fromLatin1(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    static QImage Part(const QImage &picture, int x, int y, int w, int h)
    {
        // QImage comparison also compares the format, so both sides of a comparison have to be in
        // the same one before equal pixels count as equal.
        return picture.copy(x, y, w, h).convertToFormat(QImage::Format_RGB32);
    }
};

QRgb Rgb(COLOR color)
{
    // Gives the opaque 32-bit form that QImage::pixel() returns for an RGB32 picture, so the two
    // can be compared directly.
    return ToQColor(color).rgb();
}

} // namespace

TEST_F(Preferences, AsDesignedWithGamePlayInFrontAtFirst)
{
    // These checks need no open dialog: they read the form as its constructor leaves it.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Preferences"));
    EXPECT_EQ(form.size(), QSize(455, 388));
    QStringList pages;
    for (int i = 0; i < form.PageControl1->count(); ++i)
        pages << form.PageControl1->tabText(i);
    EXPECT_EQ(pages, (QStringList{"Card Back", "Card Size", "Background And Object Display", "Game Play"}));
    EXPECT_EQ(form.PageControl1->widget(0), form.CardBackSheet);
    EXPECT_EQ(form.PageControl1->widget(1), form.CardSizeSheet);
    EXPECT_EQ(form.PageControl1->widget(2), form.ObjectDisplayTabSheet);
    EXPECT_EQ(form.PageControl1->widget(3), form.GamePlaySheet);
    EXPECT_EQ(form.Image1->Picture().size(), QSize(169, 177));
    EXPECT_EQ(form.CardSizeImage->Picture().size(), QSize(105, 129));
    EXPECT_EQ(form.Image2->Picture().size(), QSize(161, 169));
    // Looking a control up by object name checks that name as well as the caption; a renamed
    // control gives a null pointer here.
    EXPECT_EQ(form.findChild<QPushButton *>("CardBackLeftButton")->text(), QStringLiteral("<<<<"));
    EXPECT_EQ(form.findChild<QPushButton *>("CardBackRightButton")->text(), QStringLiteral(">>>>"));
    EXPECT_EQ(form.findChild<QCheckBox *>("ChopCheckBox")->text(), QStringLiteral("Chop On Scale"));
    EXPECT_EQ(form.findChild<QCheckBox *>("ShowNameCheckBox")->text(), QStringLiteral("Show Name"));
    EXPECT_EQ(form.findChild<QCheckBox *>("ShowBoxCheckBox")->text(), QStringLiteral("Show Box"));
    EXPECT_EQ(form.findChild<QPushButton *>("BackgroundColorButton")->text(), QStringLiteral("Background Color"));
    EXPECT_EQ(form.findChild<TBoolCheckBox *>("DealGameCheckBox")->text(), QStringLiteral("Deal Game After It Is Chosen"));
    ASSERT_EQ(form.ObjectColorComboBox->count(), 2);
    EXPECT_EQ(form.ObjectColorComboBox->itemText(0), QStringLiteral("White"));
    EXPECT_EQ(form.ObjectColorComboBox->itemText(1), QStringLiteral("Match Background"));
    EXPECT_EQ(form.findChild<TUpDown *>("UpDown1"), form.UpDown1);
    EXPECT_EQ(form.UpDown1->Min(), 1);
    EXPECT_EQ(form.UpDown1->Max(), 200);
    EXPECT_EQ(form.Button1->text(), QStringLiteral("OK"));
    EXPECT_EQ(form.Button2->text(), QStringLiteral("CANCEL"));
    EXPECT_TRUE(form.Button1->isDefault());

    QWidget *front = nullptr;
    QString library;
    Edit([&](TPreferencesForm &f) {
        front = f.PageControl1->currentWidget();
        library = f.CardBackDLLButton->text();
        // The page is changed and the dialog then cancelled, so the second opening shows that the
        // page is remembered even when the options are not stored.
        f.PageControl1->setCurrentWidget(f.CardSizeSheet);
        f.Button2->click();
    });
    EXPECT_EQ(front, form.GamePlaySheet);
    EXPECT_EQ(library, QStringLiteral("cardback.dll"));
    // Afterwards the page last shown is in front.
    Edit([&](TPreferencesForm &f) {
        front = f.PageControl1->currentWidget();
        f.Button2->click();
    });
    EXPECT_EQ(front, form.CardSizeSheet);
}

TEST_F(Preferences, OKWithoutChangesWritesEveryKeyButScaleChopAndLeftButton)
{
    // The list has only items 0 and 1, so 2 selects nothing and the box shows an empty text. OK
    // then has to leave the 2 alone instead of storing the missing selection.
    options.objectColor = 2; // a value outside the list is kept as stored
    options.objectSize = 7;
    QString scaleShown, colorShown;
    Edit([&](TPreferencesForm &f) {
        scaleShown = f.ScaleEdit->text();
        colorShown = f.ObjectColorComboBox->currentText();
        f.Button1->click();
    });
    EXPECT_EQ(scaleShown, QStringLiteral("100"));
    EXPECT_EQ(colorShown, QString());
    EXPECT_TRUE(messages.messages.empty());

    // Made after the dialog has closed, so it reflects what OK wrote.
    const PROFILE ini = SettingsFile();
    const struct {
        // The expected texts are the record's defaults, apart from SIZE and COLOR, which carry the
        // 7 and the 2 set above. Flags are written as 1 or 0.
        const char *section, *key, *value;
    } written[] = {{"OPTIONS", "BACKGROUND.RED", "0"},    {"OPTIONS", "BACKGROUND.GREEN", "0"},
                   {"OPTIONS", "BACKGROUND.BLUE", "128"}, {"OBJECT.DRAW", "NAME", "1"},
                   {"OBJECT.DRAW", "BOX", "1"},           {"OBJECT.DRAW", "SIZE", "7"},
                   {"OBJECT.DRAW", "COLOR", "2"},         {"GAMEPLAY", "DEALWHENLOADED", "1"},
                   {"OPTIONS", "CARDBACK.FILENAME", "cardback.dll"}};
    for (const auto &w : written) {
        SCOPED_TRACE(w.key);
        EXPECT_EQ(Stored(w.section, w.key), w.value);
    }
    EXPECT_EQ(Stored("OPTIONS", "CARDBACK.BITMAP"), CardBacks.bitmapName.ProfileText());
    // HasKey is asked instead of comparing values, since a key written with its default value
    // would otherwise look the same as one left out.
    for (const char *key : {"SCALE", "CHOP"})
        EXPECT_FALSE(ini.HasKey("SCREEN", key)) << key;
    EXPECT_FALSE(ini.HasKey("OPTIONS", "LEFTBUTTON.SELECT"));
    EXPECT_EQ(options.objectColor, 2);

    // The next start reads the same back again.
    PICTURE_DLL again;
    // A second library object goes through the start-up path with the written file, which shows
    // that the stored name leads back to the same back.
    LoadCardBacksAtStartUp(again, ini);
    EXPECT_EQ(again.index, CardBacks.index);
}

TEST_F(Preferences, OKStoresEveryChangeAndWritesScaleAndChopFirst)
{
    Edit([](TPreferencesForm &f) {
        f.ShowNameCheckBox->setChecked(false);
        f.ShowBoxCheckBox->setChecked(false);
        f.ObjectColorComboBox->setCurrentIndex(1);
        f.ScaleEdit->setText(QStringLiteral("150"));
        f.ChopCheckBox->setChecked(true);
        f.DealGameCheckBox->setChecked(false);
        f.Button1->click();
    });
    EXPECT_FALSE(options.showName);
    EXPECT_FALSE(options.showBox);
    EXPECT_EQ(options.objectColor, OBJECT_COLOR_MATCH_BACKGROUND);
    EXPECT_EQ(options.scalePercent, 150);
    // The percentage and the factor are two fields of the record and have to change together: 150
    // gives 1.5.
    EXPECT_FLOAT_EQ(options.scale, 1.5f);
    EXPECT_TRUE(options.chopOnScale);
    EXPECT_FALSE(options.dealWhenLoaded);
    EXPECT_EQ(Stored("SCREEN", "SCALE"), "150");
    EXPECT_EQ(Stored("SCREEN", "CHOP"), "1");
    EXPECT_EQ(Stored("OBJECT.DRAW", "NAME"), "0");
    EXPECT_EQ(Stored("OBJECT.DRAW", "COLOR"), "1");
    EXPECT_EQ(Stored("GAMEPLAY", "DEALWHENLOADED"), "0");
    const QStringList lines = SettingsLines();
    ASSERT_FALSE(lines.isEmpty());
    // No settings file exists before this OK, so the section at the top of the file is the one
    // that was written first.
    EXPECT_EQ(lines.front().trimmed(), QStringLiteral("[SCREEN]"));
}

TEST_F(Preferences, EveryCloseButOKStoresAndWritesNothing)
{
    // Each entry is one way out of the dialog without OK. They share one options record, which
    // works because no round may change it: each starts from the defaults that the round before
    // was checked to have kept.
    const struct {
        const char *how;
        std::function<void(TPreferencesForm &)> close;
    } cases[] = {
        {"CANCEL", [](TPreferencesForm &f) { f.Button2->click(); }},
        {"Escape", [](TPreferencesForm &f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"window closed", [](TPreferencesForm &f) { f.close(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        Edit([&](TPreferencesForm &f) {
            f.ShowNameCheckBox->setChecked(false);
            f.ObjectColorComboBox->setCurrentIndex(1);
            f.ScaleEdit->setText(QStringLiteral("50"));
            f.ChopCheckBox->setChecked(true);
            f.DealGameCheckBox->setChecked(false);
            c.close(f);
        });
        EXPECT_TRUE(options.showName);
        EXPECT_EQ(options.objectColor, OBJECT_COLOR_WHITE);
        EXPECT_EQ(options.scalePercent, 100);
        EXPECT_FALSE(options.chopOnScale);
        EXPECT_TRUE(options.dealWhenLoaded);
        // Checks that no file was created at all, which is stronger than finding the old values in
        // it.
        EXPECT_FALSE(SettingsFileExists());
    }
}

TEST_F(Preferences, TheBackgroundColourComesFromTheColourDialog)
{
    const COLOR green = MakeColor(0, 128, 0);
    QRgb previewed = 0;
    Edit([&](TPreferencesForm &f) {
        // Cancelled first: nothing changes.
        WhenModal([](QWidget *modal) {
            auto *dialog = qobject_cast<QColorDialog *>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->setCurrentColor(Qt::red);
            dialog->reject();
        });
        f.BackgroundColorButton->click();
        EXPECT_EQ(f.BackgroundColor(), MakeColor(0, 0, 128));
        WhenModal([](QWidget *modal) {
            auto *dialog = qobject_cast<QColorDialog *>(modal);
            ASSERT_NE(dialog, nullptr);
            // The dialog opens on the colour in force, which is still the default blue because the
            // red chosen before was rejected.
            EXPECT_EQ(dialog->currentColor(), QColor(0, 0, 128));
            dialog->setCurrentColor(QColor(0, 128, 0));
            dialog->accept();
        });
        f.BackgroundColorButton->click();
        // Point (2, 2) lies outside the sample object, so it shows plain background. It is read
        // before OK, which proves that the preview is repainted as soon as a colour is accepted.
        previewed = f.Image2->Picture().pixel(2, 2);
        f.Button1->click();
    });
    EXPECT_EQ(previewed, Rgb(green));
    EXPECT_EQ(options.backgroundColor, green);
    EXPECT_EQ(Stored("OPTIONS", "BACKGROUND.GREEN"), "128");
    EXPECT_EQ(Stored("OPTIONS", "BACKGROUND.BLUE"), "0");
}

TEST_F(Preferences, TheObjectPreviewShowsFillBoxAndName)
{
    options.backgroundColor = MakeColor(0, 100, 0);
    const QRgb background = Rgb(options.backgroundColor), white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    // The colour doubles as the index in the list. Without a box the outline point takes the fill
    // colour, so in the third case (10, 50) is white, and in the last one it cannot be told from
    // the background.
    const struct {
        int color;
        bool box, name;
        QRgb inside, outline;
    } cases[] = {
        {OBJECT_COLOR_WHITE, true, false, white, black},
        {OBJECT_COLOR_MATCH_BACKGROUND, true, false, background, black},
        {OBJECT_COLOR_WHITE, false, false, white, white},
        {OBJECT_COLOR_MATCH_BACKGROUND, false, true, background, background},
    };
    Edit([&](TPreferencesForm &f) {
        f.PageControl1->setCurrentWidget(f.ObjectDisplayTabSheet);
        for (const auto &c : cases) {
            SCOPED_TRACE(::testing::Message() << c.color << c.box << c.name);
            f.ObjectColorComboBox->setCurrentIndex(c.color);
            // click() flips the state, so it is called only when the state differs from the wanted
            // one. It is used instead of setChecked() because it also emits clicked(), as a user's
            // click does.
            if (f.ShowBoxCheckBox->isChecked() != c.box)
                f.ShowBoxCheckBox->click();
            if (f.ShowNameCheckBox->isChecked() != c.name)
                f.ShowNameCheckBox->click();
            const QImage &p = f.Image2->Picture();
            EXPECT_EQ(p.pixel(5, 5), background);
            EXPECT_EQ(p.pixel(100, 150), background);
            EXPECT_EQ(p.pixel(45, 90), c.inside);
            EXPECT_EQ(p.pixel(10, 50), c.outline);  // the left edge of the box
            // Its bottom edge; without an outline the fill stops a pixel short of it.
            EXPECT_EQ(p.pixel(45, 105), c.box ? black : background);
            EXPECT_EQ(p.pixel(81, 50), background); // right of the box
            // The name is written in black near the top-left corner.
            bool dark = false;
            // The scan starts at x = 12, inside the box's left edge at x = 10, so the black
            // outline of the first two cases is not taken for text.
            for (int y = 15; y < 30; ++y)
                for (int x = 12; x < 50; ++x)
                    dark = dark || p.pixel(x, y) == black;
            EXPECT_EQ(dark, c.name);
        }
        f.Button2->click();
    });
}

TEST_F(Preferences, TheSizePreviewStretchesOrChops)
{
    const QImage face = PICTURE_ENV::Face(CARD{RANK_2, SUIT_HEARTS, true, false});
    ASSERT_EQ(face.size(), QSize(CARD_WIDTH, CARD_HEIGHT));
    Edit([&](TPreferencesForm &f) {
        f.PageControl1->setCurrentWidget(f.CardSizeSheet);
        // A reference to the control's own picture, so the checks below see each redraw without
        // fetching it again.
        const QImage &p = f.CardSizeImage->Picture();
        // At 100 % the face, whole, at (10, 10).
        EXPECT_EQ(Part(p, 10, 10, CARD_WIDTH, CARD_HEIGHT), face);
        EXPECT_EQ(p.pixel(9, 9), Rgb(options.backgroundColor));

        f.ScaleEdit->setText(QStringLiteral("150"));
        // Stretched to 106 x 144, as the board draws a card at 150 %.
        QImage expected(p.size(), QImage::Format_RGB32);
        {
            // The block ends the canvas before the image is compared. The card would reach to 116
            // x 154 while the picture is 105 x 129, so the expected image is drawn at the
            // picture's size and is cut off in the same way.
            CANVAS canvas(expected);
            canvas.SetBrushColor(options.backgroundColor);
            canvas.FillRect(0, 0, expected.width(), expected.height());
            canvas.StretchDraw(10, 10, 10 + 106, 10 + 144, face);
        }
        EXPECT_EQ(p, expected);
        // Guards against a preview that ignores the scale, which would pass as stretched only if
        // the face still stood there unscaled.
        EXPECT_NE(Part(p, 10, 10, CARD_WIDTH, CARD_HEIGHT), face);
        f.ChopCheckBox->click();
        // Chopped: the picture at its own size, nothing scaled.
        EXPECT_EQ(Part(p, 10, 10, CARD_WIDTH, CARD_HEIGHT), face);

        f.ScaleEdit->setText(QStringLiteral("50"));
        // Chopping is still switched on, so at 50 % the top-left 35 x 48 pixels of the unscaled
        // face are shown, and the point 36 pixels in from the card's left edge is already
        // background.
        EXPECT_EQ(Part(p, 10, 10, 35, 48), Part(face, 0, 0, 35, 48));
        EXPECT_EQ(p.pixel(10 + 36, 10 + 10), Rgb(options.backgroundColor));
        f.Button2->click();
    });
}

TEST_F(Preferences, WhileTheScaleIsNoNumberThePreviewKeepsItsPictureAndNothingIsSaid)
{
    Edit([&](TPreferencesForm &f) {
        f.PageControl1->setCurrentWidget(f.CardSizeSheet);
        const QImage &p = f.CardSizeImage->Picture();
        f.ScaleEdit->setText(QStringLiteral("50"));
        // Has to be a copy, because p follows the live picture and would otherwise be compared
        // with itself.
        const QImage at50 = p.copy();
        for (const char *typing : {"", "-", "5x", "x"}) {
            SCOPED_TRACE(typing);
            f.ScaleEdit->setText(QString::fromLatin1(typing));
            EXPECT_EQ(p, at50);
        }
        f.ScaleEdit->setText(QStringLiteral("100"));
        // Shows that the preview was only holding its picture: the next valid number draws again.
        EXPECT_NE(p, at50);
        f.Button2->click();
    });
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Preferences, AScaleThatIsNoNumberOnOKKeepsTheDialogOpenAndStoresNothing)
{
    for (const char *text : {"abc", "", "-", "12%"}) {
        SCOPED_TRACE(text);
        // Made anew in each round, so the count of one below covers just this text.
        RECORDING_MESSAGE_SINK said;
        bool stayedOpen = false;
        Edit([&](TPreferencesForm &f) {
            f.ShowNameCheckBox->setChecked(false);
            f.ScaleEdit->setText(QString::fromLatin1(text));
            f.Button1->click();
            stayedOpen = f.isVisible();
            // After a refused OK the dialog is still running, and Edit would not return unless
            // something closed it.
            f.Button2->click();
        });
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(said.messages.size(), 1u);
        EXPECT_EQ(said.messages[0].text, "Scale %: '" + std::string(text) + "' is not a valid integer value");
        // The name box was cleared before OK, so this shows that the scale is checked before
        // anything is stored, not only that the scale itself is left out.
        EXPECT_TRUE(options.showName);
        EXPECT_FALSE(SettingsFileExists());
    }
}

TEST_F(Preferences, TheScaleIsHeldWithinOneToTwoHundred)
{
    // The record carries over from round to round. The first case moves 100 to 1, and -20 has to
    // end at the same 1, in the record and in the file; 500 is cut to 200, while 200 and 7 are in
    // range and stay as typed.
    const struct {
        const char *typed;
        int stored;
    } cases[] = {{"0", 1}, {"-20", 1}, {"500", 200}, {"200", 200}, {"7", 7}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        Edit([&](TPreferencesForm &f) {
            f.ScaleEdit->setText(QString::fromLatin1(c.typed));
            f.Button1->click();
        });
        EXPECT_EQ(options.scalePercent, c.stored);
        EXPECT_EQ(Stored("SCREEN", "SCALE"), std::to_string(c.stored));
    }
}

// What the size preview shows while a scale is typed is the card at the scale OK then stores:
// the same picture as the dialog draws when it opens on the stored scale.
TEST_F(Preferences, TheSizePreviewShowsTheScaleOKStores)
{
    for (const char *typed : {"300", "0", "-20", "150"}) {
        SCOPED_TRACE(typed);
        // Back to the defaults, so that each round opens at 100 % and not at the scale the round
        // before stored.
        options = OPTIONS();
        QImage typing;
        Edit([&](TPreferencesForm &f) {
            f.PageControl1->setCurrentWidget(f.CardSizeSheet);
            f.ScaleEdit->selectAll();
            // Real key presses change the text one character at a time, so 300 passes through 3
            // and 30, and -20 through a lone minus sign. The preview must be right after the last
            // key whatever it showed on the way.
            QTest::keyClicks(f.ScaleEdit, QString::fromLatin1(typed));
            ASSERT_EQ(f.ScaleEdit->text(), QString::fromLatin1(typed));
            typing = f.CardSizeImage->Picture().copy();
            QTest::mouseClick(f.Button1, Qt::LeftButton);
        });
        QImage stored;
        Edit([&](TPreferencesForm &f) {
            // Read straight after opening, before any control is touched, so this picture comes
            // from the stored scale alone.
            stored = f.CardSizeImage->Picture().copy();
            f.Button2->click();
        });
        // For the four texts this gives 200, 1, 1 and 150.
        EXPECT_EQ(options.scalePercent, std::clamp(std::atoi(typed), MIN_SCALE_PERCENT, MAX_SCALE_PERCENT));
        EXPECT_EQ(typing, stored);
    }
}

TEST_F(Preferences, TheUpDownStepsTheScaleWithinItsRange)
{
    Edit([&](TPreferencesForm &f) {
        f.PageControl1->setCurrentWidget(f.CardSizeSheet);
        const QImage at100 = f.CardSizeImage->Picture().copy();
        f.UpDown1->DownButton()->click();
        EXPECT_EQ(f.ScaleEdit->text(), QStringLiteral("99"));
        EXPECT_NE(f.CardSizeImage->Picture(), at100);
        f.ScaleEdit->setText(QStringLiteral("199"));
        // The arrow key in the edit field steps the same value as the buttons do: 199 goes to 200,
        // and the next step up stays there.
        QTest::keyClick(f.ScaleEdit, Qt::Key_Up);
        EXPECT_EQ(f.ScaleEdit->text(), QStringLiteral("200"));
        f.UpDown1->UpButton()->click();
        EXPECT_EQ(f.ScaleEdit->text(), QStringLiteral("200"));
        f.ScaleEdit->setText(QStringLiteral("1"));
        f.UpDown1->DownButton()->click();
        EXPECT_EQ(f.ScaleEdit->text(), QStringLiteral("1"));
        f.ScaleEdit->setText(QStringLiteral("abc")); // steps go on from the last position
        f.UpDown1->UpButton()->click();
        // The last valid position was 1, so one step up from the unreadable text gives 2, which
        // also replaces that text and lets OK succeed.
        EXPECT_EQ(f.ScaleEdit->text(), QStringLiteral("2"));
        f.Button1->click();
    });
    EXPECT_EQ(options.scalePercent, 2);
}

TEST_F(Preferences, TheBackButtonsStepThroughTheLibraryAndStopAtItsEnds)
{
    const int last = CardBacks.bitmapCount - 1;
    Edit([&](TPreferencesForm &f) {
        f.PageControl1->setCurrentWidget(f.CardBackSheet);
        // Not const, because the loop below sets a pixel in the control's own picture.
        QImage &p = f.Image1->Picture();
        EXPECT_EQ(Part(p, 10, 10, CARD_WIDTH, CARD_HEIGHT), CardBacks.GetBitmap().convertToFormat(QImage::Format_RGB32));

        // The first two steps have a neighbour to go to; the last two start at an end of the
        // library, where the index has to stay as it is.
        const struct {
            int from;
            QPushButton *button;
            int to;
        } steps[] = {{1, f.CardBackRightButton, 2}, {1, f.CardBackLeftButton, 0},
                     {last, f.CardBackRightButton, last}, {0, f.CardBackLeftButton, 0}};
        for (const auto &s : steps) {
            SCOPED_TRACE(::testing::Message() << s.from << " " << s.button->text().toStdString());
            // Selects in the library directly, behind the form's back, so the picture may still
            // show another back until a button is clicked.
            ASSERT_TRUE(CardBacks.SelectByIndex(s.from));
            p.setPixel(0, 0, qRgb(1, 2, 3)); // a mark that a redraw would paint over
            s.button->click();
            EXPECT_EQ(CardBacks.index, s.to);
            // The mark survives exactly when the step goes nowhere: a click at either end must not
            // even redraw.
            EXPECT_EQ(p.pixel(0, 0) == qRgb(1, 2, 3), s.from == s.to);
            if (s.from != s.to) {
                EXPECT_EQ(Part(p, 10, 10, CARD_WIDTH, CARD_HEIGHT),
                          CardBacks.GetBitmap().convertToFormat(QImage::Format_RGB32));
            }
        }
        f.Button2->click();
    });
}

TEST_F(Preferences, AStepThenCANCELKeepsTheNewBackButWritesNothing)
{
    // An OK first, so that the file holds the name of a back and the later comparison is not
    // between two missing keys.
    Edit([](TPreferencesForm &f) {
        f.Button1->click();
    });
    const std::string before = Stored("OPTIONS", "CARDBACK.BITMAP");
    const int index = CardBacks.index;
    Edit([](TPreferencesForm &f) {
        f.CardBackRightButton->click();
        f.Button2->click();
    });
    // Stepping changes the global CardBacks at once and CANCEL does not undo it. Only the file
    // keeps the old back, so the next start returns to it.
    EXPECT_EQ(CardBacks.index, index + 1);
    EXPECT_EQ(Stored("OPTIONS", "CARDBACK.BITMAP"), before);
    PICTURE_DLL nextStart;
    LoadCardBacksAtStartUp(nextStart, SettingsFile());
    EXPECT_EQ(nextStart.index, index);
}

TEST_F(Preferences, APickedLibraryThatLoadsReplacesTheBacksAtOnce)
{
    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath("other.DLL");
    ASSERT_TRUE(QFile::copy("cardback.dll", other));
    ASSERT_TRUE(QFile::copy("cardback.dll", "mine.dll"));
    // A library elsewhere is stored with its full path, one in the environment's folder by its
    // bare name.
    const struct {
        QString picked;
        std::string stored;
    } cases[] = {{other, other.toStdString()}, {env.Path("mine.dll"), "mine.dll"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        // Moves away from the first back, so that index 0 after the pick can only come from
        // loading the new library.
        ASSERT_TRUE(CardBacks.SelectByIndex(2));
        QString started, shown;
        // Set anew in each round because it refers to locals of that round.
        form.chooseLibraryFile = [&](const QString &start) {
            started = start;
            return c.picked;
        };
        // Read before the dialog opens, since the pick replaces the library. In the second round
        // this is the path of the one picked in the first.
        const QString inForce = CardBacks.LoadedPath();
        Edit([&](TPreferencesForm &f) {
            f.PageControl1->setCurrentWidget(f.CardBackSheet);
            f.CardBackDLLButton->click();
            shown = f.CardBackDLLButton->text();
            EXPECT_EQ(Part(f.Image1->Picture(), 10, 10, CARD_WIDTH, CARD_HEIGHT),
                      CardBacks.GetBitmap().convertToFormat(QImage::Format_RGB32));
            f.Button2->click(); // in force whichever button closes the dialog
        });
        EXPECT_EQ(started, inForce); // the file dialog opens on the library in force
        EXPECT_EQ(CardBacks.fileName, c.stored);
        EXPECT_EQ(CardBacks.index, 0); // its first back
        EXPECT_EQ(shown, QString::fromStdString(c.stored));
        EXPECT_TRUE(messages.messages.empty());
    }
}

TEST_F(Preferences, TheFileDialogOpensInTheFolderOfTheLibraryInForce)
{
    // The library was found by its bare name in a folder that is not the working folder.
    QTemporaryDir working;
    // The new working folder is empty, so a start path built from it and the bare file name would
    // not match the path checked below.
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    ASSERT_EQ(CardBacks.fileName, "cardback.dll");
    QString started;
    form.chooseLibraryFile = [&](const QString &start) {
        started = start;
        return QString();
    };
    Edit([](TPreferencesForm &f) {
        f.PageControl1->setCurrentWidget(f.CardBackSheet);
        f.CardBackDLLButton->click();
        f.Button2->click();
    });
    // The canonical form resolves symbolic links, which a temporary folder's path may contain.
    EXPECT_EQ(started, QFileInfo(env.Path("cardback.dll")).canonicalFilePath());
    EXPECT_EQ(CardBacks.fileName, "cardback.dll");
}

TEST_F(Preferences, APickedFileThatIsNoLibraryIsReportedAndTheOldBacksStay)
{
    {
        // The inner block closes the file, so its content is on disk before the dialog tries to
        // load it.
        QFile junk("junk.dll");
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        // The text begins with the two letters that open a Windows executable, so looking at those
        // alone would not be enough to refuse it.
        junk.write("MZ this is not a picture library");
    }
    // One file exists but is no library, the other does not exist; both have to end in the same
    // message and leave the same state.
    for (const char *picked : {"junk.dll", "missing.dll"}) {
        SCOPED_TRACE(picked);
        messages.messages.clear();
        form.chooseLibraryFile = [&](const QString &) { return env.Path(picked); };
        QString shown;
        bool drawn = false;
        const int index = CardBacks.index;
        Edit([&](TPreferencesForm &f) {
            f.PageControl1->setCurrentWidget(f.CardBackSheet);
            f.CardBackDLLButton->click();
            shown = f.CardBackDLLButton->text();
            // Compares the preview with the back still selected, so a failed load may neither
            // blank the picture nor leave a different one.
            drawn = Part(f.Image1->Picture(), 10, 10, CARD_WIDTH, CARD_HEIGHT) ==
                    CardBacks.GetBitmap().convertToFormat(QImage::Format_RGB32);
            f.Button1->click();
        });
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, picked);
        EXPECT_EQ(messages.messages[0].caption, "Can't Load Card Backs");
        EXPECT_TRUE(CardBacks.IsLoaded());
        EXPECT_EQ(CardBacks.fileName, "cardback.dll");
        EXPECT_EQ(CardBacks.index, index);
        EXPECT_EQ(shown, QStringLiteral("cardback.dll"));
        EXPECT_TRUE(drawn);
        // The dialog was closed with OK, so the name of the library was written, and it has to be
        // the old one.
        EXPECT_EQ(Stored("OPTIONS", "CARDBACK.FILENAME"), "cardback.dll");
    }
    // The file dialog closed without a file: nothing happens.
    form.chooseLibraryFile = [](const QString &) { return QString(); };
    messages.messages.clear();
    Edit([](TPreferencesForm &f) {
        f.CardBackDLLButton->click();
        f.Button2->click();
    });
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(CardBacks.fileName, "cardback.dll");
}

// A library whose name is 8-bit bytes (no text in UTF-8), as a settings file from an older
// system holds it: found at start by those bytes (letter case aside), shown as they read, and
// written back on OK as the same bytes.
TEST_F(Preferences, ALibraryNamedInBytesIsFoundShownAndWrittenBackAsTheSameBytes)
{
    // The byte E9 followed by a dot is not valid UTF-8, while Latin-1 reads it as one letter. The
    // escape ends at the dot only because a dot is no hexadecimal digit; a letter from a to f
    // there would become part of it.
    const std::string onDisk = "dos\xE9.dll";
    ASSERT_TRUE(WriteBytes(onDisk, ReadBytes("cardback.dll")));
    ASSERT_TRUE(CardBacks.SelectByIndex(2)); // not the back a fresh start shows
    const std::string back = CardBacks.bitmapName.ProfileText();
    // Only the ASCII letters differ between the two spellings; the byte E9 is the same in both.
    // The file on disk keeps its lower-case name throughout.
    for (const std::string &stored : {onDisk, std::string("DOS\xE9.DLL")}) {
        SCOPED_TRACE(stored == onDisk ? "as on disk" : "in other letter case");
        ASSERT_TRUE(WriteBytes(SETTINGS_FILE_NAME, "[OPTIONS]\nCARDBACK.FILENAME=" + stored +
                                                       "\nCARDBACK.BITMAP=" + back + "\n"));
        // Drops the library in use, so that what is loaded next comes from the settings file just
        // written.
        CardBacks.Unload();
        LoadCardBacksAtStartUp(CardBacks, SettingsFile());
        ASSERT_TRUE(CardBacks.IsLoaded());
        EXPECT_EQ(CardBacks.fileName, stored);
        EXPECT_EQ(CardBacks.index, 2);

        QString shown, tip;
        Edit([&](TPreferencesForm &f) {
            f.PageControl1->setCurrentWidget(f.CardBackSheet);
            shown = f.CardBackDLLButton->text();
            tip = f.CardBackDLLButton->toolTip();
            QTest::mouseClick(f.Button1, Qt::LeftButton);
        });
        EXPECT_EQ(shown, QString::fromLatin1(stored.c_str()));
        EXPECT_EQ(tip, shown);
        // The spelling from the settings file is kept, not the one on disk: in the second round
        // the upper-case name is written back.
        EXPECT_EQ(Stored("OPTIONS", "CARDBACK.FILENAME"), stored);
        EXPECT_EQ(Stored("OPTIONS", "CARDBACK.BITMAP"), back);
        EXPECT_TRUE(messages.messages.empty());

        // Starts once more from the file that OK wrote, which shows that the bytes survive a full
        // round of reading, showing and writing.
        PICTURE_DLL nextStart;
        LoadCardBacksAtStartUp(nextStart, SettingsFile());
        EXPECT_EQ(nextStart.fileName, stored);
        EXPECT_EQ(nextStart.index, 2);
    }
}
