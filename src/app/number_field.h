#pragma once
// Reading a dialog's fields on OK: a whole-number field that holds no whole number, and a text
// field that holds a character its file cannot store, are reported with a message naming the
// field, and the dialog stays open with nothing stored.

#include <string>

#include <QString>

class TCaptionedEdit;
class TCaptionedIntegerEdit;
class QLineEdit;

// "<field>: '<text>' is not a valid integer value", the message for a field that holds no
// whole number.
QString NumberFieldMessage(const QString &fieldName, const QString &text);

// The field's text as a whole number. False, after the message "<field>: '<text>' is not a
// valid integer value", when it is none (out untouched).
bool ReadNumberField(const TCaptionedIntegerEdit &edit, const QString &fieldName, int &out);
bool ReadNumberField(const QLineEdit &edit, const QString &fieldName, int &out);

// "<field>: the character "<c>" cannot be stored (only Latin-1 characters can)", the message
// for a text that holds the character c outside Latin-1.
QString TextFieldMessage(const QString &fieldName, const QString &character);

// The field's text as the 8-bit (Latin-1) characters a file stores. False, after the message
// of TextFieldMessage for its first character outside Latin-1, when it holds one (out
// untouched; the character is selected in the field). Nothing typed is ever turned into '?'.
bool ReadLatin1Field(const TCaptionedEdit &edit, const QString &fieldName, std::string &out);
