/*
 * Draws all its numbers from one shared Mersenne Twister, seeded from random_device at first use;
 * seed() restarts it on a repeatable sequence.
 */
#include "engine/base/Random.h"

#include <random>

namespace eng::random
{
namespace
{

std::mt19937& engine()
{
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

} // namespace

void seed(uint32_t value)
{
    engine().seed(value);
}

int next()
{
    // Clearing the top bit keeps the 32-bit draw within 0..kMax.
    return static_cast<int>(engine()() & 0x7fffffffu);
}

int range(int lo, int hi)
{
    if (hi <= lo)
        return lo;
    std::uniform_int_distribution<int> dist(lo, hi);
    return dist(engine());
}

float unit()
{
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine());
}

} // namespace eng::random
