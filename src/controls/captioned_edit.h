#pragma once
// A labelled text field: the caption on the left, an edit field from Split to the right edge,
// and its whole-number variant. The widget keeps the fixed geometry of the dialogs' designs
// inside itself (the field stands 1 pixel below the top and is 2 pixels lower than the
// control); the dialogs may place the control itself in layouts.
//
// Texts cross to the engine as bytes (std::string), read and written as Latin-1.
//
// A text that is not a whole number: TCaptionedIntegerEdit::Increment returns false, and
// operator++ throws CONVERSION_ERROR. Whoever uses operator++ (or StrToInt) inside a Qt slot
// catches the error there, since an exception must never leave a slot.

#include <stdexcept>
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

// The error of a text that is not a whole number (what the dialogs report to the player).
class CONVERSION_ERROR : public std::runtime_error {
public:
    explicit CONVERSION_ERROR(const QString &text);
    const QString &Text() const { return text; }
    // "'abc' is not a valid integer value"
    QString Message() const;

private:
    QString text;
};

// The text as a whole number: leading blanks, an optional sign, decimal digits and nothing
// after them, within the range of int. False (out untouched) for anything else.
bool TextToInt(const QString &text, int &out);
// The same, throwing CONVERSION_ERROR instead of returning false.
int StrToInt(const QString &text);

class TCaptionedEdit : public QWidget {
    Q_OBJECT
public:
    static constexpr int DEFAULT_WIDTH = 185;
    static constexpr int DEFAULT_HEIGHT = 23;

    // 185 x 23, split at 122, the field at (122, 1) 63 x 21 showing "Edit", no caption.
    explicit TCaptionedEdit(QWidget *parent = nullptr);
    // As a dialog's design gives it: the width first, then the caption, then the split, so
    // that the split's range test sees the final width.
    TCaptionedEdit(int width, const QString &caption, int split, QWidget *parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString &caption);

    // The edit field's text, as the engine's bytes.
    std::string GetEditText() const;
    void SetEditText(const std::string &value);
    // The same as Qt text.
    QString Text() const;
    void SetText(const QString &value);

    // The left edge of the edit field in pixels. SetSplit takes a value only when
    // 0 < value < the current width; any other value leaves Split as it was.
    int Split() const { return splitPos; }
    void SetSplit(int value);

    TCaptionedEdit &operator=(const std::string &value);
    TCaptionedEdit &operator=(const char *value);
    operator std::string() const { return GetEditText(); }

    QLineEdit *InnerEdit() const { return innerEdit; }
    QLabel *CaptionLabel() const { return captionLabel; }

    // The designed size (width as constructed, 23 high): what a layout is asked for.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The field from Split to the right edge (no width when the control is Split wide or less);
    // its top and height stay as the constructor set them.
    void DoSplit();

    QLineEdit *innerEdit = nullptr;
    QLabel *captionLabel = nullptr;
    int splitPos;
    int designedWidth;
    int editTop;
    int editHeight;
};

class TCaptionedIntegerEdit : public TCaptionedEdit {
    Q_OBJECT
public:
    // A captioned edit showing "1".
    explicit TCaptionedIntegerEdit(QWidget *parent = nullptr);
    TCaptionedIntegerEdit(int width, const QString &caption, int split, QWidget *parent = nullptr);

    using TCaptionedEdit::operator=;
    // The decimal text of value, with a minus sign when negative.
    TCaptionedIntegerEdit &operator=(int value);

    // The text as a whole number (TextToInt); false when it is none.
    bool Value(int &out) const;

    // The text becomes its number plus one. False, and the text as it was, when the text is
    // no whole number or the sum would leave the range of int.
    bool Increment();
    // Increment, throwing CONVERSION_ERROR on failure (text unchanged).
    TCaptionedIntegerEdit &operator++();
};
