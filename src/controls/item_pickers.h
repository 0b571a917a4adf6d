#pragma once
// The dialogs' drop-down lists and rule lists as the engine's pickers, so the engine can fill
// them and read them back.
//
// A setting read from a game file may hold a value that no item stands for. The drop-down
// then shows no selection and keeps the value: reading it back gives the value unchanged until
// the player picks an item, so OK without touching the list stores what it showed.

#include <string>

#include <QComboBox>
#include <QListWidget>

#include "platform/picker.h"

class TItemComboBox : public QComboBox, public PICKER {
    Q_OBJECT
public:
    explicit TItemComboBox(QWidget *parent = nullptr);

    void Clear() override;
    void Add(const std::string &text) override;
    void SetSelected(int index) override;
    int Selected() const override;

    // Shows value as the item (value + offset); with no such item nothing is selected and the
    // value is kept for Value.
    void ShowValue(int value, int offset = 0);
    // The selected item's value (its index - offset), or the kept value while nothing is
    // selected.
    int Value() const;

private:
    int heldValue = -1;
    int offset = 0;
};

// A list of rules, one line each; line i is rule i.
class TRuleListBox : public QListWidget, public PICKER {
    Q_OBJECT
public:
    explicit TRuleListBox(QWidget *parent = nullptr);

    void Clear() override;
    void Add(const std::string &text) override;
    void SetSelected(int index) override;
    // The selected line, or -1.
    int Selected() const override;
};
