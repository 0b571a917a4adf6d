#pragma once
// An enum whose values the dialogs show by name, declared once from a single list: each entry
// is X(ENUMERATOR, value, "Name"), and NAMED_ENUM makes of it the enum, the count of its named
// values and the array of their names indexed by value. The build fails when an entry lacks its
// name, or when the values do not run 0, 1, 2 ... in the order of the list (so every name sits
// at the index of its value, and moving an entry cannot silently renumber what files hold).
//
//     #define FRUIT_ITEMS(X) X(FRUIT_APPLE, 0, "Apple") X(FRUIT_PEAR, 1, "Pear")
//     NAMED_ENUM(FRUIT, std::uint8_t, FRUIT_COUNT, FruitNames, FRUIT_ITEMS)
//
// declares enum FRUIT : std::uint8_t {FRUIT_APPLE = 0, FRUIT_PEAR = 1}, constexpr int FRUIT_COUNT
// = 2 and const char *const FruitNames[FRUIT_COUNT] = {"Apple", "Pear"}. Enumerators that have
// no name (wildcards such as "any rank") follow the list as further arguments and are declared
// before the named ones, each with its value written out.

#include <cstddef>

namespace named_enum {

// Whether values[i] == i for every i.
template <typename E, std::size_t N> consteval bool NumberedFromZero(const E (&values)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<long long>(values[i]) != static_cast<long long>(i))
            return false;
    return true;
}

} // namespace named_enum

#define NAMED_ENUM_ENUMERATOR(id, value, name) id = value,
#define NAMED_ENUM_ID(id, value, name) id,
#define NAMED_ENUM_NAME(id, value, name) name,

#define NAMED_ENUM(TYPE, BASE, COUNT, NAMES, ITEMS, ...)                                                               \
    enum TYPE : BASE { __VA_ARGS__ __VA_OPT__(, ) ITEMS(NAMED_ENUM_ENUMERATOR) };                                      \
    static_assert(named_enum::NumberedFromZero<TYPE>({ITEMS(NAMED_ENUM_ID)}),                                          \
                  #ITEMS ": the values must run 0, 1, 2 ... in the order of the list");                                \
    inline constexpr const char *const NAMES[] = {ITEMS(NAMED_ENUM_NAME)};                                             \
    constexpr int COUNT = static_cast<int>(sizeof(NAMES) / sizeof(NAMES[0]))
