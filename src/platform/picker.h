#pragma once
// What the engine needs of a dialog's drop-down list or list box: an ordered list of texts and
// one selected index (-1 when nothing is selected). The dialogs adapt their widgets to it; the
// engine never sees a widget.

#include <string>
#include <vector>

class PICKER {
public:
    virtual ~PICKER() = default;
    // Empties the list, its selection and any edit text.
    virtual void Clear() = 0;
    virtual void Add(const std::string &text) = 0;
    // An index outside the list leaves nothing selected.
    virtual void SetSelected(int index) = 0;
    virtual int Selected() const = 0;
};

// A picker that only remembers: the model behind tests and any list built off-screen.
class LIST_PICKER : public PICKER {
public:
    std::vector<std::string> items;
    int selected = -1;

    void Clear() override
    {
        items.clear();
        selected = -1;
    }
    void Add(const std::string &text) override { items.push_back(text); }
    void SetSelected(int index) override
    {
        selected = index >= 0 && index < static_cast<int>(items.size()) ? index : -1;
    }
    int Selected() const override { return selected; }
};
