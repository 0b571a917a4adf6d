#include "platform/random.h"

#include <chrono>

RANDOM_GENERATOR &RandomGenerator()
{
    static RANDOM_GENERATOR generator;
    return generator;
}

void SeedRandom(std::uint32_t seed)
{
    RandomGenerator().seed(seed);
}

void SeedRandomFromTime()
{
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
    SeedRandom(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

std::size_t RandomBelow(std::size_t bound)
{
    // Rejection sampling keeps the result exactly uniform and independent of the library's
    // distribution classes, so a seeded run gives the same deal with any standard library.
    RANDOM_GENERATOR &gen = RandomGenerator();
    const std::uint64_t range = std::uint64_t(RANDOM_GENERATOR::max()) + 1; // 2^32
    const std::uint64_t limit = range - range % bound;
    std::uint64_t value;
    do {
        value = gen();
    } while (value >= limit);
    return static_cast<std::size_t>(value % bound);
}
