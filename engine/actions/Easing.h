#pragma once
// The easing curves: a progress that follows a curve instead of a straight line.

#include <cstdint>

namespace eng
{

enum class Easing : uint8_t
{
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    BackIn,
    BackOut,
    /// t^rate.
    RateIn,
    /// t^(1/rate).
    RateOut,
};

/// The eased progress of t in 0..1; exactly 0 at 0 and 1 at 1. `rate` is used by the rate kinds.
float easeValue(Easing kind, float t, float rate = 2.0f);

} // namespace eng
