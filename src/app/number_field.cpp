/*
 * Turns the text of a dialog field into a whole number, or shows a message naming the field. Both
 * ReadNumberField overloads only fetch their widget's text; ReadNumberText converts it and reports
 * a failure through NumberFieldMessage.
 */
#include "app/number_field.h"

#include <QLineEdit>

#include "controls/captioned_edit.h"
#include "platform/messages.h"

QString NumberFieldMessage(const QString &fieldName, const QString &text)
{
    return fieldName + QStringLiteral(": ") + CONVERSION_ERROR(text).Message();
}

static bool ReadNumberText(const QString &text, const QString &fieldName, int &out)
{
    if (TextToInt(text, out))
        return true;
    ShowMessage(NumberFieldMessage(fieldName, text).toLatin1().toStdString());
    return false;
}

bool ReadNumberField(const TCaptionedIntegerEdit &edit, const QString &fieldName, int &out)
{
    return ReadNumberText(edit.Text(), fieldName, out);
}

bool ReadNumberField(const QLineEdit &edit, const QString &fieldName, int &out)
{
    return ReadNumberText(edit.text(), fieldName, out);
}
