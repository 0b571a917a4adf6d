#pragma once
// The engine's list: a double-ended sequence with access by position. Index 0 is the front,
// which for a pile's cards is the top card.

#include <cstddef>
#include <deque>
#include <initializer_list>

template <class T>
class indexList : public std::deque<T> {
public:
    using std::deque<T>::deque;

    int Count() const { return static_cast<int>(this->size()); }
    bool ValidIndex(int index) const { return index >= 0 && index < Count(); }

    // Inserts before the element at index; an index of 0 or less inserts at the front, one at
    // or past the end appends.
    void InsertAt(int index, const T &value)
    {
        if (index <= 0)
            this->push_front(value);
        else if (index >= Count())
            this->push_back(value);
        else
            this->insert(this->begin() + index, value);
    }

    // Removes the element at index; an index outside the list removes nothing.
    bool RemoveAt(int index)
    {
        if (!ValidIndex(index))
            return false;
        this->erase(this->begin() + index);
        return true;
    }
};
