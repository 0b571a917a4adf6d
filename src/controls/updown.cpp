/*
 * Steps a number from two arrow buttons or from the arrow keys of an attached field, all through
 * Step. The field's text takes precedence over the stored position, so typed numbers count without
 * any notice to this control. The event filter on the field brings the keys here.
 */
#include "controls/updown.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/captioned_edit.h"

TUpDown::TUpDown(QWidget *parent) : QWidget(parent)
{
    up = new QToolButton(this);
    up->setObjectName(QStringLiteral("up"));
    up->setArrowType(Qt::UpArrow);
    up->setAutoRepeat(true);
    down = new QToolButton(this);
    down->setObjectName(QStringLiteral("down"));
    down->setArrowType(Qt::DownArrow);
    down->setAutoRepeat(true);
    for (QToolButton *button : {up, down}) {
        // Clicking an arrow leaves the keyboard focus where it was, for instance in the attached
        // field.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(17, 12);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up);
    layout->addWidget(down);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(up, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void TUpDown::SetRange(int newMin, int newMax)
{
    // Bounds given in reverse are put in order, as std::clamp requires; the position is then
    // clamped to the new range.
    min = std::min(newMin, newMax);
    max = std::max(newMin, newMax);
    SetPosition(position);
}

void TUpDown::SetPosition(int value)
{
    position = std::clamp(value, min, max);
}

void TUpDown::SetAssociate(QLineEdit *edit)
{
    if (associate)
        associate->removeEventFilter(this);
    associate = edit;
    if (associate)
        associate->installEventFilter(this);
}

bool TUpDown::Step(int direction)
{
    int from = position;
    // TextToInt leaves from untouched on failure, so the last position stands in. With a range of
    // 0 to 100, a field reading 250 counts as 100 and a step down gives 99.
    if (associate && TextToInt(associate->text(), from))
        from = std::clamp(from, min, max);
    const long long to = static_cast<long long>(from) + (direction > 0 ? 1 : -1);
    if (to < min || to > max) {
        // The position still takes the number read from the field, while the text stays and no
        // signal goes out.
        position = from;
        return false;
    }
    position = static_cast<int>(to);
    if (associate)
        associate->setText(QString::number(position));
    // Emitted last, so receivers find the position and the field already updated.
    emit Clicked();
    return true;
}

bool TUpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == associate && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +1 : -1);
            // Consumes the key, so the field does not handle it as well, even when the step was
            // refused.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
