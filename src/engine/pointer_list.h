#pragma once
// A list that owns the objects it points to and deletes them with itself; iterating it yields
// the pointers, in order (for a game's piles: drawing and hit-test order).

#include <algorithm>
#include <memory>
#include <vector>

template <class T>
class POINTER_LIST {
public:
    using OWNED = std::unique_ptr<T>;

    class iterator {
    public:
        using base = typename std::vector<OWNED>::const_iterator;
        explicit iterator(base it) : it(it) {}
        T *operator*() const { return it->get(); }
        iterator &operator++()
        {
            ++it;
            return *this;
        }
        bool operator==(const iterator &o) const { return it == o.it; }
        bool operator!=(const iterator &o) const { return it != o.it; }

    private:
        base it;
    };

    iterator begin() const { return iterator(items.begin()); }
    iterator end() const { return iterator(items.end()); }
    int Count() const { return static_cast<int>(items.size()); }
    bool empty() const { return items.empty(); }
    T *At(int index) const { return index >= 0 && index < Count() ? items[std::size_t(index)].get() : nullptr; }
    T *front() const { return items.empty() ? nullptr : items.front().get(); }
    T *back() const { return items.empty() ? nullptr : items.back().get(); }

    T *Add(OWNED item)
    {
        items.push_back(std::move(item));
        return items.back().get();
    }
    T *Insert(int index, OWNED item)
    {
        index = std::clamp(index, 0, Count());
        return items.insert(items.begin() + index, std::move(item))->get();
    }
    int IndexOf(const T *item) const
    {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].get() == item)
                return static_cast<int>(i);
        return -1;
    }
    // Takes the item out of the list without deleting it; null when it is not in the list.
    OWNED Release(const T *item)
    {
        int i = IndexOf(item);
        if (i < 0)
            return nullptr;
        OWNED owned = std::move(items[std::size_t(i)]);
        items.erase(items.begin() + i);
        return owned;
    }
    bool Delete(const T *item) { return Release(item) != nullptr; }
    void Swap(int a, int b)
    {
        if (a >= 0 && b >= 0 && a < Count() && b < Count())
            std::swap(items[std::size_t(a)], items[std::size_t(b)]);
    }
    void Clear() { items.clear(); }

private:
    std::vector<OWNED> items;
};
