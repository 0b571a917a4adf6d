#pragma once
// Reading a dialog's whole-number field on OK: a text that is no whole number is reported with
// a message naming the field, and the dialog stays open with nothing stored.

#include <QString>

class TCaptionedIntegerEdit;
class QLineEdit;

// "<field>: '<text>' is not a valid integer value", the message for a field that holds no
// whole number.
QString NumberFieldMessage(const QString &fieldName, const QString &text);

// The field's text as a whole number. False, after the message "<field>: '<text>' is not a
// valid integer value", when it is none (out untouched).
bool ReadNumberField(const TCaptionedIntegerEdit &edit, const QString &fieldName, int &out);
bool ReadNumberField(const QLineEdit &edit, const QString &fieldName, int &out);
