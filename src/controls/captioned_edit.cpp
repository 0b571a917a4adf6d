/*
 * Parses whole numbers strictly and builds the captioned field and its integer variant on top of
 * that. The field's text is the only store of the value: the integer variant parses it afresh on
 * each read and writes a new text back. The layout hangs on splitPos, and DoSplit must run after a
 * change of the split or the width to place caption and field again.
 */
#include "controls/captioned_edit.h"

#include <climits>

#include <QResizeEvent>

// The base class holds the message as UTF-8 for what(); the offending text is kept so that Message
// can build it as Qt text.
CONVERSION_ERROR::CONVERSION_ERROR(const QString &text)
    : std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString()), text(text)
{
}

QString CONVERSION_ERROR::Message() const
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

bool TextToInt(const QString &text, int &out)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // An empty text, blanks alone or a lone sign end here, since no digit follows.
    if (i == n)
        return false;
    long long value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
        // One past INT_MAX is let through because -2147483648 has that magnitude. Leaving the loop
        // this early also keeps a long row of digits from overflowing the long long.
        if (value > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negative)
        value = -value;
    // Only after the sign is applied can the exact range be tested: 2147483648 passes the loop but
    // is refused here, while -2147483648 is taken.
    if (value < INT_MIN || value > INT_MAX)
        return false;
    out = static_cast<int>(value);
    return true;
}

int StrToInt(const QString &text)
{
    int value = 0;
    if (!TextToInt(text, value))
        throw CONVERSION_ERROR(text);
    return value;
}

TCaptionedEdit::TCaptionedEdit(QWidget *parent) : QWidget(parent)
{
    // The panel's defaults, then the control's own height; the split is two thirds of the
    // width of that moment and the field's top and height are fixed from the height now.
    resize(DEFAULT_WIDTH, 41);
    resize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    designedWidth = width();
    // The division comes first and drops the remainder: 185 / 3 * 2 is 61 * 2 = 122, where 185 * 2
    // / 3 would give 123.
    splitPos = width() / 3 * 2;
    captionLabel = new QLabel(this);
    captionLabel->setObjectName(QStringLiteral("caption"));
    captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    innerEdit = new QLineEdit(QStringLiteral("Edit"), this);
    innerEdit->setObjectName(QStringLiteral("innerEdit"));
    captionLabel->setBuddy(innerEdit);
    // Focus given to the control as a whole lands in the edit field.
    setFocusProxy(innerEdit);
    editTop = 1;
    editHeight = height() - 2;
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A widget that is not visible gets its resize event only when it is about to be shown, so the
    // children are placed directly here.
    DoSplit();
    innerEdit->show();
}

TCaptionedEdit::TCaptionedEdit(int width, const QString &caption, int split, QWidget *parent)
    : TCaptionedEdit(parent)
{
    resize(width, height());
    designedWidth = this->width();
    DoSplit();
    SetCaption(caption);
    // A split that does not fit the new width is refused, which leaves the 122 set by the
    // delegated constructor.
    SetSplit(split);
}

QString TCaptionedEdit::Caption() const
{
    return captionLabel->text();
}

void TCaptionedEdit::SetCaption(const QString &caption)
{
    captionLabel->setText(caption);
}

std::string TCaptionedEdit::GetEditText() const
{
    // Characters outside Latin-1 are lost in this conversion; Text returns them intact.
    return innerEdit->text().toLatin1().toStdString();
}

void TCaptionedEdit::SetEditText(const std::string &value)
{
    innerEdit->setText(QString::fromLatin1(value.data(), qsizetype(value.size())));
}

QString TCaptionedEdit::Text() const
{
    return innerEdit->text();
}

void TCaptionedEdit::SetText(const QString &value)
{
    innerEdit->setText(value);
}

void TCaptionedEdit::SetSplit(int value)
{
    // Both ends are excluded, so that caption and field each keep at least one pixel of width.
    if (value <= 0 || value >= width())
        return;
    splitPos = value;
    DoSplit();
}

TCaptionedEdit &TCaptionedEdit::operator=(const std::string &value)
{
    SetEditText(value);
    return *this;
}

TCaptionedEdit &TCaptionedEdit::operator=(const char *value)
{
    // Null empties the field, because a std::string must not be built from a null pointer.
    SetEditText(value ? std::string(value) : std::string());
    return *this;
}

QSize TCaptionedEdit::sizeHint() const
{
    return QSize(designedWidth, DEFAULT_HEIGHT);
}

QSize TCaptionedEdit::minimumSizeHint() const
{
    // One pixel beyond the split still leaves the field some width: a split of 122 asks for at
    // least 123.
    return QSize(splitPos + 1, DEFAULT_HEIGHT);
}

void TCaptionedEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    DoSplit();
}

void TCaptionedEdit::DoSplit()
{
    // The width is held at zero or more when the control is narrower than the split, and the
    // caption is then cut at the control's edge.
    innerEdit->setGeometry(splitPos, editTop, qMax(0, width() - splitPos), editHeight);
    captionLabel->setGeometry(0, 0, qMax(0, qMin(splitPos, width())), height());
}

TCaptionedIntegerEdit::TCaptionedIntegerEdit(QWidget *parent) : TCaptionedEdit(parent)
{
    // Replaces the base class's "Edit", which is no number, so that Value and Increment work from
    // the start.
    SetText(QStringLiteral("1"));
}

TCaptionedIntegerEdit::TCaptionedIntegerEdit(int width, const QString &caption, int split, QWidget *parent)
    : TCaptionedEdit(width, caption, split, parent)
{
    SetText(QStringLiteral("1"));
}

TCaptionedIntegerEdit &TCaptionedIntegerEdit::operator=(int value)
{
    SetText(QString::number(value));
    return *this;
}

bool TCaptionedIntegerEdit::Value(int &out) const
{
    return TextToInt(Text(), out);
}

bool TCaptionedIntegerEdit::Increment()
{
    int value = 0;
    // INT_MAX is refused before the addition, since signed overflow is undefined.
    if (!Value(value) || value == INT_MAX)
        return false;
    *this = value + 1;
    return true;
}

TCaptionedIntegerEdit &TCaptionedIntegerEdit::operator++()
{
    if (!Increment())
        throw CONVERSION_ERROR(Text());
    return *this;
}
