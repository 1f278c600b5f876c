/*
 * Maps linear progress to a curve with closed formulas and no state. Both ends are answered before
 * the switch, so rounding in a formula cannot leave an action short of its end.
 */
#include "engine/actions/Easing.h"

#include "engine/base/Math.h"

#include <cmath>

namespace eng
{
namespace
{
// The overshoot of the back easings: about 10 % past the ends.
constexpr float kBackOvershoot = 1.70158f;
} // namespace

float easeValue(Easing kind, float t, float rate)
{
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (kind)
    {
    case Easing::Linear:
        return t;
    case Easing::SineIn:
        return 1.0f - std::cos(t * kPi / 2.0f);
    case Easing::SineOut:
        return std::sin(t * kPi / 2.0f);
    case Easing::SineInOut:
        return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Easing::CubicIn:
        return t * t * t;
    case Easing::CubicOut:
    {
        const float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Easing::CubicInOut:
    {
        // The halves meet at 0.5: the first tends to 4 * 0.125, the second gives -0.5 + 1.
        if (t < 0.5f)
            return 4.0f * t * t * t;
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Easing::QuartIn:
        return t * t * t * t;
    case Easing::BackIn:
        // Negative early on: t = 0.5 gives about -0.088. BackOut mirrors it, with about 1.088
        // there.
        return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
    case Easing::BackOut:
    {
        const float u = t - 1.0f;
        return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
    }
    case Easing::RateIn:
        // A rate of 0 or less counts as 1, a straight line, which also keeps RateOut from dividing
        // by zero.
        return std::pow(t, rate > 0 ? rate : 1.0f);
    case Easing::RateOut:
        return std::pow(t, rate > 0 ? 1.0f / rate : 1.0f);
    }
    return t;
}

} // namespace eng
