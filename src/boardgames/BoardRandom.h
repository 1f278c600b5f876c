#pragma once
// The draws an event board's rules take: the engine's random numbers, which the board sets when it
// opens, unless a test gives its own.

#include <functional>
#include <utility>

class BoardRandom
{
public:
    /// rand()-like draws, 0..2^31 - 1.
    using Random = std::function<int()>;

    void setRandom(Random random) { random_ = std::move(random); }

protected:
    /// The next draw; 0 while no source is set.
    int draw() { return random_ ? random_() : 0; }

    Random random_;
};
