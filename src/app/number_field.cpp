#include "app/number_field.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include "controls/captioned_edit.h"
#include "platform/messages.h"

void RefuseField(QLineEdit &edit, const QString &message, int start, int length)
{
    for (QWidget *page = &edit; page; page = page->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget()))
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                tabs->setCurrentWidget(page);
    ShowMessage(message.toStdString());
    // After the box: the focus is set on the field even while the dialog is not yet active
    // again, and it goes there when the dialog is (a click on OK had given it to the button).
    edit.setFocus(Qt::OtherFocusReason);
    if (length < 0)
        edit.selectAll();
    else
        edit.setSelection(start, length);
}

QString NumberFieldMessage(const QString &fieldName, const QString &text)
{
    return fieldName + QStringLiteral(": ") + CONVERSION_ERROR(text).Message();
}

bool ReadNumberField(QLineEdit &edit, const QString &fieldName, int &out)
{
    if (TextToInt(edit.text(), out))
        return true;
    RefuseField(edit, NumberFieldMessage(fieldName, edit.text()));
    return false;
}

bool ReadNumberField(TCaptionedIntegerEdit &edit, const QString &fieldName, int &out)
{
    return ReadNumberField(*edit.InnerEdit(), fieldName, out);
}

QString TextFieldMessage(const QString &fieldName, const QString &character)
{
    return fieldName + QStringLiteral(": the character \"") + character +
           QStringLiteral("\" cannot be stored (only Latin-1 characters can)");
}

bool ReadLatin1Field(TCaptionedEdit &edit, const QString &fieldName, std::string &out)
{
    const QString text = edit.Text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() > 0xFF) {
            // One character may take two UTF-16 units.
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            RefuseField(*edit.InnerEdit(), TextFieldMessage(fieldName, text.mid(i, length)), int(i), int(length));
            return false;
        }
    }
    out = text.toLatin1().toStdString();
    return true;
}
