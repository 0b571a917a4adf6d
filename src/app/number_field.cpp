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
    ShowMessage(NumberFieldMessage(fieldName, text).toStdString());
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

QString TextFieldMessage(const QString &fieldName, int position)
{
    return fieldName + QStringLiteral(": character ") + QString::number(position) +
           QStringLiteral(" cannot be stored (only Latin-1 characters can)");
}

bool ReadLatin1Field(const TCaptionedEdit &edit, const QString &fieldName, std::string &out)
{
    const QString text = edit.Text();
    int position = 0;
    for (const char32_t c : text.toUcs4()) {
        ++position;
        if (c > 0xFF) {
            ShowMessage(TextFieldMessage(fieldName, position).toStdString());
            return false;
        }
    }
    out = text.toLatin1().toStdString();
    return true;
}
