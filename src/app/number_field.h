#pragma once
// Reading a dialog's fields on OK: a whole-number field that holds no whole number, and a text
// field that holds a character its file cannot store, are reported with a message naming the
// field, and the dialog stays open with nothing stored. The field then has the keyboard focus
// with the refused part selected, so that what is typed next replaces it.

#include <string>

#include <QString>

class TCaptionedEdit;
class TCaptionedIntegerEdit;
class QLineEdit;

// Refuses what a field holds: the page that holds the field comes to the front (in every tab
// widget around it), the message is shown, and then the field has the keyboard focus with the
// refused part selected (length characters from start; the whole text when length is
// negative). The focus is the field's whether OK was clicked or Return pressed in the field;
// the dialog gives it to the field as soon as it is active again after the message.
void RefuseField(QLineEdit &edit, const QString &message, int start = 0, int length = -1);

// "<field>: '<text>' is not a valid integer value", the message for a field that holds no
// whole number.
QString NumberFieldMessage(const QString &fieldName, const QString &text);

// The field's text as a whole number. False, after the message "<field>: '<text>' is not a
// valid integer value", when it is none (out untouched; the field refused, its text selected).
bool ReadNumberField(TCaptionedIntegerEdit &edit, const QString &fieldName, int &out);
bool ReadNumberField(QLineEdit &edit, const QString &fieldName, int &out);

// "<field>: the character "<c>" cannot be stored (only Latin-1 characters can)", the message
// for a text that holds the character c outside Latin-1.
QString TextFieldMessage(const QString &fieldName, const QString &character);

// The field's text as the 8-bit (Latin-1) characters a file stores. False, after the message
// of TextFieldMessage for its first character outside Latin-1, when it holds one (out
// untouched; the field refused, that character selected). Nothing typed is ever turned into '?'.
bool ReadLatin1Field(TCaptionedEdit &edit, const QString &fieldName, std::string &out);
