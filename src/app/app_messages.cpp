#include "app/app_messages.h"

#include <algorithm>
#include <exception>

#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

namespace {
// The title the desktop shows for a window's caption: a window without one gets the program's
// name.
QString ShownTitle(const QString &caption)
{
    return caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption;
}

// Most of the program's messages carry what they say in the caption ("File Saved" over the
// file name), and a window manager cuts a caption wider than its window. The box is made wide
// enough for the title it shows in a bold title font, with room for the title bar's icon and
// buttons, as far as the screen allows.
void WidenForCaption(QMessageBox &box)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    int wanted = metrics.horizontalAdvance(ShownTitle(box.windowTitle())) + 8 * metrics.height();
    if (const QScreen *screen = box.screen())
        wanted = std::min(wanted, screen->availableGeometry().width());
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int spacer = wanted - margins.left() - margins.right();
    if (spacer > 0)
        grid->addItem(new QSpacerItem(spacer, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}
} // namespace

MESSAGE_RESULT APP_MESSAGES::Show(const std::string &text, const std::string &caption, MESSAGE_BUTTONS buttons)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setObjectName("MessageBox");
    switch (buttons) {
    case BUTTONS_YES_NO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case BUTTONS_OK_CANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    WidenForCaption(box);
    // exec() gives the standard button pressed; each button of each kind has its answer. A box
    // closed another way declines: No, Cancel, or the single OK.
    switch (box.exec()) {
    case QMessageBox::Ok:
        return RESULT_OK;
    case QMessageBox::Cancel:
        return RESULT_CANCEL;
    case QMessageBox::Yes:
        return RESULT_YES;
    case QMessageBox::No:
        return RESULT_NO;
    default:
        return buttons == BUTTONS_YES_NO ? RESULT_NO : buttons == BUTTONS_OK_CANCEL ? RESULT_CANCEL : RESULT_OK;
    }
}

CARDWRIGHT_APPLICATION::CARDWRIGHT_APPLICATION(int &argc, char **argv) : QApplication(argc, argv) {}

bool CARDWRIGHT_APPLICATION::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowMessage(error.what());
    } catch (...) {
        ShowMessage("An unexpected error occurred.");
    }
    return false;
}
