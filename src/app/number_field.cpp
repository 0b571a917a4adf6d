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

QString TextFieldMessage(const QString &fieldName, const QString &character)
{
    return fieldName + QStringLiteral(": the character \"") + character +
           QStringLiteral("\" cannot be stored (only Latin-1 characters can)");
}

bool ReadLatin1Field(const TCaptionedEdit &edit, const QString &fieldName, std::string &out)
{
    const QString text = edit.Text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() > 0xFF) {
            // One character may take two UTF-16 units.
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            ShowMessage(TextFieldMessage(fieldName, text.mid(i, length)).toStdString());
            edit.InnerEdit()->setSelection(int(i), int(length));
            return false;
        }
    }
    out = text.toLatin1().toStdString();
    return true;
}
