#pragma once
// An up-down control: two small arrow buttons that step a whole number within a range, and
// write it into the edit field they are attached to. A step starts from the number in the
// field when it holds one (held within the range), else from the last position. The Up and
// Down keys in the attached field step as well. There is no wrap-around.

#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget *parent = nullptr);

    void SetRange(int min, int max);
    int Min() const { return min; }
    int Max() const { return max; }
    int Position() const { return position; }
    // Held within the range; the attached field is not touched.
    void SetPosition(int value);

    // The field the position is written to (not owned); null detaches.
    void SetAssociate(QLineEdit *edit);

    // One step up (+1) or down (-1); the field shows the new position. False, with nothing
    // changed, at the end of the range.
    bool Step(int direction);

    QToolButton *UpButton() const { return up; }
    QToolButton *DownButton() const { return down; }

signals:
    // After a step that moved the position.
    void Clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *up = nullptr;
    QToolButton *down = nullptr;
    QLineEdit *associate = nullptr;
    int min = 0;
    int max = 100;
    int position = 0;
};
