#include "app/app_messages.h"

#include <exception>

#include <QMessageBox>

MESSAGE_RESULT APP_MESSAGES::Show(const std::string &text, const std::string &caption, MESSAGE_BUTTONS buttons)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(caption.c_str()), QString::fromLatin1(text.c_str()),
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
    switch (box.exec()) {
    case QMessageBox::Yes:
        return RESULT_YES;
    case QMessageBox::No:
        return RESULT_NO;
    case QMessageBox::Cancel:
        return RESULT_CANCEL;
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
