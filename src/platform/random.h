#pragma once
// The run's one random source. It is seeded once at start-up from the clock (tests seed it with
// a fixed value) and every shuffle of the program draws from it.

#include <cstdint>
#include <random>
#include <utility>

using RANDOM_GENERATOR = std::mt19937;

RANDOM_GENERATOR &RandomGenerator();
void SeedRandom(std::uint32_t seed);
void SeedRandomFromTime();

// A uniform integer in [0, bound); bound must be at least 1.
std::size_t RandomBelow(std::size_t bound);

// Uniform Fisher-Yates shuffle of any random-access sequence, drawing from the run's generator.
template <class Sequence>
void ShuffleUniform(Sequence &items)
{
    for (std::size_t i = items.size(); i > 1; --i) {
        std::size_t j = RandomBelow(i);
        using std::swap;
        swap(items[i - 1], items[j]);
    }
}
