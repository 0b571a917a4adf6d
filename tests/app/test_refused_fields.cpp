// A value that a dialog refuses, a character its file cannot hold or a text that is no whole
// number, leaves the keys where the player mends it: once the message box is answered the
// field has the keyboard focus, on its page, with the refused part selected, so that what is
// typed next replaces it. So after a real click on the refusing button as after Return in the
// field, in every dialog that refuses a field; the boxes are the program's own.
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app_messages.h"
#include "app/editgame.h"
#include "app/editobject.h"
#include "app/editsequence.h"
#include "app/game_list.h"
#include "app/highscore.h"
#include "app/options_form.h"
#include "controls/captioned_edit.h"
#include "controls/dialog_buttons.h"
#include "engine/build_rule.h"
#include "engine/options.h"
#include "engine/pile_factory.h"
#include "engine/solitaire_game.h"
#include "modal.h"
#include "picture_env.h"
#include "platform/messages.h"

namespace {

// The window active, as the desktop makes a window that comes or comes back: what the window
// system has said so far is taken first, so that none of it arrives later.
void Activate(QWidget *window)
{
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(window);
}

using DIALOG_ACTION = std::function<void(QDialog *)>;
struct RefusedFields;

struct REFUSED_FIELD {
    const char *name;
    // Opens its dialog, runs the action inside it and returns when the dialog has closed.
    void (*open)(RefusedFields &, DIALOG_ACTION);
    std::function<QLineEdit *(QDialog *)> field;
    std::function<QAbstractButton *(QDialog *)> refuser; // the button that reads the field
    std::function<QAbstractButton *(QDialog *)> closer;  // closes the dialog once mended
    std::function<void(QDialog *)> before;               // what the player did before (or null)
    QString text, refused, typed, mended;
    bool byReturnToo; // Return in the field presses the refusing button as well
};

struct RefusedFields : ::testing::Test {
    PICTURE_ENV env;
    APP_MESSAGES boxes;
    MESSAGE_SINK *previous = CurrentMessageSink();
    SOLITAIRE_GAME game;
    std::unique_ptr<SOLITAIRE_OBJECT> stock = CreateObject(&game, KIND_STOCK);
    GAME_LIST list;
    BUILD_RANKSUIT sequence;
    OPTIONS options;
    TEditGameForm editGame;
    THighScoreForm highScores;
    TEditSequenceForm editSequence;
    TPreferencesForm preferences;
    TEditObjectForm editObject;

    void SetUp() override { SetMessageSink(&boxes); }
    void TearDown() override { SetMessageSink(previous); }

    template <class FORM, class CALL>
    static void Open(FORM &form, DIALOG_ACTION action, CALL call)
    {
        WhenModal([&form, action](QWidget *modal) {
            EXPECT_EQ(modal, &form);
            action(&form);
        });
        call();
    }
};

template <class FORM>
FORM *As(QDialog *d)
{
    return static_cast<FORM *>(d);
}

// The button of the dialog that a member names.
template <class FORM, auto BUTTON>
QAbstractButton *ButtonOf(QDialog *d)
{
    return As<FORM>(d)->*BUTTON;
}

// Each dialog opened on what the fixture holds.
void OpenEditGame(RefusedFields &t, DIALOG_ACTION a)
{
    t.Open(t.editGame, a, [&] { t.editGame.EditGame(t.game); });
}
void OpenHighScores(RefusedFields &t, DIALOG_ACTION a)
{
    t.Open(t.highScores, a, [&] { t.highScores.ShowHighScores(&t.list, -1); });
}
void OpenSequence(RefusedFields &t, DIALOG_ACTION a)
{
    t.Open(t.editSequence, a, [&] { t.editSequence.EditSequence(t.sequence); });
}
void OpenPreferences(RefusedFields &t, DIALOG_ACTION a)
{
    t.Open(t.preferences, a, [&] { t.preferences.EditOptions(t.options); });
}
void OpenEditObject(RefusedFields &t, DIALOG_ACTION a)
{
    t.Open(t.editObject, a, [&] { t.editObject.EditObject(t.stock.get()); });
}

constexpr auto EditGameOK = ButtonOf<TEditGameForm, &TEditGameForm::OKButton1>;
constexpr auto HighScoresOK = ButtonOf<THighScoreForm, &THighScoreForm::OKButton1>;
constexpr auto SequenceOK = ButtonOf<TEditSequenceForm, &TEditSequenceForm::OKButton1>;
constexpr auto PreferencesOK = ButtonOf<TPreferencesForm, &TPreferencesForm::Button1>;
constexpr auto PreferencesCancel = ButtonOf<TPreferencesForm, &TPreferencesForm::Button2>;
constexpr auto EditObjectOK = ButtonOf<TEditObjectForm, &TEditObjectForm::OKButton>;
constexpr auto EditObjectCancel = ButtonOf<TEditObjectForm, &TEditObjectForm::CancelButton>;

// The page of the dialog that a member names, brought to the front before OK.
template <class FORM, auto SHEET>
void InFront(QDialog *d)
{
    FORM *f = As<FORM>(d);
    f->PageControl1->setCurrentWidget(f->*SHEET);
}

const REFUSED_FIELD CASES[] = {
    {"Edit Game: Description", OpenEditGame,
     [](QDialog *d) { return As<TEditGameForm>(d)->CaptionedEdit1->InnerEdit(); }, EditGameOK, EditGameOK, nullptr,
     QStringLiteral("Caf\u20ac Patience"), QStringLiteral("\u20ac"), QStringLiteral("e"),
     QStringLiteral("Cafe Patience"), true},
    {"Edit Game: Rules .HLP file entry", OpenEditGame,
     [](QDialog *d) { return As<TEditGameForm>(d)->CaptionedEdit3->InnerEdit(); }, EditGameOK, EditGameOK, nullptr,
     QStringLiteral("\u0141odz"), QStringLiteral("\u0141"), QStringLiteral("L"), QStringLiteral("Lodz"), true},
    {"Edit Game: Number Decks", OpenEditGame,
     [](QDialog *d) { return As<TEditGameForm>(d)->CaptionedIntegerEdit1->InnerEdit(); }, EditGameOK, EditGameOK,
     nullptr, QStringLiteral("two"), QStringLiteral("two"), QStringLiteral("2"), QStringLiteral("2"), true},
    {"Edit Game: If not all then how many", OpenEditGame,
     [](QDialog *d) { return As<TEditGameForm>(d)->CaptionedIntegerEdit2->InnerEdit(); }, EditGameOK, EditGameOK,
     nullptr, QStringLiteral("5x"), QStringLiteral("5x"), QStringLiteral("50"), QStringLiteral("50"), true},
    {"High Scores: Your Name", OpenHighScores,
     [](QDialog *d) { return As<THighScoreForm>(d)->CaptionedEdit1->InnerEdit(); }, HighScoresOK, HighScoresOK,
     nullptr, QStringLiteral("Zo\u0113"), QStringLiteral("\u0113"), QStringLiteral("e"), QStringLiteral("Zoe"), true},
    {"Sequence: Interval", OpenSequence,
     [](QDialog *d) { return As<TEditSequenceForm>(d)->IntervalEdit->InnerEdit(); }, SequenceOK, SequenceOK, nullptr,
     QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("3"), QStringLiteral("3"), true},
    {"Preferences: Scale % with Game Play in front", OpenPreferences,
     [](QDialog *d) { return As<TPreferencesForm>(d)->ScaleEdit; }, PreferencesOK, PreferencesCancel,
     InFront<TPreferencesForm, &TPreferencesForm::GamePlaySheet>, QStringLiteral("150%"), QStringLiteral("150%"),
     QStringLiteral("150"), QStringLiteral("150"), false},
    {"Preferences: Scale %", OpenPreferences, [](QDialog *d) { return As<TPreferencesForm>(d)->ScaleEdit; },
     PreferencesOK, PreferencesCancel, InFront<TPreferencesForm, &TPreferencesForm::CardSizeSheet>,
     QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral("90"), QStringLiteral("90"), true},
    {"Edit Object: Number Redeals", OpenEditObject,
     [](QDialog *d) { return As<TEditObjectForm>(d)->StockNumberRedealsEdit; }, EditObjectOK, EditObjectCancel,
     nullptr, QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("4"), QStringLiteral("4"), true},
    {"Edit Object: Number Cards Visible with Flags in front", OpenEditObject,
     [](QDialog *d) { return As<TEditObjectForm>(d)->NumberEdit; }, EditObjectOK, EditObjectCancel,
     InFront<TEditObjectForm, &TEditObjectForm::FlagsTabSheet>, QStringLiteral("1 2"), QStringLiteral("1 2"),
     QStringLiteral("12"), QStringLiteral("12"), false},
    {"Edit Object: Insert Rule Before with N: no number", OpenEditObject,
     [](QDialog *d) { return As<TEditObjectForm>(d)->NEdit; },
     ButtonOf<TEditObjectForm, &TEditObjectForm::InsertBeforeButton>, EditObjectCancel,
     InFront<TEditObjectForm, &TEditObjectForm::DealTabSheet>, QStringLiteral("x"), QStringLiteral("x"),
     QStringLiteral("3"), QStringLiteral("3"), false},
};

} // namespace

TEST_F(RefusedFields, TheFieldHasTheFocusWithTheRefusedPartSelected)
{
    for (const REFUSED_FIELD &c : CASES) {
        for (const bool byReturn : {false, true}) {
            if (byReturn && !c.byReturnToo)
                continue;
            SCOPED_TRACE(std::string(c.name) + (byReturn ? ", Return in the field" : ", the button clicked"));
            QString said;
            c.open(*this, [&](QDialog *d) {
                Activate(d);
                if (c.before)
                    c.before(d);
                QLineEdit *field = c.field(d);
                if (byReturn) {
                    QTest::mouseClick(field, Qt::LeftButton);
                    EXPECT_EQ(QApplication::focusWidget(), field);
                }
                field->setText(c.text);
                WhenModalOf<QMessageBox>([&said](QMessageBox *box) {
                    Activate(box);
                    said = box->text();
                    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                });
                if (byReturn)
                    QTest::keyClick(field, Qt::Key_Return);
                else
                    QTest::mouseClick(c.refuser(d), Qt::LeftButton);
                EXPECT_FALSE(said.isEmpty()); // the box came and went
                EXPECT_TRUE(d->isVisible());
                Activate(d); // the box gone, the dialog comes back

                EXPECT_EQ(QApplication::focusWidget(), field);
                EXPECT_TRUE(field->isVisible()); // its page in front
                EXPECT_EQ(field->selectedText().toStdString(), c.refused.toStdString());
                if (QWidget *keys = QApplication::focusWidget())
                    QTest::keyClicks(keys, c.typed);
                EXPECT_EQ(field->text().toStdString(), c.mended.toStdString());

                field->setText(c.mended); // whatever took the keys, the dialog closes
                QTest::mouseClick(c.closer(d), Qt::LeftButton);
                EXPECT_FALSE(d->isVisible());
                if (d->isVisible())
                    d->reject();
            });
        }
    }
}
